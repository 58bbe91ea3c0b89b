// A plot box for the marks drawn before each curve, probed by pixel.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/painters/GraphMarks.h"
#include "platform/gfx/Bitmap.h"

namespace kv::test {

// A 200 x 200 white plot box for -10 <= x, y <= 10, ten pixels a unit, the
// origin at (100, 100) and the rows of the curve canvas 4 lower.
class GraphMarksTest : public PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = ViewOriginY = 100;
        GraphTopOffset = 4;
        RadianMode = 1;
        bitmap_.Canvas().FillSolid(0, 0, 200, 200, clWhite);
        savedStyles_ = GraphStyles;
    }
    void TearDown() override {
        GraphStyles = savedStyles_;
        MarkerX1On = MarkerX2On = MarkerRangeXOn = MarkerY1On = MarkerY2On = MarkerRangeYOn = 0;
        PainterStateTest::TearDown();
    }
    static int Px(double x) { return static_cast<int>(std::lround(x * 10 + 100)); }
    static int Py(double y) { return static_cast<int>(std::lround(100 - y * 10)) + 4; }
    TColor At(int x, int y) {
        bitmap_.Canvas().End();
        return bitmap_.Canvas().Pixel(x, y);
    }
    // Pixels of the colour in the rectangle [x1, x2) x [y1, y2).
    int Count(int x1, int y1, int x2, int y2, TColor colour) {
        bitmap_.Canvas().End();
        int n = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y) n += bitmap_.Canvas().Pixel(x, y) == colour;
        return n;
    }
    // The outline of a small circle around the point's pixel.
    int Ring(double x, double y, TColor colour) { return Count(Px(x) - 4, Py(y) - 4, Px(x) + 5, Py(y) + 5, colour); }
    // Label text below and right of the label anchor of a small circle.
    int Label(double x, double y, TColor colour) { return Count(Px(x) - 2, Py(y) + 5, Px(x) + 14, Py(y) + 16, colour); }

    Bitmap bitmap_{200, 200};
    Canvas& canvas_ = bitmap_.Canvas();
    const MarkArea area_{200, 200};
    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
};

}  // namespace kv::test
