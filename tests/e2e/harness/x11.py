"""Pictures and facts straight from an X server.

Pictures come from the server's frame buffer (XGetImage on the root window,
the same pixels `import -window root` saves) and window facts from the
server itself. Only the Python standard library is used; libX11 is reached
through ctypes.
"""

from __future__ import annotations

import ctypes
import ctypes.util
import struct
import time
import zlib
from dataclasses import dataclass
from typing import Callable, Iterator, Optional

SCREEN_W, SCREEN_H = 1024, 768


# --------------------------------------------------------------------------
# Pictures


class Image:
    """Packed 8-bit RGB pixels, rows top to bottom."""

    def __init__(self, width: int, height: int, rgb: bytes):
        assert len(rgb) == width * height * 3
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def row(self, y: int, x0: int = 0, x1: Optional[int] = None) -> bytes:
        x1 = self.width if x1 is None else x1
        base = y * self.width * 3
        return self.rgb[base + x0 * 3 : base + x1 * 3]

    def crop(self, x: int, y: int, w: int, h: int) -> "Image":
        assert 0 <= x and 0 <= y and x + w <= self.width and y + h <= self.height, (x, y, w, h)
        return Image(w, h, b"".join(self.row(yy, x, x + w) for yy in range(y, y + h)))

    def pixels(self) -> Iterator[tuple[int, int, int]]:
        b = self.rgb
        for i in range(0, len(b), 3):
            yield b[i], b[i + 1], b[i + 2]

    def count(self, test: Callable[[tuple[int, int, int]], bool]) -> int:
        return sum(1 for p in self.pixels() if test(p))

    def fraction(self, test: Callable[[tuple[int, int, int]], bool]) -> float:
        return self.count(test) / float(self.width * self.height)

    def bbox_not(self, colour: tuple[int, int, int]) -> Optional[tuple[int, int, int, int]]:
        """(left, top, right, bottom), inclusive, of every pixel that is not
        the grey (or white, or black) `colour`; None when all of them are."""
        assert colour[0] == colour[1] == colour[2], "a grey level, so one byte value throughout"
        # bytes.strip finds a row's ends fast enough to keep up with a
        # moving picture.
        byte = bytes([colour[0]])
        plain = byte * (self.width * 3)
        left, right, top, bottom = self.width, -1, None, None
        for y in range(self.height):
            r = self.row(y)
            if r == plain:
                continue
            first = (len(r) - len(r.lstrip(byte))) // 3
            last = (len(r.rstrip(byte)) - 1) // 3
            left, right = min(left, first), max(right, last)
            top = y if top is None else top
            bottom = y
        return None if top is None else (left, top, right, bottom)

    def differs(self, other: "Image") -> int:
        """How many pixels differ (the sizes must match)."""
        assert (self.width, self.height) == (other.width, other.height)
        if self.rgb == other.rgb:
            return 0
        a, b = self.rgb, other.rgb
        return sum(1 for i in range(0, len(a), 3) if a[i : i + 3] != b[i : i + 3])

    def __eq__(self, other: object) -> bool:
        return isinstance(other, Image) and (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)

    def __hash__(self) -> int:
        return hash((self.width, self.height, self.rgb))

    def __repr__(self) -> str:
        return f"<Image {self.width}x{self.height} crc {zlib.crc32(self.rgb):08x}>"

    def png(self) -> bytes:
        raw = b"".join(b"\x00" + self.row(y) for y in range(self.height))

        def chunk(kind: bytes, data: bytes) -> bytes:
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

    def save_png(self, path: str) -> None:
        with open(path, "wb") as f:
            f.write(self.png())

    def halved(self) -> "Image":
        """Half the width and height, each pixel the mean of the four it
        stands for."""
        w, h = max(1, self.width // 2), max(1, self.height // 2)
        if self.width < 2 or self.height < 2:
            return self.crop(0, 0, w, h)
        src, out = self.rgb, bytearray(w * h * 3)
        stride = self.width * 3
        for y in range(h):
            a, b = 2 * y * stride, (2 * y + 1) * stride
            for x in range(w):
                i = 6 * x
                for c in range(3):
                    out[(y * w + x) * 3 + c] = (src[a + i + c] + src[a + i + 3 + c] + src[b + i + c]
                                                + src[b + i + 3 + c] + 2) // 4
        return Image(w, h, bytes(out))


def is_black(p: tuple[int, int, int]) -> bool:
    return p == (0, 0, 0)


# --------------------------------------------------------------------------
# libX11 through ctypes


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p),
        ("root", ctypes.c_ulong),
        ("class_", ctypes.c_int),
        ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("l", ctypes.c_long * 5),
    ]


class _XFixesCursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short),
        ("y", ctypes.c_short),
        ("width", ctypes.c_ushort),
        ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort),
        ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong),
        ("pixels", ctypes.POINTER(ctypes.c_ulong)),
        ("atom", ctypes.c_ulong),
        ("name", ctypes.c_char_p),
    ]


@dataclass(frozen=True)
class Cursor:
    """The pointer's picture as the server shows it: its size and hot spot
    in screen pixels, and which of its pixels are opaque."""
    width: int
    height: int
    xhot: int
    yhot: int
    opaque: frozenset

    def opaque_bbox(self) -> Optional[tuple[int, int, int, int]]:
        if not self.opaque:
            return None
        xs = [p[0] for p in self.opaque]
        ys = [p[1] for p in self.opaque]
        return min(xs), min(ys), max(xs), max(ys)


class _XWindowEventHead(ctypes.Structure):
    """The common start of MapNotify, UnmapNotify, DestroyNotify (event,
    window) and CreateNotify (parent, window)."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("xwindow", _XWindowEventHead), ("pad", ctypes.c_long * 24)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def _ignore_x_error(_display, _event) -> int:
    # Windows come and go between listing and asking about them; a window
    # that vanished meanwhile is simply skipped.
    return 0


_keep_handler = _ERROR_HANDLER(_ignore_x_error)
_x11 = None


def _lib():
    global _x11
    if _x11 is None:
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XGetImage.restype = ctypes.POINTER(_XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_XWindowAttributes)]
        lib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
        lib.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)]
        lib.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
        lib.XSetErrorHandler(_keep_handler)
        _x11 = lib
    return _x11


@dataclass(frozen=True)
class Window:
    id: int
    name: str
    x: int
    y: int
    width: int
    height: int
    mapped: bool

    def __str__(self) -> str:
        state = "mapped" if self.mapped else "unmapped"
        return f"0x{self.id:x} {self.name!r} {self.width}x{self.height}+{self.x}+{self.y} {state}"


class XConnection:
    """A client connection used only to look (and to send the window
    manager's close request, which no key or click can stand in for when
    there is no window manager)."""

    def __init__(self, display: str):
        self.lib = _lib()
        self.dpy = self.lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = self.lib.XDefaultRootWindow(self.dpy)

    def close(self) -> None:
        if self.dpy:
            self.lib.XCloseDisplay(self.dpy)
            self.dpy = None

    def capture(self, x: int = 0, y: int = 0, w: int = SCREEN_W, h: int = SCREEN_H) -> Image:
        img = self.lib.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            raise RuntimeError("XGetImage failed")
        try:
            im = img.contents
            if im.bits_per_pixel != 32 or im.red_mask != 0xFF0000 or im.byte_order != 0:
                raise RuntimeError("expected a 24-bit TrueColor screen, little-endian 32 bits a pixel")
            stride = im.bytes_per_line
            raw = ctypes.string_at(im.data, stride * h)
        finally:
            self.lib.XDestroyImage(img)
        if stride != w * 4:
            raw = b"".join(raw[r * stride : r * stride + w * 4] for r in range(h))
        rgb = bytearray(w * h * 3)
        rgb[0::3] = raw[2::4]
        rgb[1::3] = raw[1::4]
        rgb[2::3] = raw[0::4]
        return Image(w, h, bytes(rgb))

    def top_levels(self) -> list[Window]:
        """The root's children, bottom to top of the stack."""
        lib = self.lib
        root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        n = ctypes.c_uint()
        if not lib.XQueryTree(self.dpy, self.root, ctypes.byref(root_ret), ctypes.byref(parent_ret),
                              ctypes.byref(children), ctypes.byref(n)):
            return []
        ids = [children[i] for i in range(n.value)]
        if children:
            lib.XFree(children)
        out = []
        for wid in ids:
            attrs = _XWindowAttributes()
            if not lib.XGetWindowAttributes(self.dpy, wid, ctypes.byref(attrs)):
                continue
            name_p = ctypes.c_char_p()
            name = ""
            if lib.XFetchName(self.dpy, wid, ctypes.byref(name_p)) and name_p.value is not None:
                name = name_p.value.decode("latin-1")
                lib.XFree(name_p)
            out.append(Window(wid, name, attrs.x, attrs.y, attrs.width, attrs.height, attrs.map_state != 0))
        return out

    def mapped(self) -> list[Window]:
        return [w for w in self.top_levels() if w.mapped]

    def cursor(self) -> Cursor:
        """The pointer's current picture (XFixes)."""
        fixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
        fixes.XFixesGetCursorImage.restype = ctypes.POINTER(_XFixesCursorImage)
        fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        img = fixes.XFixesGetCursorImage(self.dpy)
        if not img:
            raise RuntimeError("XFixesGetCursorImage failed")
        try:
            c = img.contents
            opaque = frozenset((i % c.width, i // c.width) for i in range(c.width * c.height)
                               if (c.pixels[i] >> 24) & 0xFF >= 128)
            return Cursor(c.width, c.height, c.xhot, c.yhot, opaque)
        finally:
            self.lib.XFree(img)

    def request_close(self, window: int) -> None:
        """What a window manager sends when the player closes a window."""
        lib = self.lib
        ev = _XEvent()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = window
        ev.xclient.message_type = lib.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        ev.xclient.format = 32
        ev.xclient.l[0] = lib.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        ev.xclient.l[1] = 0  # CurrentTime
        if not lib.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(ev)):
            raise RuntimeError("XSendEvent failed")
        lib.XSync(self.dpy, 0)

    def input_focus(self) -> int:
        """The window that has the keyboard focus (0 for none, 1 for
        PointerRoot)."""
        focus, revert = ctypes.c_ulong(), ctypes.c_int()
        self.lib.XGetInputFocus(self.dpy, ctypes.byref(focus), ctypes.byref(revert))
        return focus.value


# X event types and masks used below.
_CREATE_NOTIFY, _DESTROY_NOTIFY, _UNMAP_NOTIFY, _MAP_NOTIFY, _CLIENT_MESSAGE = 16, 17, 18, 19, 33
_STRUCTURE_NOTIFY_MASK, _SUBSTRUCTURE_NOTIFY_MASK = 1 << 17, 1 << 19


@dataclass(frozen=True)
class MapChange:
    """A top-level window mapped (True) or unmapped or destroyed (False), in
    the order the server did it."""

    window: int
    name: str
    mapped: bool
    at: float  # time.monotonic() when read, not when it happened


class RootWatch:
    """A connection of its own that hears every top-level window map and
    unmap, in the server's order, so a window shown for a moment between two
    looks is still seen; and that pings a client's window (_NET_WM_PING, which
    the client answers from its event loop by sending the message back to the
    root window)."""

    def __init__(self, display: str):
        self.lib = _lib()
        self.dpy = self.lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = self.lib.XDefaultRootWindow(self.dpy)
        # Substructure: the root's children come and go. Structure: what a
        # client sends to the root with that mask, the ping's answer among it.
        self.lib.XSelectInput(self.dpy, self.root, _STRUCTURE_NOTIFY_MASK | _SUBSTRUCTURE_NOTIFY_MASK)
        self.lib.XSync(self.dpy, 0)
        self.wm_protocols = self.lib.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        self.net_wm_ping = self.lib.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
        self.names: dict[int, str] = {}  # every window named so far
        self.mapped: dict[int, str] = {}  # the top levels mapped now: id: name
        self.changes: list[MapChange] = []  # read but not yet taken
        self._pongs: set[int] = set()
        self._token = 0

    def close(self) -> None:
        if self.dpy:
            self.lib.XCloseDisplay(self.dpy)
            self.dpy = None

    stop = close

    def _name(self, window: int) -> str:
        name_p = ctypes.c_char_p()
        if self.lib.XFetchName(self.dpy, window, ctypes.byref(name_p)) and name_p.value is not None:
            self.names[window] = name_p.value.decode("latin-1")
            self.lib.XFree(name_p)
        # A window already gone keeps the name it was last seen with.
        return self.names.get(window, "?")

    def _read(self) -> None:
        lib = self.lib
        ev = _XEvent()
        while lib.XPending(self.dpy):
            lib.XNextEvent(self.dpy, ctypes.byref(ev))
            kind = ev.xwindow.type
            if kind == _CLIENT_MESSAGE:
                c = ev.xclient
                if c.message_type == self.wm_protocols and c.l[0] == self.net_wm_ping:
                    self._pongs.add(c.l[3])
                continue
            head = ev.xwindow
            if kind in (_MAP_NOTIFY, _UNMAP_NOTIFY, _DESTROY_NOTIFY) and head.event == self.root:
                window = head.window
                if kind == _MAP_NOTIFY:
                    self.mapped[window] = self._name(window)
                    self.changes.append(MapChange(window, self.mapped[window], True, time.monotonic()))
                elif window in self.mapped:
                    self.changes.append(MapChange(window, self.mapped.pop(window), False, time.monotonic()))

    def take(self) -> list[MapChange]:
        """The map changes since the last call, oldest first."""
        self._read()
        out, self.changes = self.changes, []
        return out

    def settled(self, window: int, timeout: float, pings: int = 2) -> bool:
        """Whether the window's client, within `timeout`, answered `pings`
        pings in a row. It answers from its event loop in the order things
        came: after the first answer it has handled all input sent before
        the ping, and after the second it has also put on the screen what
        that input changed (a repaint waits for the loop's next turn)."""
        return all(self.ping(window, timeout) is not None for _ in range(pings))

    def ping(self, window: int, timeout: float) -> Optional[float]:
        """Seconds until the window's client answered a _NET_WM_PING, or None
        when no answer came within timeout. Map changes read meanwhile wait
        for take()."""
        lib = self.lib
        self._token += 1
        token = self._token
        ev = _XEvent()
        ev.xclient.type = _CLIENT_MESSAGE
        ev.xclient.window = window
        ev.xclient.message_type = self.wm_protocols
        ev.xclient.format = 32
        ev.xclient.l[0] = self.net_wm_ping
        ev.xclient.l[1] = 0  # CurrentTime
        ev.xclient.l[2] = window
        ev.xclient.l[3] = token  # unused by the protocol; the answer carries it back
        sent = time.monotonic()
        if not lib.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(ev)):
            raise RuntimeError("XSendEvent failed")
        lib.XFlush(self.dpy)
        while True:
            self._read()
            if token in self._pongs:
                self._pongs.discard(token)
                return time.monotonic() - sent
            if time.monotonic() - sent >= timeout:
                return None
            time.sleep(0.002)
