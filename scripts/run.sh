#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program in demo mode: a throw-away
# catalogue with one installation of every model and the simulated panel. Extra arguments go
# to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/src/app/velmora" --demo "$@"
