// The calculus topic frame driven through a small window: Esc and the close
// commands with and without a running computation, the formula store
// commands, the formula and number edits, the pi presets, status and help.
#include <QApplication>
#include <QTest>
#include <set>

#include "CalculusFrameFixture.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/HelpSystem.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::CalculusFrameTest;

// Formel1 exists exactly where the table names a formula menu, so a null pointer is the expected
// result for units 113 and 14.
TEST_F(CalculusFrameTest, TheTableGivesCaptionMenusAndLayout) {
    struct Case {
        int unit;
        const char* caption;
        bool formulaMenu;
    } cases[] = {
        {39, "Calculation of zeros", true},
        {108, "Integrals", true},
        {111, "Differentiation", true},
        {113, "Formula library", false},
        {14, "Listing of all saved formulae", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        test::FrameTestWindow& form = Open(c.unit);
        EXPECT_EQ(form.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(form.Formel1 != nullptr, c.formulaMenu);
        EXPECT_TRUE(form.KeyPreview);
        // Ends this window before the next Open; the reference form must not be used after this.
        form.Free();
    }
}

// The rows are data typed from tables: each row must be usable by the frame.
TEST(CalculusWindowTable, EveryRowIsUsableByTheFrame) {
    std::set<int> units;
    for (const CalculusWindowValues& row : CalculusWindows()) {
        SCOPED_TRACE(row.Unit);
        // The second member of insert's result is false for a unit already in the set, which
        // catches a duplicated row.
        EXPECT_TRUE(units.insert(row.Unit).second) << "listed twice";
        EXPECT_FALSE(QString::fromUtf16(row.Caption).isEmpty());
        if (row.StatusText) {
            EXPECT_TRUE(QString::fromUtf16(row.StatusText).startsWith(u' '));
        }
        // Text and moment go together: a row has both a status text and a time to write it, or
        // neither.
        EXPECT_EQ(row.StatusText != nullptr, row.StatusWritten != StatusMoment::Never);
        // A menu is present exactly when it has something to hold: getting a formula, listing them
        // all, or saving.
        EXPECT_EQ(row.FormulaMenu != nullptr, row.GetFormula || row.AllFormulae || row.Save != SaveRule::None);
        // Both rules need an edit to read from, a name for the message and the letters for the
        // stored forms; Pair needs a second edit besides.
        if (row.Save == SaveRule::Single || row.Save == SaveRule::Pair) {
            EXPECT_NE(row.SaveEdit, nullptr);
            EXPECT_NE(row.SaveName, nullptr);
            EXPECT_NE(row.SaveLetters, nullptr);
        }
        if (row.Save == SaveRule::Pair) {
            EXPECT_NE(row.SaveEdit2, nullptr);
        }
        for (const EditMaskRow& mask : row.Masks) {
            EXPECT_FALSE(QString::fromUtf16(mask.Names).trimmed().isEmpty());
            EXPECT_TRUE(QString::fromUtf16(mask.Mask).endsWith(QStringLiteral(";1; ")));
        }
        // Compares the names as text, not as pointers. A jump from an edit to itself would keep
        // Enter from moving on.
        for (const EnterJump& jump : row.EnterJumps) EXPECT_STRNE(jump.From, jump.To);
        // Besides the valid indexes of GraphStyles, -1 is allowed.
        EXPECT_TRUE(row.StyleIndex >= -1 && row.StyleIndex < kGraphStyleCount);
        // Compares addresses, so the lookup has to return this very row and not an equal one.
        EXPECT_EQ(FindCalculusWindow(row.Unit), &row);
    }
    EXPECT_EQ(FindCalculusWindow(1), nullptr);
}

TEST_F(CalculusFrameTest, EscClosesOnlyAnIdleWindow) {
    struct Case {
        int unit;
        bool busy;
        bool closes;
    } cases[] = {{39, false, true}, {111, false, true}, {111, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + (c.busy ? " busy" : " idle"));
        test::FrameTestWindow& form = Open(c.unit);
        form.Busy = c.busy;
        // The key goes to the edit, not to the window, so the window must see it first; that is
        // what KeyPreview, checked above, provides.
        QTest::keyClick(form.Ed_Formel, Qt::Key_Escape);
        EXPECT_EQ(Closed(), c.closes);
        if (!c.closes) {
            // A busy window takes Esc as a request to stop and stays open, so it still has to be
            // freed here. A window that has closed must not be touched again.
            EXPECT_TRUE(window_->StopRequested);
            window_->Free();
        }
    }
}

TEST_F(CalculusFrameTest, AnyKeyRequestsTheStopOfARunningComputation) {
    test::FrameTestWindow& form = Open(111);
    {
        // The scope sets Busy and its destructor clears it. The inner block makes that happen
        // before the last check.
        CalculusTopicForm::BusyScope busy(form);
        EXPECT_TRUE(form.Busy);
        EXPECT_FALSE(form.StopRequested);
        QTest::keyClick(form.Ed_Formel, Qt::Key_A);
        EXPECT_TRUE(form.StopPolled());
    }
    EXPECT_FALSE(form.Busy);
}

TEST_F(CalculusFrameTest, CloseButtonAndCloseItemOnlyStopWhileBusy) {
    for (const char* command : {"Btn_Fertig", "Beenden1"}) {
        SCOPED_TRACE(command);
        test::FrameTestWindow& form = Open(111);
        form.Busy = true;
        // The button is clicked and the menu item triggered, but both must lead to the same
        // result: a stop request while busy, a close once idle.
        if (std::string(command) == "Btn_Fertig") test::Click(form, command);
        else test::Trigger(form, command);
        EXPECT_FALSE(Closed());
        EXPECT_TRUE(form.StopRequested);
        form.Busy = false;
        if (std::string(command) == "Btn_Fertig") test::Click(form, command);
        else test::Trigger(form, command);
        EXPECT_TRUE(Closed());
    }
}

TEST_F(CalculusFrameTest, SaveFormulaStoresTheFormOfTheClickedItem) {
    struct Case {
        // The stored text is the typed one with X exchanged for the letter of the chosen form:
        // SIN(X)*X becomes SIN(W)*W for polar and SIN(K)*K for parametric.
        const char* item;
        const char* stored;
    } cases[] = {{"M_normal2", "SIN(X)*X"}, {"M_Polar2", "SIN(W)*W"}, {"M_Param2", "SIN(K)*K"},
                 {"M_Polar1", "SIN(W)*W"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new script for each case, so that the count of boxes shown starts at zero.
        test::MessageBoxScript boxes;
        test::FrameTestWindow& form = Open(39, {QStringLiteral("X^2")});
        test::SetText(form, "Ed_Formel", QStringLiteral("SIN(X)*X"));
        test::Trigger(form, c.item);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(Store(), (QStringList{QStringLiteral("X^2"), QString::fromLatin1(c.stored)}));
        // the same again is reported and changes nothing
        test::Trigger(form, c.item);
        // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
        // empty list.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 75);
        EXPECT_EQ(Store().size(), 2);
        form.Free();
    }
}

TEST_F(CalculusFrameTest, SaveFormulaRefusesEmptyAndFaultyFormulas) {
    // An empty text, an unclosed bracket and a letter that is not the variable of f(x) all end in
    // the same message and leave the store as it was.
    for (const char* text : {"", "SIN(X", "SIN(W)"}) {
        SCOPED_TRACE(text);
        test::MessageBoxScript boxes;
        test::FrameTestWindow& form = Open(39, {QStringLiteral("X^2")});
        test::SetText(form, "Ed_Formel", QString::fromLatin1(text));
        test::Trigger(form, "M_normal2");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 74);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\rFunction f(x) is defined incorrectly . This formula cannot be saved !"));
        EXPECT_EQ(Store(), QStringList{QStringLiteral("X^2")});
        form.Free();
    }
}

TEST_F(CalculusFrameTest, SavingIntoAMissingStoreReportsAndCreatesNothing) {
    test::FrameTestWindow& form = Open(39);
    // Removed after the window is open, so the missing file is first met by the save.
    QFile::remove(StorePath());
    test::SetText(form, "Ed_Formel", QStringLiteral("X^3"));
    test::Trigger(form, "M_normal2");
    // The missing file is told, and the save stops there: nothing is
    // appended to a store that could not be read.
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].Text, QStringLiteral("File ") + StorePath() +
                                          QStringLiteral(" is missing or damaged !"));
    EXPECT_FALSE(QFile::exists(StorePath()));
}

TEST_F(CalculusFrameTest, AFailedSaveKeepsThePreviousStore) {
    QStringList store;
    for (const char* line : {"X^2", "SIN(X)", "COS(X)*X", "LN(X)+1", "SQRT(X)"}) store << QString::fromLatin1(line);
    test::FrameTestWindow& form = Open(39, store);
    test::SetText(form, "Ed_Formel", QStringLiteral("ABS(X)"));
    {
        // The five old lines alone hold 31 characters, well over 16 bytes, so a store overwritten
        // in place would come back shortened. The limit ends with the block, before the store is
        // read again.
        test::ScopedFileSizeLimit limit(16);   // the store with the new line does not fit
        test::Trigger(form, "M_normal2");
    }
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_EQ(Store(), store);
}

TEST_F(CalculusFrameTest, PairRuleFollowsTheFocusedEdit) {
    test::FrameTestWindow& form = Open(108, {});
    test::SetText(form, "Ed_Oben", QStringLiteral("X^2"));
    test::SetText(form, "Ed_Unten", QStringLiteral("2*X"));
    // The range edit is neither of the two formula edits, so the save cannot tell what is meant:
    // it reports that and stores nothing.
    form.Ed_Von->setFocus();
    test::Trigger(form, "M_normal2");
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 142);
    EXPECT_TRUE(Store().isEmpty());
    // Focus in one formula edit is enough to save both, the upper function first and each with X
    // turned into W.
    form.Ed_Unten->setFocus();
    test::Trigger(form, "M_Polar2");
    EXPECT_EQ(Store(), (QStringList{QStringLiteral("W^2"), QStringLiteral("2*W")}));
}

TEST_F(CalculusFrameTest, CommandsOfABusyWindowDoNothing) {
    test::FrameTestWindow& form = Open(111, {});
    int helps = 0;
    // The hook holds a reference to the local counter, so the previous one has to be put back
    // before the test returns.
    const HelpHook previous = SetHelpHook([&helps](const HelpRequest&) { ++helps; });
    form.Busy = true;
    test::SetText(form, "Ed_Formel", QStringLiteral("X^2"));
    // Calls the handlers directly, so the test covers their own check of Busy and does not depend
    // on the state of the menu items.
    form.Btn_Form_SpeichernClick(form.M_normal2);
    form.Hilfe1Click(form.Hilfe1);
    EXPECT_EQ(helps, 0);
    EXPECT_TRUE(Store().isEmpty());
    form.Busy = false;
    // Shows that the hook does count, so the zero above was due to Busy.
    test::Trigger(form, "Hilfe1");
    EXPECT_EQ(helps, 1);
    SetHelpHook(previous);
}

TEST_F(CalculusFrameTest, HelpShowsTheWindowsContext) {
    struct Case {
        int unit;
        int context;
    } cases[] = {{39, 2820}, {108, 2400}, {111, 2500}, {113, 1500}, {14, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        test::FrameTestWindow& form = Open(c.unit);
        std::vector<int> contexts;
        const HelpHook previous = SetHelpHook([&contexts](const HelpRequest& r) { contexts.push_back(r.Context); });
        test::Trigger(form, "Hilfe1");
        // Put back before the check and before the vector it writes to goes out of scope.
        SetHelpHook(previous);
        EXPECT_EQ(contexts, std::vector<int>{c.context});
        form.Free();
    }
}

TEST_F(CalculusFrameTest, StatusTextIsWrittenWhenTheWindowPaints) {
    QStringList texts;
    const TopicStatusHandler previous = SetTopicStatusHandler([&texts](const QString& t) { texts << t; });
    test::FrameTestWindow& form = Open(111);
    form.Repaint();
    // Restored ahead of the ASSERT, which would leave the test early and keep a handler that
    // refers to a dead list.
    SetTopicStatusHandler(previous);
    ASSERT_FALSE(texts.isEmpty());
    // Takes the last text, as the window may have painted more than once. The leading blank is the
    // one the table test demands of every status text.
    EXPECT_EQ(texts.last(), QStringLiteral(" Differentiation"));
}

TEST_F(CalculusFrameTest, FormulaEditsTakeCapitalsAndThePointByTheLocale) {
    struct Case {
        QChar separator;
        const char* typed;
        const char* shown;
    } cases[] = {{u'.', "sin(x)+1,5", "SIN(X)+1.5"}, {u',', "sin(x)+1,5", "SIN(X)+1,5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Set before the window opens and undone at the end of each pass. With a point as
        // separator the typed comma turns into a point; with a comma it stays.
        test::ScopedDecimalSeparator separator(c.separator);
        test::FrameTestWindow& form = Open(39);
        form.Ed_Formel->setFocus();
        // Types one character at a time, so every key passes through the edit's key handling,
        // which a text set directly would skip.
        QTest::keyClicks(form.Ed_Formel, QString::fromLatin1(c.typed));
        EXPECT_EQ(form.Ed_Formel->Text(), QString::fromLatin1(c.shown));
        form.Free();
    }
}

TEST_F(CalculusFrameTest, EnterMovesOnAndFromTheLastEditToTheFormula) {
    test::FrameTestWindow& form = Open(39);
    form.Ed_Von->setFocus();
    QTest::keyClick(form.Ed_Von, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_Bis);
    // The count is the last edit of the chain; Enter there leads back to the formula and not to a
    // further number edit.
    form.ED_Anzahl->setFocus();
    QTest::keyClick(form.ED_Anzahl, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.Ed_Formel);
    // the zeros window sets its masks when it is activated
    EXPECT_EQ(form.ED_Anzahl->EditMask(), QStringLiteral("999;1; "));
    EXPECT_EQ(form.Ed_Von->EditMask(), QStringLiteral("#99999.999;1; "));
}

TEST_F(CalculusFrameTest, PiPresetsChangeOnlyTheActiveRangeEdit) {
    test::FrameTestWindow& form = Open(108);
    ASSERT_NE(form.PopupPi, nullptr);
    form.Ed_Von_Polar->setFocus();
    // Taken before the preset runs, to show that the other end of the polar range keeps its text.
    const QString other = form.Ed_Bis_Polar->Text();
    // The preset goes into the focused edit, so the focus set above decides the target; the sender
    // decides the value, here 3.14159.
    form.NPi2Click(form.NPi[3]);
    EXPECT_EQ(form.Ed_Von_Polar->Text().trimmed(), QStringLiteral("3.14159"));
    EXPECT_EQ(form.Ed_Bis_Polar->Text(), other);
    // an edit without the presets is left alone
    form.Ed_Von->setFocus();
    const QString before = form.Ed_Von->Text();
    form.NPi2Click(form.NPi[4]);
    EXPECT_EQ(form.Ed_Von->Text(), before);
}

TEST_F(CalculusFrameTest, ExamplesRunFlaggedAndGraphicOnesRestoreTheTopicStyle) {
    for (bool graphic : {false, true}) {
        SCOPED_TRACE(graphic ? "graphic" : "numeric");
        test::FrameTestWindow& form = Open(39);
        // The rest of the test writes to record 14, so it makes sense only if that is the record
        // the window saved.
        ASSERT_EQ(GraphStyleIndex, 14);   // the zeros window's style record, saved at creation
        const std::int32_t colour = GraphStyles.at(14).Colors[0];
        int during = -1;
        // Stands in for an example's steps: it notes the flag while running and changes a colour,
        // by which the restoring can be seen afterwards.
        form.RunExample(nullptr, graphic, [&during, colour] {
            during = ExampleRunning;
            GraphStyles.at(14).Colors[0] = colour + 1;   // as the graph window's style changes would
        });
        EXPECT_EQ(during, 1);
        EXPECT_EQ(ExampleRunning, 0);
        // A graphic example gets the saved colour back; a numeric one keeps the change, colour +
        // 1.
        EXPECT_EQ(test::Copied(GraphStyles.at(14).Colors[0]), graphic ? colour : colour + 1);
        // The numeric pass leaves the global record changed, so it is reset by hand before the
        // next window saves it.
        GraphStyles.at(14).Colors[0] = colour;
        form.Free();
    }
}

}  // namespace
}  // namespace kv
