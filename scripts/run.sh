#!/usr/bin/env bash
# Installs what is missing, builds Norvel (and only what it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel "$(nproc)" --target Norvel
exec build/bin/Norvel "$@"
