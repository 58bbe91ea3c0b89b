#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {
namespace {

// The ellipse of "Ellipse - Regular polygon" in the graph window: half axes
// from the topic's edits, centred on the world origin, in pen 0 of style
// record 17, filled with fill colour 2 when "Fill ellipse" is checked.
class EllipseFigure : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        savedStyles_ = GraphStyles;
        savedFills_ = FillColours;
        // As the main window opens the topic, with the topic's style record
        // showing the axes (and no grid, so probes see the figure alone).
        PickersEnabled = 1;
        GraphMarginLayout = 1;
        GraphStyleIndex = 17;
        GraphStyles[17].KoordZeig = 1;
        GraphStyles[17].RasterZeig = 0;
        GraphStyles[17].Colors[0] = clNavy;
        GraphStyles[17].Colors[1] = clMaroon;
        FillColours[2] = clYellow;
        FillColours[3] = clLime;
        CreateFormIfNeeded(gEllipsePolygonWindow);
        EllipsePolygonWindow& f = *gEllipsePolygonWindow;
        for (auto [edit, name] : {std::pair{&f.Ed_Halb_A, "Ed_Halb_A"}, {&f.Ed_Halb_B, "Ed_Halb_B"},
                                  {&f.Ed_Ecken_n, "Ed_Ecken_n"}, {&f.Ed_Ru, "Ed_Ru"}})
        {
            if (!*edit) *edit = Make<MaskEdit>(gEllipsePolygonWindow, name);
            (*edit)->SetEditMask(QString());   // the text as typed, also texts a mask would refuse
        }
        for (auto [box, name] : {std::pair{&f.Chb_Color, "Chb_Color"}, {&f.Chb_Fuell, "Chb_Fuell"},
                                 {&f.Chb_Werte, "Chb_Werte"}, {&f.Chb_Alles, "Chb_Alles"},
                                 {&f.Chb_Werte_Vieleck, "Chb_Werte_Vieleck"}})
            if (!*box) *box = Make<CheckBox>(gEllipsePolygonWindow, name);
        if (!f.Rb_Ellipse) f.Rb_Ellipse = Make<RadioButton>(gEllipsePolygonWindow, "Rb_Ellipse");
        f.Rb_Ellipse->SetChecked(true);
        EllipseGraph = 1;
        GraphFormulaListMode = 0;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    }
    void TearDown() override {
        if (gEllipsePolygonWindow) gEllipsePolygonWindow->Free();
        EllipseGraph = RegularPolygonGraph = 0;
        GraphShowText = 0;
        GraphItemList.reset();
        PickersEnabled = GraphMarginLayout = 0;
        GraphStyles = savedStyles_;
        FillColours = savedFills_;
        GraphWindowTest::TearDown();
    }
    void Axes(const char* a, const char* b, bool filled) {
        gEllipsePolygonWindow->Ed_Halb_A->SetText(QString::fromLatin1(a));
        gEllipsePolygonWindow->Ed_Halb_B->SetText(QString::fromLatin1(b));
        gEllipsePolygonWindow->Chb_Color->SetChecked(filled);
    }
    // The centre pixel of the figure in the plot box and the half axes in pixels.
    struct Geometry {
        long double cx, cy, rx, ry;
    };
    static Geometry Measure(long double a, long double b) {
        return {std::nearbyint(static_cast<long double>(ViewOriginX)),
                std::nearbyint(static_cast<long double>(ViewOriginY)) + GraphTopOffset, a / ViewScaleX,
                b / ViewScaleY};
    }
    // Whether the colour lies within a pixel of the plot box pixel (x, y).
    static bool Near(GraphWindow& graph, long double x, long double y, TColor colour) {
        const int px = static_cast<int>(std::nearbyint(x)), py = static_cast<int>(std::nearbyint(y));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(px + dx, py + dy) == colour) return true;
        return false;
    }
    static TColor At(GraphWindow& graph, long double x, long double y) {
        return graph.PaintBox2Canvas().Pixel(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
    }

    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
    std::array<std::int32_t, kFillColourCount> savedFills_{};
};

TEST_F(EllipseFigure, OutlineAndFillOnTheScalesOfBothAxes) {
    constexpr long double kCos45 = std::numbers::sqrt2_v<long double> / 2;
    struct Case {
        const char* a;
        const char* b;
        long double halfA, halfB;
        bool filled;
        bool equalUnits;
    };
    // The default view is 60 units wide and 10 high, so the two scales differ;
    // with equal units half axes of the same length give a circle.
    static constexpr Case kCases[] = {
        {"20", "3", 20, 3, false, false},
        {" 20.000 ", "3", 20, 3, true, false},
        {"8", "8", 8, 8, false, true},
        {"8", "8", 8, 8, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << (c.filled ? " filled" : "")
                                        << (c.equalUnits ? " equal units" : ""));
        LinearScaling = c.equalUnits;
        AxisResolutionMode = c.equalUnits ? 3 : 0;
        Axes(c.a, c.b, c.filled);
        RunGraphWindow([&](GraphWindow& graph) {
            EXPECT_EQ(graph.Caption(), QStringLiteral("Representation of an ellipse"));
            if (c.equalUnits) EXPECT_DOUBLE_EQ(ViewScaleX, ViewScaleY);
            else EXPECT_GT(ViewScaleX, 2 * ViewScaleY);
            const Geometry g = Measure(c.halfA, c.halfB);
            // The four ends of the axes, and a point at 45 degrees of the parameter.
            EXPECT_TRUE(Near(graph, g.cx + g.rx, g.cy, clNavy));
            EXPECT_TRUE(Near(graph, g.cx - g.rx, g.cy, clNavy));
            EXPECT_TRUE(Near(graph, g.cx, g.cy - g.ry, clNavy));
            EXPECT_TRUE(Near(graph, g.cx, g.cy + g.ry, clNavy));
            EXPECT_TRUE(Near(graph, g.cx + g.rx * kCos45, g.cy - g.ry * kCos45, clNavy));
            // Inside, off the axes, and outside beyond the ends of the axes.
            EXPECT_EQ(At(graph, g.cx + g.rx / 2, g.cy - g.ry / 2), c.filled ? clYellow : clWhite);
            EXPECT_EQ(At(graph, g.cx - g.rx / 3, g.cy + g.ry / 2), c.filled ? clYellow : clWhite);
            EXPECT_EQ(At(graph, g.cx + g.rx * 0.8, g.cy - g.ry * 0.8), clWhite);
            EXPECT_FALSE(Near(graph, g.cx + g.rx + 4, g.cy - 3, clNavy));
            EXPECT_FALSE(Near(graph, g.cx + 3, g.cy - g.ry - 4, clNavy));
            test::Snapshot(graph, QStringLiteral("ellipse-") + (c.filled ? u'f' : u'o') + (c.equalUnits ? u'c' : u'e'));
        });
    }
}

TEST_F(EllipseFigure, TheEllipseIsTestedBeforeThePolygon) {
    // Both flags set: the ellipse branch draws and ends the paint, so the
    // filled hexagon never appears.
    LinearScaling = 1;
    AxisResolutionMode = 3;
    Axes("8", "8", false);
    gEllipsePolygonWindow->Ed_Ecken_n->SetText(QStringLiteral("6"));
    gEllipsePolygonWindow->Ed_Ru->SetText(QStringLiteral("6"));
    gEllipsePolygonWindow->Chb_Fuell->SetChecked(true);
    RegularPolygonGraph = 1;
    RunGraphWindow([](GraphWindow& graph) {
        const Geometry g = Measure(8, 8);
        EXPECT_TRUE(Near(graph, g.cx + g.rx, g.cy, clNavy));
        EXPECT_EQ(At(graph, g.cx + g.rx / 4, g.cy - g.ry / 4), clWhite);
        EXPECT_FALSE(Near(graph, g.cx + 6 / ViewScaleX, g.cy, clMaroon));
    });
}

TEST_F(EllipseFigure, HalfAxesThatAreNoNumbersDrawNoEllipse) {
    for (const char* a : {"", "x", "3a"}) {
        SCOPED_TRACE(a);
        Axes(a, "3", true);
        RunGraphWindow([](GraphWindow& graph) {
            const Geometry g = Measure(3, 3);
            EXPECT_EQ(At(graph, g.cx + 2, g.cy - g.ry / 2), clWhite);
            EXPECT_FALSE(Near(graph, g.cx, g.cy - g.ry, clNavy));
        });
    }
}

TEST_F(EllipseFigure, LegendKeyAndValuesInTheGraphArea) {
    Axes("5", "3", true);
    gEllipsePolygonWindow->Chb_Werte->SetChecked(true);
    GraphShowText = 1;
    RunGraphWindow([](GraphWindow& graph) {
        Canvas& area = graph.PaintBox1Canvas();
        // The filled key ellipse of line 0 and no key line on the value lines.
        EXPECT_EQ(area.Pixel(85, 18), clYellow);
        EXPECT_EQ(area.Pixel(80, 18), clNavy);
        EXPECT_EQ(area.Pixel(75, 33), clWhite);
        test::Snapshot(graph, "ellipse-legend");
    });
}

TEST_F(EllipseFigure, PolygonLegendWithItsCircles) {
    // The polygon side of the topic: the filled key square, the circles' key
    // line on line 1 and the values from line 2.
    EllipseGraph = 0;
    RegularPolygonGraph = 1;
    PolygonCirclesShown = 1;
    LinearScaling = 1;
    AxisResolutionMode = 3;
    GraphStyles[17].Colors[2] = clGreen;
    gEllipsePolygonWindow->Ed_Ecken_n->SetText(QStringLiteral("5"));
    gEllipsePolygonWindow->Ed_Ru->SetText(QStringLiteral("6.000"));
    gEllipsePolygonWindow->Chb_Fuell->SetChecked(true);
    gEllipsePolygonWindow->Chb_Alles->SetChecked(true);
    gEllipsePolygonWindow->Chb_Werte_Vieleck->SetChecked(true);
    if (!gEllipsePolygonWindow->Lbl_ri) gEllipsePolygonWindow->Lbl_ri = Make<Label>(gEllipsePolygonWindow, "Lbl_ri");
    gEllipsePolygonWindow->Lbl_ri->SetCaption(QStringLiteral("4.854"));
    GraphShowText = 1;
    RunGraphWindow([](GraphWindow& graph) {
        Canvas& area = graph.PaintBox1Canvas();
        EXPECT_EQ(area.Pixel(60, 19), clLime);     // inside the key square
        EXPECT_EQ(area.Pixel(55, 19), clMaroon);   // its outline
        EXPECT_EQ(area.Pixel(75, 33), clGreen);    // the circles' key line
        EXPECT_EQ(area.Pixel(75, 48), clWhite);    // value lines have no key
        test::Snapshot(graph, "polygon-legend");
    });
    PolygonCirclesShown = 0;
}

}  // namespace
}  // namespace kv
