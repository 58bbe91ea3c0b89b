// The road of "Intersection of two straight lines": from the Geometry menu to
// the graph window with the hidden "Parabola - Straight line" window behind
// it, both lines probed by pixel against y = m x + c at three settings (the
// start, a steeper slope, two-point lines), the intersection mark against
// the closed form x = (c2 - c1) / (m1 - m2), no mark for parallels,
// coinciding points that leave the picture empty, the typed points' rows,
// the form's layouts and Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/algebra/LineIntersectionPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr std::size_t kGraphRecord = kModeLineIntersection + 52;

class TwoLinesRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        savedStyles_ = GraphStyles;
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        TopicGraphStyle& graph = GraphStyles[kGraphRecord];
        graph.KoordZeig = graph.KoordSkal = graph.KoordBeschr = graph.RasterZeig = 0;
    }
    void TearDown() override {
        GraphMode = kModeNone;
        PickersEnabled = 0;
        PointCount = 0;
        TopicFormOpen = 0;
        MainWindowTest::TearDown();
        GraphStyles = savedStyles_;
    }
    static TColor Layer(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y); }
    static bool Near(long double x, long double y, TColor colour) {
        const int px = WorldToPlotX(x), py = WorldToPlotY(y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(px + dx, py + dy) == colour) return true;
        return false;
    }
    static void ExpectLine(long double m, long double c, TColor colour, std::initializer_list<long double> xs) {
        for (long double x : xs) {
            SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x));
            EXPECT_TRUE(Near(x, m * x + c, colour));
            EXPECT_FALSE(Near(x, m * x + c + 1, colour));
        }
    }
    // The red intersection mark at the crossing of the two lines, probed just
    // left of and above its centre (its label starts at the centre).
    static void ExpectIntersection(long double m1, long double c1, long double m2, long double c2) {
        const long double x = (c2 - c1) / (m1 - m2), y = m1 * x + c1;
        SCOPED_TRACE(testing::Message() << "IP " << static_cast<double>(x) << " / " << static_cast<double>(y));
        EXPECT_EQ(Layer(WorldToPlotX(x) - 2, WorldToPlotY(y) - 2), clRed);
    }
    static int Count(TColor colour) {
        int count = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (Layer(x, y) == colour) ++count;
        return count;
    }
    decltype(GraphStyles) savedStyles_{};
};

TEST_F(TwoLinesRoad, TheLinesAndTheirIntersectionFollowTheSlopesAndThePoints) {
    RunGraphCommand("M_GeradenSchnitt", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(GraphMode, kModeLineIntersection);
        EXPECT_EQ(GraphStyleIndex, kGraphRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Straight line - Intersection of two straight lines"));
        ASSERT_NE(gParabolaLineWindow, nullptr);
        EXPECT_FALSE(gParabolaLineWindow->isVisible());
        EXPECT_TRUE(gParabolaLineWindow->Rb_1->Checked());
        EXPECT_TRUE(gParabolaLineWindow->Rb_4->Checked());
        ASSERT_NE(gLineIntersectionPanel, nullptr);
        EXPECT_TRUE(gLineIntersectionPanel->isVisible());
        EXPECT_EQ(gLineIntersectionPanel->Caption(), QStringLiteral("Intersection of two straight lines"));
        // It opens in the slope layout, both sliders with their captions.
        EXPECT_TRUE(gLineIntersectionPanel->Rb_Geraden->Checked());
        EXPECT_TRUE(gLineIntersectionPanel->Scr_Parab_Streck->Visible());
        EXPECT_TRUE(gLineIntersectionPanel->Scr_Parab_Streck2->Visible());
        EXPECT_TRUE(gLineIntersectionPanel->Label118->Visible());
        EXPECT_EQ(gLineIntersectionPanel->Label118->Caption(), QStringLiteral("Slope 1:"));
        EXPECT_EQ(gLineIntersectionPanel->Label2->Caption(), QStringLiteral("Slope 2:"));
        EXPECT_EQ(gLineIntersectionPanel->Label1->Caption(), QStringLiteral("0.1"));
        EXPECT_EQ(gLineIntersectionPanel->Label3->Caption(), QStringLiteral("-0.2"));
        EXPECT_EQ(gLineIntersectionPanel->Chb_Bez->Caption(), QStringLiteral("Text"));
        EXPECT_TRUE(gLineIntersectionPanel->Chb_Bez->Checked());
        EXPECT_EQ(PointCount, 2);

        // Start: y = 0.1 x through P1 (0, 0), y = -0.2 x + 2.4 through P2 (2, 2),
        // crossing at (8, 0.8).
        ExpectLine(0.1L, 0, clBlack, {-4, 3, 6});
        ExpectLine(-0.2L, 2.4L, clBlue, {-4, 3, 6});
        ExpectIntersection(0.1L, 0, -0.2L, 2.4L);
        EXPECT_EQ(Layer(WorldToPlotX(0) - 2, WorldToPlotY(0) - 2), clGreen);   // the zero of line 1
        test::Snapshot(graph, QStringLiteral("two-lines-slopes"));

        // Slope 1 to 0.5: crossing at (24/7, 12/7).
        gLineIntersectionPanel->Scr_Parab_Streck->SetPosition(50);
        EXPECT_EQ(gLineIntersectionPanel->Label1->Caption(), QStringLiteral("0.5"));
        ExpectLine(0.5L, 0, clBlack, {-4, 1, 5});
        ExpectIntersection(0.5L, 0, -0.2L, 2.4L);
        // Equal slopes: parallel, no intersection mark.
        gLineIntersectionPanel->Scr_Parab_Streck2->SetPosition(50);
        ExpectLine(0.5L, 1, clBlue, {-4, 1, 5});
        EXPECT_EQ(Count(clRed), 0);

        // A slope line and a two-point line through P2 (2, 2), P3 (-4, 4):
        // y = -x/3 + 8/3.
        QTest::mouseClick(gLineIntersectionPanel->Rb_ZweiPunkt_Steig, Qt::LeftButton);
        ASSERT_TRUE(gLineIntersectionPanel->Rb_ZweiPunkt_Steig->Checked());
        EXPECT_EQ(gLineIntersectionPanel->Label118->Caption(), QStringLiteral("Slope:"));
        EXPECT_TRUE(gLineIntersectionPanel->Scr_Parab_Streck->Visible());
        EXPECT_FALSE(gLineIntersectionPanel->Scr_Parab_Streck2->Visible());
        EXPECT_EQ(PointCount, 3);
        ExpectLine(-1.0L / 3, 8.0L / 3, clBlue, {-5, 0, 5});
        ExpectIntersection(0.5L, 0, -1.0L / 3, 8.0L / 3);

        // Two two-point lines: y = x and, through (-4, 4) and (-3, -3),
        // y = -7 x - 24; they cross at P4 (-3, -3).
        QTest::mouseClick(gLineIntersectionPanel->Rb_Gerade_2P, Qt::LeftButton);
        EXPECT_FALSE(gLineIntersectionPanel->Scr_Parab_Streck->Visible());
        EXPECT_FALSE(gLineIntersectionPanel->Scr_Parab_Streck2->Visible());
        EXPECT_FALSE(gLineIntersectionPanel->Label1->Visible());
        EXPECT_EQ(PointCount, 4);
        ExpectLine(1, 0, clBlack, {-2, 1, 4});
        ExpectLine(-7, -24, clBlue, {-3.8L, -3.4L, -2.6L});
        ExpectIntersection(1, 0, -7, -24);
        // P2 onto P1: only the message is left.
        PointX[2] = PointX[1];
        PointY[2] = PointY[1];
        graph.MausOperation(nullptr);
        EXPECT_EQ(Count(clBlue), 0);
        EXPECT_EQ(Count(clRed), 0);
        EXPECT_FALSE(Near(-2, -2, clBlack));
        PointX[2] = 2;
        PointY[2] = 2;

        // Back to the slopes: both sliders where they were.
        QTest::mouseClick(gLineIntersectionPanel->Rb_Geraden, Qt::LeftButton);
        EXPECT_TRUE(gLineIntersectionPanel->Scr_Parab_Streck2->Visible());
        EXPECT_EQ(gLineIntersectionPanel->Scr_Parab_Streck->Position(), 50);
        EXPECT_EQ(gLineIntersectionPanel->Scr_Parab_Streck2->Position(), 50);

        QTest::keyClick(gLineIntersectionPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gLineIntersectionPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(gGraphWindow, &graph);
    });
    EXPECT_EQ(gParabolaLineWindow, nullptr);   // released with the graph window
    EXPECT_EQ(gLineIntersectionPanel, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

// The typed points: two rows for the slope lines, three with one two-point
// line (whose points must differ), four with two (each pair different); a
// pair of equal points is refused with the reason.
TEST_F(TwoLinesRoad, TypedPointsByTheChosenPair) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gLineIntersectionPanel, nullptr);
        GraphShowText = 0;
        test::Click(*gLineIntersectionPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        QTest::mouseClick(gLineIntersectionPanel->Rb_ZweiPunkt_Steig, Qt::LeftButton);
        test::Click(*gLineIntersectionPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        QTest::mouseClick(gLineIntersectionPanel->Rb_Gerade_2P, Qt::LeftButton);
        test::Click(*gLineIntersectionPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // y = x / 2 + 1 through (0, 1), (2, 2); y = -x + 4 through (1, 3), (4, 0):
        // crossing at (2, 2).
        ExpectLine(0.5L, 1, clBlack, {-4, 0, 5});
        ExpectLine(-1, 4, clBlue, {-2, 0, 5});
        ExpectIntersection(0.5L, 1, -1, 4);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P2X->Visible());
        EXPECT_FALSE(points.Ed_P3X->Visible());
        points.Ed_P1X->SetText(QStringLiteral("-1"));
        points.Ed_P1Y->SetText(QStringLiteral("3"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrOk);
        EXPECT_EQ(PointX[1], -1);
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P3X->Visible());
        EXPECT_FALSE(points.Ed_P4X->Visible());
        // P2 and P3 the same point: refused with the reason, nothing stored.
        for (MaskEdit* e : {points.Ed_P2X, points.Ed_P3X}) e->SetText(QStringLiteral("1"));
        for (MaskEdit* e : {points.Ed_P2Y, points.Ed_P3Y}) e->SetText(QStringLiteral("2"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointX[2], 2);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("None straight line defined through points P2 and P3"));
        points.Ed_P3X->SetText(QStringLiteral("5"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrOk);
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P4X->Visible());
        const auto type = [&points](const char* x1, const char* y1, const char* x2, const char* y2, const char* x3,
                                    const char* y3, const char* x4, const char* y4) {
            const char* texts[] = {x1, y1, x2, y2, x3, y3, x4, y4};
            MaskEdit* edits[] = {points.Ed_P1X, points.Ed_P1Y, points.Ed_P2X, points.Ed_P2Y,
                                 points.Ed_P3X, points.Ed_P3Y, points.Ed_P4X, points.Ed_P4Y};
            for (int i = 0; i < 8; ++i) edits[i]->SetText(QString::fromUtf8(texts[i]));
            test::Click(points, "BtnOK");
        };
        const struct {
            std::array<const char*, 8> texts;
            const char* told;   // nullptr: accepted
        } kCases[] = {
            {{"0", "1", "2", "2", "4", "0", "4", "0"}, "None straight line defined through points P3 and P4"},
            {{"0", "1", "0", "1", "1", "3", "4", "0"}, "None straight line defined through points P1 and P2"},
            {{"0", "1", "0", "1", "4", "0", "4", "0"}, "None straight line defined through points P1 and P2"},
            {{"0", "1", "2", "2", "1", "3", "4", "0"}, nullptr},
        };
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.told ? c.told : "accepted");
            const std::size_t before = boxes.Shown().size();
            const auto& t = c.texts;
            type(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]);
            EXPECT_EQ(points.ModalResult(), c.told ? mrNone : mrOk);
            ASSERT_EQ(boxes.Shown().size(), before + (c.told ? 1 : 0));
            if (c.told) {
                EXPECT_EQ(boxes.Shown().back().Text, QString::fromLatin1(c.told));
            }
        }
    });
    test::Trigger(*gMainWindow, "M_GeradenSchnitt");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(boxes.Shown().size(), 4u);
}

}  // namespace
}  // namespace kv
