"""Rockfling in the player's language, end to end: the real program started
with LANG=fr_FR.UTF-8 (a locale this system need not have generated) on a
private X server and a private D-Bus session with the AT-SPI bus, read
through AT-SPI as a screen reader does. It must show French captions, and a
refused level must open a French box whose button is Qt's own, translated:
in French Qt's "OK" reads the same, so the same box is opened once more in
Spanish, where Qt's button reads "Aceptar".

    /usr/bin/python3 tests/e2e/language_e2e.py build/rockfling

Self-contained: it needs Xvfb, dbus-daemon, at-spi-bus-launcher and
python3-pyatspi, and ends everything it started.
"""

from __future__ import annotations

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def wait_until(condition, timeout: float, what: str):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            got = condition()
        except Exception:
            got = None
        if got:
            return got
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def free_display() -> int:
    for n in range(140, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise RuntimeError("no free X display")


class Session:
    """Xvfb, then a D-Bus session with the accessibility bus, each in a
    process group of its own."""

    def __init__(self):
        self.groups: list[subprocess.Popen] = []
        n = free_display()
        self.display = f":{n}"
        self.start(["Xvfb", self.display, "-br", "-noreset", "-screen", "0", "1024x768x24"])
        wait_until(lambda: os.path.exists(f"/tmp/.X11-unix/X{n}"), 10, "Xvfb")
        daemon = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        self.address = daemon.stdout.readline().decode().strip()
        if not self.address:
            raise RuntimeError("dbus-daemon did not start")
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM",
                                 "WAYLAND_DISPLAY")}
        self.runtime_dir = tempfile.mkdtemp(prefix="rockfling-language-")  # mode 0700
        self.env.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.address, XDG_RUNTIME_DIR=self.runtime_dir)
        launcher = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None) or shutil.which("at-spi-bus-launcher")
        self.start([launcher, "--launch-immediately"], env=self.env)
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.address)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        warnings.filterwarnings("ignore")
        import pyatspi  # libatspi finds the buses from the environment, on import

        self.pyatspi = pyatspi
        self.desktop = wait_until(lambda: pyatspi.Registry.getDesktop(0), 10, "the accessibility registry")

    def start(self, args, env=None, stdout=subprocess.DEVNULL) -> subprocess.Popen:
        p = subprocess.Popen(args, env=env, stdout=stdout, stderr=subprocess.DEVNULL, start_new_session=True)
        self.groups.append(p)
        return p

    def end(self) -> None:
        for p in reversed(self.groups):
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
        shutil.rmtree(getattr(self, "runtime_dir", ""), ignore_errors=True)


class Game:
    """The program in one language, and what AT-SPI shows of it."""

    def __init__(self, session: Session, program: str, lang: str):
        self.s = session
        env = dict(session.env, LANG=lang, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.proc = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     start_new_session=True)

    def frames(self, role: str) -> list:
        for app in self.s.desktop:
            if app is not None and app.get_process_id() == self.proc.pid:
                showing = self.s.pyatspi.STATE_SHOWING
                return [f for f in app if f is not None and f.getRole() == role and f.getState().contains(showing)]
        return []

    def main_frame(self):
        """The main window: the splash is a frame named "Rockfling" too, but
        holds no level bar."""
        p = self.s.pyatspi
        for f in self.frames(p.ROLE_FRAME):
            if f.name == "Rockfling" and any(c.getRole() == p.ROLE_SCROLL_BAR for c in f):
                return f
        return None

    def named(self, frame, role: int) -> dict:
        return {c.name: c for c in frame if c is not None and c.getRole() == role}

    def press(self, a) -> None:
        action = a.queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))

    def ends(self) -> tuple[int, str]:
        out, err = self.proc.communicate(timeout=10)
        return self.proc.returncode, err.decode()

    def kill(self) -> None:
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.communicate()


def refuse_level(game: Game, frame, title: str):
    """Asks the level bar for level 2 while only level 1 is open: the box."""
    p = game.s.pyatspi
    bar = wait_until(lambda: [c for c in frame if c.getRole() == p.ROLE_SCROLL_BAR][0], 5, "the level bar")
    assert bar.name == title, f"the level bar is named {bar.name!r}"
    bar.queryValue().currentValue = 2.0
    return wait_until(lambda: game.frames(p.ROLE_ALERT), 8, "the refusal's box")[0]


def box_text_and_button(game: Game, box) -> tuple[str, object]:
    p = game.s.pyatspi
    text = " ".join(c.name for c in box if c.getRole() == p.ROLE_LABEL and c.name)
    ok = p.utils.findDescendant(box, lambda a: a.getRole() == p.ROLE_PUSH_BUTTON)
    return text, ok


def main() -> int:
    program = os.path.abspath(sys.argv[1])
    session = Session()
    games: list[Game] = []
    try:
        p = session.pyatspi
        # French: the captions, the level bar's name, the box and its button.
        fr = Game(session, program, "fr_FR.UTF-8")
        games.append(fr)
        frame = wait_until(fr.main_frame, 15, "the main window")
        buttons = wait_until(lambda: fr.named(frame, p.ROLE_PUSH_BUTTON), 5, "the buttons")
        for caption in ("Démarrer", "Arrêter", "Quitter"):
            assert caption in buttons, f"no button {caption!r} among {sorted(buttons)}"
        labels = fr.named(frame, p.ROLE_LABEL)
        for caption in ("Rame 1 :", "Niv. :"):
            assert caption in labels, f"no label {caption!r} among {sorted(labels)}"
        # Past the start-up mix phase, so the box is the only thing going on.
        wait_until(lambda: buttons["Démarrer"].getState().contains(p.STATE_SENSITIVE), 8, "Start enabled")
        box = refuse_level(fr, frame, "Niv.")
        text, ok = box_text_and_button(fr, box)
        assert text == "Vous n'avez pas encore terminé le premier niveau.", f"the box says {text!r}"
        assert ok.name == "OK", f"the box's button reads {ok.name!r}"
        fr.press(ok)
        wait_until(lambda: not fr.frames(p.ROLE_ALERT), 5, "the box closed")
        fr.press(buttons["Quitter"])
        status, err = fr.ends()
        assert status == 0 and err == "", f"French game ended with {status}: {err}"

        # Spanish: Qt's own button text is loaded beside the game's.
        es = Game(session, program, "es_ES.UTF-8")
        games.append(es)
        frame = wait_until(es.main_frame, 15, "the main window")
        start = wait_until(lambda: es.named(frame, p.ROLE_PUSH_BUTTON)["Iniciar"], 5, "Iniciar")
        wait_until(lambda: start.getState().contains(p.STATE_SENSITIVE), 8, "Start enabled")
        text, ok = box_text_and_button(es, refuse_level(es, frame, "Nivel"))
        assert text == "Aún no has completado el primer nivel.", f"the box says {text!r}"
        assert ok.name == "Aceptar", f"Qt's button reads {ok.name!r}"
        es.press(ok)
        wait_until(lambda: not es.frames(p.ROLE_ALERT), 5, "the box closed")
        es.press(es.named(frame, p.ROLE_PUSH_BUTTON)["Salir"])
        status, err = es.ends()
        assert status == 0 and err == "", f"Spanish game ended with {status}: {err}"
        print("French captions and box, Spanish box with Qt's 'Aceptar': as expected")
        return 0
    finally:
        for g in games:
            g.kill()
        session.end()


if __name__ == "__main__":
    sys.exit(main())
