#!/usr/bin/env bash
# Installs the Debian 12 packages Norvel needs to build, run and test; skips apt when all are there.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-tools-dev-tools libgl-dev
    libgtest-dev libgmock-dev
    fonts-noto-cjk fonts-liberation qt6-translations-l10n
    xvfb xauth poppler-utils
    fp-utils dpkg-dev desktop-file-utils help2man lintian
    g++-mingw-w64-x86-64-posix wine64 googletest
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
