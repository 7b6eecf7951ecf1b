#!/usr/bin/env bash
# Fails on an include that runs back up the floors, or on a Qt header below
# the runtime's Qt side. The floors, top to bottom:
#   windows/ -> rules/ -> runtime/qt -> runtime/forms -> runtime/services
# and windows/ and rules/ reach the runtime only through its toolkit-free
# floors (forms and services). Tests, tools, benchmarks, the test support and
# main.cpp stand outside the house and may include any floor.
set -euo pipefail
cd "$1"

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
  while IFS=: read -r line target; do
    fine=""
    for prefix in $ok; do [[ $target == "$prefix"* ]] && fine=1; done
    if [ -z "$fine" ]; then
      echo "$file:$line: includes \"$target\", which is not on its floor or below"
      faults=$((faults + 1))
    fi
  done < <(grep -n '^#include "' "$file" | sed 's/^\([0-9]*\):#include "\([^"]*\)".*/\1:\2/' || true)
  if [[ $file != runtime/qt/* ]]; then
    while IFS= read -r hit; do
      echo "$file:$hit: a Qt header outside runtime/qt"
      faults=$((faults + 1))
    done < <(grep -n -E '^#include <(Q[A-Za-z]*|qt[a-z]*/[^>]*)>' "$file" | cut -d: -f1,2 || true)
  fi
done
if [ "$faults" -gt 0 ]; then
  echo "FAIL: $faults include(s) against the floors"
  exit 1
fi
echo "ok: every include runs down the floors, and Qt stays in runtime/qt ($(echo "$files" | wc -l) files)"
