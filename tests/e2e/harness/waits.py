"""Waiting on what a real program shows: polls with a deadline, never a
bare sleep that hopes."""

from __future__ import annotations

import time
from typing import Callable, TypeVar

T = TypeVar("T")

# How often the waits look again. Short: some of what the game shows lasts
# half a second.
POLL_S = 0.02


class Timeout(AssertionError):
    pass


def wait_until(condition: Callable[[], T], timeout: float, what: str, interval: float = POLL_S) -> T:
    """Polls condition until it returns something truthy, which is returned.
    Fails with `what` once `timeout` seconds have gone by."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Timeout(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def stays(condition: Callable[[], bool], duration: float, interval: float = POLL_S) -> bool:
    """True when condition holds at every look for `duration` seconds."""
    deadline = time.monotonic() + duration
    while True:
        if not condition():
            return False
        if time.monotonic() >= deadline:
            return True
        time.sleep(interval)
