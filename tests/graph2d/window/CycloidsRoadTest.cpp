// The roads of "Cycloid" and "Hypocycloid": from the Analysis menu (and the
// tool bar button) to the graph window with the side panel, the rolling angle
// moved to three positions with the traced point, the rolling circle and the
// trace probed by pixel against the closed forms, the value labels, the
// display switches, the sliders at their ends, "&Hide", Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <numbers>

#include "app/MainWindowFixture.h"
#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/calculus/CycloidPanel.h"
#include "topics/calculus/HypocycloidPanel.h"

namespace kv {
namespace {

// Opens the two rolling curves from the main window in a scripted modal run and checks the
// pictures pixel by pixel. A test queues a handler for "Form2" and then triggers the command; the
// handler moves the panel's scroll bars while the graph window is open and compares points from
// the closed forms with the colours drawn there. The fixture sets fixed pens beforehand, since a
// probe knows a part of the figure by its exact colour alone. Probes read the program's global
// layer and view mapping, so they hold for the view of the moment.
constexpr double kPi = std::numbers::pi;
// Three different pens, none of them clRed, which the probes expect at MP and P. For the cycloid
// pen 1 is the rolling circle and pen 2 the trace; for the hypocycloid pen 1 is the fixed circle,
// pen 2 the rolling one and pen 3 the trace.
constexpr TColor kPen1 = clBlue, kPen2 = clGreen, kPen3 = clFuchsia;

// Lends the tests known pens in two global style records and puts the former contents back
// afterwards, so that no pen set here reaches a later test in the same process.
class CycloidsRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // Record 74 belongs to the cycloid and 75 to the hypocycloid, so record - 74 gives the
        // slots 0 and 1 of saved_. The copy must be taken before the first field is overwritten.
        for (std::size_t record : {74u, 75u}) {
            saved_[record - 74] = GraphStyles[record];
            // A plain white picture: no axes or grid, so the probes see the figure.
            TopicGraphStyle& style = GraphStyles[record];
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
            const TColor pens[] = {kPen1, kPen2, kPen3};
            for (int k = 0; k < 3; ++k) {
                style.Colors[k] = pens[k];
                style.Styles[k] = 0;
                style.Bold[k] = 0;
            }
        }
    }
    // SetUp in reverse: the records go back first, then the base class takes its part down.
    void TearDown() override {
        GraphStyles[74] = saved_[0];
        GraphStyles[75] = saved_[1];
        MainWindowTest::TearDown();
    }

    // Whether the colour lies within a pixel of the world point, on the
    // object layer and where the user sees it.
    static bool SeenAt(GraphWindow& graph, double x, double y, TColor colour) {
        // The world point becomes a pixel of the object layer through the current view; after a
        // change of the view the same point has another pixel.
        const int column = WorldToPlotX(x), row = WorldToPlotY(y);
        // Shift from layer to window coordinates: the layer's first column lies PaintBoxReserve2
        // left of the paint box, so layer column 100 is looked up on the window's canvas at 100 +
        // left. Rows work the same way with top.
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        Canvas& screen = graph.PaintBox1Canvas();
        // The two findings are gathered separately over the nine pixels, so the layer may match at
        // one neighbour and the screen at another.
        bool onLayer = false, seen = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                onLayer = onLayer || GraphObjectLayer->Canvas().Pixel(column + dx, row + dy) == colour;
                seen = seen || screen.Pixel(column + dx + left, row + dy + top) == colour;
            }
        // Both must hold: a figure drawn on the layer but not brought to the window fails here.
        return onLayer && seen;
    }
    // Within two pixels on the object layer: a circle's outline is rounded
    // twice, at its centre and at its box.
    static bool OnLayerAt(double x, double y, TColor colour) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
    // Searches the whole object layer for one exact colour. Its main use is to prove absence,
    // which a probe at a single point cannot do; the layer alone is read, not the screen.
    static bool Anywhere(TColor colour) {
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (GraphObjectLayer->Canvas().Pixel(x, y) == colour) return true;
        return false;
    }
    // An aid for looking at the result by eye; it asserts nothing. Without KV_SHOTS or without a
    // screen it returns at once, so normal runs do not pay for the wait.
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        // The wait keeps the event loop running, so pending paint events are handled before the
        // screen is grabbed.
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/CycloidsRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/CycloidsRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    // Former contents of the records 74 and 75, in this order.
    TopicGraphStyle saved_[2]{};
};

TEST_F(CycloidsRoad, TheCycloidRollsThroughThreeAnglesOnTheClosedForm) {
    bool shown = false;
    test::ModalScript modal;
    // The handler has to be queued before the command is triggered at the end of the test, because
    // it does its work while that command has the window open.
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gCycloidPanel, nullptr);
        EXPECT_TRUE(gCycloidPanel->isVisible());
        EXPECT_EQ(gCycloidPanel->Caption(), QStringLiteral("Cycloid"));
        EXPECT_EQ(gCycloidPanel->Label4->Caption(), QStringLiteral("Radius:"));
        EXPECT_EQ(gCycloidPanel->Label6->Caption(), QStringLiteral("Transformation:"));
        EXPECT_EQ(gCycloidPanel->Label7->Caption(), QStringLiteral("Pos. of rolled angle:"));
        EXPECT_EQ(gCycloidPanel->Chb_Punkte->Caption(), QStringLiteral("Mark P"));
        EXPECT_EQ(gCycloidPanel->Chb_MP->Caption(), QStringLiteral("Mark MP"));
        EXPECT_EQ(gCycloidPanel->Chb_Kreiszeigen->Caption(), QStringLiteral("Show circle"));
        EXPECT_EQ(gCycloidPanel->Chb_Fuellen->Caption(), QStringLiteral("Fill circle"));
        // The cycloid has one radius, so the bar for the inner radius does not exist here; code
        // shared by both panels must expect null.
        EXPECT_EQ(gCycloidPanel->Scr_Rad_innen, nullptr);
        EXPECT_EQ(GraphMode, kModeCycloids);
        EXPECT_EQ(GraphStyleIndex, 74);
        EXPECT_EQ(TopicRedrawByMausOperation, 0);
        ASSERT_NE(GraphItemList, nullptr);
        // One entry for each part drawn with its own pen: the circle and the trace. The
        // hypocycloid has a third for its fixed circle.
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "1"}));
        EXPECT_EQ(Panel(1), QStringLiteral(" Cycloid"));
        // Radius position 20 reads 2.0, so the bar counts tenths. The readings of c fit 3 +
        // position / 10 whatever the radius is: -10 gives 2.0 here, and 100 gives 13.0 at the end
        // of the test. With c equal to r the plain closed form below applies.
        gCycloidPanel->Scr_Verschieb->SetPosition(-10);   // r = 3, c = 2 ... then r = 2
        gCycloidPanel->Scr_Zykl_Radius->SetPosition(20);
        // Rolled to three angles: the rolling circle about MP = (r t, r), the
        // tracing point, and the trace at earlier angles on the closed form
        // x = r(t - sin t), y = r(1 - cos t) (c = r = 2).
        for (const int angle : {-180, 0, 150}) {
            SCOPED_TRACE(angle);
            gCycloidPanel->Scr_ZyklBewegung->SetPosition(angle);
            // The bar counts degrees, the formulas need radians: 150 becomes 2.618, which puts MP
            // at (5.236, 2).
            const double t = angle * kPi / 180, r = 2;
            EXPECT_EQ(gCycloidPanel->Label1->Caption(), QStringLiteral("2.0"));
            EXPECT_EQ(gCycloidPanel->Label111->Caption(), QStringLiteral("2.0"));
            EXPECT_EQ(gCycloidPanel->Label2->Caption(), FixedText(t, 10, 3));
            // The point of the circle at 45 degrees lies r times 0.7071, that is 1.414, right of
            // and above MP. At angle 0 the probe is therefore at (1.414, 3.414).
            const double d = r * std::numbers::sqrt2 / 2;
            EXPECT_TRUE(SeenAt(graph, r * t + d, r + d, kPen1));   // the rolling circle, up right
            // The dot is probed 0.1 units off its centre, above or to the right; one hit is
            // enough.
            EXPECT_TRUE(SeenAt(graph, r * t, r + 0.1, clRed) || SeenAt(graph, r * t + 0.1, r, clRed));   // MP
            // Both angles lie before -180, the smallest of the three positions, so the trace must
            // have passed them each time. For -300 degrees s is -5.236 and sin s is 0.866, which
            // gives the point (-12.204, 1).
            for (const int earlier : {-300, -200}) {
                const double s = earlier * kPi / 180;
                EXPECT_TRUE(SeenAt(graph, r * (s - std::sin(s)), r * (1 - std::cos(s)), kPen2)) << earlier;
            }
        }
        test::Snapshot(graph, QStringLiteral("cycloid"));
        ScreenShot(QStringLiteral("cycloid"));
        // Without the circle: neither circle nor dots, the trace stays.
        gCycloidPanel->Chb_Kreiszeigen->SetChecked(false);
        // The whole layer is searched, since a circle left over from an earlier position could lie
        // anywhere.
        EXPECT_FALSE(Anywhere(kPen1));
        EXPECT_FALSE(Anywhere(clRed));
        EXPECT_TRUE(Anywhere(kPen2));
        // Every scroll bar at its ends: the labels stay numbers.
        for (const int radius : {1, 100})
            for (const int shift : {-100, 100})
                for (const int angle : {-360, 360}) {
                    gCycloidPanel->Scr_Zykl_Radius->SetPosition(radius);
                    gCycloidPanel->Scr_Verschieb->SetPosition(shift);
                    gCycloidPanel->Scr_ZyklBewegung->SetPosition(angle);
                    for (Label* label : {gCycloidPanel->Label1, gCycloidPanel->Label111, gCycloidPanel->Label2}) {
                        bool ok = false;
                        label->Caption().toDouble(&ok);
                        EXPECT_TRUE(ok) << label->Caption().toStdString();
                    }
                }
        // These values belong to the last round of the loops, with radius and shift at 100 and the
        // angle at 360 degrees, or 2 pi = 6.283. Another order of the loop values would change
        // them.
        EXPECT_EQ(gCycloidPanel->Label111->Caption(), QStringLiteral("13.0"));
        EXPECT_EQ(gCycloidPanel->Label2->Caption(), QStringLiteral("6.283"));
        form.Close();
    });
    // Runs the command and with it the handler above, which closes the window as its last step.
    test::Trigger(*gMainWindow, "M_Zykloide");
    test::ProcessDeferredDeletes();
    // Without this check the test would pass even if the window had never opened and no
    // expectation in the handler had run.
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gCycloidPanel, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(CycloidsRoad, TheHypocycloidRollsInsideTheFixedCircleThroughThreeAngles) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gHypocycloidPanel, nullptr);
        EXPECT_EQ(gHypocycloidPanel->Caption(), QStringLiteral("Hypocycloid"));
        EXPECT_EQ(gHypocycloidPanel->Label4->Caption(), QStringLiteral("Radius R:"));
        EXPECT_EQ(gHypocycloidPanel->Label5->Caption(), QStringLiteral("Radius r:"));
        EXPECT_EQ(gHypocycloidPanel->Label6->Caption(), QStringLiteral("Transformation:"));
        EXPECT_EQ(gHypocycloidPanel->Chb_Kreiszeigen->Caption(), QStringLiteral("Show circles"));
        EXPECT_EQ(gHypocycloidPanel->Chb_Fuellen->Caption(), QStringLiteral("Fill circles"));
        EXPECT_EQ(GraphMode, kModeHypocycloid);
        EXPECT_EQ(GraphStyleIndex, 75);
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, (QStringList{"0", "1", "2"}));
        EXPECT_EQ(Panel(1), QStringLiteral(" Hypocycloid"));
        // The starting state: R = 6, r = 2, c = 2 and the angle at -360 degrees. With R / r = 3
        // the curve has three cusps and closes after one turn.
        EXPECT_EQ(gHypocycloidPanel->Label1->Caption(), QStringLiteral("6.0"));
        EXPECT_EQ(gHypocycloidPanel->Label3->Caption(), QStringLiteral("2.0"));
        EXPECT_EQ(gHypocycloidPanel->Label111->Caption(), QStringLiteral("2.0"));
        EXPECT_EQ(gHypocycloidPanel->Label2->Caption(), QStringLiteral("-6.283"));
        const double R = 6, r = 2;
        // The cusps lie at 0, 120 and 240 degrees, so at 180 degrees the trace is well inside, at
        // x = -2, and cannot cover the fixed circle's pen.
        EXPECT_TRUE(SeenAt(graph, -R, 0, kPen1));   // the fixed circle between two cusps
        for (const int angle : {-90, 45, 100}) {
            SCOPED_TRACE(angle);
            gHypocycloidPanel->Scr_ZyklBewegung->SetPosition(angle);
            const double t = angle * kPi / 180;
            // MP on the circle of radius R - r, its rolling circle below it
            // (towards the origin) and P:
            // x = (R - r) cos t + r cos((R - r)t/r), y = (R - r) sin t - r sin((R - r)t/r).
            const double mx = (R - r) * std::cos(t), my = (R - r) * std::sin(t);
            // Going from MP by r towards the origin leaves the distance R - 2r = 2. At -90 degrees
            // MP is (0, -4) and the probe (0, -2).
            EXPECT_TRUE(OnLayerAt(mx - r * std::cos(t), my - r * std::sin(t), kPen2));
            // The rolling circle turns by (R - r) / r = 2 times the rolled angle. At -90 degrees
            // that is -180 degrees, so P lies 2 left of MP, at (-2, -4).
            const double px = mx + r * std::cos((R - r) * t / r), py = my - r * std::sin((R - r) * t / r);
            // P is also the end of the trace, so either the red dot or the trace's pen may be on
            // top.
            EXPECT_TRUE(SeenAt(graph, px, py, clRed) || SeenAt(graph, px, py, kPen3));
            // -200 degrees comes before all three positions, so this piece of the trace must be
            // there each time.
            const double s = -200 * kPi / 180;
            EXPECT_TRUE(SeenAt(graph, (R - r) * std::cos(s) + r * std::cos((R - r) * s / r),
                               (R - r) * std::sin(s) - r * std::sin((R - r) * s / r), kPen3));
        }
        test::Snapshot(graph, QStringLiteral("hypocycloid"));
        ScreenShot(QStringLiteral("hypocycloid"));
        // One of the four pairs sets the inner radius bar far above the outer one, where no circle
        // can roll inside; the labels must still read as numbers.
        for (const int radius : {1, 200})
            for (const int inner : {1, 200}) {
                gHypocycloidPanel->Scr_Zykl_Radius->SetPosition(radius);
                gHypocycloidPanel->Scr_Rad_innen->SetPosition(inner);
                gHypocycloidPanel->Scr_Verschieb->SetPosition(100);
                gHypocycloidPanel->Scr_ZyklBewegung->SetPosition(360);
                for (Label* label : {gHypocycloidPanel->Label1, gHypocycloidPanel->Label3, gHypocycloidPanel->Label111, gHypocycloidPanel->Label2}) {
                    bool ok = false;
                    label->Caption().toDouble(&ok);
                    EXPECT_TRUE(ok) << label->Caption().toStdString();
                }
            }
        EXPECT_EQ(gHypocycloidPanel->Label3->Caption(), QStringLiteral("20.0"));
        // Ten more than the 2.0 read at the start, although r is now 20.0: this value follows the
        // shift bar, not the radius.
        EXPECT_EQ(gHypocycloidPanel->Label111->Caption(), QStringLiteral("12.0"));
        form.Close();
    });
    // The tool bar button runs the menu command.
    gMainWindow->Show();
    // findChild returns null if no widget has this name, so the pointer is tested before use. A
    // disabled button would ignore the click below.
    const QWidget* button = gMainWindow->findChild<QWidget*>(QStringLiteral("Sp_Btn_Hypozykloide"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    test::Click(*gMainWindow, "Sp_Btn_Hypozykloide");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gHypocycloidPanel, nullptr);
}

// The labels at P and at MP never write over each other: at the start of
// the hypocycloid P (6/0) and MP (4/0) stand on one row, two units apart.
// A label's pixels are those its "Mark" box adds to the picture.
TEST_F(CycloidsRoad, TheLabelsAtPAndMPStandApart) {
    struct Case {
        // Object name of the menu command that opens the curve.
        const char* item;
        int angle;   // the rolled angle's position
    };
    // At -360 and 0 degrees sin t is 0, so on the cycloid P and MP share one column, while at the
    // start of the hypocycloid they share one row. Both directions of a possible overlap are
    // covered.
    const Case cases[] = {{"M_Hypozykloide", -360}, {"M_Hypozykloide", -200}, {"M_Zykloide", -360}, {"M_Zykloide", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " at " << c.angle);
        RunGraphCommand(c.item, [&](Form&) {
            // One of the two panels is open. The cast gives both branches the common base type,
            // which two sibling pointer types do not have by themselves; if neither panel exists,
            // the result is null and the next line stops.
            RollingCurvePanel* panel = gHypocycloidPanel ? static_cast<RollingCurvePanel*>(gHypocycloidPanel) : gCycloidPanel;
            ASSERT_NE(panel, nullptr);
            CheckBox *markP = panel->Chb_Punkte, *markMP = panel->Chb_MP;
            ScrollBar* angle = panel->Scr_ZyklBewegung;
            ASSERT_EQ(GraphShowText, 1);
            angle->SetPosition(c.angle);
            // copy() takes the pixels out of the layer, so the redraws that follow leave the
            // picture as it was.
            const auto picture = [] { return GraphObjectLayer->Image().copy(); };
            ASSERT_TRUE(markP->Checked() && markMP->Checked());
            const QImage both = picture();
            markP->SetChecked(false);
            const QImage withoutP = picture();
            // P's mark comes back before MP's goes off, so each picture lacks exactly one mark
            // compared with the first.
            markP->SetChecked(true);
            markMP->SetChecked(false);
            const QImage withoutMP = picture();
            markMP->SetChecked(true);
            // Where each label's pixels lie.
            const auto spread = [&](const QImage& without) {
                // Starts as a null rectangle, which a union replaces by the other operand. Each
                // differing pixel widens it; two equal pictures leave it empty.
                QRect box;
                for (int y = 0; y < both.height(); ++y)
                    for (int x = 0; x < both.width(); ++x)
                        if (both.pixel(x, y) != without.pixel(x, y)) box |= QRect(x, y, 1, 1);
                return box;
            };
            const QRect p = spread(withoutP), mp = spread(withoutMP);
            // An empty rectangle intersects nothing, so without these two checks a missing label
            // would pass as a label that stands apart.
            ASSERT_FALSE(p.isEmpty());
            ASSERT_FALSE(mp.isEmpty());
            // The bounding boxes are compared, which is stricter than asking for no shared pixel.
            EXPECT_FALSE(p.intersects(mp)) << "P at " << p.x() << "," << p.y() << " " << p.width() << "x" << p.height()
                                           << ", MP at " << mp.x() << "," << mp.y() << " " << mp.width() << "x"
                                           << mp.height();
        });
    }
}

TEST_F(CycloidsRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gCycloidPanel, nullptr);
        // The button that brings the panel back is enabled only while the panel is hidden, as the
        // checks before and after the click on "Btn_Hide" show.
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        gCycloidPanel->Scr_ZyklBewegung->SetPosition(100);
        test::Click(*gCycloidPanel, "Btn_Hide");
        EXPECT_FALSE(gCycloidPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gCycloidPanel->isVisible());
        // 100 degrees are 1.745 radians: the panel was hidden, not built anew, and kept its
        // position.
        EXPECT_EQ(gCycloidPanel->Label2->Caption(), QStringLiteral("1.745"));
        QTest::keyClick(gCycloidPanel, Qt::Key_Escape);
        // The panel's pointer is checked for null only after the deferred deletes have run.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCycloidPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        EXPECT_TRUE(graph.isVisible());
        // Calls the scroll bar's handler by hand although the topic has ended. With no panel and
        // GraphMode 0 it has to return without drawing any part of the curve.
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        EXPECT_FALSE(Anywhere(kPen2));
        EXPECT_FALSE(Anywhere(kPen1));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Zykloide");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

}  // namespace
}  // namespace kv
