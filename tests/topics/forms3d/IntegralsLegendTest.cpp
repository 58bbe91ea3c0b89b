// The functions of the 3D integrals window in the 3D picture's description
// block: the lines by the window's form and choice, and the picture the
// block writes while the window is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/IntegralsLegend.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

using Placing = IntegralsDescription::Placing;
// The two colours differ, so a line given the other surface's colour fails the comparison.
constexpr TColor kOne = 0x00FFFF, kTwo = 0xFF0000;

TEST(IntegralsDescriptionTest, LinesByFormAndChoice) {
    const struct {
        int kind, shown;
        Placing how;
        std::vector<SceneLegendLine> lines;
    } cases[] = {
        {1, 1, Placing::Single, {{"f(X) = SIN(X)+2", kOne, 220}}},
        {1, 2, Placing::Single, {{"f(Y) = X^2", kTwo, 220}}},
        {1, 3, Placing::CentredBlock, {{"f1(X) = SIN(X)+2", kOne, 210}, {"f2(X) = X^2", kTwo, 230}}},
        {1, 0, Placing::None, {}},
        {2, 1, Placing::AlignedOnFirst, {{"X = f(K) = SIN(X)+2", kOne, 210}, {"Y = f(K) = X^2", kOne, 230}}},
        {3, 1, Placing::Single, {{"r = f(W) = SIN(X)+2", kOne, 220}}},
        {0, 1, Placing::None, {}},
    };
    for (const auto& c : cases) {
        // The trace packs both inputs into one number: 13 means kind 1 with choice 3.
        SCOPED_TRACE(c.kind * 10 + c.shown);
        const IntegralsDescription d = DescribeIntegrals(c.kind, c.shown, "SIN(X)+2", "X^2", kOne, kTwo);
        EXPECT_EQ(d.How, c.how);
        // The loop below indexes d.Lines by the expected count, so a shorter result has to end the
        // test here instead of being read past its end.
        ASSERT_EQ(d.Lines.size(), c.lines.size());
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            EXPECT_EQ(d.Lines[k].Text, c.lines[k].Text);
            EXPECT_EQ(d.Lines[k].Color, c.lines[k].Color);
            EXPECT_EQ(d.Lines[k].Offset, c.lines[k].Offset);
        }
    }
    // An empty edit gives the bare head.
    EXPECT_EQ(DescribeIntegrals(3, 1, "", "", kOne, kTwo).Lines[0].Text, QStringLiteral("r = f(W) = "));
}

// Puts the legend's global inputs in place before a test and takes the window down afterwards,
// because these globals outlive a single test.
class IntegralsLegendPicture : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        Graph3DShowFunctionTerm = 1;
        Graph3DObjectColor1 = kOne;
        Graph3DObjectColor2 = kTwo;
        SceneKind = 100;
    }
    void TearDown() override {
        // Covers a run that an ASSERT ended before the body freed the window. The null check skips
        // the call when no window is left.
        if (gIntegrals3DWindow) gIntegrals3DWindow->Free();
        test::ProcessDeferredDeletes();
        IntegralKind3D = 0;
        MainWindowTest::TearDown();
    }
    static QImage Black(Bitmap& b) {
        // A side of 600 puts the middle at 300, so the offsets 210 and 230 become the text rows
        // 510 and 530.
        b.SetSize(600, 600);
        b.Canvas().Brush.SetColor(0);
        b.Canvas().FillRect(0, 0, 600, 600);
        return b.Image();
    }
};

// Both functions, the second the longer: both lines start where the longer
// one is centred, each in its surface's colour, below the middle.
TEST_F(IntegralsLegendPicture, BothFunctionsStartWhereTheLongerIsCentred) {
    IntegralKind3D = 1;
    CreateFormIfNeeded(gIntegrals3DWindow);
    gIntegrals3DWindow->Show();
    QApplication::processEvents();
    // The blanks around the term are deliberate: the expected line is "f1(X) = X^2", so the legend
    // has to trim the edit's text.
    gIntegrals3DWindow->Ed_Oben->SetText(QStringLiteral("  X^2 "));
    gIntegrals3DWindow->Ed_Unten->SetText(QStringLiteral("3*SIN(X/1.1)+COS(X)"));
    test::Click(*gIntegrals3DWindow, "Rb_3");
    ASSERT_TRUE(gIntegrals3DWindow->Rb_3->Checked());

    Bitmap picture;
    Black(picture);
    DrawSceneLegend(picture);

    // The expected picture is drawn with the same Canvas and font settings, so the pixel
    // comparison does not depend on the fonts of the machine.
    Bitmap expected;
    Black(expected);
    Canvas& c = expected.Canvas();
    c.Brush.SetStyle(BrushStyle::Clear);
    // Size and weight have to be set before TextWidth, since the measured width depends on them.
    c.Font.SetSize(10);
    c.Font.Style |= fsBold;
    const int wide = c.TextWidth(QStringLiteral("f2(X) = 3*SIN(X/1.1)+COS(X)"));
    // Halving as a double and then truncating decides the pixel for odd widths: 201 gives 300 -
    // 100.5 = 199.5, hence 199, where integer halving would give 200.
    const int x = static_cast<int>(300 - wide / 2.0);
    c.Font.Color = kOne;
    c.TextOut(x, 300 + 210, QStringLiteral("f1(X) = X^2"));
    c.Font.Color = kTwo;
    c.TextOut(x, 300 + 230, QStringLiteral("f2(X) = 3*SIN(X/1.1)+COS(X)"));
    EXPECT_EQ(picture.Image(), expected.Image());

    // Closed, the window writes nothing.
    gIntegrals3DWindow->Free();
    test::ProcessDeferredDeletes();
    Bitmap after;
    // The deep copy keeps the black pixels apart from the bitmap that DrawSceneLegend is about to
    // draw on.
    const QImage black = Black(after).copy();
    DrawSceneLegend(after);
    EXPECT_EQ(after.Image(), black);
}

}  // namespace
}  // namespace kv
