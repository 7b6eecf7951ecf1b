#!/usr/bin/env python3
"""Runs the suites a Debian build machine runs (the CTest label `offscreen`)
the way an unfriendly builder would: another user than the one who built
them, umask 0077, a French desktop that asks for Swiss French first
(LANG=fr_FR.UTF-8, LANGUAGE=fr_CH:fr), no home folder (HOME=/nonexistent)
and a time zone fourteen hours ahead (TZ=Pacific/Kiritimati). Debian's
builders and reprotest vary exactly these; a test that reads them from
whoever runs it fails here.

Each test's command, environment and time limit come from CTest
(`ctest --show-only=json-v1`); the builder's environment replaces the
caller's, and the test's own settings go on top of it.

    tools/check_hostile_builder.py BUILD_DIR [--label offscreen | --regex REGEX] [--grant-traversal]

Run as root: the tests run as nobody. nobody must be able to reach the build
and the source: --grant-traversal lets it through every folder above them
(chmod o+x), for a throwaway root such as CI's, where the clone is under
/root.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

HOSTILE = {
    "PATH": "/usr/local/bin:/usr/bin:/bin",
    "LANG": "fr_FR.UTF-8",
    "LANGUAGE": "fr_CH:fr",
    "HOME": "/nonexistent",
    "TZ": "Pacific/Kiritimati",
    "USER": "nobody",
    "LOGNAME": "nobody",
}
NOBODY = 65534


def tests_of(build: str, label: str, regex: str) -> list[dict]:
    select = ["-R", regex] if regex else ["-L", f"^{label}$"]
    out = subprocess.run(["ctest", "--test-dir", build, "-N", *select, "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)["tests"]


def environment(test: dict) -> dict:
    env = dict(HOSTILE)
    if "ROCKFLING_MONKEY_EVENTS" in os.environ:
        env["ROCKFLING_MONKEY_EVENTS"] = os.environ["ROCKFLING_MONKEY_EVENTS"]
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    for entry in props.get("ENVIRONMENT", []):
        name, _, value = entry.partition("=")
        env[name] = value
    for entry in props.get("ENVIRONMENT_MODIFICATION", []):
        name, _, change = entry.partition("=")
        op, _, value = change.partition(":")
        if op == "set":
            env[name] = value
        elif op in ("unset", "reset"):
            env.pop(name, None)
        else:
            raise SystemExit(f"check_hostile_builder: {test['name']}: cannot apply '{entry}'")
    return env


def reachable(path: str) -> bool:
    return subprocess.run(["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                           "test", "-r", path]).returncode == 0


def grant_traversal(path: str) -> None:
    folder = os.path.dirname(os.path.abspath(path))
    while folder != "/":
        mode = os.stat(folder).st_mode
        if not mode & 0o001:
            os.chmod(folder, mode | 0o001)
        folder = os.path.dirname(folder)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--label", default="offscreen")
    parser.add_argument("--regex", help="the tests whose names match, in place of the label")
    parser.add_argument("--grant-traversal", action="store_true")
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("check_hostile_builder: run as root: the tests run as another user", file=sys.stderr)
        return 2
    tests = tests_of(args.build, args.label, args.regex)
    if not tests:
        print(f"check_hostile_builder: no test in {args.build} carries the label '{args.label}'", file=sys.stderr)
        return 1
    passed, failed = [], []
    for test in tests:
        command = test["command"]
        if args.grant_traversal:
            grant_traversal(command[0])
        if not reachable(command[0]):
            print(f"check_hostile_builder: nobody cannot reach {command[0]} (--grant-traversal in a throwaway root)",
                  file=sys.stderr)
            return 2
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        with tempfile.TemporaryDirectory(prefix="rockfling-hostile-") as scratch:
            os.chown(scratch, NOBODY, NOBODY)
            env = environment(test)
            env["TMPDIR"] = scratch
            # The test's own folder is the builder's, where nobody may not
            # write: the scratch folder stands in for it.
            run = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                   "/bin/sh", "-c", 'umask 0077 && exec "$@"', "sh", *command]
            try:
                result = subprocess.run(run, env=env, cwd=scratch, capture_output=True, text=True,
                                        timeout=float(props.get("TIMEOUT", 600)))
                code, output = result.returncode, result.stdout + result.stderr
            except subprocess.TimeoutExpired as timeout:
                code, output = "timeout", f"{timeout}"
        if code == 0:
            passed.append(test["name"])
            print(f"check_hostile_builder: {test['name']}: passed")
        else:
            failed.append(test["name"])
            print(f"check_hostile_builder: {test['name']}: FAILED ({code}); its output:\n{output}")
    print(f"hostile: {len(passed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
