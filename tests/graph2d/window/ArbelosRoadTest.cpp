// The road of "Arbelos' theorem" and "Archimedes' circles": from the main
// menu to the graph window with its parameter form, the figure probed at
// three feet of the height (the start, dragged and typed), the form's
// labels and switches, the point form, hiding, and back.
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
#include "support/RecordValues.h"
#include "topics/geometry/graph-topics/ArbelosPanel.h"
#include "topics/geometry/graph-topics/ArchimedesCirclesPanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

class ArbelosRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture: no axes or grid, so the probes see the figure.
        for (int mode : {kModeArbelos, kModeArchimedeanCircles}) {
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(mode + 52)];
            saved_[mode] = style;
            style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
        }
    }
    void TearDown() override {
        for (int mode : {kModeArbelos, kModeArchimedeanCircles})
            GraphStyles[static_cast<std::size_t>(mode + 52)] = saved_[mode];
        MainWindowTest::TearDown();
    }

    // The colour of the figure layer at a world point with pixel offsets.
    static TColor Layer(long double x, long double y, int dx = 0, int dy = 0) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy);
    }
    static bool LayerNear(long double x, long double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(x, y, dx, dy) == colour) return true;
        return false;
    }
    // How many pixels of a block of the layer (offsets from a world point)
    // have the colour, and how many have another.
    static std::pair<int, int> Count(long double x, long double y, QRect block, TColor colour) {
        int same = 0, other = 0;
        for (int dx = block.left(); dx <= block.right(); ++dx)
            for (int dy = block.top(); dy <= block.bottom(); ++dy) (Layer(x, y, dx, dy) == colour ? same : other)++;
        return {same, other};
    }
    static TColor Screen(GraphWindow& graph, long double x, long double y) {
        const int left = graph.Pb_PaintBox2->Left() - PaintBoxReserve2;
        const int top = graph.Pb_PaintBox2->Top() - PaintBoxReserve - 28 + 4;
        return graph.PaintBox1Canvas().Pixel(WorldToPlotX(x) + left, WorldToPlotY(y) + top);
    }
    static QPoint Mouse(long double x, long double y) {
        return {WorldToPlotX(x) + 45, WorldToPlotY(y)};
    }
    static void DragFootTo(GraphWindow& graph, long double x) {
        const QPoint foot(PointPickers[1].x() + 45, PointPickers[1].y());
        const QPoint to = Mouse(x, 1);
        QTest::mousePress(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, foot);
        ASSERT_EQ(GrabbedPoint, 1);
        QTest::mouseMove(graph.Pb_PaintBox1, to);
        QTest::mouseRelease(graph.Pb_PaintBox1, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_EQ(GrabbedPoint, 0);
    }

    // The arbelos of radius R with the foot at x: A, B and the apex marked,
    // the blue arbelos above the larger small semicircle, white inside it,
    // and the circle over CF hatched red.
    static void ExpectArbelos(GraphWindow& graph, long double R, long double x) {
        SCOPED_TRACE(testing::Message() << "R " << static_cast<double>(R) << ", x " << static_cast<double>(x));
        const long double h = std::sqrt(R * R - x * x);
        const long double r1 = (R + x) / 2, r2 = (R - x) / 2;
        EXPECT_TRUE(LayerNear(x, h, clRed));
        EXPECT_EQ(Screen(graph, x, h), clRed);
        // The lines to C run through the marks' centres: beside them, red.
        EXPECT_EQ(Layer(-R, 0, -2, -2), clRed);
        EXPECT_EQ(Layer(R, 0, 2, -2), clRed);
        // The larger of the two small semicircles lies outside the circle
        // over CF: its centre is as far from CF as its radius, which is at
        // least the radius sqrt(r1 r2) of the hatched circle.
        const long double centre = x >= 0 ? (x - R) / 2 : (x + R) / 2, r = x >= 0 ? r1 : r2;
        EXPECT_EQ(Layer(centre, r, 0, -4), clBlue);
        EXPECT_NE(Layer(centre, r / 2), clBlue);
        EXPECT_TRUE(LayerNear(centre, r / 2, clWhite));
        // Outside the big semicircle nothing is blue.
        EXPECT_NE(Layer(0, R, 0, -4), clBlue);
        // Hatch lines with the background between them inside the circle over CF.
        const auto [red, other] = Count(x + h / 4, h / 2, {-6, -6, 13, 13}, clRed);
        EXPECT_GT(red, 0);
        EXPECT_GT(other, red);
    }

    // The twin circles of radius r1 r2 / R beside CF, lime, with the yellow
    // centre marks while they are switched on; the small semicircles blue.
    static void ExpectTwinCircles(GraphWindow& graph, long double R, long double x, bool centres) {
        SCOPED_TRACE(testing::Message() << "R " << static_cast<double>(R) << ", x " << static_cast<double>(x));
        const long double h = std::sqrt(R * R - x * x);
        const long double r1 = (R + x) / 2, r2 = (R - x) / 2, rho = r1 * r2 / R;
        // Centres worked out from the touching: |T - M1| = r1 + rho with T.x = x - rho.
        const long double t1x = x - rho, t1y = std::sqrt((r1 + rho) * (r1 + rho) - (r1 - rho) * (r1 - rho));
        const long double t2x = x + rho, t2y = std::sqrt((r2 + rho) * (r2 + rho) - (r2 - rho) * (r2 - rho));
        EXPECT_TRUE(LayerNear(x, h, clRed));
        EXPECT_EQ(Screen(graph, x, h), clRed);
        for (const auto& [tx, ty] : {std::pair{t1x, t1y}, std::pair{t2x, t2y}}) {
            SCOPED_TRACE(static_cast<double>(tx));
            EXPECT_EQ(Layer(tx, ty, 0, -static_cast<int>(rho / ViewScaleY / 2)), clLime);
            EXPECT_EQ(Layer(tx, ty, 0, static_cast<int>(rho / ViewScaleY / 2)), clLime);
            EXPECT_NE(Layer(tx, ty + rho, 0, -3), clLime);   // just above the circle
            EXPECT_EQ(Layer(tx, ty, -2, 0), centres ? clYellow : clLime);
        }
        EXPECT_EQ(Layer((x - R) / 2, r1 / 2), clBlue);
        EXPECT_EQ(Layer((x + R) / 2, r2 / 2), clBlue);
        EXPECT_EQ(Layer((x - R) / 2, 0, -2, 0), centres ? clYellow : clBlack);
        EXPECT_EQ(Layer((x + R) / 2, 0, -2, 0), centres ? clYellow : clBlack);
        // The big semicircle is an outline: white inside it, a little in from
        // its point at 135 degrees, clear of the small semicircle over AF and
        // of the twin circles at the feet this road uses.
        const long double inside = (R - 6 * ViewScaleX) * std::sqrt(0.5L);
        EXPECT_EQ(Layer(-inside, inside), clWhite);
    }

    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/ArbelosRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/ArbelosRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    TopicGraphStyle saved_[kModeArchimedeanCircles + 1]{};
};

TEST_F(ArbelosRoad, TheArbelosFollowsTheSliderTheMouseAndATypedFoot) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gArbelosPanel, nullptr);
        EXPECT_TRUE(gArbelosPanel->isVisible());
        EXPECT_EQ(GraphMode, kModeArbelos);
        EXPECT_EQ(Panel(1), QStringLiteral(" Arbelos theorem"));
        EXPECT_EQ(gArbelosPanel->Caption(), QStringLiteral("Arbelos' theorem"));
        EXPECT_EQ(graph.Caption(), QStringLiteral("Arbelos' theorem"));
        EXPECT_EQ(gArbelosPanel->Label1->Caption(), QStringLiteral("Radius:"));
        EXPECT_EQ(gArbelosPanel->Chb_Koord->Caption(), QStringLiteral("Coordinates"));
        EXPECT_TRUE(gArbelosPanel->Chb_Punkte->Checked());
        EXPECT_FALSE(gArbelosPanel->Chb_Koord->Checked());
        EXPECT_EQ(gArbelosPanel->Chb_Seiten, nullptr);
        EXPECT_EQ(gArbelosPanel->Label2->Caption(), QStringLiteral("r = 8.0"));
        EXPECT_EQ(TopicSliderValue, 8.0);
        // First position: the foot at its start x = 2.
        EXPECT_EQ(PointX[1], 2);
        ExpectArbelos(graph, 8, 2);
        ScreenShot(QStringLiteral("arbelos-start"));

        // Second position: the foot dragged to about x = -3.
        DragFootTo(graph, -3);
        EXPECT_NEAR(PointX[1], -3, ViewScaleX);
        ExpectArbelos(graph, 8, PointX[1]);

        // The coordinates of F written below the diameter, where the plain
        // label "F" above it leaves the background free.
        const long double x = PointX[1];
        const QRect digits(30, 10, 50, 12);
        EXPECT_EQ(Count(x, 0, digits, clWhite).second, 0);
        gArbelosPanel->Chb_Koord->SetChecked(true);
        EXPECT_GT(Count(x, 0, digits, clWhite).second, 0);
        // Without marked points no label at all: the place left of A is empty.
        const QRect letterA(-15, -15, 9, 12);
        EXPECT_GT(Count(-8, 0, letterA, clWhite).second, 0);
        gArbelosPanel->Chb_Punkte->SetChecked(false);
        EXPECT_EQ(Count(-8, 0, letterA, clWhite).second, 0);
        EXPECT_EQ(Count(x, 0, digits, clWhite).second, 0);
        EXPECT_EQ(gArbelosPanel->Label2->Caption(), QStringLiteral("r = 8.0"));

        // The slider sets the radius: B moves in to 5.5.
        gArbelosPanel->Scr_Radius->SetPosition(55);
        EXPECT_EQ(TopicSliderValue, 5.5);
        EXPECT_EQ(gArbelosPanel->Label2->Caption(), QStringLiteral("r = 5.5"));
        ExpectArbelos(graph, 5.5L, PointX[1]);
        EXPECT_NE(Layer(8, 0), clRed);
        gArbelosPanel->Scr_Radius->SetPosition(80);

        // Third position: the foot typed at x = 4, after two refused ones.
        test::Click(*gArbelosPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[1], 4);
        EXPECT_EQ(PointY[1], 0);
        ExpectArbelos(graph, 8, 4);
        ScreenShot(QStringLiteral("arbelos-typed"));
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("F:"));
        EXPECT_FALSE(points.Ed_P1Y->Enabled());
        const double before = PointX[1];
        for (const char* refused : {"8", "-9"}) {
            SCOPED_TRACE(refused);
            points.Ed_P1X->SetText(QString::fromLatin1(refused));
            test::Click(points, "BtnOK");
            EXPECT_EQ(points.ModalResult(), mrNone);
            EXPECT_EQ(PointX[1], before);
        }
        const std::size_t told = boxes.Shown().size();
        points.Ed_P1X->SetText(QStringLiteral("-"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(boxes.Shown().size(), told + 1);
        EXPECT_EQ(PointX[1], before);
        points.Ed_P1X->SetText(QStringLiteral("4"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_Arbelos");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gArbelosPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(ArbelosRoad, TheTwinCirclesFollowTheMouseATypedFootAndTheirSwitch) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gArchimedesCirclesPanel, nullptr);
        EXPECT_TRUE(gArchimedesCirclesPanel->isVisible());
        EXPECT_EQ(GraphMode, kModeArchimedeanCircles);
        EXPECT_EQ(Panel(1), QStringLiteral(" Archimedes circles"));
        EXPECT_EQ(gArchimedesCirclesPanel->Caption(), QStringLiteral("Archimedes' circles"));
        EXPECT_EQ(gArchimedesCirclesPanel->Label1->Caption(), QStringLiteral("Line segment:"));
        EXPECT_EQ(gArchimedesCirclesPanel->Chb_Koord->Caption(), QStringLiteral("Coordinates"));
        EXPECT_EQ(gArchimedesCirclesPanel->Chb_MP->Caption(), QStringLiteral("Center points"));
        EXPECT_TRUE(gArchimedesCirclesPanel->Chb_MP->Checked());
        EXPECT_TRUE(gArchimedesCirclesPanel->Chb_Punkte->Checked());
        EXPECT_FALSE(gArchimedesCirclesPanel->Chb_Koord->Checked());
        // The switch and the buttons below it all lie inside the form.
        EXPECT_LT(gArchimedesCirclesPanel->Chb_Koord->Top() + gArchimedesCirclesPanel->Chb_Koord->Height(), gArchimedesCirclesPanel->Chb_MP->Top() + 1);
        EXPECT_LT(gArchimedesCirclesPanel->Chb_MP->Top() + gArchimedesCirclesPanel->Chb_MP->Height(), gArchimedesCirclesPanel->bsSkinSpeedButton1->Top() + 1);
        EXPECT_LE(gArchimedesCirclesPanel->bsSkinSpeedButton2->Top() + gArchimedesCirclesPanel->bsSkinSpeedButton2->Height(),
                  gArchimedesCirclesPanel->ClientHeight());
        EXPECT_EQ(gArchimedesCirclesPanel->Label2->Caption(), QStringLiteral("AB = 16.0"));
        EXPECT_EQ(PointX[1], 2);
        ExpectTwinCircles(graph, 8, 2, true);
        ScreenShot(QStringLiteral("archimedes-start"));

        // Without centre marks the twin circles are lime at their centres.
        gArchimedesCirclesPanel->Chb_MP->SetChecked(false);
        ExpectTwinCircles(graph, 8, 2, false);
        gArchimedesCirclesPanel->Chb_MP->SetChecked(true);

        DragFootTo(graph, -5);
        EXPECT_NEAR(PointX[1], -5, ViewScaleX);
        ExpectTwinCircles(graph, 8, PointX[1], true);

        // The slider sets half of AB.
        gArchimedesCirclesPanel->Scr_Radius->SetPosition(100);
        EXPECT_EQ(TopicSliderValue, 10.0);
        EXPECT_EQ(gArchimedesCirclesPanel->Label2->Caption(), QStringLiteral("AB = 20.0"));
        ExpectTwinCircles(graph, 10, PointX[1], true);
        EXPECT_EQ(Layer(10, 0), clRed);
        gArchimedesCirclesPanel->Scr_Radius->SetPosition(80);

        test::Click(*gArchimedesCirclesPanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        EXPECT_EQ(PointX[1], 4);
        ExpectTwinCircles(graph, 8, 4, true);
        ScreenShot(QStringLiteral("archimedes-typed"));
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_EQ(points.Lbl_A->Caption(), QStringLiteral("F:"));
        const double before = PointX[1];
        points.Ed_P1X->SetText(QStringLiteral("-8"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrNone);
        EXPECT_EQ(PointX[1], before);
        points.Ed_P1X->SetText(QStringLiteral("4"));
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_Archimedes");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gArchimedesCirclesPanel, nullptr);
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(ArbelosRoad, HidingAndEscapeOfBothParameterForms) {
    struct Case {
        const char* item;
        TheoremParameterForm* (*form)();
    };
    const Case cases[] = {{"M_Arbelos", []() -> TheoremParameterForm* { return gArbelosPanel; }},
                          {"M_Archimedes", []() -> TheoremParameterForm* { return gArchimedesCirclesPanel; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            auto& graph = static_cast<GraphWindow&>(form);
            QCoreApplication::processEvents();
            TheoremParameterForm* topic = c.form();
            ASSERT_NE(topic, nullptr);
            topic->Scr_Radius->SetPosition(120);
            test::Click(*topic, "bsSkinSpeedButton2");
            EXPECT_FALSE(topic->isVisible());
            EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
            test::Click(graph, "Btn_Operationsformular");
            EXPECT_TRUE(topic->isVisible());
            EXPECT_EQ(topic->Scr_Radius->Position(), 120);
            QTest::keyClick(topic, Qt::Key_Escape);
            test::ProcessDeferredDeletes();
            EXPECT_EQ(c.form(), nullptr);
            EXPECT_EQ(GraphMode, 0);
            EXPECT_EQ(TopicFormOpen, 0);
            EXPECT_EQ(gGraphWindow, &graph);
            form.Close();
        });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
