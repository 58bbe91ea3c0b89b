// The second-order surfaces window, opened from the 3D-Mathematics menu: the
// names Calculate gives and what it does to the edits, the refusals of bad
// input, the slots the Graph command hands over, the examples and layouts,
// and the surface in the 3D window with the equation line of its picture.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/QuadricScene.h"
#include "topics/forms3d/QuadricState.h"
#include "topics/forms3d/QuadricSurfacesWindow.h"
#include "view3d/builders/QuadricSurface.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

constexpr const char* kEdits[8] = {"Ed_X_1", "Ed_Y_1", "Ed_Z_1", "Ed_Num_1", "Ed_X_2", "Ed_Y_2", "Ed_Z_2", "Ed_Num_2"};

struct Seen : test::Seen3D {
    std::size_t segments = 0;
    int offSurface = -1;   // vertices off the equation, neither at height 0 nor cut at a face
};

class SecondOrderSurfaceWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    void FromMenu(const std::function<void(QuadricSurfacesWindow&)>& body) {
        test::OpenFrom3DMenu(modal, *gMainWindow, "Form36", "M_3DFlaechen2", gQuadricSurfacesWindow, body, true);
    }

    // Fills the edits of one form (the other form's edits emptied) and
    // selects that form.
    static void Enter(QuadricSurfacesWindow& t, bool firstForm, const std::array<const char*, 4>& texts) {
        for (const char* name : kEdits) test::SetText(t, name, QString());
        const std::size_t at = firstForm ? 0 : 4;
        for (std::size_t k = 0; k < 4; ++k) test::SetText(t, kEdits[at + k], QString::fromLatin1(texts[k]));
        (firstForm ? t.Rb_Oben : t.Rb_Unten)->SetChecked(true);
    }

    // Opens the 3D window with `command`, records it and counts the vertices
    // of the built surface that miss `equation`.
    Seen InWindow(const std::function<void()>& command, const std::function<double(double, double, double)>& equation) {
        Seen seen;
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            test::Record3DWindow(static_cast<View3DWindow&>(form), seen);
            const SegmentSpan a = QuadricArray(QuadricSceneInput.Fine);
            seen.segments = ProcessedCount(a);
            const double k = SceneScale * 80, r = AxisLabelRange;
            seen.offSurface = 0;
            for (std::size_t i = 0; i < seen.segments; ++i) {
                for (const auto& [x, y, z] : {std::array<double, 3>{a[i].X1 / k, a[i].Z1 / k, a[i].Y1 / k},
                                               std::array<double, 3>{a[i].X2 / k, a[i].Z2 / k, a[i].Y2 / k}}) {
                    if (std::fabs(equation(x, y, z)) < 1e-9 || z == 0 || std::fabs(std::fabs(z) - r) < 1e-9) continue;
                    ++seen.offSurface;
                }
            }
            form.Close();
        });
        command();
        test::ProcessDeferredDeletes();
        return seen;
    }

    test::ModalScript modal;
};

// The edge cases of the classification, typed into the window.
TEST_F(SecondOrderSurfaceWindow, CalculateNamesTheSurfaceAndTidiesTheEdits) {
    struct Case {
        bool firstForm;
        std::array<const char*, 4> texts;
        const char16_t* name;
        int variant;
        bool drawable;
    } cases[] = {
        {true, {"1", "2", "-1", "-2"}, u"Two-sheeted hyperboloid", 1, true},
        {true, {"1", "1", "1", "0"}, u"Imaginary ellipsoid", 1, false},
        {true, {"1", "1", "1", "-1"}, u"Second-order-surface, zero-divided", 1, false},
        {true, {"1", "", "1", "1"}, u"Elliptic cylinder", 3, true},
        {true, {"", "1", "1", "1"}, u"Elliptic cylinder", 3, false},
        {true, {"0", "-1", "1", "-1"}, u"Hyperbolic cylinder", 3, false},
        {true, {"1", "0", "-1", "0"}, u"Intersecting planes (real)", 4, true},
        {true, {"1", "-1", "1", ""}, u"Elliptic cone", 1, true},   // an empty number is 0
        {false, {"1", "1", "1", "2"}, u"Elliptic paraboloid", 2, true},
        {false, {"1", "-1", "1", "2"}, u"Hyperbolic paraboloid", 2, true},
        {false, {"-2", "0", "1", "-1"}, u"Parabolic cylinder", 5, true},
        {false, {"0", "-2", "1", "-1"}, u"Parabolic cylinder", 5, false},
        {true, {"", "", "", ""}, u"None result", 0, false},
        {false, {"", "", "", ""}, u"None result", 0, false},
    };
    FromMenu([&](QuadricSurfacesWindow& t) {
        EXPECT_FALSE(t.Lbl_Typ->Visible());
        EXPECT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Lbl_Typ"));
        for (const Case& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
            Enter(t, c.firstForm, c.texts);
            test::Click(t, "Btn_Berechnen");
            EXPECT_TRUE(t.Lbl_Typ->Visible());
            EXPECT_EQ(t.Lbl_Typ->Caption(), QString::fromUtf16(c.name));
            EXPECT_EQ(QuadricVariant, c.variant);
            EXPECT_EQ(t.QuadricDrawable, c.drawable ? 1 : 0);
            EXPECT_EQ(c.firstForm, t.Rb_Oben->Checked());   // the form stays
        }
        EXPECT_TRUE(boxes.Shown().empty());

        // 0 in the X^2 edit empties it and removes its mask; 0 under Z^2 stays;
        // an empty number of the chosen form shows 0.
        Enter(t, true, {"0", "1", "0", ""});
        test::Click(t, "Btn_Berechnen");
        EXPECT_TRUE(t.Ed_X_1->Text().isEmpty());
        EXPECT_FALSE(t.Ed_X_1->IsMasked());
        EXPECT_EQ(StripBlanks(t.Ed_Z_1->Text()), QStringLiteral("0"));
        EXPECT_EQ(StripBlanks(t.Ed_Num_1->Text()), QStringLiteral("0.000"));
        EXPECT_TRUE(t.Ed_Num_2->Text().isEmpty());   // the other form's number is left
        // the slots of the classification are in edit order
        Enter(t, true, {"3", "5", "-7", "11"});
        test::Click(t, "Btn_Berechnen");
        EXPECT_EQ(QuadricCoefficients, (std::array<double, 8>{3, 5, -7, 11, 0, 0, 0, 0}));
    });
}

// Texts that form no number in the doubles' range: the conversion error, the
// label as it was, no window; a number beyond the faces is drawn cut.
TEST_F(SecondOrderSurfaceWindow, BadInputGivesTheConversionErrorAndNothingElse) {
    FromMenu([&](QuadricSurfacesWindow& t) {
        Enter(t, true, {"1", "2", "-1", "-2"});
        test::Click(t, "Btn_Berechnen");
        ASSERT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Two-sheeted hyperboloid"));
        const struct {
            const char* edit;
            QString text;
        } bad[] = {
            {"Ed_Y_1", QStringLiteral("abc")},
            {"Ed_Z_1", QStringLiteral("1E4000")},
            {"Ed_Num_1", QStringLiteral("9").repeated(400)},
            {"Ed_X_1", QStringLiteral("1,5")},
            {"Ed_X_2", QStringLiteral("-.")},
        };
        std::size_t shown = 0;
        for (const auto& b : bad) {
            SCOPED_TRACE(b.text.left(20).toStdString());
            Enter(t, true, {"1", "2", "-1", "-2"});
            test::SetText(t, b.edit, b.text);
            for (const char* button : {"Btn_Berechnen", "Btn_Graph"}) {
                test::Click(t, button);
                ASSERT_EQ(boxes.Shown().size(), shown + 1);
                EXPECT_EQ(boxes.Shown()[shown].Text,
                          QStringLiteral("'") + StripBlanks(b.text) + QStringLiteral("' is not a valid floating point value"));
                ++shown;
                EXPECT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Two-sheeted hyperboloid"));
                EXPECT_EQ(t.QuadricDrawable, 1);
            }
        }
        // A range that is no number stops the Graph command.
        Enter(t, true, {"1", "2", "-1", "-2"});
        t.Ed_Auslenk->SetText(QString());
        test::Click(t, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), shown + 1);
        EXPECT_TRUE(boxes.Shown().back().Text.endsWith(QStringLiteral("is not a valid floating point value")));
        // A surface that cannot be drawn: message 140.
        t.Ed_Auslenk->SetText(QStringLiteral("2"));
        Enter(t, true, {"1", "1", "1", "0"});
        test::Click(t, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), shown + 2);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 140);
        EXPECT_EQ(boxes.Shown().back().Text.trimmed(), QStringLiteral("This surface is not representable !"));
        EXPECT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Imaginary ellipsoid"));
    });
    EXPECT_EQ(gView3DWindow, nullptr);

    // A huge integer that is a double is a number: the surface is drawn, no
    // value is lost to infinity.
    Seen seen;
    FromMenu([&](QuadricSurfacesWindow& t) {
        Enter(t, true, {"99999999999999999999", "1", "1", "1"});
        seen = InWindow([&] { test::Click(t, "Btn_Graph"); },
                        [](double x, double y, double z) { return x * x / 1e20 + y * y + z * z - 1; });
        EXPECT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Real ellipsoid"));
    });
    EXPECT_GT(seen.segments, 0u);
    EXPECT_EQ(seen.offSurface, 0);
}

// Form 1, a = 1, b empty, c = -1, d = 1: the hyperbolic cylinder X^2 - Z^2 = 1
// is stored with a and d negated, b stays 0 and c keeps its sign; its points
// lie on the equation as typed.
TEST_F(SecondOrderSurfaceWindow, GraphStoresTheSlotsOfTheBuilders) {
    Seen hyperboloid, cylinder;
    FromMenu([&](QuadricSurfacesWindow& t) {
        Enter(t, true, {"1", "2", "-1", "-2"});
        hyperboloid = InWindow([&] { test::Click(t, "Btn_Graph"); },
                               [](double x, double y, double z) { return x * x + y * y / 2 - z * z + 2; });
        EXPECT_EQ(QuadricCoefficients[kB1], 2);
        EXPECT_EQ(QuadricCoefficients[kA1], 1);
        Enter(t, true, {"1", "", "-1", "1"});
        cylinder = InWindow([&] { test::Click(t, "Btn_Graph"); },
                            [](double x, double, double z) { return x * x - z * z - 1; });
        EXPECT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Hyperbolic cylinder"));
        EXPECT_EQ(QuadricCoefficients, (std::array<double, 8>{0, -1, -1, -1, 0, 0, 0, 0}));
    });
    EXPECT_EQ(hyperboloid.kind, 110);
    EXPECT_EQ(hyperboloid.helpContext, 1027);
    EXPECT_EQ(hyperboloid.panelCaption, QStringLiteral("3D-Vector graphics"));
    EXPECT_GT(hyperboloid.segments, 0u);
    EXPECT_EQ(hyperboloid.offSurface, 0);
    EXPECT_FALSE(hyperboloid.relativeShown);
    EXPECT_GT(cylinder.segments, 0u);
    EXPECT_EQ(cylinder.offSurface, 0);
}

// From the menu through an example to the 3D window: the surface, its
// caption, the fine grid, and the equation line of the picture.
TEST_F(SecondOrderSurfaceWindow, RoadFromTheMenuToTheSurfaceInThe3DWindow) {
    Seen first, third, fine;
    FromMenu([&](QuadricSurfacesWindow& t) {
        t.activateWindow();
        EXPECT_TRUE(test::WaitUntil([&] { return Panel(1) == QStringLiteral(" 3D - Second order surfaces"); }));
        first = InWindow([&] { test::Trigger(t, "Beispiel11"); },
                         [](double x, double y, double z) { return x * x + y * y / 2 - z * z + 2; });
        EXPECT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Two-sheeted hyperboloid"));
        EXPECT_EQ(t.ExampleScaling, 0);
        third = InWindow([&] { test::Trigger(t, "Beispiel31"); },
                         [](double x, double y, double z) { return x * x + y * y + z - 2; });
        EXPECT_EQ(t.Lbl_Typ->Caption(), QStringLiteral("Elliptic paraboloid"));
        // afterwards the first form's edits are empty and unmasked
        for (MaskEdit* e : {t.Ed_X_1, t.Ed_Y_1, t.Ed_Z_1, t.Ed_Num_1}) {
            EXPECT_TRUE(e->Text().isEmpty());
        }
        EXPECT_FALSE(t.Ed_Z_1->IsMasked());
        EXPECT_FALSE(t.Ed_Num_1->IsMasked());
        // the paraboloid's equation line, with the denominators as stored
        EXPECT_EQ(QuadricLegendLine(false, {"1", "1", "1", "2"}, {1, 1, 1}), QStringLiteral("(X^2/1)+ (Y^2/1)+ (Z/1) = 2"));
        Enter(t, true, {"1", "2", "-1", "-2"});
        test::Click(t, "Chb_Aufloes");
        fine = InWindow([&] { test::Click(t, "Btn_Graph"); },
                        [](double x, double y, double z) { return x * x + y * y / 2 - z * z + 2; });
    });
    EXPECT_EQ(first.kind, 110);
    EXPECT_EQ(first.pictureCaption,
              QStringLiteral("3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000    1 unit = 0.100"));
    EXPECT_EQ(first.frameStyle, 3);
    EXPECT_EQ(first.coordAxes, 1);
    EXPECT_EQ(first.scaling, 1);
    EXPECT_EQ(first.frameFill, 0xC08000);
    EXPECT_EQ(first.object2, 0xFFFFFF);
    EXPECT_EQ(first.offSurface, 0);
    EXPECT_GT(first.segments, 0u);
    EXPECT_EQ(third.offSurface, 0);
    EXPECT_GT(third.segments, 0u);
    EXPECT_GT(fine.segments, first.segments);
    EXPECT_EQ(fine.offSurface, 0);
    EXPECT_TRUE(QuadricSegments.empty());   // emptied by the 3D window's close
}

TEST_F(SecondOrderSurfaceWindow, LayoutsAndSimulationSetTheirLookWithoutTheSection) {
    GraphIni->WriteString(QStringLiteral("FlaechOrd"), QStringLiteral("Rahmenart"), QStringLiteral("1"));
    Seen layout1, layout3, layout6, simulation, own;
    const auto hyperboloid = [](double x, double y, double z) { return x * x + y * y / 2 - z * z + 2; };
    FromMenu([&](QuadricSurfacesWindow& t) {
        layout1 = InWindow([&] { test::Trigger(t, "GraphLayout11"); }, hyperboloid);
        EXPECT_EQ(Graph3DShowScaling, 0);   // cleared after layout 1
        layout3 = InWindow([&] { test::Trigger(t, "GraphLayout31"); }, hyperboloid);
        EXPECT_EQ(t.BlackBackground, 0);
        layout6 = InWindow([&] { test::Trigger(t, "GraphLayout61"); },
                           [](double x, double y, double z) { return x * x + y * y + z - 2; });
        EXPECT_EQ(Graph3DShowFunctionTerm, 0);   // cleared after layout 6
        simulation = InWindow([&] { test::Trigger(t, "Simulation1"); }, hyperboloid);
        EXPECT_EQ(t.LayoutVariant, 0);
        Enter(t, true, {"1", "2", "-1", "-2"});
        own = InWindow([&] { test::Click(t, "Btn_Graph"); }, hyperboloid);
    });
    EXPECT_EQ(layout1.frameStyle, 3);
    EXPECT_EQ(layout1.frameFill, 0x8080FF);
    EXPECT_EQ(layout1.back1, 0x8080FF);
    EXPECT_EQ(layout1.coordAxes, 0);
    EXPECT_EQ(layout3.back1, 0);
    EXPECT_EQ(layout3.coordAxes, 1);
    EXPECT_EQ(layout6.frameStyle, 2);
    EXPECT_EQ(layout6.term, 1);
    EXPECT_EQ(layout6.frameFill, 0x800000);
    EXPECT_EQ(simulation.simulation, 1);
    EXPECT_EQ(Graph3DStartSimulation, 0);
    EXPECT_EQ(own.frameStyle, 1);   // the Graph command reads its section
}

TEST_F(SecondOrderSurfaceWindow, EditsKeysAndTheFormChoice) {
    FromMenu([&](QuadricSurfacesWindow& t) {
        // only the separator: leaving the edit empties it and removes its mask
        test::Click(t, "Ed_Y_2");
        EXPECT_TRUE(t.Rb_Unten->Checked());
        EXPECT_TRUE(t.Ed_Y_2->IsMasked());
        t.Ed_Y_2->SetText(QStringLiteral("."));
        t.CoefficientEditExit(t.Ed_Y_2);
        EXPECT_TRUE(t.Ed_Y_2->Text().isEmpty());
        EXPECT_FALSE(t.Ed_Y_2->IsMasked());
        // a number is masked and aligned on leaving
        t.Ed_X_1->SetText(QStringLiteral("2.5"));
        t.CoefficientEditExit(t.Ed_X_1);
        EXPECT_TRUE(t.Ed_X_1->IsMasked());
        EXPECT_EQ(StripBlanks(t.Ed_X_1->Text()), QStringLiteral("2.500"));
        // Enter in the number edit of form 1 moves on and selects form 2
        t.Rb_Oben->SetChecked(true);
        t.Ed_Num_1->setFocus();
        std::uint16_t key = 13;
        t.CoefficientEditKeyDown(t.Ed_Num_1, key, 0);
        EXPECT_TRUE(t.Rb_Unten->Checked());
        key = 13;
        t.CoefficientEditKeyDown(t.Ed_Num_2, key, 0);
        EXPECT_TRUE(t.Rb_Oben->Checked());
        EXPECT_EQ(StripBlanks(t.Ed_Auslenk->Text()), QStringLiteral("2.000"));
    });
}

// The equation line of the picture leaves out the terms whose denominator is
// zero; with two of them gone there is no line.
TEST(QuadricLegend, TermsWithAZeroDenominatorAreLeftOut) {
    const struct {
        bool first;
        std::array<double, 3> denominators;
        const char16_t* line;
    } cases[] = {
        {true, {1, 2, -1}, u"(X^2/a)+ (Y^2/b)+ (Z^2/c) = d"},
        {true, {0, 2, -1}, u"(Y^2/b)+ (Z^2/c) = d"},
        {true, {1, 0, -1}, u"(X^2/a)+ (Z^2/c) = d"},
        {true, {1, 2, 0}, u"(X^2/a)+ (Y^2/b) = d"},
        {false, {1, 2, -1}, u"(X^2/a)+ (Y^2/b)+ (Z/c) = d"},
        {false, {0, 2, 0}, u""},
        {true, {0, 0, 0}, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        EXPECT_EQ(QuadricLegendLine(c.first, {"a", "b", "c", "d"}, c.denominators), QString::fromUtf16(c.line));
    }
}

}  // namespace
}  // namespace kv
