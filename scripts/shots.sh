#!/usr/bin/env bash
# Runs the window tests on a virtual X display and keeps their screenshots
# under build/shots/ for people to look at. Arguments go to ctest (-R ...).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kv_configure_and_build build
export KV_SHOTS="$PWD/build/shots"
mkdir -p "$KV_SHOTS"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb ctest --test-dir build --output-on-failure "$@" || true
echo "Screenshots in $KV_SHOTS"
