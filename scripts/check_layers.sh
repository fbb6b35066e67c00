#!/usr/bin/env bash
# check_layers.sh [ROOT]: every #include in src/ points down the stack of folders, never up or
# sideways, and nothing includes app/. Prints each offending line and exits 1; prints nothing
# and exits 0 when the layering holds. Run as a test (ctest -R Layers).
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root/src" || exit 2

core="engine packet model link programming sim session"
# What each folder may include besides itself, lowest first.
allowed() {
  case $1 in
  engine) echo "" ;;
  packet) echo "engine" ;;
  model) echo "engine packet" ;;
  link) echo "engine packet model" ;;
  programming) echo "engine packet model link" ;;
  sim) echo "engine packet model link programming" ;;
  session) echo "engine packet model link programming sim" ;;
  report) echo "$core" ;;
  cli) echo "$core report" ;;
  gui/common) echo "$core" ;;
  gui/startup | gui/status | gui/transfer) echo "$core gui/common" ;;
  gui/editor) echo "$core report gui/common gui/transfer" ;;
  gui/eventlog | gui/catalogue) echo "$core report gui/common gui/transfer gui/editor" ;;
  app) echo "$core report gui/common gui/startup gui/status gui/transfer gui/editor gui/eventlog gui/catalogue" ;;
  *) echo "?" ;;
  esac
}

# The folder an include path or a source path belongs to: gui/X for the windows, else the
# first component.
folder() {
  case $1 in
  gui/*) echo "$1" | cut -d/ -f1-2 ;;
  */*) echo "${1%%/*}" ;;
  *) echo "" ;;
  esac
}

status=0
while IFS= read -r file; do
  from=$(folder "$file")
  ok=" $from $(allowed "$from") "
  if [ "$ok" = " $from ? " ]; then
    echo "$file: folder '$from' has no place in the layering"
    status=1
    continue
  fi
  while IFS= read -r line; do
    path=${line#*\"}
    path=${path%%\"*}
    to=$(folder "$path")
    # Includes without a folder are siblings of the including file.
    [ -z "$to" ] && continue
    [ -d "$to" ] || continue
    case $ok in
    *" $to "*) ;;
    *)
      echo "$file includes $path: $from may not depend on $to"
      status=1
      ;;
    esac
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file")
done < <(find . \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print | sed 's|^\./||' | grep '/' )
exit $status
