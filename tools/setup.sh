# Sourced by ./play and ./check: installs what is missing on a Debian 12 or
# 13 machine. ./play needs tools/packages-play.txt; ./check needs that list
# and tools/packages-check.txt.
set -euo pipefail

ROCKFLING_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# rockfling_install_packages play|check
rockfling_install_packages() {
  local wanted missing=() lists=("$ROCKFLING_ROOT/tools/packages-play.txt")
  [ "$1" = check ] && lists+=("$ROCKFLING_ROOT/tools/packages-check.txt")
  wanted=$(cat "${lists[@]}" | grep -v '^#' | grep -v '^$')
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run this, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# Configures and builds one of the presets in CMakePresets.json.
rockfling_build() {
  cd "$ROCKFLING_ROOT"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}
