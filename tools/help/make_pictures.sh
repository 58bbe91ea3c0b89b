#!/usr/bin/env bash
# Makes the pictures of the help pages from the window tests' screenshots.
#
# A page asks for a picture of its window with a marker line
#     <!-- picture -->
# at the place the picture belongs. This script runs the sweep of the window
# tests that opens every window of the main menu on a screen of 1600 x 1000
# pixels with KV_SHOTS set, takes for each page with a marker the screenshot
# of the window its context's menu command opens (kv_help_pages --pictures
# lists them), shrinks it into data/Help/KVHelp/pictures/<context>.png (a
# small PNG of few colours) and names the picture at the marker:
#     <!-- picture 2400 -->
#     <p><img src="pictures/2400.png" alt="The window"></p>
# Windows the sweep does not show (dialogs, the 3D window) are taken from the
# tests named in tools/help/pictures.tsv. A page with a named marker gets its
# picture made again. A page whose window has no screenshot keeps its plain
# marker; the script lists those at the end.
# The check help_pages fails when a named marker's picture file is missing.
#
# Needs ImageMagick and a built tree. Run from the repository root:
#     bash tools/help/make_pictures.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
pages=data/Help/KVHelp
width=${KV_PICTURE_WIDTH:-560}
colours=${KV_PICTURE_COLOURS:-64}

cmake --build "$build" -j3 --target app_tests kv_help_pages
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
KV_SHOTS="$shots" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    "$build/tests/app_tests" -platform "offscreen:configfile=$PWD/tests/support/Screen1600x1000.json" \
    --gtest_filter='Menus/LayoutSweep.*' > "$shots/sweep.log" 2>&1 || true

# The windows the sweep does not show, from the tests that open them
# (tools/help/pictures.tsv: context, test executable, gtest filter, shot).
declare -A extra
while IFS=$'\t' read -r context exe filter shot; do
    case "$context" in ''|'#'*) continue ;; esac
    cmake --build "$build" -j3 --target "$exe" > /dev/null
    KV_SHOTS="$shots/extra-$context" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        "$build/tests/$exe" --gtest_filter="$filter" > "$shots/extra-$context.log" 2>&1 || true
    found=$(find "$shots/extra-$context" -type f -name "$shot.png" 2> /dev/null | sort | head -n 1)
    [ -n "$found" ] && extra[$context]=$found
done < tools/help/pictures.tsv

mkdir -p "$pages/pictures"
missing=()
made=0
while IFS=$'\t' read -r -a row; do
    page=${row[0]}
    name=${row[1]}
    shot=${extra[$name]:-}
    for candidate in "${row[@]:2}"; do
        [ -n "$shot" ] && break
        found=$(find "$shots" -type f -name "$candidate.png" | sort | head -n 1)
        if [ -n "$found" ]; then
            shot=$found
            break
        fi
    done
    if [ -z "$shot" ]; then
        grep -q '<!-- picture -->' "$pages/$page" && missing+=("$page")
        continue
    fi
    # Shrunk to the width the help window shows without scrolling, in a few
    # colours: a picture to find a control by, not to read every digit.
    convert "$shot" -resize "${width}x${width}>" -strip +dither -colors "$colours" \
        -define png:compression-level=9 "PNG8:$pages/pictures/$name.png"
    if grep -q '<!-- picture -->' "$pages/$page"; then
        sed -i "0,/<!-- picture -->/s||<!-- picture $name -->\n<p><img src=\"pictures/$name.png\" alt=\"The window\"></p>|" \
            "$pages/$page"
    fi
    made=$((made + 1))
done < <("$build/tools/kv_help_pages" --pictures .)

echo "$made pictures in $pages/pictures ($(du -sh "$pages/pictures" | cut -f1))"
if [ ${#missing[@]} -gt 0 ]; then
    echo "no screenshot of the window for: ${missing[*]}"
fi
