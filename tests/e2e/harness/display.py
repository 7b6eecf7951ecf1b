"""The one way anything here starts a display: a private Xvfb, a private
weston (headless, or nested in a private Xvfb, whose pointer and keyboard
are then a real Wayland seat), each in a process group of its own, ended
together with everything it started.

What the tests learnt is built in, so that no caller starts a server its
own way:

- Xvfb picks its own display number and reports it (-displayfd), so runs
  side by side never collide; it listens on no TCP port; and it never
  resets (-noreset) while the launcher keeps a connection open, so a
  client connecting as another one goes is not turned away ("could not
  connect to display");
- weston runs on a runtime folder of its own with its own configuration: a
  flat grey desktop, no panel, no animations, and no idle timeout (without
  --idle-time=0 it stops repainting after five minutes without input).

From a shell (tools/check_packaging.sh, bench/run):

    PYTHONPATH=tests/e2e python3 -B -m harness.display xvfb [--size WxH] [--black-root]
    PYTHONPATH=tests/e2e python3 -B -m harness.display weston [--size WxH] [--scale N]

starts the server and prints one line, "WHERE PID": for Xvfb its display
(":5"), for weston its socket's path, then the server's process id. It then
waits: SIGTERM, SIGINT or SIGHUP, or the end of the process that started
it, stops the server and everything the server started.
"""

from __future__ import annotations

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from typing import Optional

from .report import print_picture
from .waits import DEADLINE_S, wait_until
from .x11 import SCREEN_H, SCREEN_W, XConnection


def die_with_parent(sig: int = signal.SIGTERM) -> None:
    """Asks the kernel to send `sig` to the calling process when its parent
    ends (Linux's PR_SET_PDEATHSIG): a server started for a script that is
    killed (a test's timeout) does not outlive it."""
    import ctypes

    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, int(sig), 0, 0, 0)  # PR_SET_PDEATHSIG


def end_group(pgid: int, leader: Optional[subprocess.Popen] = None, gentle: bool = True) -> None:
    """Ends a process group: SIGTERM, and SIGKILL for whatever is left two
    seconds later (gentle False: SIGKILL at once). `leader`, the process
    that leads it, is reaped too (a zombie would keep the group alive)."""
    try:
        for sig in (signal.SIGTERM, signal.SIGKILL) if gentle else (signal.SIGKILL,):
            try:
                os.killpg(pgid, sig)
            except ProcessLookupError:
                return
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if leader is not None:
                    leader.poll()
                try:
                    os.killpg(pgid, 0)
                except ProcessLookupError:
                    return
                time.sleep(0.02)
    finally:
        if leader is not None:
            leader.wait()


# --------------------------------------------------------------------------
# Xvfb


class XServer:
    """Xvfb on a display number it picks itself, with a connection kept open
    (`x`) for as long as it runs."""

    def __init__(self, width: int = SCREEN_W, height: int = SCREEN_H, black_root: bool = False):
        self.width, self.height = width, height
        if not shutil.which("Xvfb"):
            raise RuntimeError("Xvfb is not installed")
        read_fd, write_fd = os.pipe()
        args = ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                "-noreset"] + (["-br"] if black_root else [])
        self.proc = subprocess.Popen(args, pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
                                     preexec_fn=die_with_parent)
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + DEADLINE_S
        try:
            while not number.endswith(b"\n"):
                if time.monotonic() > deadline or self.proc.poll() is not None:
                    raise RuntimeError("Xvfb did not start")
                chunk = os.read(read_fd, 16)
                if not chunk:
                    raise RuntimeError("Xvfb did not report its display")
                number += chunk
            self.display = ":" + number.decode().strip()
            self.x = XConnection(self.display)
        except BaseException:
            end_group(self.proc.pid, self.proc)
            raise
        finally:
            os.close(read_fd)

    def stop(self) -> None:
        if getattr(self, "x", None) is not None:
            self.x.close()
        end_group(self.proc.pid, self.proc)

    def report(self, stem: str) -> None:
        """What a failure leaves: the whole screen, and its windows."""
        try:
            screen = self.x.capture(0, 0, self.width, self.height)
            screen.save_png(f"{stem}-screen.png")
            print(f"screenshot: {stem}-screen.png", file=sys.stderr)
            print("windows:\n  " + "\n  ".join(map(str, self.x.top_levels())), file=sys.stderr)
            print_picture(f"{os.path.basename(stem)}-screen", screen)
        except Exception as e:  # the server itself may be what failed
            print(f"no screenshot of {self.display}: {e}", file=sys.stderr)

    # Input, through XTEST, as real as it gets without hands.
    def xdotool(self, *args: str | int) -> None:
        subprocess.run(["xdotool", *map(str, args)], check=True, env=self.env(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def click(self, x: int, y: int) -> None:
        self.xdotool("mousemove", x, y, "click", 1)

    def key(self, name: str) -> None:
        self.xdotool("key", name)

    def env(self, base: Optional[dict] = None) -> dict:
        env = dict(os.environ if base is None else base)
        env["DISPLAY"] = self.display
        return env


class NoDisplay:
    """Stands in for an X server where a helper asks for the environment:
    the caller's, without DISPLAY, so nothing reaches an X server."""

    def env(self, base: Optional[dict] = None) -> dict:
        env = dict(os.environ if base is None else base)
        env.pop("DISPLAY", None)
        return env


# --------------------------------------------------------------------------
# weston

# The desktop behind the windows: a grey that neither the game nor Qt's
# title bars draw in large areas.
BACKGROUND = (0x5A, 0x5A, 0x5A)

_CONFIG = """\
[core]
idle-time=0

[shell]
background-image=
background-color=0xff5a5a5a
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
"""


class Weston:
    """weston on a socket of its own. `x` is the X server to nest in (the X11
    backend), or None for the headless backend. `scale` is the output's
    scale; `size`, in X pixels, the output's size in the X screen's top left
    corner (all of it unless given)."""

    def __init__(self, x: Optional[XServer] = None, scale: int = 1, size: Optional[tuple[int, int]] = None):
        if not shutil.which("weston"):
            raise RuntimeError("weston is not installed")
        self.x = x
        self.scale = scale
        self.dir = tempfile.mkdtemp(prefix="rockfling-weston-")
        os.chmod(self.dir, 0o700)
        self.socket = os.path.join(self.dir, "wayland-rockfling")
        config = os.path.join(self.dir, "weston.ini")
        with open(config, "w") as f:
            f.write(_CONFIG)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("WAYLAND_", "QT_", "DISPLAY"))}
        env["XDG_RUNTIME_DIR"] = self.dir
        # The output is `size` X pixels, by default the whole X screen; it is
        # given to weston in the desktop's own (scaled) pixels.
        width, height = size or ((x.width, x.height) if x is not None else (SCREEN_W, SCREEN_H))
        args = ["weston", f"--config={config}", "--idle-time=0", f"--socket={os.path.basename(self.socket)}",
                f"--width={width // scale}", f"--height={height // scale}", f"--scale={scale}"]
        if x is None:
            args.append("--backend=headless-backend.so")
        else:
            # At scale 1 Pixman draws straight into the X window, cheaper
            # than GL on a machine without a GPU; at other scales weston 10's
            # Pixman output leaves regions it was told were damaged unscaled,
            # so GL (software) draws there.
            args += ["--backend=x11-backend.so"] + (["--use-pixman"] if scale == 1 else [])
            env["DISPLAY"] = x.display
        self.log_path = os.path.join(self.dir, "weston.log")
        self._log = open(self.log_path, "wb")
        self.proc = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=self._log,
                                     stderr=subprocess.STDOUT, start_new_session=True, preexec_fn=die_with_parent)
        try:
            wait_until(lambda: os.path.exists(self.socket) or self.proc.poll() is not None,
                       "weston's socket")
            if self.proc.poll() is not None:
                raise RuntimeError(f"weston did not start:\n{self.log()}")
            if x is not None:
                # Its output shows: the X screen is the desktop's grey.
                wait_until(lambda: x.x.capture(0, 0, 64, 64).fraction(lambda p: p == BACKGROUND) > 0.9,
                           "weston's desktop on the X screen")
        except BaseException:
            self.stop()
            raise

    def log(self) -> str:
        self._log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def running(self) -> bool:
        return self.proc.poll() is None

    def program_env(self) -> dict:
        """What the game needs to be a client of this weston and of nothing
        else (Program takes the caller's QT_ and WAYLAND_ variables away)."""
        return {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": self.socket}

    def stop(self) -> None:
        end_group(self.proc.pid, self.proc)
        self._log.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def report(self, stem: str) -> None:
        print(f"weston's log:\n{self.log()[-20000:]}", file=sys.stderr)


# --------------------------------------------------------------------------
# From a shell


def _size(text: str) -> tuple[int, int]:
    w, h = text.lower().split("x")
    return int(w), int(h)


def main(argv: list[str]) -> int:
    # First of all: from here on a signal, or the caller's end (which the
    # kernel turns into SIGTERM), stops the server rather than orphaning it.
    stopping = []

    def stop(signum, _frame):
        stopping.append(signum)

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, stop)
    die_with_parent()
    if os.getppid() == 1:  # the caller is gone already
        return 1

    import argparse

    parser = argparse.ArgumentParser(prog="python3 -m harness.display",
                                     description="Starts a private display, prints 'WHERE PID', and waits to be "
                                                 "stopped (SIGTERM, SIGINT, SIGHUP, or its caller's end).")
    parser.add_argument("kind", choices=("xvfb", "weston"))
    parser.add_argument("--size", type=_size, default=(SCREEN_W, SCREEN_H), help="WxH, in pixels")
    parser.add_argument("--black-root", action="store_true", help="Xvfb: a black root window")
    parser.add_argument("--scale", type=int, default=1, help="weston: the output's scale")
    args = parser.parse_args(argv)

    if args.kind == "xvfb":
        server = XServer(*args.size, black_root=args.black_root)
        where, pid = server.display, server.proc.pid
    else:
        server = Weston(scale=args.scale, size=args.size)
        where, pid = server.socket, server.proc.pid
    try:
        print(where, pid, flush=True)
        while not stopping and server.proc.poll() is None:
            time.sleep(0.1)
        if server.proc.poll() is not None:
            print(f"{args.kind} ended by itself, status {server.proc.returncode}", file=sys.stderr)
            return 1
        return 0
    finally:
        server.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
