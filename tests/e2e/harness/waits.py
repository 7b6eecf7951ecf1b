"""Waiting on what a real program shows: polls for a state, never a bare
sleep that hopes.

Every wait for something the game (or a server, or a bus) will do has the
same generous deadline, DEADLINE_S: a deadline only says when to give up on
a program that is broken, so it is sized for a machine many times slower
than a developer's, never tuned to a quiet one. A wait ends as soon as the
state shows, so the deadline costs nothing when all is well. Where a run is
known to be slow (an emulated processor, a sanitizer), ROCKFLING_E2E_SLOWDOWN
multiplies it.

Each wait is timed; `longest()` says which took longest, and the scripts
print it when they end, so a wait that creeps towards its deadline shows
long before it fails.
"""

from __future__ import annotations

import os
import time
from typing import Callable, Optional, TypeVar

T = TypeVar("T")

# How often the waits look again. Short: some of what the game shows lasts
# half a second.
POLL_S = 0.02


def slowdown() -> float:
    """How many times slower than usual this run is said to be (at least 1)."""
    try:
        return max(1.0, float(os.environ.get("ROCKFLING_E2E_SLOWDOWN") or 1))
    except ValueError:
        return 1.0


# The one deadline for anything the game, a server or a bus will do.
DEADLINE_S = 20.0 * slowdown()

# How late a busy machine may run one of the game's timers, or show what it
# did, where a test holds the game to its timing (the splash's three
# seconds, the half second of the covers). Only ever added to an upper
# bound; a lower bound needs no allowance, since no timer fires early.
LATE_S = 1.0 * slowdown()


class Timeout(AssertionError):
    pass


_longest: list = [0.0, ""]


def _timed(started: float, what: str) -> None:
    took = time.monotonic() - started
    if took > _longest[0]:
        _longest[:] = [took, what]


def longest() -> tuple[float, str]:
    """The longest wait so far that ended with its state: (seconds, what)."""
    return _longest[0], _longest[1]


def wait_until(condition: Callable[[], T], what: str, interval: float = POLL_S,
               timeout: Optional[float] = None) -> T:
    """Polls condition until it returns something truthy, which is returned.
    Fails with `what` once DEADLINE_S has gone by (or `timeout`, for the
    harness's own waits that give up early on purpose and say why)."""
    limit = DEADLINE_S if timeout is None else timeout
    started = time.monotonic()
    while True:
        value = condition()
        if value:
            _timed(started, what)
            return value
        if time.monotonic() - started >= limit:
            raise Timeout(f"timed out after {limit:.1f} s waiting for {what}")
        time.sleep(interval)


def stays(condition: Callable[[], bool], duration: float, interval: float = POLL_S) -> bool:
    """True when condition holds at every look for `duration` seconds. Only
    for a quiet period that no later event can stand in for: the caller
    says why in a comment."""
    deadline = time.monotonic() + duration
    while True:
        if not condition():
            return False
        if time.monotonic() >= deadline:
            return True
        time.sleep(interval)
