#!/usr/bin/env python3
"""Rockfling on Wayland: the real program as a native Wayland client of a
private weston, with a private D-Bus session and accessibility bus where a
test reads or plays it through AT-SPI.

    /usr/bin/python3 tests/e2e/wayland_e2e.py build/rockfling [--artifacts DIR] [Group[.test] ...]

Groups:
  Identity  the app id the game gives the compositor, read from the protocol
            log, and its WM_CLASS on X, both against the desktop entry;
  Headless  headless weston (no seat): level 1 played through AT-SPI, a
            level refused, Exit;
  Seat      weston nested in a private Xvfb, a real seat: real clicks and
            keys, the window found and judged from the pixels weston shows;
  Dense     the same at output scale 2: the game's 2x pictures and 2x
            cross-hair.

pyatspi is Debian's python3-pyatspi: run this with the python it is
installed for. A failing test leaves a screenshot (when there is a screen)
and weston's log in DIR (default: e2e-failures beside the program).
"""

from __future__ import annotations

import glob
import os
import re
import subprocess
import sys
from typing import Optional

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import layout as L  # noqa: E402
from harness.atspi import AccessibleLooks, Buses, Client  # noqa: E402
from harness.case import E2ETest, e2e_main, settings  # noqa: E402
from harness.display import NoDisplay, Weston, XServer  # noqa: E402
from harness.game import GameView, picture  # noqa: E402
from harness.looks import WHITE, centre, is_ink, run_of, window_frames  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.waits import Timeout, stays, wait_until  # noqa: E402
from harness.x11 import Image  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def desktop_entry() -> tuple[str, dict[str, str]]:
    """The desktop entry's id (its file name without .desktop) and its keys,
    from the English template the build writes the entry from."""
    [path] = glob.glob(os.path.join(SOURCE, "desktop", "*.desktop.in"))
    keys = {}
    with open(path) as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                k, v = line.rstrip("\n").split("=", 1)
                keys[k] = v
    return os.path.basename(path)[: -len(".desktop.in")], keys


# A line of the WAYLAND_DEBUG=1 log: libwayland stamps it with seconds
# ("[  1234.567]"), newer releases (1.26, in Debian testing) with the time
# of day ("[00:08:36.512023]").
PROTOCOL_LINE = r"^\[\s*(\d+:)*\d+\.\d+\]"


def app_ids(protocol_log: str) -> list[str]:
    """Every app id the client gave its toplevels, in order, from a
    WAYLAND_DEBUG=1 log."""
    return re.findall(r"-> xdg_toplevel[@#]\d+\.set_app_id\(\"([^\"]*)\"\)", protocol_log)


def toplevels(protocol_log: str) -> int:
    return len(re.findall(r"-> xdg_surface[@#]\d+\.get_toplevel\(", protocol_log))


class WaylandTest(E2ETest):
    """A test's weston, and the X server where there is one."""

    weston: Optional[Weston] = None
    server: Optional[XServer] = None

    def launch(self, extra_env: Optional[dict] = None, args: tuple = (), server=None) -> Program:
        env = dict(self.weston.program_env())
        env.update(extra_env or {})
        return self.start_program(server or NoDisplay(), env, args)


# --------------------------------------------------------------------------


class Identity(WaylandTest):
    def test_the_app_id_and_the_wm_class_name_the_desktop_entry(self):
        entry_id, entry = desktop_entry()
        self.weston = self.start(Weston())

        # Wayland: every toplevel (the splash, then the main window) carries
        # the entry's id, as the protocol log shows it.
        self.launch({"WAYLAND_DEBUG": "1"})
        wait_until(lambda: toplevels(self.program.stderr()) >= 2 and len(app_ids(self.program.stderr())) >= 2,
                   "the splash and the main window as toplevels with their app ids")
        log = self.program.stderr()
        self.assertEqual(set(app_ids(log)), {entry_id}, "app ids given")
        self.assertEqual(len(app_ids(log)), toplevels(log), "a toplevel without an app id")
        self.program.stop()

        # X11, asked for on the command line while the Wayland session is
        # there: the X server sees the game, and its WM_CLASS class is the
        # entry's StartupWMClass.
        self.server = self.start(XServer())
        # A session bus of its own: without one D-Bus would start one for
        # the program, which would outlive the test.
        buses = self.start(Buses(self.server))
        self.launch({"DBUS_SESSION_BUS_ADDRESS": buses.address}, args=("-platform", "xcb"), server=self.server)
        main = wait_until(lambda: next((w for w in self.server.x.mapped()
                                        if w.name == L.TITLE and (w.width, w.height) == L.MAIN_SIZE), None),
                          "the main window on X")
        prop = subprocess.run(["xprop", "-display", self.server.display, "-id", str(main.id), "WM_CLASS"],
                              capture_output=True, text=True, check=True).stdout
        classes = re.findall(r'"([^"]*)"', prop)
        self.assertEqual(len(classes), 2, prop)
        self.assertEqual(classes[1], entry.get("StartupWMClass"), f"WM_CLASS {classes} against the entry")
        self.assertEqual(classes[0], os.path.basename(settings.binary), "WM_CLASS's instance is the program's name")
        self.server.x.request_close(main.id)
        self.assert_exits_0("closing the main window")
        self.check_stderr()



# --------------------------------------------------------------------------
# Headless: through assistive technology only


class Headless(WaylandTest, AccessibleLooks):
    def alert(self):
        return next((f for f in self.frames() if self.client.role(f) == "alert"), None)

    def answer_alert(self) -> list[str]:
        """Presses the one alert's OK; returns what it said."""
        c = self.client
        alert = self.wait(self.alert, "a message box as an alert")
        texts = [ch.name for ch in alert if c.role(ch) == "label" and ch.name]
        c.press(c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button" and a.name == "OK"))
        self.wait(lambda: self.alert() is None, "the alert to go")
        return texts

    def test_level_one_played_to_its_end_a_level_refused_and_exit(self):
        self.weston = self.start(Weston())
        self.buses = self.start(Buses(NoDisplay()))
        self.client = Client(self.buses)
        c = self.client
        self.launch(self.buses.program_env())
        frame = self.wait_ready()
        bar = self.child(frame, "scroll bar", "Level")
        level = lambda: bar.queryValue().currentValue  # noqa: E731
        self.assertEqual(level(), 1.0)
        hit_counts = [ch for ch in frame if c.role(ch) == "label" and ch.name == "0"]

        c.press(self.child(frame, "push button", "Start"))
        vehicle = self.wait(lambda: self.child(frame, "image", "Vehicle 1"), "Vehicle 1 in the tree")

        # Six presses on the moving vehicle: six hits, then the level's end.
        # A press that lands while the vehicle cannot be clicked (wholly
        # under the band, say) counts nothing and is made again: once the
        # program has handled it, the count has changed or it missed.
        counted, presses = 0, 0
        while counted < 6:
            presses += 1
            self.assertLessEqual(presses, 30, f"{presses} presses on Vehicle 1 and {counted} hits")
            seen = sorted(ch.name for ch in hit_counts)
            c.try_press(vehicle)
            self.settled(frame)
            if sorted(ch.name for ch in hit_counts) != seen or self.alert() is not None:
                counted += 1
            if self.alert() is not None:
                break
        self.assertEqual(counted, 6, "the level ended before six hits")
        done = self.answer_alert()
        self.assertEqual(len(done), 1, done)
        self.wait(lambda: level() == 2.0, "level 2 chosen after the first level's end")
        self.settled(frame)
        self.assertIsNone(self.alert(), "a second box after the level's end")

        # Level 3 is still closed: one refusal, and back to level 2.
        bar.queryValue().currentValue = 3.0
        refusal = self.answer_alert()
        self.assertEqual(len(refusal), 1, refusal)
        self.assertNotEqual(refusal, done)
        self.wait(lambda: level() == 2.0, "the bar back at level 2")
        self.settled(frame)
        self.assertIsNone(self.alert(), "a second box after the refusal")

        c.press(self.child(frame, "push button", "Exit"))
        self.assert_exits_0("Exit")
        self.check_stderr()


# --------------------------------------------------------------------------
# Seat: weston nested in Xvfb, real input, judged from the pixels


class Shown(GameView):
    """The main window as weston shows it: its frame (Qt's title bar and
    borders) and the client area's top left, in X screen pixels."""

    def __init__(self, capture, frame: tuple[int, int, int, int], client: tuple[int, int], scale: int):
        super().__init__(capture, client, scale)
        self.frame, self.client = frame, client

    def title_strip(self) -> tuple[int, int, int, int]:
        """Between the frame's top and the client area, over the client's width."""
        left, top = self.frame[0], self.frame[1]
        return self.client[0], top, self.frame[0] + self.frame[2] - self.client[0] - (self.client[0] - left), \
            self.client[1] - top


class SeatTest(WaylandTest):
    SCALE = 1
    SCREEN = (1024, 768)  # weston's output; the X screen has a strip more below
    PARKING = 8

    def setUp(self):
        self.server = self.start(XServer(self.SCREEN[0], self.SCREEN[1] + self.PARKING))
        self.weston = self.start(Weston(self.server, scale=self.SCALE, size=self.SCREEN))
        self.x = self.server.x
        # Keys go to weston's window wherever the pointer is.
        self.server.xdotool("search", "--class", "^Weston Compositor$", "windowfocus", "--sync")
        self.rest_pointer()

    def rest_pointer(self) -> None:
        """weston's X11 backend takes the pointer's place from X as the
        pointer enters its window; inside, it adds up X's moves, and once one
        is lost (the pointer lay inside the window when it was made) its
        pointer and X's part for good. So the pointer rests below weston's
        window, and every move in enters afresh. On the way it enters at the
        output's corner: weston keeps drawing its pointer where it left, and
        there it hides all but a pixel or two."""
        w, h = self.SCREEN
        parked = h + self.PARKING // 2
        self.server.xdotool("mousemove", w - 1, parked, "mousemove", w - 1, h - 1, "mousemove", w - 1, parked)

    def shot(self, r: tuple[int, int, int, int]) -> Image:
        return self.x.capture(*r)

    def frames(self) -> list[tuple[int, int, int, int]]:
        """What is not desktop, pointer aside."""
        return [f for f in window_frames(self.x.capture(0, 0, *self.SCREEN)) if f[2] >= 40 and f[3] >= 40]

    def find_main(self) -> Optional[Shown]:
        """The main window before Start: its field is white right across the
        client area, the only such run of the design's width on the screen."""
        screen = self.x.capture(0, 0, *self.SCREEN)  # one look, for the frame and its field
        frames = [f for f in window_frames(screen) if f[2] >= 40 and f[3] >= 40]
        if len(frames) != 1:
            return None
        frame = frames[0]
        image = screen.crop(*frame)
        width = round(self.SCALE * L.MAIN_SIZE[0])
        for y in range(image.height):
            left = run_of(image.row(y), WHITE, width)
            if left is not None:
                client = (frame[0] + left, frame[1] + y - round(self.SCALE * L.FIELD[1]))
                return Shown(self.x.capture, frame, client, self.SCALE) if client[1] > frame[1] else None
        return None

    def wait_ready(self) -> Shown:
        """The main window past the splash and the mix phase."""
        main = wait_until(self.find_main, "the main window, its field white")
        main.wait_ready()
        return wait_until(self.find_main, "the main window after the covers")

    def active(self, main: Shown) -> bool:
        """Qt draws the title and the buttons of an active window's title
        bar dark, of an inactive one light."""
        return self.shot(main.title_strip()).count(is_ink) >= 30

    def click(self, x: int, y: int) -> None:
        self.server.click(x, y)
        self.rest_pointer()



class Seat(SeatTest):
    def test_a_click_hits_a_moving_vehicle_and_return_answers_a_box(self):
        self.launch()
        main = self.wait_ready()
        self.assertTrue(self.active(main), "the main window is not active")
        zero = self.shot(main.rect(L.HITS_1))
        self.click(*main.at(*centre(L.START)))
        wait_until(lambda: main.field_vehicle(), "the vehicle after Start")

        # Shoot where it was a moment ago: at its speed the middle of a
        # 175x90 picture is still on it.
        for attempt in range(8):
            where = wait_until(lambda: main.field_vehicle(), "the vehicle on the field")
            self.click(where[0] + where[2] // 2, where[1] + where[3] // 2)
            if main.hit_or_miss(L.HITS_1, zero) is not None:
                break
        else:
            self.fail("eight clicks on the vehicle and its count never changed")

        # The level bar's right arrow asks for level 2: a box takes the
        # keyboard, Return answers it. The box shows as a window beside the
        # main one, or, where it lies wholly over it, as the main window's
        # title bar going light (Qt 6.4's decoration; Qt 6.8's draws active
        # and inactive title bars alike).
        level_1 = self.shot(main.rect(L.LEVEL_LABEL))
        self.click(*main.at(*centre(L.BAR_RIGHT_ARROW)))
        wait_until(lambda: not self.active(main) or self.frames() != [main.frame],
                   "a box to take the keyboard from the main window")
        self.server.key("Return")
        wait_until(lambda: self.active(main) and self.frames() == [main.frame],
                   "the box to go and the main window to be active again")
        # No ping reaches a Wayland client from here; the game's own
        # progress says it has gone on past the answer: the vehicle moves on.
        main.wait_moves()
        self.assertEqual(self.frames(), [main.frame], "another window shows")
        self.assertEqual(self.shot(main.rect(L.LEVEL_LABEL)), level_1, "the level does not read 1")
        self.check_stderr()

    def test_the_bottom_row_follows_a_resize_and_the_close_button_ends_the_game(self):
        self.launch()
        main = self.wait_ready()
        band = round(66 * main.scale)
        client_bottom = main.client[1] + round(L.MAIN_SIZE[1] * main.scale)
        width = round(L.MAIN_SIZE[0] * main.scale)
        bottom_row = self.shot((main.client[0], client_bottom - band, width, band))
        frame = main.frame
        below = frame[1] + frame[3] - client_bottom  # the frame's bottom border

        # Drag an edge of the frame 100 pixels out: the bottom edge down, or
        # where weston put the window too low for that, the top edge up.
        # Either way the bottom row must end up at the client's new bottom.
        grow = 100
        x = frame[0] + frame[2] // 2
        if frame[1] + frame[3] + grow < self.SCREEN[1] - 2:
            y, sign = frame[1] + frame[3] - 1, 1
        else:
            y, sign = frame[1] + 1, -1
        self.server.xdotool("mousemove", x, y, "mousedown", 1)
        for step in range(1, 6):
            self.server.xdotool("mousemove", x, y + sign * grow * step // 5)
        # The press starts the compositor's resize a round trip later, through
        # Qt; moves that came before it are lost. Move on (a pixel either way,
        # so each is a move) until the frame has followed, then let go.
        moves = []

        def followed() -> bool:
            moves.append(None)
            self.server.xdotool("mousemove", x, y + sign * (grow + len(moves) % 2))
            f = self.frames()
            return len(f) == 1 and f[0][3] >= frame[3] + grow - 5

        wait_until(followed, "the frame to follow the drag")
        self.server.xdotool("mouseup", 1)
        self.rest_pointer()

        def grown_and_still():
            f = self.frames()
            if len(f) != 1 or f[0][3] < frame[3] + grow - 5:
                return None
            # Nothing tells when the compositor has drawn the last size the
            # drag asked for: the frame unchanged over a few looks says so.
            return f[0] if stays(lambda: self.frames() == f, 0.3) else None

        grown = wait_until(grown_and_still, "the window to grow")
        self.assertEqual((grown[0], grown[2]), (frame[0], frame[2]), "the window moved sideways or changed its width")
        new_bottom = grown[1] + grown[3] - below
        try:
            wait_until(lambda: self.shot((main.client[0], new_bottom - band, width, band)) == bottom_row,
                       "the bottom row at the window's new bottom")
        except Timeout:
            now = self.shot((main.client[0], new_bottom - band - 10, width, band + 20))
            near = {dy: now.crop(0, 10 + dy, width, band).differs(bottom_row) for dy in range(-10, 11)}
            self.fail(f"the bottom row is not at the window's new bottom ({new_bottom}, frame {grown}); "
                      f"pixels differing, by rows off: {near}")
        main = Shown(self.x.capture, grown, (main.client[0], grown[1] + main.client[1] - frame[1]), main.scale)

        # The close button: the rightmost mark in the title bar, found from
        # the pixels.
        strip = main.title_strip()
        title = self.shot(strip)
        ink = [xx for xx in range(title.width) if any(is_ink(title.pixel(xx, yy)) for yy in range(title.height))]
        self.assertTrue(ink, "nothing drawn in the title bar")
        right = ink[-1]
        left = right
        while left - 1 in ink:
            left -= 1
        rows = [yy for yy in range(title.height) if any(is_ink(title.pixel(xx, yy)) for xx in range(left, right + 1))]
        self.assertLess(right - left, 40, "the rightmost mark is wider than a button")
        # Qt's decoration may take a press that arrives with the pointer as
        # one that began elsewhere; a player whose click did nothing clicks
        # again, and so does the test, up to three times. (A second click
        # on a window already on its way out lands on the desktop, so the
        # wait before it need not be long.)
        where = (strip[0] + (left + right) // 2, strip[1] + (rows[0] + rows[-1]) // 2)
        for _ in range(3):
            self.server.xdotool("mousemove", *where)
            self.click(*where)
            if self.program.wait_exit(1.0) is not None:
                break
        self.assert_exits_0("the close button")
        self.check_stderr()



def cursors(protocol_log: str) -> list[tuple[int, int, int, int, int]]:
    """Every pointer image the client set, from a WAYLAND_DEBUG=1 log, in
    order: (buffer width, buffer height, buffer scale, hot spot x, hot spot
    y), the hot spot in the surface's (scaled) pixels."""
    lines = protocol_log.splitlines()
    buffers: dict[str, tuple[int, int]] = {}
    scales: dict[str, int] = {}
    pending: dict[str, tuple[int, int]] = {}  # cursor surface: its hot spot, until a buffer is attached
    out = []
    for line in lines:
        m = re.search(r"-> wl_shm_pool[@#]\d+\.create_buffer\(new id wl_buffer[@#](\d+), \d+, (\d+), (\d+),", line)
        if m:
            buffers[m.group(1)] = (int(m.group(2)), int(m.group(3)))
            continue
        m = re.search(r"-> wl_pointer[@#]\d+\.set_cursor\(\d+, wl_surface[@#](\d+), (-?\d+), (-?\d+)\)", line)
        if m:
            pending[m.group(1)] = (int(m.group(2)), int(m.group(3)))
            continue
        m = re.search(r"-> wl_surface[@#](\d+)\.set_buffer_scale\((\d+)\)", line)
        if m:
            scales[m.group(1)] = int(m.group(2))
            continue
        m = re.search(r"-> wl_surface[@#](\d+)\.attach\(wl_buffer[@#](\d+),", line)
        if m and m.group(1) in pending and m.group(2) in buffers:
            w, h = buffers[m.group(2)]
            hx, hy = pending.pop(m.group(1))
            out.append((w, h, scales.get(m.group(1), 1), hx, hy))
    return out


class Dense(SeatTest):
    """The output at scale 2 on a screen roomy enough for the whole window:
    Qt gives the game a device pixel ratio of 2, and the game must draw its
    2x pictures and its 2x cross-hair."""

    SCALE = 2
    SCREEN = (1280, 1024)

    def test_twice_the_pixels_from_the_sharp_pictures_and_the_cross_hair(self):
        self.launch({"WAYLAND_DEBUG": "1"})
        main = self.wait_ready()
        self.click(*main.at(*centre(L.START)))

        # Vehicle 1 of level 1, judged on the first picture of the field
        # that shows it, wherever the random walk has it: the part on the
        # field must be the matching part of its 2x picture, pixel for
        # pixel, not the design size's picture enlarged.
        drawn = picture("imgPix2", 2)
        self.assertEqual((drawn.width, drawn.height), (2 * L.VEHICLE_1_SIZE[0], 2 * L.VEHICLE_1_SIZE[1]))
        judged = []

        def vehicle_shown():
            found = main.vehicle_against(drawn)
            if found is None:
                return None
            judged.append(found)
            # weston may be caught between two parts of one repaint: a
            # picture of the field whose parts disagree is no judge, and the
            # next one is taken. A vehicle drawn wrong differs in every one.
            return found if found[1] == found[2] else None

        try:
            where, shown, _ = wait_until(vehicle_shown, "vehicle 1 on the field, drawn from its 2x picture")
        except Timeout:
            self.assertTrue(judged, "vehicle 1 never showed on the field")
            where, shown, expected = judged[-1]
            self.keep("vehicle-shown", shown)
            self.keep("vehicle-expected", expected)
            self.fail(f"vehicle 1 at {where} is not drawn from its 2x picture in any of {len(judged)} looks: "
                      + (f"{shown.differs(expected)} pixels differ" if (shown.width, shown.height)
                         == (expected.width, expected.height) else f"{shown} against {expected}"))
        print(f"vehicle 1 judged at {where} on look {len(judged)}", file=sys.stderr)
        # Most of the picture was judged: a field edge cuts off at most the
        # part the walk lets pass over a band.
        self.assertGreater(where[2] * 2, drawn.width, f"too little of vehicle 1 on the field: {where}")
        self.assertGreater(where[3] * 2, drawn.height, f"too little of vehicle 1 on the field: {where}")

        # Over the vehicle the pointer is the cross-hair, drawn for the
        # output's density: 64 pixels a side at scale 2, its hot spot in the
        # middle (16, 16 in the surface's scaled pixels).
        def cross_hair():
            v = main.field_vehicle()
            if v:
                self.server.xdotool("mousemove", v[0] + v[2] // 2, v[1] + v[3] // 2)
            # The cross-hair's hot spot is its middle; an arrow's (from a
            # cursor theme, or Qt's own when there is none) is its tip.
            found = [c for c in cursors(self.program.stderr()) if 2 * c[3] * c[2] == c[0] and 2 * c[4] * c[2] == c[1]]
            return found[-1] if found else None

        cursor = wait_until(cross_hair, "a pointer image with its hot spot in the middle")
        self.assertEqual(cursor, (64, 64, 2, 16, 16), "the cross-hair: buffer width, height, scale, hot spot")
        # Nothing but the protocol log on stderr.
        self.check_stderr(ignoring=PROTOCOL_LINE)


if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__))
