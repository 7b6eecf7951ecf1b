#!/usr/bin/env python3
"""Rockfling through assistive technology: the real program on a private X
server and a private D-Bus session carrying the AT-SPI bus, read and played
through AT-SPI (pyatspi) as a screen reader does, with real X input where a
player's hand is needed.

    /usr/bin/python3 tests/e2e/accessibility_e2e.py build/rockfling [--artifacts DIR] [Accessibility[.test] ...]

pyatspi is Debian's python3-pyatspi: run this with the python it is installed
for. A failing test leaves a screenshot and the accessible tree in DIR
(default: e2e-failures beside the program).
"""

from __future__ import annotations

import os
import select
import shutil
import subprocess
import sys
import time
import unittest
import warnings
from typing import Callable, Optional

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from rockfling_e2e import EXIT, FIELD, HITS_1, LEVEL_BAR, LEVEL_LABEL, MAIN_SIZE, START, STOP, TITLE, main_children_at_rest  # noqa: E402,E501
from xharness import Program, Timeout, XServer, e2e_main, end_group, run_then, stays, wait_until  # noqa: E402

BINARY = ""
ARTIFACTS = ""

REFUSAL = "You haven't completed the first level yet."

# What a screen reader finds in the main window once Start can be pressed,
# derived from the windows' layout.
MAIN_CHILDREN = main_children_at_rest()

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# The events a screen reader listens to, asked for before the program
# starts so that its bridge sends them from the first moment.
EVENTS = ("object:children-changed", "object:state-changed:showing", "object:state-changed:focused",
          "object:property-change:accessible-name", "object:announcement")

# The captions the player can see on buttons; the hidden developer buttons
# have others, and must raise nothing.
SHOWN_BUTTONS = {"Start", "Stop", "Exit", "OK"}


def inside(r: tuple[int, int, int, int], outer: tuple[int, int, int, int]) -> bool:
    return outer[0] <= r[0] and outer[1] <= r[1] and r[0] + r[2] <= outer[0] + outer[2] \
        and r[1] + r[3] <= outer[1] + outer[3]


def intersection(a: tuple[int, int, int, int], b: tuple[int, int, int, int]) -> Optional[tuple[int, int, int, int]]:
    left, top = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (left, top, right - left, bottom - top) if right > left and bottom > top else None


# --------------------------------------------------------------------------
# The buses


class Buses:
    """A private D-Bus session and, through at-spi-bus-launcher, the
    accessibility bus and its registry: all of it in one process group,
    ended together."""

    def __init__(self, server: XServer):
        launcher = next((p for p in BUS_LAUNCHERS if os.access(p, os.X_OK)), None) or shutil.which("at-spi-bus-launcher")
        if not launcher:
            raise RuntimeError("at-spi-bus-launcher is not installed (Debian: at-spi2-core)")
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=server.env(),
                                       preexec_fn=os.setpgrp)
        self.pgid = self.daemon.pid
        try:
            self.address = self._read_address()
            self.env = server.env()
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.address
            self.env.pop("AT_SPI_BUS_ADDRESS", None)
            self.launcher = subprocess.Popen([launcher, "--launch-immediately"], env=self.env,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                             preexec_fn=lambda: os.setpgid(0, self.pgid))
            wait_until(self._a11y_bus_up, 10.0, "the accessibility bus")
        except BaseException:
            self.stop()
            raise

    def _read_address(self) -> str:
        line = b""
        deadline = time.monotonic() + 10
        fd = self.daemon.stdout.fileno()
        while not line.endswith(b"\n"):
            if time.monotonic() > deadline or self.daemon.poll() is not None:
                raise RuntimeError("dbus-daemon did not start")
            if select.select([fd], [], [], 0.1)[0]:
                chunk = os.read(fd, 256)
                if not chunk:
                    raise RuntimeError("dbus-daemon did not report its address")
                line += chunk
        return line.decode().strip()

    def _a11y_bus_up(self) -> bool:
        """Whether the launcher answers on the session bus with the
        accessibility bus's address."""
        from gi.repository import Gio, GLib

        try:
            bus = Gio.DBusConnection.new_for_address_sync(
                self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
            try:
                reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 1000, None)
                return reply.unpack()[0].startswith("unix:")
            finally:
                bus.close_sync(None)
        except GLib.Error:
            return False

    def stop(self) -> None:
        end_group(self.pgid, self.daemon)
        for p in (self.daemon, getattr(self, "launcher", None)):
            if p:
                p.wait()
        if self.daemon.stdout:
            self.daemon.stdout.close()


# --------------------------------------------------------------------------
# The client


class Client:
    """pyatspi on the private buses, with the events it has heard."""

    def __init__(self, buses: Buses):
        # libatspi finds the buses from the environment, once, on import.
        if "DISPLAY" in buses.env:
            os.environ["DISPLAY"] = buses.env["DISPLAY"]
        else:  # a Wayland session: no X server to ask for the bus
            os.environ.pop("DISPLAY", None)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = buses.address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        warnings.filterwarnings("ignore", category=DeprecationWarning)  # pyatspi's own calls
        warnings.filterwarnings("ignore", category=ImportWarning)
        import pyatspi  # noqa: E402
        from gi.repository import GLib  # noqa: E402

        self.pyatspi = pyatspi
        self.role_names = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_LABEL: "label",
                           pyatspi.ROLE_FRAME: "frame", pyatspi.ROLE_SCROLL_BAR: "scroll bar",
                           pyatspi.ROLE_ALERT: "alert", pyatspi.ROLE_IMAGE: "image",
                           pyatspi.ROLE_APPLICATION: "application"}
        self.Error = GLib.Error  # what a call on an object gone meanwhile raises
        self.context = GLib.MainContext.default()
        self.desktop = wait_until(self._desktop, 10.0, "the accessibility registry")
        self.events: list[tuple[str, str, str, int, str]] = []
        for kind in EVENTS:
            pyatspi.Registry.registerEventListener(self._heard, kind)

    def _desktop(self):
        try:
            d = self.pyatspi.Registry.getDesktop(0)
            d.childCount  # the registry answers
            return d
        except Exception:
            return None

    def _heard(self, e) -> None:
        def name_of(a) -> str:
            try:
                return a.name
            except Exception:
                return "?"
        data = name_of(e.any_data) if hasattr(e.any_data, "getRoleName") else str(e.any_data)
        self.events.append((e.type, name_of(e.source), self.role(e.source), e.detail1, data))

    def pump(self) -> None:
        """Lets libatspi take in the events that have arrived."""
        while self.context.pending():
            self.context.iteration(False)

    def heard(self, kind: str, source: Optional[str] = None) -> list[tuple[str, str, str, int, str]]:
        self.pump()
        return [e for e in self.events if e[0].startswith(kind) and (source is None or e[1] == source)]

    def role(self, a) -> str:
        """The object's role by the names the tests use. The program exposes
        roles as numbers; the names are the client library's, and differ
        between releases (a push button is "button" in newer at-spi2-core),
        so they are looked up from the number here."""
        try:
            return self.role_names.get(a.getRole()) or a.getRoleName()
        except Exception:
            return "?"

    def extents(self, a) -> tuple[int, int, int, int]:
        b = a.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return b.x, b.y, b.width, b.height

    def states(self, a) -> set[str]:
        return {self.pyatspi.stateToString(s) for s in a.getState().getStates()}

    def text(self, a) -> str:
        return a.queryText().getText(0, -1)

    def press(self, a) -> None:
        action = a.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def try_press(self, a) -> bool:
        """Asks for a's Press: whether it was offered and reported done."""
        try:
            action = a.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            return "Press" in names and bool(action.doAction(names.index("Press")))
        except Exception:
            return False

    def said(self) -> list[str]:
        """The sentences announced so far, in order: Qt's announcements where
        it has them, else the notifications that showed."""
        out = []
        for kind, source, role, detail, data in self.heard(""):
            if kind.startswith("object:announcement"):
                out.append(data)
            elif kind.startswith("object:state-changed:showing") and role == "notification" and detail == 1:
                out.append(source)
        return out

    def dump(self, a, depth: int = 0) -> list[str]:
        try:
            try:
                where = self.extents(a)
            except Exception:
                where = ""
            lines = [f"{'  ' * depth}{self.role(a)} {a.name!r} {where} {sorted(self.states(a))}"]
            for c in a:
                lines += self.dump(c, depth + 1)
            return lines
        except Exception as e:
            return [f"{'  ' * depth}? {e}"]


# --------------------------------------------------------------------------
# The tests


class Accessibility(unittest.TestCase):
    """One X server, one D-Bus session and one accessibility bus for all;
    each test runs the program afresh."""

    @classmethod
    def setUpClass(cls):
        cls.server = XServer()
        try:
            cls.buses = Buses(cls.server)
            cls.client = Client(cls.buses)
        except BaseException:
            if hasattr(cls, "buses"):
                cls.buses.stop()
            cls.server.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.buses.stop()
        finally:
            cls.server.stop()

    def run(self, result=None):
        self.program: Optional[Program] = None

        def stop():
            if self.program:
                self.program.stop()

        return run_then(super().run, result, self.save_failure, stop)

    # -- looking --------------------------------------------------------

    def wait(self, condition: Callable, timeout: float, what: str):
        """Polls, taking in events between looks; an object that vanishes
        while being read counts as not there yet."""
        def look():
            self.client.pump()
            try:
                return condition()
            except self.client.Error:
                return None
        return wait_until(look, timeout, what)

    def app(self):
        for a in self.client.desktop:
            try:
                if a is not None and a.get_process_id() == self.program.proc.pid:
                    return a
            except Exception:
                continue
        return None

    def frames(self) -> list:
        """The program's windows on screen: a window that has closed stays a
        moment, hidden, for clients still asking about it."""
        app = self.app()
        return [f for f in app if f is not None and "showing" in self.client.states(f)] if app else []

    def main_frame(self):
        for f in self.frames():
            if self.client.role(f) == "frame" and f.name == TITLE and \
                    any(self.client.role(c) == "scroll bar" for c in f):
                return f
        return None

    def child(self, frame, role: str, name: Optional[str] = None, extents=None):
        for c in frame:
            if self.client.role(c) == role and (name is None or c.name == name) and \
                    (extents is None or self.client.extents(c) == extents):
                return c
        return None

    def on_screen(self, frame, r: tuple[int, int, int, int]) -> tuple[int, int, int, int]:
        fx, fy, _, _ = self.client.extents(frame)
        return fx + r[0], fy + r[1], r[2], r[3]

    def alerts(self) -> list:
        return [f for f in self.frames() if self.client.role(f) == "alert"]

    def boxes_on_screen(self) -> list:
        return [w for w in self.server.x.mapped() if w.name == TITLE and (w.width, w.height) != MAIN_SIZE]

    def children(self, frame) -> list[tuple[str, str]]:
        return [(self.client.role(c), c.name) for c in frame]

    def launch(self) -> None:
        self.server.xdotool("mousemove", 1014, 758)  # off every window
        self.client.pump()
        self.client.events.clear()  # what earlier programs said is theirs
        self.program = Program(self.server, BINARY, extra_env={
            "DBUS_SESSION_BUS_ADDRESS": self.buses.address,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })

    def wait_ready(self):
        """The main window past the start-up mix phase: the game has said
        "Ready", the covers are gone and Start can be pressed. (Watching for
        the covers' one second instead would miss it on a busy machine.)"""
        frame = self.wait(self.main_frame, 8.0, "the main window in the accessible tree")
        self.wait(lambda: "Ready" in self.client.said() and self.child(frame, "label", "Loading...") is None
                  and "sensitive" in self.client.states(self.child(frame, "push button", "Start")),
                  5.0, "'Ready', the covers gone and Start enabled")
        return frame

    def save_failure(self) -> None:
        os.makedirs(ARTIFACTS, exist_ok=True)
        stem = os.path.join(ARTIFACTS, f"{self.id().split('.', 1)[-1]}-{time.strftime('%H%M%S')}")
        try:
            self.server.x.capture().save_png(f"{stem}-screen.png")
            print(f"\nscreenshot: {stem}-screen.png", file=sys.stderr)
        except Exception as e:
            print(f"no screenshot: {e}", file=sys.stderr)
        try:
            app = self.app()
            print("accessible tree:\n" + "\n".join(self.client.dump(app) if app else ["(no application)"]),
                  file=sys.stderr)
        except Exception as e:
            print(f"no accessible tree: {e}", file=sys.stderr)
        if self.program:
            print(f"program stderr:\n{self.program.stderr()}", file=sys.stderr)

    # -- the tests ------------------------------------------------------

    def test_every_control_shown_is_read_with_its_name_role_text_or_value_and_place(self):
        c = self.client
        self.launch()

        # The splash: a frame named after the program, with its credit line
        # and no picture.
        splash = self.wait(lambda: next((f for f in self.frames() if f.childCount == 1), None), 3.0, "the splash")
        self.assertEqual((c.role(splash), splash.name), ("frame", TITLE))
        credit = splash[0]
        self.assertEqual(c.role(credit), "label")
        self.assertTrue(credit.name.startswith("v 2.3 by "), credit.name)
        self.assertEqual(c.text(credit), credit.name)

        frame = self.wait_ready()
        self.assertEqual((c.role(frame), frame.name), ("frame", TITLE))
        fx, fy, fw, fh = c.extents(frame)
        self.assertEqual((fw, fh), MAIN_SIZE)
        window = next(w for w in self.server.x.mapped() if w.name == TITLE and (w.width, w.height) == MAIN_SIZE)
        self.assertEqual((fx, fy), (window.x, window.y), "the frame is not where X has the window")
        self.assertEqual(self.children(frame), MAIN_CHILDREN)

        for child in frame:
            role, name = c.role(child), child.name
            with self.subTest(role=role, name=name[:20]):
                self.assertTrue({"showing", "visible"} <= c.states(child), c.states(child))
                self.assertTrue(inside(c.extents(child), (fx, fy, fw, fh)), c.extents(child))
                if role == "label":
                    self.assertEqual(" ".join(c.text(child).split()), name)
                    self.assertEqual(child.queryComponent().getExtents(c.pyatspi.WINDOW_COORDS).x,
                                     c.extents(child)[0] - fx)

        # Buttons and the level bar where the player sees them, the bar at level 1.
        for role, name, rect in (("push button", "Start", START), ("push button", "Stop", STOP),
                                 ("push button", "Exit", EXIT), ("scroll bar", "Level", LEVEL_BAR),
                                 ("label", "1", LEVEL_LABEL), ("label", "0", HITS_1)):
            self.assertIsNotNone(self.child(frame, role, name, self.on_screen(frame, rect)), (role, name, rect))
        value = self.child(frame, "scroll bar", "Level").queryValue()
        self.assertEqual((value.currentValue, value.minimumValue, value.maximumValue), (1.0, 1.0, 6.0))
        self.assertIn("focused", c.states(self.child(frame, "push button", "Exit")))
        self.assertEqual(self.program.stderr(), "")

    def test_a_hit_at_the_extents_of_vehicle_one_is_read_back(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        count = self.child(frame, "label", "0", self.on_screen(frame, HITS_1))
        self.assertIsNotNone(count, "vehicle 1's hit count")
        self.assertIsNone(self.child(frame, "image"), "a vehicle before Start")

        # Start, pressed through its action: vehicle 1 and its arrow join
        # the tree, and the client hears of it.
        c.events.clear()
        c.press(self.child(frame, "push button", "Start"))
        vehicle = self.wait(lambda: self.child(frame, "image", "Vehicle 1"), 2.0, "Vehicle 1 in the tree")
        self.assertIn("Press", [vehicle.queryAction().getName(i) for i in range(vehicle.queryAction().nActions)])
        arrow = self.wait(lambda: next((g for g in frame if c.role(g) == "image" and g.name != "Vehicle 1"), None),
                          1.0, "a lit direction arrow")
        self.assertIn(arrow.name, ("up-left", "up", "up-right", "left", "right", "down-left", "down", "down-right"))
        self.wait(lambda: c.heard("object:children-changed:add", TITLE), 1.0, "children-changed:add on the frame")
        self.wait(lambda: [e for e in c.heard("object:state-changed:showing", "Vehicle 1") if e[3] == 1], 1.0,
                  "state-changed:showing for Vehicle 1")
        self.assertIn("Vehicle 1", [e[4] for e in c.heard("object:children-changed:add", TITLE)])

        # Click where AT-SPI says it is, at once: it moves. A miss changes
        # nothing; look again and click again.
        field = self.on_screen(frame, FIELD)
        hits, clicks = 0, 0
        while hits == 0:
            clicks += 1
            self.assertLessEqual(clicks, 10, "ten clicks at Vehicle 1's extents and not one hit")
            target = self.wait(lambda: (lambda r: r if r and r[2] >= 20 and r[3] >= 20 else None)(
                intersection(c.extents(vehicle), field)), 2.0, "Vehicle 1 on the field")
            self.server.click(target[0] + target[2] // 2, target[1] + target[3] // 2)
            try:
                self.wait(lambda: count.name != "0", 0.6, "the count to change")
                hits = 1
            except Timeout:
                pass
        self.assertEqual(count.name, "1", f"one hit in {clicks} clicks")
        self.assertTrue(stays(lambda: count.name == "1", 0.3), "the count went on changing")
        self.assertEqual(c.text(count), "1")
        self.assertTrue(c.heard("object:property-change:accessible-name", "1"), "no name change heard for the count")

        # Stop: the vehicle leaves the tree, and the client hears of it.
        c.events.clear()
        c.press(self.child(frame, "push button", "Stop"))
        self.wait(lambda: self.child(frame, "image") is None, 1.0, "the vehicle and its arrow to leave the tree")
        self.wait(lambda: [e for e in c.heard("object:state-changed:showing", "Vehicle 1") if e[3] == 0], 1.0,
                  "state-changed:showing off for Vehicle 1")
        self.wait(lambda: "Vehicle 1" in [e[4] for e in c.heard("object:children-changed:remove", TITLE)], 1.0,
                  "children-changed:remove of Vehicle 1")
        self.assertEqual(count.name, "0")

        # Start again: the same vehicle comes back into the tree.
        c.press(self.child(frame, "push button", "Start"))
        self.wait(lambda: self.child(frame, "image", "Vehicle 1"), 2.0, "Vehicle 1 back in the tree")
        self.wait(lambda: "Vehicle 1" in [e[4] for e in c.heard("object:children-changed:add", TITLE)], 1.0,
                  "children-changed:add of Vehicle 1 again")
        self.assertEqual(self.program.stderr(), "")

    def test_focus_follows_the_tab_key(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        focused = lambda: [ch.name for ch in frame if "focused" in c.states(ch)]  # noqa: E731
        self.assertEqual(focused(), ["Exit"])
        c.events.clear()
        for expected in ("Level", "Start", "Stop", "Exit"):
            self.server.key("Tab")
            self.wait(lambda: focused() == [expected], 1.0, f"the focus on {expected}")
        heard = [e[1] for e in c.heard("object:state-changed:focused") if e[3] == 1]
        self.assertEqual(heard, ["Level", "Start", "Stop", "Exit"])

    def test_a_refusal_is_read_and_answered_through_atspi(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        bar = self.child(frame, "scroll bar", "Level")
        level = self.child(frame, "label", "1", self.on_screen(frame, LEVEL_LABEL))

        # The bar focused through AT-SPI, then the key that asks for level 2.
        self.assertTrue(bar.queryComponent().grabFocus())
        self.wait(lambda: "focused" in c.states(bar), 1.0, "the focus on the level bar")
        self.server.key("Right")

        alert = self.wait(lambda: next((f for f in self.frames() if c.role(f) == "alert"), None), 2.0,
                          "the refusal as an alert")
        self.assertEqual(alert.name, TITLE)
        texts = [ch.name for ch in alert if c.role(ch) == "label" and ch.name]
        self.assertEqual(texts, [REFUSAL])
        ok = c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button")
        self.assertEqual(ok.name, "OK")

        c.press(ok)
        self.wait(lambda: all(c.role(f) != "alert" for f in self.frames()), 2.0, "the alert to go")
        self.wait(lambda: bar.queryValue().currentValue == 1.0, 1.0, "the bar back at level 1")
        self.assertEqual(level.name, "1")
        self.assertTrue(stays(lambda: all(c.role(f) != "alert" for f in self.frames()), 0.5), "a second alert")
        boxes = [w for w in self.server.x.mapped() if w.name == TITLE and (w.width, w.height) != MAIN_SIZE]
        self.assertEqual(boxes, [], "a box is still on the screen")
        self.assertEqual(self.program.stderr(), "")

    def test_a_level_set_through_atspi_is_refused_without_holding_up_the_client(self):
        # The refusal's box is modal; the request that set the value must
        # come back at once, or the screen reader could not read the box.
        c = self.client
        self.launch()
        frame = self.wait_ready()
        bar = self.child(frame, "scroll bar", "Level")
        asked = time.monotonic()
        bar.queryValue().currentValue = 2.0
        self.assertLess(time.monotonic() - asked, 1.0, "setting the value waited for the box")
        alert = self.wait(lambda: next((f for f in self.frames() if c.role(f) == "alert"), None), 2.0,
                          "the refusal as an alert")
        texts = [ch.name for ch in alert if c.role(ch) == "label" and ch.name]
        self.assertEqual(texts, [REFUSAL])
        c.press(c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button"))
        self.wait(lambda: all(c.role(f) != "alert" for f in self.frames()), 2.0, "the alert to go")
        self.wait(lambda: bar.queryValue().currentValue == 1.0, 1.0, "the bar back at level 1")
        self.assertEqual(self.program.stderr(), "")


    def test_behind_a_refusals_box_no_way_in_reaches_the_game(self):
        # A mouse cannot reach past a modal box; a screen reader's Press
        # and a value set through AT-SPI must not either.
        c = self.client
        self.launch()
        frame = self.wait_ready()
        count = self.child(frame, "label", "0", self.on_screen(frame, HITS_1))
        bar = self.child(frame, "scroll bar", "Level")
        stop = self.child(frame, "push button", "Stop")
        exit_button = self.child(frame, "push button", "Exit")
        c.press(self.child(frame, "push button", "Start"))
        vehicle = self.wait(lambda: self.child(frame, "image", "Vehicle 1"), 2.0, "Vehicle 1 in the tree")

        bar.queryValue().currentValue = 2.0
        self.wait(lambda: len(self.alerts()) == 1, 2.0, "the refusal's box")
        self.assertEqual(bar.queryValue().currentValue, 2.0)

        # Each of the four; a Press behind the box is not offered, so the
        # request reports that it did nothing.
        pressed = [name for name, a in (("Vehicle 1", vehicle), ("Stop", stop)) if c.try_press(a)]
        bar.queryValue().currentValue = 3.0
        if c.try_press(exit_button):
            pressed.append("Exit")

        most = {"alerts": 0, "boxes": 0}

        def untouched() -> bool:
            c.pump()
            most["alerts"] = max(most["alerts"], len(self.alerts()))
            most["boxes"] = max(most["boxes"], len(self.boxes_on_screen()))
            return self.program.running() and count.name == "0" and bar.queryValue().currentValue == 2.0 \
                and self.child(frame, "image", "Vehicle 1") is not None and most["alerts"] <= 1
        held = stays(untouched, 1.5)
        running = self.program.running()
        self.assertTrue(held and not pressed,
                        f"behind the box: Press reported done on {pressed}; running {running}" +
                        (f", count {count.name!r}, bar {bar.queryValue().currentValue}, "
                         f"alerts {most['alerts']}" if running else ""))
        self.assertLessEqual(most["boxes"], 1, "two boxes on the screen")

        # The box answered: the refusal falls back to level 1, and nothing
        # that was tried behind it happens now.
        alert = self.alerts()[0]
        c.press(c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button"))
        self.wait(lambda: not self.alerts(), 2.0, "the box to go")
        self.wait(lambda: bar.queryValue().currentValue == 1.0, 1.0, "the bar back at level 1")
        self.assertTrue(stays(lambda: not self.alerts() and not self.boxes_on_screen() and count.name == "0"
                              and self.program.running(), 1.0), "a second box, a hit or the end after the box")
        self.assertIn("showing", c.states(vehicle))

        # Every way is open again.
        self.assertTrue(self.wait(lambda: c.try_press(vehicle), 2.0, "a Press on Vehicle 1 once the box is gone"))
        self.wait(lambda: count.name == "1", 2.0, "the hit")
        self.assertEqual(self.program.stderr(), "")

    def test_the_game_is_heard_once_per_change_and_not_per_tick(self):
        c = self.client
        self.launch()
        frame = self.wait_ready()
        self.wait(lambda: c.said() == ["Ready"], 2.0, "Ready at the end of the start-up mix phase")
        expected = ["Ready", "Vehicle 1 in play"]
        c.press(self.child(frame, "push button", "Start"))
        self.wait(lambda: c.said() == expected, 2.0, "Vehicle 1 in play")
        vehicle = self.child(frame, "image", "Vehicle 1")
        self.assertTrue(stays(lambda: c.said() == expected, 1.0), f"said while moving: {c.said()[len(expected):]}")

        # Six hits through its Press; the last completes the level.
        for hit in range(1, 7):
            expected.append(f"Vehicle 1: {hit} of 6 hits")
            for attempt in range(5):
                self.wait(lambda: c.try_press(vehicle), 2.0, "a Press on Vehicle 1")
                try:
                    self.wait(lambda: c.said()[:len(expected)] == expected, 1.0, f"hit {hit} heard")
                    break
                except Timeout:
                    self.assertLess(attempt, 4, f"five presses and no hit {hit}: {c.said()}")
        expected.append("Vehicle 1 leaves play")
        self.wait(lambda: len(self.alerts()) == 1, 2.0, "the box of a completed level")
        # The mix phase runs on behind the box.
        expected.append("Ready")
        self.wait(lambda: c.said() == expected, 3.0, "Vehicle 1 leaving, then Ready")
        c.press(c.pyatspi.utils.findDescendant(self.alerts()[0], lambda a: c.role(a) == "push button"))
        expected.append("Level 2")
        self.wait(lambda: c.said() == expected, 2.0, "the level the game chose")

        # A refused level falls back, and the level it lands on is said once.
        self.wait(lambda: not self.alerts(), 2.0, "the box to go")
        self.child(frame, "scroll bar", "Level").queryValue().currentValue = 3.0
        alert = self.wait(lambda: (self.alerts() or [None])[0], 2.0, "the refusal of level 3")
        c.press(c.pyatspi.utils.findDescendant(alert, lambda a: c.role(a) == "push button"))
        expected.append("Level 2")
        self.wait(lambda: c.said() == expected, 2.0, "the fall-back's level")
        self.assertTrue(stays(lambda: c.said() == expected, 1.0), f"said afterwards: {c.said()[len(expected):]}")

        # Hidden controls raised nothing: every button heard of is one the
        # player can see.
        buttons = {e[1] for e in c.heard("") if e[2] == "push button"}
        self.assertLessEqual(buttons, SHOWN_BUTTONS, "events from hidden buttons")
        self.assertEqual(self.program.stderr(), "")

if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__))
