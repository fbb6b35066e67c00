#!/usr/bin/env bash
# translations.sh update [PART...]: brings translations/velmora_<part>_{it,en}.ts up to date
#   with the texts of the part's sources (new texts come in unfinished, vanished ones go).
# translations.sh check: fails, naming them, when a source text has no finished translation in
#   one of the files (a text added without translations), or when a file holds a text that is no
#   longer in the sources.
# The parts, each with its own pair of files so that work on one does not touch the others:
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
declare -A parts=(
  [core]="src/engine src/packet src/model src/link src/programming src/sim src/session"
  [cli]="src/cli"
  [report]="src/report"
  [app]="src/app src/gui/common src/gui/startup"
  [gui]="src/gui/editor src/gui/transfer src/gui/eventlog src/gui/status src/gui/catalogue"
)
languages=(it en)
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for c in /usr/lib/qt6/bin/lupdate lupdate6 lupdate; do
    if command -v "$c" >/dev/null 2>&1; then lupdate=$c; break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 2; }

run_lupdate() { # part, ts files...
  local part=$1; shift
  local dirs=()
  for d in ${parts[$part]}; do dirs+=("$root/$d"); done
  # No source locations in the files: line numbers would change them at every edit.
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,inc "${dirs[@]}" -ts "$@"
}

cmd=${1:-}
shift || true
case "$cmd" in
  update)
    selected=("$@")
    ((${#selected[@]})) || selected=("${!parts[@]}")
    for part in "${selected[@]}"; do
      [ -n "${parts[$part]:-}" ] || { echo "unknown part: $part" >&2; exit 2; }
      files=()
      for l in "${languages[@]}"; do
        files+=("$root/translations/velmora_${part}_${l}.ts")
        [ -f "${files[-1]}" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s"></TS>\n' \
          "$([ "$l" = it ] && echo it_IT || echo en_GB)" >"${files[-1]}"
      done
      run_lupdate "$part" "${files[@]}"
    done
    ;;
  check)
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    status=0
    for part in "${!parts[@]}"; do
      for l in "${languages[@]}"; do
        src="$root/translations/velmora_${part}_${l}.ts"
        copy="$tmp/velmora_${part}_${l}.ts"
        if [ ! -f "$src" ]; then echo "missing: translations/velmora_${part}_${l}.ts"; status=1; continue; fi
        cp "$src" "$copy"
        run_lupdate "$part" "$copy" >/dev/null
        python3 - "$copy" "translations/velmora_${part}_${l}.ts" "$src" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
copy, name, original = sys.argv[1:4]
bad = []
for ctx in ET.parse(copy).getroot().iter("context"):
    cname = ctx.findtext("name")
    for m in ctx.iter("message"):
        t = m.find("translation")
        kind = t.get("type") if t is not None else "unfinished"
        if kind in ("unfinished", "vanished", "obsolete") or t is None or not (t.text or "").strip() and not t.findall("numerusform"):
            bad.append(f"{name}: {cname}: {kind or 'empty'}: {m.findtext('source')!r}")
# Texts the file holds that the sources no longer have: lupdate -no-obsolete dropped them.
def keys(path):
    return {(c.findtext("name"), m.findtext("source"), m.findtext("comment"))
            for c in ET.parse(path).getroot().iter("context") for m in c.iter("message")}
for cname, src, _ in sorted(keys(original) - keys(copy), key=str):
    bad.append(f"{name}: {cname}: no longer in the sources: {src!r}")
for line in bad:
    print(line)
sys.exit(1 if bad else 0)
PY
      done
    done
    exit $status
    ;;
  *)
    sed -n '2,7p' "$0" >&2
    exit 2
    ;;
esac
