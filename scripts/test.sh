#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three ways: a normal build,
# a build under AddressSanitizer and UndefinedBehaviorSanitizer, and short libFuzzer runs;
# then every program and its tests cross-built for Windows and run under wine, with radio
# sessions through a COM port of wine and the installer. The normal build's Debian package
# is checked with lintian, when it is installed. Prints each stage's time at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
summary=$(mktemp)
times=$(mktemp)
qt_log=$(mktemp)
qt_pid=
# Ends a Qt build still running in the background when the run fails.
cleanup() {
    [[ -z $qt_pid ]] || kill -- "-$qt_pid" 2>/dev/null || true
    rm -f "$summary" "$times" "$qt_log"
}
trap cleanup EXIT

# stage NAME COMMAND...: runs COMMAND and remembers how long it took.
stage() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@"
    printf '%-58s %5d s\n' "$name" $((SECONDS - started)) >>"$times"
}

# run_ctest BUILD_DIR [ctest options...]: runs and remembers ctest's closing count.
run_ctest() {
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure "$@" | tee -a "$summary"
}

normal_stage() {
    scripts/build.sh build
    run_ctest build --parallel "$jobs"
    if command -v lintian >/dev/null; then
        cmake --build build --target package >/dev/null
        # Any line lintian prints is a finding; --allow-root keeps its notice about root quiet.
        findings=$(lintian --allow-root build/norvel_*.deb 2>&1) || true
        if [[ -n $findings ]]; then
            echo "$findings"
            exit 1
        fi
        echo "Debian package: lintian has nothing to report"
    else
        echo "lintian is not installed: the package is not checked"
    fi
}

sanitizer_stage() {
    scripts/build.sh build-asan -DNORVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$PWD/tests/asan.supp \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        run_ctest build-asan --parallel "$jobs"
}

fuzz_stage() {
    cmake -S . -B build-fuzz -G Ninja -DNORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build build-fuzz --parallel "$jobs" --target norvel_fuzzers
    run_ctest build-fuzz -L fuzz
}

# Qt for Windows takes longest of all and is built once into a cache. When the cache is
# missing it is built in the background, at idle priority, from the start: it takes the
# processor time the other stages leave, and never delays their tests, whose radio sessions
# wait on the clock.
start_qt_for_windows() {
    set -m
    chrt --idle 0 nice -n 19 scripts/build-qt-windows.sh >"$qt_log" 2>&1 &
    qt_pid=$!
    set +m
}

wait_for_qt_for_windows() {
    if ! wait "$qt_pid"; then
        cat "$qt_log"
        qt_pid=
        exit 1
    fi
    qt_pid=
    grep -h "built in" "$qt_log" || true
}

windows_stage() {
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
        # A test that hangs under wine fails on its own instead of holding up the whole run.
        run_ctest build-windows/build --parallel "$jobs" --timeout 300
    )
}

stage "Install the Debian packages" scripts/install-deps.sh
start_qt_for_windows
stage "Normal build, its tests and the Debian package" normal_stage
stage "AddressSanitizer + UndefinedBehaviorSanitizer build and tests" sanitizer_stage
stage "libFuzzer build and runs" fuzz_stage
stage "Qt for Windows (what is left of its build)" wait_for_qt_for_windows
stage "Windows build, its tests and the installer under wine" windows_stage

echo "== Stage times"
cat "$times"
printf '%-58s %5d s\n' "All" "$SECONDS"
# ctest stops the script on any failure, so every count here is a pass.
passed=$(awk '/tests passed, 0 tests failed out of/ { sum += $NF } END { print sum }' "$summary")
echo "all: $passed passed, 0 failed"
