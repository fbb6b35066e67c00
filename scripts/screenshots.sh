#!/usr/bin/env bash
# screenshots.sh DIR: renders every window of the desktop program (start-up, password, wait,
# catalogue, model picker, every main-window page) from a demo catalogue into PNG files in DIR,
# without a display. SCALE=2 renders at 200 %. BUILD=dir picks another build folder.
# SCREEN=WxH renders on a screen of that many pixels (SCREEN=1366x768 a site laptop,
# SCREEN=1920x1080 SCALE=2 a full-HD screen at 200 %), the main window filling its available area;
# without SCREEN the screen is 1920x1200 and the windows have their usual sizes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: screenshots.sh DIR}
build=${BUILD:-$root/build}
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  bash "$root/scripts/deps.sh"
  bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
cmake --build "$build" -j 2 --target velmora >/dev/null
mkdir -p "$dir"
screen=${SCREEN:-1920x1200}
if [[ ! $screen =~ ^([0-9]+)x([0-9]+)$ ]]; then
  echo "SCREEN: WIDTHxHEIGHT, not $screen" >&2
  exit 2
fi
config=$(mktemp --suffix=.json)
trap 'rm -f "$config"' EXIT
printf '{"screens":[{"name":"screen","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}\n' \
  "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >"$config"
fit=()
[ -n "${SCREEN:-}" ] && fit=(VELMORA_SCREEN_FIT=1)
env "${fit[@]}" QT_QPA_PLATFORM="offscreen:configfile=$config" QT_SCALE_FACTOR="${SCALE:-1}" \
  "$build/src/app/velmora" --screenshots "$dir" 2> >(grep -v 'This plugin does not support' >&2)
