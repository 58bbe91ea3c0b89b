// The road of "Motions in the plane": from the Geometry menu to the graph
// window with its side panel; each of the eight motions chosen by its radio
// button and its images probed by pixel at three settings of its scroll bars
// (the reflections at three places of their centre or line) against the
// images worked out by hand; the value labels in both separators, the
// scroll bars at their ends, the parallel lines that end the painting, the
// "Points" box, "&Hide", Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <array>
#include <vector>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/geometry/graph-topics/PlaneMotionsPanel.h"
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"

namespace kv {
namespace {

// Index of the GraphStyles entry that SetUp changes; the first test also checks that the topic
// selects it through GraphStyleIndex.
constexpr std::size_t kRecord = 22;
// Written to Colors[1] of the style, so that counting pixels of this colour tells whether the
// auxiliary lines were drawn.
constexpr TColor kAuxiliary = clFuchsia;

// World coordinates, not pixels; WorldToPlotX and WorldToPlotY convert them before a probe.
struct Point {
    double x, y;
};
using Triangle = std::array<Point, 3>;

// Fixture that opens the main window and gives the graph style known settings. The helpers are
// static and work on the global graph state, so that state has to belong to an open graph window
// before they are called.
class PlaneMotionsRoad : public test::MainWindowTest {
protected:
    // The record is copied before it is changed, and changed before a test opens the graph window,
    // so that the first painting already uses these settings. The zeros and the fixed colour make
    // pixel counts independent of the style the program starts with.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        saved_ = GraphStyles[kRecord];
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        style.Colors[1] = kAuxiliary;
    }
    // GraphStyles is global and outlives the fixture; without this the altered record would leak
    // into tests that run later in the same process.
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        MainWindowTest::TearDown();
    }

    // The layer and the screen at a layer pixel.
    static bool SeenAt(GraphWindow& graph, int column, int row, TColor colour) {
        // Shift from a layer pixel to the matching pixel of the screen canvas. Layer and screen
        // have different origins, so the same mark has to be read at two positions.
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        Canvas& screen = graph.PaintBox1Canvas();
        // A negative pixel value is taken as lying outside the screen canvas. The layer alone then
        // decides, so a mark near the border can still be found; elsewhere both must show the
        // colour.
        const bool onScreen = screen.Pixel(column + left, row + top) >= 0;
        const bool onLayer = GraphObjectLayer->Canvas().Pixel(column, row) == colour;
        return onLayer && (!onScreen || screen.Pixel(column + left, row + top) == colour);
    }
    // The inside of the mark of radius 4 about the world point.
    static void ExpectMark(GraphWindow& graph, Point p, TColor colour) {
        // Probes 5 columns by 3 rows, 15 pixels in all. The farthest, at (2, 2) from the centre,
        // is about 2.8 pixels away and so well inside the radius of 4.
        const int px = WorldToPlotX(p.x), py = WorldToPlotY(p.y);
        int seen = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; dy += 2)
                if (SeenAt(graph, px + dx, py + dy, colour)) ++seen;
        // Ten of the 15 probes are enough, so a line crossing the mark may cover up to five of
        // them.
        EXPECT_GE(seen, 10) << p.x << " / " << p.y << ": " << seen;
    }
    // The order of the three images does not matter: each point is looked up on its own, with no
    // check which vertex it came from.
    static void ExpectImages(GraphWindow& graph, const Triangle& images) {
        for (const Point& p : images) ExpectMark(graph, p, clGreen);
    }
    // Scans the whole object layer for the exact colour and does not look at the screen. A result
    // of 0 therefore means nothing in that colour is left on the layer.
    static int Pixels(TColor colour) {
        int n = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (GraphObjectLayer->Canvas().Pixel(x, y) == colour) ++n;
        return n;
    }
    // A real click, so the button's own handler loads the presets of the motion. The ASSERT leaves
    // just this helper when it fails; the calling test goes on.
    static void Choose(RadioButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->Checked());
    }
    // Changes the coordinates and nothing else. Call Redraw before probing pixels, unless a scroll
    // bar is moved next, which redraws by itself. Points count from 1: with a centre or line,
    // those points come first and the vertices follow.
    static void SetPoint(int k, Point p) {
        PointX[static_cast<std::size_t>(k)] = p.x;
        PointY[static_cast<std::size_t>(k)] = p.y;
    }
    // Goes through gGraphWindow, so it must not be called once the window has closed and that
    // pointer is null.
    static void Redraw() { gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2); }
    // Point k dragged by the mouse to the world point.
    static void Drag(GraphWindow& graph, int k, Point to) {
        // PointPickers holds the plot pixel of a point. The mouse events go to Pb_PaintBox1, whose
        // x runs 45 pixels ahead of the plot, hence the same 45 on the start and on the target.
        const QPoint grip = PointPickers[static_cast<std::size_t>(k)];
        const QPoint from(grip.x() + 45, grip.y());
        const QPoint target(WorldToPlotX(to.x) + 45, WorldToPlotY(to.y));
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        // Checked while the button is still down: it shows that the press caught point k and not a
        // neighbour whose mark lies close by.
        EXPECT_EQ(GrabbedPoint, k);
        QTest::mouseMove(graph.Pb_PaintBox1, target);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, target);
        // The mouse moves in whole pixels, so the point can land slightly beside the target; two
        // scale steps are allowed for that.
        EXPECT_NEAR(PointX[static_cast<std::size_t>(k)], to.x, 2 * ViewScaleX);
        EXPECT_NEAR(PointY[static_cast<std::size_t>(k)], to.y, 2 * ViewScaleY);
        // The hand-worked images need the point exactly there.
        PointX[static_cast<std::size_t>(k)] = to.x;
        PointY[static_cast<std::size_t>(k)] = to.y;
        Redraw();
    }
    // Reads the three value labels from first to third, with "-" for a hidden one. isHidden looks
    // at the label's own state, so the answer does not change when the whole panel is hidden.
    static QStringList Values() {
        QStringList values;
        for (Label* l : {gPlaneMotionsPanel->Label1, gPlaneMotionsPanel->Label4, gPlaneMotionsPanel->Label7})
            values << (l->isHidden() ? QStringLiteral("-") : l->Caption());
        return values;
    }
    // Same order as Values: entry i here names the value at entry i there, for example "Stretching
    // factor:" beside "1.50" at the start.
    static QStringList Names() {
        QStringList names;
        for (Label* l : {gPlaneMotionsPanel->Label5, gPlaneMotionsPanel->Label6, gPlaneMotionsPanel->Label3})
            names << (l->isHidden() ? QStringLiteral("-") : l->Caption());
        return names;
    }
    // Does nothing unless KV_SHOTS names a folder and a screen exists, so ordinary runs skip the
    // wait as well. The panel is also saved by itself, since other windows may cover it in the
    // screen picture.
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/PlaneMotionsRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/PlaneMotionsRoad/") + name +
                                                              QStringLiteral(".png"));
        if (gPlaneMotionsPanel)
            gPlaneMotionsPanel->grab().save(root + QStringLiteral("/PlaneMotionsRoad/") + name + QStringLiteral("-panel.png"));
    }
    // The parallel stretching by hand: the vertex split into a part along g1
    // (slope m1) and one along g2 (slope m2), the second part times k.
    static Point ParallelStretched(Point v, double m1, double m2, double k) {
        // Solves v = a * (1, m1) + b * (1, m2): x gives a + b = v.x, and taking m1 * v.x from v.y
        // leaves b * (m2 - m1). The slopes must differ and neither line may be vertical. For (2,
        // 6) with slopes -2/3 and -4/13, b = 143/7 and a = -129/7; k = 0.6 then gives x = -43.2/7,
        // about -6.17.
        const double b = (v.y - m1 * v.x) / (m2 - m1), a = v.x - b;
        return {a + k * b, a * m1 + k * b * m2};
    }

    // Copy of the style record as it was before SetUp changed it; TearDown writes it back.
    TopicGraphStyle saved_{};
};

TEST_F(PlaneMotionsRoad, EachMotionMapsThePolygonWhereTheHandWorkSaysAtThreeSettings) {
    // Set inside the handler and checked after Trigger. Without it the test would pass with none
    // of its checks made if the window never opened.
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        // Lets pending events run first, so that the panel and the first painting are there before
        // they are read.
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gPlaneMotionsPanel, nullptr);
        EXPECT_TRUE(gPlaneMotionsPanel->isVisible());
        EXPECT_EQ(gPlaneMotionsPanel->Caption(), QStringLiteral("Motions in the plane"));
        EXPECT_EQ(GraphMode, kModePlaneMotions);
        EXPECT_EQ(GraphStyleIndex, kRecord);
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, QStringList{QStringLiteral("1")});
        EXPECT_EQ(Panel(1), QStringLiteral(" Translation in the plane"));
        const QStringList captions = {
            gPlaneMotionsPanel->Rb_Drehstreckung->Caption(),   gPlaneMotionsPanel->Rb_Drehung->Caption(),
            gPlaneMotionsPanel->Rb_Verschiebung->Caption(),    gPlaneMotionsPanel->Rb_VerschiebStreck->Caption(),
            gPlaneMotionsPanel->Rb_ZentrStreckung->Caption(),  gPlaneMotionsPanel->Rb_Punktspiegelung->Caption(),
            gPlaneMotionsPanel->Rb_Geradenspiegelung->Caption(), gPlaneMotionsPanel->Rb_Parallelstreckung->Caption(),
            gPlaneMotionsPanel->Chb_Punkte->Caption(),         gPlaneMotionsPanel->Chb_Koord->Caption(),
            gPlaneMotionsPanel->Chb_Fuellen->Caption(),        gPlaneMotionsPanel->Chb_Hilfslinien->Caption(),
            gPlaneMotionsPanel->Label2->Caption(),             gPlaneMotionsPanel->Btn_Punkte->Caption(),
            gPlaneMotionsPanel->Btn_Hide->Caption()};
        EXPECT_EQ(captions, (QStringList{"Similarity transform.", "Rotation", "Translation", "Transl. / Stretching",
                                         "Centr. stretching", "Point reflection", "Line reflection",
                                         "Parallel stretching", "Points", "Coordinates", "Fill polygons",
                                         "Auxiliary lines", "Count of points:", "&Points", "&Hide"}));
        EXPECT_TRUE(gPlaneMotionsPanel->Btn_Punkte->Enabled());
        EXPECT_TRUE(gPlaneMotionsPanel->Rb_Drehstreckung->Checked());
        EXPECT_EQ(gPlaneMotionsPanel->Spin_Anzahl->Value(), 3);
        EXPECT_EQ(Names(), (QStringList{"Rotation angle:", "Stretching factor:", "-"}));
        EXPECT_EQ(Values(), (QStringList{"90 \u00b0", "1.50", "-"}));
        // One centre plus three vertices. The count covers all points of the figure: a translation
        // has no centre and gives 3, a line reflection has two line points and gives 5, a parallel
        // stretching has four and gives 7.
        EXPECT_EQ(PointCount, 4);
        ScreenShot(QStringLiteral("start"));
        // Names alone from here on, so that no label covers another image's mark.
        QTest::mouseClick(gPlaneMotionsPanel->Chb_Koord, Qt::LeftButton);
        ASSERT_FALSE(gPlaneMotionsPanel->Chb_Koord->Checked());

        // Similarity about the origin of (2, 2), (8, 2), (2, 6): turned, then
        // stretched; the image (-3, 12) of (8, 2) lies on the plot's top edge.
        ExpectMark(graph, {0, 0}, clRed);
        // A turn by 90 degrees maps (x, y) to (-y, x), then comes the factor 1.5: (2, 6) goes to
        // (-6, 2) and on to (-9, 3).
        ExpectMark(graph, {-9, 3}, clGreen);
        ExpectMark(graph, {-3, 3}, clGreen);
        // No Redraw follows: moving a scroll bar has to repaint the figure by itself, and the
        // probes below rely on that. The stretching factor is the position divided by 100, here 1.
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(180);
        gPlaneMotionsPanel->Scr_Verschieb->SetPosition(100);
        ExpectImages(graph, {{{-2, -6}, {-2, -2}, {-8, -2}}});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(0);
        // A negative factor puts the image on the other side of the centre: with -0.5, (2, 6)
        // becomes (-1, -3).
        gPlaneMotionsPanel->Scr_Verschieb->SetPosition(-50);
        EXPECT_EQ(Values(), (QStringList{"0 \u00b0", "-0.50", "-"}));
        ExpectImages(graph, {{{-1, -3}, {-1, -1}, {-4, -1}}});
        ScreenShot(QStringLiteral("similarity"));

        // Rotation: the count and the preset come back with the button.
        Choose(gPlaneMotionsPanel->Rb_Drehung);
        EXPECT_EQ(Names(), (QStringList{"Rotation angle:", "-", "-"}));
        EXPECT_EQ(Values(), (QStringList{"90 \u00b0", "-", "-"}));
        EXPECT_EQ(PointCount, 4);
        ExpectImages(graph, {{{-6, 2}, {-2, 2}, {-2, 8}}});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(180);
        ExpectImages(graph, {{{-2, -6}, {-2, -2}, {-8, -2}}});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(270);
        // 270 degrees maps (x, y) to (y, -x), so (8, 2) lands on (2, -8).
        ExpectImages(graph, {{{6, -2}, {2, -2}, {2, -8}}});
        ExpectMark(graph, {0, 0}, clRed);
        ScreenShot(QStringLiteral("rotation"));

        // Translation by position / 100.
        Choose(gPlaneMotionsPanel->Rb_Verschiebung);
        // A translation needs no centre, so the vertices now start at point 1 instead of point 2.
        EXPECT_EQ(PointCount, 3);
        EXPECT_EQ(Names(), (QStringList{"Translation X:", "Translation Y:", "-"}));
        EXPECT_EQ(Values(), (QStringList{"5.00", "4.00", "-"}));
        ExpectImages(graph, {{{7, 10}, {7, 6}, {13, 6}}});
        // Shift by (-3, -5): (2, 6) goes to (-1, 1).
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(-300);
        gPlaneMotionsPanel->Scr_Verschieb->SetPosition(-500);
        ExpectImages(graph, {{{-1, 1}, {-1, -3}, {5, -3}}});
        {
            // The comma holds for this block alone; the checks after it read a decimal point
            // again. Both positions are set inside the block, so the labels are written anew with
            // the comma while the images are still computed from the numbers.
            test::ScopedDecimalSeparator comma(u',');
            gPlaneMotionsPanel->Scr_Winkel->SetPosition(150);
            gPlaneMotionsPanel->Scr_Verschieb->SetPosition(-1000);
            EXPECT_EQ(Values(), (QStringList{"1,50", "-10,00", "-"}));
            ExpectImages(graph, {{{3.5, -4}, {3.5, -8}, {9.5, -8}}});
        }

        // Translation, then the stretching from the untranslated (2, 6).
        Choose(gPlaneMotionsPanel->Rb_VerschiebStreck);
        EXPECT_EQ(Names(), (QStringList{"Translation X:", "Translation Y:", "Stretching factor:"}));
        EXPECT_EQ(Values(), (QStringList{"5.00", "4.00", "1.20"}));
        // Shift by (5, 4), then factor 0.5 from the old first vertex (2, 6): (2, 6) moves to (7,
        // 10), and half the way back to (2, 6) is (4.5, 8).
        gPlaneMotionsPanel->Scr_Streck->SetPosition(50);
        ExpectImages(graph, {{{4.5, 8}, {4.5, 6}, {7.5, 6}}});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(-400);
        gPlaneMotionsPanel->Scr_Verschieb->SetPosition(0);
        // With factor 1 the stretching drops out and the pure shift by (-4, 0) is left.
        gPlaneMotionsPanel->Scr_Streck->SetPosition(100);
        ExpectImages(graph, {{{-2, 6}, {-2, 2}, {4, 2}}});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(0);
        gPlaneMotionsPanel->Scr_Verschieb->SetPosition(-400);
        // Shift by (0, -4) takes (8, 2) to (8, -2), which is (6, -8) from the stretching centre
        // (2, 6); times -0.5 that is (-3, 4), so the image is (-1, 10).
        gPlaneMotionsPanel->Scr_Streck->SetPosition(-50);
        ExpectImages(graph, {{{2, 8}, {2, 10}, {-1, 10}}});
        ScreenShot(QStringLiteral("translation-stretching"));

        // Central stretching from the origin.
        Choose(gPlaneMotionsPanel->Rb_ZentrStreckung);
        EXPECT_EQ(PointCount, 4);
        EXPECT_EQ(Names(), (QStringList{"Stretching factor:", "-", "-"}));
        EXPECT_EQ(Values(), (QStringList{"1.90", "-", "-"}));
        // Here the stretching factor sits on Scr_Winkel, the scroll bar that sets the angle for a
        // rotation. Which value a bar sets depends on the chosen motion.
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(50);
        ExpectImages(graph, {{{1, 3}, {1, 1}, {4, 1}}});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(-100);
        ExpectImages(graph, {{{-2, -6}, {-2, -2}, {-8, -2}}});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(150);
        ExpectImages(graph, {{{3, 9}, {3, 3}, {12, 3}}});

        // Point reflection at three centres.
        Choose(gPlaneMotionsPanel->Rb_Punktspiegelung);
        EXPECT_EQ(Names(), (QStringList{"-", "-", "-"}));
        ExpectImages(graph, {{{-2, -6}, {-2, -2}, {-8, -2}}});
        // The image is twice the centre minus the vertex: for centre (1, 1), (2, 6) goes to (0,
        // -4) and (2, 2) to the origin.
        SetPoint(1, {1, 1});
        Redraw();
        ExpectMark(graph, {1, 1}, clRed);
        ExpectImages(graph, {{{0, -4}, {0, 0}, {-6, 0}}});
        // The centre dragged with the mouse.
        Drag(graph, 1, {-1, 2});
        ExpectMark(graph, {-1, 2}, clRed);
        ExpectImages(graph, {{{-4, -2}, {-4, 2}, {-10, 2}}});

        // Line reflection at three lines; the preset line is (0, 0), (-2, 9).
        Choose(gPlaneMotionsPanel->Rb_Geradenspiegelung);
        EXPECT_EQ(PointCount, 5);
        EXPECT_EQ(Names(), (QStringList{"-", "-", "-"}));
        ExpectMark(graph, {-2, 9}, clRed);
        // With the line through (0, 0) and (1, 1) the reflection swaps x and y: (2, 6) goes to (6,
        // 2), while (2, 2) lies on the line and stays.
        Drag(graph, 2, {1, 1});
        ExpectImages(graph, {{{6, 2}, {2, 2}, {2, 8}}});
        // The line is now the x axis, so just the sign of y changes.
        SetPoint(2, {5, 0});
        Redraw();
        ExpectImages(graph, {{{2, -6}, {2, -2}, {8, -2}}});
        // Both line points move before the redraw, giving the line y = 1. There y becomes 2 - y,
        // so (2, 6) goes to (2, -4).
        SetPoint(1, {0, 1});
        SetPoint(2, {1, 1});
        Redraw();
        ExpectImages(graph, {{{2, -4}, {2, 0}, {8, 0}}});
        ScreenShot(QStringLiteral("line-reflection"));

        // Parallel stretching along g2 from the line through the origin with
        // the slope of g1: preset g1 through (0, 0), (-9, 6), g2 through
        // (6, -3), (-7, 1).
        Choose(gPlaneMotionsPanel->Rb_Parallelstreckung);
        EXPECT_EQ(PointCount, 7);
        EXPECT_EQ(Names(), (QStringList{"Stretching factor:", "-", "-"}));
        EXPECT_EQ(Values(), (QStringList{"0.60", "-", "-"}));
        // Slopes of the preset lines: 6 / -9 for g1, and (1 + 3) / (-7 - 6) for g2.
        const double m1 = -2.0 / 3, m2 = -4.0 / 13;
        const Triangle triangle = {{{2, 6}, {2, 2}, {8, 2}}};
        // Factors 0.6, 0.3 and 1.2; the trace names the position in a failure message, since the
        // three rounds share the same check.
        for (const int position : {60, 30, 120}) {
            SCOPED_TRACE(position);
            gPlaneMotionsPanel->Scr_Winkel->SetPosition(position);
            Triangle images{};
            for (std::size_t i = 0; i < 3; ++i) images[i] = ParallelStretched(triangle[i], m1, m2, position / 100.0);
            ExpectImages(graph, images);
        }
        // Checks the helper itself against a value worked out as a fraction, as the loop above
        // trusts its results.
        EXPECT_NEAR(ParallelStretched({2, 6}, m1, m2, 0.6).x, -43.2 / 7, 1e-9);
        ScreenShot(QStringLiteral("parallel-stretching"));
        // The line g1 keeps its point at the origin: dragging it moves nothing.
        {
            // Copied before the press, so that the position can be compared while the mouse is
            // away with the button still held.
            const QPoint grip = PointPickers[1];
            QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(grip.x() + 45, grip.y()));
            EXPECT_EQ(GrabbedPoint, 1);
            const QPoint away(WorldToPlotX(3) + 45, WorldToPlotY(4));
            QTest::mouseMove(graph.Pb_PaintBox1, away);
            EXPECT_EQ(PointPickers[1], grip);
            EXPECT_EQ(PointX[1], 0);
            EXPECT_EQ(PointY[1], 0);
            QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, away);
            // After the release one scale step of tolerance is allowed; the exact zeros are then
            // put back for the checks that follow.
            EXPECT_NEAR(PointX[1], 0, ViewScaleX);
            EXPECT_NEAR(PointY[1], 0, ViewScaleY);
            SetPoint(1, {0, 0});
            Redraw();
        }
        // g2 parallel to g1: the painting ends after the two lines.
        SetPoint(4, {-3, 3});
        Redraw();
        EXPECT_EQ(Pixels(clGreen), 0);
        // With the preset point back the figure must appear again, so the parallel case leaves no
        // lasting state behind.
        SetPoint(4, {-7, 1});
        Redraw();
        EXPECT_GT(Pixels(clGreen), 0);

        // Without "Points" the vertices and images lose their marks; the
        // centre keeps its own.
        Choose(gPlaneMotionsPanel->Rb_Drehung);
        QTest::mouseClick(gPlaneMotionsPanel->Chb_Punkte, Qt::LeftButton);
        ASSERT_FALSE(gPlaneMotionsPanel->Chb_Punkte->Checked());
        EXPECT_EQ(Pixels(clGreen), 0);
        ExpectMark(graph, {0, 0}, clRed);
        // A second click restores the marks; the counts below need the figure in its normal state.
        QTest::mouseClick(gPlaneMotionsPanel->Chb_Punkte, Qt::LeftButton);
        ExpectImages(graph, {{{-6, 2}, {-2, 2}, {-2, 8}}});
        // The auxiliary arcs and the two fills go with their boxes.
        const auto original = static_cast<TColor>(FillColours[19]), image = static_cast<TColor>(FillColours[24]);
        EXPECT_GT(Pixels(kAuxiliary), 0);
        EXPECT_GT(Pixels(original), 0);
        EXPECT_GT(Pixels(image), 0);
        QTest::mouseClick(gPlaneMotionsPanel->Chb_Hilfslinien, Qt::LeftButton);
        EXPECT_EQ(Pixels(kAuxiliary), 0);
        QTest::mouseClick(gPlaneMotionsPanel->Chb_Fuellen, Qt::LeftButton);
        EXPECT_EQ(Pixels(original), 0);
        EXPECT_EQ(Pixels(image), 0);
        ExpectImages(graph, {{{-6, 2}, {-2, 2}, {-2, 8}}});
        // Ends the modal window, so that Trigger below can return.
        form.Close();
    });
    // The handler has to be registered before this call, because it runs while the call is still
    // busy with the modal window.
    test::Trigger(*gMainWindow, "M_Bewegungen");
    // Forms are deleted later through the event queue; the pointers below can be null only after
    // these deletions have run.
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gPlaneMotionsPanel, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(PlaneMotionsRoad, CountsAndScrollBarEndsKeepTheFigureWhole) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gPlaneMotionsPanel, nullptr);
        // Translation with a quadrilateral: the preset (2, 6), (2, 2), (8, 2), (8, 6).
        Choose(gPlaneMotionsPanel->Rb_Verschiebung);
        // Without a centre, four vertices make a count of 4, and point 4 is the new vertex (8, 6).
        // Shifted by (5, 4) it gives (13, 10).
        gPlaneMotionsPanel->Spin_Anzahl->SetValue(4);
        EXPECT_EQ(PointCount, 4);
        EXPECT_EQ(PointX[4], 8);
        EXPECT_EQ(PointY[4], 6);
        EXPECT_EQ(Values(), (QStringList{"5.00", "4.00", "-"}));
        ExpectMark(graph, {13, 10}, clGreen);
        // A dragged vertex stays when a scroll bar moves, a new count resets it.
        SetPoint(1, {1, 7});
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(200);
        EXPECT_EQ(PointX[1], 1);
        ExpectMark(graph, {3, 11}, clGreen);
        // Changing the count loads the preset again, so the vertex set to (1, 7) above returns to
        // (2, 6).
        gPlaneMotionsPanel->Spin_Anzahl->SetValue(3);
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(PointY[1], 6);
        // The ends of the scroll bars draw, with no value lost on the way.
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(gPlaneMotionsPanel->Scr_Winkel->Max());
        gPlaneMotionsPanel->Scr_Verschieb->SetPosition(gPlaneMotionsPanel->Scr_Verschieb->Min());
        EXPECT_EQ(Values(), (QStringList{"20.00", "-20.00", "-"}));
        Choose(gPlaneMotionsPanel->Rb_Drehung);
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(360);
        EXPECT_EQ(Values(), (QStringList{"360 \u00b0", "-", "-"}));
        ExpectMark(graph, {2, 6}, clGreen);
        Choose(gPlaneMotionsPanel->Rb_ZentrStreckung);
        // Factor -5 maps (2, 2) to (-10, -10); the other two images have a coordinate beyond that
        // and are not probed.
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(-500);
        ExpectMark(graph, {-10, -10}, clGreen);
        // Ten vertices of a similarity; the parallel stretching holds seven.
        Choose(gPlaneMotionsPanel->Rb_Drehstreckung);
        // One centre and ten vertices: the last vertex is point 11.
        gPlaneMotionsPanel->Spin_Anzahl->SetValue(10);
        EXPECT_EQ(PointCount, 11);
        EXPECT_EQ(PointX[11], 2);
        EXPECT_EQ(PointY[11], 8);
        // The count drops from 10 to 7, and four line points plus seven vertices again give 11.
        // The total is the same but the layout is not: the vertices now start at point 5, so point
        // 11 is the seventh vertex.
        Choose(gPlaneMotionsPanel->Rb_Parallelstreckung);
        EXPECT_EQ(gPlaneMotionsPanel->Spin_Anzahl->Value(), 7);
        EXPECT_EQ(PointCount, 11);
        EXPECT_EQ(PointX[11], 5);
        EXPECT_EQ(PointY[11], 8);
        // k = 5 maps the triangle out of the view; the triangle stays.
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(gPlaneMotionsPanel->Scr_Winkel->Max());
        EXPECT_EQ(Values(), (QStringList{"5.00", "-", "-"}));
        for (const Point& p : {Point{2, 6}, Point{2, 2}, Point{8, 2}}) ExpectMark(graph, p, clGreen);
        // The grips belong to the lines and the original vertices, not to the images, so they have
        // to stay at positive pixels even with this factor.
        for (int k = 1; k <= PointCount; ++k) {
            EXPECT_GT(PointPickers[static_cast<std::size_t>(k)].x(), 0);
            EXPECT_GT(PointPickers[static_cast<std::size_t>(k)].y(), 0);
        }
        // A line reflection of nine vertices presets the tenth one row beyond.
        Choose(gPlaneMotionsPanel->Rb_Geradenspiegelung);
        // Two line points and nine vertices make 11, yet point 12 already holds the preset of a
        // tenth vertex. The point arrays therefore need room beyond PointCount.
        gPlaneMotionsPanel->Spin_Anzahl->SetValue(9);
        EXPECT_EQ(PointCount, 11);
        EXPECT_EQ(PointX[12], 2);
        EXPECT_EQ(PointY[12], 8);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Bewegungen");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
}

TEST_F(PlaneMotionsRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gPlaneMotionsPanel, nullptr);
        // The button that brings the panel back is disabled while the panel is showing and enabled
        // once it is hidden.
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        // Moves the angle away from its preset of 90, so that the label read after hiding and
        // showing tells whether the panel kept its state.
        gPlaneMotionsPanel->Scr_Winkel->SetPosition(45);
        test::Click(*gPlaneMotionsPanel, "Btn_Hide");
        EXPECT_FALSE(gPlaneMotionsPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gPlaneMotionsPanel->isVisible());
        EXPECT_EQ(gPlaneMotionsPanel->Label1->Caption(), QStringLiteral("45 \u00b0"));
        EXPECT_GT(Pixels(clGreen), 0);
        QTest::keyClick(gPlaneMotionsPanel, Qt::Key_Escape);
        // Esc ends the panel through a deferred deletion, so the queue is run before the pointer
        // is compared with null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPlaneMotionsPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        EXPECT_TRUE(graph.isVisible());
        // Painting with GraphMode at 0 must still work and must leave no marks of the ended topic
        // on the layer.
        graph.MausOperation(graph.Pb_PaintBox2);
        EXPECT_EQ(Pixels(clGreen), 0);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Bewegungen");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

// "&Points": the rows the motion names, typed points that move the figure,
// the fixed first row of the parallel stretching, and Esc keeping the points.
TEST_F(PlaneMotionsRoad, ThePointsDialogNamesTheRowsOfTheMotionAndMovesThePoints) {
    bool shown = false;
    test::ModalScript modal;
    // Form327 is expected three times below, and its handlers are used in the order of
    // registration, one for each click on Btn_Punkte. Moving a click or a handler would pair a
    // dialog with the wrong checks.
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gPlaneMotionsPanel, nullptr);
        QTest::mouseClick(gPlaneMotionsPanel->Chb_Koord, Qt::LeftButton);
        // Line reflection with ten vertices: all twelve rows.
        Choose(gPlaneMotionsPanel->Rb_Geradenspiegelung);
        // Two line points and ten vertices, 12 in all, fill the dialog's twelve rows.
        gPlaneMotionsPanel->Spin_Anzahl->SetValue(10);
        ASSERT_EQ(PointCount, 12);
        // The click returns after the dialog has closed, so the values typed in its handler can be
        // checked right after it.
        test::Click(*gPlaneMotionsPanel, "Btn_Punkte");
        test::ProcessDeferredDeletes();
        // The line is now the y axis: (2, 6), (2, 2), (8, 2) go to (-2, 6), (-2, 2), (-8, 2).
        EXPECT_EQ(PointX[2], 0);
        EXPECT_EQ(PointY[2], 5);
        // No Redraw was called by the test, so accepting the dialog must itself have moved the
        // grip to the new place.
        EXPECT_EQ(PointPickers[2], QPoint(WorldToPlotX(0), WorldToPlotY(5)));
        ExpectImages(graph, {{{-2, 6}, {-2, 2}, {-8, 2}}});
        // Parallel stretching: the count steps to 7, eleven rows, the first fixed.
        Choose(gPlaneMotionsPanel->Rb_Parallelstreckung);
        test::Click(*gPlaneMotionsPanel, "Btn_Punkte");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[1], 0);
        EXPECT_EQ(PointY[1], 0);
        // Row 4 of the dialog is point 5, the first vertex after the four line points. Its x was
        // typed as 3, and y keeps the preset 6.
        EXPECT_EQ(PointX[5], 3);
        EXPECT_EQ(PointY[5], 6);
        test::Click(*gPlaneMotionsPanel, "Btn_Punkte");
        test::ProcessDeferredDeletes();
        // The third dialog typed 9 here and was left with Esc, so the 3 from the second one has to
        // remain.
        EXPECT_EQ(PointX[5], 3);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form327"), [](Form& form) {
        auto& points = static_cast<PolygonPointsDialog&>(form);
        // Rows count from 0 and points from 1: row r edits point r + 1.
        for (std::size_t row = 0; row < 12; ++row) EXPECT_TRUE(points.Ed_Y[row]->Visible()) << row;
        EXPECT_EQ(points.Lbl[0]->Caption(), QStringLiteral("IP1:"));
        EXPECT_EQ(points.Lbl[1]->Caption(), QStringLiteral("IP2:"));
        EXPECT_EQ(points.Lbl[2]->Caption(), QStringLiteral("P1:"));
        EXPECT_EQ(points.Lbl[11]->Caption(), QStringLiteral("P10:"));
        // Second point of the preset line, (-2, 9). The text is trimmed, so padding in the field
        // does not matter.
        EXPECT_EQ(points.Ed_Y[1]->Text().trimmed(), QStringLiteral("9.000"));
        test::Snapshot(points, QStringLiteral("twelve-rows"));
        points.Ed_X[1]->SetText(QStringLiteral("0"));
        points.Ed_Y[1]->SetText(QStringLiteral("5"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrOk);
    });
    modal.Expect(QStringLiteral("Form327"), [](Form& form) {
        auto& points = static_cast<PolygonPointsDialog&>(form);
        EXPECT_EQ(gPlaneMotionsPanel->Spin_Anzahl->Value(), 7);
        // Four line points and seven vertices use rows 0 to 10; row 11 must be hidden.
        for (std::size_t row = 0; row < 12; ++row) EXPECT_EQ(points.Ed_X[row]->Visible(), row < 11) << row;
        EXPECT_EQ(points.Lbl[3]->Caption(), QStringLiteral("IP4:"));
        EXPECT_EQ(points.Lbl[4]->Caption(), QStringLiteral("P1:"));
        // The first point of g1 stays at the origin in a parallel stretching, so its row cannot be
        // edited, just as it cannot be dragged.
        EXPECT_FALSE(points.Ed_X[0]->Enabled());
        EXPECT_FALSE(points.Ed_Y[0]->Enabled());
        EXPECT_TRUE(points.Ed_X[1]->Enabled());
        test::Snapshot(points, QStringLiteral("eleven-rows"));
        points.Ed_X[4]->SetText(QStringLiteral("3"));
        test::Click(points, "BtnOK");
    });
    modal.Expect(QStringLiteral("Form327"), [](Form& form) {
        auto& points = static_cast<PolygonPointsDialog&>(form);
        // A changed value is typed first, so that Esc has something to discard.
        points.Ed_X[4]->SetText(QStringLiteral("9"));
        QTest::keyClick(&points, Qt::Key_Escape);
    });
    test::Trigger(*gMainWindow, "M_Bewegungen");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gPolygonPointsDialog, nullptr);
}

}  // namespace
}  // namespace kv
