#!/usr/bin/env python3
"""Rockfling in the player's language: the real program started with
LANG=fr_FR.UTF-8 (or es_ES.UTF-8) on a private X server and a private D-Bus
session with the AT-SPI bus, read through AT-SPI as a screen reader does. It
must show French captions, and a refused level must open a French box whose
button is Qt's own, translated: in French Qt's "OK" reads the same, so the
same box is opened once more in Spanish, where Qt's button reads "Aceptar".
In Arabic the window is mirrored: the bottom row runs right to left, the
level bar's left arrow raises the level, and a vehicle is hit where it is.
Started in Japanese, the captions read in Japanese, and the screen shows
each character of the vehicles' titles with a glyph of its own, never the
empty box of a face that lacks it (as without fonts-noto-cjk: try it with
FONTCONFIG_FILE naming a configuration without that font).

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
from harness.looks import intersection  # noqa: E402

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


def glyph_inks(image) -> list[tuple[str, ...]]:
    """The glyphs of light text on black, left to right: each a run of
    columns with ink, as rows of '#' (ink) and '.' cut to the glyph's own
    rows. Empty while nothing is drawn."""
    def lit(x: int, y: int) -> bool:
        return max(image.pixel(x, y)) >= 96

    columns = [any(lit(x, y) for y in range(image.height)) for x in range(image.width)]
    glyphs, x = [], 0
    while x < image.width:
        if not columns[x]:
            x += 1
            continue
        end = x
        while end < image.width and columns[end]:
            end += 1
        rows = ["".join("#" if lit(xx, y) else "." for xx in range(x, end)) for y in range(image.height)]
        inked = [i for i, r in enumerate(rows) if "#" in r]
        glyphs.append(tuple(rows[inked[0] : inked[-1] + 1]))
        x = end
    return glyphs


def is_empty_box(glyph: tuple[str, ...]) -> bool:
    """Whether a glyph is a hollow rectangle: inked edges round an empty
    inside, the picture a face draws for a character it has no glyph for."""
    h, w = len(glyph), len(glyph[0])
    if h < 5 or w < 4:
        return False
    edges = glyph[0] + glyph[-1] + "".join(r[0] + r[-1] for r in glyph)
    inside = "".join(r[1:-1] for r in glyph[1:-1])
    return edges.count("#") >= 0.9 * len(edges) and inside.count("#") <= 0.05 * len(inside)


def two_wide(glyphs: list[tuple[str, ...]]) -> tuple[tuple[str, ...], tuple[str, ...]]:
    """Two wide characters' ink: two runs, or one run cut in half."""
    if len(glyphs) >= 2:
        return glyphs[0], glyphs[1]
    (run,) = glyphs
    half = len(run[0]) // 2
    return tuple(r[:half] for r in run), tuple(r[len(r) - half :] for r in run)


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
        frame = self.wait(self.main_frame, "the main window in the accessible tree")
        self.wait(lambda: "sensitive" in c.states(self.child(frame, "push button", start)),
                  f"{start!r} enabled")
        return frame

    def refusal(self, frame, bar_name: str):
        """Asks the level bar (named `bar_name`) for level 2 while only
        level 1 is open: the box, with its text and its button."""
        c = self.client
        bar = self.child(frame, "scroll bar")
        self.assertEqual(bar.name, bar_name, "the level bar's name")
        bar.queryValue().currentValue = 2.0
        box = self.wait(lambda: next(iter(self.alerts()), None), "the refusal's box")
        text = " ".join(ch.name for ch in box if c.role(ch) == "label" and ch.name)
        ok = c.pyatspi.utils.findDescendant(box, lambda a: c.role(a) == "push button")
        return text, ok

    def answer_and_exit(self, ok, exit_caption: str, frame) -> None:
        """Answers the box (if `ok`) and leaves with a clean stderr."""
        c = self.client
        if ok is not None:
            c.press(ok)
            self.wait(lambda: not self.alerts(), "the box closed")
        c.press(self.child(frame, "push button", exit_caption))
        self.assert_exits_0(f"{exit_caption!r}")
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

    def test_japanese_captions_drawn_with_every_glyph(self):
        self.launch("ja_JP.UTF-8")
        frame = self.main_frame_ready("開始")
        buttons = {ch.name for ch in frame if self.client.role(ch) == "push button"}
        self.assertLessEqual({"開始", "停止", "終了"}, buttons)
        self.assertEqual(self.child(frame, "scroll bar").name, "レベル")
        # The vehicles' titles, light on black: each character drawn with a
        # glyph of its own, none of them the empty box a face draws for a
        # character it lacks (the face Qt falls back to for Japanese is Noto
        # Sans CJK; without it, both characters of "車両" are the same box).
        for title in ("車両 1:", "車両 2:"):
            label = self.child(frame, "label", title)
            self.assertIsNotNone(label, f"the label {title!r}")
            x, y, w, h = self.client.extents(label)
            ink = self.wait(lambda: glyph_inks(self.server.x.capture(x, y, w, h)), f"{title!r} drawn")
            self.keep(title, self.server.x.capture(x, y, w, h))
            boxes = [g for g in ink if is_empty_box(g)]
            self.assertEqual(boxes, [], f"{title!r}: a character drawn as an empty box")
            # "車両" before "1" and ":"; a bold face may set its two
            # characters touching, as one run of ink.
            self.assertGreaterEqual(len(ink), 3, f"{title!r}: the glyphs drawn {ink}")
            first, second = two_wide(ink[:-2])
            self.assertNotEqual(first, second, f"{title!r}: its two characters drawn alike")
        self.answer_and_exit(None, "終了", frame)

    def test_spanish_box_has_qts_own_translated_button(self):
        self.launch("es_ES.UTF-8")
        frame = self.main_frame_ready("Iniciar")
        text, ok = self.refusal(frame, "Nivel")
        self.assertEqual(text, "Aún no has completado el primer nivel.")
        self.assertEqual(ok.name, "Aceptar", "Qt's button")
        self.answer_and_exit(ok, "Salir", frame)

    def test_arabic_window_is_mirrored_and_a_hit_still_scores(self):
        c = self.client
        self.launch("ar_EG.UTF-8")
        frame = self.main_frame_ready("بدء")
        fx, fy, fw, _ = c.extents(frame)

        def mirrored(r):
            """A place of the left-to-right layout, mirrored in the window."""
            return fx + fw - r[0] - r[2], fy + r[1], r[2], r[3]

        # The bottom row runs right to left, every control at the mirror
        # image of its left-to-right place.
        row = [(self.child(frame, "push button", name), rect)
               for name, rect in (("خروج", L.EXIT), ("إيقاف", L.STOP), ("بدء", L.START))]
        row.append((self.child(frame, "scroll bar", "مرحلة"), L.LEVEL_BAR))
        for control, rect in row:
            self.assertIsNotNone(control)
            self.assertEqual(c.extents(control), mirrored(rect), control.name)
        xs = [c.extents(control)[0] for control, _ in row]
        self.assertEqual(xs, sorted(xs), "Exit, Stop, Start and the bar from the left")

        # A vehicle is hit where it walks; its count stands mirrored too.
        count = self.child(frame, "label", "0", mirrored(L.HITS_1))
        self.assertIsNotNone(count, "vehicle 1's hit count")
        c.press(row[2][0])
        vehicle = self.wait(lambda: self.child(frame, "image", "المركبة 1"), "vehicle 1 in the tree")
        field = self.on_screen(frame, L.FIELD)
        # Once the program has handled a click, the count has changed or
        # the click missed (the vehicle had moved on): look and click again.
        for _ in range(10):
            target = self.wait(lambda: (lambda r: r if r and r[2] >= 20 and r[3] >= 20 else None)(
                intersection(c.extents(vehicle), field)), "vehicle 1 on the field")
            self.server.click(target[0] + target[2] // 2, target[1] + target[3] // 2)
            self.x_settled()
            self.settled(count)
            if count.name != "0":
                break
        self.assertEqual(count.name, "1", "ten clicks at vehicle 1 and not one hit")

        # The bar's left arrow asks for level 2, which is not open yet.
        arrow = mirrored(L.BAR_RIGHT_ARROW)
        self.server.click(arrow[0] + arrow[2] // 2, arrow[1] + arrow[3] // 2)
        box = self.wait(lambda: next(iter(self.alerts()), None), "the refusal's box")
        text = " ".join(ch.name for ch in box if c.role(ch) == "label" and ch.name)
        self.assertEqual(text, "لم تُكمل المرحلة الأولى بعد.")
        ok = c.pyatspi.utils.findDescendant(box, lambda a: c.role(a) == "push button")
        self.answer_and_exit(ok, "خروج", frame)


if __name__ == "__main__":
    sys.exit(e2e_main(sys.modules[__name__], __doc__))
