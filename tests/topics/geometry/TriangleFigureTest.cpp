// The triangle figure in the graph window: the painter on a bitmap for a
// triangle with a vertical side, and the "Right-angled triangle" window's
// Graph from the main menu, probed pixel by pixel for each display box.
#include <gtest/gtest.h>

#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/TopicPresets.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/TriangleFigure.h"
#include "topics/geometry/RightTriangleWindow.h"

namespace kv {
namespace {

// Eight pens of distinct colours, all thin and solid.
constexpr TColor kPens[8] = {0x000001, 0x0000C0, 0x00C000, 0xC00000, 0xC0C000, 0x00C0C0, 0xC000C0, 0x808000};
constexpr TColor kFill = 0x60A0E0;

// Whether a colour is within one pixel of the world point.
bool ColourNear(const Canvas& canvas, double x, double y, TColor colour) {
    const int px = WorldToPlotX(x), py = WorldToPlotY(y);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (canvas.Pixel(px + dx, py + dy) == colour) return true;
    return false;
}

struct ViewSaver {
    double sx = ViewScaleX, sy = ViewScaleY, ox = ViewOriginX, oy = ViewOriginY;
    std::uint8_t top = GraphTopOffset;
    ~ViewSaver() {
        ViewScaleX = sx;
        ViewScaleY = sy;
        ViewOriginX = ox;
        ViewOriginY = oy;
        GraphTopOffset = top;
    }
};

// A(0,0), B(4,0), C(0,3) given by three points: the side AC is vertical.
class TriangleFigurePainter : public ::testing::Test {
protected:
    void SetUp() override {
        ViewScaleX = ViewScaleY = 0.05;   // 20 pixels a unit
        ViewOriginX = 200;
        ViewOriginY = 300;
        GraphTopOffset = 5;
        ViewXMin = -10;
        ViewXMax = 20;
        ViewYMin = -10;
        ViewYMax = 15;
        PickerX1 = 0, PickerY1 = 0, PickerX2 = 4, PickerY2 = 0, PickerX3 = 0, PickerY3 = 3;
        PresetTriangleFromPickers();
        figure.Shown = figure.GeneralOpen = figure.GeneralThreePoints = true;
        figure.GeneralX = {0, 0, 4, 0};
        figure.GeneralY = {0, 0, 0, 3};
        for (std::size_t k = 0; k < 8; ++k) figure.Pens[k] = {kPens[k], 0, 1};
        bitmap.SetSize(600, 600);
        bitmap.Canvas().Brush.SetColor(clWhite);
        bitmap.Canvas().FillRect(0, 0, 600, 600);
    }
    ViewSaver view;
    TriangleFigure figure;
    Bitmap bitmap;
};

TEST_F(TriangleFigurePainter, CirclesAndExcentresOfTheTriangleWithAVerticalSide) {
    figure.Incircle = figure.Circumcircle = figure.Excircles = true;
    PaintTriangleFigure(bitmap.Canvas(), figure);
    // Excentres opposite A, C and B, stored with y negated.
    EXPECT_NEAR(ExcircleCentreAX, 6, 1e-9);
    EXPECT_NEAR(ExcircleCentreAY, -6, 1e-9);
    EXPECT_NEAR(ExcircleCentreCX, 3, 1e-9);
    EXPECT_NEAR(ExcircleCentreCY, 3, 1e-9);
    EXPECT_NEAR(ExcircleCentreBX, -2, 1e-9);
    EXPECT_NEAR(ExcircleCentreBY, -2, 1e-9);
    EXPECT_NEAR(TriangleArea, 6, 1e-9);
    EXPECT_NEAR(TriangleSemiPerimeter, 6, 1e-9);
    const Canvas& c = bitmap.Canvas();
    struct Probe {
        double x, y;
        TColor colour;
    };
    const Probe onCircles[] = {
        {1, 2, kPens[3]}, {2, 1, kPens[3]},            // incircle I(1,1), r 1
        {2, 4, kPens[4]}, {4.5, 1.5, kPens[4]},        // circumcircle O(2,1.5), R 2.5
        {6, 12, kPens[7]}, {12, 6, kPens[7]},          // excircle opposite A, (6,6) r 6
        {3, -6, kPens[7]}, {-2, 4, kPens[7]},          // opposite C (3,-3) r 3, opposite B (-2,2) r 2
    };
    for (const Probe& p : onCircles) EXPECT_TRUE(ColourNear(c, p.x, p.y, p.colour)) << p.x << ", " << p.y;
    // The outline and its vertical side.
    EXPECT_TRUE(ColourNear(c, 0, 1.5, kPens[0]));
    EXPECT_TRUE(ColourNear(c, 2, 0, kPens[0]) || ColourNear(c, 2, 0, kPens[7]));
}

TEST_F(TriangleFigurePainter, GeneralTriangleDrawsAllThreeAltitudes) {
    // An obtuse angle at C: the altitudes from A and B end beyond C.
    PickerX1 = 0, PickerY1 = 0, PickerX2 = 6, PickerY2 = 0, PickerX3 = 1, PickerY3 = 1;
    PresetTriangleFromPickers();
    figure.GeneralX = {0, 0, 6, 1};
    figure.GeneralY = {0, 0, 0, 1};
    figure.Altitudes = true;
    PaintTriangleFigure(bitmap.Canvas(), figure);
    const Canvas& c = bitmap.Canvas();
    EXPECT_TRUE(ColourNear(c, 1, 0.5, kPens[5]));   // from C onto AB, foot (1,0)
    // From B: the foot on the line AC is (3,3), beyond C.
    EXPECT_TRUE(ColourNear(c, 3, 3, kPens[5]));
    EXPECT_TRUE(ColourNear(c, 4.5, 1.5, kPens[5]));
    // From A: the foot on the line BC, (0.2308, 1.1538), beyond C.
    EXPECT_TRUE(ColourNear(c, 0.15, 0.75, kPens[5]));
    EXPECT_NEAR(FigureAngleAlpha, 45, 1e-9);
    EXPECT_NEAR(FigureAngleGamma, 180 - 45 - std::atan(0.2) * 180 / 3.14159265358979323846, 1e-9);
}

TEST_F(TriangleFigurePainter, TextSwitchesTheCentreMarksButNotTheCircles) {
    figure.Incircle = figure.Circumcircle = true;
    figure.IncentreMark = 0x102030;
    figure.CircumcentreMark = 0x405060;
    for (const bool text : {false, true}) {
        SCOPED_TRACE(text);
        SetUp();
        figure.Text = text;
        PaintTriangleFigure(bitmap.Canvas(), figure);
        const Canvas& c = bitmap.Canvas();
        EXPECT_TRUE(ColourNear(c, 1, 2, kPens[3]));
        EXPECT_TRUE(ColourNear(c, 2, 4, kPens[4]));
        EXPECT_EQ(ColourNear(c, 1, 1, 0x102030), text);     // incentre I(1,1)
        EXPECT_EQ(ColourNear(c, 2, 1.5, 0x405060), text);   // circumcentre O(2,1.5)
    }
}

// The incircle's centre is marked "I" (the vertex C keeps its letter). The
// label stands 8 pixels right of and 5 above the centre's pixel; a bitmap with
// only the letter "I" drawn there in the same font is the reference.
TEST_F(TriangleFigurePainter, TheIncentreIsLabelledI) {
    figure.Incircle = true;
    figure.Text = true;
    PaintTriangleFigure(bitmap.Canvas(), figure);
    const int cx = WorldToPlotX(1), cy = WorldToPlotY(1);   // incentre I(1,1)
    Bitmap reference;
    reference.SetSize(600, 600);
    Canvas& r = reference.Canvas();
    r.Brush.SetColor(clWhite);
    r.FillRect(0, 0, 600, 600);
    r.Brush.SetStyle(BrushStyle::Clear);
    r.Font.Color = clBlack;
    r.Font.Style = fsBold;
    r.TextOut(cx + 8, cy - 5, QStringLiteral("I"));
    int inked = 0, differing = 0;
    // The incircle (radius 20 pixels) passes right of this box.
    for (int x = cx + 8; x < cx + 16; ++x) {
        for (int y = cy - 5; y < cy + 9; ++y) {
            if (r.Pixel(x, y) != clWhite) ++inked;
            if (r.Pixel(x, y) != bitmap.Canvas().Pixel(x, y)) ++differing;
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differing, 0);
}

TEST_F(TriangleFigurePainter, NotShownDrawsNothing) {
    figure.Shown = false;
    figure.Incircle = true;
    PaintTriangleFigure(bitmap.Canvas(), figure);
    EXPECT_FALSE(ColourNear(bitmap.Canvas(), 0, 1.5, kPens[0]));
    EXPECT_FALSE(ColourNear(bitmap.Canvas(), 1, 2, kPens[3]));
}

// The window opened from the Geometry menu, the first example calculated
// (c = 12, a = 6: A(0,0), B(12,0), C(9, 5.196)), then Graph with one box.
class RightTriangleGraph : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        RightTriangleStored = {};
        saved_ = GraphStyles[16];
        savedFill_ = FillColours[1];
        for (int k = 0; k < 8; ++k) {
            GraphStyles[16].Colors[k] = kPens[k];
            GraphStyles[16].Styles[k] = 0;
            GraphStyles[16].Bold[k] = 0;
        }
        FillColours[1] = kFill;
    }
    void TearDown() override {
        GraphStyles[16] = saved_;
        FillColours[1] = savedFill_;
        MainWindowTest::TearDown();
    }
    // Runs the example, checks `box`, clicks Graph and probes the graph.
    void Graph(const char* box, const std::function<void(GraphWindow&)>& probe, QStringList* items = nullptr) {
        Graph(box ? std::vector<const char*>{box} : std::vector<const char*>{}, box ? box : "plain", probe, items);
    }
    void Graph(const std::vector<const char*>& boxes, const char* shot, const std::function<void(GraphWindow&)>& probe,
               QStringList* items = nullptr) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form68"), [&](Form& form) {
            auto& w = static_cast<RightTriangleWindow&>(form);
            EXPECT_FALSE(w.Btn_Graph->Enabled());
            test::Trigger(w, "Beispiel1");
            EXPECT_TRUE(w.Btn_Graph->Enabled());
            for (const char* box : boxes) test::Click(w, box);
            test::Click(w, "Btn_Graph");
            if (gRightTriangleWindow) test::Click(*gRightTriangleWindow, "Btn_Fertig");
        });
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            EXPECT_EQ(TriangleGraph, 1);
            if (items && GraphItemList) *items = *GraphItemList;
            auto& graph = static_cast<GraphWindow&>(form);
            graph.Repaint();
            probe(graph);
            test::Snapshot(graph, QStringLiteral("triangle-%1").arg(QString::fromLatin1(shot)));
            graph.Close();
        });
        test::Trigger(*gMainWindow, "M_RechtwDreieck");
        EXPECT_EQ(modal.Shown(), (std::vector<QString>{QStringLiteral("Form68"), QStringLiteral("Form2")}));
        test::ProcessDeferredDeletes();
        EXPECT_EQ(TriangleGraph, 0);
        EXPECT_EQ(GraphItemList, nullptr);
    }
    TopicGraphStyle saved_{};
    TColor savedFill_ = 0;
};

TEST_F(RightTriangleGraph, EachDisplayBoxAddsItsLine) {
    struct Case {
        const char* box;
        double x, y;       // a point of what the box adds
        TColor colour;
        QStringList items;
    };
    const double h = 5.196152422706632;
    const Case cases[] = {
        {nullptr, 6, 0, kPens[0], {QStringLiteral("0")}},                    // the hypotenuse AB
        {"Chb_Color", 7, 1.7, kFill, {QStringLiteral("0")}},                 // inside, filled
        {"Chb_In", 8.196, 2.196 + 2.196, kPens[3], {QStringLiteral("0"), QStringLiteral("3")}},   // incircle top
        {"Chb_Um", 6, 6, kPens[4], {QStringLiteral("0"), QStringLiteral("4")}},                   // circumcircle top
        {"Chb_H", 9, h / 2, kPens[5], {QStringLiteral("0"), QStringLiteral("5")}},                // altitude from C
        {"Chb_S", 7.5, h / 2, kPens[2], {QStringLiteral("0"), QStringLiteral("2")}},              // median from C
        {"Chb_M", 6, 4, kPens[6], {QStringLiteral("0"), QStringLiteral("6")}},                   // bisector of AB
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box ? c.box : "no box");
        QStringList items;
        Graph(c.box, [&](GraphWindow& graph) {
            const Canvas& canvas = graph.PaintBox2Canvas();
            EXPECT_TRUE(ColourNear(canvas, c.x, c.y, c.colour));
            // The legs stay in the outline's pen: only the altitude from C is drawn.
            EXPECT_TRUE(ColourNear(canvas, 10.5, h / 2, kPens[0]));
            EXPECT_FALSE(ColourNear(canvas, 10.5, h / 2, kPens[5]));
            if (c.colour != kFill) {
                EXPECT_FALSE(ColourNear(canvas, 7, 1.7, kFill));
            }
        }, &items);
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(RightTriangleGraph, EverythingCheckedShowsTheExcirclesOfTheWindowsResults) {
    QStringList items;
    Graph({"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H", "Chb_M", "Chb_Ankreise", "Chb_HL", "Chb_Color"}, "all",
          [](GraphWindow& graph) {
              // The excircle opposite A: centre (14.196, 3.804), radius 3.804.
              EXPECT_TRUE(ColourNear(graph.PaintBox2Canvas(), 18, 3.804, kPens[7]));
          },
          &items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
    // The centres the window listed, y negated as the shared values hold them.
    const std::pair<double, double> centres[] = {
        {ExcircleCentreAX, 14.196}, {ExcircleCentreAY, -3.804}, {ExcircleCentreCX, 3.804},
        {ExcircleCentreCY, 14.196}, {ExcircleCentreBX, -2.196}, {ExcircleCentreBY, -8.196},
    };
    for (const auto& [value, expected] : centres) EXPECT_NEAR(value, expected, 5e-4);
}

}  // namespace
}  // namespace kv
