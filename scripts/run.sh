#!/usr/bin/env bash
# Installs what is missing, builds Norvel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
if [[ -x build/bin/Norvel ]]; then
    exec build/bin/Norvel "$@"
fi
exec build/bin/norvel-cli --help
