#!/usr/bin/env bash
# Makes the pictures of the help pages from the screenshots the tests take.
#
# tools/help/pictures.tsv lists every picture: the context of its page, the
# test executable in the build's "tests" folder, the tests to run (a gtest
# filter), the screenshot they take (its name without ".png") and, where the
# window is too wide to be read in the help window, the part of the
# screenshot to show (a crop, WIDTHxHEIGHT+LEFT+TOP in its pixels). The
# windows of the main menu come from the sweep of the window tests
# (app_tests, Menus/LayoutSweep.*), which names a window's screenshot after
# the menu item and the window's object name ("M_Integrale Form108"); other
# windows from the tests that open them. Every test runs once, on a screen of
# 1024 x 768 pixels, with KV_SHOTS set.
#
# A picture is shown as the window is, at most WIDTH pixels wide (720, the
# width of the help window's text): a wider window is scaled down, but never
# below three quarters of its size, where its captions can still be read; a
# window (or crop) wider than 4/3 WIDTH needs a smaller crop in the table.
# The picture goes to data/Help/KVHelp/pictures/<context>.png, a small PNG of
# few colours, and is named at the page's marker:
#     <!-- picture 2400 -->
#     <p><img src="pictures/2400.png" alt="The window"></p>
# A page asks for its picture with the line <!-- picture --> at the place it
# belongs; the first run names it. A page with a plain marker that no row of
# the table fills, a row whose page has no marker, a screenshot that is
# missing and a window too wide without a crop fail the run; pictures that no
# row makes any more are removed. The check help_pages fails when a named
# marker's picture file is missing.
#
# Needs ImageMagick and a built tree. Run from the repository root:
#     bash tools/help/make_pictures.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
pages=data/Help/KVHelp
table=tools/help/pictures.tsv
width=${KV_PICTURE_WIDTH:-720}
colours=${KV_PICTURE_COLOURS:-64}
screen=$PWD/tests/support/Screen1024x768.json

declare -a contexts executables filters shotnames crops
while IFS=$'\t' read -r context exe filter shot crop; do
    case "$context" in ''|'#'*) continue ;; esac
    contexts+=("$context")
    executables+=("$exe")
    filters+=("$filter")
    shotnames+=("$shot")
    crops+=("${crop:-}")
done < "$table"

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Each test executable with each filter runs once.
declare -A runs=()
count=0
for k in "${!contexts[@]}"; do
    key="${executables[$k]} ${filters[$k]}"
    [ -n "${runs[$key]:-}" ] && continue
    count=$((count + 1))
    runs[$key]="$shots/run-$count"
done
targets=$(printf '%s\n' "${executables[@]}" | sort -u | tr '\n' ' ')
# shellcheck disable=SC2086  # one word per target
cmake --build "$build" -j3 --target $targets > /dev/null
for key in "${!runs[@]}"; do
    exe=${key%% *}
    filter=${key#* }
    mkdir -p "${runs[$key]}"
    KV_SHOTS="${runs[$key]}" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        "$build/tests/$exe" -platform "offscreen:configfile=$screen" --gtest_filter="$filter" \
        > "${runs[$key]}.log" 2>&1 || true
done

mkdir -p "$pages/pictures"
failures=()
declare -A made=()
for k in "${!contexts[@]}"; do
    context=${contexts[$k]}
    page="$pages/$context.html"
    dir=${runs["${executables[$k]} ${filters[$k]}"]}
    # The sweep's names end with the tab page, empty for a window without tabs.
    shot=$(find "$dir" -type f \( -name "${shotnames[$k]}.png" -o -name "${shotnames[$k]} .png" \) | sort | head -n 1)
    if [ -z "$shot" ]; then
        failures+=("$context: no screenshot \"${shotnames[$k]}\" from ${executables[$k]} ${filters[$k]}")
        continue
    fi
    if [ ! -f "$page" ] || ! grep -q -e '<!-- picture -->' -e "<!-- picture $context -->" "$page"; then
        failures+=("$context: $page has no picture marker")
        continue
    fi
    part=$(mktemp --suffix=.png -p "$shots")
    if [ -n "${crops[$k]}" ]; then
        convert "$shot" -crop "${crops[$k]}" +repage "$part"
    else
        cp "$shot" "$part"
    fi
    shown=$(identify -format '%w' "$part")
    if [ "$shown" -gt $((width * 4 / 3)) ]; then
        failures+=("$context: \"${shotnames[$k]}\" is $shown pixels wide; give it a crop of at most $((width * 4 / 3))")
        continue
    fi
    # Scaled down only as far as the help window needs; few colours, no
    # dithering, so that the captions stay sharp.
    convert "$part" -resize "${width}x>" -strip +dither -colors "$colours" \
        -define png:compression-level=9 "PNG8:$pages/pictures/$context.png"
    made[$context]=1
    if grep -q '<!-- picture -->' "$page"; then
        sed -i "0,/<!-- picture -->/s||<!-- picture $context -->\n<p><img src=\"pictures/$context.png\" alt=\"The window\"></p>|" \
            "$page"
    fi
done

# Pictures no row makes any more.
for picture in "$pages"/pictures/*.png; do
    [ -e "$picture" ] || continue
    name=$(basename "$picture" .png)
    if [ -z "${made[$name]:-}" ] && ! grep -q "^$name"$'\t' "$table"; then
        rm "$picture"
        echo "removed $picture: no row of $table makes it"
    fi
done
for page in "$pages"/*.html; do
    grep -q '<!-- picture -->' "$page" && failures+=("$(basename "$page"): a picture marker that no row of $table fills")
done

echo "${#made[@]} pictures in $pages/pictures ($(du -sh "$pages/pictures" | cut -f1))"
if [ ${#failures[@]} -gt 0 ]; then
    printf '%s\n' "${failures[@]}" >&2
    exit 1
fi
