#!/usr/bin/env bash
# Fails where the code runs back up the floors. The floors, top to bottom:
#   windows/ -> rules/ -> runtime/qt -> runtime/forms -> runtime/services
# and windows/ and rules/ reach the runtime only through its toolkit-free
# floors (forms and services). Tests, tools, benchmarks, the test support and
# main.cpp stand outside the house and may include any floor.
#
#   check_layers.sh <source folder> [<build folder> [<core objects>]]
#
# It reads three things:
# - the includes: each runs down the floors, and Qt headers stay in
#   runtime/qt;
# - inside runtime/qt, the includes again, against the levels listed below:
#   a file includes files of its own level or below, and every file is
#   placed;
# - with the core library's objects (';'-separated, as CMake lists them; by
#   default every object under the build folder's rockfling_core.dir), the
#   symbols: no object may use a function or data that an object of a
#   higher floor defines, the call an include can hide (a declaration in a
#   lower header, its definition up the house).
set -euo pipefail
source_dir=$1
build_dir=${2:-}
objects_list=${3:-}
cd "$source_dir"

# runtime/qt in levels, bottom to top, by file name without .h or .cpp.
qt_levels=(
  # Conversions to Qt's types; the pictures' pixels and their loading; the
  # gate every input passes; the scroll bar's style; closed windows kept a
  # moment.
  "convert pixels image deliver scroll_bar_style window_retirement"
  # How assistive technology hears of changes; the interfaces of the
  # windowless pictures and labels and how long they live; a window's list
  # of children.
  "accessible_tree"
  # The window, which paints its windowless controls and routes their input.
  "form_widget"
  # The controls' views.
  "painted_view label_view picture_view button_widget scroll_bar_widget"
  # What assistive technology finds of windows, buttons and the level bar,
  # and the game's announcements.
  "accessible"
  # A window built from its design.
  "form_view"
  # The host, and the start of the program.
  "host translations start_watch program"
)

declare -A qt_level_of
for level in "${!qt_levels[@]}"; do
  for name in ${qt_levels[$level]}; do qt_level_of[$name]=$level; done
done
# The level of a runtime/qt file into `level`, or nothing if the list does
# not place it.
qt_level() {
  local stem=${1##*/}
  stem=${stem%.*}
  level=${qt_level_of[$stem]:-}
}

# What each floor may include, as path prefixes.
allowed() {
  case "$1" in
    runtime/services/*) echo "runtime/services/" ;;
    runtime/forms/*) echo "runtime/forms/ runtime/services/" ;;
    runtime/qt/*) echo "runtime/qt/ runtime/forms/ runtime/services/" ;;
    rules/*) echo "rules/ runtime/forms/ runtime/services/" ;;
    windows/*) echo "windows/ rules/ runtime/forms/ runtime/services/" ;;
  esac
}

faults=0
files=$(git ls-files 'runtime/services/*' 'runtime/forms/*' 'runtime/qt/*' 'rules/*' 'windows/*' | grep -E '\.(h|cpp)$')
for file in $files; do
  ok=$(allowed "$file")
  own_level=""
  if [[ $file == runtime/qt/* ]]; then
    qt_level "$file"
    own_level=$level
    if [ -z "$own_level" ]; then
      echo "$file: on no level of runtime/qt: place it in tools/check_layers.sh's list"
      faults=$((faults + 1))
    fi
  fi
  while IFS=: read -r line target; do
    fine=""
    for prefix in $ok; do [[ $target == "$prefix"* ]] && fine=1; done
    if [ -z "$fine" ]; then
      echo "$file:$line: includes \"$target\", which is not on its floor or below"
      faults=$((faults + 1))
    elif [ -n "$own_level" ] && [[ $target == runtime/qt/* ]]; then
      qt_level "$target"
      target_level=$level
      if [ -z "$target_level" ]; then
        echo "$file:$line: includes \"$target\", which is on no level of runtime/qt"
        faults=$((faults + 1))
      elif [ "$target_level" -gt "$own_level" ]; then
        echo "$file:$line: includes \"$target\" (runtime/qt level $target_level), above its own level $own_level"
        faults=$((faults + 1))
      fi
    fi
  done < <(grep -n '^#include "' "$file" | sed 's/^\([0-9]*\):#include "\([^"]*\)".*/\1:\2/' || true)
  if [[ $file != runtime/qt/* ]]; then
    while IFS= read -r hit; do
      echo "$file:$hit: a Qt header outside runtime/qt"
      faults=$((faults + 1))
    done < <(grep -n -E '^#include <(Q[A-Za-z]*|qt[a-z]*/[^>]*)>' "$file" | cut -d: -f1,2 || true)
  fi
done
file_count=$(echo "$files" | wc -l)

# The symbols. Only what an object of the core defines is judged: Qt's and
# the C++ library's symbols are on no floor. Only strong definitions count:
# an inline function or a template instantiated in several objects is
# defined weakly in each, and belongs to whoever includes its header, which
# the include rules judge. moc's objects (rockfling_core_autogen) are
# runtime/qt's: every class they serve is there. The embedded pictures and
# catalogues (rcc's qrc_*.cpp) define nothing but their data and start-up
# functions, and are left out: Qt 6.4 builds them into libraries of their
# own, Qt 6.8 among the core's objects.
symbol_report=""
if [ -n "$build_dir" ]; then
  core_dir="$build_dir/CMakeFiles/rockfling_core.dir"
  if [ -n "$objects_list" ]; then
    IFS=';' read -r -a objects <<<"$objects_list"
  else
    mapfile -t objects < <(find "$core_dir" -name '*.o' | sort)
  fi
  if [ "${#objects[@]}" -eq 0 ]; then
    echo "FAIL: no objects of rockfling_core under $core_dir: build it first"
    exit 1
  fi
  symbols=$(mktemp)
  trap 'rm -f "$symbols"' EXIT
  for object in "${objects[@]}"; do
    [ -f "$object" ] || {
      echo "FAIL: $object is missing: build rockfling_core first"
      exit 1
    }
  done
  # One line a symbol: floor, object, kind (D defined, U used), name.
  "${NM:-nm}" -A "${objects[@]}" | awk -v core="$core_dir/" '
    {
      split($0, part, ".o:")
      object = part[1] ".o"
      if (index(object, core) == 1) object = substr(object, length(core) + 1)
      sub(/^\.\//, "", object)
      if (object ~ /^windows\//) floor = "windows"
      else if (object ~ /^rules\//) floor = "rules"
      else if (object ~ /^(runtime\/qt|rockfling_core_autogen)\//) floor = "runtime/qt"
      else if (object ~ /^runtime\/forms\//) floor = "runtime/forms"
      else if (object ~ /^runtime\/services\//) floor = "runtime/services"
      else if (object ~ /(^|\/)qrc_[^\/]*\.o$/) next
      else { if (!(object in told)) print "NOFLOOR", object; told[object] = 1; next }
      n = split(substr($0, length(part[1]) + 4), field, " ")
      if (field[1] == "U") print floor, object, "U", field[2]
      else if (n == 3 && field[2] ~ /^[TDBRGSC]$/) print floor, object, "D", field[3]
    }' >"$symbols"
  while read -r _ object; do
    echo "$object: an object on no floor"
    faults=$((faults + 1))
  done < <(grep '^NOFLOOR ' "$symbols" || true)
  # Each used symbol that a higher floor defines is a fault.
  report=$(awk '
    BEGIN { rank["runtime/services"] = 1; rank["runtime/forms"] = 2; rank["runtime/qt"] = 3; rank["rules"] = 4; rank["windows"] = 5 }
    $1 == "NOFLOOR" { next }
    FNR == NR { if ($3 == "D") { where[$4] = $1; by[$4] = $2 }; next }
    $3 == "U" && ($4 in where) {
      judged++
      if (rank[where[$4]] > rank[$1]) print "FAULT", $2, $1, $4, by[$4], where[$4]
      next
    }
    $3 == "U" { outside++ }
    END { print "COUNT", judged + 0, outside + 0 }' "$symbols" "$symbols")
  while read -r tag object floor symbol definer definer_floor; do
    [ "$tag" == "FAULT" ] || continue
    echo "$object ($floor) uses $(echo "$symbol" | "${CXXFILT:-c++filt}"), defined by $definer ($definer_floor), a higher floor"
    faults=$((faults + 1))
  done <<<"$report"
  read -r _ judged outside < <(grep '^COUNT ' <<<"$report")
  symbol_report=", and no object of the core uses a symbol a higher floor defines (${#objects[@]} objects; $judged uses of the core's own symbols judged, $outside of Qt's and the C++ library's left out)"
fi

if [ "$faults" -gt 0 ]; then
  echo "FAIL: $faults fault(s) against the floors"
  exit 1
fi
echo "ok: every include runs down the floors and, in runtime/qt, down its levels; Qt stays in runtime/qt ($file_count files)$symbol_report"
