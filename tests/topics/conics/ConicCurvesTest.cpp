// The curves the graph window draws for the three conic-section windows,
// probed at points worked out from each conic's equation by hand: the
// ellipse x^2/16 + y^2/9 = 1 at K = 0, pi/4, pi/2, 3pi/4; both branches of
// x^2/4 - y^2 = 1 at (+-2 cosh K, sinh K); the ellipse about (1, -2); and
// the general equations solved for points (5x^2 + 4xy + 2y^2 - 18x - 12y +
// 15 = 0 at x = 1 gives y = 2 +- sqrt 3, at y = 2 gives x = 1 +- sqrt(6/5),
// its centre (1, 2) from the vanishing gradient; xy = 1; (y - 1)^2 = 4(x - 1)).
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/GeneralConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {
namespace {

constexpr TColor kCurveColour = clPurple;

struct WorldPoint {
    double X, Y;
};

class ConicCurves : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kStyleConicSections];
        GraphStyles[kStyleConicSections].Colors[0] = kCurveColour;
        GraphStyles[kStyleConicSections].Bold[0] = 0;
        // The line and the asymptotes in colours of their own.
        GraphStyles[kStyleConicSections].Colors[1] = clFuchsia;
        GraphStyles[kStyleConicSections].Colors[2] = clTeal;
    }
    void TearDown() override {
        GraphStyles[kStyleConicSections] = saved_;
        MainWindowTest::TearDown();
    }
    // Opens the window from its menu command and runs steps in it.
    template <class Window>
    void WithWindow(const char* command, const char* name, const std::function<void(Window&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(name), [&](Form& form) {
            steps(static_cast<Window&>(form));
            QTest::keyClick(static_cast<Window&>(form).Ed_A, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, command);
        ASSERT_FALSE(modal.Shown().empty());
        test::ProcessDeferredDeletes();
    }
    // The colour within a pixel or two of the world point, by the graph's mapping.
    static bool Near(GraphWindow& graph, WorldPoint p, TColor colour, int within = 1) {
        const long px = std::lround(p.X / ViewScaleX + ViewOriginX);
        const long py = std::lround(-p.Y / ViewScaleY + ViewOriginY);
        for (long dx = -within; dx <= within; ++dx)
            for (long dy = -within; dy <= within; ++dy)
                if (graph.PaintBox2Canvas().Pixel(static_cast<int>(px + dx), static_cast<int>(py + dy)) == colour)
                    return true;
        return false;
    }
    // Clicks "Graph" and checks, in the graph window, that the curve passes
    // through every point and not through the points off it.
    template <class Window>
    void ExpectCurve(Window& w, TColor colour, const std::vector<WorldPoint>& on,
                            const std::vector<WorldPoint>& off, const std::function<void(GraphWindow&)>& more = {}) {
        test::ModalScript graph;
        graph.Expect(QStringLiteral("Form2"), [&](Form& form) {
            QCoreApplication::processEvents();
            auto& g = static_cast<GraphWindow&>(form);
            for (const WorldPoint p : on) EXPECT_TRUE(Near(g, p, colour)) << p.X << ", " << p.Y;
            for (const WorldPoint p : off) EXPECT_FALSE(Near(g, p, colour, 2)) << p.X << ", " << p.Y;
            if (more) more(g);
            test::Snapshot(g, form.objectName() + QString::number(++shot_));
        });
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(graph.Shown(), std::vector<QString>{QStringLiteral("Form2")});
    }
    template <class Window>
    static void Page(Window& w, TabSheet* page, const char* a, const char* b, const char* z) {
        w.PageControl1->SetActivePage(page);
        w.PageControl1Change(w.PageControl1);
        test::SetText(w, "Ed_A", QString::fromLatin1(a));
        test::SetText(w, "Ed_B", QString::fromLatin1(b));
        test::SetText(w, "Ed_Zahl", QString::fromLatin1(z));
    }

    test::ScopedDecimalSeparator point_{u'.'};
    TopicGraphStyle saved_{};
    int shot_ = 0;
};

std::vector<WorldPoint> EllipsePoints(double a, double b, double cx, double cy) {
    std::vector<WorldPoint> points;
    for (double k : {0.0, std::numbers::pi / 4, std::numbers::pi / 2, 3 * std::numbers::pi / 4})
        points.push_back({cx + a * std::cos(k), cy + b * std::sin(k)});
    return points;
}

TEST_F(ConicCurves, TheMidpointWindowDrawsTheEllipseAndBothHyperbolaBranches) {
    WithWindow<MidpointConicWindow>("M_KSMittel", "Form104", [&](MidpointConicWindow& w) {
        Page(w, w.TabSheet2, "16", "9", "1");
        ExpectCurve(w, kCurveColour, EllipsePoints(4, 3, 0, 0), {{0, 0}, {2, 1}, {5, 0}});
        Page(w, w.TabSheet1, "4", "1", "1");
        std::vector<WorldPoint> branches;
        for (double k : {-1.0, 0.5, 1.2})
            for (double side : {-1.0, 1.0}) branches.push_back({side * 2 * std::cosh(k), std::sinh(k)});
        // Nothing between the branches.
        ExpectCurve(w, kCurveColour, branches, {{0, 0}, {1, 0.5}, {-1, -0.5}});
    });
}

TEST_F(ConicCurves, TheAxisParallelWindowDrawsItsConicAboutTheShiftedCentre) {
    WithWindow<AxisParallelConicWindow>("M_KSAchse", "Form185", [&](AxisParallelConicWindow& w) {
        // (x - 1)^2/16 + (y + 2)^2/9 = 1.
        Page(w, w.TabSheet2, "16", "9", "1");
        test::SetText(w, "Ed_C", QStringLiteral("1"));
        test::SetText(w, "Ed_D", QStringLiteral("-2"));
        ExpectCurve(w, kCurveColour, EllipsePoints(4, 3, 1, -2), {{1, -2}, {-1, -1}, {6, 1}});
        // (x - 1)^2/4 - (y + 2)^2 = 1: two branches about (1, -2).
        Page(w, w.TabSheet1, "4", "1", "1");
        test::SetText(w, "Ed_C", QStringLiteral("1"));
        test::SetText(w, "Ed_D", QStringLiteral("-2"));
        const double c = 2 * std::cosh(1.0), s = std::sinh(1.0);
        ExpectCurve(w, kCurveColour, {{1 + c, -2 + s}, {1 - c, -2 + s}, {1 + c, -2 - s}, {1 - c, -2 - s}},
                    {{1, -2}, {2, -1.5}});
    });
}

TEST_F(ConicCurves, TheGeneralConicIsTurnedAboutItsCentre) {
    struct Row {
        const char* name;
        const char* k[6];
        std::vector<WorldPoint> on, off;
        WorldPoint centre;
        bool marked;
    };
    const double r3 = std::sqrt(3.0), r65 = std::sqrt(6.0 / 5.0);
    const std::vector<Row> rows = {
        {"5x^2 + 4xy + 2y^2 - 18x - 12y + 15 = 0",
         {"5", "4", "2", "-18", "-12", "15"},
         {{1, 2 + r3}, {1, 2 - r3}, {1 + r65, 2}, {1 - r65, 2}},
         {{1, 3}, {1.5, 1}, {0.2, 0.5}},
         {1, 2},
         true},
        {"xy = 1", {"0", "1", "0", "0", "0", "-1"}, {{2, 0.5}, {0.5, 2}, {-2, -0.5}, {-0.5, -2}},
         {{1, -1}, {-1, 1}, {0.5, 0.5}}, {0, 0}, true},
        // A parabola has no centre: no mark.
        {"(y - 1)^2 = 4(x - 1)", {"0", "0", "1", "-4", "-2", "5"}, {{1, 1}, {2, 3}, {2, -1}, {3, 1 + 2 * std::numbers::sqrt2}},
         {{0.5, 1}, {2, 1}}, {0, 0}, false},
    };
    WithWindow<GeneralConicWindow>("M_KSAllgemein", "Form105", [&](GeneralConicWindow& w) {
        const char* const names[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_E", "Ed_F"};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            for (int i = 0; i < 6; ++i) test::SetText(w, names[i], QString::fromLatin1(r.k[i]));
            ExpectCurve(w, clBlack, r.on, r.off, [&](GraphWindow& g) {
                if (r.marked) {
                    EXPECT_TRUE(Near(g, {r.centre.X + 3 * ViewScaleX, r.centre.Y}, clBlue));
                }
            });
        }
    });
}

}  // namespace
}  // namespace kv
