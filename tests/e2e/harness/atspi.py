"""Assistive technology's side: a private D-Bus session (and on it the
accessibility bus and its registry), and an AT-SPI client (pyatspi, Debian's
python3-pyatspi) that reads and plays the game as a screen reader does."""

from __future__ import annotations

import os
import select
import shutil
import subprocess
import sys
import time
import warnings
from typing import Callable, Optional

from . import layout as L
from .case import E2ETest
from .display import XServer, end_group
from .waits import DEADLINE_S, wait_until
from .x11 import RootWatch

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# The events a screen reader listens to, asked for before the program
# starts so that its bridge sends them from the first moment.
EVENTS = ("object:children-changed", "object:state-changed:showing", "object:state-changed:focused",
          "object:property-change:accessible-name", "object:announcement")


# --------------------------------------------------------------------------
# The buses


class SessionBus:
    """A private D-Bus session bus (dbus-daemon), in a process group of its
    own (in this session, so that others can join it) that whatever joins it
    is ended with. `display` is the XServer (or
    NoDisplay) whose environment it runs in."""

    def __init__(self, display):
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, env=display.env(), process_group=0)
        self.pgid = self.daemon.pid
        try:
            self.address = self._read_address()
        except BaseException:
            self.stop()
            raise
        self.env = display.env()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self.env.pop("AT_SPI_BUS_ADDRESS", None)

    def _read_address(self) -> str:
        line = b""
        deadline = time.monotonic() + DEADLINE_S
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

    def stop(self) -> None:
        end_group(self.pgid, self.daemon)
        if self.daemon.stdout:
            self.daemon.stdout.close()


class Buses(SessionBus):
    """A private D-Bus session and, through at-spi-bus-launcher, the
    accessibility bus and its registry: all of it in one process group,
    ended together."""

    def __init__(self, display):
        launcher = next((p for p in BUS_LAUNCHERS if os.access(p, os.X_OK)), None) or shutil.which("at-spi-bus-launcher")
        if not launcher:
            raise RuntimeError("at-spi-bus-launcher is not installed (Debian: at-spi2-core)")
        super().__init__(display)
        self.launcher = None
        try:
            self.launcher = subprocess.Popen([launcher, "--launch-immediately"], env=self.env,
                                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                             stderr=subprocess.DEVNULL, process_group=self.pgid)
            wait_until(self._a11y_bus_up, "the accessibility bus")
        except BaseException:
            self.stop()
            raise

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
        super().stop()
        if self.launcher is not None:
            self.launcher.wait()

    def program_env(self) -> dict:
        """What the game needs to talk to assistive technology on these buses."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1"}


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
        self.desktop = wait_until(self._desktop, "the accessibility registry")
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
# Looking at the game through the client


class AccessibleLooks:
    """What a test reads of the game through AT-SPI; for a test case with a
    `client` (Client) and the `program` (Program) it started."""

    client: Client

    def wait(self, condition: Callable, what: str):
        """Polls, taking in events between looks; an object that vanishes
        while being read counts as not there yet."""
        def look():
            self.client.pump()
            try:
                return condition()
            except self.client.Error:
                return None
        return wait_until(look, what)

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
            if self.client.role(f) == "frame" and f.name == L.TITLE and \
                    any(self.client.role(c) == "scroll bar" for c in f):
                return f
        return None

    def child(self, frame, role: str, name: Optional[str] = None, extents=None):
        for c in frame:
            if self.client.role(c) == role and (name is None or c.name == name) and \
                    (extents is None or self.client.extents(c) == extents):
                return c
        return None

    def children(self, frame) -> list[tuple[str, str]]:
        return [(self.client.role(c), c.name) for c in frame]

    def on_screen(self, frame, r: tuple[int, int, int, int]) -> tuple[int, int, int, int]:
        fx, fy, _, _ = self.client.extents(frame)
        return fx + r[0], fy + r[1], r[2], r[3]

    def alerts(self) -> list:
        return [f for f in self.frames() if self.client.role(f) == "alert"]

    def wait_ready(self):
        """The main window past the start-up mix phase: the game has said
        "Ready", the covers are gone and Start can be pressed. (Watching for
        the covers' one second instead would miss it on a busy machine.)"""
        frame = self.wait(self.main_frame, "the main window in the accessible tree")
        self.wait(lambda: "Ready" in self.client.said() and self.child(frame, "label", "Loading...") is None
                  and "sensitive" in self.client.states(self.child(frame, "push button", "Start")),
                  "'Ready', the covers gone and Start enabled")
        return frame

    def settled(self, a) -> None:
        """Asks the program about `a` (one of its objects) twice and takes in
        the events that came before the answers. The program answers from
        its event loop, after whatever an earlier request left queued there
        (a Press, a value set): that has run, and what it changed has been
        heard. What a test must show does not happen has then had its
        chance."""
        for _ in range(2):
            self.client.extents(a)
        self.client.pump()

    def wait_moves(self, vehicle, moves: int = 10) -> None:
        """Waits until `vehicle` has been seen in `moves` new places: the
        game's timers have run that many ticks since."""
        places = [self.client.extents(vehicle)]

        def moved_on() -> bool:
            place = self.client.extents(vehicle)
            if place != places[-1]:
                places.append(place)
            return len(places) > moves

        self.wait(moved_on, f"the vehicle to move {moves} times")

    def report_tree(self) -> None:
        """For a failure: the program's accessible tree."""
        try:
            app = self.app()
            print("accessible tree:\n" + "\n".join(self.client.dump(app) if app else ["(no application)"]),
                  file=sys.stderr)
        except Exception as e:
            print(f"no accessible tree: {e}", file=sys.stderr)


class AccessibleX11Test(E2ETest, AccessibleLooks):
    """Tests of the game on X read through AT-SPI: one X server, one D-Bus
    session with the accessibility bus, and one client for the whole class;
    each test starts the program afresh, and a failure's report carries the
    accessible tree."""

    @classmethod
    def setUpClass(cls):
        cls.server = cls.share(XServer())
        cls.buses = cls.share(Buses(cls.server))
        cls.client = Client(cls.buses)

    def launch(self, extra_env: Optional[dict] = None) -> None:
        """The program on the buses (with `extra_env` on top); what earlier
        programs said is forgotten."""
        self.client.pump()
        self.client.events.clear()
        self.watch = self.start(RootWatch(self.server.display))
        self.start_program(self.server, dict(self.buses.program_env(), **(extra_env or {})))

    def x_settled(self) -> None:
        """Waits until the program has handled the X input sent so far and
        shown what it changed (RootWatch.settled)."""
        main = wait_until(lambda: next((w for w in self.server.x.mapped()
                                        if w.name == L.TITLE and (w.width, w.height) == L.MAIN_SIZE), None),
                          "the main window on X")
        self.assertTrue(self.watch.settled(main.id, DEADLINE_S), f"no answer to a ping within {DEADLINE_S:g} s")

    def report_more(self, stem: str) -> None:
        self.report_tree()
