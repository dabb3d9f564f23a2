#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three ways: a normal build,
# a build under AddressSanitizer and UndefinedBehaviorSanitizer, and short libFuzzer runs;
# then every program and its tests cross-built for Windows and run under wine, with radio
# sessions through a COM port of wine and the installer. The normal build's Debian package
# is checked with lintian, when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT

# run_ctest BUILD_DIR [ctest options...]: runs and remembers ctest's closing count.
run_ctest() {
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure "$@" | tee -a "$summary"
}

echo "== Normal build"
scripts/build.sh build
run_ctest build --parallel "$jobs"

echo "== Debian package"
if command -v lintian >/dev/null; then
    cmake --build build --target package >/dev/null
    # Any line lintian prints is a finding; --allow-root keeps its notice about root quiet.
    findings=$(lintian --allow-root build/norvel_*.deb 2>&1) || true
    if [[ -n $findings ]]; then
        echo "$findings"
        exit 1
    fi
    echo "lintian: nothing to report"
else
    echo "lintian is not installed: the package is not checked"
fi

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DNORVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_ctest build-asan --parallel "$jobs"

echo "== libFuzzer"
cmake -S . -B build-fuzz -G Ninja -DNORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target norvel_fuzzers
run_ctest build-fuzz -L fuzz

echo "== Windows (mingw-w64 cross build, its tests, a COM port and the installer under wine)"
(
    # Headless and unattended: no display, no wine messages, no offers to install Mono or
    # Gecko, and a fresh prefix of its own in the build folder.
    unset DISPLAY WAYLAND_DISPLAY
    export WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    scripts/build-windows.sh -DNORVEL_RADIO_SIM="$PWD/build/bin/norvel-radio-sim"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
    run_ctest build-windows/build --parallel "$jobs"
)

# ctest stops the script on any failure, so every count here is a pass.
passed=$(awk '/tests passed, 0 tests failed out of/ { sum += $NF } END { print sum }' "$summary")
echo "all: $passed passed, 0 failed"
