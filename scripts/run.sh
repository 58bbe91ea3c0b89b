#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kalvoria from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kv_configure_and_build build
cd build/Kalvoria
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ./Kalvoria
fi
exec ./Kalvoria
