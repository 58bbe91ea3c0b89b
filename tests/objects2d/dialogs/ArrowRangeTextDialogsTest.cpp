// The arrow, double arrow, line segment, range, text and text field dialogs
// driven as a user drives them: opened through their entry points in create
// or edit mode, edits filled, OK and Cancel pressed, the font dialog
// answered; the records, names, messages and flags they leave behind are
// checked against hand-worked values.
#include <gtest/gtest.h>

#include <QTest>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "objects2d/dialogs/ObjectDialogFixture.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ArrowDialogs.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/dialogs/RangeDialogs.h"
#include "objects2d/dialogs/TextDialogs.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

using test::Copied;
using test::Fill;
using test::Inputs;
using test::Shown;

// The cast is unchecked, so the name must belong to a check box. The name of another control would
// compile just as well and then be read as the wrong type.
CheckBox* Check(Form& dialog, const char* name) { return static_cast<CheckBox*>(test::FindControl(dialog, name)); }

// Answers the next font dialogs with the given font and colour, or cancels them.
class FontAnswer {
public:
    // The handler captures this, so the object has to stay at one address for as long as the
    // handler is installed. Dialogs of another kind get false and are left as they came, and they
    // are not recorded either.
    FontAnswer() {
        previous_ = SetDialogHandler([this](CommonDialog& d) {
            if (d.Kind() != DialogKind::Font) return false;
            auto& dialog = static_cast<FontDialog&>(d);
            // Recorded before the answer overwrites the same two members, and before the test for
            // a cancel. The lists therefore show what the program preset, also for dialogs that
            // are then cancelled.
            offered_.push_back(dialog.Font);
            offeredColours_.push_back(dialog.FontColor);
            if (!accept_) return false;
            dialog.Font = font_;
            dialog.FontColor = colour_;
            return true;
        });
    }
    // Puts back the handler found at construction. Nested instances must go in reverse order,
    // which local variables do by themselves; otherwise a handler pointing to a dead object would
    // be installed again.
    ~FontAnswer() { SetDialogHandler(previous_); }
    // The choice holds until the next Choose or Cancel and answers any number of font dialogs, not
    // just one.
    void Choose(const QFont& font, TColor colour) {
        font_ = font;
        colour_ = colour;
        accept_ = true;
    }
    void Cancel() { accept_ = false; }
    const std::vector<QFont>& Offered() const { return offered_; }
    const std::vector<TColor>& OfferedColours() const { return offeredColours_; }

private:
    DialogHandler previous_;
    QFont font_;
    TColor colour_ = clBlack;
    // Starts as a refusal, so a FontAnswer on which Choose was not called cancels the font dialogs
    // it meets.
    bool accept_ = false;
    // Filled together with offeredColours_, so the same index in both lists belongs to the same
    // dialog.
    std::vector<QFont> offered_;
    std::vector<TColor> offeredColours_;
};

// Adds nothing to the shared fixture but a suite name. In the tests below, the steps handed to
// Create and Edit work on the open form, while the checks after the call look at what the closed
// dialog left in the store.
class KindDialogs : public test::ObjectDialogFixture {};

TEST_F(KindDialogs, EveryKindOpensFromItsCode) {
    // The code is added to the failure text because one expectation serves seven kinds and would
    // not tell by itself which one has no dialog.
    for (const char16_t* code : {u"BHO", u"BVE", u"PFD", u"PFE", u"STR", u"TEE", u"TME"})
        EXPECT_TRUE(HasObjectDialog(QStringView(code))) << QStringView(code).toString().toStdString();
}

// --- arrows and segments -------------------------------------------------------------------

TEST_F(KindDialogs, EachTwoPointDialogStoresItsObject) {
    // The array member points to the vector and not to a record: the record does not exist yet
    // when the table is built, and a growing vector may move its elements. The fill member decides
    // three checks: whether the check box exists, that it starts checked, and the stored
    // HeadFilled.
    struct Case {
        QStringView kind;
        const char* form;
        const char *caption, *group, *name, *count, *pointA;
        std::vector<TPfeil>* array;
        bool fill;
        TColor headColour;
    };
    const Case kCases[] = {
        {u"PFE", "Form154", "Arrow", "Arrow", "AR-0", "Quantity of arrows:", "P1", &ObjectsPFE, true, 0xFF0000},
        {u"PFD", "Form163", "Double arrow", "Double arrow", "DA-0", "Quantity of double arrows", "P1", &ObjectsPFD,
         true, 0xFF0000},
        {u"STR", "Form161", "Line segment", "Line segment AB", "S-0", "Quantity of line segments:", "A",
         &ObjectsSTR, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        // Reset for each kind, so that the 1 expected at the end has to come from this dialog and
        // not from the one before.
        ObjectsModified = 0;
        Create(c.kind, c.form, [&](Form& f) {
            test::Snapshot(f, QString::fromLatin1(c.form));
            EXPECT_EQ(f.Caption(), c.caption);
            EXPECT_EQ(f.HelpContext, 1990);
            EXPECT_EQ(static_cast<GroupBox*>(test::FindControl(f, "GroupBox1"))->Caption(), c.group);
            // The label shows a short name such as AR-0, while the object list gets the code with
            // the same number, PFE-0. The two are separate texts and are checked separately.
            EXPECT_EQ(test::Caption(f, "Lbl_Nr"), c.name);
            EXPECT_EQ(test::Caption(f, "Label6"), c.count);
            EXPECT_EQ(test::Caption(f, "Label2"), c.pointA);
            // An edit nobody has touched shows zero with three decimals, the form in which
            // coordinates are presented.
            EXPECT_EQ(Shown(f, "Ed_D"), "0.000");
            // Null is the wanted answer here: none of the three dialogs has the pattern box that
            // the range dialogs offer.
            EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("CbBoxBer")), nullptr);
            EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("Chb_Fuell")) != nullptr, c.fill);
            if (c.fill) {
                EXPECT_TRUE(Check(f, "Chb_Fuell")->Checked());
            }
            // Four different numbers, among them a fraction and two negatives, so that swapped
            // coordinates or a lost sign cannot go unnoticed. They make the points (1, 2.5) and
            // (-4, -3).
            Fill(f, {{"Ed_A", "1"}, {"Ed_B", "2.5"}, {"Ed_C", "-4"}, {"Ed_D", "-3"}});
            test::Click(f, "Btn_Ok");
        });
        // An assertion that ends the test, since the lines below read the first name and the first
        // record.
        ASSERT_EQ(ObjectNames->size(), 1);
        EXPECT_EQ(ObjectNames->at(0), c.kind.toString() + "-0");
        // The record is number 0 in each pass although the arrays are not emptied in between,
        // because each kind has an array of its own.
        const TPfeil& r = (*c.array)[0];
        EXPECT_EQ(Copied(r.X1), 1);
        EXPECT_EQ(Copied(r.Y1), 2.5);
        EXPECT_EQ(Copied(r.X2), -4);
        EXPECT_EQ(Copied(r.Y2), -3);
        EXPECT_EQ(Copied(r.HeadFilled), c.fill ? 1 : 0);   // a new arrow is filled unless "Fill" is cleared
        EXPECT_EQ(Copied(r.FillColor), c.headColour);
        EXPECT_EQ(Copied(r.Color), 0);
        EXPECT_EQ(Copied(r.PenWidth), 1);
        EXPECT_EQ(Copied(r.IsOriginObject), 1);
        EXPECT_EQ(Copied(r.HasAuxLines), 1);
        EXPECT_EQ(r.OperationCode.Value(), "N");
        // The pickers are stored apart from the coordinates and must agree with them: picker 0
        // lies on the first point (1, 2.5), picker 1 on the second point (-4, -3).
        EXPECT_EQ(Copied(r.PickerX[0]), 1);
        EXPECT_EQ(Copied(r.PickerY[0]), 2.5);
        EXPECT_EQ(Copied(r.PickerX[1]), -4);
        EXPECT_EQ(Copied(r.PickerY[1]), -3);
        EXPECT_EQ(ObjectsModified, 1);
        // Without this the next kind would find two names, and its expected size of 1 would fail.
        ObjectNames->clear();
    }
}

TEST_F(KindDialogs, TwoEqualPointsAreRefusedAndTheInputStays) {
    struct Case { QStringView kind; const char* form; int message; const char* text; };
    const Case kCases[] = {
        // Each line of a catalogue text starts with a carriage return.
        {u"PFE", "Form154", 171, "\rFor the representation of a arrow 2 values different from each other are necessary !"},
        {u"PFD", "Form163", 171,
         "\rFor the representation of a double arrow 2 values different from each other are necessary !"},
        {u"STR", "Form161", 170, "\rWith these input values no line segment is defined !"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        ObjectNames->clear();
        // One script for each pass, so that the count of 1 below covers the messages of this
        // dialog alone.
        test::MessageBoxScript boxes;
        Create(c.kind, c.form, [&](Form& f) {
            // Both points are (1, 1). One coordinate is typed as 1.000, so the refusal has to come
            // from comparing numbers; a comparison of the typed texts would find a difference.
            Fill(f, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "1.000"}, {"Ed_D", "1"}});
            // Read back from the edit instead of being written as a literal, so the later check
            // does not depend on how the edit presents what was filled in.
            const QString typed = test::Caption(f, "Ed_C");
            test::Click(f, "Btn_Ok");
            // Guards the index below. Inside a lambda a failed assertion leaves just the lambda,
            // so the checks after Create still run.
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text, c.text);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            // No result means that the dialog is still open after OK, which is what lets the same
            // form be mended and confirmed below.
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_TRUE(ObjectNames->isEmpty());
            EXPECT_EQ(test::Caption(f, "Ed_C"), typed);   // the user's input is kept
            Fill(f, {{"Ed_D", "5"}});                // equal x alone is enough
            test::Click(f, "Btn_Ok");
        });
        // The mended object has number 0, so the refused attempt neither left a name behind nor
        // used up a number.
        EXPECT_EQ(*ObjectNames, QStringList{c.kind.toString() + "-0"});
    }
    // The records outlive the clearing of the names, so those of the first and the last kind can
    // still be read here. They hold the mended line from (1, 1) to (1, 5).
    EXPECT_EQ(Copied(ObjectsPFE[0].Y2), 5);
    EXPECT_EQ(Copied(ObjectsSTR[0].X2), 1);
}

TEST_F(KindDialogs, EditingAnArrowShowsAndKeepsItsFill) {
    Make(u"PFE", "Form154", {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "3"}, {"Ed_D", "4"}});
    // Set directly in the store. A new arrow is filled, so the 0 lets the next check tell the
    // stored value from the dialog's default.
    ObjectsPFE[0].HeadFilled = 0;
    Edit(u"PFE", LastIndexPFE, 0, "Form154", [](Form& f) {
        EXPECT_FALSE(Check(f, "Chb_Fuell")->Checked());
        EXPECT_EQ(Shown(f, "Ed_A"), "1.000");
        EXPECT_EQ(Shown(f, "Ed_D"), "4.000");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "AR-0");
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsPFE[0].HeadFilled), 0);
    // Pressing OK without changing anything counts as no change of data. It must not turn the fill
    // back on or add a second name either.
    EXPECT_EQ(ObjectDataChanged, 0);
    EXPECT_EQ(*ObjectNames, QStringList{"PFE-0"});
    Edit(u"PFE", LastIndexPFE, 0, "Form154", [](Form& f) {
        Check(f, "Chb_Fuell")->SetChecked(true);
        // The new x has to reach both the end point and its picker; with the picker left at 3, the
        // arrow would be picked where it no longer ends.
        Fill(f, {{"Ed_C", "-3"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsPFE[0].HeadFilled), 1);
    EXPECT_EQ(Copied(ObjectsPFE[0].X2), -3);
    EXPECT_EQ(Copied(ObjectsPFE[0].PickerX[1]), -3);
    EXPECT_EQ(ObjectDataChanged, 1);
}

TEST_F(KindDialogs, ACancelledArrowEditPutsBackItsColours) {
    // A single filled edit is enough: the points (0, 0) and (1, 0) differ, so the dialog accepts
    // them.
    Make(u"PFD", "Form163", {{"Ed_C", "1"}});
    test::DialogScript colours;
    // The answers are used in the order of the clicks: red goes to SpeedButton2 and the pen
    // colour, lime to SpeedButton3 and the fill colour. Exchanging the clicks would exchange the
    // colours.
    colours.Color(clRed).Color(clLime);
    Edit(u"PFD", LastIndexPFD, 0, "Form163", [](Form& f) {
        test::Click(f, "SpeedButton2");
        test::Click(f, "SpeedButton3");
        Fill(f, {{"Ed_A", "9"}});
        test::Click(f, "Btn_Abbruch");
    });
    EXPECT_EQ(ObjectDialogCancelled, 1);
    // These are the colours a new double arrow starts with. Both colour dialogs were confirmed, so
    // it is the cancel of the outer dialog that has to undo them, together with the 9 typed for
    // X1.
    EXPECT_EQ(Copied(ObjectsPFD[0].Color), 0);
    EXPECT_EQ(Copied(ObjectsPFD[0].FillColor), 0xFF0000);
    EXPECT_EQ(Copied(ObjectsPFD[0].X1), 0);
    // Confirmed, the colours go into the record.
    test::DialogScript again;
    // A second script is needed because the two clicks above have used both answers of the first.
    again.Color(clRed).Color(clLime);
    Edit(u"PFD", LastIndexPFD, 0, "Form163", [](Form& f) {
        test::Click(f, "SpeedButton2");
        test::Click(f, "SpeedButton3");
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsPFD[0].Color), clRed);
    EXPECT_EQ(Copied(ObjectsPFD[0].FillColor), clLime);
}

// --- ranges -------------------------------------------------------------------------------

TEST_F(KindDialogs, RangesNeedTwoDifferentBoundsAndKeepTheirOrder) {
    // Both dialogs take their bounds from Ed_A and Ed_B but store them on different axes. Typing 3
    // and -1 gives Y1 = 3 and Y2 = -1 for the horizontal range, X1 = 3 and X2 = -1 for the
    // vertical one; the other pair stays 0. The larger value stays first, as the bounds are not
    // sorted.
    struct Case {
        QStringView kind;
        const char *form, *caption, *count, *firstLabel, *word;
        std::vector<TBereich>* array;
        double x1, x2, y1, y2;
    };
    const Case kCases[] = {
        {u"BHO", "Form140", "Horizontal range", "Quantity of horizontal ranges:", "y1 =", "horizontal", &ObjectsBHO,
         0, 0, 3, -1},
        {u"BVE", "Form160", "Vertical range", "Quantity of vertical ranges:", "x1 =", "vertical", &ObjectsBVE, 3,
         -1, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        ObjectNames->clear();
        test::MessageBoxScript boxes;
        Create(c.kind, c.form, [&](Form& f) {
            test::Snapshot(f, QString::fromLatin1(c.form));
            EXPECT_EQ(f.Caption(), c.caption);
            EXPECT_EQ(test::Caption(f, "Label6"), c.count);
            EXPECT_EQ(test::Caption(f, "Label1"), c.firstLabel);
            // A new range starts open, unlike a new arrow, which starts filled.
            EXPECT_FALSE(Check(f, "Chb_Fuell")->Checked());
            test::Click(f, "Btn_Ok");   // both bounds 0
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 172);
            // Both kinds use the same catalogue entry, so the word put into it is what shows that
            // the message names the right range.
            EXPECT_EQ(boxes.Shown()[0].Text,
                      QStringLiteral("\rFor the representation of a ") + c.word +
                          " range 2 values different from each other are necessary !");
            EXPECT_EQ(f.ModalResult(), mrNone);
            Fill(f, {{"Ed_A", "3"}, {"Ed_B", "-1"}});
            test::Click(f, "Btn_Ok");
        });
        EXPECT_EQ(*ObjectNames, QStringList{c.kind.toString() + "-0"});
        const TBereich& r = (*c.array)[0];
        EXPECT_EQ(Copied(r.X1), c.x1);
        EXPECT_EQ(Copied(r.X2), c.x2);
        EXPECT_EQ(Copied(r.Y1), c.y1);
        EXPECT_EQ(Copied(r.Y2), c.y2);
        // The pickers follow the bounds in the order typed. For the horizontal range they are (0,
        // 3) and (0, -1), for the vertical one (3, 0) and (-1, 0).
        EXPECT_EQ(Copied(r.PickerX[0]), c.x1);
        EXPECT_EQ(Copied(r.PickerY[0]), c.y1);
        EXPECT_EQ(Copied(r.PickerX[1]), c.x2);
        EXPECT_EQ(Copied(r.PickerY[1]), c.y2);
        EXPECT_EQ(Copied(r.Filled), 0);
        // The fill colour is stored for an open range too, so it is there when the range is filled
        // later.
        EXPECT_EQ(Copied(r.FillColor), 0xFF0000);
        EXPECT_EQ(Copied(r.PenWidth), 1);
        EXPECT_EQ(Copied(r.IsOriginObject), 1);
    }
}

TEST_F(KindDialogs, RangeFillAndBrushPatterns) {
    // A pattern chosen while "Fill" stays unchecked is kept, the range stays open.
    Create(u"BHO", "Form140", [](Form& f) {
        test::Choose(f, "CbBoxBer", 5);   // cross
        // The first bound stays 0, so 0 and 2 are two different values and the range is accepted.
        Fill(f, {{"Ed_B", "2"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsBHO[0].Filled), 0);
    // The position in the list is not the stored style. This test sees item 5 stored as 6 and item
    // 4 stored as 4, and style 5 shown as item 3, so the dialog has to translate in both
    // directions.
    EXPECT_EQ(Copied(ObjectsBHO[0].FillStyle), 6);
    Edit(u"BHO", LastIndexBHO, 0, "Form140", [](Form& f) {
        // While the range is open the box shows item 0, even though the record still holds style
        // 6.
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "CbBoxBer"))->ItemIndex(), 0);
        EXPECT_FALSE(Check(f, "Chb_Fuell")->Checked());
        test::Click(f, "Btn_Abbruch");
    });
    // A filled range with a backward diagonal shows item 3; item 4 stores the forward diagonal.
    ObjectsBHO[0].Filled = 1;
    // Style and fill flag are set together, because the box shows the style of a range only when
    // the range is filled.
    ObjectsBHO[0].FillStyle = 5;
    test::DialogScript colours;
    colours.Color(clRed);
    Edit(u"BHO", LastIndexBHO, 0, "Form140", [](Form& f) {
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "CbBoxBer"))->ItemIndex(), 3);
        EXPECT_TRUE(Check(f, "Chb_Fuell")->Checked());
        test::Choose(f, "CbBoxBer", 4);
        test::Click(f, "SpeedButton2");
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsBHO[0].FillStyle), 4);
    EXPECT_EQ(Copied(ObjectsBHO[0].Filled), 1);
    EXPECT_EQ(Copied(ObjectsBHO[0].Color), clRed);
    EXPECT_EQ(ObjectDataChanged, 0);   // only colours and patterns changed
}

// --- texts --------------------------------------------------------------------------------

TEST_F(KindDialogs, ATextNeedsVisibleCharactersAndIsStoredTrimmed) {
    test::MessageBoxScript boxes;
    Create(u"TEE", "Form149", [&](Form& f) {
        test::Snapshot(f, QStringLiteral("text"));
        EXPECT_EQ(f.Caption(), "Text");
        EXPECT_EQ(test::Caption(f, "Label4"), "Total number of objects:");
        EXPECT_EQ(test::Caption(f, "Label6"), "Quantity of texts:");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "TE-0");
        // The font button takes the place of the colour button here: SpeedButton2 still exists on
        // the form but is hidden, so looking for the control alone would not tell the two cases
        // apart.
        EXPECT_TRUE(test::FindControl(f, "Btn_Col1")->isVisible());
        EXPECT_FALSE(test::FindControl(f, "SpeedButton2")->isVisible());
        // Four blanks make a text that is not empty but has nothing to see, which is the case to
        // be refused. A test for an empty string would let it pass.
        Fill(f, {{"Ed_A", "-2"}, {"Ed_B", "1.5"}, {"Ed_Text", "    "}});
        const QString typed = test::Caption(f, "Ed_A");
        test::Click(f, "Btn_Ok");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 204);
        EXPECT_EQ(boxes.Shown()[0].Text, "\r There is no representable text in the input field !");
        EXPECT_EQ(f.ModalResult(), mrNone);
        // After the refusal the cursor stands in the edit that has to be mended.
        EXPECT_EQ(f.focusWidget(), test::FindControl(f, "Ed_Text"));
        EXPECT_EQ(test::Caption(f, "Ed_A"), typed);
        // The trimming applies to what is stored; the edit keeps its blanks after a refusal.
        EXPECT_EQ(test::Caption(f, "Ed_Text"), "    ");
        Fill(f, {{"Ed_Text", "  a = b  "}});
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(*ObjectNames, QStringList{"TEE-0"});
    const TTextzeile& t = ObjectsTEE[0];
    // Just the outer blanks are removed, so the ones around the equals sign remain.
    EXPECT_EQ(t.Text.Value(), "a = b");
    EXPECT_EQ(Copied(t.X), -2);
    EXPECT_EQ(Copied(t.Y), 1.5);
    // The text is picked at its own position, so the main point repeats X and Y.
    EXPECT_EQ(Copied(t.MainPointX), -2);
    EXPECT_EQ(Copied(t.MainPointY), 1.5);
    EXPECT_EQ(t.FontName.Value(), "MS Sans Serif");
    EXPECT_EQ(Copied(t.FontSize), 8);
    EXPECT_EQ(Copied(t.FontStyle), 0);
    EXPECT_EQ(Copied(t.Color), 0);
    EXPECT_EQ(ObjectsModified, 1);
}

TEST_F(KindDialogs, SelfRotationFromAFullTurnOnLosesOneTurn) {
    // Exactly one turn is taken off, and from 360 upwards: 360 becomes 0, and 725 becomes 725 -
    // 360 = 365, not 5. Smaller values such as 359.5 stay as typed, and a negative angle is not
    // brought into the positive range.
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"370", 10}, {"360", 0}, {"725", 365}, {"-30", -30}, {"359.5", 359.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Make(u"TEE", "Form149", {{"Ed_Text", "T"}, {"Ed_Dreh", QString::fromLatin1(c.typed)}});
        // Each pass adds another text, so the newest is reached through LastIndexTEE. The index is
        // signed, being -1 while there is no text, hence the cast.
        EXPECT_EQ(Copied(ObjectsTEE[static_cast<std::size_t>(LastIndexTEE)].Angle), c.stored);
    }
}

TEST_F(KindDialogs, OverlongTextsAreCutWithoutAMessage) {
    test::MessageBoxScript boxes;
    // Thirty characters more than the hundred a text can hold.
    const QString line(130, u'x');
    Make(u"TEE", "Form149", {{"Ed_Text", line}});
    EXPECT_EQ(ObjectsTEE[0].Text.Value(), QString(100, u'x'));
    QStringList lines;
    for (int j = 0; j < 25; ++j) lines.append(QStringLiteral(" line %1 ").arg(j) + line);
    Create(u"TME", "Form156", [&](Form& f) {
        static_cast<Memo*>(test::FindControl(f, "Memo_Text"))->SetText(lines.join(u'\n'));
        test::Click(f, "Btn_Ok");
    });
    // The script was in place for both dialogs, so this covers the single text as well as the
    // field.
    EXPECT_TRUE(boxes.Shown().empty());
    const TTextfeld& field = ObjectsTME[0];
    EXPECT_EQ(field.Lines[0].Value(), lines[0].left(100));   // untrimmed
    // Index 20 is the last line a field keeps; the four lines after it are dropped.
    EXPECT_EQ(field.Lines[20].Value(), lines[20].left(100));
}

TEST_F(KindDialogs, ATextFieldCountsOnlyItsFirst21Lines) {
    const struct {
        const char* what;
        int textLine;   // the only memo line with text
        bool accepted;
    } cases[] = {{"line 21", 20, true}, {"line 22", 21, false}, {"first line", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectNames->clear();
        test::MessageBoxScript boxes;
        // Builds textLine + 1 lines, blank except the last. For textLine 21 these are 22 lines
        // with the text in the 22nd, behind the 21 that are stored, so the field counts as empty
        // and is refused.
        QStringList memo(c.textLine + 1, QStringLiteral("  "));
        memo[c.textLine] = QStringLiteral("end");
        Create(u"TME", "Form156", [&](Form& f) {
            EXPECT_EQ(f.focusWidget(), test::FindControl(f, "Memo_Text"));
            static_cast<Memo*>(test::FindControl(f, "Memo_Text"))->SetText(memo.join(u'\n'));
            test::Click(f, "Btn_Ok");
            if (!c.accepted) {
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 204);
                // A refused dialog is still open and has to be left through Cancel.
                test::Click(f, "Btn_Abbruch");
            }
        });
        EXPECT_EQ(ObjectNames->size(), c.accepted ? 1 : 0);
        if (c.accepted) {
            // The names are cleared for each case but the records are not, so the third case does
            // not find its field at index 0.
            const TTextfeld& t = ObjectsTME[static_cast<std::size_t>(LastIndexTME)];
            EXPECT_EQ(t.Lines[c.textLine].Value(), "end");
            if (c.textLine > 0) EXPECT_EQ(t.Lines[0].Value(), "  ");   // blank lines are kept as typed
            else EXPECT_TRUE(t.Lines[1].IsEmpty());                      // lines past the memo's end are empty
        }
    }
}

TEST_F(KindDialogs, EditingATextFieldShowsAll21LinesAndKeepsThem) {
    Create(u"TME", "Form156", [](Form& f) {
        Fill(f, {{"Ed_A", "1"}, {"Ed_B", "-2"}});
        // An empty line in the middle and blanks at the end of the last one: both would be lost if
        // the lines were trimmed or packed together.
        static_cast<Memo*>(test::FindControl(f, "Memo_Text"))->SetText(QStringLiteral("first\n\nthird  "));
        test::Click(f, "Btn_Ok");
    });
    // A copy and not a reference, since the edit below writes to this very record.
    const TTextfeld before = ObjectsTME[0];
    EXPECT_EQ(before.Lines[2].Value(), "third  ");
    EXPECT_EQ(Copied(before.MainPointY), -2);
    Edit(u"TME", LastIndexTME, 0, "Form156", [](Form& f) {
        test::Snapshot(f, QStringLiteral("text-field"));
        // Three lines were typed, yet the memo gets all 21; the unused ones arrive as empty lines
        // after the third.
        EXPECT_EQ(static_cast<Memo*>(test::FindControl(f, "Memo_Text"))->Text().split(u'\n').size(), 21);
        EXPECT_EQ(Shown(f, "Ed_A"), "1.000");
        test::Click(f, "Btn_Ok");
    });
    // Compares the bytes of the whole record, so members that no other check names must also come
    // through an unchanged edit as they were.
    EXPECT_EQ(std::memcmp(&before, &ObjectsTME[0], sizeof(TTextfeld)), 0);
    // "Delete" empties the memo; an empty field is refused.
    test::MessageBoxScript boxes;
    Edit(u"TME", LastIndexTME, 0, "Form156", [&](Form& f) {
        test::Click(f, "Btn_Loeschen");
        EXPECT_TRUE(static_cast<Memo*>(test::FindControl(f, "Memo_Text"))->Text().isEmpty());
        test::Click(f, "Btn_Ok");
        // Not an assertion that leaves the lambda, because the open dialog must still be cancelled
        // when the count is wrong.
        EXPECT_EQ(boxes.Shown().size(), 1u);
        test::Click(f, "Btn_Abbruch");
    });
    // The memo was emptied in the dialog alone; after the cancel the record still has its text.
    EXPECT_EQ(ObjectsTME[0].Lines[0].Value(), "first");
}

TEST_F(KindDialogs, TheFontDialogSetsTheTextsFont) {
    FontAnswer fonts;
    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    chosen.setItalic(true);
    fonts.Choose(chosen, clRed);
    Create(u"TEE", "Form149", [](Form& f) {
        // The chosen font shows in the edit at once, before OK is pressed.
        test::Click(f, "Btn_Col1");
        const QFont shown = test::FindControl(f, "Ed_Text")->font();
        EXPECT_EQ(shown.family(), "Courier New");
        EXPECT_TRUE(shown.bold());
        EXPECT_TRUE(shown.italic());
        Fill(f, {{"Ed_Text", "font"}});
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(fonts.Offered().size(), 1u);
    EXPECT_EQ(fonts.Offered()[0].family(), "MS Sans Serif");   // preset with the new text's font
    EXPECT_EQ(fonts.Offered()[0].pointSize(), 8);
    EXPECT_EQ(fonts.OfferedColours()[0], 0);
    const TTextzeile& t = ObjectsTEE[0];
    EXPECT_EQ(t.FontName.Value(), "Courier New");
    EXPECT_EQ(Copied(t.FontSize), 14);
    // The style is a set of bits, so bold and italic are stored together in one number.
    EXPECT_EQ(Copied(t.FontStyle), fsBold | fsItalic);
    EXPECT_EQ(Copied(t.Color), clRed);

    // Editing shows the font's face and style; a font chosen and then cancelled leaves the old one.
    QFont other(QStringLiteral("Times New Roman"));
    other.setPointSize(20);
    other.setUnderline(true);
    fonts.Choose(other, clBlue);
    Edit(u"TEE", LastIndexTEE, 0, "Form149", [](Form& f) {
        EXPECT_EQ(test::FindControl(f, "Ed_Text")->font().family(), "Courier New");
        EXPECT_TRUE(test::FindControl(f, "Ed_Text")->font().bold());
        EXPECT_EQ(test::Caption(f, "Ed_Text"), "font");
        test::Click(f, "Btn_Col1");
        test::Click(f, "Btn_Abbruch");
    });
    // The second offer is preset from the record, with 14 points instead of the 8 of a new text.
    EXPECT_EQ(fonts.Offered()[1].pointSize(), 14);
    EXPECT_EQ(ObjectsTEE[0].FontName.Value(), "Courier New");
    EXPECT_EQ(Copied(ObjectsTEE[0].FontSize), 14);
    EXPECT_EQ(Copied(ObjectsTEE[0].Color), clRed);
    // The text field's font button works the same way.
    Create(u"TME", "Form156", [](Form& f) {
        // The choice made above is still in force, so this dialog is given the underlined font
        // although the text edit was cancelled.
        test::Click(f, "Btn_Col1");
        EXPECT_TRUE(test::FindControl(f, "Memo_Text")->font().underline());
        static_cast<Memo*>(test::FindControl(f, "Memo_Text"))->SetText(QStringLiteral("x"));
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectsTME[0].FontName.Value(), "Times New Roman");
    EXPECT_EQ(Copied(ObjectsTME[0].FontSize), 20);
    EXPECT_EQ(Copied(ObjectsTME[0].FontStyle), fsUnderline);
    EXPECT_EQ(Copied(ObjectsTME[0].Color), clBlue);
}

TEST_F(KindDialogs, EnterMovesThroughTheTextDialog) {
    Create(u"TEE", "Form149", [](Form& f) {
        // The first edit is repeated at the end, so that neighbouring pairs describe the whole
        // round including the step back to the start.
        const char* order[] = {"Ed_A", "Ed_B", "Ed_Text", "Ed_Dreh", "Ed_A"};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget* from = test::FindControl(f, order[i]);
            // The focus is set anew for each step, so one wrong jump does not spoil the checks
            // that follow it.
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Return);
            EXPECT_EQ(f.focusWidget(), test::FindControl(f, order[i + 1])) << order[i];
        }
        // Enter moves on without confirming; the dialog is still open after the full round.
        EXPECT_EQ(f.ModalResult(), mrNone);
        test::Click(f, "Btn_Abbruch");
    });
    EXPECT_EQ(ObjectDialogCancelled, 1);
    // An index of -1 means that no text exists, so the cancelled dialog has stored nothing.
    EXPECT_EQ(LastIndexTEE, -1);
}

}  // namespace
}  // namespace kv
