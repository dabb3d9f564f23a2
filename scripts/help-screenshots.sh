#!/usr/bin/env bash
# Retakes every picture of the help (help/*/images) from the running program, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target help_screenshots
QT_QPA_PLATFORM=offscreen build/bin/help_screenshots help
ls -l help/*/images
