#!/usr/bin/env bash
# Validates the desktop files, installs into a temporary prefix and checks
# that every file is where a desktop expects it, starts the installed game
# under Xvfb and sees its splash, then builds the Debian package and checks
# its files and dependencies. Usage: check_packaging.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$1"; build="$2"
id=org.rockfling.Rockfling
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# desktop-file-validate exits 0 on hints: any output at all is a failure.
out="$(desktop-file-validate "$src/desktop/$id.desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$src/desktop/$id.metainfo.xml" >/dev/null || fail "appstreamcli validate"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/rockfling share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
  [ -f "$work/prefix/$f" ] || fail "not installed: $f"
done
for n in 16 22 32 48 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${n}x${n}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${n}px icon"
  size="$(identify -format '%wx%h' "$icon")"
  [ "$size" = "${n}x${n}" ] || fail "${n}px icon is $size"
done
[ -x "$work/prefix/bin/rockfling" ] || fail "program not executable"

# The installed program starts and shows its black splash.
display=""
for d in $(seq 140 160); do
  [ -e "/tmp/.X11-unix/X$d" ] || { display=":$d"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$work" "$work/prefix/bin/rockfling" 2>"$work/stderr" & game=$!
found=""
for _ in $(seq 40); do
  if DISPLAY="$display" xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; then found=1; break; fi
  sleep 0.1
done
[ -n "$found" ] || fail "the installed program showed no window"
sleep 0.3
# The splash is centred and black around its picture: sample a corner of it.
pixel="$(DISPLAY="$display" import -window root -crop 1x1+375+315 txt:- | tail -1)"
echo "$pixel" | grep -q "#000000" || fail "no black splash at the screen centre: $pixel"
kill "$game"; wait "$game" 2>/dev/null || true

# The Debian package.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null) || fail "cpack"
deb="$(ls "$work"/*.deb | head -1)"
[ -n "$deb" ] || fail "no .deb built"
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/rockfling usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/$id.png; do
  [ -f "$work/root/$f" ] || fail "package lacks $f"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  echo "$depends" | grep -q "$lib" || fail "package does not depend on $lib: $depends"
done
echo "packaging ok: $(basename "$deb"); Depends: $depends"
