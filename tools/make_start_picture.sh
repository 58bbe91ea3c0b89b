#!/usr/bin/env bash
# Draws the start-screen picture of the main window, data/Lists/WMScreen.jpg:
# a dark blue field with a faint coordinate grid and a few function graphs,
# circles and a solid, leaving the middle calm for the captions over it.
# Needs ImageMagick. Run from the repository root: bash tools/make_start_picture.sh
set -euo pipefail
out=${1:-data/Lists/WMScreen.jpg}
W=1024
H=768

# Line pieces along y = f(x) for x from $2 to $3, as draw primitives.
curve() {
  awk -v a="$2" -v b="$3" "BEGIN { for (x = a; x <= b; x += 4) { $1; if (x > a) printf \"line %d,%d %d,%d \", px, py, x, y; px = x; py = y } }"
}

grid=()
for ((x = 0; x <= W; x += 32)); do grid+=(-draw "line $x,0 $x,$H"); done
for ((y = 0; y <= H; y += 32)); do grid+=(-draw "line 0,$y $W,$y"); done

sine=$(curve 'y = 600 + 70 * sin((x - 40) / 90.0)' 0 1024)
cosine=$(curve 'y = 620 + 50 * cos((x - 40) / 60.0)' 0 1024)
parabola=$(curve 'y = 250 - ((x - 660) / 9.0) ^ 2' 530 790)
cubic=$(curve 'u = (x - 260) / 80.0; y = 150 - 35 * (u ^ 3 - 3 * u)' 100 420)

convert -size ${W}x${H} gradient:'#0a1f5c-#02081e' \
  -stroke '#1e3a7a' -strokewidth 1 "${grid[@]}" \
  -stroke '#5577bb' -strokewidth 2 -draw "line 0,384 $W,384" -draw "line 512,0 512,$H" \
  -fill none \
  -stroke '#ffcc33' -strokewidth 3 -draw "$sine" \
  -stroke '#66dd88' -strokewidth 2 -draw "$cosine" \
  -stroke '#ff6655' -strokewidth 3 -draw "$parabola" \
  -stroke '#55ccff' -strokewidth 3 -draw "$cubic" \
  -stroke '#aaaaff' -strokewidth 2 -draw "circle 140,640 140,700" -draw "circle 200,640 200,690" \
  -stroke '#ffffff' -strokewidth 2 -draw "polygon 820,700 960,700 890,560" \
  -stroke '#ffaa44' -strokewidth 2 -draw "circle 890,653 890,700" \
  -stroke '#cc99ff' -strokewidth 2 \
  -draw "polygon 870,70 950,110 950,200 870,240 790,200 790,110" \
  -draw "line 870,70 870,155" -draw "line 870,155 790,200" -draw "line 870,155 950,200" \
  -stroke '#88aaff' -strokewidth 1 -draw "ellipse 120,120 70,28 0,360" -draw "line 50,120 120,20" -draw "line 190,120 120,20" \
  -quality 92 "$out"
echo "wrote $out"
