#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in demo mode.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x "$root/build/src/shell/velmora" ]; then
  exec "$root/build/src/shell/velmora" --demo "$@"
fi
exec "$root/build/src/cli/velmora-cli" --help "$@"
