#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when any is missing.
set -euo pipefail
pkgs=(g++ make cmake ninja-build pkg-config ccache
      qt6-base-dev qt6-serialport-dev qt6-websockets-dev libqt6opengl6-dev qt6-translations-l10n
      qt6-l10n-tools qt6-tools-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      openssl libssl3 ca-certificates xvfb xauth imagemagick fonts-dejavu-core socat poppler-utils
      clang libclang-rt-14-dev
      libqt6sql6-sqlite libqt6sql6-psql postgresql)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
