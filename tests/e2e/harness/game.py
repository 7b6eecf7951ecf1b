"""The game's main window as a screen shows it, whoever shows it (Xvfb
straight, or weston drawing into Xvfb) and at whatever scale: its
"Loading..." covers, whether Start can be pressed, the vehicle on the field
and its pixels against its picture, and the wait for the game to be ready.
The scripts that judge pixels all read the game through this one view."""

from __future__ import annotations

import os
from typing import Callable, Optional

from . import layout as L
from .looks import WHITE, is_black, is_grey_text, is_ink, read_bmp
from .waits import wait_until
from .x11 import Image

Rect = tuple[int, int, int, int]

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))),
                      "assets")


def looks_covered(im: Image) -> bool:
    """A 'Loading...' cover: black, with its grey caption."""
    return im.fraction(is_black) >= 0.8 and im.count(is_grey_text) >= 20


def looks_enabled(im: Image) -> bool:
    """A button whose caption is drawn dark: enabled (a disabled one's is a
    light grey)."""
    return im.count(is_ink) >= 30


def picture(name: str, scale: int = 1) -> Image:
    """One of the game's pictures as the game ships it (`imgPix2`), the one
    drawn for `scale` (the @2x file at 2)."""
    return read_bmp(os.path.join(ASSETS, name + ("" if scale == 1 else f"@{scale}x") + ".bmp"))


class GameView:
    """The main window's client area at `origin` (screen pixels) drawn at
    `scale`; `capture(x, y, w, h)` takes screen pixels. Places given to it
    are the design's client pixels at scale 1 (harness.layout); what it
    returns is in screen pixels."""

    def __init__(self, capture: Callable[[int, int, int, int], Image], origin: tuple[int, int], scale: float = 1):
        self.capture, self.origin, self.scale = capture, origin, scale

    def at(self, x: float, y: float) -> tuple[int, int]:
        """Screen point of a point in the design's client pixels."""
        return self.origin[0] + round(self.scale * x), self.origin[1] + round(self.scale * y)

    def rect(self, r: Rect) -> Rect:
        s = self.scale
        return self.origin[0] + round(s * r[0]), self.origin[1] + round(s * r[1]), round(s * r[2]), round(s * r[3])

    def shot(self, r: Rect) -> Image:
        """What the screen shows of the design's client rectangle r."""
        return self.capture(*self.rect(r))

    # -- the game's states ------------------------------------------------

    def covered(self, r: Rect) -> bool:
        return looks_covered(self.shot(r))

    def all_covered(self) -> bool:
        return all(self.covered(c) for c in L.COVERS)

    def start_enabled(self) -> bool:
        return looks_enabled(self.shot(L.START))

    def ready(self) -> bool:
        """No cover shows and Start can be pressed."""
        return not any(self.covered(c) for c in L.COVERS) and self.start_enabled()

    def wait_ready(self, each_look: Callable[[], object] = lambda: None) -> None:
        """Past the start-up mix phase: the covers came, went, and Start can
        be pressed. (Before the mix phase the window looks the same as
        after it, so the covers must be seen coming.) `each_look` is called
        before every look (a watch on other windows, say)."""
        wait_until(lambda: (each_look(), self.all_covered())[1], "both 'Loading...' covers")
        wait_until(lambda: (each_look(), self.ready())[1], "the covers to go and Start to be enabled")

    # -- the field --------------------------------------------------------

    def field(self) -> Rect:
        return self.rect(L.FIELD)

    def field_vehicle(self, shot: Optional[Image] = None) -> Optional[Rect]:
        """Screen rectangle of whatever is not white on the field (in `shot`,
        a picture of the field, else in a fresh one)."""
        field = self.field()
        box = (shot or self.capture(*field)).bbox_not(WHITE)
        if box is None:
            return None
        left, top, right, bottom = box
        return field[0] + left, field[1] + top, right - left + 1, bottom - top + 1

    def vehicle_against(self, drawn: Image, shot: Optional[Image] = None) -> Optional[tuple[Rect, Image, Image]]:
        """The vehicle on one picture of the field, wherever it stands,
        against `drawn` (its picture as it must be drawn at this scale): the
        screen rectangle of the part that shows on the field, what the
        screen shows there and the matching crop of the picture. None when
        nothing is on the field.

        The picture keeps a ring of white round the vehicle, which vanishes
        on the white field; the rest shows where the vehicle stands, cut by
        the field's edges. A side of what shows that does not touch the
        field's edge is the vehicle's own side, which places the picture."""
        field = self.field()
        shot = shot or self.capture(*field)
        seen = self.field_vehicle(shot)
        if seen is None:
            return None
        l, t, r, b = drawn.bbox_not(WHITE)
        inner_w, inner_h = r - l + 1, b - t + 1
        x, y, w, h = seen
        # The picture's left edge on the screen: from the seen left side
        # unless the field's left edge cut it, else from the seen right side.
        left = x - l if x > field[0] else x + w - 1 - r
        top = y - t if y > field[1] else y + h - 1 - b
        # The crop of the picture that falls where the vehicle shows.
        px, py = x - left, y - top
        if px < 0 or py < 0 or px + w > drawn.width or py + h > drawn.height or w > inner_w or h > inner_h:
            # Larger than the picture could be, or beyond it: not this
            # picture; the whole seen part is returned for the report.
            return seen, shot.crop(x - field[0], y - field[1], w, h), drawn
        return seen, shot.crop(x - field[0], y - field[1], w, h), drawn.crop(px, py, w, h)

    def hit_or_miss(self, read_out: Rect, before: Image, moves: int = 6) -> Optional[Image]:
        """After a click on the moving vehicle: the read-out's new look once
        it differs from `before` (a hit), or None once the vehicle has shown
        itself in `moves` new places with the read-out as it was (a miss).
        The game repaints the read-out with the vehicle's next move, so a
        miss is known from the game's own progress, however slow the
        machine; only a vehicle that stops without a hit runs into the
        deadline."""
        places: list = [None]

        def look():
            now = self.shot(read_out)
            if now != before:
                return now
            place = self.field_vehicle()
            if place != places[-1]:
                places.append(place)
            return "miss" if len(places) > moves + 1 else None

        found = wait_until(look, "the read-out to change or the vehicle to move on")
        return None if isinstance(found, str) else found

    def wait_moves(self, moves: int = 6) -> None:
        """Waits until the vehicle has shown itself in `moves` new places:
        the game has run that many ticks, and handled what came before."""
        places: list = [self.field_vehicle()]

        def moved_on() -> bool:
            place = self.field_vehicle()
            if place != places[-1]:
                places.append(place)
            return len(places) > moves

        wait_until(moved_on, f"the vehicle to move {moves} times")
