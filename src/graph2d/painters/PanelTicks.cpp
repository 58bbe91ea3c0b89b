/*
 * Chooses the number of y tick rows from the screen size, lowers it until the last row fits the
 * layer, and formats tick values by their magnitude.
 */
#include "graph2d/painters/PanelTicks.h"

#include <cmath>

#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"

namespace kv {

int PanelTickRowCount(int screenWidth, int screenHeight) {
    struct ScreenRows {
        int width, height, rows;
    };
    constexpr ScreenRows kRows[] = {
        {1152, 864, 13}, {1280, 960, 13}, {1600, 1200, 13}, {1280, 720, 9}, {1360, 768, 9},
        {1600, 900, 9},  {1280, 768, 10}, {1280, 1024, 14}, {1600, 1024, 11},
    };
    // This width is decided before the table is searched, so the height plays no part.
    if (screenWidth == 1024) return 13;
    for (const ScreenRows& s : kRows) {
        if (s.width == screenWidth && s.height == screenHeight) return s.rows;
    }
    return 12;
}

int PanelTickRowsInside(int listed, long double rowStep, int layerHeight) {
    // With 13 listed rows, a step of 40 and a height of 500, row 13 would lie at 525 and row 12 at
    // 485, so the result is 12. Row 0 is kept even if it does not fit.
    int rows = listed;
    while (rows > 0 && GuardedPixel(rows * rowStep + 5) >= layerHeight) --rows;
    return rows;
}

QString PanelTickText(long double value) {
    const char* format = "%10.0f";
    // The limits belong to the finer format: 100 gives 100.000, while 100.5 gives 100.50.
    if (value >= -100 && value <= 100) format = "%10.3f";
    else if (value >= -10000 && value <= 10000) format = "%10.2f";
    else if (value >= -100000 && value <= 100000) format = "%10.1f";
    return Format(QString::fromLatin1(format), {value});
}

}  // namespace kv
