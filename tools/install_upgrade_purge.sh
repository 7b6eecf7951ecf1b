#!/usr/bin/env bash
# Inside a fresh Debian root (tools/fresh-root, see tools/check_install.sh):
# installs the package alone and plays it, removes and purges it, and then
# does the same as an upgrade from an earlier package, with the window under
# Xvfb. After each purge not a file is left that was not there before.
# Usage (as root, in a chroot only: it installs and purges packages):
#   install_upgrade_purge.sh NEW.deb OLD.deb
set -euo pipefail
new="$(realpath "$1")"; old="$(realpath "$2")"
say() { echo "install_upgrade_purge: $*" >&2; }
fail() { say "FAIL: $*"; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "run as root"
# Refuse to change a real machine's packages: only in tools/fresh-root's
# clone, in a fresh root.
[ "$(realpath "$0")" = /root/project/tools/install_upgrade_purge.sh ] \
  || fail "not in a fresh root's clone: run it through tools/check_install.sh"
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export DEBIAN_FRONTEND=noninteractive
apt() { apt-get -y -q -o Dpkg::Use-Pty=0 "$@" >>"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log" >&2; fail "apt-get $*"; }; }
new_version="$(dpkg-deb -f "$new" Version)"
old_version="$(dpkg-deb -f "$old" Version)"
dpkg --compare-versions "$new_version" gt "$old_version" || fail "$new_version is not newer than $old_version"

# Every file and folder of the root but what the system changes on its own
# (the kernel's file systems, caches, logs, apt's lists, dpkg's database,
# /root with the project); dpkg's per-package files and the installed
# packages with their versions and states.
snapshot() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /var/tmp \
    -o -path /var/cache -o -path /var/log -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /root \) \
    -prune -o -print | sort
  ls /var/lib/dpkg/info | sed 's|^|/var/lib/dpkg/info/|'
  dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\n' | sed 's/^/package: /'
}
# What systemd leaves when a dependency's Recommends bring it in and it is
# purged again: its machine id, /etc/mtab, the locale and console settings
# it writes on Debian 13, the backups that adding its users makes of the
# account files, and its state folders. They
# are systemd's, never the game's; anything else left over fails.
systemd_leaves='^\+(/etc/machine-id|/etc/mtab|/etc/default/locale|/etc/vconsole.conf|/etc/(passwd|group|shadow|gshadow)-|/var/lib/private|/var/lib/systemd(/.*)?)$'
same_as() {  # BEFORE-SNAPSHOT WHEN
  snapshot >"$work/after"
  diff -U0 "$1" "$work/after" | grep -E '^[-+][^-+]' >"$work/diff" || true
  grep -Ev "$systemd_leaves" "$work/diff" >"$work/left" || true
  [ ! -s "$work/left" ] || fail "$2 leaves the root changed:$(echo; head -40 "$work/left")"
  if [ -s "$work/diff" ]; then say "left by systemd, not by the game: $(tr '\n' ' ' <"$work/diff")"; fi
}
purge() {  # BEFORE-SNAPSHOT
  local extra
  apt remove rockfling
  [ ! -e /usr/games/rockfling ] || fail "removed, yet /usr/games/rockfling is there"
  # A package without configuration files is forgotten once removed (apt
  # no longer finds it to purge), so dpkg purges what may be left.
  dpkg --purge rockfling >>"$work/apt.log" 2>&1 || fail "dpkg --purge rockfling: $(tail -5 "$work/apt.log")"
  # What came with the game goes with it, also what another package only
  # recommends (apt keeps those by default).
  apt autoremove --purge -o APT::AutoRemove::RecommendsImportant=false -o APT::AutoRemove::SuggestsImportant=false
  # apt never autoremoves some packages that the dependencies' Recommends
  # bring (Debian 13 keeps systemd, which is protected): whatever is
  # installed now and was not before goes explicitly.
  extra="$(comm -13 <(awk '$1 == "package:" { print $3 }' "$1" | sort) <(dpkg-query -W -f '${Package}\n' | sort))"
  if [ -n "$extra" ]; then
    say "purging what came with the game's dependencies and apt keeps: $(echo $extra)"
    apt purge --allow-remove-essential $extra
    apt autoremove --purge -o APT::AutoRemove::RecommendsImportant=false -o APT::AutoRemove::SuggestsImportant=false
  fi
  ! dpkg-query -W rockfling >/dev/null 2>&1 || fail "dpkg still knows rockfling: $(dpkg-query -W -f '${db:Status-Abbrev}' rockfling)"
}
plays_version() {  # VERSION: --version with no display at all names its upstream part
  local out upstream="${1#*:}"
  upstream="${upstream%-*}"
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM rockfling --version 2>&1)" || fail "rockfling --version: $out"
  [ "$out" = "rockfling $upstream" ] || fail "rockfling --version printed '$out', not 'rockfling $upstream' (package $1)"
  [ "$(command -v rockfling)" = /usr/games/rockfling ] || fail "rockfling runs from $(command -v rockfling)"
}
installed_is() {  # VERSION
  [ "$(dpkg-query -W -f '${db:Status-Abbrev}${Version}' rockfling)" = "ii $1" ] \
    || fail "installed: $(dpkg-query -W -f '${db:Status-Abbrev}${Version}' rockfling), not $1"
  out="$(dpkg --verify rockfling 2>&1)" || fail "dpkg --verify: $out"
  [ -z "$out" ] || fail "dpkg --verify: $out"
}
export PATH="$PATH:/usr/games"

apt update
snapshot >"$work/bare"

# 1. Alone: apt brings every dependency; the program answers with no display.
apt install "$new"
installed_is "$new_version"
plays_version "$new_version"
purge "$work/bare"
same_as "$work/bare" "installing $new_version alone, then purging it,"
say "alone: $new_version installs, answers --version, removes and purges to the bare root"

# 2. An upgrade from the earlier package; the tools to see the window come
# after it and go before it is purged (while they are there, apt keeps what
# they could use of the game's dependencies, the fonts among them).
snapshot >"$work/before"
apt install "$old"
installed_is "$old_version"
plays_version "$old_version"
apt install "$new"
installed_is "$new_version"
plays_version "$new_version"
# Nothing of the earlier package's that this one does not ship is left.
dpkg-deb -c "$old" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$work/old.files"
dpkg-deb -c "$new" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort >"$work/new.files"
for f in $(comm -23 "$work/old.files" "$work/new.files"); do
  [ ! -e "$f" ] || fail "the upgrade left $f of $old_version"
done

# The window: Xvfb, the game, its black splash at the screen centre.
tools=(xvfb xauth xdotool x11-utils imagemagick)
apt install --no-install-recommends "${tools[@]}"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 & xvfb=$!
for _ in $(seq 100); do grep -q . "$work/display" 2>/dev/null && break; sleep 0.1; done
display=":$(head -1 "$work/display")"
[ "$display" != ":" ] || fail "Xvfb reported no display"
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" rockfling 2>"$work/stderr" & game=$!
found=""
for _ in $(seq 100); do
  if DISPLAY="$display" xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; then found=1; break; fi
  sleep 0.1
done
[ -n "$found" ] || fail "the upgraded program showed no window; its stderr: $(cat "$work/stderr")"
for _ in $(seq 50); do
  pixel="$(DISPLAY="$display" import -window root -crop 1x1+375+315 txt:- | tail -1)"
  echo "$pixel" | grep -q "#000000" && break
  sleep 0.1
done
echo "$pixel" | grep -q "#000000" || fail "no black splash at the screen centre: $pixel"
kill "$game"; wait "$game" 2>/dev/null || true
kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
game="" xvfb=""
rm -rf "$work/runtime"
apt purge "${tools[@]}"

purge "$work/before"
same_as "$work/before" "upgrading $old_version to $new_version, then purging it,"
say "upgrade: $old_version -> $new_version upgrades, shows its window, removes and purges to the root before"
say "ok ($(. /etc/os-release && echo "$PRETTY_NAME"))"
