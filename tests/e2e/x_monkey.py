#!/usr/bin/env python3
"""A seeded monkey of real X input on the real program.

    python3 tests/e2e/x_monkey.py build/rockfling [--artifacts DIR] [--seconds N] [--seed S] [--verbose]

For N seconds (default 60, or ROCKFLING_X_MONKEY_SECONDS) it clicks, double
clicks, drags, holds, rolls the wheel and types over the main window, aims at
the vehicles it sees, and answers the message boxes at random (OK clicked,
Return, KP_Enter, Space, Escape, the letter o, or the window manager's close
request). After every action it checks that

  - the program still answers a _NET_WM_PING from its event loop,
  - no two message boxes are mapped at once, nor more than five in a row
    without fresh input (the most one input can raise: a drag to level 6),
  - a box answered by a close request, a clicked OK, Return, KP_Enter or
    Escape (with the focus on it) goes,
  - the picture library window, or any window but the splash, the main
    window and the boxes, never maps,
  - the program is alive unless the action could have ended it (Exit
    clicked, Space or Return or KP_Enter with the focus maybe on Exit, or a
    close request to the main window), and when it ends, it ends with status
    0 and an empty stderr; its stderr stays empty throughout.

Each end starts a new program, until the time is used up; the last one is
ended with Exit or a close request and checked the same way.

The seed (ROCKFLING_X_MONKEY_SEED, or else S, or else the time; the word
"random" in either takes the time) is printed first: ./check runs a fixed S,
so a red run replays, and ROCKFLING_X_MONKEY_SEED=random explores. A
failure prints it with the last actions, and leaves screenshots in DIR
(default: e2e-failures beside the program). The same seed makes the same
choices for as long as the program answers the same way; where the vehicles
happen to be differs from run to run.
"""

from __future__ import annotations

import collections
import os
import random
import statistics
import subprocess
import sys
import time
from dataclasses import dataclass
from typing import Callable, Optional

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import layout as L  # noqa: E402
from harness.case import E2ETest, e2e_main, settings  # noqa: E402
from harness.display import XServer  # noqa: E402
from harness.looks import centre  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.waits import DEADLINE_S, LATE_S, Timeout, wait_until  # noqa: E402
from harness.x11 import SCREEN_H, SCREEN_W, Image, MapChange, RootWatch, Window  # noqa: E402

DEFAULT_SECONDS = 60.0
# A program that answers no ping for this long is stuck.
PING_TIMEOUT_S = DEADLINE_S
# A box answered so that it must go is given this long to go.
BOX_CLOSE_S = DEADLINE_S
# One input raises at most five boxes in a row: level 6 to level 2 refused.
MAX_CHAIN = 5
# Lines of history a failure prints: the last 30 inputs or so, with the boxes.
HISTORY = 40
# How long a program may take to end after the input that ends it: a button
# worked by a key clicks itself a tenth of a second later, from a timer that
# a busy machine runs late, and the program answers pings until then. The
# input it ends after is the one blamed unless such an input came this
# shortly before.
ENDING_S = 0.5 + LATE_S

KEYS_ANYWHERE = ["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next", "Escape"]
ACTIVATING_KEYS = ["space", "Return", "KP_Enter"]


class MonkeyFailure(AssertionError):
    pass


@dataclass
class Action:
    what: str
    # The program may end because of it (it may have reached Exit).
    may_end: bool = False


def inside(r: tuple[int, int, int, int], x: int, y: int) -> bool:
    return r[0] <= x < r[0] + r[2] and r[1] <= y < r[1] + r[3]


class MonkeyRun:
    """The run of one test: `test` is the test case it reports to and
    starts the programs through, `server` the X server it plays on."""

    def __init__(self, test: E2ETest, server: XServer, seed: int, seconds: float, verbose: bool = False):
        self.test = test
        self.verbose = verbose
        self.seed = seed
        self.seconds = seconds
        # Choices come from the seed; where exactly to aim depends on what
        # the screen shows, so it draws from a stream of its own and leaves
        # the choices' stream alone.
        self.rng = random.Random(seed)
        self.aim = random.Random(seed ^ 0x5EED)
        self.server = server
        self.watch = test.start(RootWatch(server.display))
        self.program: Optional[Program] = None
        self.main: Optional[Window] = None
        self.up: dict[int, str] = {}  # the top levels mapped, as the changes tell it
        self.chain = 0  # boxes since the last input given with no box up
        self.history: collections.deque[str] = collections.deque(maxlen=HISTORY)
        self.vehicle_seen = False  # at the last look at the field
        self.may_end: Optional[tuple[Action, float]] = None  # the last input that may end it, and when
        self.started = 0.0
        self.stats = collections.Counter()
        self.ping_times: list[float] = []

    # -- the run ------------------------------------------------------------

    def run(self) -> None:
        print(f"x monkey: seed {self.seed}, {self.seconds:.0f} s", flush=True)
        self.started = time.monotonic()
        deadline = self.started + self.seconds
        while True:
            self.start_program()
            if not self.play(deadline):
                self.finish()
                break
            if time.monotonic() >= deadline:
                break
        self.report()

    def report(self) -> None:
        s = self.stats
        pings = sorted(self.ping_times)
        ping = (f"{len(pings)} pings, median {statistics.median(pings) * 1000:.1f} ms, "
                f"max {pings[-1] * 1000:.1f} ms") if pings else "no pings"
        print(f"x monkey: seed {self.seed}: {s['actions']} actions in {time.monotonic() - self.started:.0f} s; "
              f"{s['programs']} programs started, {s['ends']} ended with status 0 and no stderr; "
              f"{s['boxes']} message boxes, {s['answers']} answers given, {s['answered']} boxes gone after one; "
              f"{s['aimed']} clicks aimed at a vehicle; longest chain of boxes {s['longest_chain']}; {ping}",
              flush=True)

    def fail(self, message: str) -> None:
        raise MonkeyFailure(message)

    def report_failure(self) -> None:
        """The failure's seed and the inputs that led to it (the screen, the
        pictures looked at and the program's stderr come with the test's
        report)."""
        out = sys.stderr
        print(f"\nx monkey FAILED, seed {self.seed} (ROCKFLING_X_MONKEY_SEED={self.seed} to replay)", file=out)
        print(f"the last {len(self.history)} inputs and boxes, oldest first:", file=out)
        for line in self.history:
            print(f"  {line}", file=out)
        self.report()

    def log(self, what: str) -> None:
        line = f"{time.monotonic() - self.started:7.2f} s  {what}"
        self.history.append(line)
        if self.verbose:
            print(line, flush=True)

    # -- the program's life ---------------------------------------------------

    def start_program(self) -> None:
        self.server.xdotool("mousemove", SCREEN_W - 10, SCREEN_H - 10)
        self.program = self.test.start_program(self.server)
        self.stats["programs"] += 1
        self.main = None
        self.chain = 0
        self.vehicle_seen = False
        self.log(f"program {self.stats['programs']} started")
        # The splash first (never sent a close request), then the main window.
        last_ping = 0.0
        while self.main is None:
            self.look()
            if not self.program.running():
                self.fail(f"the program ended during start-up, status {self.program.wait_exit(1)}")
            if time.monotonic() - self.program.started > DEADLINE_S:
                self.fail(f"no main window {DEADLINE_S:g} s after start")
            splash = next((w for w, name in self.up.items() if name == ""), None)
            if splash is not None and time.monotonic() - last_ping > 0.5:
                self.ping(splash)
                last_ping = time.monotonic()
            time.sleep(0.02)
        self.log(f"main window 0x{self.main.id:x}")

    def program_ended(self, action: Action) -> None:
        """The program has gone: fine if the action may have ended it, with
        status 0 and nothing on stderr. A program on its way out may still
        answer a ping, so an input that may end it counts for a moment after."""
        status = self.program.wait_exit(DEADLINE_S)
        if status is None:
            self.fail(f"the program stopped answering after '{action.what}' but did not end")
        if not action.may_end and self.may_end is not None and time.monotonic() - self.may_end[1] < ENDING_S:
            action = self.may_end[0]
        if not action.may_end:
            self.fail(f"the program ended (status {status}) after '{action.what}', which cannot end it")
        if status != 0:
            self.fail(f"the program ended with status {status} after '{action.what}'")
        self.check_stderr(f"the program ended after '{action.what}'")
        self.log(f"program ended, status 0, after '{action.what}'")
        self.stats["ends"] += 1
        self.program.stop()
        self.program = None
        self.main = None
        self.may_end = None
        # Its windows are gone; read their unmapping now.
        deadline = time.monotonic() + DEADLINE_S
        while self.up and time.monotonic() < deadline:
            self.look()
            time.sleep(0.02)

    def finish(self) -> None:
        """The time is up: answer any box, then end the program with Exit or
        a close request, and check how it ended."""
        for _ in range(2 * MAX_CHAIN):
            box = self.box()
            if box is None and self.settle():
                box = self.box()
            if box is None:
                break
            self.act(lambda: self.close_box(box), had_box=True)
        else:
            self.fail(f"a box still up after answering {2 * MAX_CHAIN}")
        if self.rng.random() < 0.5:
            x, y = self.point_in(L.EXIT)
            action = self.click_at(x, y, "Exit to end the last program", may_end=True)
        else:
            action = self.request_close_main()
        self.stats["actions"] += 1
        if self.program.wait_exit(DEADLINE_S) is None:
            self.fail(f"the last program still runs {DEADLINE_S:g} s after '{action.what}'")
        self.program_ended(action)

    # -- looking --------------------------------------------------------------

    def look(self) -> None:
        """Reads the map changes in the server's order and checks them."""
        for change in self.watch.take():
            self.changed(change)

    def changed(self, c: MapChange) -> None:
        if not c.mapped:
            self.up.pop(c.window, None)
            return
        self.up[c.window] = c.name
        if c.name == L.LIBRARY_TITLE:
            self.fail(f"the '{L.LIBRARY_TITLE}' window 0x{c.window:x} was mapped")
        if self.program is None or c.name == "?":
            return  # gone before its name could be read: nothing to judge
        if self.main is None:
            if c.name == "":
                return  # the splash
            if c.name != L.TITLE:
                self.fail(f"a window {c.name!r} mapped before the main window")
            w = next((w for w in self.server.x.top_levels() if w.id == c.window), None)
            if w is None or (w.width, w.height) != L.MAIN_SIZE:
                self.fail(f"the first '{L.TITLE}' window is not the main window: {w}")
            self.main = w
            return
        if c.name != L.TITLE:
            self.fail(f"an unexpected window {c.name!r} 0x{c.window:x} mapped")
        boxes = [w for w, name in self.up.items() if name == L.TITLE and w != self.main.id]
        w = next((w for w in self.server.x.top_levels() if w.id == c.window), None)
        self.log(f"box 0x{c.window:x} mapped" + (f", {w.width}x{w.height}" if w else ""))
        self.stats["boxes"] += 1
        self.chain += 1
        self.stats["longest_chain"] = max(self.stats["longest_chain"], self.chain)
        if len(boxes) > 1:
            self.fail(f"{len(boxes)} message boxes mapped at once: {[hex(b) for b in boxes]}")
        if self.chain > MAX_CHAIN:
            self.fail(f"{self.chain} message boxes in a row with only answers between them")

    def box(self) -> Optional[Window]:
        self.look()
        if self.main is None:
            return None
        ids = [w for w, name in self.up.items() if name == L.TITLE and w != self.main.id]
        if not ids:
            return None
        return next((w for w in self.server.x.top_levels() if w.id == ids[0] and w.mapped), None)

    def ping(self, window: int) -> Optional[float]:
        took = self.watch.ping(window, PING_TIMEOUT_S)
        if took is not None:
            self.ping_times.append(took)
        return took

    def check_stderr(self, when: str) -> None:
        self.test.check_stderr(self.program, when=when)

    def capture_client(self, r: tuple[int, int, int, int], label: str) -> Image:
        return self.test.keep(label, self.server.x.capture(self.main.x + r[0], self.main.y + r[1], r[2], r[3]))

    def vehicle_point(self) -> Optional[tuple[int, int]]:
        """A client point on something drawn on the white field: a vehicle."""
        im = self.capture_client(L.FIELD, "field")
        points = [(x, y) for y in range(2, im.height - 2, 6) for x in range(2, im.width - 2, 6)
                  if im.pixel(x, y) != (255, 255, 255)]
        self.vehicle_seen = bool(points)
        if not points:
            return None
        x, y = self.aim.choice(points)
        return L.FIELD[0] + x, L.FIELD[1] + y

    def thumb_x(self) -> Optional[int]:
        """The client x of the level bar's thumb: the longest run of the
        trough's middle row that is not the trough's own colour."""
        im = self.capture_client(L.LEVEL_BAR, "bar")
        y = im.height // 2
        groove = L.BAR_GROOVE
        lo, hi = groove[0] - L.LEVEL_BAR[0], groove[0] + groove[2] - L.LEVEL_BAR[0]
        row = [im.pixel(x, y) for x in range(lo, hi)]
        trough = collections.Counter(row).most_common(1)[0][0]
        best, run_start = (0, 0), None
        for i, p in enumerate(row + [trough]):
            if p != trough and run_start is None:
                run_start = i
            elif p == trough and run_start is not None:
                if i - run_start > best[1] - best[0]:
                    best = (run_start, i)
                run_start = None
        if best[1] - best[0] < 4:
            return None
        return L.LEVEL_BAR[0] + lo + (best[0] + best[1]) // 2

    def painted(self, box: Window) -> Optional[Image]:
        """The box as the screen shows it once it has been painted: two
        looks a little apart that agree (a box just mapped may show only
        part of its face, its text but not yet its button)."""
        last = [None]

        def settled():
            im = self.server.x.capture(box.x, box.y, box.width, box.height)
            same = im == last[0]
            last[0] = im
            return im if same else None

        # Given up on early, and on purpose: a box not painted by then has
        # its OK clicked where it usually is, and need not go.
        try:
            return wait_until(settled, "the box to be painted", interval=0.05, timeout=1.0)
        except Timeout:
            return None

    def ok_button(self, box: Window) -> Optional[tuple[int, int]]:
        """The screen centre of the box's OK button: the lowest block of rows
        that is not the box's plain background, in the box's lower half."""
        im = self.painted(box)
        if im is None:
            return None
        self.test.keep("box", im)
        bg = im.pixel(1, 1)
        if not bg[0] == bg[1] == bg[2]:
            return None
        plain = bytes([bg[0]]) * (im.width * 3)
        rows = {y for y in range(im.height) if im.row(y) != plain}
        if not rows:
            return None
        bottom = max(rows)
        top = bottom
        while top - 1 in rows:
            top -= 1
        band = im.crop(0, top, im.width, bottom - top + 1).bbox_not(bg)
        if band is None:
            return None
        left, _, right, _ = band
        if not (12 <= bottom - top + 1 <= 48 and 30 <= right - left + 1 <= 160) or top < im.height // 2:
            return None
        return box.x + (left + right) // 2, box.y + (top + bottom) // 2

    # -- acting ---------------------------------------------------------------

    def xdo(self, *args) -> None:
        self.server.xdotool(*args)

    def screen(self, x: int, y: int) -> tuple[int, int]:
        return self.main.x + x, self.main.y + y

    def point_in(self, r: tuple[int, int, int, int], margin: int = 4) -> tuple[int, int]:
        return (self.rng.randint(r[0] + margin, r[0] + r[2] - 1 - margin),
                self.rng.randint(r[1] + margin, r[1] + r[3] - 1 - margin))

    def in_groove(self) -> int:
        """A client x in the level bar's groove, between its arrows."""
        groove = L.BAR_GROOVE
        return self.rng.randint(groove[0], groove[0] + groove[2] - 1)

    def random_point(self) -> tuple[int, int]:
        return self.rng.randrange(L.MAIN_SIZE[0]), self.rng.randrange(L.MAIN_SIZE[1])

    def click_at(self, x: int, y: int, what: str, may_end: Optional[bool] = None) -> Action:
        if may_end is None:
            may_end = inside(L.EXIT, x, y)
        action = Action(f"click {what} at {x},{y}", may_end)
        self.log(action.what)
        self.xdo("mousemove", *self.screen(x, y), "click", 1)
        return action

    def drag(self, x0: int, y0: int, x1: int, y1: int, what: str) -> Action:
        # Press and release on Exit is a click on it, wherever it went between.
        action = Action(f"drag {what} from {x0},{y0} to {x1},{y1}", inside(L.EXIT, x0, y0) and inside(L.EXIT, x1, y1))
        self.log(action.what)
        steps = max(1, int(max(abs(x1 - x0), abs(y1 - y0)) / self.rng.randint(4, 12)))
        args: list = ["mousemove", *self.screen(x0, y0), "mousedown", 1]
        for i in range(1, steps + 1):
            args += ["mousemove", *self.screen(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps),
                     "sleep", "0.01"]
        args += ["mouseup", 1]
        self.xdo(*args)
        return action

    # Each of these performs one input and returns it.

    def a_aimed_click(self) -> Action:
        p = self.vehicle_point()
        if p is None:
            # Nothing to aim at: start the vehicles, as a player would.
            if self.rng.random() < 0.5:
                return self.click_at(*self.point_in(L.START), "Start, nothing on the field")
            return self.click_at(*self.point_in(L.FIELD, 0), "the empty field")
        self.stats["aimed"] += 1
        return self.click_at(*p, "a vehicle")

    def a_field_click(self) -> Action:
        return self.click_at(*self.point_in(L.FIELD, 0), "the field")

    def a_button(self) -> Action:
        name, r = self.rng.choice([("Start", L.START), ("Start", L.START), ("Stop", L.STOP)])
        return self.click_at(*self.point_in(r), name)

    def a_exit(self) -> Action:
        return self.click_at(*self.point_in(L.EXIT), "Exit")

    def a_bar_arrow(self) -> Action:
        left = self.rng.random() < 0.4
        arrow = L.BAR_LEFT_ARROW if left else L.BAR_RIGHT_ARROW
        x = self.rng.randint(arrow[0] + 2, arrow[0] + arrow[2] - 3)
        y = L.LEVEL_BAR[1] + self.rng.randint(3, L.LEVEL_BAR[3] - 4)
        return self.click_at(x, y, "the level bar's " + ("left" if left else "right") + " arrow")

    def a_bar_trough(self) -> Action:
        return self.click_at(self.in_groove(),
                             L.LEVEL_BAR[1] + self.rng.randint(2, L.LEVEL_BAR[3] - 3), "the level bar's trough")

    def a_thumb_drag(self) -> Action:
        found = self.thumb_x()
        x0 = found if found is not None else self.in_groove()
        y0 = L.LEVEL_BAR[1] + L.LEVEL_BAR[3] // 2
        x1 = self.rng.randint(L.LEVEL_BAR[0] - 30, L.LEVEL_BAR[0] + L.LEVEL_BAR[2] + 30)
        y1 = y0 + self.rng.choice([0, 0, 0, self.rng.randint(-40, 40)])
        return self.drag(x0, y0, x1, y1, "the level bar's thumb" if found is not None else "the level bar")

    def a_hold(self) -> Action:
        """Held past the auto-repeat delay: on an arrow, the trough or a
        button."""
        where = self.rng.choice(["right arrow", "left arrow", "trough", "Start", "Stop", "field"])
        y = L.LEVEL_BAR[1] + L.LEVEL_BAR[3] // 2
        if where == "right arrow":
            x = centre(L.BAR_RIGHT_ARROW)[0]
        elif where == "left arrow":
            x = centre(L.BAR_LEFT_ARROW)[0]
        elif where == "trough":
            x = self.in_groove()
        else:
            x, y = self.point_in({"Start": L.START, "Stop": L.STOP, "field": L.FIELD}[where])
        hold = round(self.rng.uniform(0.2, 1.0), 2)
        action = Action(f"hold the {where} at {x},{y} for {hold} s")
        self.log(action.what)
        self.xdo("mousemove", *self.screen(x, y), "mousedown", 1, "sleep", hold, "mouseup", 1)
        return action

    def a_wheel(self) -> Action:
        on_bar = self.rng.random() < 0.7
        x, y = self.point_in(L.LEVEL_BAR, 3) if on_bar else self.random_point()
        button = self.rng.choice([4, 5])
        times = self.rng.randint(1, 3)
        action = Action(f"wheel {'up' if button == 4 else 'down'} x{times} at {x},{y}")
        self.log(action.what)
        self.xdo("mousemove", *self.screen(x, y), "click", "--repeat", times, "--delay", 30, button)
        return action

    def a_double_click(self) -> Action:
        kind = self.rng.choice(["vehicle", "vehicle", "field", "Start", "Stop", "bar", "anywhere"])
        p = None
        if kind == "vehicle":
            p = self.vehicle_point()
            if p is not None:
                self.stats["aimed"] += 1
        if p is None:
            p = {"Start": lambda: self.point_in(L.START), "Stop": lambda: self.point_in(L.STOP),
                 "bar": lambda: self.point_in(L.LEVEL_BAR, 2), "anywhere": self.random_point}.get(
                kind, lambda: self.point_in(L.FIELD, 0))()
        action = Action(f"double click {kind} at {p[0]},{p[1]}", inside(L.EXIT, *p))
        self.log(action.what)
        self.xdo("mousemove", *self.screen(*p), "click", "--repeat", 2, "--delay", self.rng.randint(40, 150), 1)
        return action

    def a_field_drag(self) -> Action:
        p = self.vehicle_point() if self.rng.random() < 0.6 else None
        if p is None:
            p = self.point_in(L.FIELD, 0)
        q = self.random_point() if self.rng.random() < 0.7 else self.point_in(L.FIELD, 0)
        return self.drag(*p, *q, "on the field")

    def a_random_click(self) -> Action:
        return self.click_at(*self.random_point(), "anywhere")

    def a_random_drag(self) -> Action:
        return self.drag(*self.random_point(), *self.random_point(), "anywhere")

    def a_key(self) -> Action:
        key = self.rng.choice(KEYS_ANYWHERE)
        action = Action(f"key {key}")
        self.log(action.what)
        self.xdo("key", key)
        return action

    def a_activating_key(self) -> Action:
        # The focus may be on Exit: it starts there, and Tab and clicks move it.
        key = self.rng.choice(ACTIVATING_KEYS)
        action = Action(f"key {key}", may_end=True)
        self.log(action.what)
        self.xdo("key", key)
        return action

    def a_letter(self) -> Action:
        key = self.rng.choice("abcdefghijklmnopqrstuvwxyz")
        action = Action(f"key {key}")
        self.log(action.what)
        self.xdo("key", key)
        return action

    def a_idle(self) -> Action:
        """No input for a while: the timers run, the vehicles move."""
        wait = round(self.rng.uniform(0.1, 1.2), 2)
        action = Action(f"wait {wait} s")
        self.log(action.what)
        end = time.monotonic() + wait
        while time.monotonic() < end:
            time.sleep(0.1)
            self.look()
            if self.program.running() and self.ping(self.main.id) is None and self.program.running():
                self.fail(f"no answer to a ping within {PING_TIMEOUT_S} s while idle")
        return action

    def request_close_main(self) -> Action:
        action = Action("close request to the main window", may_end=self.box() is None)
        self.log(action.what)
        self.server.x.request_close(self.main.id)
        return action

    # While a box is up.

    def close_box(self, box: Window) -> Action:
        """An answer that must close the box."""
        action = Action(f"close request to the box 0x{box.id:x}")
        self.log(action.what)
        self.server.x.request_close(box.id)
        self.stats["answers"] += 1
        self.box_goes(box, action)
        return action

    def b_answer(self, box: Window) -> Action:
        how = self.rng.choices(["ok", "close", "Return", "KP_Enter", "Escape", "space", "o"],
                               [4, 2, 3, 1, 2, 2, 1])[0]
        if how == "close":
            return self.close_box(box)
        self.stats["answers"] += 1
        if how == "ok":
            at = self.ok_button(box)
            must_go = at is not None
            if at is None:  # not found: where it usually is
                at = (box.x + box.width - 50, box.y + box.height - 24)
            action = Action(f"click OK{'' if must_go else ' (guessed)'} of the box 0x{box.id:x} at {at[0]},{at[1]}")
            self.log(action.what)
            self.xdo("mousemove", *at, "click", 1)
        else:
            focused = self.server.x.input_focus() == box.id
            # Space goes to the focused button, which need not be OK; the
            # letter o is OK's mnemonic.
            must_go = focused and how in ("Return", "KP_Enter", "Escape")
            action = Action(f"key {how} to the box 0x{box.id:x}{'' if focused else ' (focus elsewhere)'}")
            self.log(action.what)
            self.xdo("key", how)
        self.box_goes(box, action, must_go)
        return action

    def b_noise(self, box: Window) -> Action:
        """Input that a box in the way must take or block."""
        kind = self.rng.choice(["main", "main", "Exit", "key", "letter", "box"])
        if kind in ("main", "Exit"):
            for _ in range(20):
                x, y = self.point_in(L.EXIT) if kind == "Exit" else self.random_point()
                sx, sy = self.screen(x, y)
                if not inside((box.x, box.y, box.width, box.height), sx, sy):
                    break
            else:
                return self.a_idle()
            # The box is modal: not even Exit ends the program under it.
            return self.click_at(x, y, f"{'Exit' if kind == 'Exit' else 'the main window'} under a box",
                                 may_end=False)
        if kind == "key":
            key = self.rng.choice(["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "Home", "End"])
            action = Action(f"key {key} to the box")
        elif kind == "letter":
            # Not o, OK's mnemonic: these leave the box be.
            key = self.rng.choice("abcdefghijklmnpqrstuvwxyz")
            action = Action(f"key {key} to the box")
        else:
            x, y = box.x + self.rng.randrange(box.width), box.y + self.rng.randrange(box.height // 2)
            action = Action(f"click the box's text at {x},{y}")
            self.log(action.what)
            self.xdo("mousemove", x, y, "click", 1)
            return action
        self.log(action.what)
        self.xdo("key", key)
        return action

    def box_goes(self, box: Window, action: Action, must: bool = True) -> None:
        """Waits for an answered box to go. An answer that need not close it
        (Space, o's delayed click, a key that went elsewhere) still gets a
        moment, so that the next input does not meet a box half gone."""
        deadline = time.monotonic() + (BOX_CLOSE_S if must else 0.5)
        while box.id in self.up:
            if time.monotonic() > deadline:
                if must:
                    self.fail(f"the box 0x{box.id:x} still up {BOX_CLOSE_S} s after '{action.what}'")
                return
            time.sleep(0.01)
            self.look()
        self.stats["answered"] += 1

    def settle(self) -> bool:
        """Whether the next box of a chain (a refusal after a refusal) came.
        It maps as the answer to the last one is handled, so once the
        program has answered pings sent after the answer, it is there or
        never comes."""
        if self.program is not None and self.main is not None and self.program.running():
            self.watch.settled(self.main.id, PING_TIMEOUT_S)
        return self.box() is not None

    # -- the loop ---------------------------------------------------------------

    def play(self, deadline: float) -> bool:
        """Acts until the time is up (False) or the program ends (True)."""
        free: list[tuple[float, Callable[[], Action]]] = [
            (30, self.a_aimed_click), (5, self.a_field_click), (6, self.a_button), (0.6, self.a_exit),
            (4, self.a_bar_arrow), (3, self.a_bar_trough), (5, self.a_thumb_drag), (1.5, self.a_hold),
            (2, self.a_wheel), (4, self.a_double_click), (3, self.a_field_drag), (4, self.a_random_click),
            (2, self.a_random_drag), (10, self.a_key), (2, self.a_activating_key), (2, self.a_letter),
            (4, self.a_idle), (0.3, self.request_close_main),
        ]
        while time.monotonic() < deadline:
            box = self.box()
            if box is None:
                self.chain = 0  # fresh input: a new chain may start
                # Keep shooting while something is there to hit.
                weights = [w * (3 if f == self.a_aimed_click and self.vehicle_seen else 1) for w, f in free]
                act = self.rng.choices([f for _, f in free], weights)[0]
            elif self.rng.random() < 0.7:
                act = lambda: self.b_answer(box)  # noqa: E731
            else:
                act = lambda: self.b_noise(box)  # noqa: E731
            if self.act(act, had_box=box is not None):
                return True
        return False

    def act(self, perform: Callable[[], Action], had_box: bool = False) -> bool:
        """Performs one input and checks the program after it; True when the
        program has ended."""
        self.stats["actions"] += 1
        try:
            action = perform()
        except subprocess.CalledProcessError as e:
            self.fail(f"xdotool failed: {e.stderr.decode(errors='replace') if e.stderr else e}")
        if action.may_end:
            self.may_end = (action, time.monotonic())
            self.program.wait_exit(0.1)
        self.look()
        if not self.program.running():
            self.program_ended(action)
            return True
        self.check_stderr(f"after '{action.what}'")
        if self.ping(self.main.id) is None:
            if not self.program.running():
                self.program_ended(action)
                return True
            self.fail(f"no answer to a ping within {PING_TIMEOUT_S} s after '{action.what}'")
        if had_box and self.box() is None:
            self.settle()
        return False


class Monkey(E2ETest):
    run_: Optional[MonkeyRun] = None

    def test_seeded_real_input_never_finds_the_program_stuck_or_a_box_too_many(self):
        seed_text = os.environ.get("ROCKFLING_X_MONKEY_SEED") or settings.options.get("seed", "")
        seed = int(seed_text) if seed_text not in ("", "random") else time.time_ns() % 1_000_000_007
        seconds = float(settings.options.get("seconds") or os.environ.get("ROCKFLING_X_MONKEY_SECONDS")
                        or DEFAULT_SECONDS)
        self.run_ = MonkeyRun(self, self.start(XServer()), seed, seconds, bool(settings.options.get("verbose")))
        self.run_.run()

    def report_more(self, stem: str) -> None:
        if self.run_ is not None:
            self.run_.report_failure()


if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__, options=("seed", "seconds"), flags=("verbose",)))
