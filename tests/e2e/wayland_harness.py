"""A private Wayland compositor (weston) for the end-to-end tests, and the
means to find the game's windows on it.

Two ways to run weston:

- headless: no screen and no seat at all; the game is played and read
  through assistive technology;
- nested in a private Xvfb (weston's X11 backend): weston's output is an X
  window filling the X screen, so the X server's pointer and keyboard
  (xdotool) are a real Wayland seat, and the X screen's pixels are what
  weston shows.

Either way weston runs on a runtime folder of its own, with its own
configuration: a flat grey desktop, no panel, no animations, and no idle
timeout (otherwise it stops repainting after five minutes without input).
It and every client it starts are in one process group, ended together.
"""

from __future__ import annotations

import os
import shutil
import subprocess
import tempfile
import time
from typing import Optional

from xharness import Image, XServer, end_group, wait_until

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
        width, height = size or ((x.width, x.height) if x is not None else (1024, 768))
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
                                     stderr=subprocess.STDOUT, start_new_session=True)
        try:
            wait_until(lambda: os.path.exists(self.socket) or self.proc.poll() is not None, 10.0,
                       "weston's socket")
            if self.proc.poll() is not None:
                raise RuntimeError(f"weston did not start:\n{self.log()}")
            if x is not None:
                # Its output shows: the X screen is the desktop's grey.
                wait_until(lambda: x.x.capture(0, 0, 64, 64).fraction(lambda p: p == BACKGROUND) > 0.9, 10.0,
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

    def __enter__(self) -> "Weston":
        return self

    def __exit__(self, *exc) -> None:
        self.stop()


class NoDisplay:
    """Stands in for an X server where a helper asks for the environment:
    the caller's, without DISPLAY, so nothing reaches an X server."""

    def env(self, base: Optional[dict] = None) -> dict:
        env = dict(os.environ if base is None else base)
        env.pop("DISPLAY", None)
        return env


# --------------------------------------------------------------------------
# Finding windows from the pixels weston shows


def runs(row: bytes, colour: tuple[int, int, int]) -> list[tuple[int, int]]:
    """(start, length) of every run of `colour` in a row of packed RGB."""
    px = bytes(colour)
    out, start = [], None
    n = len(row) // 3
    for i in range(n + 1):
        same = i < n and row[i * 3 : i * 3 + 3] == px
        if same and start is None:
            start = i
        elif not same and start is not None:
            out.append((start, i - start))
            start = None
    return out


def window_frames(screen: Image) -> list[tuple[int, int, int, int]]:
    """The rectangles of what is not desktop on the screen, one per group of
    rows that touch: (left, top, width, height). Windows side by side or
    overlapping come out as one."""
    plain = bytes(BACKGROUND) * screen.width
    out: list[list[int]] = []
    current = None
    for y in range(screen.height):
        r = screen.row(y)
        if r == plain:
            current = None
            continue
        xs = [i // 3 for i in range(0, len(r), 3) if r[i : i + 3] != bytes(BACKGROUND)]
        left, right = xs[0], xs[-1]
        if current is None:
            current = [left, y, right, y]
            out.append(current)
        else:
            current[0], current[2], current[3] = min(current[0], left), max(current[2], right), y
    return [(a, b, c - a + 1, d - b + 1) for a, b, c, d in out]
