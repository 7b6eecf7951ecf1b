#!/usr/bin/env bash
# Installs, upgrades and purges the Debian package in fresh roots of a
# Debian release (tools/fresh-root), three of them:
#   1. this commit's packages, built where nothing but the essential
#      packages is there: apt-get build-dep, then dpkg-buildpackage (with
#      the package's test suites unless ROCKFLING_NOCHECK=1);
#   2. the earlier package, built the way it was made then (CPack, in the
#      play build) from the commit given with --from;
#   3. tools/install_upgrade_purge.sh on both: this package alone, then the
#      upgrade from the earlier one with the window under Xvfb, each purged
#      to the root it started from.
#
#   tools/check_install.sh [--suite bookworm|trixie] [--from COMMIT] [--new DIR] [--old DIR]
#
# --new DIR: take this commit's packages from DIR (built for that release,
# e.g. kept by tools/check_reproducible.sh) instead of building them; --old
# DIR likewise for the earlier package.
# ROCKFLING_INSTALL_KEEP=DIR keeps both builds' files in DIR (new/, old/).
# --from: the last commit whose package CPack made (the default) or any
# other with a lower version. Run as root; it builds the committed HEAD.
set -euo pipefail
say() { echo "check_install: $*" >&2; }
fail() { say "FAIL: $*"; exit 1; }
suite=bookworm from=7201588245478df4a57d5c98146970b8d777c1ce newdir="" olddir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --suite) suite="$2"; shift 2 ;;
    --from) from="$2"; shift 2 ;;
    --new) newdir="$(realpath "$2")"; shift 2 ;;
    --old) olddir="$(realpath "$2")"; shift 2 ;;
    *) sed -n '2,/^set -euo/{/^#/s/^# \{0,1\}//p}' "$0"; exit 2 ;;
  esac
done
[ "$(id -u)" -eq 0 ] || fail "run as root (tools/fresh-root needs it)"
project="$(git -C "$(dirname "$(realpath "$0")")" rev-parse --show-toplevel)"
git -C "$project" rev-parse -q --verify "$from^{commit}" >/dev/null || fail "no commit $from here"
work="$(mktemp -d "${TMPDIR:-/var/tmp}/rockfling-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
start=$SECONDS

if [ -n "$newdir" ]; then
  mkdir -p "$work/new" && cp "$newdir"/rockfling_*.deb "$work/new/"
else
  options="parallel=\$(nproc)" profiles=""
  [ "${ROCKFLING_NOCHECK:-}" != 1 ] || { options="nocheck $options" profiles="-Pnocheck"; }
  say "$suite: this commit's packages (apt-get build-dep, dpkg-buildpackage; DEB_BUILD_OPTIONS=$options)"
  "$project/tools/fresh-root" --suite "$suite" --out "$work/new" bash -c "
    set -e
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get build-dep -y -qq $profiles ./ >/dev/null
    DEB_BUILD_OPTIONS=\"$options\" dpkg-buildpackage -us -uc $profiles >/root/build.log 2>&1 || { tail -60 /root/build.log; exit 1; }
    grep -E '^(Test #|[0-9]+% tests passed|Total Test time)' /root/build.log || true"
fi
built=$SECONDS

if [ -n "$olddir" ]; then
  mkdir -p "$work/old-debs" && cp "$olddir"/rockfling_*.deb "$work/old-debs/"
else
  say "$suite: the earlier package from $(git -C "$project" log -1 --format='%h %s' "$from" | cut -c1-80)"
  git clone -q --no-hardlinks "$project" "$work/old"
  git -C "$work/old" -c advice.detachedHead=false checkout -q --detach "$from"
  "$work/old/tools/fresh-root" --suite "$suite" --out "$work/old-debs" bash -c '
    set -e
    source tools/setup.sh
    rockfling_install_packages play >/dev/null
    apt-get install -y -qq file >/dev/null  # CPack reads the program with it
    rockfling_build play >/dev/null
    cd build/play && cpack -G DEB >/dev/null'

fi
newdeb="$(ls "$work"/new/rockfling_*.deb)"
olddeb="$(ls "$work"/old-debs/rockfling_*.deb)"
[ -f "$newdeb" ] && [ -f "$olddeb" ] || fail "missing packages: '$newdeb' '$olddeb'"
if [ -n "${ROCKFLING_INSTALL_KEEP:-}" ]; then
  mkdir -p "$ROCKFLING_INSTALL_KEEP/new" "$ROCKFLING_INSTALL_KEEP/old"
  cp "$work"/new/* "$ROCKFLING_INSTALL_KEEP/new/" && cp "$work"/old-debs/* "$ROCKFLING_INSTALL_KEEP/old/"
fi
installed=$SECONDS
"$project/tools/fresh-root" --suite "$suite" --in "$newdeb" --in "$olddeb" -- \
  tools/install_upgrade_purge.sh "/root/$(basename "$newdeb")" "/root/$(basename "$olddeb")"
say "ok on $suite: building $((built - start)) s, the earlier package $((installed - built)) s, installing $((SECONDS - installed)) s"
