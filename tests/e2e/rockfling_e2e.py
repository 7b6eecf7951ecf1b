#!/usr/bin/env python3
"""Rockfling end to end: the real program on a private X server, played with
the real pointer and keyboard, judged from what the screen shows.

    python3 tests/e2e/rockfling_e2e.py build/rockfling [--artifacts DIR] [Group[.test] ...]

Groups: StartUp, SilentBus, Play, LevelBar, Keys, Scale, WaysOut. With no
group, all of them run. A failing test leaves screenshots in DIR (default:
e2e-failures beside the program) and prints their paths.
"""

from __future__ import annotations

import os
import shutil
import socket
import sys
import tempfile
import time
from typing import Callable, Optional

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import layout as L  # noqa: E402
from harness.atspi import SessionBus  # noqa: E402
from harness.case import E2ETest, e2e_main  # noqa: E402
from harness.display import XServer  # noqa: E402
from harness.game import GameView, picture  # noqa: E402
from harness.looks import centre, is_black, is_light  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.waits import DEADLINE_S, LATE_S, Timeout, wait_until  # noqa: E402
from harness.x11 import SCREEN_H, SCREEN_W, Image, RootWatch, Window  # noqa: E402

# Somewhere off every window: the pointer rests here so no hover effect
# changes what a control looks like between two looks.
POINTER_REST = (SCREEN_W - 10, SCREEN_H - 10)


class Session:
    """One run of the program on one server, with the looks a test needs and
    a watch on the picture library, which must never show."""

    def __init__(self, test: E2ETest, server: XServer):
        self.test = test
        self.server = server
        self.x = server.x
        self.watch = test.start(RootWatch(server.display))
        self.program: Optional[Program] = None
        self.main: Optional[Window] = None
        self.view: Optional[GameView] = None
        self.library_seen: dict[int, str] = {}  # window id: when first seen mapped

    # -- looking --------------------------------------------------------

    def windows(self) -> list[Window]:
        """The mapped top-level windows, noting any library window."""
        mapped = self.x.mapped()
        for w in mapped:
            if w.name == L.LIBRARY_TITLE and w.id not in self.library_seen:
                self.library_seen[w.id] = f"{w} at {time.monotonic() - self.program.started:.2f} s"
        return mapped

    def wait(self, condition: Callable, what: str):
        def look():
            self.windows()
            return condition()

        return wait_until(look, what)

    def settled(self, window: Optional[Window] = None, pings: int = 2) -> None:
        """Waits until the program has handled everything sent to it so far
        (and, with two pings, shown what that changed: RootWatch.settled).
        What a test must show does not happen has then had its chance."""
        self.test.assertTrue(self.watch.settled((window or self.main).id, DEADLINE_S, pings),
                             f"no answer to a ping within {DEADLINE_S:g} s")

    def shot(self, r: tuple[int, int, int, int]) -> Image:
        """Client rectangle r of the main window, as the screen shows it."""
        return self.view.shot(r)

    def boxes(self) -> list[Window]:
        """Message boxes: the program's other mapped windows with its title."""
        return [w for w in self.windows() if w.name == L.TITLE and w.id != self.main.id]

    def no_box(self) -> bool:
        return not self.boxes()

    def field_vehicle(self) -> Optional[tuple[int, int, int, int]]:
        """Client rectangle (left, top, width, height) of whatever is not
        white on the field."""
        v = self.view.field_vehicle()
        return None if v is None else (v[0] - self.main.x, v[1] - self.main.y, v[2], v[3])

    def covered(self, r: tuple[int, int, int, int]) -> bool:
        return self.view.covered(r)

    def start_enabled(self) -> bool:
        return self.view.start_enabled()

    # -- acting ---------------------------------------------------------

    def click(self, client_x: int, client_y: int) -> None:
        self.server.click(self.main.x + client_x, self.main.y + client_y)

    def rest_pointer(self) -> None:
        self.server.xdotool("mousemove", *POINTER_REST)

    def launch(self, extra_env: Optional[dict] = None) -> Program:
        self.rest_pointer()
        self.program = self.test.start_program(self.server, extra_env)
        return self.program

    def wait_main(self, size: Optional[tuple[int, int]] = (), scale: float = 1) -> Window:
        """The main window: of the given size (by default the design's), or
        (size None) the first window with the game's title, before any
        message box shows."""
        size = L.MAIN_SIZE if size == () else size

        def found() -> Optional[Window]:
            return next((w for w in self.x.mapped()
                         if w.name == L.TITLE and (size is None or (w.width, w.height) == size)), None)

        self.main = self.wait(found, "the main window")
        self.view = GameView(self.x.capture, (self.main.x, self.main.y), scale)
        return self.main

    def splash(self) -> Optional[Window]:
        return next((w for w in self.x.mapped() if (w.width, w.height) == L.SPLASH_SIZE), None)

    def wait_ready(self) -> None:
        """Past the splash and the mix phase: Start can be pressed."""
        self.launch()
        self.wait_main()
        self.view.wait_ready(each_look=self.windows)

    def answer_box(self, box: Window) -> None:
        self.server.key("Return")
        self.wait(lambda: all(w.id != box.id for w in self.x.mapped()), "the message box to close")


class XTest(E2ETest):
    """Each test gets a fresh server and a session on it; every test also
    checks, last, that the picture library never showed."""

    def setUp(self):
        self.server = self.start(XServer())
        self.s = Session(self, self.server)

    def hold_splash_to_a_bare_window(self, env: dict, bus: str, skip_without_bare_window: bool = False) -> None:
        """Times a bare Qt window from start to map in `env`, then the game's
        splash in the same: the splash must map within two seconds more."""
        bare = self.start_program(self.server, env, binary=os.environ["ROCKFLING_BARE_QT_WINDOW"])
        try:
            wait_until(lambda: any(w.name == "Bare Qt window" for w in self.s.x.mapped()),
                       f"a bare Qt window, with {bus}")
            bare_s = time.monotonic() - bare.started
        except Timeout:
            if not skip_without_bare_window:
                raise
            self.skipTest(f"a bare Qt window does not show either with {bus}")
        finally:
            bare.stop()
        self.s.launch(env)
        self.s.wait(self.s.splash, f"the splash, with {bus}")
        splash_s = time.monotonic() - self.s.program.started
        self.assertLess(splash_s, bare_s + 2 * LATE_S,
                        f"the splash took {splash_s:.1f} s with {bus}, a bare Qt window {bare_s:.1f} s")

    def tearDown(self):
        self.s.windows()
        self.assertEqual(list(self.s.library_seen.values()), [], f"the '{L.LIBRARY_TITLE}' window was mapped")


class StartUp(XTest):
    def test_splash_then_main_window_then_loading_covers(self):
        s = self.s
        s.launch()

        # The splash: frameless, black, centred, untitled; nothing else yet.
        splash = s.wait(s.splash, "the splash")
        splash_seen = time.monotonic()
        self.assertAlmostEqual(splash.x + splash.width / 2, SCREEN_W / 2, delta=1.0, msg=str(splash))
        self.assertAlmostEqual(splash.y + splash.height / 2, SCREEN_H / 2, delta=1.0, msg=str(splash))
        self.assertEqual(splash.name, "")

        def splash_black() -> bool:
            im = self.keep("splash", s.x.capture(splash.x, splash.y, splash.width, splash.height))
            # The picture leaves a black margin at the top and left.
            return (im.crop(0, 0, im.width, 8).fraction(is_black) == 1.0
                    and im.crop(0, 0, 8, im.height).fraction(is_black) == 1.0
                    and im.fraction(is_black) >= 0.4
                    and im.fraction(is_black) < 1.0)  # and the picture is on it

        s.wait(splash_black, "the splash's black face and picture")
        self.assertEqual([w for w in s.windows() if w.id != splash.id], [], "only the splash shows at first")

        # About three seconds later it goes and the main window comes. (No
        # timer fires early, so the lower bound is firm; a busy machine may
        # run it late.)
        s.wait(lambda: all(w.id != splash.id for w in s.x.mapped()), "the splash to go")
        shown_for = time.monotonic() - splash_seen
        self.assertGreater(shown_for, 2.6)
        self.assertLess(shown_for, 3.0 + LATE_S)
        s.wait_main()
        main_seen = time.monotonic()
        self.assertEqual((s.main.width, s.main.height), L.MAIN_SIZE)

        # Half a second on, the covers come for about half a second, and Start
        # is disabled while they show.
        s.wait(s.view.all_covered, "both 'Loading...' covers")
        covers_seen = time.monotonic()
        self.assertGreater(covers_seen - main_seen, 0.25, "covers too soon after the main window")
        self.keep("covered", s.shot((0, 0) + L.MAIN_SIZE))
        self.assertFalse(s.start_enabled(), "Start looks enabled under the covers")
        s.wait(lambda: not any(s.covered(c) for c in L.COVERS), "the covers to go")
        covered_for = time.monotonic() - covers_seen
        self.assertGreater(covered_for, 0.3)
        self.assertLess(covered_for, 0.5 + LATE_S)
        s.wait(s.start_enabled, "Start to look enabled")
        for c in L.COVERS:
            self.assertLess(self.keep("uncovered", s.shot(c)).fraction(is_black), 0.5, f"cover {c} still black")

        # A click on Start under the covers does nothing. Stop brings the
        # covers back; the click must be handled while they still show,
        # which a busy machine can miss: then it is made under the next ones.
        for attempt in range(3):
            s.click(*centre(L.STOP))
            s.wait(s.view.all_covered, "the covers after Stop")
            s.click(*centre(L.START))
            s.settled(pings=1)
            if s.view.all_covered():
                break
        else:
            self.fail("three times the covers went before a click on Start was handled")
        s.rest_pointer()
        s.wait(s.view.ready, "the covers to go after Stop")
        s.settled()
        self.assertIsNone(s.field_vehicle(), "a vehicle came out though Start was clicked while disabled")
        s.click(*centre(L.START))
        s.rest_pointer()
        found = s.wait(s.field_vehicle, "a vehicle after Start")
        self.keep("started", s.shot((0, 0) + L.MAIN_SIZE))
        self.assertLessEqual(found[2], L.VEHICLE_1_SIZE[0])
        self.assertLessEqual(found[3], L.VEHICLE_1_SIZE[1])
        self.check_stderr()

    def test_the_splash_shows_as_soon_as_a_bare_qt_window_would(self):
        # Assistive technology is reached through the session bus, and Qt
        # talks to the bus before its first window. On a private session bus
        # that answers, the splash shows as soon as a bare Qt window does.
        bus = self.start(SessionBus(self.server))
        self.hold_splash_to_a_bare_window({"DBUS_SESSION_BUS_ADDRESS": bus.address}, "a session bus that answers")

    def test_a_close_request_to_the_splash_changes_nothing(self):
        # A pager or `wmctrl -c` can ask the splash to close; the splash is
        # disabled and takes no more notice of that than of a click. It must
        # last its three seconds all the same.
        s = self.s
        s.launch()
        splash = s.wait(s.splash, "the splash")
        for _ in range(3):
            s.x.request_close(splash.id)
        s.settled(splash)
        self.assertIsNotNone(s.splash(), "the splash went on a close request")
        s.wait(lambda: s.splash() is None, "the splash to go by itself")
        handed_over = time.monotonic() - s.program.started
        s.wait_main()
        self.assertGreater(handed_over, 2.8, "the splash went early")
        s.x.request_close(s.main.id)
        self.assertEqual(s.program.wait_exit(DEADLINE_S), 0, "exit status after closing the main window")
        self.check_stderr()


class SilentBus(XTest):
    def test_the_splash_shows_while_the_session_bus_keeps_the_program_waiting(self):
        # Qt waits for the session bus the first time it has news for it.
        # The splash shows as soon as a bare Qt window would, whatever the
        # bus does: this one takes the connection and never answers. Qt 6.4
        # shows a bare window at once; Qt 6.8 itself waits on such a bus
        # before its first window, and then there is nothing to hold the
        # splash to: the test is skipped, and counted so.
        folder = tempfile.mkdtemp(prefix="rockfling-silent-bus-")
        silent = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            silent.bind(os.path.join(folder, "bus"))
            silent.listen(16)
            env = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(folder, "bus")}
            self.hold_splash_to_a_bare_window(env, "the session bus silent", skip_without_bare_window=True)
        finally:
            silent.close()
            shutil.rmtree(folder, ignore_errors=True)


class Play(XTest):
    def hit_vehicle(self, hits_before: Image, tries: int) -> tuple[Image, int]:
        """Clicks where the vehicle is until its counter changes; returns the
        counter's new look and the attempts it took."""
        s = self.s
        for attempt in range(1, tries + 1):
            where = s.wait(s.field_vehicle, "the vehicle on the field")
            # Shoot where it was a moment ago: at its speed (a few pixels
            # each 20 ms) the middle of a 175x90 picture is still on it.
            s.click(*centre(where))
            after = s.view.hit_or_miss(L.HITS_1, hits_before)
            if after is not None:
                return self.keep("hits", after), attempt
            self.keep("missed", s.shot((0, 0) + L.MAIN_SIZE))
        self.fail(f"{tries} clicks on the vehicle and its counter never changed")

    def test_six_hits_complete_level_one(self):
        s = self.s
        s.wait_ready()
        s.rest_pointer()
        zero = self.keep("hits-0", s.shot(L.HITS_1))
        six = self.keep("target-6", s.shot(L.TARGET_1))
        target_at_1 = six
        level_1 = self.keep("level-1", s.shot(L.LEVEL_LABEL))
        self.assertNotEqual(zero, six)
        self.assertGreater(level_1.count(is_light), 5, "no digit in the level label")
        self.assertIsNone(s.field_vehicle(), "something on the field before Start")

        s.click(*centre(L.START))
        first = s.wait(s.field_vehicle, "vehicle 1 after Start")
        self.keep("started", s.shot((0, 0) + L.MAIN_SIZE))

        # It moves.
        s.wait(lambda: (lambda v: v and v[:2] != first[:2])(s.field_vehicle()), "the vehicle to move")

        # It is level 1's vehicle, drawn from its picture: the part on the
        # field, wherever the walk has it, is the matching part of the
        # picture. (A look caught between two parts of one repaint is no
        # judge; the next one is taken.)
        drawn = picture("imgPix2")
        looks = []

        def as_drawn():
            found = s.view.vehicle_against(drawn)
            looks.append(found)
            return found if found and found[1] == found[2] else None

        try:
            where, shown, _ = s.wait(as_drawn, "vehicle 1 drawn from its picture")
        except Timeout:
            last = next((f for f in reversed(looks) if f), None)
            if last:
                self.keep("vehicle-shown", last[1])
                self.keep("vehicle-expected", last[2])
            raise
        self.assertGreater(2 * where[2], drawn.width, f"too little of vehicle 1 on the field: {where}")
        self.assertGreater(2 * where[3], drawn.height, f"too little of vehicle 1 on the field: {where}")

        # A click on the field away from it does not count.
        v = s.field_vehicle()
        s.click(L.FIELD[2] - 30 if v[0] + v[2] / 2 < L.FIELD[2] / 2 else 30, L.FIELD[1] + L.FIELD[3] // 2)
        s.settled()
        self.assertEqual(s.shot(L.HITS_1), zero, "a click beside the vehicle counted")

        # Five hits: each shows a count not seen before, and no box.
        seen = [zero]
        attempts = 0
        for n in range(1, 6):
            now, took = self.hit_vehicle(seen[-1], 8)
            attempts += took
            self.assertNotIn(now, seen, f"hit {n} shows a count already shown")
            self.assertGreater(now.count(is_light), 5, f"hit {n}: no digit in the counter")
            s.settled()
            self.assertTrue(s.no_box(), f"a message box after hit {n}")
            seen.append(now)

        # The sixth: the counter shows the target's "6" and the box comes.
        before_box = s.shot((0, 0) + L.MAIN_SIZE)
        now, took = self.hit_vehicle(seen[-1], 8)
        attempts += took
        self.assertLessEqual(attempts, 20, "too many misses for a vehicle found on screen")
        box = s.wait(lambda: next(iter(s.boxes()), None), "the message box after the sixth hit")
        s.settled()
        self.assertEqual(len(s.boxes()), 1, "more than one message box")
        self.assertEqual(s.shot(L.HITS_1), six, "the counter does not read 6 under the box")
        inside = (box.x - s.main.x, box.y - s.main.y, box.width, box.height)
        self.assertTrue(0 <= inside[0] and inside[0] + box.width <= L.MAIN_SIZE[0]
                        and 0 <= inside[1] and inside[1] + box.height <= L.MAIN_SIZE[1],
                        f"the box {box} is not over the main window")
        shown = self.keep("box", s.x.capture(box.x, box.y, box.width, box.height))
        self.assertGreater(shown.differs(before_box.crop(*inside)), shown.width * shown.height // 2,
                           "the box shows the main window's pixels")

        s.answer_box(box)
        s.settled()
        self.assertTrue(s.no_box(), "another box after OK")
        s.rest_pointer()
        level_2 = self.keep("level-2", s.shot(L.LEVEL_LABEL))
        self.assertNotEqual(level_2, level_1, "the level still reads 1")
        self.assertGreater(level_2.count(is_light), 5, "no digit in the level label")
        self.assertEqual(s.shot(L.HITS_1), zero, "the counter does not read 0 again")
        self.assertNotEqual(s.shot(L.TARGET_1), target_at_1, "level 2 kept level 1's target")
        self.check_stderr()


class LevelBar(XTest):
    def next_box(self, answered: set[int]) -> Window:
        return self.s.wait(lambda: next((w for w in self.s.boxes() if w.id not in answered), None), "a message box")

    def refusal_after(self, press: Callable[[], None]) -> Image:
        """Presses (the right arrow, at level 1); exactly one box must come
        and, answered, leave the bar at level 1. Returns the box's look."""
        s = self.s
        s.wait_ready()
        s.rest_pointer()
        level_1 = self.keep("level-1", s.shot(L.LEVEL_LABEL))
        bar_1 = self.keep("bar-1", s.shot(L.LEVEL_BAR))
        press()
        box = s.wait(lambda: next(iter(s.boxes()), None), "the refusal")
        s.settled()
        self.assertEqual(len(s.boxes()), 1, "more than one box at once")
        look = self.keep("refusal", s.x.capture(box.x, box.y, box.width, box.height))
        s.answer_box(box)
        s.settled()
        self.assertTrue(s.no_box(), "a second box after the refusal was answered")
        s.rest_pointer()
        self.assertEqual(self.keep("level-after", s.shot(L.LEVEL_LABEL)), level_1, "the level does not read 1")
        s.wait(lambda: s.shot(L.LEVEL_BAR) == bar_1, "the bar's thumb back at level 1")
        return look

    def click_right_arrow(self) -> None:
        self.s.click(*centre(L.BAR_RIGHT_ARROW))

    def test_right_arrow_at_level_one_is_refused_once(self):
        self.refusal_after(self.click_right_arrow)
        self.check_stderr()

    def test_holding_the_right_arrow_is_refused_once(self):
        # Held past the auto-repeat delay, as an impatient player would.
        def hold():
            s = self.s
            arrow = centre(L.BAR_RIGHT_ARROW)
            s.server.xdotool("mousemove", s.main.x + arrow[0], s.main.y + arrow[1],
                             "mousedown", 1)
            s.wait(lambda: s.boxes(), "the refusal while the button is held")
            # The hand stays down a while after the box came: the length of
            # the press is the test's input, not a wait for the program.
            time.sleep(0.8)
            s.server.xdotool("mouseup", 1)

        self.refusal_after(hold)
        self.check_stderr()

    def test_dragging_to_level_six_is_refused_five_times(self):
        s = self.s
        first_level_refusal = self.refusal_after(self.click_right_arrow)
        level_1 = s.shot(L.LEVEL_LABEL)
        bar_1 = s.shot(L.LEVEL_BAR)

        thumb = centre(L.BAR_THUMB_AT_1)
        x0, y = s.main.x + thumb[0], s.main.y + thumb[1]
        s.server.xdotool("mousemove", x0, y, "mousedown", 1)
        right_end = s.main.x + L.LEVEL_BAR[0] + L.LEVEL_BAR[2] + 10
        for x in range(x0 + 8, right_end + 1, 8):
            s.server.xdotool("mousemove", x, y)
            time.sleep(0.01)  # the hand's pace: a drag, not a jump
        s.settled()
        self.assertTrue(s.no_box(), "a box came before the thumb was let go")
        s.server.xdotool("mouseup", 1)

        # Level 6, 5, 4, 3 and 2 are refused in turn, one box at a time.
        looks, levels, answered = [], [], set()
        for n in range(1, 6):
            box = self.next_box(answered)
            self.assertEqual(len(s.boxes()), 1, "more than one box at once")
            looks.append(self.keep(f"refusal-{n}", s.x.capture(box.x, box.y, box.width, box.height)))
            levels.append(self.keep(f"level-{n}", s.shot(L.LEVEL_LABEL)))
            answered.add(box.id)
            s.answer_box(box)
        # The next box of the chain comes as the answer to the last is
        # handled; once the program has handled that, none may show.
        s.settled()
        self.assertEqual([w for w in s.boxes() if w.id not in answered], [], "a sixth box")

        self.assertEqual(len(set(looks)), 5, "two refusals look the same")
        self.assertEqual(looks[-1], first_level_refusal, "the last refusal is not the first level's")
        self.assertEqual(len(set(levels)), 5, "the level label did not step down one level a box")
        self.assertNotIn(level_1, levels)
        s.rest_pointer()
        self.assertEqual(s.shot(L.LEVEL_LABEL), level_1, "the level does not read 1 at the end")
        s.wait(lambda: s.shot(L.LEVEL_BAR) == bar_1, "the bar's thumb back at level 1")
        self.check_stderr()


class Keys(XTest):
    def test_return_clicks_the_focused_button_and_nothing_else(self):
        s = self.s
        s.wait_ready()
        level = s.shot(L.LEVEL_NUMBER)
        # Focus starts on Exit; Tab goes to the level bar, then to Start.
        s.server.key("Tab")
        s.server.key("Return")
        s.settled()
        self.assertTrue(s.no_box() and s.field_vehicle() is None, "Return on the level bar did something")
        self.assertEqual(s.shot(L.LEVEL_NUMBER), level, "Return on the level bar changed the level")
        s.server.key("Tab")
        s.server.key("Return")
        s.wait(s.field_vehicle, "the vehicle after Return on Start")
        s.server.key("Tab")  # Stop
        s.server.key("KP_Enter")
        s.wait(lambda: s.field_vehicle() is None, "the vehicle to go after Enter on Stop")
        s.server.key("Tab")  # Exit
        s.server.key("Return")
        status = s.program.wait_exit(DEADLINE_S)
        self.assertEqual(status, 0, "exit status after Return on Exit")
        self.check_stderr()


class Scale(XTest):
    """The game at other scales than the design's: the window fits the
    screen, and the pointer is drawn for the screen's density."""

    def vehicle(self, main: Window, scale: float) -> Optional[tuple[int, int, int, int]]:
        """Screen rectangle of whatever is not white on the field, which
        ends where the bottom band begins, 95 pixels above the window's
        bottom edge."""
        top = round(scale * L.FIELD[1])
        height = main.height - round(scale * 95) - top
        box = self.s.x.capture(main.x, main.y + top, main.width, height).bbox_not((255, 255, 255))
        if box is None:
            return None
        left, t, right, bottom = box
        return main.x + left, main.y + top + t, right - left + 1, bottom - t + 1

    def test_at_twice_the_size_the_window_opens_fitted_to_a_small_screen(self):
        s = self.s
        s.launch({"QT_SCALE_FACTOR": "2"})
        main = s.wait_main(size=None, scale=2)
        self.assertEqual((main.x, main.y), (0, 0), f"a window too large for the screen opens at its corner: {main}")
        self.assertLessEqual(main.width, SCREEN_W, f"the window is wider than the screen: {main}")
        self.assertLessEqual(main.height, SCREEN_H, f"the window is taller than the screen: {main}")
        # The bottom band came up with the window's bottom edge.
        bottom = s.x.capture(main.x, main.y + main.height - 4, main.width, 4)
        self.assertGreater(bottom.fraction(lambda p: max(p) < 80), 0.9, "no dark band at the window's bottom")
        # Start came with it: the Resize handler puts its top 1200 twips
        # above the outer bottom edge (frame 390 twips, so 54 pixels above
        # the client's), and a click there starts the game. (The covers lie
        # above the band and stay where the design has them.)
        s.wait(s.view.all_covered, "the covers")
        s.wait(lambda: not any(s.covered(c) for c in L.COVERS), "the covers to go")
        start_top = main.height // 2 - 54
        s.server.click(main.x + 2 * (L.START[0] + L.START[2] // 2), main.y + 2 * (start_top + L.START[3] // 2))
        s.wait(lambda: self.vehicle(main, 2), "the vehicle after a click on Start")

    def pointer_over_a_vehicle(self, scale: float):
        s = self.s
        s.launch({"QT_SCALE_FACTOR": str(scale)})
        main = s.wait_main(size=None, scale=scale)
        s.wait(s.view.all_covered, "the covers")
        s.wait(lambda: not any(s.covered(c) for c in L.COVERS), "the covers to go")
        s.server.xdotool("key", "Tab", "Tab", "space")  # from Exit past the level bar to Start
        # The vehicle moves: aim at its middle, then see the pointer it gave
        # once the program has handled the move (the arrow elsewhere is the
        # platform's, 16 or 24 pixels).
        seen = []

        def over_vehicle():
            v = self.vehicle(main, scale)
            if v is None:
                return None
            s.server.xdotool("mousemove", v[0] + v[2] // 2, v[1] + v[3] // 2)
            s.settled()
            seen.append(s.x.cursor())
            return seen[-1] if seen[-1].width not in (16, 24) else None

        try:
            return s.wait(over_vehicle, "the cross-hair over the vehicle")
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


class WaysOut(XTest):
    def ends_cleanly(self, how: str) -> None:
        self.assert_exits_0(how)
        self.check_stderr()

    def test_exit_button_mid_game(self):
        s = self.s
        s.wait_ready()
        s.click(*centre(L.START))
        s.wait(s.field_vehicle, "the vehicle after Start")
        s.click(*centre(L.EXIT))
        self.ends_cleanly("Exit")

    def test_closing_the_main_window(self):
        s = self.s
        s.wait_ready()
        s.x.request_close(s.main.id)
        self.ends_cleanly("the close request")


if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__))
