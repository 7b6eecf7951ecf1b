"""A failure's report in the test's own output, readable after the machine
that ran it is gone (a fresh root, a CI runner): pictures as base64 PNG
between marker lines, each kept under LIMIT bytes of text by halving it as
often as needed. tests/README.md has the command that turns them back into
files."""

from __future__ import annotations

import base64
import sys

from .x11 import Image

LIMIT = 100_000  # bytes of base64 a picture may take in the log
LINE = 76


def print_picture(name: str, image: Image, out=None) -> None:
    """Prints `image` as `name`.png between BEGIN and END lines."""
    out = out or sys.stderr
    shown, halvings = image, 0
    data = shown.png()
    while len(data) * 4 // 3 > LIMIT and shown.width > 8:
        shown, halvings = shown.halved(), halvings + 1
        data = shown.png()
    text = base64.b64encode(data).decode("ascii")
    note = f"{image.width}x{image.height}" + (f", shown at 1/{2 ** halvings}" if halvings else "")
    print(f"-----BEGIN PNG {name}.png ({note})-----", file=out)
    for i in range(0, len(text), LINE):
        print(text[i : i + LINE], file=out)
    print(f"-----END PNG {name}.png-----", file=out, flush=True)
