"""Judging pictures of the game: colours, rectangles, and finding windows
in the pixels weston shows."""

from __future__ import annotations

import struct
from typing import Optional

from .display import BACKGROUND
from .x11 import Image, is_black

__all__ = ["WHITE", "centre", "inside", "intersection", "is_black", "is_grey_text", "is_ink", "is_light", "read_bmp",
           "runs", "window_frames"]

Rect = tuple[int, int, int, int]
WHITE = (255, 255, 255)


def centre(r: Rect) -> tuple[int, int]:
    return r[0] + r[2] // 2, r[1] + r[3] // 2


def is_grey_text(p: tuple[int, int, int]) -> bool:
    return p[0] == p[1] == p[2] and 60 <= p[0] <= 200


def is_ink(p: tuple[int, int, int]) -> bool:
    """Dark enough for an enabled button's caption (or an active title
    bar's); a disabled one is drawn in a light grey."""
    return max(p) < 90


def is_light(p: tuple[int, int, int]) -> bool:
    return min(p) >= 150


def inside(r: Rect, outer: Rect) -> bool:
    return outer[0] <= r[0] and outer[1] <= r[1] and r[0] + r[2] <= outer[0] + outer[2] \
        and r[1] + r[3] <= outer[1] + outer[3]


def intersection(a: Rect, b: Rect) -> Optional[Rect]:
    left, top = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (left, top, right - left, bottom - top) if right > left and bottom > top else None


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


def window_frames(screen: Image) -> list[Rect]:
    """The rectangles of what is not weston's desktop on the screen, one per
    group of rows that touch: (left, top, width, height). Windows side by
    side or overlapping come out as one."""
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


def read_bmp(path: str) -> Image:
    """An uncompressed 24-bit BMP, as the game's pictures are stored."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 24, f"{path}: {bits} bits a pixel"
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        src = height - 1 - y if height > 0 else y  # bottom-up unless the height is negative
        bgr = data[offset + src * stride : offset + src * stride + width * 3]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    return Image(width, abs(height), b"".join(rows))
