"""Judging pictures of the game: colours, rectangles, and finding windows
in the pixels weston shows."""

from __future__ import annotations

import struct
from typing import Optional

from .display import BACKGROUND
from .x11 import Image, is_black

__all__ = ["WHITE", "centre", "inside", "intersection", "is_black", "is_grey_text", "is_ink", "is_light", "read_bmp",
           "run_of", "window_frames"]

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


def run_of(row: bytes, colour: tuple[int, int, int], length: int) -> Optional[int]:
    """Where (in pixels) the first run of exactly `length` pixels of
    `colour` starts in a row of packed RGB; None if there is none. Found
    with bytes.find, fast enough for a whole screen between two looks."""
    px = bytes(colour)
    pattern = px * length
    i = row.find(pattern)
    while i != -1:
        if i % 3:
            i = row.find(pattern, i + 1)
            continue
        start, end = i // 3, i // 3 + length
        while start > 0 and row[(start - 1) * 3 : start * 3] == px:
            start -= 1
        while row[end * 3 : end * 3 + 3] == px:
            end += 1
        if end - start == length:
            return start
        i = row.find(pattern, end * 3)
    return None


def window_frames(screen: Image) -> list[Rect]:
    """The rectangles of what is not weston's desktop on the screen, one per
    group of rows that touch: (left, top, width, height). Windows side by
    side or overlapping come out as one."""
    # The desktop is a grey, one byte value throughout, so bytes.strip finds
    # a row's ends: fast enough to look again while a window changes.
    assert BACKGROUND[0] == BACKGROUND[1] == BACKGROUND[2]
    byte = bytes(BACKGROUND[:1])
    plain = byte * (screen.width * 3)
    out: list[list[int]] = []
    current = None
    for y in range(screen.height):
        r = screen.row(y)
        if r == plain:
            current = None
            continue
        left = (len(r) - len(r.lstrip(byte))) // 3
        right = (len(r.rstrip(byte)) - 1) // 3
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
