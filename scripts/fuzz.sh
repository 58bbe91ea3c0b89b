#!/usr/bin/env bash
# Installs what is missing for the fuzz build (clang and its libFuzzer
# runtime besides the build's own packages) and builds the fuzz targets in
# build-fuzz: every library of the program again with clang, the coverage
# hooks and the sanitizers, but none of the test programs.
# Arguments name the targets to build (default: all of them, fuzz_targets).
set -euo pipefail
cd "$(dirname "$0")/.."
KV_EXTRA_PACKAGES="clang libclang-rt-14-dev"
source scripts/deps.sh
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_INODECACHE=1
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON
if [ $# -eq 0 ]; then
    set -- fuzz_targets
fi
cmake --build build-fuzz --target "$@"
