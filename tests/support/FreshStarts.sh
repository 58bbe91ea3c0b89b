#!/usr/bin/env bash
# Starts the program afresh again and again and opens "3D - Construction
# example 1" as soon as its main window is shown: each start is a process of
# its own on an X screen of its own, with a window manager that stalls now
# and then (WithWindowManager.sh --stalling), at 1600 x 1000 and at
# 1024 x 768. Each start is the window-manager test case
# FramedLayout.TheConstructionOpenedAtTheStartHasItsBarBelowThePicturesTitle:
# the picture, its panel and the "Tools" bar appear where they stay, the bar
# below the picture's title, also after a click and a drag of the picture.
# Prints what a failed start printed, then the counts; the exit status is 1
# when a start failed. It takes a few minutes, so it is not part of ctest.
#   FreshStarts.sh [STARTS_PER_SCREEN [BUILD_FOLDER [PARALLEL_STARTS]]]
# (40 starts per screen, the folder build/ of the source tree, 1 at a time)
set -u
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
starts=${1:-40}
build=$(cd "${2:-$source_dir/build}" && pwd)
parallel=${3:-1}
tests="$build/tests/app_tests"
case_name="FramedLayout.TheConstructionOpenedAtTheStartHasItsBarBelowThePicturesTitle"
if [ ! -x "$tests" ]; then
    echo "No $tests: build the program and its tests first." >&2
    exit 2
fi
# The environment ctest gives the window-manager tests.
export KV_UNDER_CTEST=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="$build/runtime" XDG_CONFIG_HOME="$build/test-config" KV_DATA_DIR="$source_dir/data"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start; its output and its result go to files named after it.
start() {
    local screen=$1 number=$2
    local name="$work/$screen-$number"
    if bash "$here/WithWindowManager.sh" --stalling "$screen" 120 "$tests" --gtest_filter="$case_name" \
        >"$name.out" 2>&1; then
        echo passed >"$name.result"
    else
        echo failed >"$name.result"
    fi
}

for screen in 1600x1000 1024x768; do
    running=0
    for number in $(seq "$starts"); do
        start "$screen" "$number" &
        running=$((running + 1))
        if [ "$running" -ge "$parallel" ]; then
            wait -n
            running=$((running - 1))
        fi
    done
    wait
done

status=0
for screen in 1600x1000 1024x768; do
    passed=0
    failed=0
    for number in $(seq "$starts"); do
        name="$work/$screen-$number"
        if [ "$(cat "$name.result" 2>/dev/null)" = passed ]; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "=== Start $number at $screen failed:"
            cat "$name.out"
        fi
    done
    echo "$screen: $passed of $starts fresh starts passed"
    [ "$failed" -gt 0 ] && status=1
done
exit $status
