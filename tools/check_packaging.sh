#!/usr/bin/env bash
# Validates the desktop files, the manual page, the license and the versions
# they all name; installs into a temporary prefix and checks that every file
# is where a desktop expects it, the desktop entry and the metainfo in every
# language of desktop/po; runs the installed program's --help and
# --version with no display and refuses an unknown option; starts it under
# Xvfb and sees its splash; then builds the Debian source and binary packages
# from a copy of the source with dpkg-buildpackage (debian/), checks the
# package's files and dependencies and runs lintian on all of it, which must
# say nothing.
# Usage: check_packaging.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$1"; build="$2"
id=org.rockfling.Rockfling
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The build writes the desktop entry and the metainfo, with their
# translations, from the templates in desktop/.
entry="$build/$id.desktop"
metainfo="$build/$id.metainfo.xml"

# desktop-file-validate exits 0 on hints: any output at all is a failure.
out="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli validate"

# The manual page formats without a warning.
out="$(MANWIDTH=80 man --warnings -l "$src/desktop/rockfling.6" 2>&1 >"$work/man.txt")" || fail "man: $out"
[ -z "$out" ] || fail "man --warnings: $out"

# One license everywhere: the LICENSE file's terms are the copyright file's
# Expat (MIT) terms, and the metainfo says MIT.
copyright="$src/debian/copyright"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo license is not MIT"
grep -q '^Copyright (c) 2026 The Rockfling developers$' "$src/LICENSE" || fail "LICENSE lacks its copyright line"
sed -n '/^Permission is hereby granted/,$p' "$src/LICENSE" >"$work/license.terms"
awk '/^License: Expat$/ && !seen { seen = 1; next } /^License: Expat$/ { on = 1; next } on && /^ / { print }' \
  "$copyright" | sed -e 's/^ //' -e 's/^\.$//' >"$work/copyright.terms"
[ -s "$work/license.terms" ] && cmp -s "$work/license.terms" "$work/copyright.terms" \
  || fail "debian/copyright's Expat terms differ from LICENSE: $(diff "$work/license.terms" "$work/copyright.terms" | head -5)"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$copyright" \
  || fail "debian/copyright is not in the machine-readable format"
# The catalogues of desktop/po say in their headers the license that
# debian/copyright gives them: the metainfo's, which they translate.
po_license="$(awk '/^Files:/ { files = 1; hit = 0 } files && /desktop\/po\/\*\.po/ { hit = 1 }
  /^License:/ { if (hit) { print $2; exit } files = 0 }' "$copyright")"
[ -n "$po_license" ] || fail "debian/copyright gives desktop/po/*.po no license"
for f in "$src"/desktop/po/*.po; do
  sed -n '1,/^msgid/p' "$f" | grep -q "^#.* under $po_license\b" \
    || fail "$(basename "$f")'s header does not say $po_license, as debian/copyright does: $(sed -n 2p "$f")"
done

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/rockfling share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/rockfling.6.gz share/doc/rockfling/copyright share/doc/rockfling/changelog.gz; do
  [ -f "$work/prefix/$f" ] || fail "not installed: $f"
done
for n in 16 22 32 48 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${n}x${n}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${n}px icon"
  size="$(identify -format '%wx%h' "$icon")"
  [ "$size" = "${n}x${n}" ] || fail "${n}px icon is $size"
done

# The installed desktop entry and metainfo carry every language of
# desktop/po, each text translated. msgfmt leaves out a translation that is
# missing, marked fuzzy or stale (its English text changed since), so each
# of those fails here.
po="$src/desktop/po"
languages="$(cd "$po" && ls -- *.po | sed 's/\.po$//')"
[ -n "$languages" ] || fail "desktop/po holds no catalogue"
installed_entry="$work/prefix/share/applications/$id.desktop"
installed_metainfo="$work/prefix/share/metainfo/$id.metainfo.xml"
# The component's own description, not the releases' ones.
description="$(sed -n '/^  <description>/,/^  <\/description>/p' "$installed_metainfo")"
paragraphs="$(grep -c '<p>' <<<"$description")"
[ "$paragraphs" -ge 1 ] || fail "the installed metainfo has no description"
# The releases' notes, each translated as well.
notes="$(sed -n '/^  <releases>/,/^  <\/releases>/p' "$installed_metainfo")"
release_paragraphs="$(grep -c '<p>' <<<"$notes" || true)"
for lang in $languages; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$installed_entry" || fail "the installed desktop entry has no $key[$lang]"
  done
  # The metainfo's xml:lang is pt_BR from gettext 0.21 (Debian 12), pt-BR
  # from later ones, which also name a script where the language has two
  # (zh-Hans-CN, zh-Hant-TW from gettext 0.23, Debian 13).
  xml_lang="xml:lang=\"($lang|${lang%%_*}(-[A-Z][a-z]{3})?-${lang#*_})\""
  [[ $lang == *_* ]] || xml_lang="xml:lang=\"$lang\""
  for element in name summary caption developer_name; do
    grep -Eq "<$element $xml_lang>." "$installed_metainfo" || fail "the installed metainfo has no <$element> in $lang"
  done
  translated="$(grep -Ec "<p $xml_lang>." <<<"$description" || true)"
  [ "$translated" -eq "$paragraphs" ] || fail "the installed metainfo's description has $translated of $paragraphs paragraphs in $lang"
  translated="$(grep -Ec "<p $xml_lang>." <<<"$notes" || true)"
  [ "$translated" -eq "$release_paragraphs" ] \
    || fail "the installed metainfo's release notes have $translated of $release_paragraphs paragraphs in $lang"
done

program="$work/prefix/bin/rockfling"
[ -x "$program" ] || fail "program not executable"

# --help and --version answer with no display at all.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
"${nodisplay[@]}" "$program" --version >"$work/out" 2>"$work/err" || fail "--version exited $?"
version="$(cat "$work/out")"
[[ "$version" =~ ^rockfling\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"
[ ! -s "$work/err" ] || fail "--version wrote to stderr: $(cat "$work/err")"
"${nodisplay[@]}" "$program" --help >"$work/help" 2>"$work/err" || fail "--help exited $?"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"
head -1 "$work/help" | grep -q '^Usage: rockfling' || fail "--help: $(head -1 "$work/help")"
# Every option --help lists, the manual page lists too.
options="$(grep -oE '^ +(-[a-z], )?--[a-z-]+' "$work/help" | grep -oE -- '--?[a-z-]+')"
[ "$(echo "$options" | wc -l)" -ge 3 ] || fail "--help lists too few options: $options"
for o in $options; do
  grep -qE -- "(^|[ ,])$o([ ,]|$)" "$work/man.txt" || fail "the manual page does not list $o"
done
# What is not one of Qt's options is refused, here on Qt's offscreen
# platform, which needs no display either.
mkdir -m 700 "$work/runtime"
offscreen=("${nodisplay[@]}" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime")
for arg in --foo -x level1; do
  status=0
  "${offscreen[@]}" "$program" -style fusion "$arg" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$arg' exited $status, not 2"
  [ ! -s "$work/out" ] || fail "'$arg' wrote to stdout"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF -- "'$arg'" "$work/err" || fail "'$arg': $(cat "$work/err")"
done
# With no display at all the same is refused, Qt's options still passing;
# with nothing to refuse, one line says there is no display.
for arg in --foo level1; do
  status=0
  "${nodisplay[@]}" XDG_RUNTIME_DIR="$work/runtime" "$program" -style fusion "$arg" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$arg' with no display exited $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF -- "'$arg'" "$work/err" || fail "'$arg' with no display: $(cat "$work/err")"
done
status=0
"${nodisplay[@]}" XDG_RUNTIME_DIR="$work/runtime" "$program" -style fusion >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "with no display the game exited $status, not 1"
[ ! -s "$work/out" ] || fail "with no display the game wrote to stdout"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q '^rockfling: no display could be opened' "$work/err" ||
  fail "with no display: $(cat "$work/err")"

# Every file names the same version: the program and the metainfo the
# upstream one, the package the whole of debian/changelog's,
# [EPOCH:]UPSTREAM[-REVISION]; its files are named without the epoch.
number="${version#rockfling }"
grep -q "^\.TH ROCKFLING 6 .*\"Rockfling $number\"" "$src/desktop/rockfling.6" || fail "manual page is not for $number"
package_version="$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)"
file_version="${package_version#*:}"
upstream="${file_version%-*}"
[ "$upstream" = "$number" ] || fail "debian/changelog is for $package_version, whose upstream version is not $number"
grep -q "<release version=\"$number\"" "$metainfo" || fail "metainfo has no release $number"

# The installed program starts and shows its black splash, on an Xvfb from
# the end-to-end tests' launcher, with their settings (it prints the display
# and the server's pid once the server answers, and ends it when killed).
PYTHONPATH="$src/tests/e2e" python3 -B -m harness.display xvfb >"$work/display" 2>"$work/xvfb.log" & xvfb=$!
for _ in $(seq 100); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.1; done
display="$(cut -d' ' -f1 "$work/display")"
[ -n "$display" ] || fail "Xvfb reported no display: $(cat "$work/xvfb.log")"
xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb on $display does not answer"
# No session bus but an address where none listens, as in the end-to-end
# tests: D-Bus would otherwise launch a bus of its own for the display.
env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$work" \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" "$program" 2>"$work/stderr" & game=$!
found=""
for _ in $(seq 40); do
  if DISPLAY="$display" xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; then found=1; break; fi
  sleep 0.1
done
if [ -z "$found" ]; then
  status=running; kill -0 "$game" 2>/dev/null || { status=0; wait "$game" || status=$?; }
  server=running; kill -0 "$xvfb" 2>/dev/null || server=gone
  fail "the installed program showed no window (status: $status); its stderr: $(cat "$work/stderr")" \
    "Xvfb on $display: $server; its log: $(cat "$work/xvfb.log")"
fi
# The splash is centred and black around its picture: sample a corner of it
# until it is painted (a window is mapped before its first paint).
for _ in $(seq 50); do
  pixel="$(DISPLAY="$display" import -window root -crop 1x1+375+315 txt:- | tail -1)"
  echo "$pixel" | grep -q "#000000" && break
  sleep 0.1
done
echo "$pixel" | grep -q "#000000" || fail "no black splash at the screen centre: $pixel"
kill "$game"; wait "$game" 2>/dev/null || true

# The Debian package, built as Debian builds it: dpkg-buildpackage on a copy
# of the source without its build folders or git's, in a folder of the build
# tree that stays put between runs (so ccache, when CMake uses it, finds the
# same paths). The suites are this build's tests, not the package's: nocheck.
pkgs="$build/debian-package"
rm -rf "$pkgs"
mkdir -p "$pkgs/rockfling-$number"
tar -C "$src" --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . | tar -C "$pkgs/rockfling-$number" -xf -
(cd "$pkgs/rockfling-$number" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -Pnocheck >"$pkgs/build.log" 2>&1) \
  || fail "dpkg-buildpackage: $(tail -30 "$pkgs/build.log")"
arch="$(dpkg --print-architecture)"
deb="$pkgs/rockfling_${file_version}_$arch.deb"
changes="$pkgs/rockfling_${file_version}_$arch.changes"
dsc="$pkgs/rockfling_$file_version.dsc"
for f in "$deb" "$changes" "$dsc"; do [ -f "$f" ] || fail "dpkg-buildpackage made no $(basename "$f"): $(ls "$pkgs")"; done
# The source package is the project's files: none of the build's.
tar -tf "$pkgs/rockfling_$file_version.tar.xz" >"$work/source.list"
grep -q "^rockfling-$number/debian/rules$" "$work/source.list" || fail "the source package has no debian/rules"
stray="$(grep -E "^rockfling-$number/(build/.|obj-[^/]*/|\.git/)" "$work/source.list" | head -3 || true)"
[ -z "$stray" ] || fail "the source package holds build or git files: $stray"
# ... and every file git tracks, but those dpkg-source leaves out of every
# source package (.gitignore and the like): debian/source/options's patterns
# match anywhere in the tree, so a pattern for a build folder would drop a
# project folder of the same name unseen. Each preset's build folder is named
# there.
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t defaults < <(perl -MDpkg::Source::Package -e \
    'print "--exclude=$_\n" for Dpkg::Source::Package::get_default_tar_ignore_pattern()')
  [ "${#defaults[@]}" -gt 10 ] || fail "dpkg-source's default patterns: ${defaults[*]}"
  (cd "$src" && git ls-files -z | xargs -0 -r sh -c 'for f; do [ -f "$f" ] && printf "%s\0" "$f"; done' sh) |
    sed -z "s|^|rockfling-$number/|" >"$work/tracked"
  (cd "$pkgs" && tar --null --no-recursion "${defaults[@]}" -T "$work/tracked" -cvf /dev/null) | sort >"$work/expected"
  missing="$(grep -v '/$' "$work/source.list" | sort | comm -23 "$work/expected" - | head -5)"
  [ -z "$missing" ] || fail "files git tracks are not in the source package (debian/source/options?): $missing"
fi
for preset in $(python3 -c 'import json, sys
for p in json.load(open(sys.argv[1]))["configurePresets"]:
    if not p.get("hidden"): print(p["name"])' "$src/CMakePresets.json"); do
  grep -qx "tar-ignore = build/$preset" "$src/debian/source/options" \
    || fail "debian/source/options does not leave out build/$preset, the $preset preset's folder"
done
dpkg-deb -x "$deb" "$work/root"
for f in usr/games/rockfling usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/$id.png usr/share/man/man6/rockfling.6.gz \
         usr/share/doc/rockfling/copyright usr/share/doc/rockfling/changelog.gz; do
  [ -f "$work/root/$f" ] || fail "package lacks $f"
done
[ ! -e "$work/root/usr/bin" ] || fail "package has usr/bin: $(ls "$work/root/usr/bin")"
file -b "$work/root/usr/games/rockfling" | grep -q ', stripped' || fail "packaged program not stripped"
# It links only the system's libraries: no search path of its own (an empty
# entry in one would be the current folder).
for p in "$work/root/usr/games/rockfling" "$build/rockfling"; do
  path="$(objdump -p "$p" | awk '$1 == "RPATH" || $1 == "RUNPATH"')"
  [ -z "$path" ] || fail "$p has a library search path: $path"
done
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$work/root/usr/share/applications/$id.desktop")"
[ -x "$work/root/usr/games/$exec_name" ] || fail "desktop entry runs '$exec_name', not in usr/games"
zcat "$work/root/usr/share/man/man6/rockfling.6.gz" | cmp -s - "$src/desktop/rockfling.6" || fail "packaged manual page"
zcat "$work/root/usr/share/doc/rockfling/changelog.gz" | cmp -s - "$src/debian/changelog" || fail "packaged changelog"
cmp -s "$work/root/usr/share/doc/rockfling/copyright" "$copyright" || fail "packaged copyright"
[ "$(dpkg-deb -f "$deb" Version)" = "$package_version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $package_version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package section"
description="$(dpkg-deb -f "$deb" Description)"
[ "$(echo "$description" | wc -l)" -ge 3 ] || fail "no extended description: $description"
depends="$(dpkg-deb -f "$deb" Depends)"
depends_names="$(echo "$depends" | tr ',|' '\n\n' | sed -e 's/^ *//' -e 's/[ (].*//')"
# Package names come from this system, not from here: they differ between
# releases (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13).
depends_on() {  # WHAT PATH: the package that owns PATH must be in Depends
  local owner="" p
  # dpkg knows a file by the path its package ships, with or without /usr
  # (merged /usr) and before or after symbolic links.
  for p in "$2" "$(realpath "$2")"; do
    for p in "$p" "${p#/usr}" "/usr$p"; do
      owner="$(dpkg-query -S "$p" 2>/dev/null | head -1 | cut -d: -f1)" && [ -n "$owner" ] && break 2
    done
  done
  [ -n "$owner" ] || fail "no installed package holds $2 ($1)"
  echo "$depends_names" | grep -qxF "$owner" || fail "package does not depend on $owner, which holds $1: $depends"
}
# Every shared library the packaged program needs, as the loader finds it.
needed="$(objdump -p "$work/root/usr/games/rockfling" | awk '$1 == "NEEDED" { print $2 }')"
[ -n "$needed" ] || fail "objdump found no shared library in the packaged program"
for lib in $needed; do
  path="$(ldd "$work/root/usr/games/rockfling" | awk -v l="$lib" '$1 == l { print $3 }')"
  [ -n "$path" ] && [ "$path" != "not" ] || fail "the loader does not find $lib"
  depends_on "$lib" "$path"
done
# The font families the captions ask fontconfig for, each as the face
# fontconfig picks for it (a fallback to another family is a failure).
for pattern in "Liberation Sans" "DejaVu Sans:bold" "DejaVu Sans Condensed"; do
  match="$(fc-match -f '%{family}|%{file}' "$pattern")"
  family="${pattern%%:*}"
  [[ ",${match%%|*}," == *",$family,"* ]] || fail "fontconfig has no $family here: $pattern gives $match"
  depends_on "the $pattern face" "${match#*|}"
done

# In a Wayland session Qt runs the game natively with its Wayland plugin;
# Qt's own translations word the buttons of its boxes in the player's
# language; a Chinese, Japanese or Korean desktop has a face for its script
# already, any other gets Noto Sans CJK for those captions.
[ "$(dpkg-deb -f "$deb" Recommends)" = "fonts-noto-cjk, qt6-translations-l10n, qt6-wayland" ] \
  || fail "package Recommends: $(dpkg-deb -f "$deb" Recommends)"

# lintian must say nothing at all about the source package, the upload
# (.changes) and the binary packages: no error, warning, or anything else it
# shows by default. As root it would add a note about running as root, so
# it runs as nobody, in a folder of its own holding a copy it may read.
lint=(lintian --fail-on error,warning)
mkdir -m 755 "$work/lint"
cp "$pkgs"/*.changes "$pkgs"/*.dsc "$pkgs"/*.tar.* "$pkgs"/*.buildinfo "$pkgs"/*.deb "$work/lint/"
chmod 644 "$work/lint/"* && chmod 755 "$work"
if [ "$(id -u)" -eq 0 ]; then
  lint=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent "${lint[@]}")
fi
for f in "$dsc" "$changes" "$deb"; do
  out="$(cd "$work/lint" && "${lint[@]}" "$(basename "$f")" 2>&1)" || fail "lintian $(basename "$f"): $out"
  [ -z "$out" ] || fail "lintian $(basename "$f"): $out"
done

echo "packaging ok: $(basename "$deb"); Depends: $depends"
