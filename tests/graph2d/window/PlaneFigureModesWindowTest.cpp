// The trapezoid, the parallelogram, Varignon's parallelogram, the circle
// segment and sector and the sheared rectangle in the graph window, opened
// for their modes as the topic windows hand them over: their figures probed
// by pixel at three point positions, the boxes of their parameter forms, the
// drags that keep their shapes, the typed points, "&Hide" and Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/geometry/graph-topics/VarignonPanel.h"
#include "topics/geometry/graph-topics/RectangleShearPanel.h"
#include "topics/geometry/graph-topics/TrapezoidPanel.h"
#include "topics/geometry/graph-topics/ParallelogramPanel.h"
#include "topics/geometry/graph-topics/CircleSegmentPanel.h"
#include "topics/geometry/graph-topics/CircleSectorPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

// Shared by the tests below. Each one calls Open(mode) before RunGraphWindow, because the window
// is started from the globals set there, and does its work inside the callback, while the window
// and its parameter form exist. Drag and the form's boxes change the figure; At, Near and DrawnIn
// then read the result back from GraphObjectLayer. The point arrays and the work state are shared
// with the window, so successive drags in one test build on each other.
class PlaneFigureModes : public test::GraphWindowTest {
protected:
    // The topic's start as its topic window would open it, on a plain white
    // picture without axes or grid, so that the probes see the figure.
    void Open(std::uint8_t mode) {
        GraphMode = mode;
        // The index must be set before saved_ is taken, since it selects the style record that is
        // saved, altered and later put back.
        GraphStyleIndex = static_cast<std::uint8_t>(mode + 52);
        TopicFormOpen = 1;
        PickersEnabled = 1;
        TopicRedrawByMausOperation = 1;
        GraphShowText = 1;
        LinearScaling = 1;
        AxisResolutionMode = 3;
        // Copied before the flags are cleared. A second Open in the same test would overwrite this
        // copy with an already altered record, so one call per test is the rule.
        saved_ = GraphStyles[GraphStyleIndex];
        TopicGraphStyle& style = GraphStyles[GraphStyleIndex];
        // Several checks demand an exact clWhite pixel or an empty box, and an axis, scale or grid
        // line crossing them would count as part of the figure.
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
    }
    void TearDown() override {
        // Index 0 means there is nothing to put back. Otherwise the index must still be the one
        // set by Open, or the saved record would land in another topic's slot.
        if (GraphStyleIndex) GraphStyles[GraphStyleIndex] = saved_;
        TopicFormOpen = PickersEnabled = TopicRedrawByMausOperation = GraphShowText = 0;
        GraphMode = 0;
        GraphWindowTest::TearDown();
    }

    // x and y are world coordinates, while dx and dy are whole pixels added after the mapping. An
    // offset of (1, 1) is therefore the next pixel right and down at any view scale.
    static TColor At(double x, double y, int dx = 0, int dy = 0) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy);
    }
    // Searches the 3 x 3 pixels around the point, which absorbs one pixel of rounding on slanted
    // lines and arcs. Used with EXPECT_FALSE it is the stricter test: none of the nine pixels may
    // have the colour.
    static bool Near(double x, double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(x, y, dx, dy) == colour) return true;
        return false;
    }
    // The pixels drawn in a box of the layer.
    static int DrawnIn(int x1, int y1, int x2, int y2) {
        // The right and lower limits are left out, so the box (20, 20, 120, 32) covers 100 x 12 =
        // 1200 pixels. Text is checked by such counts: a longer label must give a larger number.
        int drawn = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y) drawn += GraphObjectLayer->Canvas().Pixel(x, y) != clWhite;
        return drawn;
    }
    // A press on the point's picker, two moves to (x, y) and the release.
    static void Drag(GraphWindow& graph, int point, double x, double y) {
        // Pickers and mapped points are layer pixels. Both ends get the same 45 columns for the
        // paint box, so the dragged distance is the same in either system.
        const QPoint from(PointPickers[point].x() + 45, PointPickers[point].y());
        const QPoint to(WorldToPlotX(x) + 45, WorldToPlotY(y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        // Makes sure that the press took the wanted point and not a neighbour whose picker is
        // close by. The assertion leaves only this helper, which is why it has to return void.
        ASSERT_EQ(GrabbedPoint, point);
        // The stop halfway turns the drag into two moves, so the grab and the figure's constraints
        // have to hold from one move to the next.
        QTest::mouseMove(graph.Pb_PaintBox1, (from + to) / 2);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    // The expected state of one check box. Building a list of these reads the form's members, so
    // the form pointer has to be checked for null beforehand.
    struct Box {
        CheckBox* box;
        const char* caption;
        bool checked;
    };
    static void ExpectBoxes(std::initializer_list<Box> boxes) {
        for (const Box& b : boxes) {
            // A missing box ends the comparison here; the boxes after it in the list are not
            // looked at.
            ASSERT_NE(b.box, nullptr) << b.caption;
            EXPECT_EQ(b.box->Caption(), QString::fromLatin1(b.caption));
            EXPECT_EQ(b.box->Checked(), b.checked) << b.caption;
        }
    }
    // "&Hide" and "Show operation form" give back the same form; Esc ends the
    // topic and leaves the graph window open.
    template <class F>
    static void HideAndEscape(GraphWindow& graph, F*& form, const char* hide) {
        // form is a reference to the global form pointer, not a copy, so that the null check after
        // Esc sees the global's new value. hide is the object name of the button, which differs
        // between the forms. Call this last in a test, as the form no longer exists afterwards.
        ASSERT_NE(form, nullptr);
        test::Click(*form, hide);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(form->isVisible());
        QTest::keyClick(form, Qt::Key_Escape);
        // The form outlives the key event, and its pointer is null only once the pending deletions
        // have been carried out.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
    }

    TopicGraphStyle saved_{};
};

// ---- trapezoid

TEST_F(PlaneFigureModes, TheTrapezoidWithItsAuxiliaryLines) {
    Open(kModeTrapezoid);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gTrapezoidPanel, nullptr);
        EXPECT_TRUE(gTrapezoidPanel->isVisible());
        EXPECT_EQ(gTrapezoidPanel->windowTitle(), QStringLiteral("Trapezoid"));
        ExpectBoxes({{gTrapezoidPanel->Chb_Koord, "Coordinates", false}, {gTrapezoidPanel->Chb_Punkte, "Point", false},
                     {gTrapezoidPanel->Chb_Fuellen, "Fill", false}, {gTrapezoidPanel->Chb_Bez, "Text", true}});
        EXPECT_EQ(gTrapezoidPanel->Chb_Bez->objectName(), QStringLiteral("Chb_Bez"));
        // The odd points are the corners and the even ones the handles between them: 2 and 6 on
        // the legs, 4 on the top edge and 8 on the bottom. The drags rely on this numbering.
        ASSERT_EQ(PointCount, 8);
        test::Snapshot(graph, QStringLiteral("trapezoid"));
        // P1 (-10, -6), P3 (-6, 6), P5 (8, 6), P7 (14, -6); the centre parallel on the x axis.
        const struct {
            // One row for each combination of the two boxes. Without text the auxiliary lines
            // vanish and all four probes show the bare background, white or the blue fill. With
            // text and fill the lines change colour to stand out from the blue.
            bool fill, text;
            TColor inside, parallel, diagonal, wedge;
        } cases[] = {
            {false, true, clWhite, clPurple, clGreen, clBlue},
            {true, true, clBlue, clBlack, clBlack, clGreen},
            {false, false, clWhite, clWhite, clWhite, clWhite},
            {true, false, clBlue, clBlue, clBlue, clBlue},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.fill << c.text);
            gTrapezoidPanel->Chb_Fuellen->SetChecked(c.fill);
            gTrapezoidPanel->Chb_Bez->SetChecked(c.text);
            // The first row equals the form's initial state, so SetChecked has nothing to change
            // there. Calling the click handler directly applies both boxes in every row.
            gTrapezoidPanel->Chb_PunkteClick(gTrapezoidPanel->Chb_Bez);
            EXPECT_TRUE(Near(2, -6, clBlack));
            EXPECT_TRUE(Near(1, 6, clBlack));
            // A quarter of the way up the left leg: from (-10, -6) to (-6, 6) the height -3 is
            // reached at x = -10 + 4 / 4 = -9. The right leg, from (8, 6) to (14, -6), is at x = 8
            // + 6 / 4 = 9.5 when y = 3.
            EXPECT_TRUE(Near(-9, -3, clBlack));
            EXPECT_TRUE(Near(9.5, 3, clBlack));
            EXPECT_EQ(At(2, -3), c.inside);
            EXPECT_EQ(At(2, 0), c.parallel);
            EXPECT_EQ(At(-6, -3), c.parallel);   // the height under P3
            // On the diagonal P1P5, which rises 12 over 18: at x = -4 it has reached -6 + 6 * 2 /
            // 3 = -2. The next probe lies on P3P7, which falls 12 over 20: at x = 9 it is at 6 -
            // 15 * 0.6 = -3.
            EXPECT_TRUE(Near(-4, -2, c.diagonal));
            EXPECT_TRUE(Near(9, -3, c.diagonal));
            // 1.2 right of and 0.6 above P1, a direction of about 27 degrees. That is between the
            // base and the diagonal at about 34 degrees, so the probe hits the angle's wedge and
            // neither line.
            EXPECT_EQ(At(-8.8, -5.4), c.wedge);
            EXPECT_EQ(At(-13, 0), clWhite);   // outside
        }
        // The measures, rows 20 to 410; nothing in the empty rows 230/240.
        EXPECT_GT(DrawnIn(20, 20, 120, 32), 0);
        EXPECT_GT(DrawnIn(20, 410, 120, 422), 0);
        EXPECT_EQ(DrawnIn(20, 234, 150, 248), 0);
    });
}

// The steps depend on their order: each drag starts from the shape the previous one left, and the
// height read after the first serves all later checks.
TEST_F(PlaneFigureModes, TheTrapezoidsDraggedPointsKeepItsShape) {
    Open(kModeTrapezoid);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gTrapezoidPanel, nullptr);
        // The top handle down to 4: the upper corners follow, the lower ones mirror it.
        Drag(graph, 4, 1, 4);
        // The mouse moves in whole pixels, so the height only comes close to 4. The value actually
        // reached is kept, and the other points are compared with it exactly.
        const double top = PointY[4];
        EXPECT_NEAR(top, 4, 2 * ViewScaleY);
        // The drag aimed at x = 1, but this handle moves up and down only.
        EXPECT_EQ(PointX[4], 0);
        for (int k : {3, 5}) EXPECT_EQ(PointY[k], top) << k;
        for (int k : {1, 7, 8}) EXPECT_EQ(PointY[k], -top) << k;
        EXPECT_TRUE(Near(1, top, clBlack));
        EXPECT_TRUE(Near(2, -top, clBlack));
        EXPECT_FALSE(Near(1, 6, clBlack));
        // The upper left corner dragged right stays left of the y axis; the
        // middle of its leg follows.
        Drag(graph, 3, 3, 0);
        // The target (3, 0) lies beyond the axis and at another height. The corner stops at the
        // axis at the latest, and the height asked for is ignored.
        EXPECT_LE(PointPickers[3].x(), WorldToPlotX(0));
        EXPECT_EQ(PointY[3], top);
        EXPECT_NEAR(PointX[2], (PointX[1] + PointX[3]) / 2, 1e-9);
        EXPECT_EQ(PointY[2], 0);
        // Half of P3's x plus 1 lies on the top edge wherever P3 ended up left of the axis: for x
        // = 0 it is 1, for x = -6 it is -2, both between P3 and P5.
        EXPECT_TRUE(Near(PointX[3] / 2 + 1, top, clBlack));
        // The middle of the right leg moves both right corners with it.
        const double x5 = PointX[5], x7 = PointX[7];
        Drag(graph, 6, PointX[6] + 3, 1);
        EXPECT_NEAR(PointX[5] - x5, 3, 2 * ViewScaleX);
        EXPECT_NEAR(PointX[7] - x7, 3, 2 * ViewScaleX);
        // Each shift may differ from 3 by the pixel rounding, but both corners take the same
        // shift, so their difference has to vanish almost exactly.
        EXPECT_NEAR(PointX[5] - x5, PointX[7] - x7, 1e-9);
        EXPECT_EQ(PointY[6], 0);
        EXPECT_TRUE(Near(PointX[7] - 2, -top, clBlack));
        EXPECT_TRUE(Near((PointX[5] + PointX[7]) / 2, 0, clBlack));
        // The labels with their coordinates.
        const int x = WorldToPlotX(PointX[7]) + 15, y = WorldToPlotY(PointY[7]) - 15;
        // The count before any label is the baseline, as other parts of the picture may reach into
        // this box. The names come next and then the coordinates, each step adding pixels.
        const int plain = DrawnIn(x, y, x + 100, y + 12);
        gTrapezoidPanel->Chb_Punkte->SetChecked(true);
        const int label = DrawnIn(x, y, x + 100, y + 12);
        EXPECT_GT(label, plain);
        gTrapezoidPanel->Chb_Koord->SetChecked(true);
        EXPECT_GT(DrawnIn(x, y, x + 100, y + 12), label);
        HideAndEscape(graph, gTrapezoidPanel, "Btn_Hide");
    });
}

// ---- parallelogram

TEST_F(PlaneFigureModes, TheParallelogramAndItsDrags) {
    Open(kModeParallelogram);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gParallelogramPanel, nullptr);
        EXPECT_EQ(gParallelogramPanel->windowTitle(), QStringLiteral("Parallelogram"));
        ExpectBoxes({{gParallelogramPanel->Chb_Koord, "Coordinates", false}, {gParallelogramPanel->Chb_Punkte, "Points", false},
                     {gParallelogramPanel->Chb_Fuellen, "Fill", false}, {gParallelogramPanel->Chb_Seiten, "Text", true}});
        test::Snapshot(graph, QStringLiteral("parallelogram"));
        // P1 (-10, -6), P3 (-7, 6), P5 (13, 6), P7 (10, -6).
        const struct {
            bool fill, text;
            TColor inside, diagonal, height;
        } cases[] = {
            {false, true, clWhite, clGreen, clMaroon},
            {true, true, clBlue, clBlack, clBlack},
            {false, false, clWhite, clWhite, clWhite},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.fill << c.text);
            gParallelogramPanel->Chb_Fuellen->SetChecked(c.fill);
            gParallelogramPanel->Chb_Seiten->SetChecked(c.text);
            gParallelogramPanel->Chb_PunkteClick(gParallelogramPanel->Chb_Seiten);
            EXPECT_TRUE(Near(0, -6, clBlack));
            EXPECT_TRUE(Near(3, 6, clBlack));
            // A quarter of the way up legs that lean 3 to the right over the full height: -10 +
            // 0.75 and 10 + 0.75.
            EXPECT_TRUE(Near(-9.25, -3, clBlack));   // the legs
            EXPECT_TRUE(Near(10.75, -3, clBlack));
            EXPECT_EQ(At(5, -3), c.inside);
            // The diagonal P1P5 at a third of its way, the middle line at x = 5.
            EXPECT_TRUE(Near(-10 + 23.0 / 3, -2, c.diagonal));
            EXPECT_TRUE(Near(6, 0, c.diagonal));
            // The height under P3 is upright and keeps one pixel column, so it can be probed
            // exactly, unlike the slanted lines above.
            EXPECT_EQ(At(-7, -3), c.height);
        }
        // The last row above switched the text off; the drags run with it on again.
        gParallelogramPanel->Chb_Seiten->SetChecked(true);
        // An upper corner dragged: its partner keeps the distance 20 on the top edge.
        Drag(graph, 3, -4, 5);
        // P3 goes to about -4 and takes P5 to about 16. The target height 5 has no effect, and the
        // top edge is still found at y = 6 below.
        EXPECT_NEAR(PointX[5] - PointX[3], 20, 1e-9);
        EXPECT_EQ(PointY[5], PointY[4]);
        EXPECT_NEAR(PointX[3], -4, 2 * ViewScaleX);
        // The handles in the middle of the legs have to move along, or they would no longer lie on
        // the legs.
        EXPECT_NEAR(PointX[6] - PointX[2], 20, 1e-9);
        EXPECT_TRUE(Near(6, 6, clBlack));
        EXPECT_TRUE(Near(-4 + 0.5, 6, clBlack));
        // A lower right corner dragged left: the lower left one keeps 20 from it.
        Drag(graph, 7, 8, -5);
        // P7 near 8 puts P1 near -12. The lower left corner must also stay on the left of the y
        // axis.
        EXPECT_NEAR(PointX[7] - PointX[1], 20, 1e-9);
        EXPECT_LE(PointPickers[1].x(), WorldToPlotX(0));
        EXPECT_TRUE(Near((PointX[1] + PointX[7]) / 2, -6, clBlack));
        // The height handle: top and bottom edges at +-3.
        Drag(graph, 8, 1, -3);
        EXPECT_NEAR(PointY[8], -3, 2 * ViewScaleY);
        for (int k : {3, 4, 5}) EXPECT_EQ(PointY[k], -PointY[8]) << k;
        for (int k : {1, 7}) EXPECT_EQ(PointY[k], PointY[8]) << k;
        EXPECT_TRUE(Near((PointX[3] + PointX[5]) / 2, PointY[4], clBlack));
        // The old bottom edge must be gone, which shows that the layer was drawn anew and not
        // painted over.
        EXPECT_FALSE(Near(0, -6, clBlack));
        HideAndEscape(graph, gParallelogramPanel, "Btn_Hide");
    });
}

// ---- Varignon

TEST_F(PlaneFigureModes, TheVarignonParallelogramAtThreePositions) {
    Open(kModeVarignonParallelogram);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gVarignonPanel, nullptr);
        EXPECT_EQ(gVarignonPanel->windowTitle(), QStringLiteral("Varignon Parallelogram"));
        EXPECT_EQ(gVarignonPanel->Label1->Caption(), QStringLiteral("Quadrilateral:"));
        EXPECT_EQ(gVarignonPanel->Label2->Caption(), QStringLiteral("Parallelogram:"));
        ExpectBoxes({{gVarignonPanel->Chb_Punkte, "Mark points", false}, {gVarignonPanel->Chb_Koord, "Coordinates", false},
                     {gVarignonPanel->Chb_Fuellen_Viereck, "Fill", false}, {gVarignonPanel->Chb_Parallel, "Show points", true},
                     {gVarignonPanel->Chb_Punkte_Beschriften, "Mark points", true}, {gVarignonPanel->Chb_Fuellen, "Fill", true}});
        EXPECT_EQ(gVarignonPanel->bsSkinSpeedButton1->Caption(), QStringLiteral("&Points"));
        ASSERT_EQ(PointCount, 4);
        test::Snapshot(graph, QStringLiteral("varignon"));
        // Reads the point arrays at each call, so the same expression gives the new middles after
        // a drag.
        const auto mid = [](int a, int b) { return std::pair{(PointX[a] + PointX[b]) / 2, (PointY[a] + PointY[b]) / 2}; };
        // Start, P3 moved to (6, 2), P1 moved to (-9, -2).
        const struct {
            // Point 0 stands for no drag and tests the figure as opened. The moves add up: P3 is
            // still near (6, 2) when P1 is moved.
            int point;
            double x, y;
        } moves[] = {{0, 0, 0}, {3, 6, 2}, {1, -9, -2}};
        for (const auto& move : moves) {
            SCOPED_TRACE(move.point);
            if (move.point) Drag(graph, move.point, move.x, move.y);
            if (move.point) {
                EXPECT_NEAR(PointX[move.point], move.x, 2 * ViewScaleX);
                EXPECT_NEAR(PointY[move.point], move.y, 2 * ViewScaleY);
            }
            const auto m1 = mid(1, 2), m2 = mid(2, 3), m3 = mid(3, 4), m4 = mid(1, 4);
            // The middles of the four sides are the corners of the inner parallelogram, whatever
            // shape the quadrilateral has.
            for (const auto& [x, y] : {m1, m2, m3, m4}) EXPECT_EQ(At(x, y, 1, 1), clYellow) << x << ", " << y;
            // The parallelogram filled blue about its centre, the corners of the quadrilateral outlined.
            const double cx = (m1.first + m3.first) / 2, cy = (m1.second + m3.second) / 2;
            EXPECT_EQ(At(cx, cy), clBlue);
            for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Near(PointX[k], PointY[k], clBlack)) << k;
            // The corner triangle P3 MP2 MP3 lies in the quadrilateral outside the parallelogram.
            const double qx = (PointX[3] + m2.first + m3.first) / 3, qy = (PointY[3] + m2.second + m3.second) / 3;
            // The probe is the centroid of P3 and the middles of the two sides that meet there, so
            // it lies inside that corner triangle. For P3 (6, 6) with the middles (6, 0) and (0,
            // 6) it is (4, 4), beyond the parallelogram's edge x + y = 6.
            gVarignonPanel->Chb_Fuellen_Viereck->SetChecked(true);
            EXPECT_EQ(At(qx, qy), clGreen);
            // Switched off again so that the next move starts from the same state; the probe must
            // then fall back to white.
            gVarignonPanel->Chb_Fuellen_Viereck->SetChecked(false);
            EXPECT_EQ(At(qx, qy), clWhite);
        }
        // Without marks the labels stay; the measures fill rows 20 to 430.
        gVarignonPanel->Chb_Parallel->SetChecked(false);
        const auto m1 = mid(1, 2);
        EXPECT_NE(At(m1.first, m1.second, 1, 1), clYellow);
        EXPECT_GT(DrawnIn(WorldToPlotX(m1.first), WorldToPlotY(m1.second), WorldToPlotX(m1.first) + 25,
                          WorldToPlotY(m1.second) + 12), 0);
        EXPECT_GT(DrawnIn(20, 430, 120, 442), 0);
        EXPECT_EQ(DrawnIn(20, 222, 150, 248), 0);
    });
}

TEST_F(PlaneFigureModes, TheVarignonCornersTypedAndTheForm) {
    Open(kModeVarignonParallelogram);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gVarignonPanel, nullptr);
        test::ModalScript modal;
        // The expectation has to be in place before the button is clicked, because the dialog is
        // modal and the click does not return until the script has closed it.
        modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
            auto& points = static_cast<TopicPointsDialog&>(dialog);
            EXPECT_TRUE(points.Ed_P4X->Visible());
            points.Ed_P1X->SetText(QStringLiteral("-6"));
            points.Ed_P1Y->SetText(QStringLiteral("-6"));
            points.Ed_P2X->SetText(QStringLiteral("6"));
            points.Ed_P2Y->SetText(QStringLiteral("-6"));
            points.Ed_P3X->SetText(QStringLiteral("6"));
            points.Ed_P3Y->SetText(QStringLiteral("6"));
            points.Ed_P4X->SetText(QStringLiteral("-6"));
            points.Ed_P4Y->SetText(QStringLiteral("6"));
            test::Click(points, "BtnOK");
        });
        test::Click(*gVarignonPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // Typed values do not pass through the pixel grid, so they are compared exactly here,
        // unlike dragged ones.
        EXPECT_EQ(PointX[3], 6);
        EXPECT_EQ(PointY[4], 6);
        // The square's Varignon square: its corners at the sides' middles.
        for (const auto& [x, y] : {std::pair{0.0, -6.0}, {6.0, 0.0}, {0.0, 6.0}, {-6.0, 0.0}})
            EXPECT_EQ(At(x, y, 1, 1), clYellow) << x << ", " << y;
        EXPECT_EQ(At(0, 0), clBlue);
        // Inside the typed square but outside the inner one, where |x| + |y| is at most 6. The
        // quadrilateral's own fill is off, so the pixel stays white.
        EXPECT_EQ(At(-5, -5), clWhite);
        HideAndEscape(graph, gVarignonPanel, "bsSkinSpeedButton2");
    });
}

// ---- circle segment and sector

TEST_F(PlaneFigureModes, TheCircleSegmentAtThreePositions) {
    Open(kModeCircleSegment);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gCircleSegmentPanel, nullptr);
        EXPECT_EQ(gCircleSegmentPanel->windowTitle(), QStringLiteral("Circle segment"));
        ExpectBoxes({{gCircleSegmentPanel->Chb_Koord, "Coordinates", false}, {gCircleSegmentPanel->Chb_Punkte, "Points", false},
                     {gCircleSegmentPanel->Chb_Fuellen, "Fill", true}, {gCircleSegmentPanel->Chb_Seiten, "Text", true}});
        test::Snapshot(graph, QStringLiteral("circle-segment"));
        // r = 8 with the chord at 5; then the chord at 3; then the radius 6.
        const struct {
            // The point to drag, the height to drag it to, and the radius and chord height
            // expected afterwards. Point 1 sets the radius and point 2 the chord; each step keeps
            // what the other has set, so the last one has radius 6 with the chord still at 3.
            int point;
            double y, r, yc;
        } steps[] = {{0, 0, 8, 5}, {2, 3, 8, 3}, {1, 6, 6, 3}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.point);
            if (s.point) Drag(graph, s.point, 1, s.y);
            // Taken from the window's work state, so that the probes below follow the values
            // actually reached and not the ones aimed at.
            const double r = FigureSizeA / 2 + FigureShiftB, yc = WorkVectorY;
            EXPECT_NEAR(r, s.r, 2 * ViewScaleY);
            EXPECT_NEAR(yc, s.yc, 2 * ViewScaleY);
            // The drags aim at x = 1, yet both handles stay on the y axis.
            EXPECT_EQ(PointX[1], 0);
            EXPECT_EQ(PointX[2], 0);
            // Half the chord's length, which needs a chord height below the radius. For r = 8 and
            // yc = 5 it is the root of 39, about 6.24.
            const double w = std::sqrt(r * r - yc * yc);
            EXPECT_TRUE(Near(0, -r, clBlack));
            EXPECT_TRUE(Near(r, 0, clBlack));
            EXPECT_TRUE(Near(-r, 0, clBlack));
            EXPECT_EQ(At(-1, (yc + r) / 2), clBlue);           // the segment above the chord
            // Just above the radius MA and below the chord: with r = 8 and yc = 5 it is about
            // (-3.4, 2.9), while the radius is at 2.7 there. This triangle belongs to the sector
            // but not to the segment.
            EXPECT_EQ(At(-w / 2 - 0.3, yc / 2 + 0.4), clWhite);  // under the chord, beside the radius
            EXPECT_EQ(At(w, yc, 1, 1), clRed);                    // B
            EXPECT_EQ(At(-w, yc, -1, 1), clRed);                  // A
            EXPECT_TRUE(Near(w / 2, yc / 2, clBlack));            // the radius MB
            EXPECT_EQ(At(-0.3, 1.2), clGreen);                    // the wedge at M
        }
        gCircleSegmentPanel->Chb_Fuellen->SetChecked(false);
        const double r = FigureSizeA / 2 + FigureShiftB;
        EXPECT_EQ(At(-1, (WorkVectorY + r) / 2), clWhite);
        gCircleSegmentPanel->Chb_Seiten->SetChecked(false);
        EXPECT_NE(At(-0.3, 1.2), clGreen);
        // The measures are still written although the text box is off.
        EXPECT_GT(DrawnIn(20, 280, 160, 292), 0);
        EXPECT_GT(DrawnIn(20, 300, 160, 312), 0);
        EXPECT_EQ(DrawnIn(20, 240, 150, 274), 0);
        HideAndEscape(graph, gCircleSegmentPanel, "Btn_Hide");
    });
}

TEST_F(PlaneFigureModes, TheCircleSectorsChordEndsStayOnTheCircle) {
    Open(kModeCircleSector);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gCircleSectorPanel, nullptr);
        EXPECT_EQ(gCircleSectorPanel->windowTitle(), QStringLiteral("Circle sector"));
        ExpectBoxes({{gCircleSectorPanel->Chb_Koord, "Coordinates", false}, {gCircleSectorPanel->Chb_Punkte, "Point", false},
                     {gCircleSectorPanel->Chb_Fuellen, "Fill", true}, {gCircleSectorPanel->Chb_Seiten, "Text", true}});
        ASSERT_EQ(PointCount, 3);
        test::Snapshot(graph, QStringLiteral("circle-sector"));
        const struct {
            int point;
            // Neither target lies on the circle; only its height counts. For (5, 2) the end goes
            // to x = 7.75, the root of 64 - 4, and the other end mirrors it.
            double x, y;
        } steps[] = {{0, 0, 0}, {2, 5, 2}, {3, -3, 6}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.point);
            if (s.point) Drag(graph, s.point, s.x, s.y);
            const double r = FigureSizeA / 2 + FigureShiftB, yc = WorkVectorY;
            // Dragging an end moves the chord and must leave the radius alone, hence the very
            // small tolerance.
            EXPECT_NEAR(r, 8, 1e-9);
            if (s.point) {
                EXPECT_NEAR(yc, s.y, 2 * ViewScaleY);
            }
            // Both ends on the circle at the chord's height, mirrored.
            for (int k : {2, 3}) {
                // The ends may sit on whole pixels in x, so their distance from the centre is
                // allowed a few pixels, while both share the chord's height closely.
                EXPECT_NEAR(std::hypot(PointX[k], PointY[k]), r, 3 * ViewScaleX) << k;
                EXPECT_NEAR(PointY[k], yc, 1e-9) << k;
            }
            EXPECT_NEAR(PointX[3], -PointX[2], 2 * ViewScaleX);
            const double w = std::sqrt(r * r - yc * yc);
            // The same place that stays white in the segment test; here the triangle under the
            // chord is part of the filled area.
            EXPECT_EQ(At(-w / 2 - 0.3, yc / 2 + 0.4), clBlue);   // inside the sector under the chord
            EXPECT_EQ(At(-1, (yc + r) / 2), clBlue);
            // At (-7.5, -0.5) the pixel is within the circle, but the sector opens upwards from
            // the centre.
            EXPECT_EQ(At(-r + 0.5, -0.5), clWhite);              // outside the sector
            EXPECT_TRUE(Near(0, yc, clBlack));                    // the chord
            EXPECT_EQ(At(-0.3, 1.2), clGreen);
        }
        HideAndEscape(graph, gCircleSectorPanel, "Btn_Hide");
    });
}

// ---- shearing

TEST_F(PlaneFigureModes, TheShearedRectangleAndItsStrips) {
    Open(kModeRectangleShearing);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gRectangleShearPanel, nullptr);
        EXPECT_EQ(gRectangleShearPanel->windowTitle(), QStringLiteral("Sharing of a rectangle"));
        EXPECT_EQ(gRectangleShearPanel->Label143->Caption(), QStringLiteral("Quantity:"));
        EXPECT_EQ(gRectangleShearPanel->Scr_Rechteck->Min(), 1);
        EXPECT_EQ(gRectangleShearPanel->Scr_Rechteck->Max(), 200);
        // The initial number of strips, which the divisions by 3 below rely on.
        EXPECT_EQ(gRectangleShearPanel->Scr_Rechteck->Position(), 3);
        EXPECT_EQ(gRectangleShearPanel->Label1->Caption(), QStringLiteral("3"));
        ExpectBoxes({{gRectangleShearPanel->Chb_Punkte, "Points", true}, {gRectangleShearPanel->Chb_Koord, "Coordinates", false}});
        EXPECT_EQ(gRectangleShearPanel->bsSkinSpeedButton1->Caption(), QStringLiteral("&Point"));
        test::Snapshot(graph, QStringLiteral("shearing"));
        // C = (4, 8): the strips fill the rectangle.
        EXPECT_EQ(At(0, 4), clYellow);
        EXPECT_EQ(At(-3, 7), clYellow);
        EXPECT_TRUE(Near(-4, 4, clBlack));
        EXPECT_EQ(At(4, 8, 1, 1), clRed);
        EXPECT_EQ(At(-4, 8, 1, 1), clRed);
        // C = (10, 6), three strips 2 high shifted by 2 each.
        Drag(graph, 1, 10, 6);
        ASSERT_NEAR(PointX[1], 10, 2 * ViewScaleX);
        ASSERT_NEAR(PointY[1], 6, 2 * ViewScaleY);
        // Strip k, counted from 0, is shifted by k * dx. With C at (10, 6) both values are 2, so
        // the strips cover x from -4 to 4, from -2 to 6 and from 0 to 8, each 2 high.
        const double dx = (PointX[1] - 4) / 3, h = PointY[1] / 3;
        EXPECT_EQ(At(0, h / 2), clYellow);
        // About (-2.5, 3), half a unit before the second strip begins at -2. The next probe is the
        // same distance inside it.
        EXPECT_EQ(At(-4 + dx - 0.5, 1.5 * h), clWhite);   // left of the second strip, inside the rectangle
        EXPECT_EQ(At(-4 + dx + 0.5, 1.5 * h), clYellow);
        EXPECT_EQ(At(4 + 2 * dx - 0.5, 2.5 * h), clYellow);
        EXPECT_EQ(At(6, h / 2), clWhite);   // beyond the first strip, right of D C
        EXPECT_TRUE(Near(4, PointY[1] / 2 + 0.7, clBlue));   // the rectangle's right side
        EXPECT_TRUE(Near(4 + (PointX[1] - 4) / 2, PointY[1] / 2, clBlack));   // the slanted side DC
        // D stays 8 to the left of C at the same height, here near (2, 6).
        EXPECT_EQ(At(PointX[1] - 8, PointY[1], 1, 1), clRed);
        // One strip: the whole rectangle yellow, nothing outside it.
        gRectangleShearPanel->Scr_Rechteck->SetPosition(1);
        EXPECT_EQ(gRectangleShearPanel->Label1->Caption(), QStringLiteral("1"));
        // dx and h still belong to three strips on purpose: the same two pixels as before now have
        // to show the opposite colours, since a single strip is not shifted.
        EXPECT_EQ(At(-4 + dx - 0.5, 1.5 * h), clYellow);
        EXPECT_EQ(At(4 + 2 * dx - 0.5, 2.5 * h), clWhite);
        // C below the x axis, (0, -4): two strips below it.
        gRectangleShearPanel->Scr_Rechteck->SetPosition(2);
        Drag(graph, 1, 0, -4);
        ASSERT_NEAR(PointY[1], -4, 2 * ViewScaleY);
        // About -2, so the second strip runs from -6 to 2 between the heights -2 and -4. The probe
        // at 1.5 is inside it and the one at 3.5 is not.
        const double dx2 = (PointX[1] - 4) / 2;
        EXPECT_EQ(At(1, -1), clYellow);
        EXPECT_EQ(At(4 + dx2 - 0.5, -3), clYellow);
        EXPECT_EQ(At(3.5, -3), clWhite);
        EXPECT_EQ(At(PointX[1], PointY[1], 1, 1), clRed);
        EXPECT_GT(DrawnIn(20, 260, 200, 272), 0);   // the angle line
    });
}

TEST_F(PlaneFigureModes, TheShearedRectanglesTypedCornerAndLabels) {
    Open(kModeRectangleShearing);
    RunGraphWindow([&](GraphWindow& graph) {
        ASSERT_NE(gRectangleShearPanel, nullptr);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
            auto& points = static_cast<TopicPointsDialog&>(dialog);
            // This topic has one free corner, so the dialog shows a single row under the corner's
            // own name.
            EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("C:"));
            EXPECT_FALSE(points.Ed_P2X->Visible());
            points.Ed_P1X->SetText(QStringLiteral("7"));
            // Height 0 is the degenerate case: the strips have no height left, and the window must
            // still draw the corner marks and the remaining measures.
            points.Ed_P1Y->SetText(QStringLiteral("0"));
            test::Click(points, "BtnOK");
        });
        test::Click(*gRectangleShearPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[1], 7);
        EXPECT_EQ(PointY[1], 0);
        // C on the x axis: a flat figure, no strips and no angle line.
        EXPECT_EQ(At(0, 0.5), clWhite);
        EXPECT_EQ(At(7, 0, 1, 1), clRed);
        EXPECT_GT(DrawnIn(20, 220, 200, 232), 0);
        EXPECT_EQ(DrawnIn(20, 250, 300, 272), 0);
        // The labels, then with their coordinates.
        const int x = WorldToPlotX(4) + 5, y = WorldToPlotY(0) - 5;
        const int label = DrawnIn(x, y, x + 80, y + 12);
        EXPECT_GT(label, 0);
        gRectangleShearPanel->Chb_Koord->SetChecked(true);
        EXPECT_GT(DrawnIn(x, y, x + 80, y + 12), label);
        gRectangleShearPanel->Chb_Punkte->SetChecked(false);
        // The coordinates box is still checked here, yet less is drawn than for the bare name, so
        // the coordinates do not stay behind when the points box is off.
        EXPECT_LT(DrawnIn(x, y, x + 80, y + 12), label);
        HideAndEscape(graph, gRectangleShearPanel, "bsSkinSpeedButton2");
    });
}

}  // namespace
}  // namespace kv
