"""The base of every end-to-end test, and the command line of a script of
them.

A test starts what it needs (servers, buses, programs) through `start`; all
of it is ended when the test ends, last started first, however the test
ended, each process group reaped. What a whole class of tests shares is
started through `share` (from setUpClass) and ended once the class is done.
When a test fails, everything started is asked for its part of the report
(a screenshot, the windows, a log, a program's stderr) before it is ended,
and the pictures the test kept are saved beside it, in the artifacts folder.
"""

from __future__ import annotations

import os
import re
import sys
import time
import unittest
from typing import Optional

from .program import Program
from .report import print_picture
from .waits import DEADLINE_S, longest
from .x11 import Image

# The exit status of a script whose tests were skipped (in part or in
# whole): CTest's SKIP_RETURN_CODE for these scripts, so its summary counts
# them as skipped, never as passed.
SKIPPED = 77


class Settings:
    """What the command line gave: the program under test, where a failure
    leaves its pictures, and a script's own options."""

    binary = ""
    artifacts = ""
    options: dict = {}


settings = Settings()


class Started:
    """Things with stop() (and, if they have something to show for a
    failure, report(stem)), ended last started first."""

    def __init__(self):
        self.things: list = []

    def push(self, thing):
        self.things.append(thing)
        return thing

    def report(self, stem: str) -> None:
        for thing in self.things:
            if hasattr(thing, "report"):
                try:
                    thing.report(stem)
                except Exception as e:  # go on with the others
                    print(f"no report from {thing}: {e}", file=sys.stderr)

    def stop_all(self) -> None:
        while self.things:
            thing = self.things.pop()
            try:
                thing.stop()
            except Exception as e:  # go on ending the others
                print(f"stopping {thing}: {e}", file=sys.stderr)


class E2ETest(unittest.TestCase):
    """Each test's started things are ended when it ends; a failed test
    leaves its report first."""

    KEEP = 12  # the last pictures kept for a failure's report

    @classmethod
    def share(cls, thing):
        """Starts `thing` for the whole class (call from setUpClass): it is
        ended once the class's tests are done, or setUpClass fails."""
        if "_shared" not in cls.__dict__:
            cls._shared = Started()
            cls.addClassCleanup(cls._shared.stop_all)
        return cls._shared.push(thing)

    def run(self, result=None):
        self._started = Started()
        self._kept: list[tuple[str, Image]] = []
        self.program: Optional[Program] = None

        def problems() -> int:
            return len(result.failures) + len(result.errors) if result is not None else 0

        before = problems()
        try:
            return super().run(result)
        finally:
            try:
                if problems() > before:
                    self.report_failure()
            finally:
                self._started.stop_all()

    def start(self, thing):
        """`thing`, ended when this test ends."""
        return self._started.push(thing)

    def start_program(self, display, extra_env: Optional[dict] = None, args: tuple = (),
                      binary: Optional[str] = None) -> Program:
        """The game (or `binary`) on `display`; it becomes self.program
        unless it is another program."""
        program = self.start(Program(display, binary or settings.binary, extra_env, args))
        if binary is None:
            self.program = program
        return program

    def keep(self, label: str, image: Image) -> Image:
        """A picture for the report, should the test fail."""
        self._kept.append((label, image))
        del self._kept[:-self.KEEP]
        return image

    # -- checks every test makes ----------------------------------------

    def check_stderr(self, program: Optional[Program] = None, ignoring: Optional[str] = None, when: str = "") -> None:
        """The program wrote nothing to stderr (but lines matching the
        regular expression `ignoring`)."""
        text = (program or self.program).stderr()
        if ignoring:
            text = "\n".join(line for line in text.splitlines() if not re.match(ignoring, line))
        self.assertEqual(text, "", "the program wrote to stderr" + (f" ({when})" if when else ""))

    def assert_exits_0(self, how: str) -> None:
        status = self.program.wait_exit(DEADLINE_S)
        self.assertIsNotNone(status, f"still running {DEADLINE_S:g} s after {how}")
        self.assertEqual(status, 0, f"exit status after {how}")

    # -- a failure's report ---------------------------------------------

    def report_more(self, stem: str) -> None:
        """What a kind of test adds to a failure's report."""

    def report_failure(self) -> None:
        os.makedirs(settings.artifacts, exist_ok=True)
        stem = os.path.join(settings.artifacts, f"{self.id().split('.', 1)[-1]}-{time.strftime('%H%M%S')}")
        print(f"\n-- what {self.id()} left:", file=sys.stderr)
        shared = type(self).__dict__.get("_shared")
        for things in ([shared] if shared else []) + [self._started]:
            things.report(stem)
        paths = []
        for n, (label, image) in enumerate(self._kept):
            paths.append(f"{stem}-{n:02d}-{label}.png")
            image.save_png(paths[-1])
        if paths:
            print("pictures kept:\n  " + "\n  ".join(paths), file=sys.stderr)
            for path, (_, image) in zip(paths, self._kept):
                print_picture(os.path.basename(path)[:-len(".png")], image)
        self.report_more(stem)
        print(f"-- end of what {self.id()} left", file=sys.stderr, flush=True)


def e2e_main(module, doc: str, options: tuple[str, ...] = (), flags: tuple[str, ...] = ()) -> int:
    """Runs a script's test cases from its command line:

        PROGRAM [--artifacts DIR] [--OPTION VALUE | --FLAG ...] [Group[.test] ...]

    (the options and flags the script names), and sets `settings` before any
    test runs. Exits 0 when every test ran and passed, SKIPPED when none
    failed but some were skipped, 1 otherwise."""
    args = sys.argv[1:]
    if not args or args[0].startswith("-"):
        print(doc, file=sys.stderr)
        return 2
    settings.binary = os.path.abspath(args.pop(0))
    settings.artifacts = os.path.join(os.path.dirname(settings.binary), "e2e-failures")
    settings.options = {}
    rest = []
    while args:
        arg = args.pop(0)
        name = arg[2:] if arg.startswith("--") else ""
        if name == "artifacts" and args:
            settings.artifacts = os.path.abspath(args.pop(0))
        elif name in options and args:
            settings.options[name] = args.pop(0)
        elif name in flags:
            settings.options[name] = True
        elif arg.startswith("-"):
            print(doc, file=sys.stderr)
            return 2
        else:
            rest.append(arg)
    if not os.access(settings.binary, os.X_OK):
        print(f"not a program: {settings.binary}", file=sys.stderr)
        return 2
    program = unittest.main(module=module.__name__, argv=[sys.argv[0], "-v", *rest], exit=False)
    r = program.result
    failed = len(r.failures) + len(r.errors) + len(r.unexpectedSuccesses)
    print(f"e2e: {r.testsRun - failed - len(r.skipped)} passed, {failed} failed, {len(r.skipped)} skipped")
    took, what = longest()
    print(f"e2e: the longest wait took {took:.2f} s: {what}" if what else "e2e: no waits")
    if not r.wasSuccessful() or r.testsRun == 0:
        return 1
    if r.skipped:
        for test, why in r.skipped:
            print(f"e2e: skipped {test.id()}: {why}")
        return SKIPPED
    return 0
