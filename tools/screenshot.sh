#!/usr/bin/env bash
# Takes the picture of the game in play that the README shows:
#
#   tools/screenshot.sh docs/screenshot.png
#
# Builds nothing: runs build/rockfling (or $ROCKFLING_BIN) on a private X
# server, waits past the splash and the loading covers, presses Start, and
# a second later saves the main window to the given PNG.
# Needs Xvfb, xdotool and imagemagick (all in tools/debian-packages.txt).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 OUT.png" >&2
  exit 2
fi
out=$1
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin=${ROCKFLING_BIN:-$root/build/rockfling}
if [ ! -x "$bin" ]; then
  echo "no program at $bin: build it first (or set ROCKFLING_BIN)" >&2
  exit 1
fi
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Polls "$@" every 50 ms until it succeeds, for at most $1 seconds.
within() {
  local seconds=$1; shift
  local tries=$((seconds * 20))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

# The server picks a free display and tells us which.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
display_known() { [ -s "$work/display" ]; }
within 10 display_known || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -m 700 "$work/runtime"
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  "$bin" >/dev/null 2>"$work/stderr" &
game_pid=$!

# The main window is the program's visible 612x454 window.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Rockfling$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" = 612 ] && [ "$HEIGHT" = 454 ]; then
      echo "$X $Y"
      return 0
    fi
  done
  return 1
}
has_main_window() { main_window >/dev/null; }
if ! within 10 has_main_window; then
  echo "the main window never showed; the program said:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
read -r x y < <(main_window)

# The covers show from half a second to a second after the window; Start
# works once they are gone.
sleep 1.5
xdotool mousemove $((x + 444)) $((y + 420)) click 1
xdotool mousemove 1010 760  # off the window: no hover, no cursor in the way
sleep 1

mkdir -p "$(dirname "$out")"
import -window root -crop "612x454+$x+$y" +repage "$out"
echo "wrote $out"
