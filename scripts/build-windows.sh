#!/usr/bin/env bash
# build-windows.sh [cmake options...]: builds Norvel for 64-bit Windows with mingw-w64.
# Qt for Windows is built once into a cache outside the tree (scripts/build-qt-windows.sh);
# then build-windows/ receives
#   Norvel/                 the program folder, self-contained: run it, copy it
#   Norvel-<version>-win64.zip  the same folder as a portable ZIP
#   medium/                 the installation medium: Starter.exe, Data/Norv_Chs.exe and
#                           Data/Norv_Eng.exe
# and build-windows/build/ is the build tree, tests included (scripts/test.sh runs them
# under wine).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
qt=$(scripts/build-qt-windows.sh)
out=$PWD/build-windows
build=$out/build

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DNORVEL_MEDIUM_DIR="$out/medium" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

rm -rf "$out/Norvel"
cmake --install "$build" --prefix "$out/Norvel" --strip >/dev/null
(cd "$build" && cpack -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
cmake --build "$build" --target medium >/dev/null
echo "Windows: $out/Norvel, $(ls "$out"/Norvel-*-win64.zip), $out/medium"
