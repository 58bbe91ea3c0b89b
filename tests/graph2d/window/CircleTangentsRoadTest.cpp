// The road of "Circles - Tangents": the graph window started from the menu,
// the touch points of the common tangents probed by pixel at three positions
// (the start, the second centre dragged to the left of the first, equal
// radii), the centres kept on the x axis, the auxiliary construction, the
// fill and one circle inside the other.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Strings.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/ScaledExample.h"
#include "topics/conics/CircleLinePointWindow.h"
#include "topics/conics/CircleTangentsPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 116;
constexpr TColor kCirclePen = clMaroon, kTangentPen = clFuchsia, kFill = clYellow;

struct World {
    long double x, y;
};

class CircleTangentsRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        savedStyles_ = GraphStyles;
        savedFills_ = FillColours;
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[0] = kCirclePen;
        style.Colors[1] = kTangentPen;
        style.Styles[0] = style.Styles[1] = style.Bold[0] = style.Bold[1] = 0;
        FillColours[45] = kFill;
    }
    void TearDown() override {
        GraphMode = kModeNone;
        PickersEnabled = 0;
        PointCount = 0;
        TopicFormOpen = 0;
        MainWindowTest::TearDown();
        GraphStyles = savedStyles_;
        FillColours = savedFills_;
    }

    static TColor Layer(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y); }
    static QPoint Pixel(World p) { return {WorldToPlotX(p.x), WorldToPlotY(p.y)}; }
    static bool Near(World p, TColor colour) {
        const QPoint at = Pixel(p);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(at.x() + dx, at.y() + dy) == colour) return true;
        return false;
    }
    static int Count(TColor colour) {
        int count = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (Layer(x, y) == colour) ++count;
        return count;
    }
    static void Check(CheckBox* box, bool on) {
        if (box->Checked() != on) QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->Checked(), on);
    }
    static void Drag(GraphWindow& graph, int k, World to) {
        const QPoint from(PointPickers[static_cast<std::size_t>(k)].x() + 45,
                          PointPickers[static_cast<std::size_t>(k)].y());
        const QPoint target(WorldToPlotX(to.x) + 45, WorldToPlotY(to.y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        EXPECT_EQ(GrabbedPoint, k);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
    }
    // The touch points are marked green; each outer tangent runs through its
    // two touch points and on beyond the second circle.
    static void ExpectTangents(const World (&b)[4]) {
        for (const World& p : b) EXPECT_TRUE(Near(p, clGreen)) << p.x << " " << p.y;
        for (int k = 0; k < 2; ++k) {
            const World p = b[k], q = b[k + 2];
            EXPECT_TRUE(Near({(p.x + q.x) / 2, (p.y + q.y) / 2}, kTangentPen));
            EXPECT_TRUE(Near({q.x + (q.x - p.x) * 0.3L, q.y + (q.y - p.y) * 0.3L}, kTangentPen));
        }
    }

    void RunTopic(const std::function<void(GraphWindow&)>& drive) {
        RunGraphCommand("M_KreiseTangenten", [&](Form& form) { drive(static_cast<GraphWindow&>(form)); });
        EXPECT_EQ(gCircleLinePointWindow, nullptr);   // released with the graph window
        EXPECT_EQ(gCircleTangentsPanel, nullptr);
    }

    decltype(GraphStyles) savedStyles_{};
    decltype(FillColours) savedFills_{};
};

TEST_F(CircleTangentsRoad, TheTouchPointsFollowTheCentresAndRadii) {
    RunTopic([&](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, kModeCircleTangents);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        ASSERT_NE(gCircleLinePointWindow, nullptr);
        EXPECT_FALSE(gCircleLinePointWindow->isVisible());
        EXPECT_EQ(Panel(1), QStringLiteral(" Circles - Tangents"));
        ASSERT_NE(gCircleTangentsPanel, nullptr);
        EXPECT_TRUE(gCircleTangentsPanel->isVisible());
        EXPECT_EQ(PointCount, 2);
        EXPECT_EQ(gCircleTangentsPanel->Label1->Caption(), QStringLiteral("4"));
        EXPECT_EQ(gCircleTangentsPanel->Label3->Caption(), QStringLiteral("2"));
        test::Snapshot(graph, QStringLiteral("circle-tangents"));

        // M1 = (0, 0), r1 = 4 and M2 = (8, 0), r2 = 2: cos g = 2 / 8,
        // sin g = sqrt(15) / 4.
        const long double s = std::sqrt(15.0L) / 4;
        ExpectTangents({{1, 4 * s}, {1, -4 * s}, {8.5L, 2 * s}, {8.5L, -2 * s}});
        // The circles filled, the centres marked red.
        EXPECT_TRUE(Near({-2, -1}, kFill));
        EXPECT_TRUE(Near({8, -1}, kFill));
        EXPECT_FALSE(Near({5, -3}, kFill));
        EXPECT_TRUE(Near({0, 0}, clRed));
        EXPECT_TRUE(Near({8, 0}, clRed));
        EXPECT_TRUE(Near({-4, 0}, kCirclePen));

        // M2 dragged above the axis and to the left: it stays on the x axis,
        // at (-6, 0); cos g = -2 / 6, sin g = sqrt(8) / 3.
        Drag(graph, 2, {-6, 1});
        EXPECT_EQ(PointY[2], 0);
        EXPECT_NEAR(PointX[2], -6, 2 * ViewScaleX);
        test::Snapshot(graph, QStringLiteral("circle-tangents-left"));
        const long double x2 = PointX[2], c = 2 / x2, t = std::sqrt(1 - c * c);
        ExpectTangents({{4 * c, 4 * t}, {4 * c, -4 * t}, {x2 + 2 * c, 2 * t}, {x2 + 2 * c, -2 * t}});

        // Equal radii: the tangents are y = 4 and y = -4.
        gCircleTangentsPanel->Scr_Radius_2->SetPosition(400);
        EXPECT_EQ(gCircleTangentsPanel->Label3->Caption(), QStringLiteral("4"));
        ExpectTangents({{0, 4}, {0, -4}, {x2, 4}, {x2, -4}});
        EXPECT_TRUE(Near({x2 / 2, 4}, kTangentPen));
        EXPECT_TRUE(Near({x2 / 2, -4}, kTangentPen));
    });
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(CircleTangentsRoad, TheAuxiliaryConstructionFillAndACircleInsideTheOther) {
    RunTopic([&](GraphWindow& graph) {
        EXPECT_EQ(Count(clBlue), 0);
        // The difference circle of radius 2 around M1 with the tangents from
        // M2 to it; A1 = 2 (cos g, sin g) and A2 marked green (A3 = A4 = M2
        // lie under the red centre mark), blue arrow heads at the touch points.
        Check(gCircleTangentsPanel->Chb_Hilfstang, true);
        test::Snapshot(graph, QStringLiteral("circle-tangents-auxiliary"));
        const long double s = std::sqrt(15.0L) / 4;
        EXPECT_TRUE(Near({0.5L, 2 * s}, clGreen));
        EXPECT_TRUE(Near({0.5L, -2 * s}, clGreen));
        EXPECT_GT(Count(clBlue), 0);
        EXPECT_TRUE(Near({-2, 0}, clBlack));   // the difference circle crosses the axis at -2
        Check(gCircleTangentsPanel->Chb_Hilfstang, false);
        EXPECT_EQ(Count(clBlue), 0);

        // Without fill or points: outlines only, no marks.
        Check(gCircleTangentsPanel->Chb_Fuellen, false);
        Check(gCircleTangentsPanel->Chb_Punkte, false);
        EXPECT_EQ(Count(kFill), 0);
        EXPECT_EQ(Count(clGreen), 0);
        EXPECT_EQ(Count(clRed), 0);
        EXPECT_TRUE(Near({0, -4}, kCirclePen));
        Check(gCircleTangentsPanel->Chb_Punkte, true);

        // r2 = 12 around (8, 0): circle 1 lies inside, |r1 - r2| >= 8. No
        // touch points; the "tangents" run along the x axis.
        gCircleTangentsPanel->Scr_Radius_2->SetPosition(1200);
        EXPECT_EQ(Count(clGreen), 0);
        EXPECT_TRUE(Near({-6, 0}, kTangentPen));
        EXPECT_FALSE(Near({4.75L, 2.9L}, kTangentPen));
        // r1 = 10, r2 = 2: circle 2 touches circle 1 from inside at (10, 0);
        // B1 and B3 share that x, so no line is drawn through them.
        gCircleTangentsPanel->Scr_Radius_2->SetPosition(200);
        gCircleTangentsPanel->Scr_Radius_1->SetPosition(1000);
        EXPECT_EQ(gCircleTangentsPanel->Label1->Caption(), QStringLiteral("10"));
        EXPECT_EQ(Count(kTangentPen), 0);

        test::Click(*gCircleTangentsPanel, "Btn_Hide");
        EXPECT_FALSE(gCircleTangentsPanel->isVisible());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gCircleTangentsPanel->isVisible());
        QTest::keyClick(gCircleTangentsPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCircleTangentsPanel, nullptr);
        EXPECT_EQ(GraphMode, kModeNone);
    });
}

// "&Points" types the centres; their y values are fixed at 0.
TEST_F(CircleTangentsRoad, ThePointFormTypesTheCentresOnTheAxis) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gCircleTangentsPanel, nullptr);
        test::Click(*gCircleTangentsPanel, "Btn_Punkte");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[1], -2);
        EXPECT_EQ(PointX[2], 3);
        EXPECT_EQ(PointY[1], 0);
        EXPECT_EQ(PointY[2], 0);
        // Radii 4 and 2 at distance 5: cos g = 2 / 5, sin g = sqrt(21) / 5.
        const long double s = std::sqrt(21.0L) / 5;
        ExpectTangents({{-2 + 1.6L, 4 * s}, {-2 + 1.6L, -4 * s}, {3 + 0.8L, 2 * s}, {3 + 0.8L, -2 * s}});
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("M1:"));
        EXPECT_EQ(points.Lbl_B->Caption(), QStringLiteral("M2:"));
        EXPECT_FALSE(points.Ed_P1Y->Enabled());
        EXPECT_FALSE(points.Ed_P2Y->Enabled());
        EXPECT_TRUE(points.Ed_P2X->Enabled());
        EXPECT_FALSE(points.Ed_P3X->Visible());
        points.Ed_P1X->SetText(QStringLiteral("-2"));
        points.Ed_P2X->SetText(QStringLiteral("3"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_KreiseTangenten");
    test::ProcessDeferredDeletes();
}

// A centre beyond what the point form's fields hold ("#99,999": -99.999 to
// 999.999), as one dragged in a zoomed-out view: its field stays empty with
// message 81, and OK keeps that centre where it is rather than reading the
// empty field. The points of the rows not shown (here rows 3 and 4, left by
// another topic) are neither written, so they tell nothing, nor stored.
TEST_F(CircleTangentsRoad, ACentreThePointFormCannotHoldStaysWhereItIs) {
    struct Case {
        const char* name;
        double m2x;                // M2's x when the form opens
        const char* shownM2;       // what its field shows
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"M2 in reach", 3, "3.000", {}},
        {"M2 at x 1500", 1500, "", {81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModalScript modal;
        std::vector<int> shown;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            QCoreApplication::processEvents();
            ASSERT_NE(gCircleTangentsPanel, nullptr);
            PointX[2] = c.m2x;
            PointX[3] = PointY[3] = 12345.678;
            PointX[4] = -98765.4321;
            const std::size_t before = boxes.Shown().size();
            test::Click(*gCircleTangentsPanel, "Btn_Punkte");
            test::ProcessDeferredDeletes();
            for (std::size_t k = before; k < boxes.Shown().size(); ++k) shown.push_back(boxes.Shown()[k].CatalogueIndex);
            EXPECT_EQ(PointX[1], -2);
            EXPECT_EQ(PointX[2], c.m2x);
            EXPECT_EQ(PointX[3], 12345.678);
            EXPECT_EQ(PointY[3], 12345.678);
            EXPECT_EQ(PointX[4], -98765.4321);
            form.Close();
        });
        modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
            auto& points = static_cast<TopicPointsDialog&>(dialog);
            EXPECT_EQ(Trim(points.Ed_P2X->Text()), QString::fromLatin1(c.shownM2));
            EXPECT_FALSE(points.Ed_P3X->isVisibleTo(&points));
            test::TypeInto(points, "Ed_P1X", QStringLiteral("-2"));
            test::Click(points, "BtnOK");
        });
        test::Trigger(*gMainWindow, "M_KreiseTangenten");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(shown, c.messages);
    }
}

}  // namespace
}  // namespace kv
