#!/usr/bin/env python3
"""Rockfling end to end: the real program on a private X server, played with
the real pointer and keyboard, judged from what the screen shows.

    python3 tests/e2e/rockfling_e2e.py build/rockfling [--artifacts DIR] [Group[.test] ...]

Groups: StartUp, Play, LevelBar, Keys, Scale, WaysOut. With no group, all of them run.
A failing test leaves screenshots in DIR (default: e2e-failures beside the
program) and prints their paths.
"""

from __future__ import annotations

import json
import os
import shutil
import socket
import sys
import tempfile
import time
import unittest
from typing import Callable, Optional

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xharness import (  # noqa: E402
    SCREEN_H,
    SCREEN_W,
    Image,
    Program,
    Timeout,
    Window,
    XServer,
    e2e_main,
    is_black,
    run_then,
    stays,
    wait_until,
)

BINARY = ""
ARTIFACTS = ""



def _layout_path() -> str:
    """The windows' layout that the build wrote: ROCKFLING_LAYOUT (CTest sets
    it), else layout.json beside the program named first on the command line."""
    path = os.environ.get("ROCKFLING_LAYOUT", "")
    if not path and len(sys.argv) > 1:
        path = os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), "layout.json")
    if not path or not os.path.isfile(path):
        sys.exit(f"no layout file ({path or 'ROCKFLING_LAYOUT unset'}): build the rockfling_layout target first")
    return path


with open(_layout_path(), encoding="utf-8") as _file:
    LAYOUT = json.load(_file)["windows"]

MAIN_WINDOW = "frmTransport_Pelkor"
SPLASH_WINDOW = "frmSplashTransport_Pelkor"
LIBRARY_WINDOW = "frmTransport_Vehicles"


def control(window: str, name: str) -> dict:
    """One control's row of the layout: name, kind, rect, caption,
    accessible_name, flags, tab_index."""
    return next(c for c in LAYOUT[window]["controls"] if c["name"] == name)


def rect(name: str, window: str = MAIN_WINDOW) -> tuple[int, int, int, int]:
    """A control's place in client pixels at scale 1: (left, top, width, height)."""
    return tuple(control(window, name)["rect"])


def size(name: str, window: str = MAIN_WINDOW) -> tuple[int, int]:
    return rect(name, window)[2:]


def main_children_at_rest() -> list[tuple[str, str]]:
    """(role, name) of what a screen reader finds in the main window once Start
    can be pressed, in the window's order: the controls the design does not
    hide, nor mark decorative (the developer buttons, the vehicles, arrows and
    covers are hidden then; the bands and the logo are decorative). A
    control goes by its accessible name, else its caption, blanks run
    together as a reader gets them."""
    roles = {"button": "push button", "scroll_bar": "scroll bar", "label": "label", "picture": "image"}
    out = []
    for c in LAYOUT[MAIN_WINDOW]["controls"]:
        if c["kind"] == "timer" or {"hidden", "decorative"} & set(c["flags"]):
            continue
        out.append((roles[c["kind"]], " ".join((c["accessible_name"] or c["caption"]).split())))
    return out


TITLE = LAYOUT[MAIN_WINDOW]["caption"]
LIBRARY_TITLE = LAYOUT[LIBRARY_WINDOW]["caption"]
SPLASH_SIZE = tuple(LAYOUT[SPLASH_WINDOW]["client"])
MAIN_SIZE = tuple(LAYOUT[MAIN_WINDOW]["client"])

# Client pixels of the main window: (left, top, width, height).
START = rect("cmdGo")
STOP = rect("cmdStop")
EXIT = rect("cmdExit")
LEVEL_BAR = rect("hsbSpeed")
LEVEL_LABEL = rect("lblSpeed")
# The part of the level label left of the bar, which overlaps the label.
LEVEL_NUMBER = (LEVEL_LABEL[0], LEVEL_LABEL[1], LEVEL_BAR[0] - LEVEL_LABEL[0], LEVEL_LABEL[3])
COVERS = (rect("lblCoverup1"), rect("lblCoverup2"))
HITS_1 = rect("lblHitsCitadis")
TARGET_1 = rect("lblTotalHitsCitadis")
# Where the vehicles roam, between the bands: from just below the top band
# to a few pixels above the instructions (which sit there until Start hides
# them; stay clear of them anyway).
_BAND = rect("imgStripTop")
_INSTRUCTIONS = rect("lblInstructions")
FIELD = (0, _BAND[1] + _BAND[3] + 1, MAIN_SIZE[0], _INSTRUCTIONS[1] - 6 - (_BAND[1] + _BAND[3] + 1))
# Level 1 shows vehicle 1 as the library's first picture (rules/levels.h).
VEHICLE_1_SIZE = size("imgPix2", LIBRARY_WINDOW)
# A vehicle picture keeps a ring of white ground round the vehicle, a pixel
# wide: on the white field the vehicle shows that much smaller on each side.
VEHICLE_1_SEEN = (VEHICLE_1_SIZE[0] - 2, VEHICLE_1_SIZE[1] - 2)

# The level bar: arrows at both ends, the thumb next to the left arrow at
# level 1.
BAR_RIGHT_ARROW = (LEVEL_BAR[0] + LEVEL_BAR[2] - 7, LEVEL_BAR[1] + LEVEL_BAR[3] // 2)
BAR_THUMB_AT_1 = (LEVEL_BAR[0] + 18, LEVEL_BAR[1] + LEVEL_BAR[3] // 2)

# Somewhere off every window: the pointer rests here so no hover effect
# changes what a control looks like between two looks.
POINTER_REST = (SCREEN_W - 10, SCREEN_H - 10)


def centre(r: tuple[int, int, int, int]) -> tuple[int, int]:
    return r[0] + r[2] // 2, r[1] + r[3] // 2


def is_grey_text(p: tuple[int, int, int]) -> bool:
    return p[0] == p[1] == p[2] and 60 <= p[0] <= 200


def is_ink(p: tuple[int, int, int]) -> bool:
    """Dark enough for an enabled button's caption; a disabled one is
    drawn in a light grey."""
    return max(p) < 90


def is_light(p: tuple[int, int, int]) -> bool:
    return min(p) >= 150


class Session:
    """One run of the program on one server, with the looks a test needs and
    a watch on the picture library, which must never show."""

    def __init__(self, test: unittest.TestCase, server: XServer):
        self.test = test
        self.server = server
        self.x = server.x
        self.program: Optional[Program] = None
        self.main: Optional[Window] = None
        self.library_seen: dict[int, str] = {}  # window id: when first seen mapped
        self.frames: list[tuple[str, Image]] = []

    # -- looking --------------------------------------------------------

    def windows(self) -> list[Window]:
        """The mapped top-level windows, noting any library window."""
        mapped = self.x.mapped()
        for w in mapped:
            if w.name == LIBRARY_TITLE and w.id not in self.library_seen:
                self.library_seen[w.id] = f"{w} at {time.monotonic() - self.program.started:.2f} s"
        return mapped

    def wait(self, condition: Callable, timeout: float, what: str):
        def look():
            self.windows()
            return condition()

        return wait_until(look, timeout, what)

    def shot(self, r: tuple[int, int, int, int]) -> Image:
        """Client rectangle r of the main window, as the screen shows it."""
        return self.x.capture(self.main.x + r[0], self.main.y + r[1], r[2], r[3])

    def keep(self, label: str, image: Image) -> Image:
        self.frames.append((label, image))
        del self.frames[:-12]
        return image

    def boxes(self) -> list[Window]:
        """Message boxes: the program's other mapped windows with its title."""
        return [w for w in self.windows() if w.name == TITLE and w.id != self.main.id]

    def no_box(self) -> bool:
        return not self.boxes()

    def field_vehicle(self) -> Optional[tuple[int, int, int, int]]:
        """Client rectangle (left, top, width, height) of whatever is not
        white on the field."""
        box = self.shot(FIELD).bbox_not((255, 255, 255))
        if box is None:
            return None
        left, top, right, bottom = box
        return FIELD[0] + left, FIELD[1] + top, right - left + 1, bottom - top + 1

    def covered(self, r: tuple[int, int, int, int]) -> bool:
        """A 'Loading...' cover: black, with its grey caption."""
        im = self.shot(r)
        return im.fraction(is_black) >= 0.8 and im.count(is_grey_text) >= 20

    def start_enabled(self) -> bool:
        return self.shot(START).count(is_ink) >= 30

    # -- acting ---------------------------------------------------------

    def click(self, client_x: int, client_y: int) -> None:
        self.server.click(self.main.x + client_x, self.main.y + client_y)

    def rest_pointer(self) -> None:
        self.server.xdotool("mousemove", *POINTER_REST)

    def launch(self, extra_env: Optional[dict] = None) -> Program:
        self.rest_pointer()
        self.program = Program(self.server, BINARY, extra_env)
        return self.program

    def wait_main(self, timeout: float = 6.0, size: Optional[tuple[int, int]] = MAIN_SIZE) -> Window:
        """The main window: of the given size, or (size None) the first
        window with the game's title, before any message box shows."""
        def found() -> Optional[Window]:
            return next((w for w in self.x.mapped()
                         if w.name == TITLE and (size is None or (w.width, w.height) == size)), None)

        self.main = self.wait(found, timeout, "the main window")
        return self.main

    def splash(self) -> Optional[Window]:
        return next((w for w in self.x.mapped() if (w.width, w.height) == SPLASH_SIZE), None)

    def wait_ready(self) -> None:
        """Past the splash and the mix phase: Start can be pressed."""
        self.launch()
        self.wait_main()
        self.wait(lambda: all(self.covered(c) for c in COVERS), 2.0, "the covers")
        self.wait(lambda: not any(self.covered(c) for c in COVERS) and self.start_enabled(), 2.0,
                  "the covers to go and Start to be enabled")

    def answer_box(self, box: Window) -> None:
        self.server.key("Return")
        self.wait(lambda: all(w.id != box.id for w in self.x.mapped()), 2.0, "the message box to close")

    # -- ending ---------------------------------------------------------

    def check_stderr(self) -> None:
        self.test.assertEqual(self.program.stderr(), "", "the program wrote to stderr")

    def stop(self) -> None:
        if self.program:
            self.program.stop()

    def save_failure(self) -> None:
        os.makedirs(ARTIFACTS, exist_ok=True)
        stem = os.path.join(ARTIFACTS, f"{self.test.id().split('.', 1)[-1]}-{time.strftime('%H%M%S')}")
        paths = []
        try:
            whole = self.x.capture()
            paths.append(f"{stem}-screen.png")
            whole.save_png(paths[-1])
        except Exception as e:  # the server itself may be what failed
            print(f"no screenshot: {e}", file=sys.stderr)
        for n, (label, image) in enumerate(self.frames):
            paths.append(f"{stem}-{n:02d}-{label}.png")
            image.save_png(paths[-1])
        print("\nscreenshots:\n  " + "\n  ".join(paths), file=sys.stderr)
        try:
            print("windows:\n  " + "\n  ".join(map(str, self.x.top_levels())), file=sys.stderr)
        except Exception:
            pass
        if self.program:
            print(f"program stderr:\n{self.program.stderr()}", file=sys.stderr)


class E2ETest(unittest.TestCase):
    """Each test gets a fresh server and a fresh program."""

    def run(self, result=None):
        self.server = XServer()
        self.s = Session(self, self.server)

        def stop():
            try:
                self.s.stop()
            finally:
                self.server.stop()

        return run_then(super().run, result, self.s.save_failure, stop)

    def tearDown(self):
        # Checked last, so every test also says: the library never showed.
        self.s.windows()
        self.assertEqual(list(self.s.library_seen.values()), [], f"the '{LIBRARY_TITLE}' window was mapped")


class StartUp(E2ETest):
    def test_splash_then_main_window_then_loading_covers(self):
        s = self.s
        s.launch()

        # The splash: frameless, black, centred, untitled; nothing else yet.
        splash = s.wait(s.splash, 3.0, "the splash")
        splash_seen = time.monotonic()
        self.assertAlmostEqual(splash.x + splash.width / 2, SCREEN_W / 2, delta=1.0, msg=str(splash))
        self.assertAlmostEqual(splash.y + splash.height / 2, SCREEN_H / 2, delta=1.0, msg=str(splash))
        self.assertEqual(splash.name, "")

        def splash_black() -> bool:
            im = s.keep("splash", s.x.capture(splash.x, splash.y, splash.width, splash.height))
            # The picture leaves a black margin at the top and left.
            return (im.crop(0, 0, im.width, 8).fraction(is_black) == 1.0
                    and im.crop(0, 0, 8, im.height).fraction(is_black) == 1.0
                    and im.fraction(is_black) >= 0.4
                    and im.fraction(is_black) < 1.0)  # and the picture is on it

        s.wait(splash_black, 1.0, "the splash's black face and picture")
        self.assertEqual([w for w in s.windows() if w.id != splash.id], [], "only the splash shows at first")

        # About three seconds later it goes and the main window comes.
        s.wait(lambda: all(w.id != splash.id for w in s.x.mapped()), 5.0, "the splash to go")
        shown_for = time.monotonic() - splash_seen
        self.assertGreater(shown_for, 2.6)
        self.assertLess(shown_for, 3.8)
        s.wait_main(1.0)
        main_seen = time.monotonic()
        self.assertEqual((s.main.width, s.main.height), MAIN_SIZE)

        # Half a second on, the covers come for about half a second, and Start
        # is disabled while they show. A click on it then does nothing.
        s.wait(lambda: all(s.covered(c) for c in COVERS), 1.5, "both 'Loading...' covers")
        covers_seen = time.monotonic()
        self.assertGreater(covers_seen - main_seen, 0.25, "covers too soon after the main window")
        s.keep("covered", s.shot((0, 0) + MAIN_SIZE))
        self.assertFalse(s.start_enabled(), "Start looks enabled under the covers")
        s.click(*centre(START))
        self.assertTrue(all(s.covered(c) for c in COVERS), "the covers went before the click could test Start")
        s.rest_pointer()

        s.wait(lambda: not any(s.covered(c) for c in COVERS), 1.5, "the covers to go")
        covered_for = time.monotonic() - covers_seen
        self.assertGreater(covered_for, 0.3)
        self.assertLess(covered_for, 0.8)
        s.wait(s.start_enabled, 0.5, "Start to look enabled")
        for c in COVERS:
            self.assertLess(s.keep("uncovered", s.shot(c)).fraction(is_black), 0.5, f"cover {c} still black")

        # The click under the covers started nothing; a click now does.
        self.assertTrue(stays(lambda: s.field_vehicle() is None, 0.3),
                        "a vehicle came out though Start was clicked while disabled")
        s.click(*centre(START))
        s.rest_pointer()
        found = s.wait(s.field_vehicle, 1.0, "a vehicle after Start")
        s.keep("started", s.shot((0, 0) + MAIN_SIZE))
        self.assertLessEqual(found[2], VEHICLE_1_SIZE[0])
        self.assertLessEqual(found[3], VEHICLE_1_SIZE[1])
        s.check_stderr()

    def test_the_splash_shows_while_the_session_bus_keeps_the_program_waiting(self):
        # Assistive technology is reached through the session bus, and Qt
        # waits for the bus the first time it has news for it. The splash
        # shows as soon as a bare Qt window would, whatever the bus does:
        # this one takes the connection and never answers. Qt 6.4 shows a
        # bare window at once; Qt 6.8 itself waits on such a bus before its
        # first window, and then there is nothing to hold the splash to.
        folder = tempfile.mkdtemp(prefix="rockfling-silent-bus-")
        silent = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            silent.bind(os.path.join(folder, "bus"))
            silent.listen(16)
            env = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(folder, "bus")}
            bare = Program(self.server, os.environ["ROCKFLING_BARE_QT_WINDOW"], env)
            try:
                wait_until(lambda: any(w.name == "Bare Qt window" for w in self.s.x.mapped()), 10.0,
                           "a bare Qt window, with the session bus silent")
                bare_s = time.monotonic() - bare.started
            except Timeout:
                self.skipTest("a bare Qt window does not show either while the session bus is silent")
            finally:
                bare.stop()
            self.s.launch(env)
            self.s.wait(self.s.splash, bare_s + 2.0,
                        f"the splash, with the session bus silent (a bare Qt window took {bare_s:.1f} s)")
        finally:
            silent.close()
            shutil.rmtree(folder, ignore_errors=True)

    def test_a_close_request_to_the_splash_changes_nothing(self):
        # A pager or `wmctrl -c` can ask the splash to close; the splash is
        # disabled and takes no more notice of that than of a click.
        s = self.s
        s.launch()
        splash = s.wait(s.splash, 3.0, "the splash")
        for _ in range(3):
            s.x.request_close(splash.id)
        self.assertTrue(stays(lambda: s.splash() is not None, 1.0), "the splash went on a close request")
        s.wait(lambda: s.splash() is None, 3.0, "the splash to go by itself")
        handed_over = time.monotonic() - s.program.started
        s.wait_main(1.0)
        self.assertGreater(handed_over, 2.8, "the splash went early")
        s.x.request_close(s.main.id)
        self.assertEqual(s.program.wait_exit(2.0), 0, "exit status after closing the main window")
        s.check_stderr()


class Play(E2ETest):
    def hit_vehicle(self, hits_before: Image, tries: int) -> tuple[Image, int]:
        """Clicks where the vehicle is until its counter changes; returns the
        counter's new look and the attempts it took."""
        s = self.s
        for attempt in range(1, tries + 1):
            where = s.wait(s.field_vehicle, 1.0, "the vehicle on the field")
            # Shoot where it was a moment ago: at its speed (a few pixels
            # each 20 ms) the middle of a 175x90 picture is still on it.
            s.click(*centre(where))
            try:
                after = s.wait(lambda: (lambda im: im if im != hits_before else None)(s.shot(HITS_1)), 0.6,
                               "the hit counter to change")
                return s.keep("hits", after), attempt
            except Timeout:
                s.keep("missed", s.shot((0, 0) + MAIN_SIZE))
        self.fail(f"{tries} clicks on the vehicle and its counter never changed")

    def test_six_hits_complete_level_one(self):
        s = self.s
        s.wait_ready()
        s.rest_pointer()
        zero = s.keep("hits-0", s.shot(HITS_1))
        six = s.keep("target-6", s.shot(TARGET_1))
        target_at_1 = six
        level_1 = s.keep("level-1", s.shot(LEVEL_LABEL))
        self.assertNotEqual(zero, six)
        self.assertGreater(level_1.count(is_light), 5, "no digit in the level label")
        self.assertIsNone(s.field_vehicle(), "something on the field before Start")

        s.click(*centre(START))
        first = s.wait(s.field_vehicle, 1.0, "vehicle 1 after Start")
        s.keep("started", s.shot((0, 0) + MAIN_SIZE))

        # It moves; it is level 1's vehicle, as large as its picture allows.
        self.assertTrue(s.wait(lambda: (lambda v: v if v and v[:2] != first[:2] else None)(s.field_vehicle()),
                               0.5, "the vehicle to move"))
        def wholly_on_field():
            v = s.field_vehicle()
            inside = v and v[0] > FIELD[0] and v[1] > FIELD[1] and v[0] + v[2] < FIELD[0] + FIELD[2] \
                and v[1] + v[3] < FIELD[1] + FIELD[3]
            return v if inside else None

        whole = s.wait(wholly_on_field, 3.0, "the vehicle wholly on the field")
        self.assertEqual(whole[2:], VEHICLE_1_SEEN)

        # A click on the field away from it does not count.
        v = s.field_vehicle()
        s.click(FIELD[2] - 30 if v[0] + v[2] / 2 < FIELD[2] / 2 else 30, FIELD[1] + FIELD[3] // 2)
        self.assertTrue(stays(lambda: s.shot(HITS_1) == zero, 0.4), "a click beside the vehicle counted")

        # Five hits: each shows a count not seen before, and no box.
        seen = [zero]
        attempts = 0
        for n in range(1, 6):
            now, took = self.hit_vehicle(seen[-1], 8)
            attempts += took
            self.assertNotIn(now, seen, f"hit {n} shows a count already shown")
            self.assertGreater(now.count(is_light), 5, f"hit {n}: no digit in the counter")
            self.assertTrue(s.no_box(), f"a message box after hit {n}")
            seen.append(now)

        # The sixth: the counter shows the target's "6" and the box comes.
        before_box = s.shot((0, 0) + MAIN_SIZE)
        now, took = self.hit_vehicle(seen[-1], 8)
        attempts += took
        self.assertLessEqual(attempts, 20, "too many misses for a vehicle found on screen")
        box = s.wait(lambda: next(iter(s.boxes()), None), 1.0, "the message box after the sixth hit")
        self.assertTrue(stays(lambda: len(s.boxes()) == 1, 0.2), "more than one message box")
        self.assertEqual(s.shot(HITS_1), six, "the counter does not read 6 under the box")
        inside = (box.x - s.main.x, box.y - s.main.y, box.width, box.height)
        self.assertTrue(0 <= inside[0] and inside[0] + box.width <= MAIN_SIZE[0]
                        and 0 <= inside[1] and inside[1] + box.height <= MAIN_SIZE[1],
                        f"the box {box} is not over the main window")
        shown = s.keep("box", s.x.capture(box.x, box.y, box.width, box.height))
        self.assertGreater(shown.differs(before_box.crop(*inside)), shown.width * shown.height // 2,
                           "the box shows the main window's pixels")

        s.answer_box(box)
        self.assertTrue(stays(s.no_box, 1.0), "another box after OK")
        s.rest_pointer()
        level_2 = s.keep("level-2", s.shot(LEVEL_LABEL))
        self.assertNotEqual(level_2, level_1, "the level still reads 1")
        self.assertGreater(level_2.count(is_light), 5, "no digit in the level label")
        self.assertEqual(s.shot(HITS_1), zero, "the counter does not read 0 again")
        self.assertNotEqual(s.shot(TARGET_1), target_at_1, "level 2 kept level 1's target")
        s.check_stderr()


class LevelBar(E2ETest):
    def box_appears(self, answered: set[int], timeout: float) -> Optional[Window]:
        try:
            return self.s.wait(lambda: next((w for w in self.s.boxes() if w.id not in answered), None),
                               timeout, "a message box")
        except Timeout:
            return None

    def refusal_after(self, press: Callable[[], None]) -> Image:
        """Presses (the right arrow, at level 1); exactly one box must come
        and, answered, leave the bar at level 1. Returns the box's look."""
        s = self.s
        s.wait_ready()
        s.rest_pointer()
        level_1 = s.keep("level-1", s.shot(LEVEL_LABEL))
        bar_1 = s.keep("bar-1", s.shot(LEVEL_BAR))
        press()
        box = s.wait(lambda: next(iter(s.boxes()), None), 1.5, "the refusal")
        self.assertTrue(stays(lambda: len(s.boxes()) == 1, 0.3), "more than one box at once")
        look = s.keep("refusal", s.x.capture(box.x, box.y, box.width, box.height))
        s.answer_box(box)
        self.assertTrue(stays(s.no_box, 1.0), "a second box after the refusal was answered")
        s.rest_pointer()
        self.assertEqual(s.keep("level-after", s.shot(LEVEL_LABEL)), level_1, "the level does not read 1")
        s.wait(lambda: s.shot(LEVEL_BAR) == bar_1, 0.5, "the bar's thumb back at level 1")
        return look

    def click_right_arrow(self) -> None:
        self.s.click(*BAR_RIGHT_ARROW)

    def test_right_arrow_at_level_one_is_refused_once(self):
        self.refusal_after(self.click_right_arrow)
        self.s.check_stderr()

    def test_holding_the_right_arrow_is_refused_once(self):
        # Held past the auto-repeat delay, as an impatient player would.
        def hold():
            s = self.s
            s.server.xdotool("mousemove", s.main.x + BAR_RIGHT_ARROW[0], s.main.y + BAR_RIGHT_ARROW[1],
                             "mousedown", 1)
            s.wait(lambda: s.boxes(), 1.5, "the refusal while the button is held")
            time.sleep(0.8)
            s.server.xdotool("mouseup", 1)

        self.refusal_after(hold)
        self.s.check_stderr()

    def test_dragging_to_level_six_is_refused_five_times(self):
        s = self.s
        first_level_refusal = self.refusal_after(self.click_right_arrow)
        level_1 = s.shot(LEVEL_LABEL)
        bar_1 = s.shot(LEVEL_BAR)

        x0, y = s.main.x + BAR_THUMB_AT_1[0], s.main.y + BAR_THUMB_AT_1[1]
        s.server.xdotool("mousemove", x0, y, "mousedown", 1)
        right_end = s.main.x + LEVEL_BAR[0] + LEVEL_BAR[2] + 10
        for x in range(x0 + 8, right_end + 1, 8):
            s.server.xdotool("mousemove", x, y)
            time.sleep(0.01)
        self.assertTrue(s.no_box(), "a box came before the thumb was let go")
        s.server.xdotool("mouseup", 1)

        # Level 6, 5, 4, 3 and 2 are refused in turn, one box at a time.
        looks, levels, answered = [], [], set()
        for n in range(1, 6):
            box = self.box_appears(answered, 1.5)
            self.assertIsNotNone(box, f"refusal {n} of 5 never came")
            self.assertEqual(len(s.boxes()), 1, "more than one box at once")
            looks.append(s.keep(f"refusal-{n}", s.x.capture(box.x, box.y, box.width, box.height)))
            levels.append(s.keep(f"level-{n}", s.shot(LEVEL_LABEL)))
            answered.add(box.id)
            s.answer_box(box)
        self.assertIsNone(self.box_appears(answered, 1.0), "a sixth box")

        self.assertEqual(len(set(looks)), 5, "two refusals look the same")
        self.assertEqual(looks[-1], first_level_refusal, "the last refusal is not the first level's")
        self.assertEqual(len(set(levels)), 5, "the level label did not step down one level a box")
        self.assertNotIn(level_1, levels)
        s.rest_pointer()
        self.assertEqual(s.shot(LEVEL_LABEL), level_1, "the level does not read 1 at the end")
        s.wait(lambda: s.shot(LEVEL_BAR) == bar_1, 0.5, "the bar's thumb back at level 1")
        s.check_stderr()


class Keys(E2ETest):
    def test_return_clicks_the_focused_button_and_nothing_else(self):
        s = self.s
        s.wait_ready()
        level = s.shot(LEVEL_NUMBER)
        # Focus starts on Exit; Tab goes to the level bar, then to Start.
        s.server.key("Tab")
        s.server.key("Return")
        self.assertTrue(stays(lambda: s.no_box() and s.field_vehicle() is None, 0.5),
                        "Return on the level bar did something")
        self.assertEqual(s.shot(LEVEL_NUMBER), level, "Return on the level bar changed the level")
        s.server.key("Tab")
        s.server.key("Return")
        s.wait(s.field_vehicle, 1.0, "the vehicle after Return on Start")
        s.server.key("Tab")  # Stop
        s.server.key("KP_Enter")
        s.wait(lambda: s.field_vehicle() is None, 1.0, "the vehicle to go after Enter on Stop")
        s.server.key("Tab")  # Exit
        s.server.key("Return")
        status = s.program.wait_exit(1.0)
        self.assertEqual(status, 0, "exit status after Return on Exit")
        s.check_stderr()


class Scale(E2ETest):
    """The game at other scales than the design's: the window fits the
    screen, and the pointer is drawn for the screen's density."""

    def vehicle(self, main: Window, scale: float) -> Optional[tuple[int, int, int, int]]:
        """Screen rectangle of whatever is not white on the field, which
        ends where the bottom band begins, 95 pixels above the window's
        bottom edge."""
        top = round(scale * FIELD[1])
        height = main.height - round(scale * 95) - top
        box = self.s.x.capture(main.x, main.y + top, main.width, height).bbox_not((255, 255, 255))
        if box is None:
            return None
        left, t, right, bottom = box
        return main.x + left, main.y + top + t, right - left + 1, bottom - t + 1

    def wait_covers_gone(self, scale: float) -> None:
        s = self.s
        covers = [tuple(round(scale * v) for v in c) for c in COVERS]
        s.wait(lambda: all(s.covered(c) for c in covers), 2.0, "the covers")
        s.wait(lambda: not any(s.covered(c) for c in covers), 2.0, "the covers to go")

    def test_at_twice_the_size_the_window_opens_fitted_to_a_small_screen(self):
        s = self.s
        s.launch({"QT_SCALE_FACTOR": "2"})
        main = s.wait_main(size=None)
        self.assertEqual((main.x, main.y), (0, 0), f"a window too large for the screen opens at its corner: {main}")
        self.assertLessEqual(main.width, SCREEN_W, f"the window is wider than the screen: {main}")
        self.assertLessEqual(main.height, SCREEN_H, f"the window is taller than the screen: {main}")
        # The bottom band came up with the window's bottom edge.
        bottom = s.x.capture(main.x, main.y + main.height - 4, main.width, 4)
        self.assertGreater(bottom.fraction(lambda p: max(p) < 80), 0.9, "no dark band at the window's bottom")
        # Start came with it: the Resize handler puts its top 1200 twips
        # above the outer bottom edge (frame 390 twips, so 54 pixels above
        # the client's), and a click there starts the game.
        self.wait_covers_gone(2)
        start_top = main.height // 2 - 54
        s.server.click(main.x + 2 * (START[0] + START[2] // 2), main.y + 2 * (start_top + START[3] // 2))
        s.wait(lambda: self.vehicle(main, 2), 1.0, "the vehicle after a click on Start")

    def pointer_over_a_vehicle(self, scale: float):
        s = self.s
        s.launch({"QT_SCALE_FACTOR": str(scale)})
        main = s.wait_main(size=None)
        self.wait_covers_gone(scale)
        s.server.xdotool("key", "Tab", "Tab", "space")  # from Exit past the level bar to Start
        # The vehicle moves: aim at its middle, then see the pointer it gave
        # (the arrow elsewhere is the platform's, 16 or 24 pixels).
        seen = []

        def over_vehicle():
            v = self.vehicle(main, scale)
            if v is None:
                return None
            s.server.xdotool("mousemove", v[0] + v[2] // 2, v[1] + v[3] // 2)
            if stays(lambda: self.vehicle(main, scale) is not None, 0.1):
                seen.append(s.x.cursor())
            return seen[-1] if seen and seen[-1].width not in (16, 24) else None

        try:
            return s.wait(over_vehicle, 5.0, "the cross-hair over the vehicle")
        except Timeout:
            self.fail(f"no cross-hair; pointers seen (size, hot spot): {[(c.width, c.xhot) for c in seen]}")

    def check_cross_hair(self, scale: float) -> None:
        cursor = self.pointer_over_a_vehicle(scale)
        side = round(32 * scale)
        self.assertEqual((cursor.width, cursor.height), (side, side), f"a cross-hair drawn for {scale}x")
        left, top, right, bottom = cursor.opaque_bbox()
        middle = side / 2
        self.assertLessEqual(abs((left + right + 1) / 2 - middle), 0.5, "the cross-hair is off centre")
        self.assertLessEqual(abs((top + bottom + 1) / 2 - middle), 0.5, "the cross-hair is off centre")
        self.assertLessEqual(abs(cursor.xhot - middle), 1, f"hot spot {cursor.xhot} off the centre")
        self.assertLessEqual(abs(cursor.yhot - middle), 1, f"hot spot {cursor.yhot} off the centre")

    def test_the_cross_hair_at_the_design_size(self):
        self.check_cross_hair(1)

    def test_the_cross_hair_at_one_and_a_half(self):
        self.check_cross_hair(1.5)

    def test_the_cross_hair_at_twice_the_size(self):
        self.check_cross_hair(2)


class WaysOut(E2ETest):
    def ends_cleanly(self, how: str) -> None:
        status = self.s.program.wait_exit(1.0)
        self.assertIsNotNone(status, f"still running 1 s after {how}")
        self.assertEqual(status, 0, f"exit status after {how}")
        self.s.check_stderr()

    def test_exit_button_mid_game(self):
        s = self.s
        s.wait_ready()
        s.click(*centre(START))
        s.wait(s.field_vehicle, 1.0, "the vehicle after Start")
        s.click(*centre(EXIT))
        self.ends_cleanly("Exit")

    def test_closing_the_main_window(self):
        s = self.s
        s.wait_ready()
        s.x.request_close(s.main.id)
        self.ends_cleanly("the close request")


if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__))
