// The figures of the two section topics in the graph window: the solid in
// both views, the section points, the section and its true shape, the fill
// and the three read-outs. Expected positions are worked out by hand from the
// cutting line through the pickers.
#include <gtest/gtest.h>

#include <cmath>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "support/FormDriver.h"

namespace kv {
namespace {

constexpr TColor kSolidPen = clNavy, kLinePen = clRed, kGuidePen = clGreen, kPen3 = clBlue, kPen4 = clFuchsia,
                 kHyperbolaPen = clPurple, kConeFill = clYellow, kPyramidFill = clLime;

class SectionFigures : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        savedStyles_ = GraphStyles;
        savedFills_ = FillColours;
        for (int index : {25, 26}) {
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(index)];
            style = TopicGraphStyle{};   // no axes or grid: the probes see the figure alone
            const TColor pens[] = {kSolidPen, kLinePen, kGuidePen, kPen3, kPen4, kHyperbolaPen};
            for (int k = 0; k < 6; ++k) style.Colors[k] = pens[k];
        }
        FillColours[24] = kConeFill;
        FillColours[25] = kPyramidFill;
        // As the main menu opens the two topics.
        TopicFormOpen = 0;
        PickersEnabled = 0;
        GraphMarginLayout = 1;
    }
    void TearDown() override {
        ConicSectionMode = PyramidSectionMode = 0;
        GraphMarginLayout = 0;
        GraphStyles = savedStyles_;
        FillColours = savedFills_;
        GraphWindowTest::TearDown();
    }
    // The pixel of a world point in the plot box, with the figures' row offset 5.
    static QPoint P(double x, double y) {
        return {static_cast<int>(std::nearbyint(x / ViewScaleX + ViewOriginX)),
                static_cast<int>(std::nearbyint(ViewOriginY - y / ViewScaleY + 5))};
    }
    static TColor At(GraphWindow& graph, QPoint p) { return graph.PaintBox2Canvas().Pixel(p.x(), p.y()); }
    // Whether the colour lies within a pixel of p.
    static bool Near(GraphWindow& graph, QPoint p, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(p.x() + dx, p.y() + dy) == colour) return true;
        return false;
    }
    static void Pickers(double x1, double y1, double x2, double y2) {
        PickerX1 = x1;
        PickerY1 = y1;
        PickerX2 = x2;
        PickerY2 = y2;
    }

    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
    std::array<std::int32_t, kFillColourCount> savedFills_{};
};

const QString kDegree = QString(QChar(0x00B0));

// The preset cutting line from P1 (0.5, 0) to P2 (-3.5, 1): y = 0.125 - x / 4.
// It meets the right generator below the base at (-0.944, 0.361), the left
// one at S2 = (-2.8636, 0.8409) and the base at S3 = (-1.5, 0.5); the section
// angle is 90 - arctan 4 = 14.04 degrees and |P1 S2| = 3.4671.
TEST_F(SectionFigures, TheConeIsCutInAnEllipseSegmentAndFilledOnRequest) {
    ConicSectionMode = 1;
    GraphStyleIndex = 25;
    RunGraphWindow([this](GraphWindow& graph) {
        EXPECT_EQ(graph.Lbl_Art->Caption(), QStringLiteral("Ellipse segment"));
        EXPECT_EQ(graph.Lbl_Schnitt_Winkel->Caption(), QStringLiteral("14.04") + kDegree);
        // the sides rise 2.5 over the half base 1: arctan 2.5 = 68.20 degrees
        EXPECT_EQ(graph.Lbl_Keg_Winkel->Caption(), QStringLiteral("68.20") + kDegree);
        EXPECT_EQ(graph.Label24->Caption(), QStringLiteral("Cone angle:"));
        EXPECT_EQ(graph.Label43->Caption(), QStringLiteral("Intersect. angle:"));
        EXPECT_EQ(graph.Label44->Caption(), QStringLiteral("Type:"));
        EXPECT_TRUE(graph.Chb_Fuell->Checked());
        EXPECT_TRUE(Near(graph, P(-2.5, 0.5), kSolidPen));         // the base line of the side view
        EXPECT_EQ(At(graph, P(-1.8, 1.2)), kConeFill);              // inside the side view
        EXPECT_TRUE(Near(graph, P(-2.8636, 0.8409) + QPoint(0, -3), kGuidePen));   // mark of S2
        EXPECT_TRUE(Near(graph, P(-1.5, 0.5) + QPoint(0, -3), kGuidePen));         // mark of S3
        EXPECT_TRUE(Near(graph, P(0.5 + 3.4671, -2.8), kGuidePen));  // the fold line of S2
        EXPECT_TRUE(Near(graph, P(-1.5, -1.5 + 0.6), kPen4));        // the chord of the segment at S3
        test::Snapshot(graph, "cone-filled");
        test::Click(graph, "Chb_Fuell");
        EXPECT_FALSE(graph.Chb_Fuell->Checked());
        EXPECT_EQ(At(graph, P(-1.8, 1.2)), clWhite);
        EXPECT_TRUE(Near(graph, P(-2.5, 0.5), kSolidPen));
        // The picker marks and the cutting line are drawn as well.
        EXPECT_EQ(LinePickers[1], P(0.5, 0));
        EXPECT_EQ(LinePickers[2], P(-3.5, 1));
    });
}

// A line steeper than the generators, from P1 (-1.5, 0) through (-2, 2):
// y = -4 (x + 1.5). It meets the left generator at S2 = (-2.1538, 2.6154) and
// the base at S3 = (-1.625, 0.5). Half-way down (step 25 of 50) the plan view
// of the hyperbola lies 0.2644 right of S2 and 0.5662 off the centre row.
TEST_F(SectionFigures, ASteepLineCutsAHyperbola) {
    ConicSectionMode = 1;
    GraphStyleIndex = 25;
    RunGraphWindow([this](GraphWindow& graph) {
        Pickers(-1.5, 0, -2, 2);
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_EQ(graph.Lbl_Art->Caption(), QStringLiteral("Hyperbola"));
        EXPECT_TRUE(Near(graph, P(-2.1538, 2.6154) + QPoint(0, -3), kGuidePen));   // mark of S2
        EXPECT_TRUE(Near(graph, P(-2.1538 + 0.2644, -1.5 - 0.5662), kHyperbolaPen));
        EXPECT_TRUE(Near(graph, P(-1.625, -2.8), kGuidePen));   // the drop line from S3
        test::Snapshot(graph, "cone-hyperbola");
    });
}

// A line as steep as the sides, parallel to the right generator: from P1
// (-1.8, 0) through (-2.2, 1), y = -4.5 - 2.5 x. It meets the left generator
// y = 8 + 2.5 x at the vertex S2 = (-2.5, 1.75) and the base at S3 = (-2, 0.5):
// a parabola. In plan, the plane at x = -2.25 stands at the height 1.125,
// where the cone's radius is (3 - 1.125) / 2.5 = 0.75, so the curve lies
// sqrt(0.75^2 - 0.25^2) = sqrt(0.5) off the centre row.
TEST_F(SectionFigures, ALineAsSteepAsTheSidesCutsAParabola) {
    ConicSectionMode = 1;
    GraphStyleIndex = 25;
    RunGraphWindow([this](GraphWindow& graph) {
        Pickers(-1.8, 0, -2.2, 1);
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_EQ(graph.Lbl_Art->Caption(), QStringLiteral("Parabola"));
        EXPECT_EQ(graph.Lbl_Schnitt_Winkel->Caption(), QStringLiteral("68.20") + kDegree);
        EXPECT_EQ(graph.Lbl_Keg_Winkel->Caption(), QStringLiteral("68.20") + kDegree);
        EXPECT_TRUE(Near(graph, P(-2.5, 1.75) + QPoint(0, -3), kGuidePen));   // mark of the vertex S2
        EXPECT_TRUE(Near(graph, P(-2.25, -1.5 - std::sqrt(0.5)), kHyperbolaPen));
        EXPECT_TRUE(Near(graph, P(-2.25, -1.5 + std::sqrt(0.5)), kHyperbolaPen));
        test::Snapshot(graph, "cone-parabola");
    });
}

TEST_F(SectionFigures, ALineBelowTheBaseCutsNothing) {
    ConicSectionMode = 1;
    GraphStyleIndex = 25;
    RunGraphWindow([this](GraphWindow& graph) {
        Pickers(0.5, 0, -3.5, 0);
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_EQ(graph.Lbl_Art->Caption(), QStringLiteral("None section"));
        EXPECT_EQ(graph.Lbl_Schnitt_Winkel->Caption(), QStringLiteral("None section"));
        EXPECT_TRUE(Near(graph, P(-2.5, 0.5), kSolidPen));
        EXPECT_TRUE(Near(graph, P(-2, -2.5), kGuidePen));   // the axis still runs through both views
    });
}

// The same preset line through the pyramid: it enters through the base at S3
// and leaves through the left slant edge at S2 (case A), so the section is a
// trapezoid drawn with pen 3, half as wide as |S2.x| - 2 = 0.8636 on either
// side of the centre row, in the top view at x = -2.8636 and in the true
// shape at 0.5 + 3.4671.
TEST_F(SectionFigures, ThePyramidIsCutInATrapezoidAndFilledOnRequest) {
    PyramidSectionMode = 1;
    GraphStyleIndex = 26;
    RunGraphWindow([this](GraphWindow& graph) {
        EXPECT_EQ(graph.Chb_Fuell->Caption(), QStringLiteral("Fill pyramid"));
        EXPECT_EQ(graph.Lbl_Art->Caption(), QStringLiteral("Trapezoid"));
        EXPECT_EQ(graph.Lbl_Schnitt_Winkel->Caption(), QStringLiteral("14.04") + kDegree);
        // the faces rise 2.5 over the half base 1: arctan 2.5 = 68.20 degrees
        EXPECT_EQ(graph.Lbl_Keg_Winkel->Caption(), QStringLiteral("68.20") + kDegree);
        EXPECT_EQ(graph.Label24->Caption(), QStringLiteral("Cone angle:"));
        EXPECT_EQ(At(graph, P(-1.8, 1.2)), kPyramidFill);          // inside the front view
        EXPECT_EQ(At(graph, P(-1.2, -1.25)), kPyramidFill);         // inside the top view
        EXPECT_TRUE(Near(graph, P(-2.5, 0.5), kSolidPen));
        EXPECT_TRUE(Near(graph, P(-2.8636, -1.2), kPen3));         // section in the top view
        EXPECT_TRUE(Near(graph, P(0.5 + 3.4671, -1.2), kPen3));    // its true shape
        EXPECT_TRUE(Near(graph, P(-1.5, 0.5) + QPoint(0, -3), kGuidePen));   // mark of S3
        test::Snapshot(graph, "pyramid-filled");
        test::Click(graph, "Chb_Fuell");
        EXPECT_EQ(At(graph, P(-1.8, 1.2)), clWhite);
        EXPECT_EQ(At(graph, P(-1.2, -1.25)), clWhite);
        EXPECT_TRUE(Near(graph, P(-3, -1.0), kSolidPen));           // the outline of the top view
    });
}

}  // namespace
}  // namespace kv
