#!/usr/bin/env python3
"""Rockfling in the player's language: the real program started with
LANG=fr_FR.UTF-8 (or es_ES.UTF-8) on a private X server and a private D-Bus
session with the AT-SPI bus, read through AT-SPI as a screen reader does. It
must show French captions, and a refused level must open a French box whose
button is Qt's own, translated: in French Qt's "OK" reads the same, so the
same box is opened once more in Spanish, where Qt's button reads "Aceptar".

    /usr/bin/python3 tests/e2e/language_e2e.py build/rockfling [--artifacts DIR] [Language[.test] ...]

The machine need not have generated these locales: the game picks its
language from LANG alone, as Qt does. Where the C library lacks the locale,
Qt's notice that it fell back to C.UTF-8 is the one line of stderr forgiven.
"""

from __future__ import annotations

import locale
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import layout as L  # noqa: E402
from harness.atspi import AccessibleX11Test  # noqa: E402
from harness.case import e2e_main  # noqa: E402

# What Qt (6.8 and later) writes when the C library has no such locale; a
# player's desktop has generated the locale it runs in.
QT_LOCALE_NOTICE = re.compile(
    r'Detected locale "C" with character encoding "[^"]*", which is not UTF-8\.\n'
    r'Qt depends on a UTF-8 locale, and has switched to "C\.UTF-8" instead\.\n'
    r'If this causes problems, reconfigure your locale\. See the locale\(1\) manual\n'
    r'for more information\.\n\n?')


def generated(name: str) -> bool:
    """Whether the C library here has the locale `name`."""
    old = locale.setlocale(locale.LC_CTYPE)
    try:
        locale.setlocale(locale.LC_CTYPE, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_CTYPE, old)


class Language(AccessibleX11Test):
    """One X server, one D-Bus session and one accessibility bus; each test
    starts the program in its language."""

    def launch(self, lang: str) -> None:
        self.lang = lang
        # Only LANG speaks for the player: what the calling shell set is gone.
        super().launch({"LANG": lang, "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None})

    def main_frame_ready(self, start: str):
        """The main window, once its Start button (captioned `start`) can
        be pressed: past the start-up mix phase."""
        c = self.client
        frame = self.wait(self.main_frame, 15.0, "the main window in the accessible tree")
        self.wait(lambda: "sensitive" in c.states(self.child(frame, "push button", start)), 8.0,
                  f"{start!r} enabled")
        return frame

    def refusal(self, frame, bar_name: str):
        """Asks the level bar (named `bar_name`) for level 2 while only
        level 1 is open: the box, with its text and its button."""
        c = self.client
        bar = self.child(frame, "scroll bar")
        self.assertEqual(bar.name, bar_name, "the level bar's name")
        bar.queryValue().currentValue = 2.0
        box = self.wait(lambda: next(iter(self.alerts()), None), 8.0, "the refusal's box")
        text = " ".join(ch.name for ch in box if c.role(ch) == "label" and ch.name)
        ok = c.pyatspi.utils.findDescendant(box, lambda a: c.role(a) == "push button")
        return text, ok

    def answer_and_exit(self, ok, exit_caption: str, frame) -> None:
        c = self.client
        c.press(ok)
        self.wait(lambda: not self.alerts(), 5.0, "the box closed")
        c.press(self.child(frame, "push button", exit_caption))
        self.assert_exits_0(f"{exit_caption!r}", 10.0)
        err = self.program.stderr()
        if not generated(self.lang):
            err = QT_LOCALE_NOTICE.sub("", err, count=1)
        self.assertEqual(err, "", "the program wrote to stderr")

    # -- the tests ------------------------------------------------------

    def test_french_captions_level_bar_and_refusal(self):
        self.launch("fr_FR.UTF-8")
        frame = self.main_frame_ready("Démarrer")
        self.assertEqual(frame.name, L.TITLE)
        buttons = {ch.name for ch in frame if self.client.role(ch) == "push button"}
        self.assertLessEqual({"Démarrer", "Arrêter", "Quitter"}, buttons)
        labels = {ch.name for ch in frame if self.client.role(ch) == "label"}
        self.assertLessEqual({"Rame 1 :", "Niv. :"}, labels)

        # The caption is shortened; the bar's own name is the whole word.
        text, ok = self.refusal(frame, "Niveau")
        self.assertEqual(text, "Vous n'avez pas encore terminé le premier niveau.")
        self.assertEqual(ok.name, "OK")
        self.answer_and_exit(ok, "Quitter", frame)

    def test_spanish_box_has_qts_own_translated_button(self):
        self.launch("es_ES.UTF-8")
        frame = self.main_frame_ready("Iniciar")
        text, ok = self.refusal(frame, "Nivel")
        self.assertEqual(text, "Aún no has completado el primer nivel.")
        self.assertEqual(ok.name, "Aceptar", "Qt's button")
        self.answer_and_exit(ok, "Salir", frame)


if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__))
