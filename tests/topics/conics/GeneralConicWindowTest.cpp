// "General equation of a conic section": the window opened
// from the Geometry menu, the kinds, equations and listings it shows against
// hand calculation (closed forms of the invariants, eigenvalues, centre and
// semi-axes), the degenerate equations it refuses, bad input in every field,
// and the curve it hands to the graph window.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "../../app/MainWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Strings.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/GeneralConicWindow.h"

namespace kv {
namespace {

struct Coefficients {
    const char *a, *b, *c, *d, *e, *f;
};

class GeneralConicWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void WithWindow(const std::function<void(GeneralConicWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form105"), [&](Form& form) {
            steps(static_cast<GeneralConicWindow&>(form));
            if (gGeneralConicWindow) QTest::keyClick(gGeneralConicWindow->Ed_A, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_KSAllgemein");
        ASSERT_FALSE(modal.Shown().empty());
        EXPECT_EQ(modal.Shown().front(), QStringLiteral("Form105"));
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gGeneralConicWindow, nullptr);
    }
    static void Enter(GeneralConicWindow& w, const Coefficients& k) {
        const std::pair<const char*, const char*> texts[] = {{"Ed_A", k.a}, {"Ed_B", k.b}, {"Ed_C", k.c},
                                                             {"Ed_D", k.d}, {"Ed_E", k.e}, {"Ed_F", k.f}};
        for (const auto& [name, text] : texts) test::SetText(w, name, QString::fromUtf8(text));
    }
    static QStringList Listing(GeneralConicWindow& w) {
        QStringList lines;
        for (int i = 0; i < w.Lb_Ergebnis->Items().Count(); ++i) lines << w.Lb_Ergebnis->Items()[i];
        return lines;
    }
    test::ScopedDecimalSeparator point_{u'.'};
};

TEST_F(GeneralConicWindowTest, OpensFromTheMenuWithTheDefaultEquation) {
    EXPECT_TRUE(gMainWindow->findChild<MenuItem*>(QStringLiteral("M_KSAllgemein"))->Enabled());
    // A calculation earlier in the program run left a proper conic behind;
    // the window's activation puts the flag down.
    GeneralConicValid = 1;
    WithWindow([](GeneralConicWindow& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.Caption(), QStringLiteral("General equation of a conic section"));
        const char* const starts[] = {"5.000", "4.000", "2.000", "-18.000", "-12.000", "15.000"};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(Trim(w.Edits()[k]->Text()), QString::fromLatin1(starts[k]));
        // Before a calculation the equation and the kind are empty.
        EXPECT_EQ(w.Lbl_Gleichung->Caption(), QString());
        EXPECT_EQ(w.Lbl_Art->Caption(), QString());
        EXPECT_EQ(w.Btn_Fertig->Caption(), QStringLiteral("Cl&ose"));
        EXPECT_EQ(GeneralConicValid, 0);
        // The three examples have nothing to show.
        for (MenuItem* item : {w.Beispiel11, w.Beispiel21, w.Beispiel31}) EXPECT_FALSE(item->Enabled());
        // Enter goes from edit to edit and from the last back to the first.
        w.Ed_F->setFocus();
        QTest::keyClick(w.Ed_F, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.Ed_A);
        QTest::keyClick(w.Ed_A, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.Ed_B);
        test::Snapshot(w, "start");
    });
}

// The texts a user reads, in English: each control's caption when the window
// opens and after the default ellipse is calculated (an empty result label
// until then), and no German word left in any caption, list line or message.
TEST_F(GeneralConicWindowTest, ShowsItsTextsInEnglishBeforeAndAfterACalculation) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } rows[] = {
        {"Beenden1", "&Close", "&Close"},
        {"Beispiele1", "&Examples", "&Examples"},
        {"Beispiel11", "Example 1", "Example 1"},
        {"Beispiel21", "Example 2", "Example 2"},
        {"Beispiel31", "Example 3", "Example 3"},
        {"Label2", "Equation:", "Equation:"},
        {"Lbl_Gleichung", "", "6.000*X^2+1.000*Y^2-21.466*X-2.683*Y+15.000 = 0"},
        {"Label3", "Kind:", "Kind:"},
        {"Lbl_Art", "", "Ellipse"},
        {"Label1", "Results:", "Results:"},
        {"Btn_Berechnen", "&Calculate", "&Calculate"},
        {"Btn_Graph", "&Graph", "&Graph"},
        {"Btn_Fertig", "Cl&ose", "Cl&ose"},
    };
    // German words of the window's former texts; any of them, or an umlaut,
    // in a text the window shows is a text left untranslated.
    const char16_t* const german[] = {u"Kegelschnitt", u"Beenden", u"Beispiel",   u"Gleichung",   u"Art:",
                                      u"Ergebnis",     u"Berechn", u"Abbruch",    u"Kreis",       u"Parabel",
                                      u"neu ",         u"halb",    u"exz",        u"Drehwinkel",  u"Mittelpunkt",
                                      u"Keine",        u"\u00e4",  u"\u00f6",     u"\u00fc",      u"\u00df"};
    const auto expectEnglish = [&](const QString& text) {
        for (const char16_t* word : german)
            EXPECT_FALSE(text.contains(QString::fromUtf16(word), Qt::CaseInsensitive)) << text.toStdString();
    };
    WithWindow([&](GeneralConicWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("General equation of a conic section"));
        for (const auto& r : rows) EXPECT_EQ(test::Caption(w, r.name), QString::fromUtf8(r.before)) << r.name;
        test::Snapshot(w, "english before");
        test::Click(w, "Btn_Berechnen");
        for (const auto& r : rows) EXPECT_EQ(test::Caption(w, r.name), QString::fromUtf8(r.after)) << r.name;
        for (const QString& line : Listing(w)) expectEnglish(line);
        for (const auto& r : rows) expectEnglish(test::Caption(w, r.name));
        // The kinds and the refusal of a degenerate conic.
        const struct {
            Coefficients k;
            const char* kind;
        } kinds[] = {
            {{"1", "0", "1", "0", "0", "-4"}, "Circle"},
            {{"1", "0", "-1", "0", "0", "-1"}, "Hyperbola"},
            {{"0", "0", "1", "-4", "0", "0"}, "Parabola"},
            {{"1", "0", "1", "0", "0", "0"}, "Degenerate conic section"},
        };
        for (const auto& k : kinds) {
            Enter(w, k.k);
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(w.Lbl_Art->Caption(), QString::fromUtf8(k.kind));
            for (const QString& line : Listing(w)) expectEnglish(line);
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("No calculation for degenerate conic sections !"));
        expectEnglish(boxes.Shown()[0].Text);
        test::Snapshot(w, "english degenerate");
    });
}

// F1 opens the window's own help page, not the main window's.
TEST_F(GeneralConicWindowTest, F1OpensItsOwnHelpPage) {
    test::HelpRecorder help;
    WithWindow([](GeneralConicWindow& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.Ed_B, Qt::Key_F1);
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 4040);
}

// Each row: the equation typed, the kind and rotated equation shown and lines
// the listing must hold. The values are worked out by hand from
// A x^2 + 2B xy + C y^2 + 2D x + 2E y + F = 0: delta = AC - B^2, the
// eigenvalues (A + C +- W)/2, the centre from the gradient, the semi-axes
// from the normal form about the centre.
TEST_F(GeneralConicWindowTest, ShowsKindEquationAndListingOfHandCalculatedCases) {
    const struct {
        const char* name;
        Coefficients k;
        const char* kind;
        const char* equation;
        std::vector<const char*> lines;
    } rows[] = {
        // 5x^2 + 4xy + 2y^2 - 18x - 12y + 15: delta 6, Delta -36, W 5, eigenvalues 6 and 1,
        // phi = atan(4/3)/2, centre (1, 2), k = -1, a = 1, b = sqrt 6, e = sqrt 5, 2p = 2*1^2/sqrt 6.
        {"the default ellipse",
         {"5", "4", "2", "-18", "-12", "15"},
         "Ellipse",
         "6.000*X^2+1.000*Y^2-21.466*X-2.683*Y+15.000 = 0",
         {"a 5", "b 2", "c 2", "d -9", "e -6", "f 15", "Phi 26.565051177078", "Delta -36", "Sigma 6", "Det 5",
          "at 6", "ct 1", "a0 new -1", "b0 new 2", "anew 1", "cnew 6", "fnew -1", "halfa 1",
          "halfb 2.44948974278318", "param 0.816496580927726", "ecc 2.23606797749979", "numecc 0.912870929175277",
          "Rotation angle                      26.5651", "Half axis a                       1.0000",
          "Half axis b                       2.4495", "Centre                             (1.0000 / 2.0000)",
          "Numerical eccentricity        0.9129", "Linear eccentricity           2.2361",
          "Parameter 2p                  0.8165"}},
        // The mixed term negative: the axis of the eigenvalue 6 turns by -atan(1/2),
        // 2d' = -24/sqrt 5, 2e' = -42/sqrt 5, centre (5, 8).
        {"the ellipse with b < 0",
         {"5", "-4", "2", "-18", "-12", "15"},
         "Ellipse",
         "6.000*X^2+1.000*Y^2-10.733*X-18.783*Y+15.000 = 0",
         {"Phi -26.565051177078", "Rotation angle                      -26.5651",
          "Centre                             (5.0000 / 8.0000)", "Numerical eccentricity        0.9129"}},
        {"the circle x^2 + y^2 = 4",
         {"1", "0", "1", "0", "0", "-4"},
         "Circle",
         "1.000*X^2+1.000*Y^2+0.000*X+0.000*Y-4.000 = 0",
         {"Phi 0", "Det 0", "dt 0", "et 0", "halfa 2", "halfb 2", "param 4", "ecc 0", "numecc 0"}},
        // x^2 - y^2 = 1: e = sqrt 2 = epsilon.
        {"the hyperbola x^2 - y^2 = 1",
         {"1", "0", "-1", "0", "0", "-1"},
         "Hyperbola",
         "1.000*X^2-1.000*Y^2+0.000*X+0.000*Y-1.000 = 0",
         {"halfa 1", "halfb 1", "ecc 1.4142135623731", "numecc 1.4142135623731", "param 2"}},
        // y^2 - x^2/4 = 1 opens up and down: transverse half axis 1, conjugate 2,
        // e = sqrt 5, epsilon = sqrt 5, 2p = 2*2^2/1.
        {"the hyperbola y^2 - x^2/4 = 1",
         {"-0.25", "0", "1", "0", "0", "-1"},
         "Hyperbola",
         "1.000*X^2-0.250*Y^2+0.000*X+0.000*Y-1.000 = 0",
         {"Phi 90", "Numerical eccentricity        2.2361", "Linear eccentricity           2.2361",
          "Parameter 2p                  8.0000"}},
        // y^2 = 4x in the frame of the eigenvalue 1 (along the y axis): X^2 + 4Y = 0.
        {"the parabola y^2 = 4x",
         {"0", "0", "1", "-4", "0", "0"},
         "Parabola",
         "1.000*X^2+0.000*Y^2+0.000*X+4.000*Y+0.000 = 0",
         {"u1 0", "v1 1", "xquad_Par 1", "yquad_Par 0", "x_Par 0", "y_Par 4", "f_Par 0", "Phi 90", "Sigma 0"}},
        // (x + 0.3y)^2 + x = 0: delta = 0.09 - 0.3^2 = 0 exactly on paper.
        {"the parabola 1 0.6 0.09 1 0 0", {"1", "0.6", "0.09", "1", "0", "0"}, "Parabola", nullptr, {"Sigma 0"}},
    };
    WithWindow([&](GeneralConicWindow& w) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Enter(w, r.k);
            test::Click(w, "Btn_Berechnen");
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(GeneralConicValid, 1);
            EXPECT_EQ(w.Lbl_Art->Caption(), QString::fromUtf8(r.kind));
            if (r.equation) {
                EXPECT_EQ(w.Lbl_Gleichung->Caption(), QString::fromUtf8(r.equation));
            }
            const QStringList listing = Listing(w);
            for (const char* line : r.lines) EXPECT_TRUE(listing.contains(QString::fromUtf8(line))) << line;
            for (const QString& line : listing) {
                EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << line.toStdString();
                EXPECT_FALSE(line.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << line.toStdString();
            }
            if (r.name == rows[0].name) test::Snapshot(w, "default ellipse");
        }
    });
}

// The parameter 2p is the chord through a focus at right angles to the
// transverse or major axis: 2*minor^2/major for an ellipse, whichever of its
// semi-axes lies along the rotated X; 2*conjugate^2/transverse for a
// hyperbola, whichever way it opens; for a parabola u^2 = 2p*v the factor
// of v. Each row gives the normal form the equation reduces to by hand.
TEST_F(GeneralConicWindowTest, ShowsTheParameterOfEachKind) {
    const double r2 = std::numbers::sqrt2, r3 = std::numbers::sqrt3, r6 = std::sqrt(6.0);
    const struct {
        const char* name;
        Coefficients k;
        const char* kind;
        double parameter;
        double numerical;   // the numerical eccentricity
    } rows[] = {
        // About (1, 2): 6X^2 + Y^2 = 6, half axes 1 along X and sqrt 6 along Y.
        {"ellipse with a < b", {"5", "4", "2", "-18", "-12", "15"}, "Ellipse", 2 / r6, std::sqrt(5.0 / 6.0)},
        // About (1, -1): -X^2 - 3Y^2 + 3 = 0, half axes sqrt 3 along X and 1 along Y.
        {"ellipse with a > b", {"-2", "-2", "-2", "2", "-2", "1"}, "Ellipse", 2 / r3, std::sqrt(2.0 / 3.0)},
        // About (1, 2): 8X^2 - 2Y^2 = 8, X^2 - Y^2/4 = 1: transverse 1, conjugate 2.
        {"hyperbola opening along X", {"3", "10", "3", "-26", "-22", "27"}, "Hyperbola", 8, std::sqrt(5.0)},
        // The same curve with every sign turned: 2X^2 - 8Y^2 = -8, transverse along Y.
        {"hyperbola opening along Y", {"-3", "-10", "-3", "26", "22", "-27"}, "Hyperbola", 8, std::sqrt(5.0)},
        // y^2 = 4x = 2*2*x.
        {"parabola y^2 = 4x", {"0", "0", "1", "-4", "0", "0"}, "Parabola", 4, 1},
        // (x + y)^2 = 8(x - y): with u = (x + y)/sqrt 2, v = (x - y)/sqrt 2, u^2 = 4 sqrt 2 v.
        {"turned parabola", {"1", "2", "1", "-8", "8", "0"}, "Parabola", 4 * r2, 1},
    };
    // The text after the heading of a listing line; none when no line has it.
    const auto valueAfter = [](const QStringList& listing, const QString& head) {
        for (const QString& line : listing)
            if (line.startsWith(head)) return std::optional<std::string>(line.mid(head.size()).toStdString());
        return std::optional<std::string>();
    };
    const auto fixed4 = [](double v) { return std::optional<std::string>(QString::number(v, 'f', 4).toStdString()); };
    WithWindow([&](GeneralConicWindow& w) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Enter(w, r.k);
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(w.Lbl_Art->Caption(), QString::fromUtf8(r.kind));
            const QStringList listing = Listing(w);
            const auto param = valueAfter(listing, QStringLiteral("param "));
            ASSERT_TRUE(param.has_value());
            EXPECT_NEAR(std::stod(*param), r.parameter, 1e-12 * r.parameter);
            EXPECT_EQ(valueAfter(listing, QStringLiteral("Parameter 2p                  ")), fixed4(r.parameter));
            const auto numerical = valueAfter(listing, QStringLiteral("numecc "));
            ASSERT_TRUE(numerical.has_value());
            EXPECT_NEAR(std::stod(*numerical), r.numerical, 1e-12);
            EXPECT_EQ(valueAfter(listing, QStringLiteral("Numerical eccentricity        ")), fixed4(r.numerical));
            // The list scrolled to its end, where the parameter stands.
            w.Lb_Ergebnis->SetTopIndex(w.Lb_Ergebnis->Items().Count() - 1);
            test::Snapshot(w, QString::fromLatin1(r.name));
        }
    });
}

TEST_F(GeneralConicWindowTest, DegenerateAndEmptyEquationsAreRefusedWithTheirMessage) {
    const struct {
        const char* name;
        Coefficients k;
    } rows[] = {
        {"the point x^2 + y^2 = 0", {"1", "0", "1", "0", "0", "0"}},
        // (x - 0.1)^2 + (y - 0.1)^2 = 0: a single point, not a tiny circle.
        {"the point 1 0 1 -0.2 -0.2 0.02", {"1", "0", "1", "-0.2", "-0.2", "0.02"}},
        {"the line pair xy = 0", {"0", "1", "0", "0", "0", "0"}},
        // (x + y - 1)(x + y + 2) = 0
        {"two parallel lines", {"1", "2", "1", "1", "1", "-2"}},
        // x^2 + 2xy + 4y^2 + x + y + 1 = 0: delta 3, Delta 2.25, no real point.
        {"an ellipse without real points", {"1", "2", "4", "1", "1", "1"}},
        {"no quadratic term", {"0", "0", "0", "2", "-1", "3"}},
    };
    WithWindow([&](GeneralConicWindow& w) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Enter(w, {"5", "4", "2", "-18", "-12", "15"});
            test::Click(w, "Btn_Berechnen");
            const std::size_t before = boxes.Shown().size();
            Enter(w, r.k);
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_TRUE(boxes.Shown()[before].Plain);
            EXPECT_EQ(boxes.Shown()[before].Text, QStringLiteral("No calculation for degenerate conic sections !"));
            EXPECT_EQ(w.Lbl_Art->Caption(), QStringLiteral("Degenerate conic section"));
            EXPECT_TRUE(w.Lbl_Gleichung->Caption().isEmpty());
            EXPECT_EQ(w.Lb_Ergebnis->Items().Count(), 0);
            EXPECT_EQ(GeneralConicValid, 0);
            // "Graph" shows the message again and no graph window.
            test::ModalScript graph;
            test::Click(w, "Btn_Graph");
            EXPECT_TRUE(graph.Shown().empty());
            EXPECT_EQ(boxes.Shown().size(), before + 2);
        }
    });
}

TEST_F(GeneralConicWindowTest, BadInputInEveryFieldIsRefusedAndKeepsTheOtherInputs) {
    const char* const names[] = {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_E", "Ed_F"};
    const char* const bad[] = {"", "   ", "abc", "1E4000", "-1E4000", "2,5,1"};
    WithWindow([&](GeneralConicWindow& w) {
        for (const char* name : names) {
            for (const char* text : bad) {
                SCOPED_TRACE(std::string(name) + " = '" + text + "'");
                Enter(w, {"5", "4", "2", "-18", "-12", "15"});
                test::Click(w, "Btn_Berechnen");
                ASSERT_EQ(w.Lbl_Art->Caption(), QStringLiteral("Ellipse"));
                auto* edit = w.findChild<MaskEdit*>(QString::fromLatin1(name));
                const QString mask = edit->EditMask();
                edit->SetEditMask(QString());
                edit->SetText(QString::fromLatin1(text));
                const std::size_t before = boxes.Shown().size();
                test::ModalScript graph;
                test::Click(w, "Btn_Graph");
                EXPECT_TRUE(graph.Shown().empty());
                ASSERT_EQ(boxes.Shown().size(), before + 1);
                EXPECT_EQ(boxes.Shown()[before].Type, MsgDlgType::Error);
                EXPECT_EQ(w.Lb_Ergebnis->Items().Count(), 0);
                EXPECT_EQ(w.Lbl_Art->Caption(), QStringLiteral("Ellipse"));
                EXPECT_EQ(GeneralConicValid, 0);
                EXPECT_EQ(edit->Text(), QString::fromLatin1(text));
                for (MaskEdit* other : w.Edits()) {
                    if (other != edit) {
                        EXPECT_FALSE(Trim(other->Text()).isEmpty());
                    }
                }
                edit->SetEditMask(mask);
            }
        }
        // A huge integer is a number: the conic it gives is listed without an
        // infinite or undefined value.
        Enter(w, {"5", "4", "2", "-18", "-12", "15"});
        w.Ed_A->SetEditMask(QString());
        w.Ed_A->SetText(QStringLiteral("123456789012345678901234567890"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_Art->Caption(), QStringLiteral("Ellipse"));
        for (const QString& line : Listing(w)) {
            EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << line.toStdString();
        }
    });
}

// The curve handed to the graph window: two formulas in K from -pi to pi,
// the angle it is turned by and the centre it is moved to, while the graph
// window is open; afterwards the flags are down again.
TEST_F(GeneralConicWindowTest, HandsTheCurveToTheGraphWindow) {
    const struct {
        const char* name;
        Coefficients k;
        const char *x, *y;   // null: not compared
        double angle, cx, cy;
    } rows[] = {
        // a = 1 along the axis of the eigenvalue 6, b = sqrt 6, both semi-axis squares positive.
        {"the default ellipse", {"5", "4", "2", "-18", "-12", "15"}, "-1.00000*COS(K)", "-2.44949*SIN(K)",
         std::atan(4.0 / 3.0) / 2 * 180 / std::numbers::pi, 1, 2},
        {"x^2 - y^2 = 1", {"1", "0", "-1", "0", "0", "-1"}, "1.00000/COS(K)", "-1.00000*TAN(K)", 0, 0, 0},
        // y^2 - x^2/4 = 1: the axis of the eigenvalue 1 is the y axis and the
        // transverse one; its half axis 1 goes with 1/cos K, the conjugate 2 with tan K.
        {"y^2 - x^2/4 = 1", {"-0.25", "0", "1", "0", "0", "-1"}, "1.00000/COS(K)", "-2.00000*TAN(K)", 90, 0, 0},
        // 4x^2 - y^2 + 4 = 0 is y^2/4 - x^2 = 1: the transverse half axis 2 lies along y,
        // so the frame turns by 90 degrees and x(K) carries the 2.
        {"y^2/4 - x^2 = 1", {"4", "0", "-1", "0", "0", "4"}, "-2.00000/COS(K)", "1.00000*TAN(K)", 90, 0, 0},
        // (y - 1)^2 = 4(x - 1): drawn about its vertex (1, 1).
        {"(y - 1)^2 = 4(x - 1)", {"0", "0", "1", "-4", "-2", "5"}, nullptr, nullptr, 180, 1, 1},
    };
    WithWindow([&](GeneralConicWindow& w) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            Enter(w, r.k);
            test::ModalScript graph;
            graph.Expect(QStringLiteral("Form2"), [&](Form&) {
                ASSERT_TRUE(GraphFormulaList);
                ASSERT_EQ(GraphFormulaList->size(), 2);
                if (r.x) {
                    EXPECT_EQ((*GraphFormulaList)[0], QString::fromLatin1(r.x));
                    EXPECT_EQ((*GraphFormulaList)[1], QString::fromLatin1(r.y));
                } else {
                    EXPECT_TRUE((*GraphFormulaList)[0].endsWith(QStringLiteral("*K^2")));
                }
                EXPECT_NEAR(GeneralConicAngle, r.angle, 1e-9);
                EXPECT_NEAR(GeneralConicCentreX, r.cx, 1e-9);
                EXPECT_NEAR(GeneralConicCentreY, r.cy, 1e-9);
                EXPECT_EQ(ConicSectionsGraph, 1);
                EXPECT_EQ(ParametricCurveMode, 1);
                EXPECT_EQ(RadianMode, 1);
                EXPECT_DOUBLE_EQ(CurveParamFrom, -std::numbers::pi);
                EXPECT_DOUBLE_EQ(CurveParamTo, std::numbers::pi);
                EXPECT_DOUBLE_EQ(ParameterRangeOverPi, 2);
            });
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(graph.Shown(), std::vector<QString>{QStringLiteral("Form2")});
            EXPECT_EQ(ConicSectionsGraph, 0);
            EXPECT_EQ(ParametricCurveMode, 0);
            EXPECT_FALSE(GraphFormulaList);
            EXPECT_TRUE(boxes.Shown().empty());
        }
    });
}

}  // namespace
}  // namespace kv
