// The circle parts and the quadrilaterals as the graph window draws them:
// the pixels at world points of the figure, worked out from its geometry,
// carry the pen of their part, the fill colour or the background.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/forms/FormHelpers.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Bitmap.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "topics/geometry/QuadrilateralWindow.h"
#include "topics/geometry/CircularSectionWindow.h"

namespace kv {
namespace {

// What a world point of the figure shows.
enum class Shows { Pen0, Pen1, Pen2, Height, Fill, Background };

struct Probe {
    double x, y;
    Shows shows;
};

constexpr TColor kPens[] = {clNavy, clMaroon, clPurple};
constexpr TColor kFill = clYellow;

// A point at angle `degrees` on the circle of radius r about the origin.
Probe OnCircle(double r, double degrees, Shows shows) {
    const double t = degrees * std::numbers::pi / 180;
    return {r * std::cos(t), r * std::sin(t), shows};
}

class PlaneFigureGraph : public test::GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        savedStyles_ = GraphStyles;
        savedFills_ = FillColours;
    }
    void TearDown() override {
        if (gQuadrilateralWindow) gQuadrilateralWindow->Free();
        if (gCircularSectionWindow) gCircularSectionWindow->Free();
        test::ProcessDeferredDeletes();
        GraphStyles = savedStyles_;
        FillColours = savedFills_;
        GraphWindowTest::TearDown();
    }
    // The three pens of a style record, solid and two pixels wide.
    static void Pens(int record) {
        for (int slot = 0; slot < 3; ++slot) {
            GraphStyles[record].Colors[slot] = kPens[slot];
            GraphStyles[record].Styles[slot] = 0;
            GraphStyles[record].Bold[slot] = 1;
        }
    }
    // Presses the window's "Graph" button and checks each probe on the
    // picture of the open graph window.
    static void ExpectFigure(Form& window, const std::vector<Probe>& probes, TColor heightColour = clBlack) {
        int probed = 0;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            QCoreApplication::processEvents();
            Canvas& picture = static_cast<GraphWindow&>(form).PaintBox2Canvas();
            for (const Probe& p : probes) {
                SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
                const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
                // a line may fall a pixel either way of the point by rounding
                const auto near = [&](TColor colour) {
                    for (int dx = -2; dx <= 2; ++dx)
                        for (int dy = -2; dy <= 2; ++dy)
                            if (picture.Pixel(px + dx, py + dy) == colour) return true;
                    return false;
                };
                const TColor at = picture.Pixel(px, py);
                switch (p.shows) {
                case Shows::Pen0: EXPECT_TRUE(near(kPens[0])); break;
                case Shows::Pen1: EXPECT_TRUE(near(kPens[1])); break;
                case Shows::Pen2: EXPECT_TRUE(near(kPens[2])); break;
                case Shows::Height: EXPECT_TRUE(near(heightColour)); break;
                case Shows::Fill: EXPECT_EQ(at, kFill) << std::hex << at; break;
                case Shows::Background:
                    for (TColor c : {kPens[0], kPens[1], kPens[2], kFill}) EXPECT_NE(at, c) << std::hex << at;
                    break;
                }
                ++probed;
            }
            form.Close();
        });
        test::Click(window, "Btn_Graph");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(probed, static_cast<int>(probes.size()));
    }

    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
    std::array<std::int32_t, kFillColourCount> savedFills_{};
};

// The sector or segment above the chord AB, symmetric to the vertical through
// the centre at the origin: its part of the circle in pen 1, the rest of the
// circle as an arc in pen 0, the chord (sector) or the radii (segment) in
// pen 2.
TEST_F(PlaneFigureGraph, CirclePartsAboveTheirChord) {
    using enum Shows;
    struct Case {
        const char* name;
        bool segment;
        const char* radius;
        const char* angle;
        bool fill, lines;
        std::vector<Probe> probes;
    };
    // r 2: the sector of 90 degrees between 45 and 135 degrees, its chord at
    // y = 2 cos 45; the segment of 120 degrees above the chord y = 2 cos 60 = 1
    // from (-sqrt 3, 1) to (sqrt 3, 1).
    const double root3 = std::sqrt(3.0), chord90 = std::sqrt(2.0);
    const Case cases[] = {
        {"filled sector with its chord", false, "2", "90", true, true,
         {{0.3, 1.2, Fill}, {1.2, -0.3, Background}, {2.3, 0.3, Background}, OnCircle(2, 80, Pen1),
          OnCircle(2, -60, Pen0), OnCircle(2, 200, Pen0), OnCircle(1, 45, Pen1), OnCircle(1, 135, Pen1),
          {0.5, chord90, Pen2}}},
        {"sector outline", false, "2", "90", false, false,
         {{0.3, 1.2, Background}, {1.2, -0.3, Background}, OnCircle(2, 100, Pen1), OnCircle(2, -60, Pen0),
          OnCircle(1, 45, Pen1)}},
        {"full circle filled", false, "2", "360", true, false,
         {{1.2, -0.3, Fill}, {0.3, 1.2, Fill}, {2.3, 0.3, Background}}},
        {"full circle outline", false, "2", "360", false, false,
         {{1.2, -0.3, Background}, OnCircle(2, -60, Pen1), OnCircle(2, 100, Pen1)}},
        {"filled segment with its radii", true, "2", "120", true, true,
         {{0.3, 1.5, Fill}, {0.3, 0.4, Background}, {0.3, -1.2, Background}, OnCircle(2, 80, Pen1),
          OnCircle(2, -60, Pen0), {0.5, 1, Pen1}, {root3 / 2, 0.5, Pen2}, {-root3 / 2, 0.5, Pen2}}},
        {"segment outline", true, "2", "120", false, false,
         {{0.3, 1.5, Background}, OnCircle(2, 100, Pen1), OnCircle(2, 240, Pen0), {-0.5, 1, Pen1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateFormIfNeeded(gCircularSectionWindow);
        gCircularSectionWindow->Show();
        CircularSectionWindow& w = *gCircularSectionWindow;
        Pens(18);
        FillColours[4] = kFill;
        (c.segment ? w.Rb_Segment : w.Rb_Ausschnitt)->SetChecked(true);
        test::Click(w, "Btn_Loeschen");
        test::SetText(w, c.segment ? "Ed_Radius_Seg" : "Ed_Radius_Ausschn", QString::fromLatin1(c.radius));
        test::SetText(w, c.segment ? "Ed_Winkel_Seg" : "Ed_Winkel_Ausschn", QString::fromLatin1(c.angle));
        test::Click(w, c.segment ? "Btn_Segment" : "Btn_Ausschnitt");
        ASSERT_TRUE(w.Btn_Graph->Enabled());
        w.Chb_Color->SetChecked(c.fill);
        w.Chb_Linien->SetChecked(c.lines);
        w.Chb_Text->SetChecked(false);
        ExpectFigure(w, c.probes);
        gCircularSectionWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

// The legend of the circle parts as the graphical examples show it: the
// circle's key, the section's pie or the segment's chord (filled or as an
// outline), the key of the straight lines and, with "Show values", the
// values under the last key, the edits' numbers as the window shows them
// (three decimals, trailing zeros dropped). Section: r 6, A 30, so the
// angle is 60/36 rad = 95.49297 degrees, the arc 10, the circle's perimeter
// 12 pi = 37.699 and area 36 pi = 113.09734, the segment 30 - 18 sin(95.49297
// deg) = 12.08266 and the chord 12 sin(47.74648 deg) = 8.88212. Segment: r
// 6, angle 145 degrees, the height 6 - 6 cos 72.5 = 4.19562, the arc 6 * 145
// pi / 180 = 15.18436, the sector 18 * 145 pi / 180 = 45.55309, the segment
// 45.55309 - 18 sin 145 = 35.22888, the chord 12 sin 72.5 = 11.44460, the
// perimeter 12 pi = 37.69911.
TEST_F(PlaneFigureGraph, CirclePartLegendKeysAndValues) {
    struct ValueLine {
        int line;
        std::vector<std::pair<int, QString>> texts;   // x and text
    };
    struct Case {
        const char* item;
        bool shown;                      // values, fill and lines on
        std::vector<ValueLine> values;   // lines of the values, when shown
    };
    const QString degree = QString(QChar(0x00B0)), alpha = QString(QChar(0x03B1)) + QStringLiteral(" =");
    const auto line = [](int l, const char* text) { return ValueLine{l, {{105, QString::fromUtf8(text)}}}; };
    const auto angle = [&](int l, const char* value) {
        return ValueLine{l, {{105, QStringLiteral("Angle")}, {145, alpha}, {165, QString::fromLatin1(value) + degree}}};
    };
    const Case cases[] = {
        {"Beispiel3", true,
         {line(3, "Radius r = 6"), line(4, "Area ABM = 30"), line(5, "Perimeter p = 37.699"), angle(6, "95.493"),
          line(7, "Arc length a = 10"), line(8, "Area circle A = 113.09734"),
          line(9, "Area circle segment AB = 12.08266"), line(10, "Chord c = 8.88212")}},
        {"BeispielKreissegmentgraphisch1", false, {}},
        {"Beispiel4", true,
         {line(3, "Radius r = 6"), line(4, "Area segment AB = 35.229"), line(5, "Height h = 4.196"),
          angle(6, "145"), line(7, "Arc length a = 15.18436"), line(8, "Area circle A = 113.09734"),
          line(9, "Area circular sector ABM = 45.55309"), line(10, "Chord c = 11.4446"),
          line(11, "Circle perimeter p = 37.69911")}},
        {"BeispielKreissegmentgraphisch2", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CreateFormIfNeeded(gCircularSectionWindow);
        gCircularSectionWindow->Show();
        CircularSectionWindow& w = *gCircularSectionWindow;
        bool seen = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            seen = true;
            QCoreApplication::processEvents();
            ASSERT_EQ(GraphShowText, 1);
            ASSERT_NE(TextLayer, nullptr);
            const TopicGraphStyle& style = GraphStyles[18];
            const Canvas& legend = TextLayer->Canvas();
            // The circle: a one-pixel outline in slot 0's colour, its inside clear.
            EXPECT_EQ(legend.Pixel(75, 15), test::Copied(style.Colors[0]));
            EXPECT_EQ(legend.Pixel(75, 20), GraphMainColor);
            // The part above its chord from (71, 37) to (79, 37), in slot 1's
            // colour, filled with the fill colour when the area is filled.
            EXPECT_EQ(legend.Pixel(75, 29), test::Copied(style.Colors[1]));
            EXPECT_EQ(legend.Pixel(75, 33), c.shown ? FillColours[4] : GraphMainColor);
            EXPECT_EQ(legend.Pixel(75, 45), GraphMainColor);
            // The key of the straight lines on line 2.
            EXPECT_EQ(legend.Pixel(60, 48), c.shown ? test::Copied(style.Colors[2]) : GraphMainColor);
            // Each value line as it stands when written alone on a blank layer;
            // nothing under the last.
            Bitmap alone;
            alone.SetSize(TextLayer->Width(), TextLayer->Height());
            Canvas& expected = alone.Canvas();
            expected.Brush.SetColor(GraphMainColor);
            expected.FillRect(0, 0, alone.Width(), alone.Height());
            expected.Brush.SetStyle(BrushStyle::Clear);
            expected.Font.Color = clBlack;
            for (const ValueLine& v : c.values)
                for (const auto& [x, text] : v.texts) expected.TextOut(x, 15 * v.line + 12, text);
            // From the line under the keys to two lines under the last value.
            for (int y = 15 * (c.shown ? 3 : 2) + 12; y < 15 * 14 + 12; ++y)
                for (int x = 100; x < 320; ++x)
                    if (legend.Pixel(x, y) != expected.Pixel(x, y)) {
                        ADD_FAILURE() << "legend pixel " << x << "," << y;
                        y = 10000;
                        break;
                    }
            test::Snapshot(form, QString::fromLatin1(c.item));
            form.Close();
        });
        test::Trigger(w, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(seen);
        gCircularSectionWindow->Free();
        test::ProcessDeferredDeletes();
    }
    // A graph opened without the text: Settings > "Show text" writes the legend.
    CreateFormIfNeeded(gCircularSectionWindow);
    gCircularSectionWindow->Show();
    test::Trigger(*gCircularSectionWindow, "Beispiel1");
    GraphShowText = 0;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(TextLayer, nullptr);
        EXPECT_EQ(TextLayer->Canvas().Pixel(75, 15), GraphMainColor);
        test::Trigger(form, "M_Text");
        ASSERT_EQ(GraphShowText, 1);
        EXPECT_EQ(TextLayer->Canvas().Pixel(75, 15), test::Copied(GraphStyles[18].Colors[0]));
        EXPECT_EQ(TextLayer->Canvas().Pixel(75, 29), test::Copied(GraphStyles[18].Colors[1]));
        form.Close();
    });
    test::Click(*gCircularSectionWindow, "Btn_Graph");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form2")});
    GraphShowText = 0;
}

// The quadrilateral from its corners: outline in pen 0, diagonal e from the
// first corner in pen 1, diagonal f in pen 2, the fill inside; with "Mark
// all" the height line, green on a filled figure.
TEST_F(PlaneFigureGraph, QuadrilateralsFromTheirCorners) {
    using enum Shows;
    struct Case {
        const char* name;
        int kind;
        std::vector<std::pair<const char*, const char*>> texts;
        bool fill, diagonals, all;
        std::vector<Probe> probes;
    };
    // rectangle 4 x 3: (0, 0), (0, 3), (4, 3), (4, 0)
    // parallelogram a 4, b 3, alpha 60: (0, 0), (1.5, h), (5.5, h), (4, 0), h = 3 sin 60
    // trapezoid a 6, c 2, h 3, alpha 60: (0, 0), (x, 3), (x + 2, 3), (6, 0), x = 3 / tan 60; height at x = 3
    // deltoid a 3, b 5, alpha 60: (0, 0), B (u, -1.5), C (u + w, 0), D (u, 1.5), u = 3 cos 30, w = sqrt(25 - 1.5^2)
    const double h = 3 * std::sin(std::numbers::pi / 3), x = 3 / std::tan(std::numbers::pi / 3);
    const double u = 3 * std::cos(std::numbers::pi / 6), cx = u + std::sqrt(25 - 2.25);
    const Case cases[] = {
        {"rectangle with its diagonals", 0, {{"Ed_1", "4"}, {"Ed_2", "3"}}, true, true, false,
         {{2, 3, Pen0}, {4, 1.2, Pen0}, {1, 0.75, Pen1}, {1, 2.25, Pen2}, {2, 0.4, Fill}, {4.4, 1.2, Background}}},
        {"rectangle outline", 0, {{"Ed_1", "4"}, {"Ed_2", "3"}}, false, false, false,
         {{2, 3, Pen0}, {2, 0.4, Background}, {1, 0.75, Background}}},
        {"parallelogram, mark all", 1, {{"Ed_1", "4"}, {"Ed_2", "3"}, {"Ed_4", "60"}}, true, false, true,
         {{0.75, h / 2, Pen0}, {3.5, h, Pen0}, {4.75, h / 2, Pen0}, {1.375, h / 4, Pen1}, {2.125, h * 0.75, Pen2},
          {2.75, 0.3, Fill}, {0.3, 2, Background}, {5.2, 0.5, Background}, {5.5, h / 2, Height}}},
        {"trapezoid, mark all", 2, {{"Ed_1", "6"}, {"Ed_2", "2"}, {"Ed_3", "3"}, {"Ed_4", "60"}}, true, false, true,
         {{x / 2, 1.5, Pen0}, {x + 1, 3, Pen0}, {(x + 8) / 2, 1.5, Pen0}, {(x + 2) / 4, 0.75, Pen1},
          {x + (6 - x) * 0.75, 0.75, Pen2}, {3, 1, Height}, {1.5, 0.4, Fill}, {0.3, 2.5, Background}}},
        {"deltoid with its diagonals", 3, {{"Ed_1", "3"}, {"Ed_2", "5"}, {"Ed_3", "60"}}, true, true, false,
         {{u / 2, -0.75, Pen0}, {(u + cx) / 2, -0.75, Pen0}, {(u + cx) / 2, 0.75, Pen0}, {u, 1, Pen2},
          {4, 0.4, Fill}, {4, 1.5, Background}, {4, -1.5, Background}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateFormIfNeeded(gQuadrilateralWindow);
        gQuadrilateralWindow->Show();
        QuadrilateralWindow& w = *gQuadrilateralWindow;
        Pens(19);
        FillColours[5] = kFill;
        RadioButton* kinds[] = {w.RG_Rechteck, w.RG_Parallel, w.RG_Trapez, w.RG_Drachen};
        kinds[c.kind]->SetChecked(true);
        test::Click(w, "Btn_Loeschen");
        for (const auto& [edit, text] : c.texts) test::SetText(w, edit, QString::fromLatin1(text));
        test::Click(w, "Btn_Berechnen");
        ASSERT_TRUE(w.Btn_Graph->Enabled());
        w.Chb_Color->SetChecked(c.fill);
        w.Chb_Diag->SetChecked(c.diagonals);
        w.Chb_Alles->SetChecked(c.all);
        w.Chb_Punkt->SetChecked(false);
        ExpectFigure(w, c.probes, c.fill ? clGreen : clBlack);
        gQuadrilateralWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
