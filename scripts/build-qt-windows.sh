#!/usr/bin/env bash
# build-qt-windows.sh: builds Qt for 64-bit Windows from Debian's own qt6-base source with
# mingw-w64, once, into a cache outside the tree, and prints the folder it is installed in.
# Later runs reuse the cache while the recipe (this script and the toolchain) is unchanged.
set -euo pipefail
cd "$(dirname "$0")/.."

version=6.4.2
cache=${NORVEL_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/norvel/qt-$version-mingw-w64}
prefix=$cache/prefix
recipe=$(cat "$0" cmake/mingw-w64.cmake | sha256sum | cut -c1-16)

# Qt's install names the toolchain by its path, so a cache that was moved is built again.
if [[ -f $prefix/.recipe && $(<"$prefix/.recipe") == "$recipe" ]] &&
    grep -qF "$cache/toolchain.cmake" "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"; then
    echo "$prefix"
    exit 0
fi

# Everything below goes to stderr, so that stdout carries the folder alone.
exec 3>&1 1>&2
rm -rf "$cache"
mkdir -p "$cache"
# Qt's install remembers the toolchain it was built with; a copy keeps the cache independent
# of the clone that built it.
cp cmake/mingw-w64.cmake "$cache/toolchain.cmake"

echo "Fetching Debian's Qt $version source into $cache"
(cd "$cache" && apt-get source -qq qt6-base >/dev/null 2>&1)
src=$(echo "$cache"/qt6-base-$version*/)
[[ -x $src/configure ]] || { echo "no Qt source in $cache" >&2; exit 1; }

# Leaves out the Direct2D platform plugin, a second copy of the Windows one that Norvel never
# loads, and the minimal platform, which no test or program asks for.
sed -i -e '/add_subdirectory(direct2d)/d' -e '/add_subdirectory(minimal)$/d' \
    "$src/src/plugins/platforms/CMakeLists.txt"

# Bundled third-party libraries, since none exist for mingw-w64 in Debian. Debian's source lacks
# the pen-tablet header the Windows platform plugin includes, hence no tablet events. Left out:
# what Norvel does not use. Direct2D stays: without it Qt 6.4 leaves the DirectWrite font
# engine out of Qt Gui while Print Support and the Windows platform still use it.
mkdir -p "$cache/build"
cd "$cache/build"
"$src/configure" -prefix "$prefix" \
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
    -release -shared -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -no-feature-tabletevent \
    -no-feature-network -no-feature-sql -no-feature-concurrent -no-feature-xml \
    -no-feature-vulkan -no-feature-gif -no-feature-jpeg \
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter \
    -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz -qt-libpng -qt-libjpeg \
    -qt-host-path /usr \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_TOOLCHAIN_FILE="$cache/toolchain.cmake" >configure.log 2>&1 ||
    { tail -40 configure.log >&2; exit 1; }

started=$SECONDS
cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -40 build.log >&2; exit 1; }
cmake --install . --strip >install.log 2>&1
echo "$recipe" >"$prefix/.recipe"
echo "Qt for Windows built in $((SECONDS - started)) s"
# The sources and objects are not needed again.
rm -rf "$cache/build" "$src" "$cache"/qt6-base_*
echo "$prefix" >&3
