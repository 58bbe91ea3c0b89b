// The road of "Theorem of Pythagoras" and "Euclid's theorem": from the main
// menu to the graph window with its parameter form, the squares and the
// rectangle following the apex as it is typed and dragged, the switches of
// the form, hiding, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Canvas.h"
#include "support/ModalScript.h"
#include "topics/geometry/graph-topics/TheoremParameterForm.h"
#include "topics/geometry/graph-topics/PythagorasPanel.h"
#include "topics/geometry/graph-topics/EuclidPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

// The colour of the figure layer at a world point moved by pixels, and
// whether a colour lies within a pixel of it.
TColor Layer(long double x, long double y, int dx = 0, int dy = 0) {
    return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy);
}
bool LayerNear(long double x, long double y, TColor colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Layer(x, y, dx, dy) == colour) return true;
    return false;
}
// The pixels of a colour in a box of the layer: from the world point moved
// by (left, top) to it moved by (right, bottom) pixels.
int CountIn(long double x, long double y, int left, int top, int right, int bottom, TColor colour) {
    int n = 0;
    for (int dx = left; dx <= right; ++dx)
        for (int dy = top; dy <= bottom; ++dy)
            if (Layer(x, y, dx, dy) == colour) ++n;
    return n;
}

// The parameter forms of the two theorems, while open.
TheoremParameterForm* OpenForm255() { return gPythagorasPanel; }
TheoremParameterForm* OpenForm258() { return gEuclidPanel; }

using Corners = std::array<std::pair<long double, long double>, 4>;

// A quadrilateral's corners are where its fill starts: five pixels inside
// each corner, towards the centre, the fill colour; five pixels outside the
// corners named outer, another colour.
void ExpectFilledCorners(const Corners& corners, TColor fill, std::initializer_list<int> outer) {
    const double mx = (WorldToPlotX(corners[0].first) + WorldToPlotX(corners[2].first)) / 2.0;
    const double my = (WorldToPlotY(corners[0].second) + WorldToPlotY(corners[2].second)) / 2.0;
    Canvas& layer = GraphObjectLayer->Canvas();
    for (int i = 0; i < 4; ++i) {
        const auto [cx, cy] = corners[static_cast<std::size_t>(i)];
        SCOPED_TRACE(testing::Message() << "corner " << static_cast<double>(cx) << ", " << static_cast<double>(cy));
        const int px = WorldToPlotX(cx), py = WorldToPlotY(cy);
        const double length = std::hypot(mx - px, my - py);
        ASSERT_GT(length, 10);
        const int dx = static_cast<int>(std::lround(5 * (mx - px) / length));
        const int dy = static_cast<int>(std::lround(5 * (my - py) / length));
        EXPECT_EQ(layer.Pixel(px + dx, py + dy), fill);
        if (std::find(outer.begin(), outer.end(), i) != outer.end()) {
            EXPECT_NE(layer.Pixel(px - dx, py - dy), fill);
        }
    }
}

// The squares of the theorem of Pythagoras with the apex above x on the
// semicircle of radius R: on AB below the axis, on AC up left and on BC up
// right of the triangle, their outer corners worked out by hand as
// (-R - h, q), (x - h, h + q) and (R + h, p), (x + h, h + p); the height
// standing on its foot.
void ExpectPythagorasFigure(long double R, long double x) {
    SCOPED_TRACE(testing::Message() << "apex above " << static_cast<double>(x));
    const long double h = std::sqrt(R * R - x * x), q = x + R, p = R - x;
    ExpectFilledCorners({{{-R, 0}, {-R, -2 * R}, {R, -2 * R}, {R, 0}}}, clYellow, {1, 2});
    ExpectFilledCorners({{{-R, 0}, {-R - h, q}, {x - h, h + q}, {x, h}}}, clBlue, {1, 2});
    ExpectFilledCorners({{{R, 0}, {R + h, p}, {x + h, h + p}, {x, h}}}, clRed, {1, 2});
    // The height from its foot F up to C, the triangle empty beside it.
    EXPECT_TRUE(LayerNear(x, h / 4, clBlack));
    EXPECT_EQ(Layer(x, h / 4, 4), clWhite);
    EXPECT_EQ(Layer(x, h / 4, -4), clWhite);
    EXPECT_EQ(Layer(x, h), clRed);
    EXPECT_EQ(Layer(-R, 0), clRed);
    EXPECT_EQ(Layer(R, 0), clRed);
}

// Euclid's figure: the rectangle p x c below FB, the quarter arc about B
// turning BA down onto its right side, the square on BC up right of the
// triangle and none on AC.
void ExpectEuclidFigure(long double R, long double x) {
    SCOPED_TRACE(testing::Message() << "apex above " << static_cast<double>(x));
    const long double h = std::sqrt(R * R - x * x), q = x + R, p = R - x;
    ExpectFilledCorners({{{R, 0}, {x, 0}, {x, -2 * R}, {R, -2 * R}}}, clBlue, {1, 2, 3});
    ExpectFilledCorners({{{R, 0}, {R + h, p}, {x + h, h + p}, {x, h}}}, clRed, {1, 2});
    // The rectangle's left side stands below the foot of the height.
    EXPECT_TRUE(LayerNear(x, -R, clBlack));
    EXPECT_EQ(Layer(x, -R, 3), clBlue);
    EXPECT_NE(Layer(x, -R, -3), clBlue);
    EXPECT_TRUE(LayerNear(x, h / 4, clBlack));
    // The arc of radius c = 2R about B, halfway from A down to (R, -2R).
    const long double s = std::sqrt(0.5L);
    EXPECT_TRUE(LayerNear(R - 2 * R * s, -2 * R * s, clBlack));
    EXPECT_NE(Layer(R - 2 * R * s, -2 * R * s, -6, 6), clBlack);
    // Where the square on AC would stand.
    EXPECT_EQ(Layer((x - R - h) / 2, (h + q) / 2), clWhite);
    EXPECT_EQ(Layer(x, h), clRed);
}

class PythagorasEuclidRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        for (int mode : {kModePythagoras, kModeEuclid}) {
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(mode + 52)];
            saved_[mode] = style;
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        }
    }
    void TearDown() override {
        for (int mode : {kModePythagoras, kModeEuclid}) GraphStyles[static_cast<std::size_t>(mode + 52)] = saved_[mode];
        MainWindowTest::TearDown();
    }

    static QPoint Mouse(long double x, long double y) {
        return {WorldToPlotX(x) + 45, WorldToPlotY(y)};
    }
    static void DragApexTo(GraphWindow& graph, long double x) {
        const QPoint foot(PointPickers[1].x() + 45, PointPickers[1].y());
        const QPoint to = Mouse(x, 1);   // above the axis: the foot stays on it
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, foot);
        ASSERT_EQ(GrabbedPoint, 1);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_EQ(GrabbedPoint, 0);
    }
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/PythagorasEuclidRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/PythagorasEuclidRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    // Drives a theorem through its window: the size label at the design
    // position and at the end of the bar, the figure probed at the start
    // apex, at a typed one (after two refused) and at a dragged one, with the
    // key squares of the result rows.
    struct Theorem {
        const char* item;
        std::uint8_t mode;
        const char16_t* status;
        const char16_t* caption;   // of the graph window and of its panel alike
        TheoremParameterForm* (*form)();
        std::function<void(long double, long double)> expectFigure;
        std::vector<std::pair<QPoint, TColor>> keys;
    };
    void DriveThroughThreeApexes(const Theorem& t) {
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& window) {
            shown = true;
            QCoreApplication::processEvents();
            auto& graph = static_cast<GraphWindow&>(window);
            TheoremParameterForm* form = t.form();
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(GraphMode, t.mode);
            EXPECT_EQ(Panel(1), QString::fromUtf16(t.status));
            EXPECT_EQ(graph.Caption(), QString::fromUtf16(t.caption));
            EXPECT_EQ(form->Caption(), QString::fromUtf16(t.caption));
            EXPECT_EQ(form->Scr_Radius->Position(), 50);
            EXPECT_EQ(form->Label2->Caption(), QStringLiteral("AB = 10.0"));
            EXPECT_EQ(TopicSliderValue, 5.0);
            form->Scr_Radius->SetPosition(300);
            EXPECT_EQ(form->Label2->Caption(), QStringLiteral("AB = 60.0"));
            EXPECT_EQ(TopicSliderValue, 30.0);
            // Radius 4 keeps the whole figure on the small screen.
            form->Scr_Radius->SetPosition(40);
            EXPECT_EQ(form->Label2->Caption(), QStringLiteral("AB = 8.0"));
            EXPECT_EQ(PointX[1], 2);
            t.expectFigure(4, 2);
            for (const auto& [pixel, colour] : t.keys)
                EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(pixel.x(), pixel.y()), colour) << pixel.x() << ", " << pixel.y();
            ScreenShot(QString::fromLatin1(t.item) + QStringLiteral("-start"));

            test::Click(*form, "bsSkinSpeedButton1");   // "&Point": the apex typed above x = -1
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gTopicPointsDialog, nullptr);
            EXPECT_EQ(PointX[1], -1);
            t.expectFigure(4, -1);

            DragApexTo(graph, 3);
            EXPECT_NEAR(PointX[1], 3, 2 * ViewScaleX);
            t.expectFigure(4, PointX[1]);
            ScreenShot(QString::fromLatin1(t.item) + QStringLiteral("-dragged"));
            window.Close();
        });
        modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
            auto& points = static_cast<TopicPointsDialog&>(dialog);
            EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("F:"));
            EXPECT_FALSE(points.Ed_P1Y->Enabled());
            // On or beyond the ends of the diameter -4 .. 4: refused, the
            // dialog stays open and the apex where it was.
            for (const char* refused : {"4", "-4.5"}) {
                SCOPED_TRACE(refused);
                points.Ed_P1X->SetText(QString::fromLatin1(refused));
                test::Click(points, "BtnOK");
                EXPECT_EQ(points.ModalResult(), mrNone);
                EXPECT_EQ(PointX[1], 2);
            }
            points.Ed_P1X->SetText(QStringLiteral("-1"));
            test::Click(points, "BtnOK");
        });
        test::Trigger(*gMainWindow, t.item);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        EXPECT_EQ(gGraphWindow, nullptr);
        EXPECT_EQ(t.form(), nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(Panel(1), QString());
    }

    TopicGraphStyle saved_[kModeEuclid + 1]{};
};

TEST_F(PythagorasEuclidRoad, TheSquaresOnTheThreeSidesFollowTheApex) {
    DriveThroughThreeApexes({"M_Pythagoras", kModePythagoras, u" Theorem of Pythagoras", u"Theorem of Pythagoras",
                             &OpenForm255, &ExpectPythagorasFigure,
                             {{{175, 86}, clRed}, {{175, 106}, clBlue}, {{175, 126}, clYellow}}});
}

TEST_F(PythagorasEuclidRoad, TheSquareOnALegAndTheRectangleUnderTheHypotenuseFollowTheApex) {
    DriveThroughThreeApexes({"M_Euklid", kModeEuclid, u" Euclid's theorem", u"Euclid's theorem",
                             &OpenForm258, &ExpectEuclidFigure,
                             {{{220, 106}, clRed}, {{220, 126}, clBlue}}});
}

// The switches of both forms: "Sides" writes the letters in maroon, "Mark
// points" the names of the corners, "Coordinates" those of C and F after
// their names; the result rows with their keys only while texts are shown.
TEST_F(PythagorasEuclidRoad, TheSwitchesOfTheFormsWriteLettersNamesAndCoordinates) {
    struct Case {
        const char* item;
        TheoremParameterForm* (*form)();
        QPoint key;
        TColor keyColour;
    };
    const Case cases[] = {
        {"M_Pythagoras", &OpenForm255, {175, 126}, clYellow},
        {"M_Euklid", &OpenForm258, {220, 126}, clBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& window) {
            QCoreApplication::processEvents();
            TheoremParameterForm* form = c.form();
            ASSERT_NE(form, nullptr);
            ASSERT_NE(form->Chb_Seiten, nullptr);
            EXPECT_EQ(form->Chb_Seiten->Caption(), QStringLiteral("Sides"));
            EXPECT_EQ(form->Chb_Koord->Caption(), QStringLiteral("Coordinates"));
            EXPECT_TRUE(form->Chb_Punkte->Checked());
            EXPECT_FALSE(form->Chb_Koord->Checked());
            EXPECT_TRUE(form->Chb_Seiten->Checked());
            form->Scr_Radius->SetPosition(40);
            const long double x = 2, h = std::sqrt(12.0L);
            // "a" beside the middle of BC, "q" and "p" under the segments.
            auto letters = [&] {
                return CountIn((x + 4) / 2, h / 2, 8, -10, 20, 8, clMaroon) +
                       CountIn((x - 4) / 2, 0, -7, 0, 6, 16, clMaroon) + CountIn((x + 4) / 2, 0, -7, 0, 6, 16, clMaroon);
            };
            EXPECT_GT(letters(), 0);
            form->Chb_Seiten->SetChecked(false);
            EXPECT_EQ(letters(), 0);
            // "A" up left of A; the name of C, and its coordinates further right.
            auto nameOfA = [&] { return CountIn(-4, 0, -15, -15, -7, -2, clBlack); };
            auto coordinatesOfC = [&] { return CountIn(x, h, 40, -10, 110, 5, clBlack); };
            const int withA = nameOfA(), withoutCoordinates = coordinatesOfC();
            form->Chb_Koord->SetChecked(true);
            EXPECT_GT(coordinatesOfC(), withoutCoordinates + 20);
            form->Chb_Punkte->SetChecked(false);
            EXPECT_LT(nameOfA(), withA);
            EXPECT_EQ(coordinatesOfC(), withoutCoordinates);
            // The texts switched off: no key squares, the figure unchanged.
            EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(c.key.x(), c.key.y()), c.keyColour);
            GraphShowText = 0;
            form->Chb_Punkte->SetChecked(true);
            EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(c.key.x(), c.key.y()), clWhite);
            EXPECT_EQ(Layer(x, h), clRed);
            window.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
    }
}

TEST_F(PythagorasEuclidRoad, HidingAndEscapeOfTheParameterForms) {
    struct Case {
        const char* item;
        TheoremParameterForm* (*form)();
    };
    const Case cases[] = {
        {"M_Pythagoras", &OpenForm255},
        {"M_Euklid", &OpenForm258},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& window) {
            auto& graph = static_cast<GraphWindow&>(window);
            QCoreApplication::processEvents();
            TheoremParameterForm* form = c.form();
            ASSERT_NE(form, nullptr);
            form->Scr_Radius->SetPosition(120);
            // "&Hide", then "Show operation form": the same form, the same position.
            test::Click(*form, "bsSkinSpeedButton2");
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
            test::Click(graph, "Btn_Operationsformular");
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->Scr_Radius->Position(), 120);
            EXPECT_EQ(form->Label2->Caption(), QStringLiteral("AB = 24.0"));
            // Esc ends the topic; the graph window stays.
            QTest::keyClick(form, Qt::Key_Escape);
            test::ProcessDeferredDeletes();
            EXPECT_EQ(c.form(), nullptr);
            EXPECT_EQ(GraphMode, 0);
            EXPECT_EQ(TopicFormOpen, 0);
            EXPECT_EQ(gGraphWindow, &graph);
            window.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
