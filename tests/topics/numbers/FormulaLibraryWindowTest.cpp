// The formula library window driven from the main menu: the fresh window,
// the examples in both decimal forms, calculations and their failures,
// storing, selecting, editing and deleting formulae, deleting variables and
// the popup menus.
#include <QClipboard>

#include "FormulaLibraryFixture.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/NumberText.h"
#include "support/BaseScripts.h"

namespace kv {
namespace {

using test::FormulaLibraryTest;
using FormulaLibraryWindowTest = FormulaLibraryTest;

// The result field's number after " = ".
long double ResultValue(const SelfDefinedLibraryWindow& window) {
    // Works only on a text that contains " = ", with or without a name before it. For "S = 8" the
    // sign is found at 1, and skipping its three characters leaves "8" for the conversion.
    const QString text = window.Ed_Erg->Text();
    return StrToFloat(text.mid(text.indexOf(QStringLiteral(" = ")) + 3));
}

// No library is written beforehand, so the window has to manage with what a newly started program
// has in its folder.
TEST_F(FormulaLibraryWindowTest, AFreshProgramOpensTheEmptyDefaultLibraryShowingFormulaeAndVariables) {
    Run([&](SelfDefinedLibraryWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ Formbibl.fmv ]"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Formula library for self-defined functions"));
        // The five lists belong to one library: formulae with their designations, and variables
        // with their values and texts.
        for (ListBox* list : {w.Lb_Formel, w.Lb_Formel_Text, w.Lb_Variable, w.Lb_Wert, w.Lb_Variable_Text})
            EXPECT_EQ(list->Items().Count(), 0) << list->Name().toStdString();
        // layout 2: formulae and variable names
        EXPECT_TRUE(w.Gb_Links->Visible());
        EXPECT_TRUE(w.Gb_Rechts->Visible());
        EXPECT_FALSE(w.Lb_Formel_Text->Visible());
        EXPECT_FALSE(w.Lb_Wert->Visible());
        EXPECT_EQ(w.Lb_Variable->Width(), 185);
        // Editing, deleting and renaming need a selected entry, so the buttons here and the menu
        // items below are off while the lists are empty. Defining a variable needs none and stays
        // available.
        for (QWidget* c : std::initializer_list<QWidget*>{w.Btn_Bearbeiten, w.Btn_Form_Loeschen, w.Btn_Formel_Text,
                                                          w.Btn_Aendern, w.Btn_Var_Loeschen})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        for (MenuItem* m : {w.Formelbearbeiten1, w.Formelloeschen1, w.Formelbezeichnung1, w.Variablendern1,
                            w.Variableloeschen1})
            EXPECT_FALSE(m->Enabled()) << m->Name().toStdString();
        EXPECT_TRUE(w.Btn_Def->isEnabled());
        // The library of the start is the first recent entry, before "&Exit".
        EXPECT_EQ(test::Caption(w, "RecentLibrary1"), QStringLiteral("&1 ") + LibraryPath("Formbibl.fmv"));
        EXPECT_EQ(test::Caption(w, "Beenden1"), QStringLiteral("&Exit"));
        test::Snapshot(w, QStringLiteral("fresh"));
    });
    // Checked after Run, so that a message shown while the window closes would be noticed too.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FormulaLibraryWindowTest, TheExamplesComputeTheirFirstFormula) {
    Run([&](SelfDefinedLibraryWindow& w) {
        // Loading an example also selects its first formula and calculates it, which is why a
        // result stands there without a click on the calculate button.
        test::Trigger(w, "BeispielPhysik1");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral("R = 60"));   // 24 / 0.4
        EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ Physik.fmv ]"));
        // A formula taken from the list shows its name in the label; the name field is hidden
        // until a formula is defined or edited.
        EXPECT_FALSE(w.Ed_Links->Visible());
        EXPECT_EQ(w.Lbl_Links->Caption(), QStringLiteral("R"));
        EXPECT_EQ(Items(w.Lb_Formel).front(), QStringLiteral("R = \tU/I"));
        EXPECT_EQ(Items(w.Lb_Wert), (QStringList{"30", "700", "9.81", "100", "0.4", "990", "2.55", "24", "12"}));
        EXPECT_EQ(w.Lbl_Text_Unten->Caption(), QStringLiteral("Designation:  Resistor [Ohm]"));
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("ALPHA = 30"));
        // The files on disk are read here, so loading an example must also write its library into
        // the Formulas folder.
        EXPECT_EQ(FileLines("Physik.fmw"), Items(w.Lb_Wert));
        EXPECT_EQ(FileLines("Physik.fmt").front(), QStringLiteral("Angle [\u00B0]"));
        EXPECT_EQ(FileLines("Physik.fmf")[2], QStringLiteral("V = \t(2*G*H)^0.5"));
        test::Snapshot(w, QStringLiteral("physics"));

        // A change to the example library is undone by loading it again.
        test::Trigger(w, "BeispielMathe1");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral("C^2 = 34"));   // 5^2 + 3^2
        Store(w, QStringLiteral("D"), QStringLiteral("A-B"));
        // Storing writes the file at once: the example's five formulae and the new D make six
        // lines while the window is still open.
        EXPECT_EQ(FileLines("Mathe.fmf").size(), 6);
        test::Trigger(w, "BeispielMathe1");
        // Loading the example again replaces the stored files as well as the lists, so the sixth
        // line is gone from both.
        EXPECT_EQ(FileLines("Mathe.fmf").size(), 5);
        EXPECT_EQ(w.Lb_Formel->Items().Count(), 5);
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral("C^2 = 34"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FormulaLibraryWindowTest, TheExamplesInTheCommaLocale) {
    // Set before the window opens, because the example's numbers are written in the form that
    // holds when it is loaded.
    test::ScopedDecimalSeparator comma(u',');
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielPhysik1");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral("R = 60"));
        EXPECT_EQ(FileLines("Physik.fmw")[4], QStringLiteral("0,4"));
        // The exponent inside the formula changes its decimal sign as well, not only the entries
        // of the value list. Otherwise the formula could not be read in this locale.
        EXPECT_EQ(FileLines("Physik.fmf")[2], QStringLiteral("V = \t(2*G*H)^0,5"));
        // V = (2 * 9.81 * 100)^0.5
        test::Choose(w, "Lb_Formel", 2);
        // Only the leading digits are compared, so the test does not depend on how many places the
        // result field shows.
        EXPECT_TRUE(w.Ed_Erg->Text().startsWith(QStringLiteral("V = 44,294469180"))) << w.Ed_Erg->Text().toStdString();
        test::Trigger(w, "BeispielMathe1");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral("C^2 = 34"));
        EXPECT_EQ(Items(w.Lb_Wert).back(), QStringLiteral("3,35"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The mathematics example's variables: A 5, AX 10, AY 30, AZ 40, B 3, P 6, Q 3, X 3.35.
TEST_F(FormulaLibraryWindowTest, CalculatesTypedFormulaeWithTheVariables) {
    // An empty name is a valid case: the result then begins directly with " = ".
    struct Case {
        const char* name;
        const char* formula;
        long double value;
        bool radians;
    };
    const Case cases[] = {
        {"S", "A+B", 8, false},
        {"", "(AX)^2+(AY)^2+(AZ)^2", 2600, false},
        {"", "2.5*A", 12.5L, false},
        {"", "X*2", 6.7L, false},
        {"", "PI*A^2", 25 * 3.141592653589793L, false},
        {"", "E*A", 5 * 2.718281828459045L, false},
        {"", "SIN(AY)", 0.5L, false},
        {"", "SIN(PI/P)", 0.5L, true},
        {"", "-P/2+((P/2)^2-Q)^0.5", -3 + 2.449489742783178L, false},
    };
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.formula);
            test::Click(w, "Btn_Def_Formel");
            EXPECT_TRUE(w.Ed_Links->Visible());
            EXPECT_FALSE(w.Lbl_Links->Visible());
            w.Ed_Links->SetText(QString::fromLatin1(c.name));
            w.Ed_Formel->SetText(QString::fromLatin1(c.formula));
            // Set for each case, so that the radians needed by SIN(PI/P) do not carry over to the
            // formulae after it.
            w.Chb_rad->SetChecked(c.radians);
            test::Click(w, "Btn_Berechnen");
            // Checks the form that ResultValue relies on before the number is taken from the text.
            EXPECT_TRUE(w.Ed_Erg->Text().startsWith(QString::fromLatin1(c.name) + QStringLiteral(" = ")))
                << w.Ed_Erg->Text().toStdString();
            // The last case solves a quadratic equation with P = 6 and Q = 3: -3 + (9 - 3)^0.5 =
            // -3 + 2.449..., about -0.551.
            EXPECT_NEAR(static_cast<double>(ResultValue(w)), static_cast<double>(c.value), 1e-8);
        }
        // A formula without variables, the name field left empty.
        test::Click(w, "Btn_Def_Formel");
        w.Ed_Formel->SetText(QStringLiteral("2+3"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" = 5"));
        // The first variable is selected by the calculation.
        EXPECT_EQ(w.Lb_Variable->ItemIndex(), 0);
        // Typed letters are capitals; a typed comma becomes a point.
        w.Ed_Formel->SetText(QString());
        // The focus is needed for the step further down as well: moving it to Pan_Oben tests the
        // leaving of this field only if the field had it before.
        w.Ed_Formel->setFocus();
        // Sent as key presses, because capitals and the decimal sign are settled while typing. The
        // formula set by SetText elsewhere does not show this.
        QTest::keyClicks(w.Ed_Formel, QStringLiteral("a*1,5"));
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("A*1.5"));
        // Leaving the formula line clears the result.
        w.Ed_Erg->SetText(QStringLiteral("x"));
        w.Pan_Oben->setFocus();
        EXPECT_EQ(w.Ed_Erg->Text(), QString());
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FormulaLibraryWindowTest, TheCommaLocaleCalculatesWithTheComma) {
    test::ScopedDecimalSeparator comma(u',');
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        test::Click(w, "Btn_Def_Formel");
        w.Ed_Formel->SetText(QStringLiteral("2,5*A+X"));
        test::Click(w, "Btn_Berechnen");
        // 2.5 * 5 + 3.35 = 12.5 + 3.35 = 15.85, shown with the comma.
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" = 15,85"));
        // A typed comma stays a comma.
        w.Ed_Formel->SetText(QString());
        w.Ed_Formel->setFocus();
        QTest::keyClicks(w.Ed_Formel, QStringLiteral("1,5"));
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("1,5"));
    });
}

TEST_F(FormulaLibraryWindowTest, FailedCalculations) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        // The last member is the number of the expected message, or -1 for none. An empty or
        // marked formula gives the text without a leading space, one that fails the check gives it
        // with the space.
        const std::tuple<const char*, const char*, int> cases[] = {
            {"", "Error in formula !", 151},
            {"A+?", "Error in formula !", 151},
            {"A+W", " Error in formula !", 151},   // W is no variable
            {"A*(B", " Error in formula !", 151},
            {"LN(B-A)", "ERROR", -1},               // the logarithm of -2 is not defined
        };
        for (const auto& [formula, text, message] : cases) {
            SCOPED_TRACE(formula);
            // The boxes are collected over the whole test, so each case counts from the number
            // already shown.
            const std::size_t before = boxes.Shown().size();
            w.Ed_Formel->SetText(QString::fromLatin1(formula));
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(w.Ed_Erg->Text(), QString::fromLatin1(text));
            EXPECT_EQ(BoxesSince(before), message < 0 ? std::vector<int>{} : std::vector<int>{message});
            // The last box may be looked at only where one is expected, since back() needs a list
            // that is not empty.
            if (message > 0) {
                EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
            }
        }
    });
}

// A stored formula whose name is no longer a variable fails quietly when it
// is chosen from the list or edited, and with message 151 when calculated.
TEST_F(FormulaLibraryWindowTest, AStoredFormulaWithAnUndefinedNameShowsConstantNotDefined) {
    // Written before Run, because the window reads the default library when it opens. The lists
    // are names, values, variable texts, formulae and designations; a single space stands for a
    // blank text and keeps the lines paired.
    WriteLibrary(QStringLiteral("Formbibl"),
                 {QStringList{"A"}, QStringList{"2"}, QStringList{" "}, QStringList{"Y = \tA+W", "Z = \t3*A"},
                  QStringList{"sum", " "}});
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Choose(w, "Lb_Formel", 0);
        // The failure text takes the place of the whole result, so the name Y appears only in the
        // label.
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" Constant not defined"));
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("A+W"));
        EXPECT_EQ(w.Lbl_Links->Caption(), QStringLiteral("Y"));
        EXPECT_EQ(w.Lbl_Text_Unten->Caption(), QStringLiteral("Designation:  sum"));
        test::Click(w, "Btn_Bearbeiten");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" Constant not defined"));
        EXPECT_TRUE(boxes.Shown().empty());
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" Error in formula !"));
        // Counted from the start of the test: the one box comes from the calculate button, none
        // from choosing or editing.
        EXPECT_EQ(BoxesSince(0), std::vector<int>{151});
        // The second formula computes; its designation is blank.
        test::Choose(w, "Lb_Formel", 1);
        // 3 * 2 = 6. The failed formula before it must leave nothing behind that disturbs this
        // one.
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral("Z = 6"));
        // The name field was opened by the edit button above; choosing another formula has to hide
        // it again.
        EXPECT_FALSE(w.Ed_Links->Visible());
        EXPECT_EQ(w.Lbl_Text_Unten->Caption(), QStringLiteral("Designation:  ------------"));
        // Edit shows the name in both places and computes under the name field's text.
        test::Click(w, "Btn_Bearbeiten");
        EXPECT_TRUE(w.Ed_Links->Visible());
        EXPECT_TRUE(w.Lbl_Links->Visible());
        // Trimmed because only the name matters here, not spaces left over from the stored line.
        EXPECT_EQ(w.Ed_Links->Text().trimmed(), QStringLiteral("Z"));
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral("Z = 6"));
        // The menu entry edits as the button does: quietly for a formula that fails.
        w.Lb_Formel->SetItemIndex(0);
        // The result still shows Z = 6 at this point, so the texts below prove that the menu item
        // loaded and calculated the first formula.
        test::Trigger(w, "Formelbearbeiten1");
        EXPECT_EQ(w.Ed_Formel->Text(), QStringLiteral("A+W"));
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" Constant not defined"));
        // Still the single message from the calculate button.
        EXPECT_EQ(boxes.Shown().size(), 1u);
        // The result field never keeps the focus.
        w.Ed_Erg->setFocus();
        EXPECT_TRUE(w.Pan_Oben->hasFocus());
    });
}

TEST_F(FormulaLibraryWindowTest, AValueThatIsNoNumberStopsWithTheConversionError) {
    // The value 2x is accepted when the library is loaded and fails only when a formula uses A.
    // The two empty lists mean a library without formulae.
    WriteLibrary(QStringLiteral("Formbibl"), {QStringList{"A"}, QStringList{"2x"}, QStringList{" "}, {}, {}});
    Run([&](SelfDefinedLibraryWindow& w) {
        w.Ed_Formel->SetText(QStringLiteral("A+1"));
        test::Click(w, "Btn_Berechnen");
        // A failed assertion leaves only this script, not the test, so Run still closes the
        // window. It also guards the access to the first box below.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_EQ(w.Ed_Erg->Text(), QString());
        test::Click(w, "Btn_Form_Speichern");
        // Storing meets the same conversion error, which brings a second box, and it stops before
        // a line is added to the list.
        EXPECT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(w.Lb_Formel->Items().Count(), 0);
    });
    // Neither the failed commands nor closing the window may alter the value in the file.
    EXPECT_EQ(FileLines("Formbibl.fmw"), QStringList{"2x"});
}

TEST_F(FormulaLibraryWindowTest, StoresEachFormulaOnce) {
    Run([&](SelfDefinedLibraryWindow& w) {
        // Stored formulae are checked against the variables, so A has to exist before A+1 can be
        // accepted.
        DefineVariable(w, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("first"));
        Store(w, QStringLiteral("S"), QStringLiteral("A+1"));
        EXPECT_EQ(Items(w.Lb_Formel), QStringList{"S = \tA+1"});
        // A new formula gets a single space as its designation. Without that line the two lists
        // would no longer match by index.
        EXPECT_EQ(Items(w.Lb_Formel_Text), QStringList{" "});
        EXPECT_EQ(w.Lb_Formel->ItemIndex(), 0);
        for (QWidget* c : std::initializer_list<QWidget*>{w.Btn_Bearbeiten, w.Btn_Form_Loeschen, w.Btn_Formel_Text})
            EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_TRUE(w.Formelbezeichnung1->Enabled());
        // An empty name field stores the formula under Y.
        Store(w, QString(), QStringLiteral("2*A"));
        EXPECT_EQ(Items(w.Lb_Formel), (QStringList{"S = \tA+1", "Y = \t2*A"}));
        EXPECT_EQ(w.Lb_Formel->ItemIndex(), 1);
        // List and file must agree after each stored formula, without waiting for the window to
        // close.
        EXPECT_EQ(FileLines("Formbibl.fmf"), Items(w.Lb_Formel));
        EXPECT_EQ(FileLines("Formbibl.fmk"), (QStringList{" ", " "}));
        EXPECT_TRUE(boxes.Shown().empty());
        // The same name and formula again, also in other letters' case.
        Store(w, QString(), QStringLiteral("2*A"));
        Store(w, QStringLiteral("s"), QStringLiteral("a+1"));
        // The first repeat shows that the empty name was compared as Y, the second that s = a+1
        // equals S = A+1.
        EXPECT_EQ(BoxesSince(0), (std::vector<int>{75, 75}));
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Information);
        // Refused formulae.
        Store(w, QStringLiteral("T"), QStringLiteral("A+"));
        Store(w, QStringLiteral("T"), QString());
        Store(w, QStringLiteral("T"), QStringLiteral("A+W"));
        // Counting starts at 2 to pass over the two messages about duplicates. An unfinished
        // formula, an empty one and one with the unknown W each bring message 151.
        EXPECT_EQ(BoxesSince(2), (std::vector<int>{151, 151, 151}));
        EXPECT_EQ(w.Lb_Formel->Items().Count(), 2);
        // The popup entry "Save" of the formula line stores too.
        w.Ed_Links->SetText(QStringLiteral("U"));
        w.Ed_Formel->SetText(QStringLiteral("A^3"));
        // The menu entry takes whatever stands in the name and formula fields, so they are filled
        // directly here without Store.
        test::Trigger(w, "PopFormelSpeichern");
        EXPECT_EQ(Items(w.Lb_Formel).back(), QStringLiteral("U = \tA^3"));
    });
}

// A value small enough to be written with "E-" counts as 0.
TEST_F(FormulaLibraryWindowTest, ATinyValueIsSubstitutedAsZero) {
    Run([&](SelfDefinedLibraryWindow& w) {
        DefineVariable(w, QStringLiteral("T"), QStringLiteral("0.000001"), QString());
        // The list keeps the text as it was typed; the zero arises only when the value is put into
        // a formula.
        EXPECT_EQ(Items(w.Lb_Wert), QStringList{"0.000001"});
        w.Ed_Formel->SetText(QStringLiteral("T+1"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" = 1"));
    });
}

TEST_F(FormulaLibraryWindowTest, DeletingFormulae) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        // Copies taken before anything is deleted; the expected lists below are built from them.
        const QStringList formulae = Items(w.Lb_Formel), texts = Items(w.Lb_Formel_Text);
        // No keeps the formula and selects the first one.
        test::Choose(w, "Lb_Formel", 2);
        boxes.Answer(mrNo);
        test::Click(w, "Btn_Form_Loeschen");
        EXPECT_EQ(BoxesSince(0), std::vector<int>{146});
        EXPECT_EQ(Items(w.Lb_Formel), formulae);
        // Even a refused deletion moves the selection, from 2 to 0, so the deletion below has to
        // choose its formula again.
        EXPECT_EQ(w.Lb_Formel->ItemIndex(), 0);
        // Yes removes it with its designation and selects the one before.
        test::Choose(w, "Lb_Formel", 2);
        boxes.Answer(mrYes);
        test::Trigger(w, "Formelloeschen1");
        QStringList expected = formulae, expectedTexts = texts;
        expected.removeAt(2);
        expectedTexts.removeAt(2);
        EXPECT_EQ(Items(w.Lb_Formel), expected);
        EXPECT_EQ(Items(w.Lb_Formel_Text), expectedTexts);
        // Index 2 was removed, so the selection goes to 2 - 1 = 1.
        EXPECT_EQ(w.Lb_Formel->ItemIndex(), 1);
        // Formulae and designations are saved together. If only one file were written, the texts
        // would belong to the wrong formulae at the next start.
        EXPECT_EQ(FileLines("Mathe.fmf"), expected);
        EXPECT_EQ(FileLines("Mathe.fmk"), expectedTexts);
        // Deleting the first selects the new first; deleting all disables the commands.
        while (w.Lb_Formel->Items().Count() > 0) {
            // The loop ends only because each pass removes a formula, and each pass queues one
            // answer for its one question.
            w.Lb_Formel->SetItemIndex(0);
            boxes.Answer(mrYes);
            test::Trigger(w, "PopFormLoeschen");
        }
        EXPECT_FALSE(w.Btn_Form_Loeschen->isEnabled());
        EXPECT_FALSE(w.Formelloeschen1->Enabled());
        EXPECT_EQ(w.Lbl_Text_Unten->Caption(), QString());
        EXPECT_EQ(FileLines("Mathe.fmf"), QStringList());
    });
    // An answer left over would mean that one of the deletions did not ask.
    EXPECT_EQ(boxes.PendingAnswers(), 0);
}

// A library made for deletions: A and B are used by formulae, C by one, D by none. The formula
// AB+1 contains the letters of A and B but uses neither, since AB is a name of its own.
class DeletingVariables : public FormulaLibraryTest {
protected:
    // The base class starts the program first; the files are then in place before a test opens the
    // window and reads them.
    void SetUp() override {
        FormulaLibraryTest::SetUp();
        WriteLibrary(QStringLiteral("Formbibl"),
                     {QStringList{"A", "B", "C", "D"}, QStringList{"1", "2", "3", "4"}, QStringList{"a", "b", "c", "d"},
                      QStringList{"Y = \tA+B", "Z = \tC*2", "W = \tB^2", "V = \tAB+1"},
                      QStringList{"one", "two", "three", "four"}});
    }
};

TEST_F(DeletingVariables, YesTwiceDeletesTheFormulaeThatUseIt) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Choose(w, "Lb_Variable", 1);
        // Two answers are queued because B is in use: the first question is about the variable,
        // the second about the formulae that contain it.
        boxes.Answer(mrYes).Answer(mrYes);
        test::Click(w, "Btn_Var_Loeschen");
        EXPECT_EQ(BoxesSince(0), (std::vector<int>{147, 148}));
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\rDo you really want to delete this variable [ B ] ?"));
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "C", "D"}));
        EXPECT_EQ(Items(w.Lb_Wert), (QStringList{"1", "3", "4"}));
        EXPECT_EQ(Items(w.Lb_Variable_Text), (QStringList{"a", "c", "d"}));
        // B stood at index 1, so the selection moves to the entry before it, as with formulae.
        EXPECT_EQ(w.Lb_Variable->ItemIndex(), 0);
        // A+B and B^2 are removed. V stays, because its AB must be compared as a whole name and
        // not letter by letter.
        EXPECT_EQ(Items(w.Lb_Formel), (QStringList{"Z = \tC*2", "V = \tAB+1"}));
        // The designations one and three leave with their formulae, so two and four still stand
        // beside the right lines.
        EXPECT_EQ(Items(w.Lb_Formel_Text), (QStringList{"two", "four"}));
        EXPECT_EQ(w.Lb_Formel->ItemIndex(), 0);
        EXPECT_EQ(FileLines("Formbibl.fmv"), (QStringList{"A", "C", "D"}));
        EXPECT_EQ(FileLines("Formbibl.fmk"), (QStringList{"two", "four"}));
    });
}

TEST_F(DeletingVariables, NoToTheSecondQuestionKeepsTheFormulae) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Choose(w, "Lb_Variable", 0);
        boxes.Answer(mrYes).Answer(mrNo);
        test::Trigger(w, "Variableloeschen1");
        // The second question is asked whenever formulae use the variable; No answers only for
        // them, and A itself is already given up.
        EXPECT_EQ(BoxesSince(0), (std::vector<int>{147, 148}));
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"B", "C", "D"}));
        EXPECT_EQ(w.Lb_Formel->Items().Count(), 4);
        // The formula that used A no longer computes.
        test::Choose(w, "Lb_Formel", 0);
        // Y = A+B stays in the list as it was and is found to be undefined when it is chosen.
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" Constant not defined"));
        // A variable no formula uses goes after the first question.
        w.Lb_Variable->SetItemIndex(2);
        boxes.Answer(mrYes);
        test::Trigger(w, "PopVarLoeschen");
        // The first two boxes belong to A. D brings only message 147, since there is no formula to
        // ask about.
        EXPECT_EQ(BoxesSince(2), std::vector<int>{147});
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"B", "C"}));
        // D was the last of three at index 2, which leaves C at index 1 selected for the next
        // deletion.
        EXPECT_EQ(w.Lb_Variable->ItemIndex(), 1);
        // No to the first question changes nothing.
        boxes.Answer(mrNo);
        test::Click(w, "Btn_Var_Loeschen");
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"B", "C"}));
        // Deleting the last variables disables their commands.
        boxes.Answer(mrYes).Answer(mrYes).Answer(mrYes).Answer(mrYes);
        // Each click uses two of the four answers. C goes first with Z = C*2, then B with Y = A+B
        // and W = B^2, where one question covers both formulae.
        test::Click(w, "Btn_Var_Loeschen");
        test::Click(w, "Btn_Var_Loeschen");
        EXPECT_EQ(w.Lb_Variable->Items().Count(), 0);
        EXPECT_FALSE(w.Btn_Aendern->isEnabled());
        EXPECT_FALSE(w.Variableloeschen1->Enabled());
        EXPECT_EQ(w.Lbl_Wert->Caption(), QString());
        EXPECT_EQ(w.Lbl_Text->Caption(), QString());
        // The only formula left is the one that used none of the deleted variables, with its own
        // designation beside it.
        EXPECT_EQ(Items(w.Lb_Formel), QStringList{"V = \tAB+1"});
        EXPECT_EQ(Items(w.Lb_Formel_Text), QStringList{"four"});
    });
    EXPECT_EQ(boxes.PendingAnswers(), 0);
}

TEST_F(DeletingVariables, VariableListClicksAndThePopupMenus) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Choose(w, "Lb_Variable", 2);
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("C = 3"));
        EXPECT_EQ(w.Lbl_Text->Caption(), QStringLiteral("c"));
        // The handler is called directly, because it prepares the entries for the current
        // selection and no open menu is needed to check them.
        w.PopupMenu1Popup(w.PopupMenu1);
        EXPECT_EQ(w.PopVariable->Caption(), QStringLiteral("C = 3"));
        EXPECT_TRUE(w.PopVarLoeschen->Visible());
        test::Choose(w, "Lb_Formel", 1);
        w.PopupMenu2Popup(w.PopupMenu2);
        EXPECT_EQ(w.PopFormText->Caption(), QStringLiteral("Text:  two"));
        // A double click adds the name after an operator or to an empty line.
        const std::pair<const char*, const char*> lines[] = {{"", "C"}, {"2*", "2*C"}, {"(", "(C"}, {"A", "A"},
                                                             {"A)", "A)"}};
        // The name is added only where an operand may follow. After A or a closing bracket it
        // would make an invalid formula, so the line stays as it is.
        for (const auto& [line, after] : lines) {
            w.Ed_Formel->SetText(QString::fromLatin1(line));
            // The line and the selection are set anew for each case, so one double click cannot
            // influence the next.
            w.Lb_Variable->SetItemIndex(2);
            // A list receives mouse events on its viewport, and the position has to lie on the
            // item for the click to count as one on C.
            QTest::mouseDClick(w.Lb_Variable->viewport(), Qt::LeftButton, Qt::NoModifier,
                               w.Lb_Variable->visualItemRect(w.Lb_Variable->item(2)).center());
            EXPECT_EQ(w.Ed_Formel->Text(), QString::fromLatin1(after)) << line;
        }
    });
}

TEST_F(DeletingVariables, ThePopupMenusShowNothingForEmptyLists) {
    // Five empty lists overwrite the library written by SetUp, so the window opens with neither
    // variables nor formulae.
    WriteLibrary(QStringLiteral("Formbibl"), {});
    Run([&](SelfDefinedLibraryWindow& w) {
        w.PopupMenu1Popup(w.PopupMenu1);
        w.PopupMenu2Popup(w.PopupMenu2);
        // With nothing selected there is nothing to name, change or delete, so the entries are
        // hidden and not merely disabled.
        for (MenuItem* m : {w.PopVariable, w.PopVarAendern, w.PopVarLoeschen, w.PopFormText, w.PopFormBearbeiten,
                            w.PopFormLoeschen})
            EXPECT_FALSE(m->Visible()) << m->Name().toStdString();
    });
}

TEST_F(FormulaLibraryWindowTest, HelpCopyAndClosingByTheExitItem) {
    test::HelpRecorder help;
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "Hilfe1");
        // The picture is a second way to the help, so two requests are expected together with the
        // menu item.
        QTest::mouseClick(w.Image3, Qt::LeftButton);
        test::Trigger(w, "InZwischenablagekopieren1");
        // The copied image covers the client area only, without the window's frame.
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(w.ClientWidth(), w.ClientHeight()));
    });
    ASSERT_EQ(help.Requests().size(), 2u);
    EXPECT_EQ(help.Requests()[0].Context, 2830);
    // Run is not used here because it closes the window by Esc. Each pass opens a new window and
    // leaves it by the named command alone.
    for (const char* how : {"Beenden1", "Btn_Fertig"}) {
        modal.Expect(QStringLiteral("Form125"), [how](Form& form) {
            if (std::string_view(how) == "Btn_Fertig") test::Click(form, how);
            else test::Trigger(form, how);
        });
        test::Trigger(*gMainWindow, "M_Formelbibliothek");
        test::ProcessDeferredDeletes();
        // The deferred deletions have to run first, since the window is destroyed only after its
        // command has returned. The global pointer must then be null so that the next pass can
        // open a new one.
        EXPECT_EQ(gSelfDefinedLibraryWindow, nullptr) << how;
    }
}

}  // namespace
}  // namespace kv
