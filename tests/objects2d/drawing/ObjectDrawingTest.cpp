/*
 * Runs DrawObjects over small sets of objects and probes the pixels and queued labels it leaves.
 * The tests fill the global record arrays and set the matching last index, set options such as the
 * front kind or the top offset, draw, and then read the layer and the label lists. They cover the
 * stacking of kinds, hidden objects, state that must survive or change after drawing, and records
 * holding values that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../ObjectViewFixture.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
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
        // Outline and fill share one colour, so any pixel inside tells which disc was drawn last.
        // At 0.1 units per pixel the radius is 20 pixels, and the probe at (110, 110) lies about
        // 14 pixels from the centre.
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

// Both discs cover the same pixels, so the colour at the probe shows which kind was drawn later.
// By default KRE comes before KDP and blue covers red; either KRE in front or KDP behind reverses
// that.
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
        // The lists are emptied so that the count of five below covers this round only.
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
    // Drawing the same record with the flag off shows that the blank layer above was due to Hidden
    // and not to a record that could not be drawn.
    ObjectsKRE[0].Hidden = 0;
    DrawObjects(Layer());
    EXPECT_EQ(Pixel(110, 110), clRed);
}

// With the offset of 5 still in force the centre's label would be at row 105. The global itself is
// set to 0, so later drawing goes without the offset too.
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

TEST_F(ObjectDrawing, DamagedValuesPutNothingOnScreenAndOnlyIntegersInTheLabels) {
    // Records as a damaged file could leave them: not-a-number and infinite
    // coordinates and radii.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ShowObjectLabels = 1;
    AuxObjectsMode = 1;
    TKreis circle = Disc(clRed);
    circle.CentreX = nan;
    circle.Radius = inf;
    circle.CentreLines = 1;
    TKreis image = Disc(clRed);
    image.CentreY = nan;
    image.TransformKind = 5;
    image.StretchFactor = nan;
    image.HasAuxLines = 1;
    ObjectsKRE = {circle, image};
    LastIndexKRE = 1;
    TGerade line{};
    line.Color = clRed;
    line.X1 = nan;
    line.Y2 = inf;
    // The same broken line is stored as a segment and as a line through two points, so both
    // painters meet it.
    ObjectsGSE = {line};
    LastIndexGSE = 0;
    ObjectsGPE = {line};
    LastIndexGPE = 0;
    TPunkt point{};
    point.Color = clRed;
    point.X = inf;
    point.Radius = nan;
    ObjectsPKT = {point};
    LastIndexPKT = 0;
    DrawObjects(Layer());
    DrawPointLabels(Layer());
    // Every damaged record is red, so a single stray stroke or fill would show up in this count.
    EXPECT_EQ(CountColour(clRed), 0);
    // Without any labels the loop below would pass without checking anything.
    ASSERT_FALSE(LabelListX->isEmpty());
    for (const QStringList* list : {LabelListX.get(), LabelListY.get()})
        for (const QString& value : *list) {
            bool number = false;
            // The conversion fails for text such as "nan", "inf" or "1.5", and its 64-bit range
            // still accepts integers far outside the view.
            value.toLongLong(&number);
            EXPECT_TRUE(number) << value.toStdString();
        }
}

}  // namespace
}  // namespace kv
