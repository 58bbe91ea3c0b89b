#include <gtest/gtest.h>

#include "../ObjectViewFixture.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

class ObjectDrawing : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    // A filled circle of radius 2 about the origin.
    static TKreis Disc(TColor colour) {
        TKreis c{};
        c.Color = colour;
        c.PenWidth = 1;
        c.FillColor = colour;
        c.Filled = 1;
        c.Radius = 2;
        c.IsOriginObject = 1;
        return c;
    }
};

TEST_F(ObjectDrawing, NoObjectsDrawNothingAndKeepTheFontStyle) {
    Layer().Font.Style = fsItalic;
    DrawObjects(Layer());
    EXPECT_EQ(CountColour(clWhite), 200 * 200);
    EXPECT_TRUE(LabelListText->isEmpty());
    EXPECT_EQ(Layer().Font.Style, fsItalic);
}

TEST_F(ObjectDrawing, FrontAndBackKindsDecideWhichCircleLiesOnTop) {
    ObjectsKRE = {Disc(clRed)};
    LastIndexKRE = 0;
    ObjectsKDP = {Disc(clBlue)};
    LastIndexKDP = 0;
    ShowObjectLabels = 1;
    const struct {
        std::uint8_t front, back;
        TColor top;
    } cases[] = {
        {0, 0, clBlue},    // circles through three points come after the others
        {19, 0, clRed},    // circles with centre and radius brought to the front
        {0, 25, clRed},    // circles through three points set behind
        {25, 0, clBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.front) << " " << int(c.back));
        FrontObjectKind = c.front;
        BackObjectKind = c.back;
        LabelListX->clear();
        LabelListY->clear();
        LabelListText->clear();
        DrawObjects(Layer());
        EXPECT_EQ(Pixel(110, 110), c.top);
        // Each label once: CM-0-M, then CP-0-M and its three points, or the other way round.
        EXPECT_EQ(LabelListText->size(), 5);
    }
}

TEST_F(ObjectDrawing, HiddenObjectsLeaveNoPixelsAndNoLabels) {
    ShowObjectLabels = 1;
    TKreis hidden = Disc(clRed);
    hidden.Hidden = 1;
    ObjectsKRE = {hidden};
    LastIndexKRE = 0;
    DrawObjects(Layer());
    EXPECT_EQ(CountColour(clWhite), 200 * 200);
    EXPECT_TRUE(LabelListText->isEmpty());
    ObjectsKRE[0].Hidden = 0;
    DrawObjects(Layer());
    EXPECT_EQ(Pixel(110, 110), clRed);
}

TEST_F(ObjectDrawing, ParametricCurvesDropTheTopOffsetForGood) {
    GraphTopOffset = 5;
    ParametricCurveMode = 1;
    ShowObjectLabels = 1;
    ObjectsKRE = {Disc(clRed)};
    LastIndexKRE = 0;
    DrawObjects(Layer());
    EXPECT_EQ(LabelListY->value(0), "100");   // the centre's row without the offset
    EXPECT_EQ(GraphTopOffset, 0);
    EXPECT_EQ(Layer().Font.Style & fsBold, 0);
}

}  // namespace
}  // namespace kv
