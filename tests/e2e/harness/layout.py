"""The windows' layout as the program builds them, from the file the build
writes (tools/layout): read on first use, from ROCKFLING_LAYOUT (CTest sets
it), else layout.json beside the program under test. No script keeps a copy
of a control's place.

The named places below are client pixels of their window at scale 1,
(left, top, width, height); they too are worked out on first use:

    from harness import layout as L
    ... L.START ...
"""

from __future__ import annotations

import json
import os
from typing import Any

MAIN_WINDOW = "frmTransport_Pelkor"
SPLASH_WINDOW = "frmSplashTransport_Pelkor"
LIBRARY_WINDOW = "frmTransport_Vehicles"

_windows: dict = {}
_named: dict[str, Any] = {}


def path() -> str:
    from .case import settings

    found = os.environ.get("ROCKFLING_LAYOUT", "")
    if not found and settings.binary:
        found = os.path.join(os.path.dirname(settings.binary), "layout.json")
    if not found or not os.path.isfile(found):
        raise RuntimeError(f"no layout file ({found or 'ROCKFLING_LAYOUT unset'}): "
                           "build the rockfling_layout target first")
    return found


def windows() -> dict:
    if not _windows:
        with open(path(), encoding="utf-8") as f:
            _windows.update(json.load(f)["windows"])
    return _windows


def control(window: str, name: str) -> dict:
    """One control's row of the layout: name, kind, rect, caption,
    accessible_name, flags, tab_index; a scroll bar's also its parts."""
    return next(c for c in windows()[window]["controls"] if c["name"] == name)


def rect(name: str, window: str = MAIN_WINDOW) -> tuple[int, int, int, int]:
    """A control's place in client pixels at scale 1: (left, top, width, height)."""
    return tuple(control(window, name)["rect"])


def size(name: str, window: str = MAIN_WINDOW) -> tuple[int, int]:
    return rect(name, window)[2:]


def part(name: str, which: str, window: str = MAIN_WINDOW) -> tuple[int, int, int, int]:
    """A part of a scroll bar, as its widget places it, in client pixels:
    "sub_line" and "add_line" (the left and right arrow buttons), "groove",
    and "thumb" at the design's value."""
    return tuple(control(window, name)["parts"][which])


def main_children_at_rest() -> list[tuple[str, str]]:
    """(role, name) of what a screen reader finds in the main window once Start
    can be pressed, in the window's order: the controls the design does not
    hide, nor mark decorative (the developer buttons, the vehicles, arrows and
    covers are hidden then; the bands and the logo are decorative). A
    control goes by its accessible name, else its caption, blanks run
    together as a reader gets them."""
    roles = {"button": "push button", "scroll_bar": "scroll bar", "label": "label", "picture": "image"}
    out = []
    for c in windows()[MAIN_WINDOW]["controls"]:
        if c["kind"] == "timer" or {"hidden", "decorative"} & set(c["flags"]):
            continue
        out.append((roles[c["kind"]], " ".join((c["accessible_name"] or c["caption"]).split())))
    return out


def _field() -> tuple[int, int, int, int]:
    # Where the vehicles roam, between the bands: from just below the top
    # band to a few pixels above the instructions (which sit there until
    # Start hides them; stay clear of them anyway).
    band, instructions = rect("imgStripTop"), rect("lblInstructions")
    top = band[1] + band[3] + 1
    return 0, top, tuple(windows()[MAIN_WINDOW]["client"])[0], instructions[1] - 6 - top


def _level_number() -> tuple[int, int, int, int]:
    # The part of the level label left of the bar, which overlaps the label.
    label, bar = rect("lblSpeed"), rect("hsbSpeed")
    return label[0], label[1], bar[0] - label[0], label[3]


def _vehicle_1_seen() -> tuple[int, int]:
    # A vehicle picture keeps a ring of white ground round the vehicle, a
    # pixel wide: on the white field the vehicle shows that much smaller on
    # each side.
    w, h = size("imgPix2", LIBRARY_WINDOW)
    return w - 2, h - 2


_NAMES = {
    "TITLE": lambda: windows()[MAIN_WINDOW]["caption"],
    "LIBRARY_TITLE": lambda: windows()[LIBRARY_WINDOW]["caption"],
    "SPLASH_SIZE": lambda: tuple(windows()[SPLASH_WINDOW]["client"]),
    "MAIN_SIZE": lambda: tuple(windows()[MAIN_WINDOW]["client"]),
    "START": lambda: rect("cmdGo"),
    "STOP": lambda: rect("cmdStop"),
    "EXIT": lambda: rect("cmdExit"),
    "LEVEL_BAR": lambda: rect("hsbSpeed"),
    "LEVEL_LABEL": lambda: rect("lblSpeed"),
    "LEVEL_NUMBER": _level_number,
    "COVERS": lambda: (rect("lblCoverup1"), rect("lblCoverup2")),
    "HITS_1": lambda: rect("lblHitsCitadis"),
    "TARGET_1": lambda: rect("lblTotalHitsCitadis"),
    "FIELD": _field,
    # Level 1 shows vehicle 1 as the library's first picture (rules/levels.h).
    "VEHICLE_1_SIZE": lambda: size("imgPix2", LIBRARY_WINDOW),
    "VEHICLE_1_SEEN": _vehicle_1_seen,
    # The level bar's arrow buttons, and its thumb at level 1.
    "BAR_LEFT_ARROW": lambda: part("hsbSpeed", "sub_line"),
    "BAR_RIGHT_ARROW": lambda: part("hsbSpeed", "add_line"),
    "BAR_GROOVE": lambda: part("hsbSpeed", "groove"),
    "BAR_THUMB_AT_1": lambda: part("hsbSpeed", "thumb"),
}


def __getattr__(name: str) -> Any:
    if name not in _NAMES:
        raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
    if name not in _named:
        _named[name] = _NAMES[name]()
    return _named[name]
