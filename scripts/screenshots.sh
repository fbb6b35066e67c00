#!/usr/bin/env bash
# screenshots.sh DIR: renders every window of the desktop program (start-up, password, wait,
# catalogue, model picker, every main-window page) from a demo catalogue into PNG files in DIR,
# without a display. SCALE=2 renders at 200 %. BUILD=dir picks another build folder.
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
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="${SCALE:-1}" \
  "$build/src/app/velmora" --screenshots "$dir" 2> >(grep -v 'This plugin does not support' >&2)
