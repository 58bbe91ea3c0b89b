// The overlays the curve painter draws for "Conic sections with midpoint
// formula - Straight line": the straight line, its intersection points and
// the asymptotes, each probed at the pixel where the closed forms put it
// (x^2/4 + y^2 = 1 with y = x/2 + 1/2 meets at x = (-1 +- sqrt 7)/2; the
// hyperbola x^2/4 - y^2 = 1 has the asymptotes y = +-x/2).
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/conics/MidpointConicWindow.h"

namespace kv {
namespace {

constexpr TColor kLineColour = clFuchsia, kAsymptoteColour = clTeal;

class ConicOverlays : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kStyleConicSections];
        GraphStyles[kStyleConicSections].Colors[1] = kLineColour;
        GraphStyles[kStyleConicSections].Colors[2] = kAsymptoteColour;
        GraphStyles[kStyleConicSections].Bold[1] = GraphStyles[kStyleConicSections].Bold[2] = 0;
    }
    void TearDown() override {
        GraphStyles[kStyleConicSections] = saved_;
        MainWindowTest::TearDown();
    }
    void WithWindow(const std::function<void(MidpointConicWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form104"), [&](Form& form) {
            steps(static_cast<MidpointConicWindow&>(form));
            if (gMidpointConicWindow) QTest::keyClick(gMidpointConicWindow->Ed_A, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_KSGerade");
        test::ProcessDeferredDeletes();
    }
    static void Conic(MidpointConicWindow& w, TabSheet* page, const char* a, const char* b, const char* z) {
        w.PageControl1->SetActivePage(page);
        w.PageControl1Change(w.PageControl1);
        test::SetText(w, "Ed_A", QString::fromLatin1(a));
        test::SetText(w, "Ed_B", QString::fromLatin1(b));
        test::SetText(w, "Ed_Zahl", QString::fromLatin1(z));
    }
    // The colour at the world point, by the overlays' own mapping, within a
    // pixel or two.
    static bool Near(GraphWindow& graph, double x, double y, TColor colour, int within = 1) {
        const long double px = std::nearbyint(ViewOriginX) + x / ViewScaleX;
        const long double py = std::nearbyint(ViewOriginY) - y / ViewScaleY;
        for (int dx = -within; dx <= within; ++dx)
            for (int dy = -within; dy <= within; ++dy)
                if (graph.PaintBox2Canvas().Pixel(static_cast<int>(std::lround(px)) + dx,
                                                  static_cast<int>(std::lround(py)) + dy) == colour)
                    return true;
        return false;
    }
    void ShowGraph(MidpointConicWindow& w, const std::function<void(GraphWindow&)>& check) {
        test::ModalScript graph;
        graph.Expect(QStringLiteral("Form2"), [&](Form& form) {
            QCoreApplication::processEvents();
            check(static_cast<GraphWindow&>(form));
        });
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(graph.Shown(), std::vector<QString>{QStringLiteral("Form2")});
    }

    test::ScopedDecimalSeparator point_{u'.'};
    TopicGraphStyle saved_{};
};

TEST_F(ConicOverlays, TheLineItsIntersectionPointsAndTheAsymptotes) {
    WithWindow([&](MidpointConicWindow& w) {
        Conic(w, w.TabSheet2, "4", "1", "1");
        w.Rb_Steigung->SetChecked(true);
        test::SetText(w, "Ed_Ger_X", QStringLiteral("0.5"));
        test::SetText(w, "Ed_Ger_B", QStringLiteral("0.5"));
        w.Chb_Punkte->SetChecked(true);
        ShowGraph(w, [&](GraphWindow& graph) {
            // The line through (-3, -1) and (3, 2); nothing of it at (-3, 1).
            EXPECT_TRUE(Near(graph, -3, -1, kLineColour));
            EXPECT_TRUE(Near(graph, 3, 2, kLineColour));
            EXPECT_FALSE(Near(graph, -3, 1, kLineColour, 2));
            // The intersection points, filled in the line's colour.
            const double r = std::sqrt(7.0);
            for (double x : {(-1 + r) / 2, (-1 - r) / 2})
                EXPECT_TRUE(Near(graph, x, x / 2 + 0.5, kLineColour)) << x;
            EXPECT_FALSE(Near(graph, -6, 0, kAsymptoteColour, 2));
        });
        Conic(w, w.TabSheet1, "4", "1", "1");
        ShowGraph(w, [&](GraphWindow& graph) {
            // The asymptotes y = +-x/2 at x = -8 and 8.
            for (double x : {-8.0, 8.0}) {
                EXPECT_TRUE(Near(graph, x, x / 2, kAsymptoteColour)) << x;
                EXPECT_TRUE(Near(graph, x, -x / 2, kAsymptoteColour)) << x;
            }
            EXPECT_TRUE(Near(graph, -3, -1, kLineColour));
        });
    });
}

}  // namespace
}  // namespace kv
