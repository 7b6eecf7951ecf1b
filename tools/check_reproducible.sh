#!/usr/bin/env bash
# Builds the Debian package of the committed HEAD twice, the second time with
# as much changed as a build may see, and fails unless every .deb of the two
# builds is the same byte for byte; on a difference it prints diffoscope's
# report. Each build is dpkg-buildpackage on a fresh export of HEAD, with
# ccache off, so that both really compile.
#
#             first build          second build
#   folder    /var/tmp/X/a/rockfling-1.0.0   /var/tmp/X/second/deeper/src
#   user      root                 nobody (no root at all: Rules-Requires-Root: no)
#   host      rockfling-first      builder-two (own UTS namespace)
#   umask     0022                 0002
#   TZ        UTC                  a zone 13:45 ahead
#   locale    C.UTF-8              C
#   time      now                  later, and faketime's clock a year and a
#                                  month ahead (when faketime is there)
#   jobs      nproc                1 more than nproc
#
# The time stamps inside the package come from debian/changelog
# (SOURCE_DATE_EPOCH, which dpkg-buildpackage sets from it).
#
#   tools/check_reproducible.sh            # on this machine (as root)
#   tools/fresh-root --suite trixie tools/check_reproducible.sh
#   ROCKFLING_REPRO_KEEP=DIR ...           # keep the first build's packages in DIR, the
#                                          # second's in DIR/second
#   tools/check_reproducible.sh --first DIR
#       # the first build is one that already ran on this machine for HEAD
#       # (./check's packaging test leaves its packages in
#       # build/check/debian-package): only the second build runs, and it is
#       # compared with DIR's packages. Where DIR holds no .deb, both run.
#
# Installs what it lacks (the Build-Depends, faketime, diffoscope) when root.
set -euo pipefail
say() { echo "check_reproducible: $*" >&2; }
fail() { say "FAIL: $*"; exit 1; }

reuse=""
if [ "${1:-}" = --first ]; then
  [ $# -ge 2 ] || fail "--first needs a folder"
  reuse="$(realpath -m "$2")"
fi

[ "$(id -u)" -eq 0 ] || fail "run as root: the second build runs as another user in its own host name"
project="$(git -C "$(dirname "$(realpath "$0")")" rev-parse --show-toplevel)"
commit="$(git -C "$project" rev-parse HEAD)"
[ -z "$(git -C "$project" status --porcelain --untracked-files=no)" ] ||
  say "warning: uncommitted changes are not built (this builds HEAD, $commit)"

export DEBIAN_FRONTEND=noninteractive
missing=()
for p in faketime diffoscope-minimal dpkg-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if ! (cd "$project" && dpkg-checkbuilddeps >/dev/null 2>&1); then
  say "installing the Build-Depends"
  apt-get update -qq
  (cd "$project" && apt-get build-dep -y -qq ./ >/dev/null)
fi

work="$(mktemp -d "${TMPDIR:-/var/tmp}/rockfling-repro.XXXXXX")"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
version="$(dpkg-parsechangelog -l "$project/debian/changelog" -S Version)"
first="$work/a/rockfling-$version"
second="$work/second/deeper/src"
for d in "$first" "$second"; do
  mkdir -p "$d"
  git -C "$project" archive --format=tar "$commit" | tar -C "$d" -xf -
done
chown -R 65534:65534 "$work/second"
chmod 755 "$work/a" "$work/second" "$work/second/deeper"
jobs="$(nproc)"
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# build NAME DIR HOST USER_ID UMASK TZ LOCALE JOBS [WRAPPER...]
build() {
  local name="$1" dir="$2" host="$3" uid="$4" mask="$5" zone="$6" locale="$7" jobs="$8" start=$SECONDS
  shift 8
  local user home=/root
  user="$(getent passwd "$uid" | cut -d: -f1)"
  [ "$uid" -eq 0 ] || home=/nonexistent
  say "$name build: $dir as $user on host $host, umask $mask, TZ=$zone, LC_ALL=$locale, $jobs jobs${1:+, under $*}"
  if ! unshare --uts /bin/bash -c '
      hostname "$1"; shift
      uid="$1" mask="$2" dir="$3"; shift 3
      exec setpriv --reuid="$uid" --regid="$uid" --clear-groups /bin/bash -c '\''umask "$1"; cd "$2"; shift 2; exec "$@"'\'' \
        run "$mask" "$dir" "$@"' \
      build "$host" "$uid" "$mask" "$dir" \
      env -i PATH="$path" HOME="$home" USER="$user" LOGNAME="$user" TZ="$zone" LC_ALL="$locale" \
        CCACHE_DISABLE=1 DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
        "$@" dpkg-buildpackage -us -uc -b -Pnocheck >"$work/$name.log" 2>&1; then
    tail -40 "$work/$name.log" >&2
    fail "the $name build failed (above: the end of its log)"
  fi
  say "$name build took $((SECONDS - start)) s"
}

later=()
command -v faketime >/dev/null && later=(faketime -f +400d)
start=$SECONDS
if [ -n "$reuse" ] && compgen -G "$reuse/*.deb" >/dev/null; then
  # Built from the same commit by another build that already ran.
  [ "$(dpkg-deb -f "$(compgen -G "$reuse/*.deb" | head -1)" Version)" = "$version" ] ||
    fail "$reuse holds packages of another version than $version"
  cp "$reuse"/*.deb "$work/a/"
  say "first build: the packages that already stand in $reuse"
else
  [ -z "$reuse" ] || say "$reuse holds no .deb: both builds run here"
  build first "$first" rockfling-first 0 0022 UTC C.UTF-8 "$jobs"
fi
build second "$second" builder-two 65534 0002 XYZ-13:45 C "$((jobs + 1))" "${later[@]}"

# Every package either build made, matched by name.
a=() b=()
for f in "$work"/a/*.deb; do [ -e "$f" ] && a+=("$(basename "$f")"); done
for f in "$work"/second/deeper/*.deb; do [ -e "$f" ] && b+=("$(basename "$f")"); done
[ ${#a[@]} -gt 0 ] || fail "the first build made no .deb"
[ "${a[*]}" = "${b[*]}" ] || fail "the builds made different packages: ${a[*]} and ${b[*]}"
if [ -n "${ROCKFLING_REPRO_KEEP:-}" ]; then
  mkdir -p "$ROCKFLING_REPRO_KEEP/second"
  cp "$work"/a/*.deb "$work"/a/*.changes "$work"/a/*.buildinfo "$ROCKFLING_REPRO_KEEP/"
  cp "$work"/second/deeper/*.deb "$ROCKFLING_REPRO_KEEP/second/"
fi
status=0
for deb in "${a[@]}"; do
  if cmp -s "$work/a/$deb" "$work/second/deeper/$deb"; then
    say "same bytes: $deb ($(sha256sum <"$work/a/$deb" | cut -c1-16))"
  else
    status=1
    say "DIFFERENT: $deb; diffoscope says:"
    diffoscope --text - "$work/a/$deb" "$work/second/deeper/$deb" || true
  fi
done
[ "$status" -eq 0 ] || fail "the two builds of $commit differ"
say "reproducible: $commit ($(. /etc/os-release && echo "$PRETTY_NAME")), both builds in $((SECONDS - start)) s"
