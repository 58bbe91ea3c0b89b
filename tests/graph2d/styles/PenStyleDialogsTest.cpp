// "Pen style" and "Point inscription": the row of each grid pen style and
// back, "&Use" leaving the window open, the ways out; the point texts cut to
// 20 characters, kept on Esc and Cancel, and reached from the "&Text" button
// of "Mathematical functions I".
#include <gtest/gtest.h>

#include <QTest>

#include "../../topics/calculus/FunctionsIFixture.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/styles/PointLabelsDialog.h"
#include "graph2d/styles/PenStyleDialog.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/TextControls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

// The global pointer decides whether a window is built. Once a closed window has really been
// deleted the pointer is null, and the next call makes a new one. The reference returned is good
// only until that deletion runs.
PenStyleDialog& OpenPenStyle() {
    CreateFormIfNeeded(gPenStyleDialog);
    gPenStyleDialog->Show();
    return *gPenStyleDialog;
}

PointLabelsDialog& OpenInscription() {
    CreateFormIfNeeded(gPointLabelsDialog);
    gPointLabelsDialog->Show();
    return *gPointLabelsDialog;
}

// Close alone leaves the deletion pending; the second call carries it out and so empties the
// form's global pointer. The reference passed in is dead afterwards and must not be used again.
void CloseAndRelease(Form& form) {
    form.Close();
    test::ProcessDeferredDeletes();
}

// Rows "1" .. "4" show solid, dotted, dashed, dash-dot; the styles number
// them 0 solid, 1 dashed, 2 dotted, 3 dash-dot.
TEST(PenStyleDialog, EachRowStandsForItsStyleBothWays) {
    struct Case {
        int row;
        std::uint8_t style;
    };
    // The two middle entries cross over: row index 1, captioned "2", is dotted and so style 2,
    // while row index 2 is dashed and so style 1. A plain copy of the index would pass for rows 0
    // and 3 only.
    constexpr Case kRows[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};
    for (const Case c : kRows) {
        SCOPED_TRACE(c.row);
        GraphPenStyle = c.style;
        PenStyleDialog& opened = OpenPenStyle();
        EXPECT_EQ(opened.Rg->ItemIndex(), c.row);
        CloseAndRelease(opened);
        // Starts from a different style, so that a click which stored nothing would be noticed.
        // For style 3 this gives (3 + 1) % 4 = 0, which keeps the start value within 0 to 3.
        GraphPenStyle = static_cast<std::uint8_t>((c.style + 1) % 4);
        PenStyleDialog& dialog = OpenPenStyle();
        dialog.Rg->SetItemIndex(c.row);
        test::Click(dialog, "BtnOK");
        EXPECT_EQ(GraphPenStyle, c.style);
        EXPECT_TRUE(dialog.isVisible());   // "&Use" leaves the window open
        // Needed because the window is still open here; without it the next round would get this
        // same window back instead of a new one.
        CloseAndRelease(dialog);
    }
    EXPECT_EQ(gPenStyleDialog, nullptr);
}

TEST(PenStyleDialog, AnUnknownStyleSelectsNoRowAndUseThenChangesNothing) {
    // 7 lies outside the four styles 0 to 3, so no row can stand for it.
    GraphPenStyle = 7;
    PenStyleDialog& dialog = OpenPenStyle();
    EXPECT_EQ(dialog.Rg->ItemIndex(), -1);
    // With row index -1 there is no style to translate to, and the unknown value has to survive
    // the click.
    test::Click(dialog, "BtnOK");
    EXPECT_EQ(GraphPenStyle, 7);
    // Esc and the menu close; a style set by "&Use" stays.
    dialog.Rg->SetItemIndex(2);
    // Row index 2 stores style 1, the value looked for once Esc has closed the window.
    test::Click(dialog, "BtnOK");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gPenStyleDialog, nullptr);
    EXPECT_EQ(GraphPenStyle, 1);
    test::Trigger(OpenPenStyle(), "Abbrechen1");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gPenStyleDialog, nullptr);
}

TEST(PointInscriptionDialog, OkTakesBothTextsCutToTwentyCharactersOtherWaysKeepThem) {
    struct Case {
        const char* way;      // how the dialog is left
        const char* typed1;
        const char* typed2;
        const char* label1;   // PointLabel1 afterwards
        const char* label2;
    };
    // "Maximum of the first" is exactly 20 characters long, so the cut drops " curve". The second
    // row shows that blanks at both ends are kept, and the empty text in the first row that a
    // label may be cleared.
    constexpr Case kCases[] = {
        {"Btn_Ok", "Maximum of the first curve", "", "Maximum of the first", ""},
        {"Btn_Ok", "  A  ", "Turning point", "  A  ", "Turning point"},
        {"Btn_Fertig", "new", "new", "P1", "P2"},
        {"Beenden1", "new", "new", "P1", "P2"},
        {"Esc", "new", "new", "P1", "P2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.way);
        // Both texts are set anew in each round, since the "Btn_Ok" rounds overwrite them.
        PointLabel1 = QStringLiteral("P1");
        PointLabel2 = QStringLiteral("P2");
        PointLabelsDialog& dialog = OpenInscription();
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Point inscription"));
        EXPECT_EQ(dialog.Edit1->Text(), QStringLiteral("P1"));
        dialog.Edit1->SetText(QString::fromLatin1(c.typed1));
        dialog.Edit2->SetText(QString::fromLatin1(c.typed2));
        const QString way = QString::fromLatin1(c.way);
        if (way == QStringLiteral("Esc"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (way == QStringLiteral("Beenden1"))
            test::Trigger(dialog, "Beenden1");
        else {
            test::Click(dialog, c.way);
            // The click may already have closed the window. The pointer is tested first, so that a
            // form that is gone is not touched, and one that is still there does not stay open
            // into the next round.
            if (gPointLabelsDialog) gPointLabelsDialog->Close();
        }
        // Has to come before the pointer is checked, because a closed form keeps existing until
        // its deferred deletion has run.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPointLabelsDialog, nullptr);
        EXPECT_EQ(PointLabel1, QString::fromLatin1(c.label1));
        EXPECT_EQ(PointLabel2, QString::fromLatin1(c.label2));
    }
}

class PointInscriptionFromFunctionsI : public test::FunctionsITest {};

TEST_F(PointInscriptionFromFunctionsI, TheTextButtonOpensTheDialogOnTheWindowsTexts) {
    FunctionsIWindow& window = Open();
    EXPECT_EQ(PointLabel1, QStringLiteral("P1"));
    ASSERT_TRUE(window.BitBtn1->Enabled());
    test::ModalScript modal;
    // The answer is registered before the button is clicked, since the dialog appears during that
    // click. The cast below relies on the name "Form13" belonging to the inscription dialog.
    modal.Expect(QStringLiteral("Form13"), [](Form& form) {
        auto& dialog = static_cast<PointLabelsDialog&>(form);
        EXPECT_EQ(dialog.Edit1->Text(), QStringLiteral("P1"));
        EXPECT_EQ(dialog.Edit2->Text(), QStringLiteral("P2"));
        // Changes the second text alone; finding "Q" in PointLabel2 at the end proves that this
        // dialog wrote to the same texts the window uses.
        dialog.Edit2->SetText(QStringLiteral("Q"));
        test::Click(dialog, "Btn_Ok");
    });
    test::Click(window, "BitBtn1");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown().size(), 1u);
    EXPECT_EQ(PointLabel2, QStringLiteral("Q"));
}

}  // namespace
}  // namespace kv
