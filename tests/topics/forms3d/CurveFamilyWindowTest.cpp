// The curve families window driven as a user would: its defaults, its
// refusals, an example shown in the 3D window with all its members and its
// formulas in the picture, and "Save formula".
#include <gtest/gtest.h>

#include <QTest>

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <QDir>
#include <QEvent>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "app/MainWindow.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "topics/forms3d/CurveFamilyLegend.h"
#include "topics/forms3d/CurveFamilies3DWindow.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

class CurveFamilyWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Formulas"));
    }
    QString Store() const { return ProgramFolder + QStringLiteral("/Formulas/fornorm.fxx"); }
    void FromMenu(const std::function<void(CurveFamilies3DWindow&)>& body) {
        test::OpenFrom3DMenu(modal, *gMainWindow, "Form221", "M_3DKurvenscharen", gCurveFamilies3DWindow, body, true);
        EXPECT_EQ(gView3DWindow, nullptr);
        EXPECT_EQ(CurveFamilyOpen, 0);
    }
    test::ModalScript modal;
};

TEST_F(CurveFamilyWindow, OpensWithItsDefaults) {
    WriteTextLines(Store(), {"X^2", "2*COS(K)", "SIN(P*K)", "W/2", "Y+K"});
    ASSERT_TRUE(gMainWindow->Item("M_3DKurvenscharen")->Enabled());
    FromMenu([&](CurveFamilies3DWindow& t) {
        test::Snapshot(t, QStringLiteral("window"));
        EXPECT_EQ(t.Caption(), QStringLiteral("3D - Curve families of parametric curves"));
        EXPECT_EQ(StripBlanks(t.Ed_Faktor->Text()), QStringLiteral("3.000"));
        EXPECT_EQ(StripBlanks(t.Ed_Von->Text()), QStringLiteral("-3.14159"));
        EXPECT_EQ(StripBlanks(t.Ed_Bis->Text()), QStringLiteral("3.14159"));
        EXPECT_EQ(StripBlanks(t.Ed_Von_Norm->Text()), QStringLiteral("-3.000"));
        EXPECT_EQ(StripBlanks(t.Ed_Bis_Norm->Text()), QStringLiteral("3.000"));
        EXPECT_EQ(StripBlanks(t.Ed_SW->Text()), QStringLiteral("1.000"));
        EXPECT_TRUE(t.Rb_1->Checked());
        EXPECT_EQ(t.Rg_Param->Items().ToStringList(), (QStringList{"x = f(p,k) =", "y = f(p,k) =", "z = f(p,k) ="}));
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"2*COS(K)", "SIN(P*K)"}));
        // No print preview: the print menu holds the copy and the window print.
        EXPECT_EQ(t.Druckvorschau1, nullptr);
        EXPECT_EQ(t.findChild<QObject*>(QStringLiteral("Druckvorschau1")), nullptr);
        EXPECT_NE(t.Kopieren1, nullptr);
        EXPECT_NE(t.Fensterdrucken1, nullptr);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&t, &activate);
        EXPECT_EQ(Panel(1), QStringLiteral(" 3D - Curve families of parametric curves"));
    });
}

TEST_F(CurveFamilyWindow, RefusedInputOpensNoWindow) {
    const struct {
        const char* x;
        const char* from;
        const char* to;
        const char* step;
        int message;
        const char* text;
    } cases[] = {
        {"", "-3", "3", "1", 162, "3 function terms"},
        {"COS(K)+Y", "-3", "3", "1", 74, "Function x = f(k)"},
        {"P*COS(K)", "-10", "10", "1", 208, "Maximum of 20 curves"},
        {"P*COS(K)", "-3", "3", "0", 208, "Maximum of 20 curves"},
        {"P*COS(K)", "-3", "3", "", -1, "not a valid"},
    };
    FromMenu([&](CurveFamilies3DWindow& t) {
        test::SetText(t, "Ed_Y", QStringLiteral("SIN(K)"));
        test::SetText(t, "Ed_z", QStringLiteral("K"));
        std::size_t seen = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            test::SetText(t, "Ed_X", QString::fromLatin1(c.x));
            test::SetText(t, "Ed_Von_Norm", QString::fromLatin1(c.from));
            test::SetText(t, "Ed_Bis_Norm", QString::fromLatin1(c.to));
            test::SetText(t, "Ed_SW", QString::fromLatin1(c.step));
            test::Click(t, "Btn_Graph");   // a 3D window would fail as an unexpected modal window
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            if (c.message > 0) {
                EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, c.message);
            }
            EXPECT_TRUE(boxes.Shown()[seen].Text.contains(QString::fromLatin1(c.text)))
                << boxes.Shown()[seen].Text.toStdString();
            EXPECT_FALSE(boxes.Shown()[seen].Text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
            ++seen;
        }
        // The curves run from k from up to k to: bounds the other way round,
        // or equal, draw no curve and are refused.
        test::SetText(t, "Ed_SW", QStringLiteral("1"));
        for (const auto& [from, to] : {std::pair{"3.14159", "-3.14159"}, std::pair{"1", "1"}}) {
            SCOPED_TRACE(from);
            test::SetText(t, "Ed_Von", QString::fromLatin1(from));
            test::SetText(t, "Ed_Bis", QString::fromLatin1(to));
            test::Click(t, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), seen + 1);
            EXPECT_EQ(boxes.Shown()[seen].CatalogueIndex, 85);
            EXPECT_EQ(boxes.Shown()[seen].Text.trimmed(),
                      QStringLiteral("Lower limit k must be smaller then upper limit for k  !"));
            ++seen;
        }
        test::SetText(t, "Ed_Von", QStringLiteral("-3.14159"));
        test::SetText(t, "Ed_Bis", QStringLiteral("3.14159"));
        // What was typed stays.
        EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("P*COS(K)"));
        EXPECT_EQ(t.Ed_Y->Text(), QStringLiteral("SIN(K)"));
        // A range of 0 becomes 2.
        test::SetText(t, "Ed_Faktor", QStringLiteral("0"));
        test::SetText(t, "Ed_SW", QStringLiteral("0"));
        test::Click(t, "Btn_Graph");
        EXPECT_EQ(StripBlanks(t.Ed_Faktor->Text()), QStringLiteral("2.000"));
    });
}

// "Example &2 ": x = 2 cos k - cos(pk), y = 2 sin k - sin(pk), z = p for the
// seven p = -3 .. 3: seven closed curves, one above the other.
TEST_F(CurveFamilyWindow, AnExampleShowsEveryMemberAndItsFormulas) {
    std::vector<int> f1;
    FromMenu([&](CurveFamilies3DWindow& t) {
        bool shown = false;
        test::Expect3DWindow(modal, [&](View3DWindow& panel) {
            shown = true;
            test::Snapshot(*gView3DPictureWindow, QStringLiteral("curve-family"));
            {
                // The 3D window has no page of its own: F1 in its panel and
                // in its picture opens the page of the curve families.
                test::HelpRecorder help;
                QTest::keyClick(panel.focusWidget() ? panel.focusWidget() : &panel, Qt::Key_F1);
                QTest::keyClick(gView3DPictureWindow->focusWidget() ? gView3DPictureWindow->focusWidget() : gView3DPictureWindow, Qt::Key_F1);
                for (const HelpRequest& r : help.Requests()) f1.push_back(r.Context);
            }
            EXPECT_EQ(SceneKind, kSceneParametricCurves);
            EXPECT_EQ(panel.Caption(), QStringLiteral("3D-Curve families of parametric curves"));
            EXPECT_TRUE(gView3DPictureWindow->Caption().startsWith(QStringLiteral("3D-Curve families - parametric form")))
                << gView3DPictureWindow->Caption().toStdString();
            EXPECT_TRUE(panel.Chb_Auswahl->Visible());
            EXPECT_EQ(Resolution3D, 1);
            // The range 3 and half as much again around it.
            EXPECT_EQ(AxisLabelRange, 4.5);
            // 91 steps of k per member, none cut: |x|, |y| <= 3, |z| <= 3.
            EXPECT_EQ(ParamCurveArrayOfResolution().size(), 7u * 91 + 1);
            // The member p = 3 at k = -pi: (2 cos pi - cos 3pi, 0, 3) = (-1, 0, 3), engine (0, 3, 1) * 2/4.5.
            const TSegment3D& first = ParamCurveArrayOfResolution()[6 * 91];
            EXPECT_NEAR(first.X1 / 80, 0, 1e-9);
            EXPECT_NEAR(first.Y1 / 80, 4.0 / 3, 1e-9);
            EXPECT_NEAR(first.Z1 / 80, 4.0 / 9, 1e-9);

            // The picture's description block: the three formulas as typed.
            Graph3DShowFunctionTerm = 1;
            Graph3DObjectColor1 = 0x00FFFF;
            Bitmap picture(600, 600), expected(600, 600);
            for (Bitmap* b : {&picture, &expected}) {
                b->Canvas().Brush.SetColor(0);
                b->Canvas().FillRect(0, 0, 600, 600);
            }
            DrawSceneLegend(picture);
            Canvas& c = expected.Canvas();
            c.Brush.SetStyle(BrushStyle::Clear);
            c.Font.SetSize(10);
            c.Font.Style |= fsBold;
            const QStringList lines = {"X = f(P,K) = 2*COS(K)-COS(P*K)", "Y = f(P,K) = 2*SIN(K)-SIN(P*K)",
                                       "Z = f(P,K) = P"};
            const auto drawn = CurveFamilyLegendLines(t.Ed_X->Text(), t.Ed_Y->Text(), t.Ed_z->Text(), 0x00FFFF);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(drawn[static_cast<std::size_t>(k)].Text, lines[k]);
            const int x = static_cast<int>(300 - c.TextWidth(lines[0]) / 2.0);
            c.Font.Color = 0x00FFFF;
            c.TextOut(x, 300 + 210, lines[0]);
            c.TextOut(x, 300 + 225, lines[1]);
            c.TextOut(x, 300 + 240, lines[2]);
            EXPECT_EQ(picture.Image(), expected.Image());
            Graph3DShowFunctionTerm = 0;
        });
        test::Trigger(t, "Beispiel3");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
        EXPECT_EQ(t.Ed_X->Text(), QStringLiteral("2*COS(K)-COS(P*K)"));
        EXPECT_EQ(StripBlanks(t.Ed_Faktor->Text()), QStringLiteral("3.000"));
        EXPECT_TRUE(boxes.Shown().empty());
    });
    EXPECT_EQ(f1, (std::vector<int>{5130, 5130}));
}

TEST_F(CurveFamilyWindow, ExamplesLayoutsAndSimulationOpenTheWindow) {
    FromMenu([&](CurveFamilies3DWindow& t) {
        const struct {
            const char* item;
            std::size_t members;   // of the example's p range
            std::uint8_t resolution;
        } cases[] = {{"Beispiel1", 7, 2}, {"Beispiel2", 9, 1}, {"Beispiel4", 7, 1}, {"GraphLayout101", 9, 1}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            bool shown = false;
            test::Expect3DWindow(modal, [&](View3DWindow&) {
                shown = true;
                EXPECT_EQ(Resolution3D, c.resolution);
                EXPECT_GT(ParamCurveArrayOfResolution().size(), c.members);
                test::Snapshot(*gView3DPictureWindow, QString::fromLatin1(c.item));
            });
            test::Trigger(t, c.item);
            test::ProcessDeferredDeletes();
            EXPECT_TRUE(shown);
        }
        // "Graph - Layout &8" sets its look and gives the window's section back afterwards.
        EXPECT_EQ(Graph3DFrameStyle, 0);
        EXPECT_EQ(t.LayoutVariant, 0);
        EXPECT_TRUE(boxes.Shown().empty());
    });
}

// The four examples fill their coordinate range. In the picture their
// curves stay inside the frame (below the top edge and left of the right
// edge of its far face, beyond which only the perspective could take them),
// and the numbers of the frame's top row stand a digit's width apart.
TEST_F(CurveFamilyWindow, TheExamplesStayInsideTheFrameBelowItsNumbers) {
    constexpr TColor kCurve = 0x0000FF;   // red: no other part of the picture has it
    FromMenu([&](CurveFamilies3DWindow& t) {
        for (const char* item : {"Beispiel1", "Beispiel3", "Beispiel2", "Beispiel4"}) {
            SCOPED_TRACE(item);
            bool shown = false;
            test::Expect3DWindow(modal, [&](View3DWindow& panel) {
                shown = true;
                Graph3DObjectColor1 = kCurve;
                panel.Button1Click(panel.Button1);
                ASSERT_TRUE(SceneBackBitmap);
                const QImage picture = SceneBackBitmap->Image();
                const int top = ScaleFrameSegments[123].ScreenY1, right = ScaleFrameSegments[60].ScreenX1;
                int curve = 0, outside = 0;
                for (int y = 0; y < picture.height(); ++y) {
                    for (int x = 0; x < picture.width(); ++x) {
                        if (picture.pixel(x, y) != QColor(255, 0, 0).rgb()) continue;
                        ++curve;
                        if (y < top || x > right) ++outside;
                    }
                }
                EXPECT_GT(curve, 500);
                EXPECT_EQ(outside, 0);
                Bitmap canvasOnly(picture.width(), picture.height());
                Canvas& canvas = canvasOnly.Canvas();
                std::vector<QRect> row;
                for (const ScaleLabel& label : ScaleFrameLabels(canvas, ScaleFrameSegments))
                    if (label.Element >= 20 && label.Element <= 39) row.push_back(label.Box);
                std::sort(row.begin(), row.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
                ASSERT_GE(row.size(), 5u);
                for (std::size_t k = 1; k < row.size(); ++k)
                    EXPECT_GE(row[k].left() - row[k - 1].right() - 1, canvas.TextWidth(QStringLiteral("0"))) << k;
                test::Snapshot(*gView3DPictureWindow, QString::fromLatin1(item));
            });
            test::Trigger(t, item);
            test::ProcessDeferredDeletes();
            EXPECT_TRUE(shown);
        }
    });
}

TEST_F(CurveFamilyWindow, SavedFormulasByKind) {
    WriteTextLines(Store(), {"K^2"});
    FromMenu([&](CurveFamilies3DWindow& t) {
        test::SetText(t, "Ed_X", QStringLiteral("P*COS(K)"));
        test::Trigger(t, "M_normal1");   // in parametric form: listed
        test::SetText(t, "Ed_X", QStringLiteral("P*SIN(K)"));
        test::Trigger(t, "M_Param1");    // in normal form: stored, not listed
        EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), (QStringList{"K^2", "P*COS(K)"}));
        test::SetText(t, "Ed_X", QStringLiteral("P*COS(K)"));
        test::Trigger(t, "M_normal1");
        test::SetText(t, "Ed_X", QStringLiteral("COS(K"));
        test::Trigger(t, "M_normal1");
    });
    EXPECT_EQ(ReadTextLines(Store()), (QStringList{"K^2", "P*COS(K)", "P*SIN(X)"}));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 74);
    EXPECT_TRUE(boxes.Shown()[1].Text.contains(QStringLiteral("Function x = f(p,k)")));
}

// The picture's title gives the range the frame is numbered with: example 1
// has the range 1, shown in a cube half as large again, so the frame and the
// title both run to 1.5.
TEST_F(CurveFamilyWindow, TheTitleGivesTheRangeTheFrameIsNumberedTo) {
    FromMenu([&](CurveFamilies3DWindow& t) {
        QString caption;
        test::Expect3DWindow(modal, [&](View3DWindow&) {
            caption = gView3DPictureWindow->Caption();
            EXPECT_EQ(AxisLabelRange, 1.5);
        });
        test::Trigger(t, "Beispiel1");
        EXPECT_EQ(StripBlanks(t.Ed_Faktor->Text()), QStringLiteral("1.000"));
        EXPECT_TRUE(caption.startsWith(QStringLiteral("3D-Curve families - parametric form")))
            << caption.toStdString();
        EXPECT_TRUE(caption.contains(QStringLiteral("-1.500 <= X, Y, Z <= 1.500"))) << caption.toStdString();
    });
}

}  // namespace
}  // namespace kv
