#!/usr/bin/env bash
# Runs after every other test: fails if any process that a test started is
# still running. Every test runs with ROCKFLING_TEST_RUN set to the build
# folder and a token of that build's, and whatever a test starts inherits it, daemons that detach from
# their parent included (a D-Bus session bus auto-launched for the game, an
# accessibility bus, a compositor), so the processes left behind are found
# by their environment. Processes get a few seconds to finish exiting.
# Usage: check_no_processes_left.sh MARKER   (ROCKFLING_TEST_RUN's value)
set -euo pipefail
marker="ROCKFLING_TEST_RUN=$1"

left() {
  local f pid
  for f in $(grep -lzxF -- "$marker" /proc/[0-9]*/environ 2>/dev/null); do
    pid="${f#/proc/}" pid="${pid%/environ}"
    echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
}

for _ in $(seq 50); do
  [ -n "$(left)" ] || { echo "no process left behind by the tests"; exit 0; }
  sleep 0.1
done
echo "FAIL: processes the tests started are still running:" >&2
left >&2
exit 1
