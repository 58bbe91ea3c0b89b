// The roads of "Lune of Hippocrates" and "Soddy circles": from the main menu
// to the graph window with its parameter form, the figure probed where the
// closed forms put it while the slider, the mouse and typed points move it,
// the switches of the form, hiding and Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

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
#include "support/ModalScript.h"
#include "topics/geometry/graph-topics/HippocratesLunePanel.h"
#include "topics/geometry/graph-topics/SoddyCirclesPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

// Compares pixels of the figure layer, and at chosen points of the graph area, with positions
// worked out from closed geometric formulas. Every test queues callbacks for the modal forms, then
// triggers a menu entry; the checks run inside those callbacks while the trigger call is still on
// the stack, and closing the form lets it return. World coordinates pass through the global view
// mapping to become plot pixels, so a probe is valid for the view and the layer as they are at
// that moment. The tests share the global style table, point arrays and panel pointers with the
// program, which is why the fixture restores the styles it changes and why deferred deletes are
// processed before pointers are compared with null.
struct Point2 {
    long double x, y;
};

// Holds the probes, the mouse helpers and the two figure checks. The helpers are static because
// they work on the program's globals; the one thing kept per test is the copy of the changed style
// records.
class LuneSoddyRoad : public test::MainWindowTest {
protected:
    // The base fixture has to be up and started before the style records are touched. The change
    // is made before a test triggers its menu entry, so the first drawing already uses the plain
    // style.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        for (int mode : {kModeLuneOfHippocrates, kModeSoddyCircles}) {
            // A mode's style record sits at its mode number plus 52 in the table, whereas the
            // saved copy is indexed by the mode number itself. TearDown has to use the same two
            // indices.
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(mode + 52)];
            // Copied before the first field is changed; a copy taken after the next line would
            // bring the switched-off axes back into the table on restore.
            saved_[mode] = style;
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        }
    }
    // The style table is global, so without this the next test in the same process would start
    // with axes, scales and grid switched off. It is put back before the base fixture is taken
    // down.
    void TearDown() override {
        for (int mode : {kModeLuneOfHippocrates, kModeSoddyCircles})
            GraphStyles[static_cast<std::size_t>(mode + 52)] = saved_[mode];
        MainWindowTest::TearDown();
    }

    // Reads exactly one pixel with no tolerance for rounding, so it suits points well inside a
    // filled area. Thin lines and small corner marks go through LayerNear.
    static TColor Layer(Point2 p) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(p.x), WorldToPlotY(p.y));
    }
    // Accepts the colour anywhere in the 3 x 3 block around the mapped pixel, because rounding a
    // world point to a pixel can miss a one-pixel outline by one.
    static bool LayerNear(Point2 p, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(p.x) + dx, WorldToPlotY(p.y) + dy) == colour)
                    return true;
        return false;
    }
    // The same point where the user sees it, on the graph area.
    static TColor Screen(GraphWindow& graph, Point2 p) {
        // The graph area shows the layer shifted, so the same shift is added to the plot pixel
        // here. If the placing of the layer in the window changes, these two offsets must change
        // with it.
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        return graph.PaintBox1Canvas().Pixel(WorldToPlotX(p.x) + left, WorldToPlotY(p.y) + top);
    }
    // The paint-box position of a world point, as the mouse gets it.
    static QPoint Mouse(long double x, long double y) {
        // Mouse positions lie 45 pixels right of plot pixels, with no vertical shift. Drag adds
        // the same 45 to the picker, so both ends of a drag are in paint-box coordinates.
        return {WorldToPlotX(x) + 45, WorldToPlotY(y)};
    }
    // Presses on the picker of point k, moves and releases at the target. The index counts from 1,
    // as in PointX, and the target must already be a paint-box position such as Mouse returns.
    static void Drag(GraphWindow& graph, int k, QPoint to) {
        const QPoint from(PointPickers[k].x() + 45, PointPickers[k].y());
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, from);
        // Shows that the press caught the intended point before it is moved. ASSERT leaves just
        // this helper, so on a failure no move or release is sent and the calling test carries on
        // with the point unmoved.
        ASSERT_EQ(GrabbedPoint, k);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
    }
    // The layer's pixels of a rectangle, to see whether a text came or went.
    static std::vector<TColor> Patch(int left, int top, int width, int height) {
        std::vector<TColor> pixels;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) pixels.push_back(GraphObjectLayer->Canvas().Pixel(x, y));
        return pixels;
    }

    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        // Without the environment variable, or without a screen, nothing is saved and the 300 ms
        // wait is skipped, so normal runs lose no time here.
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        // The folder is created first because saving a pixmap does not create missing directories.
        QDir().mkpath(root + QStringLiteral("/LuneSoddyRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/LuneSoddyRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    // The lune figure of radius R with the apex above x, by its closed form:
    // the triangle blue, the circular segments over the legs white (covered
    // by the semicircle), the lunes beyond them yellow, the corners red.
    static void ExpectLune(GraphWindow& graph, long double R, long double x) {
        SCOPED_TRACE(testing::Message() << "R " << static_cast<double>(R) << ", x " << static_cast<double>(x));
        // The apex lies on the circle of radius R, so its height follows from Pythagoras: R = 8
        // and x = 2 give sqrt(60), about 7.75. The caller must keep |x| below R; at |x| = R a leg
        // has length zero and the division by mn below fails, and beyond it the root is not a
        // number.
        const long double h = std::sqrt(R * R - x * x);
        EXPECT_TRUE(LayerNear({x, h}, clRed));
        EXPECT_TRUE(LayerNear({-R, 0}, clRed));
        EXPECT_TRUE(LayerNear({R, 0}, clRed));
        // With A and B at -R and R on the axis, their x values cancel and the mean of the three
        // corners is (x / 3, h / 3), which is inside the triangle for every permitted x.
        EXPECT_EQ(Layer({x / 3, h / 3}), clBlue);   // the centroid
        EXPECT_EQ(Screen(graph, {x / 3, h / 3}), clBlue);
        // Over each leg: its midpoint N lies |MN| = half the other leg from
        // the centre M, on the perpendicular of the leg through M; the
        // semicircle ends at R, the half disc over the leg at |MN| + leg / 2.
        const long double legAC = std::hypot(x + R, h), legBC = std::hypot(R - x, h);
        // The midpoints of AC and BC. M is the origin, so each midpoint is also the vector from M
        // across its leg, and dividing it by its length gives the direction of the probes.
        const Point2 mids[] = {{(x - R) / 2, h / 2}, {(x + R) / 2, h / 2}};
        const long double halfLegs[] = {legAC / 2, legBC / 2};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "over AC" : "over BC");
            const long double mn = std::hypot(mids[i].x, mids[i].y);
            const long double ux = mids[i].x / mn, uy = mids[i].y / mn;
            // Each probe sits midway through its region. For R = 8, x = 2 over AC: mn is about
            // 4.90 and the half leg 6.32, so the segment runs from 4.90 to 8 and is probed at
            // 6.45, and the lune runs from 8 to 11.22 and is probed at 9.61.
            const long double segment = (mn + R) / 2, lune = (R + mn + halfLegs[i]) / 2;
            EXPECT_EQ(Layer({segment * ux, segment * uy}), clWhite);
            EXPECT_EQ(Layer({lune * ux, lune * uy}), clYellow);
            EXPECT_EQ(Screen(graph, {lune * ux, lune * uy}), clYellow);
            // A point 0.3 units past the outer arc, about 11.52 in the example above. It just has
            // to be something other than yellow, so a text or label lying there does no harm.
            const long double beyond = mn + halfLegs[i] + 0.3L;
            EXPECT_NE(Layer({beyond * ux, beyond * uy}), clYellow);
        }
    }

    // The three circles about P1, P2, P3 by their radii worked out by hand: a
    // point inside each circle, on the side away from the triangle, in its fill
    // colour (or white unfilled), the outline black, and beyond it no fill.
    static void ExpectSoddy(const Point2 (&p)[3], const long double (&r)[3], bool filled) {
        // One fill per circle in the order of the corners. The arrays here count from 0, so p[0]
        // belongs to PointX[1].
        const TColor fills[] = {clRed, clYellow, clBlue};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "circle " << i + 1);
            // The modulo picks the two other corners: for i = 2 they are 0 and 1.
            const Point2 a = p[(i + 1) % 3], b = p[(i + 2) % 3];
            // The unit vector from the corner away from the two other corners.
            long double ux = 2 * p[i].x - a.x - b.x, uy = 2 * p[i].y - a.y - b.y;
            const long double n = std::hypot(ux, uy);
            // The length is zero if the corner is the midpoint of the other two, so the corners
            // must form a real triangle.
            ux /= n;
            uy /= n;
            // The probe lies at 0.6 of the radius, between the corner and the rim, on the side
            // where the neighbouring circles do not reach.
            const Point2 inside{p[i].x + 0.6L * r[i] * ux, p[i].y + 0.6L * r[i] * uy};
            const Point2 rim{p[i].x + r[i] * ux, p[i].y + r[i] * uy};
            // The 0.25 units are a world distance, chosen apart from the radius, so the gap to the
            // rim is the same for a small circle as for a large one.
            const Point2 beyond{p[i].x + (r[i] + 0.25L) * ux, p[i].y + (r[i] + 0.25L) * uy};
            EXPECT_EQ(Layer(inside), filled ? fills[i] : clWhite);
            EXPECT_TRUE(LayerNear(rim, clBlack));
            EXPECT_EQ(Layer(beyond), clWhite);
        }
    }

    // Indexed by mode number, hence the size of the Soddy mode plus one; just the entries of the
    // two modes are used. A further mode with a higher number needs a larger array.
    TopicGraphStyle saved_[kModeSoddyCircles + 1]{};
};

// One window goes through all three steps, so each figure starts from the state the previous step
// left: the slider changes R and keeps the foot at 2, then the drag moves the foot and keeps R at
// 5.
TEST_F(LuneSoddyRoad, TheLuneFollowsTheSliderTheMouseAndATypedFoot) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        // Checked after the trigger returns. Without it the test would pass with none of its
        // checks run if the form did not appear.
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gHippocratesLunePanel, nullptr);
        EXPECT_TRUE(gHippocratesLunePanel->isVisible());
        EXPECT_EQ(GraphMode, kModeLuneOfHippocrates);
        EXPECT_EQ(Panel(1), QStringLiteral(" Lune of Hippocrates"));
        EXPECT_EQ(gHippocratesLunePanel->Caption(), QStringLiteral("Lune of Hippocrates"));
        EXPECT_EQ(gHippocratesLunePanel->Label1->Caption(), QStringLiteral("Line segment:"));
        EXPECT_EQ(gHippocratesLunePanel->Chb_Punkte->Caption(), QStringLiteral("Mark points"));
        EXPECT_EQ(gHippocratesLunePanel->Chb_Koord->Caption(), QStringLiteral("Coordinates"));
        EXPECT_EQ(gHippocratesLunePanel->Chb_Seiten, nullptr);
        EXPECT_EQ(gHippocratesLunePanel->Scr_Radius->Min(), 10);
        EXPECT_EQ(gHippocratesLunePanel->Scr_Radius->Max(), 300);
        // The label gives the whole base, twice the radius: R = 8 reads 16.0.
        EXPECT_EQ(gHippocratesLunePanel->Label2->Caption(), QStringLiteral("AB = 16.0"));
        EXPECT_EQ(TopicSliderValue, 8);
        // ASSERT, because the closed form below is computed for a foot at 2 and would report a row
        // of misleading failures for another one.
        ASSERT_EQ(PointX[1], 2);
        ExpectLune(graph, 8, 2);
        ScreenShot(QStringLiteral("lune-start"));

        // The slider halves the base to 5.
        gHippocratesLunePanel->Scr_Radius->SetPosition(50);
        // Slider positions are tenths of a unit: 50 gives 5, and the range 10 to 300 gives radii
        // from 1 to 30.
        EXPECT_EQ(TopicSliderValue, 5);
        EXPECT_EQ(gHippocratesLunePanel->Label2->Caption(), QStringLiteral("AB = 10.0"));
        ExpectLune(graph, 5, 2);
        // The corner B of the former figure was at (8, 0); its red mark must be gone, which shows
        // that the layer was cleared and not just drawn over.
        EXPECT_FALSE(LayerNear({8, 0}, clRed));

        // The foot dragged to x = -3 (the mouse above the axis).
        Drag(graph, 1, Mouse(-3, 2));
        // The mouse moves in whole pixels, so the foot can be off by up to one pixel in world
        // units. Its y of 2 is ignored, as the foot stays on the base.
        EXPECT_NEAR(PointX[1], -3, ViewScaleX);
        // Takes the stored foot instead of -3, so that the pixel rounding of the drag does not
        // shift the expected figure.
        ExpectLune(graph, 5, PointX[1]);
        ScreenShot(QStringLiteral("lune-dragged"));
        form.Close();
    });
    // Runs the modal form, and so the callback, before it returns. The callback must be queued by
    // then, and the locals it captures by reference are still alive.
    test::Trigger(*gMainWindow, "M_Hippokrates");
    // The panel pointer is compared with null after this, since forms released for later deletion
    // exist until those deletions are processed.
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gHippocratesLunePanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(Panel(1), QString());
}

// Two forms are nested: the click in the first callback opens the point form, whose callback runs
// before that click returns. Both are therefore queued before the trigger, in the order in which
// the forms open.
TEST_F(LuneSoddyRoad, TheLunesPointFormRefusesAFootOutsideTheBase) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gHippocratesLunePanel, nullptr);
        gHippocratesLunePanel->Scr_Radius->SetPosition(60);   // A and B at -6 and 6
        test::Click(*gHippocratesLunePanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTopicPointsDialog, nullptr);
        // By now the point form has gone through its refusals and its one accepted value, so this
        // is the result of the whole dialog.
        EXPECT_EQ(PointX[1], 4.5);
        EXPECT_EQ(PointY[1], 0);
        ExpectLune(graph, 6, 4.5L);
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        // The foot has one degree of freedom: its y is fixed on the base, and there is no second
        // point to enter.
        EXPECT_FALSE(points.Ed_P1Y->Enabled());
        EXPECT_FALSE(points.Ed_P2X->Visible());
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("F:"));
        // With A and B at -6 and 6 the ends themselves are refused as well, since the apex would
        // fall onto a corner and the triangle would have no height. The stored foot stays at its
        // starting 2 each time.
        for (const char* refused : {"6", "-6", "7"}) {
            SCOPED_TRACE(refused);
            points.Ed_P1X->SetText(QString::fromLatin1(refused));
            test::Click(points, "BtnOK");
            EXPECT_EQ(points.ModalResult(), mrNone);
            EXPECT_EQ(PointX[1], 2);
        }
        // Counted after the loop, so messages from the refused numbers do not enter the
        // comparison; the letter must add exactly one.
        const std::size_t told = boxes.Shown().size();
        points.Ed_P1X->SetText(QStringLiteral("a"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(boxes.Shown().size(), told + 1);
        EXPECT_EQ(PointX[1], 2);
        points.Ed_P1X->SetText(QStringLiteral("4.5"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_Hippokrates");
    test::ProcessDeferredDeletes();
}

// Works with patches taken before and after each switch, since the exact pixels of a text depend
// on the font and cannot be computed here.
TEST_F(LuneSoddyRoad, TheLunesLabelsAndTextsComeAndGoWithTheirSwitches) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gHippocratesLunePanel, nullptr);
        // The label "C" right of the apex and the first result row.
        const int cx = WorldToPlotX(2), cy = WorldToPlotY(std::sqrt(60.0L));
        // Both patches are taken while the label and the row are visible, as references for
        // everything below.
        const auto withLabel = Patch(cx + 10, cy - 10, 12, 14);
        const auto withRow = Patch(20, 20, 150, 14);
        gHippocratesLunePanel->Chb_Punkte->SetChecked(false);
        EXPECT_NE(Patch(cx + 10, cy - 10, 12, 14), withLabel);
        // The result row must not react to the label switch, so the two texts are shown to be
        // independent.
        EXPECT_EQ(Patch(20, 20, 150, 14), withRow);
        // The coordinates of C follow its letter.
        gHippocratesLunePanel->Chb_Punkte->SetChecked(true);
        EXPECT_EQ(Patch(cx + 10, cy - 10, 12, 14), withLabel);
        // Wide enough, at 80 pixels, to take in the coordinates to the right of the letter; the 12
        // pixels used before cover the letter alone.
        const auto letterOnly = Patch(cx + 10, cy - 10, 80, 14);
        gHippocratesLunePanel->Chb_Koord->SetChecked(true);
        EXPECT_NE(Patch(cx + 10, cy - 10, 80, 14), letterOnly);
        // Without the result texts the row is gone; the figure stays.
        GraphShowText = 0;
        // The text flag is a plain variable set from outside the form, so a switch is operated to
        // have the picture drawn again with it.
        gHippocratesLunePanel->Chb_Koord->SetChecked(false);
        EXPECT_NE(Patch(20, 20, 150, 14), withRow);
        // The centroid for R = 8 and x = 2, about (0.67, 2.58).
        EXPECT_EQ(Layer({2.0L / 3, std::sqrt(60.0L) / 3}), clBlue);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Hippokrates");
    test::ProcessDeferredDeletes();
}

// Uses circles that touch in pairs, so the radii at two corners add up to the side between them.
// That fixes all three radii for given corners and makes the expected figure computable.
TEST_F(LuneSoddyRoad, TheSoddyCirclesTouchAtThreePositionsOfTheCorners) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gSoddyCirclesPanel, nullptr);
        EXPECT_TRUE(gSoddyCirclesPanel->isVisible());
        EXPECT_EQ(GraphMode, kModeSoddyCircles);
        EXPECT_EQ(Panel(1), QStringLiteral(" Soddy circles"));
        EXPECT_EQ(gSoddyCirclesPanel->Caption(), QStringLiteral("Soddy circles"));
        EXPECT_EQ(gSoddyCirclesPanel->Chb_Punkte->Caption(), QStringLiteral("Mark points"));
        EXPECT_EQ(gSoddyCirclesPanel->Chb_Koord->Caption(), QStringLiteral("Coordinates"));
        EXPECT_EQ(gSoddyCirclesPanel->Chb_Fuellen->Caption(), QStringLiteral("Fill circles"));
        EXPECT_TRUE(gSoddyCirclesPanel->Chb_Punkte->Checked());
        EXPECT_FALSE(gSoddyCirclesPanel->Chb_Koord->Checked());
        EXPECT_TRUE(gSoddyCirclesPanel->Chb_Fuellen->Checked());
        EXPECT_EQ(gSoddyCirclesPanel->bsSkinSpeedButton1->Caption(), QStringLiteral("&Points"));
        // Unlike the lune form, this one has no slider; the figure depends on the three points
        // alone.
        EXPECT_EQ(gSoddyCirclesPanel->findChild<ScrollBar*>(), nullptr);
        EXPECT_EQ(PointCount, 3);

        // The starting corners (0.5, 0), (-3.5, 1), (4, 4): sides sqrt(17),
        // sqrt(28.25) and sqrt(65.25), radii their half-perimeter less the
        // opposite side.
        {
            const Point2 p[3] = {{0.5L, 0}, {-3.5L, 1}, {4, 4}};
            // The half-perimeter is about 8.758, and less the side opposite P1, 8.078, that leaves
            // 0.680. As a check, 0.680 + 3.443 is 4.123, the side sqrt(17) between P1 and P2.
            const long double r[3] = {0.68027L, 3.44284L, 4.63483L};
            ExpectSoddy(p, r, true);
            // (6, 6) is sqrt(8), about 2.83, from P3 and so inside its radius of 4.63.
            EXPECT_EQ(Screen(graph, {4 + 2, 4 + 2}), clBlue);
        }
        ScreenShot(QStringLiteral("soddy-start"));

        // P1 dragged to (1, -5): sides sqrt(56.25) = 7.5, sqrt(90), sqrt(65.25).
        Drag(graph, 1, Mouse(1, -5));
        ASSERT_NEAR(PointX[1], 1, ViewScaleX);
        ASSERT_NEAR(PointY[1], -5, ViewScaleY);
        {
            // P1 is read back from the stored point because the drag rounds it to a pixel; the
            // other two corners have not moved.
            const Point2 p[3] = {{PointX[1], PointY[1]}, {-3.5L, 1}, {4, 4}};
            const long double d12 = std::hypot(-3.5L - p[0].x, 1 - p[0].y), d13 = std::hypot(4 - p[0].x, 4 - p[0].y);
            const long double d23 = std::sqrt(65.25L);
            // Half-perimeter less the opposite side, written out: for P1, (d12 + d13 + d23) / 2 -
            // d23 is (d12 + d13 - d23) / 2.
            const long double r[3] = {(d12 + d13 - d23) / 2, (d12 + d23 - d13) / 2, (d13 + d23 - d12) / 2};
            // Guards the formula above against a mistake in the test itself; the margin of 0.03
            // leaves room for the pixel rounding of the drag.
            EXPECT_NEAR(static_cast<double>(r[0]), 4.4545, 0.03);   // (7.5 + 9.4868 - 8.0777) / 2 at (1, -5)
            ExpectSoddy(p, r, true);
        }

        // Unfilled: outlines only.
        gSoddyCirclesPanel->Chb_Fuellen->SetChecked(false);
        {
            const Point2 p[3] = {{PointX[1], PointY[1]}, {-3.5L, 1}, {4, 4}};
            const long double d12 = std::hypot(-3.5L - p[0].x, 1 - p[0].y), d13 = std::hypot(4 - p[0].x, 4 - p[0].y);
            const long double d23 = std::sqrt(65.25L);
            const long double r[3] = {(d12 + d13 - d23) / 2, (d12 + d23 - d13) / 2, (d13 + d23 - d12) / 2};
            // Same corners and radii as before, so the one expected difference is white instead of
            // the fill colour inside each rim.
            ExpectSoddy(p, r, false);
        }
        ScreenShot(QStringLiteral("soddy-outlines"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Soddy");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gSoddyCirclesPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
}

// The callback of the point form runs during the click in the first callback, so the figure checks
// there see the typed corners already stored.
TEST_F(LuneSoddyRoad, TypedCornersOfTheSoddyCirclesAndATextThatIsNoNumber) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gSoddyCirclesPanel, nullptr);
        test::Click(*gSoddyCirclesPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gTopicPointsDialog, nullptr);
        // The right triangle 3, 4, 5: half-perimeter 6, radii 1, 2 and 3.
        EXPECT_EQ(PointX[2], 3);
        EXPECT_EQ(PointY[3], 4);
        const Point2 p[3] = {{0, 0}, {3, 0}, {0, 4}};
        const long double r[3] = {1, 2, 3};
        ExpectSoddy(p, r, true);
        // The grab position must follow a typed corner too, or a later drag would have to start
        // where the point used to be. The expected row is built from the origin row because P2
        // lies on the axis.
        EXPECT_EQ(PointPickers[2], QPoint(WorldToPlotX(3), GuardedPixel(ViewOriginY + 5)));
        ScreenShot(QStringLiteral("soddy-typed"));
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        // Three free corners: three rows, none fixed.
        EXPECT_TRUE(points.Ed_P3X->Visible());
        EXPECT_FALSE(points.Ed_P4X->Visible());
        EXPECT_TRUE(points.Ed_P1Y->Enabled());
        EXPECT_EQ(points.Lbl_C->Caption(), QStringLiteral("P3:"));
        const char* texts[] = {"0", "0", "3", "0", "0", "4"};
        // Same order as the texts: x and y of P1, then of P2, then of P3.
        MaskEdit* edits[] = {points.Ed_P1X, points.Ed_P1Y, points.Ed_P2X, points.Ed_P2Y, points.Ed_P3X, points.Ed_P3Y};
        for (int i = 0; i < 6; ++i) edits[i]->SetText(QString::fromLatin1(texts[i]));
        // A letter in one field is told; nothing is stored and the dialog stays.
        points.Ed_P2Y->SetText(QStringLiteral("x"));
        const std::size_t told = boxes.Shown().size();
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(boxes.Shown().size(), told + 1);
        // P2 keeps its starting x although a valid 3 was typed, and P3 likewise keeps its 4: one
        // bad field stops the storing of all of them.
        EXPECT_EQ(PointX[2], -3.5);
        EXPECT_EQ(PointX[3], 4);
        points.Ed_P2Y->SetText(QStringLiteral("0"));
        // With the letter replaced every field is a number, so this click is accepted and the
        // first callback continues.
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_Soddy");
    test::ProcessDeferredDeletes();
}

// The steps build on each other: the label patches need the corner P3 at its starting place, and
// the hide step needs a switch that differs from its starting state.
TEST_F(LuneSoddyRoad, TheSoddyLabelsComeAndGoAndTheFormHidesAndEnds) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gSoddyCirclesPanel, nullptr);
        // The label "P3" at (15, -5) pixels from the corner (4, 4), its
        // coordinates after it.
        const int x = WorldToPlotX(4) + 15, y = WorldToPlotY(4) - 5;
        const auto withLabel = Patch(x, y, 16, 14);
        const auto withRow = Patch(20, 20, 150, 14);
        gSoddyCirclesPanel->Chb_Punkte->SetChecked(false);
        EXPECT_NE(Patch(x, y, 16, 14), withLabel);
        gSoddyCirclesPanel->Chb_Punkte->SetChecked(true);
        EXPECT_EQ(Patch(x, y, 16, 14), withLabel);
        // Taken with the name alone, in a patch of 90 pixels that reaches over the place of the
        // coordinates.
        const auto nameOnly = Patch(x, y, 90, 14);
        gSoddyCirclesPanel->Chb_Koord->SetChecked(true);
        EXPECT_NE(Patch(x, y, 90, 14), nameOnly);
        GraphShowText = 0;
        // This click brings the changed text flag into the picture, as setting the variable alone
        // does not operate the form.
        gSoddyCirclesPanel->Chb_Koord->SetChecked(false);
        EXPECT_NE(Patch(20, 20, 150, 14), withRow);

        // "&Hide", then "Show operation form": the same form with its switches.
        gSoddyCirclesPanel->Chb_Fuellen->SetChecked(false);
        test::Click(*gSoddyCirclesPanel, "bsSkinSpeedButton2");
        EXPECT_FALSE(gSoddyCirclesPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gSoddyCirclesPanel->isVisible());
        // The fill switch starts checked, so finding it unchecked shows that the hidden form
        // itself came back and not a fresh one.
        EXPECT_FALSE(gSoddyCirclesPanel->Chb_Fuellen->Checked());
        // Esc ends the topic; the graph window stays.
        QTest::keyClick(gSoddyCirclesPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        // Esc is different from hiding: the form is destroyed and the mode returns to 0, while the
        // graph window remains and has to be closed separately.
        EXPECT_EQ(gSoddyCirclesPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Soddy");
    test::ProcessDeferredDeletes();
}

TEST_F(LuneSoddyRoad, TheLunesFormHidesAndEscEndsTheTopic) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gHippocratesLunePanel, nullptr);
        // A value other than the starting radius of 8, so that the position read after hiding
        // tells a kept form from a newly made one.
        gHippocratesLunePanel->Scr_Radius->SetPosition(120);
        test::Click(*gHippocratesLunePanel, "bsSkinSpeedButton2");
        EXPECT_FALSE(gHippocratesLunePanel->isVisible());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gHippocratesLunePanel->isVisible());
        EXPECT_EQ(gHippocratesLunePanel->Scr_Radius->Position(), 120);
        QTest::keyClick(gHippocratesLunePanel, Qt::Key_Escape);
        // Needed between the key press and the null check, since the form is deleted later and not
        // inside its own key handling.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gHippocratesLunePanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Hippokrates");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
