"""The game (or any Qt program the tests hold it to) as the tests run it."""

from __future__ import annotations

import os
import shutil
import subprocess
import sys
import tempfile
import time
from typing import Optional

from .display import end_group


class Program:
    """A program on the given display (an XServer, or NoDisplay for a
    Wayland client), in a process group of its own, with a private runtime
    folder and the xcb platform whatever the calling environment says.
    `extra_env` is set on top (after the caller's QT_ and WAYLAND_ variables
    are gone), a name given None unset; `args` are its command line's
    arguments."""

    def __init__(self, display, binary: str, extra_env: Optional[dict] = None, args: tuple = ()):
        self.binary = binary
        self.runtime_dir = tempfile.mkdtemp(prefix="rockfling-e2e-")
        os.chmod(self.runtime_dir, 0o700)
        env = display.env()
        for name in list(env):
            if name.startswith(("QT_", "WAYLAND_")):
                del env[name]
        env["QT_QPA_PLATFORM"] = "xcb"
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        # No session bus unless the caller brings one: an address where none
        # listens, so D-Bus never auto-launches a bus that would outlive the test.
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.runtime_dir, "no-session-bus")
        for name, value in (extra_env or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.stderr_path = os.path.join(self.runtime_dir, "stderr.txt")
        self._stderr = open(self.stderr_path, "wb")
        self.started = time.monotonic()
        self.proc = subprocess.Popen([binary, *args], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=self._stderr, start_new_session=True)

    def running(self) -> bool:
        return self.proc.poll() is None

    def wait_exit(self, timeout: float) -> Optional[int]:
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self) -> str:
        """What it wrote to stderr so far (all of it, once stopped)."""
        if self._stderr.closed:
            return self._last_stderr
        self._stderr.flush()
        with open(self.stderr_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def stop(self) -> None:
        """Ends it and whatever it started, at once; may be called again."""
        end_group(self.proc.pid, self.proc, gentle=False)
        if not self._stderr.closed:
            self._last_stderr = self.stderr()
            self._stderr.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def report(self, stem: str) -> None:
        text = self.stderr()
        cut = f"(the last 20000 of {len(text)} characters)\n" if len(text) > 20000 else ""
        print(f"-----BEGIN STDERR of {os.path.basename(self.binary)} (pid {self.proc.pid})-----\n{cut}"
              f"{text[-20000:]}{'' if text.endswith(chr(10)) or not text else chr(10)}"
              f"-----END STDERR of {os.path.basename(self.binary)}-----", file=sys.stderr, flush=True)
