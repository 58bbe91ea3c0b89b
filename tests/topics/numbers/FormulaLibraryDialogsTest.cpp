// The formula library's three dialogs driven from its window: defining and
// changing variables (reserved and defined names, the sorted rows, the value
// field in both decimal forms), the formula designation and the layouts.
#include "FormulaLibraryFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/FileSave.h"
#include "support/SmallFileSystem.h"

namespace kv {
namespace {

using test::FormulaLibraryTest;
using FormulaLibraryDialogs = FormulaLibraryTest;

// Opens the library window through Run, starts its dialogs by command name, and fills and closes
// each one inside a callback. Once the callback is done, the same test reads the result back from
// the window's lists and labels, from the library files on disk or from the ini value. Variables
// live in parallel lists, so a name, its value and its text must share one row, and a library file
// repeats its list line by line. Message boxes pile up in boxes, so a test either expects none or
// counts from a remembered size. DefineVariableMode, gVariableDefinitionDialog, ListFilePath and
// GlobalIni are state shared with the code under test.
TEST_F(FormulaLibraryDialogs, DefiningAVariableKeepsTheRowsTogether) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        InDialog<VariableDefinitionDialog>(w, "Btn_Def", "Form126", [&](VariableDefinitionDialog& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("Definition of variables"));
            EXPECT_EQ(Panel(1), QStringLiteral(" Formula library for self-defined functions"));
            EXPECT_EQ(DefineVariableMode, 1);
            // An untouched value field stands for 0 with six decimals.
            EXPECT_EQ(StripBlanks(d.Ed_Wert->Text()), QStringLiteral("0.000000"));
            EXPECT_TRUE(d.Ed_Bez->hasFocus());
            // Typed in lower case on purpose: the field turns the name into capitals, and the row
            // and the formula further down use AB.
            d.Ed_Bez->SetText(QStringLiteral("ab"));
            EXPECT_EQ(d.Ed_Bez->Text().trimmed(), QStringLiteral("AB"));
            // Enter moves to the value field with its text selected: typing replaces it.
            QTest::keyClick(d.Ed_Bez, Qt::Key_Return);
            ASSERT_TRUE(d.Ed_Wert->hasFocus());
            QTest::keyClicks(d.Ed_Wert, QStringLiteral("-12.5"));
            d.Ed_Text->SetText(QStringLiteral("between A and AX"));
            test::Snapshot(d, QStringLiteral("define"));
            test::Click(d, "Btn_Uebernehmen");
        });
        EXPECT_EQ(DefineVariableMode, 0);
        EXPECT_EQ(Panel(1), QString());
        EXPECT_EQ(gVariableDefinitionDialog, nullptr);
        // Names are kept sorted, so AB goes between A in row 0 and AX, which moves from row 1 to
        // row 2. The value and the text have to be inserted at the same row; appended at the end,
        // they would leave AB showing the 10 that belongs to AX.
        const int row = 1;
        EXPECT_EQ(w.Lb_Variable->Items()[row], QStringLiteral("AB"));
        EXPECT_EQ(w.Lb_Wert->Items()[row], QStringLiteral("-12.500000"));
        EXPECT_EQ(w.Lb_Variable_Text->Items()[row], QStringLiteral("between A and AX"));
        EXPECT_EQ(w.Lb_Wert->Items()[row + 1], QStringLiteral("10"));   // AX keeps its value
        // One file per list: fmv holds the names, fmw the values and fmt the texts. Line n of each
        // belongs to row n, so all three are compared in full.
        EXPECT_EQ(FileLines("Mathe.fmv"), Items(w.Lb_Variable));
        EXPECT_EQ(FileLines("Mathe.fmw"), Items(w.Lb_Wert));
        EXPECT_EQ(FileLines("Mathe.fmt"), Items(w.Lb_Variable_Text));
        // Back in the window: the first formula and variable, an empty formula line.
        Activate(w);
        EXPECT_EQ(w.Lb_Formel->ItemIndex(), 0);
        EXPECT_EQ(w.Lb_Variable->ItemIndex(), 0);
        EXPECT_EQ(w.Ed_Formel->Text(), QString());
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("A = 5"));
        // The new variable computes.
        w.Ed_Formel->SetText(QStringLiteral("AB*2"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" = -25"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// With a comma as decimal separator, the value must survive the whole way from the field through
// the list and the file into the calculation. The separator is set before the window opens and
// stays in force until the last file check.
TEST_F(FormulaLibraryDialogs, TheValueFieldOfTheCommaLocale) {
    test::ScopedDecimalSeparator comma(u',');
    Run([&](SelfDefinedLibraryWindow& w) {
        InDialog<VariableDefinitionDialog>(w, "Variabledefinieren1", "Form126", [&](VariableDefinitionDialog& d) {
            EXPECT_EQ(StripBlanks(d.Ed_Wert->Text()), QStringLiteral("0,000000"));
            d.Ed_Bez->SetText(QStringLiteral("G"));
            d.Ed_Wert->SetText(QStringLiteral("9,81"));
            test::Click(d, "Btn_Uebernehmen");
        });
        InDialog<VariableDefinitionDialog>(w, "Btn_Def", "Form126", [&](VariableDefinitionDialog& d) {
            // The value field is left alone here, so N must be stored as 0,000000 and not as an
            // empty row that would shift later values against their names.
            d.Ed_Bez->SetText(QStringLiteral("N"));
            test::Click(d, "Btn_Uebernehmen");
        });
        EXPECT_EQ(Items(w.Lb_Wert), (QStringList{"9,810000", "0,000000"}));
        Activate(w);
        w.Ed_Formel->SetText(QStringLiteral("G*2+N"));
        test::Click(w, "Btn_Berechnen");
        // 9,81 * 2 + 0 = 19,62: the stored comma values are parsed, and the result is written with
        // a comma as well.
        EXPECT_EQ(w.Ed_Erg->Text(), QStringLiteral(" = 19,62"));
    });
    EXPECT_EQ(FileLines("Formbibl.fmw"), (QStringList{"9,810000", "0,000000"}));
}

// A refused name must cost the user nothing: the dialog stays open and modal, the other input
// stays in place and the library gains no row.
TEST_F(FormulaLibraryDialogs, ReservedDefinedAndEmptyNamesKeepTheDialogOpen) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        InDialog<VariableDefinitionDialog>(w, "Btn_Def", "Form126", [&](VariableDefinitionDialog& d) {
            // Each name is paired with the number of the message it raises; -1 means it is refused
            // without a box. The lower-case e shows that reserved names are matched regardless of
            // case, and B is already a variable of the example library.
            const std::pair<const char*, int> names[] = {{"PI", 149}, {"e", 149}, {"B", 152}, {"", -1}};
            for (const auto& [name, message] : names) {
                SCOPED_TRACE(name);
                // Boxes from earlier names are still in the list, so only those added after this
                // point count for the current name.
                const std::size_t before = boxes.Shown().size();
                d.Ed_Bez->SetText(QString::fromLatin1(name));
                d.Ed_Text->SetText(QStringLiteral("kept"));
                test::Click(d, "Btn_Uebernehmen");
                EXPECT_EQ(BoxesSince(before), message < 0 ? std::vector<int>{} : std::vector<int>{message});
                EXPECT_EQ(gVariableDefinitionDialog, &d);
                EXPECT_TRUE(d.Modal());
                EXPECT_EQ(d.Ed_Text->Text(), QStringLiteral("kept"));
            }
            // Box 0 came from PI, box 1 from e and box 2 from B. These fixed positions hold only
            // while the loop keeps its order and each of the three raises exactly one box.
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            EXPECT_EQ(boxes.Shown()[2].Type, MsgDlgType::Information);
            EXPECT_EQ(boxes.Shown()[2].Text, QStringLiteral("\rA variable with this description [ B ] was already defined !"));
            EXPECT_TRUE(d.Ed_Bez->hasFocus());
            // Enter moves on from field to field, from the text back to the name.
            QTest::keyClick(d.Ed_Bez, Qt::Key_Return);
            EXPECT_TRUE(d.Ed_Wert->hasFocus());
            QTest::keyClick(d.Ed_Wert, Qt::Key_Return);
            EXPECT_TRUE(d.Ed_Text->hasFocus());
            QTest::keyClick(d.Ed_Text, Qt::Key_Return);
            EXPECT_TRUE(d.Ed_Bez->hasFocus());
            test::Click(d, "Btn_Fertig");
        });
        // The example library has eight variables, so neither the refused names nor closing with
        // Btn_Fertig added one.
        EXPECT_EQ(w.Lb_Variable->Items().Count(), 8);
    });
}

// Changing uses the same dialog as defining, but with DefineVariableMode at 0, the fields filled
// from the selected row and the name locked. The row is therefore overwritten in place, with no
// new sorting and no duplicate check on its own name.
TEST_F(FormulaLibraryDialogs, ChangingAVariableKeepsItsNameAndRow) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        // Row 4 is B. The dialog takes its contents from the selected row, so the selection has to
        // come before the command.
        test::Choose(w, "Lb_Variable", 4);
        InDialog<VariableDefinitionDialog>(w, "Btn_Aendern", "Form126", [&](VariableDefinitionDialog& d) {
            EXPECT_EQ(DefineVariableMode, 0);
            EXPECT_EQ(d.Ed_Bez->Text().trimmed(), QStringLiteral("B"));
            EXPECT_EQ(StripBlanks(d.Ed_Wert->Text()), QStringLiteral("3.000000"));
            EXPECT_EQ(d.Ed_Text->Text(), QStringLiteral("Length b"));
            EXPECT_FALSE(d.Ed_Bez->hasFocus());
            // The name cannot take the focus.
            d.Ed_Bez->setFocus();
            EXPECT_FALSE(d.Ed_Bez->hasFocus());
            // While defining, Enter in the text field returns to the name; here it skips the
            // locked name and goes to the value.
            QTest::keyClick(d.Ed_Text, Qt::Key_Return);
            EXPECT_TRUE(d.Ed_Wert->hasFocus());
            d.Ed_Wert->SetText(QStringLiteral("4"));
            // The blanks around the text are there to be trimmed: list and label must show it
            // without them.
            d.Ed_Text->SetText(QStringLiteral("  Side b  "));
            test::Snapshot(d, QStringLiteral("change"));
            test::Click(d, "Btn_Uebernehmen");
        });
        EXPECT_EQ(w.Lb_Variable->Items()[4], QStringLiteral("B"));
        EXPECT_EQ(w.Lb_Wert->Items()[4], QStringLiteral("4.000000"));
        EXPECT_EQ(w.Lb_Variable_Text->Items()[4], QStringLiteral("Side b"));
        EXPECT_EQ(w.Lb_Variable->Items().Count(), 8);
        EXPECT_EQ(FileLines("Mathe.fmw")[4], QStringLiteral("4.000000"));
        // The label repeats the list entry as stored. A changed value therefore appears with six
        // decimals, while an untouched example value such as A = 5 keeps its short form.
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("B = 4.000000"));
        EXPECT_EQ(w.Lbl_Text->Caption(), QStringLiteral("Side b"));
        // Cancel, and the popup entries, change nothing.
        const QStringList values = Items(w.Lb_Wert);
        w.Lb_Variable->SetItemIndex(0);
        InDialog<VariableDefinitionDialog>(w, "PopVarAendern", "Form126", [&](VariableDefinitionDialog& d) {
            EXPECT_EQ(d.Ed_Bez->Text().trimmed(), QStringLiteral("A"));
            d.Ed_Wert->SetText(QStringLiteral("99"));
            test::Trigger(d, "Abbrechen1");
        });
        InDialog<VariableDefinitionDialog>(w, "PopVariable", "Form126", [&](VariableDefinitionDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        EXPECT_EQ(Items(w.Lb_Wert), values);
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// A designation belongs to the formula in the same row. Accepting the dialog has to update the
// list, the label below it and the matching line of the fmk file together.
TEST_F(FormulaLibraryDialogs, TheFormulaDesignation) {
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielMathe1");
        test::Choose(w, "Lb_Formel", 1);
        InDialog<FormulaDesignationDialog>(w, "Btn_Formel_Text", "Form127", [&](FormulaDesignationDialog& d) {
            EXPECT_EQ(d.Caption(), QStringLiteral("Formula designation"));
            EXPECT_EQ(d.Ed_Text->Text().trimmed(), QStringLiteral("1st result of quadr. equation"));
            d.Ed_Text->SetText(QStringLiteral("Root1"));
            test::Click(d, "Btn_Uebernehmen");
        });
        EXPECT_EQ(w.Lb_Formel_Text->Items()[1], QStringLiteral("Root1"));
        EXPECT_EQ(w.Lbl_Text_Unten->Caption(), QStringLiteral("Designation:  Root1"));
        EXPECT_EQ(FileLines("Mathe.fmk")[1], QStringLiteral("Root1"));
        // The shared path is left pointing at the file handled last, here the one with the
        // designations.
        EXPECT_EQ(ListFilePath, LibraryPath("Mathe.fmk"));
        // Only letters and digits can be typed.
        w.Lb_Formel->SetItemIndex(0);
        InDialog<FormulaDesignationDialog>(w, "Formelbezeichnung1", "Form127", [&](FormulaDesignationDialog& d) {
            test::Click(d, "Ed_Text");   // selects the whole text
            // Sent as key presses because the filter is checked on typing: the hyphen and the
            // blank are dropped, so a-b 2 arrives as ab2.
            QTest::keyClicks(d.Ed_Text, QStringLiteral("a-b 2"));
            EXPECT_EQ(d.Ed_Text->Text().trimmed(), QStringLiteral("ab2"));
            test::Click(d, "Btn_Uebernehmen");
        });
        EXPECT_EQ(FileLines("Mathe.fmk")[0], QStringLiteral("ab2"));
        // A blank designation shows the dashes; Cancel keeps the designation.
        InDialog<FormulaDesignationDialog>(w, "PopFormText", "Form127", [&](FormulaDesignationDialog& d) {
            d.Ed_Text->SetText(QString());
            test::Click(d, "Btn_Uebernehmen");
        });
        // An empty designation is stored as a single blank; the dashes exist only in the label and
        // must not get into the list.
        EXPECT_EQ(w.Lb_Formel_Text->Items()[0], QStringLiteral(" "));
        EXPECT_EQ(w.Lbl_Text_Unten->Caption(), QStringLiteral("Designation:  ------------"));
        InDialog<FormulaDesignationDialog>(w, "Btn_Formel_Text", "Form127", [&](FormulaDesignationDialog& d) {
            d.Ed_Text->SetText(QStringLiteral("dropped"));
            test::Click(d, "Btn_Fertig");
        });
        EXPECT_EQ(w.Lb_Formel_Text->Items()[0], QStringLiteral(" "));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// The library folder read-only while a dialog takes its input: the dialog's
// save of the library files says why it fails, once, and the window does not
// write the library over it; the files keep what they held and the window
// keeps the input in its lists.
TEST_F(FormulaLibraryDialogs, ADialogWhoseSaveFailsSaysSoOnceAndTheFilesStay) {
    struct Case {
        const char* what;
        const char* command;
        const char* dialog;
        const char* failing;   // the first file the dialog writes
        // Takes the base Form so that one table can serve both dialog types. The static_cast in
        // each entry is valid only if the entry's dialog name really is that type.
        std::function<void(Form&)> fill;
    };
    // The variable dialog begins its save with the names file. The change case therefore expects
    // Mathe.fmv in the message although it edits only the text.
    const std::vector<Case> cases{
        {"define", "Btn_Def", "Form126", "Mathe.fmv",
         [](Form& d) {
             auto& dialog = static_cast<VariableDefinitionDialog&>(d);
             dialog.Ed_Bez->SetText(QStringLiteral("NEW"));
             dialog.Ed_Text->SetText(QStringLiteral("a new one"));
         }},
        {"change", "Btn_Aendern", "Form126", "Mathe.fmv",
         [](Form& d) { static_cast<VariableDefinitionDialog&>(d).Ed_Text->SetText(QStringLiteral("changed")); }},
        {"designation", "Btn_Formel_Text", "Form127", "Mathe.fmk",
         [](Form& d) { static_cast<FormulaDesignationDialog&>(d).Ed_Text->SetText(QStringLiteral("Renamed")); }},
    };
    const char* extensions[] = {"fmv", "fmw", "fmt", "fmf", "fmk"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t from = boxes.Shown().size();
        std::vector<QByteArray> before;
        Run([&](SelfDefinedLibraryWindow& w) {
            test::Trigger(w, "BeispielMathe1");
            // Read after the example library is loaded and before the dialog opens. The order
            // follows extensions, so index k means the same file in the comparison at the end.
            for (const char* e : extensions) before.push_back(folder.ReadFile(QStringLiteral("Formulas/Mathe.") + e));
            const int variables = w.Lb_Variable->Items().Count();
            // Proves that the dialog really opened; without it, a command that did nothing would
            // leave the flag unnoticed.
            bool shown = false;
            modal.Expect(QString::fromLatin1(c.dialog), [&](Form& d) {
                shown = true;
                Activate(d);
                c.fill(d);
                // The folder is read-only just for the click and becomes writable again when this
                // callback returns. A later write by the window would then succeed, and the byte
                // comparison below would reveal it.
                test::ScopedReadOnlyFolder readOnly(folder.Path() + QStringLiteral("/Formulas"));
                test::Click(d, "Btn_Uebernehmen");
            });
            ClickCommand(w, c.command);
            test::ProcessDeferredDeletes();
            EXPECT_TRUE(shown);
            Activate(w);
            // The window keeps the input in its lists.
            EXPECT_EQ(w.Lb_Variable->Items().Count(), variables + (std::string(c.what) == "define" ? 1 : 0));
        });
        // Must be an ASSERT, because the next check indexes the new box and would read past the
        // end if none had appeared.
        ASSERT_EQ(boxes.Shown().size(), from + 1);
        EXPECT_EQ(boxes.Shown()[from].Text,
                  SaveFailureText(LibraryPath(QString::fromLatin1(c.failing)), QStringLiteral("Permission denied")));
        for (std::size_t k = 0; k < before.size(); ++k)
            EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas/Mathe.") + extensions[k]), before[k]) << extensions[k];
    }
}

// What each layout hides and where the lists stand.
TEST_F(FormulaLibraryDialogs, TheSevenLayouts) {
    // hidden is a blank-separated list of control names; the numbers are pixels. -1 means the
    // position is not checked in that layout, and a negative rightLeft skips rightWidth too.
    struct Layout {
        const char* hidden;
        int formulaWidth, leftWidth, rightLeft, rightWidth, buttonsLeft;
    };
    const Layout layouts[] = {
        {"Gb_Rechts Lbl_2 Lb_Formel_Text", 665, 779, -1, -1, -1},
        {"Gb_Rechts", 505, 779, -1, -1, 197},
        {"Lb_Formel_Text Lbl_2 Lb_Variable_Text Lb_Wert Lbl_4 Lbl_5", 349, 465, 480, 298, 197},
        {"Lb_Variable_Text Lb_Wert Lbl_4 Lbl_5", 240, 465, 480, 298, 197},
        {"Lb_Variable_Text Lbl_5", 240, 465, 480, 298, 207},
        {"Lb_Wert Lbl_5", 240, 465, 480, 298, 207},
        {"Lb_Formel_Text Lbl_2 Lb_Variable_Text Lbl_5", 254, 370, 388, 392, 295},
    };
    const char* shown[] = {"Gb_Links", "Gb_Rechts", "Lbl_1", "Lbl_2", "Lbl_3", "Lbl_4", "Lbl_5", "Lb_Formel",
                           "Lb_Formel_Text", "Lb_Variable", "Lb_Wert", "Lb_Variable_Text"};
    Run([&](SelfDefinedLibraryWindow& w) {
        for (int n = 0; n < 7; ++n) {
            SCOPED_TRACE(n);
            InDialog<LibraryOptionsDialog>(w, "Einstellungen1", "Form128", [&](LibraryOptionsDialog& d) {
                // The run starts with layout 2 stored, and each pass stores its own number. For n
                // = 3 the dialog must therefore open on 2, which ties the passes to this order.
                EXPECT_EQ(d.Rg_Einstellung->ItemIndex(), n == 0 ? 2 : n - 1);   // the layout stored last
                d.Rg_Einstellung->SetItemIndex(n);
                test::Click(d, "Btn_Uebernehmen");
            });
            const Layout& l = layouts[n];
            const QStringList hidden = QString::fromLatin1(l.hidden).split(u' ');
            for (const char* name : shown) {
                auto* c = qobject_cast<QWidget*>(test::FindControl(w, name));
                // isHidden reports only a control's own hidden state. Controls inside a hidden
                // group still count as shown, which is why the first two layouts list Gb_Rechts
                // but not Lb_Wert. Controls missing from the list must be shown, so both
                // directions are checked.
                EXPECT_EQ(!c->isHidden(), !hidden.contains(QString::fromLatin1(name))) << name;
            }
            EXPECT_EQ(w.Lb_Formel->Width(), l.formulaWidth);
            EXPECT_EQ(w.Gb_Links->Width(), l.leftWidth);
            if (l.rightLeft >= 0) {
                EXPECT_EQ(w.Gb_Rechts->Left(), l.rightLeft);
                EXPECT_EQ(w.Gb_Rechts->Width(), l.rightWidth);
            }
            if (l.buttonsLeft >= 0) {
                for (Button* b : {w.Btn_Def, w.Btn_Aendern, w.Btn_Var_Loeschen}) EXPECT_EQ(b->Left(), l.buttonsLeft);
            }
            EXPECT_EQ(IniReadString(GlobalIni, QStringLiteral("Formeleditor"), QStringLiteral("Darstellung")),
                      QString::number(n));
            test::Snapshot(w, QStringLiteral("layout-%1").arg(n));
        }
        // These positions belong to layout 6, the last one applied by the loop.
        EXPECT_EQ(w.Lb_Wert->Left(), 156);
        EXPECT_EQ(w.Lbl_4->Caption(), QStringLiteral("Value"));
        // Cancel, and OK without a choice, keep the layout.
        InDialog<LibraryOptionsDialog>(w, "Einstellungen1", "Form128", [&](LibraryOptionsDialog& d) {
            // Layout 0 would hide Gb_Rechts, so the group staying visible and the stored 6 both
            // show that the choice was dropped.
            d.Rg_Einstellung->SetItemIndex(0);
            test::Click(d, "Btn_Fertig");
        });
        EXPECT_TRUE(w.Gb_Rechts->Visible());
        EXPECT_EQ(IniReadString(GlobalIni, QStringLiteral("Formeleditor"), QStringLiteral("Darstellung")),
                  QStringLiteral("6"));
    });
    // The choice is kept for the next opening.
    RestartWith(QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"), QStringLiteral("0"));
    Run([&](SelfDefinedLibraryWindow& w) {
        // Layout 0 is in force as soon as the window opens, without visiting the options dialog:
        // the right group is gone and the formula list has its full 665 pixels.
        EXPECT_FALSE(w.Gb_Rechts->Visible());
        EXPECT_EQ(w.Lb_Formel->Width(), 665);
    });
}

// An unusable stored number falls back to layout 2 on screen, yet the options dialog marks no
// entry. x is not a number and 9 lies beyond the last layout, 6.
TEST_F(FormulaLibraryDialogs, ALayoutNumberThatIsNoneOfTheSevenShowsLayout2) {
    for (const char* value : {"x", "9", ""}) {
        SCOPED_TRACE(value);
        RestartWith(QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"), QString::fromLatin1(value));
        Run([&](SelfDefinedLibraryWindow& w) {
            EXPECT_FALSE(w.Lb_Wert->Visible());
            EXPECT_EQ(w.Lb_Variable->Width(), 185);
            InDialog<LibraryOptionsDialog>(w, "Einstellungen1", "Form128", [&](LibraryOptionsDialog& d) {
                EXPECT_EQ(d.Rg_Einstellung->ItemIndex(), -1);
                // Accepting with the index still at -1 must not be taken as a choice; the fallback
                // layout stays on screen.
                test::Click(d, "Btn_Uebernehmen");
            });
            EXPECT_FALSE(w.Lb_Wert->Visible());
        });
    }
}

}  // namespace
}  // namespace kv
