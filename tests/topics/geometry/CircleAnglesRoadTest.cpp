// From the Geometry menu to "Angles and triangles in a circle": two base
// angles typed and computed, the triangle drawn in the graph window and its
// vertices and produced sides probed by pixel for three pairs of angles, and
// back.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Strings.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/CircleAnglesWindow.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 20;
constexpr TColor kPen = clMaroon;

struct World {
    double x, y;
};

class CircleAnglesRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kRecord];
        // No axes and no grid: the base lies on the x axis.
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[0] = kPen;
        style.Styles[0] = 0;
        style.Bold[0] = 0;
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        MainWindowTest::TearDown();
    }
    static void Type(MaskEdit* edit, const QString& text) {
        edit->setFocus();
        edit->OnEnter(edit);
        QTest::keyClicks(edit, text);
        edit->OnExit(edit);
    }
    // Whether the pen lies within a pixel of the world point.
    static bool Near(GraphWindow& graph, World p) {
        const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(px + dx, py + dy) == kPen) return true;
        return false;
    }

    TopicGraphStyle saved_{};
};

TEST_F(CircleAnglesRoad, ThreeTrianglesFromTheirBaseAngles) {
    struct Case {
        const char* alpha;
        const char* beta;
        // By hand: A = (-1, 0), C = (2 cot(alpha) - 1, 2), B = (C.x + 2 cot(beta), 0).
        double cx, bx;
        const char* gamma;
    };
    const Case kCases[] = {
        {"60", "60", 0.1547005383792515, 1.3094010767585030, "60.000"},   // equilateral, side 4 / sqrt 3
        {"60", "30", 0.1547005383792515, 3.6188021535170061, "90.000"},
        {"45", "75", 1.0, 1.5358983848622454, "60.000"},
    };
    constexpr double kRad = 3.14159265358979323846 / 180;
    int drawn = 0;
    QString status;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form71"), [&](Form& form) {
        auto& w = static_cast<CircleAnglesWindow&>(form);
        status = Panel(1);
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.alpha << " " << c.beta);
            Type(w.Ed_8, QString::fromLatin1(c.alpha));
            Type(w.Ed_11, QString::fromLatin1(c.beta));
            EXPECT_TRUE(w.Rb_Dreieck->Checked());
            QTest::mouseClick(w.Btn_Dreieck, Qt::LeftButton);
            EXPECT_EQ(Trim(w.Ed_1->Text()), QString::fromLatin1(c.gamma));
            EXPECT_EQ(Trim(w.Ed_6->Text()), QString::fromLatin1(c.gamma));
            test::Snapshot(w, QStringLiteral("angles-") + QString::fromLatin1(c.alpha) + u'-' + QString::fromLatin1(c.beta));
            const double alpha = std::stod(c.alpha) * kRad, beta = std::stod(c.beta) * kRad;
            modal.Expect(QStringLiteral("Form2"), [&, alpha, beta](Form& f) {
                auto& graph = static_cast<GraphWindow&>(f);
                graph.Repaint();
                QApplication::processEvents();
                ++drawn;
                EXPECT_EQ(AnglesInCircleGraph, 1);
                EXPECT_EQ(graph.Caption(), QStringLiteral("Angles and triangles in a circle"));
                EXPECT_DOUBLE_EQ(FigureAngleBeta, std::stod(c.beta));
                const World A{-1, 0}, B{c.bx, 0}, C{c.cx, 2};
                const World points[] = {
                    A, B, C,
                    {(A.x + C.x) / 2, 1},                             // the middle of side AC
                    {(B.x + C.x) / 2, 1},                             // the middle of side BC
                    {A.x - std::cos(alpha), -std::sin(alpha)},        // AC produced beyond A
                    {B.x + std::cos(beta), -std::sin(beta)},          // BC produced beyond B
                    {C.x + std::cos(alpha), 2 + std::sin(alpha)},     // AC produced beyond C
                    {C.x - std::cos(beta), 2 + std::sin(beta)},       // BC produced beyond C
                    {C.x + 1, 2}, {C.x - 1, 2},                       // the parallel through C
                    {-2, 0}, {B.x + 1, 0},                            // the base produced
                };
                for (const World& p : points) {
                    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
                    EXPECT_TRUE(Near(graph, p));
                }
                // Inside the triangle, and beyond the produced lines, no pen.
                EXPECT_FALSE(Near(graph, {(A.x + B.x + C.x) / 3, 2.0 / 3}));
                EXPECT_FALSE(Near(graph, {C.x, 3.5}));
                EXPECT_FALSE(Near(graph, {-3, 0}));
                EXPECT_FALSE(Near(graph, {B.x + 2, 0}));
                test::Snapshot(graph, QStringLiteral("angles-graph-") + QString::fromLatin1(c.alpha) + u'-' +
                                          QString::fromLatin1(c.beta));
                graph.Close();
            });
            QTest::mouseClick(w.Btn_Graph, Qt::LeftButton);
            EXPECT_EQ(AnglesInCircleGraph, 0);
            QTest::mouseClick(w.Btn_Loeschen, Qt::LeftButton);
            EXPECT_EQ(w.Ed_8->Text(), QString());
        }
        QTest::mouseClick(w.Btn_Fertig, Qt::LeftButton);
    });
    test::Trigger(*gMainWindow, "M_WinkelKreis1");
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(status, QStringLiteral(" Angles and triangles in a circle"));
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gCircleAnglesWindow, nullptr);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
