#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# KV_SANITIZE=1 builds in build-asan with address and undefined-behaviour checks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
dir=build
extra=()
if [ "${KV_SANITIZE:-0}" = "1" ]; then
    dir=build-asan
    extra+=(-DKV_SANITIZE=ON)
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:${LSAN_OPTIONS:-}"
fi
kv_configure_and_build "$dir" "${extra[@]}"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
