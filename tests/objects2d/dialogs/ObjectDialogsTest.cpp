// The point, line and circle dialogs driven as a user drives them: opened
// through their entry points in create or edit mode, edits filled, OK,
// Cancel, Esc and the menu pressed; the records, the names and the flags
// they leave behind are checked against hand-worked values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "objects2d/dialogs/ObjectDialogFixture.h"
#include "core/forms/NumberFieldText.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/CircleDialogs.h"
#include "objects2d/dialogs/LineDialogs.h"
#include "objects2d/dialogs/ObjectDialogState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/dialogs/PointObjectDialog.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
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

// The cast is unchecked, so the name must be that of a masked edit; the callers use it to reach
// the mask itself, which the text helpers do not give.
MaskEdit* EditOf(Form& dialog, const char* name) {
    return static_cast<MaskEdit*>(test::FindControl(dialog, name));
}

// True when some pixel of the widget's picture has the colour.
bool HasPixel(QWidget& widget, TColor colour) {
    // Renders the widget into an image and compares exact colours. One matching pixel is enough,
    // but a shade blended from the wanted colour and its background does not count.
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (FromQColor(image.pixelColor(x, y)) == colour) return true;
    return false;
}

// Each test starts with the store emptied and the mode and result flags at 0, so the first object
// of a kind gets number 0 in every test.
class ObjectDialogs : public test::ObjectDialogFixture {};

// --- the frame, on the point dialog ----------------------------------------------------

TEST_F(ObjectDialogs, FirstPointIsCreatedWithItsDefaults) {
    // The action runs while the dialog is open. Checks inside it see the controls, and checks
    // after Create see what the closed dialog left in the store.
    Create(u"PKT", "Form148", [](Form& f) {
        test::Snapshot(f, QStringLiteral("point"));
        EXPECT_EQ(f.Caption(), "Point");
        EXPECT_EQ(Copied(f.HelpContext), 1990);
        EXPECT_EQ(test::Caption(f, "Lbl_Anz"), "0");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "P-0");
        EXPECT_EQ(test::Caption(f, "Lbl_Ges"), "0");
        // The raw text keeps the blanks of unused mask positions: five blanks and 0.000 fill the
        // ten places of #99999.999. Other tests compare through Shown, which trims them.
        EXPECT_EQ(test::Caption(f, "Ed_A"), "     0.000");
        EXPECT_EQ(EditOf(f, "Ed_B")->EditMask(), "#99999.999;1; ");
        EXPECT_EQ(static_cast<SpinEdit*>(test::FindControl(f, "Sp_DM"))->Value(), 3);
        EXPECT_TRUE(static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->Checked());
        // Only the coordinates are typed. The radius of 3, the fill flag and the colours checked
        // below therefore come from the dialog's defaults.
        Fill(f, {{"Ed_A", "2.5"}, {"Ed_B", "-1"}});
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(*ObjectNames, QStringList{"PKT-0"});
    EXPECT_EQ(LastIndexPKT, 0);
    // The vectors hold one record more than there are objects: with last index 0 the size is 2.
    // The live and the saved vector must keep the same length.
    ASSERT_EQ(ObjectsPKT.size(), 2u);
    EXPECT_EQ(ObjectsPKTSaved.size(), 2u);
    const TPunkt& p = ObjectsPKT[0];
    EXPECT_EQ(Copied(p.X), 2.5);
    EXPECT_EQ(Copied(p.Y), -1);
    EXPECT_EQ(Copied(p.Radius), 3);
    // The main point repeats the coordinates, so accepting the dialog has to write both pairs.
    EXPECT_EQ(Copied(p.MainPointX), 2.5);
    EXPECT_EQ(Copied(p.MainPointY), -1);
    EXPECT_EQ(Copied(p.Color), 0);
    EXPECT_EQ(Copied(p.FillColor), 0xFF0000);
    EXPECT_EQ(Copied(p.Filled), 1);
    EXPECT_EQ(Copied(p.PenWidth), 1);
    EXPECT_EQ(Copied(p.IsOriginObject), 1);
    EXPECT_EQ(Copied(p.HasAuxLines), 1);
    EXPECT_EQ(p.OperationCode.Value(), "N");
    EXPECT_EQ(ObjectDialogCancelled, 0);
    EXPECT_EQ(ObjectsModified, 1);
    EXPECT_EQ(ObjectDataChanged, 1);
    // Create has run the deferred deletes before it returns, so the global pointer must no longer
    // refer to the closed dialog.
    EXPECT_EQ(gPointObjectDialog, nullptr);
}

TEST_F(ObjectDialogs, SecondPointCountsTheFirst) {
    // One object of each of two kinds makes the counters differ: Lbl_Anz counts the points alone
    // (1), Lbl_Ges the objects of both kinds (2).
    Make(u"PKT", "Form148", {{"Ed_A", "1"}});
    Make(u"GHE", "Form136", {{"Ed_A", "1"}});
    Create(u"PKT", "Form148", [](Form& f) {
        EXPECT_EQ(test::Caption(f, "Lbl_Anz"), "1");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "P-1");
        EXPECT_EQ(test::Caption(f, "Lbl_Ges"), "2");
        static_cast<SpinEdit*>(test::FindControl(f, "Sp_DM"))->SetValue(5);
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->SetChecked(false);
        test::Click(f, "Btn_Ok");
    });
    // The name list keeps the order of creation across kinds, while the numbers run separately for
    // each kind. The second point is therefore PKT-1 although it is the third object.
    EXPECT_EQ(*ObjectNames, (QStringList{"PKT-0", "GHE-0", "PKT-1"}));
    EXPECT_EQ(Copied(ObjectsPKT[1].Radius), 5);
    EXPECT_EQ(Copied(ObjectsPKT[1].Filled), 0);
    EXPECT_EQ(ObjectsPKT.size(), 3u);
}

TEST_F(ObjectDialogs, EveryWayOfCancellingACreationDropsTheRecord) {
    const std::pair<const char*, std::function<void(Form&)>> kWays[] = {
        {"button", [](Form& f) { test::Click(f, "Btn_Abbruch"); }},
        {"menu", [](Form& f) { test::Trigger(f, "Beenden1"); }},
        {"Esc", [](Form& f) { QTest::keyClick(test::FindControl(f, "Ed_A"), Qt::Key_Escape); }},
        {"window closed", [](Form& f) { f.Close(); }},
    };
    // An accepted point with X = 4 exists first. It shows that a cancelled creation removes its
    // own record only and that the typed 7 does not reach the neighbour.
    Make(u"PKT", "Form148", {{"Ed_A", "4"}});
    for (const auto& entry : kWays) {
        SCOPED_TRACE(entry.first);
        const auto& action = entry.second;
        // All passes work on the same store, so a record left behind by one way of cancelling
        // would also upset the counts of the next.
        Create(u"PKT", "Form148", [&](Form& f) {
            Fill(f, {{"Ed_A", "7"}});
            action(f);
        });
        // Create sets this flag to 0 before it shows the dialog, so the 1 comes from the cancel of
        // this pass.
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(LastIndexPKT, 0);
        EXPECT_EQ(ObjectsPKT.size(), 2u);
        EXPECT_EQ(ObjectsPKTSaved.size(), 2u);
        EXPECT_EQ(*ObjectNames, QStringList{"PKT-0"});
        EXPECT_EQ(Copied(ObjectsPKT[0].X), 4);
        EXPECT_EQ(gPointObjectDialog, nullptr);
    }
}

TEST_F(ObjectDialogs, EditingAPointChangesItInPlace) {
    Make(u"PKT", "Form148", {{"Ed_A", "1"}, {"Ed_B", "2"}});
    Make(u"PKT", "Form148", {{"Ed_A", "3"}, {"Ed_B", "4"}});
    // The two creations have raised this flag and Edit does not clear it, unlike
    // ObjectDataChanged. Without the reset the check for 1 below would prove nothing.
    ObjectsModified = 0;
    test::DialogScript colours;
    // The answer has to be queued before the click that opens the colour dialog.
    colours.Color(clRed);
    Edit(u"PKT", LastIndexPKT, 0, "Form148", [](Form& f) {
        // In edit mode the count takes in every point, here 2, although LastIndexPKT holds the
        // edited index 0 while the dialog is open. The label names the edited point, not the next
        // free number.
        EXPECT_EQ(test::Caption(f, "Lbl_Anz"), "2");
        EXPECT_EQ(test::Caption(f, "Lbl_Nr"), "P-0");
        EXPECT_EQ(Shown(f, "Ed_A"), "1.000");
        EXPECT_EQ(Shown(f, "Ed_B"), "2.000");
        test::Click(f, "SpeedButton2");
        static_cast<SpinEdit*>(test::FindControl(f, "Sp_DM"))->SetValue(1);
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectDataChanged, 0);   // the coordinates kept their texts
    EXPECT_EQ(ObjectsModified, 1);
    EXPECT_EQ(Copied(ObjectsPKT[0].Color), clRed);
    EXPECT_EQ(Copied(ObjectsPKT[0].Radius), 1);
    EXPECT_EQ(*ObjectNames, (QStringList{"PKT-0", "PKT-1"}));
    // Edit lends the last index to the dialog as the index of the edited object and puts it back
    // from EditSavedLastIndex, so it is 1 again.
    EXPECT_EQ(LastIndexPKT, 1);

    Edit(u"PKT", LastIndexPKT, 1, "Form148", [](Form& f) {
        Fill(f, {{"Ed_B", "-4.25"}});
        test::Click(f, "Btn_Ok");
    });
    // Edit started this flag at 0, so the changed text of Ed_B raised it. A new coordinate must
    // also reach the main point.
    EXPECT_EQ(ObjectDataChanged, 1);
    EXPECT_EQ(Copied(ObjectsPKT[1].Y), -4.25);
    EXPECT_EQ(Copied(ObjectsPKT[1].MainPointY), -4.25);
    EXPECT_EQ(ObjectNames->size(), 2);
}

TEST_F(ObjectDialogs, CancelledEditPutsBackColourAndValues) {
    Make(u"PKT", "Form148", {{"Ed_A", "1"}, {"Ed_B", "2"}});
    test::DialogScript colours;
    // The answers are used in the order queued: the first click gets lime for the line colour, the
    // second red for the fill colour.
    colours.Color(clLime).Color(clRed);
    Edit(u"PKT", LastIndexPKT, 0, "Form148", [](Form& f) {
        test::Click(f, "SpeedButton2");
        test::Click(f, "Pan_ColFuell");   // the panel does what its button does
        Fill(f, {{"Ed_A", "9"}});
        QTest::keyClick(test::FindControl(f, "Ed_A"), Qt::Key_Escape);
    });
    // Both colour dialogs did open, so the old colours found below were put back and did not
    // survive for want of a change.
    EXPECT_EQ(colours.ShownDialogs().size(), 2u);
    EXPECT_EQ(ObjectDialogCancelled, 1);
    EXPECT_EQ(Copied(ObjectsPKT[0].Color), 0);
    EXPECT_EQ(Copied(ObjectsPKT[0].FillColor), 0xFF0000);
    EXPECT_EQ(Copied(ObjectsPKT[0].X), 1);
    // A cancelled edit keeps its record and the last index, while a cancelled creation drops the
    // record.
    EXPECT_EQ(LastIndexPKT, 0);
    EXPECT_EQ(ObjectsPKT.size(), 2u);
}

TEST_F(ObjectDialogs, ACancelledColourDialogChangesNothing) {
    test::DialogScript colours;
    // The colour dialog is cancelled but the point dialog is accepted, so the stored fill colour
    // must still be the default.
    colours.Cancel();
    Create(u"PKT", "Form148", [](Form& f) {
        test::Click(f, "SpeedButton3");
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsPKT[0].FillColor), 0xFF0000);
}

TEST_F(ObjectDialogs, DerivedPointsKeepTheirCoordinatesLocked) {
    for (int i = 0; i < 4; ++i) Make(u"PKT", "Form148", {});
    // Point 1 is the image of point 0; points 2 and 3 are originals.
    ObjectsPKT[1].IsOriginObject = 0;
    // Index 0 is a real parent here. What marks point 1 as derived is its cleared IsOriginObject,
    // not the value of the index.
    ObjectsPKT[1].ParentIndex = 0;
    AuxObjectsMode = 1;
    struct Case { std::int32_t index; bool locked; };
    // Point 0 is locked because point 1 names it as parent. While point 0 is edited LastIndexPKT
    // is 0 as well, so its image at index 1 is found only if the search reaches beyond that value.
    // Points 2 and 3 have no such relation.
    constexpr Case kCases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        Edit(u"PKT", LastIndexPKT, c.index, "Form148", [&](Form& f) {
            EXPECT_EQ(test::FindControl(f, "Ed_A")->isEnabled(), !c.locked);
            EXPECT_EQ(test::FindControl(f, "Ed_B")->isEnabled(), !c.locked);
            // The lock covers the defining coordinates only; the size stays editable on a derived
            // point too.
            EXPECT_TRUE(test::FindControl(f, "Sp_DM")->isEnabled());
            // Cancelling leaves the records as they were, so the rows do not depend on each other.
            test::Click(f, "Btn_Abbruch");
        });
    }
    // Outside the construction with auxiliary lines nothing locks.
    AuxObjectsMode = 0;
    // This is the same derived point that was locked in the loop; the mode alone makes the
    // difference.
    Edit(u"PKT", LastIndexPKT, 1, "Form148", [](Form& f) {
        EXPECT_TRUE(test::FindControl(f, "Ed_A")->isEnabled());
        test::Click(f, "Btn_Abbruch");
    });
}

TEST_F(ObjectDialogs, MasksFollowTheDecimalComma) {
    // The separator is changed before the dialog opens, because the mask, the default text and the
    // reading of the typed values are all to follow it.
    test::ScopedDecimalSeparator comma(QLatin1Char(','));
    Create(u"PKT", "Form148", [](Form& f) {
        EXPECT_EQ(EditOf(f, "Ed_A")->EditMask(), "#99999,999;1; ");
        EXPECT_EQ(Shown(f, "Ed_A"), "0,000");
        Fill(f, {{"Ed_A", "-1,5"}, {"Ed_B", "2,25"}});
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(Copied(ObjectsPKT[0].X), -1.5);
    EXPECT_EQ(Copied(ObjectsPKT[0].Y), 2.25);
}

TEST_F(ObjectDialogs, EnterCyclesThroughTheDefiningEdits) {
    // Each order repeats its first edit at the end, so the last key press checks the step back
    // from the last edit to the first.
    struct Case { QStringView kind; const char* form; std::vector<const char*> order; };
    const Case kCases[] = {
        {u"PKT", "Form148", {"Ed_A", "Ed_B", "Ed_A"}},
        {u"GPE", "Form135", {"Ed_A", "Ed_B", "Ed_C", "Ed_D", "Ed_A"}},
        {u"KDP", "Form151", {"Ed_Ax", "Ed_Ay", "Ed_Bx", "Ed_By", "Ed_Cx", "Ed_Cy", "Ed_Ax"}},
        {u"KRE", "Form152", {"Ed_A", "Ed_B", "Ed_C", "Ed_A"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        Create(c.kind, c.form, [&](Form& f) {
            // Steps through neighbouring pairs: the four names of the KRE row give three presses,
            // A to B, B to C and C to A. Writing i + 1 on the left avoids subtracting from an
            // unsigned size.
            for (std::size_t i = 0; i + 1 < c.order.size(); ++i) {
                QWidget* from = test::FindControl(f, c.order[i]);
                // Focus is set anew for each pair, so one wrong step does not shift the checks
                // after it.
                from->setFocus();
                QTest::keyClick(from, Qt::Key_Return);
                // The form's own focusWidget is asked, which names the child last given focus even
                // when the window is not the active one.
                EXPECT_EQ(f.focusWidget(), test::FindControl(f, c.order[i + 1])) << c.order[i];
            }
            EXPECT_EQ(f.ModalResult(), mrNone);   // Enter never pressed OK
            test::Click(f, "Btn_Abbruch");
        });
    }
}

TEST_F(ObjectDialogs, MenuHelpAndPrintCommands) {
    test::HelpRecorder help;
    Create(u"KKO", "Form153", [](Form& f) {
        test::Trigger(f, "Hilfe1");
        test::Trigger(f, "InZwischenablagekopieren1");
        // The copied picture is as wide as the client area, so it leaves out the window frame.
        EXPECT_EQ(QApplication::clipboard()->image().width(), f.ClientWidth());
        test::Click(f, "Btn_Abbruch");
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 1990);
}

// --- straight lines ----------------------------------------------------------------------

struct LineCase {
    // One row holds the typed texts and the record they must produce. Slope and intercept are
    // nonzero only for the kind entered in slope form; pickerX1 and pickerY1 are the second
    // picker, the first being the point x1, y1.
    QStringView kind;
    const char* form;
    Inputs inputs;
    double x1, y1, x2, y2, slope, intercept;
    double pickerX1, pickerY1;
};

TEST_F(ObjectDialogs, EachLineDialogStoresItsLine) {
    // In the GTE row y = 0.5x - 1 is kept as its points at x = 1 and x = 2, giving (1, -0.5) and
    // (2, 0). The second GPE row has equal x values and must be accepted as a vertical line. GHE
    // and GVE put their single value into X1.
    const LineCase kCases[] = {
        {u"GPE", "Form135", {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "3"}, {"Ed_D", "-4"}}, 1, 2, 3, -4, 0, 0, 3, -4},
        {u"GPE", "Form135", {{"Ed_A", "2"}, {"Ed_B", "1"}, {"Ed_C", "2"}, {"Ed_D", "5"}}, 2, 1, 2, 5, 0, 0, 2, 5},
        {u"GSE", "Form138", {{"Ed_A", "-1"}, {"Ed_B", "0"}, {"Ed_C", "0"}, {"Ed_D", "0"}}, -1, 0, 0, 0, 0, 0, 0, 0},
        {u"GHE", "Form136", {{"Ed_A", "2.5"}}, 2.5, 0, 0, 0, 0, 0, 0, 0},
        {u"GVE", "Form137", {{"Ed_A", "-3"}}, -3, 0, 0, 0, 0, 0, 0, 0},
        {u"GTE", "Form139", {{"Ed_A", "0.5"}, {"Ed_B", "-1"}}, 1, -0.5, 2, 0, 0.5, -1, 2, 0},
    };
    // The objects of all rows stay in one store, so the length of the name list must equal the
    // number of rows done.
    int made = 0;
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(c.form);
        Create(c.kind, c.form, [&](Form& f) {
            test::Snapshot(f, QString::fromLatin1(c.form));
            Fill(f, c.inputs);
            test::Click(f, "Btn_Ok");
        });
        ++made;
        ASSERT_EQ(ObjectNames->size(), made);
        // The new object is found through its name: the last entry is parsed into the kind and
        // index by which the record is then fetched.
        const QString name = ObjectNames->last();
        EXPECT_EQ(name.left(4), c.kind.toString() + "-");
        int kind = -1;
        std::int32_t index = -1;
        ASSERT_TRUE(ParseObjectEntry(name, kind, index));
        // The generic lambda has to compile for stores with other record types too. The constexpr
        // test leaves the fetch out for those, and the explicit return type lets them give an
        // empty TGerade. A wrong kind thus shows as wrong values below, and at() throws on an
        // index out of range.
        const TGerade g = WithObjectKind(kind, [&](auto store) -> TGerade {
            if constexpr (std::is_same_v<typename decltype(store)::Record, TGerade>) return store.Live.at(index);
            else return {};
        });
        EXPECT_EQ(Copied(g.X1), c.x1);
        EXPECT_EQ(Copied(g.Y1), c.y1);
        EXPECT_EQ(Copied(g.X2), c.x2);
        EXPECT_EQ(Copied(g.Y2), c.y2);
        EXPECT_EQ(Copied(g.Slope), c.slope);
        EXPECT_EQ(Copied(g.Intercept), c.intercept);
        EXPECT_EQ(Copied(g.PickerX[0]), c.x1);
        EXPECT_EQ(Copied(g.PickerY[0]), c.y1);
        // These two kinds are defined by one value, so their second picker is not compared and the
        // zeros in their rows say nothing about it.
        if (c.kind != u"GHE" && c.kind != u"GVE") {
            EXPECT_EQ(Copied(g.PickerX[1]), c.pickerX1);
            EXPECT_EQ(Copied(g.PickerY[1]), c.pickerY1);
        }
        EXPECT_EQ(Copied(g.Color), 0);
        EXPECT_EQ(Copied(g.PenStyle), 0);
        EXPECT_EQ(Copied(g.PenWidth), 1);
        EXPECT_EQ(Copied(g.IsOriginObject), 1);
        EXPECT_EQ(g.OperationCode.Value(), "N");
    }
}

TEST_F(ObjectDialogs, TwoEqualPointsDefineNoLine) {
    struct Case { QStringView kind; const char* form; int message; const char* text; };
    const Case kCases[] = {
        // Each line of a catalogue text starts with a carriage return.
        {u"GPE", "Form135", 174, "\rWith these input values no straight line is defined !"},
        {u"GSE", "Form138", 170, "\rWith these input values no line is defined !"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        // Only the names are emptied, not the records. The number is still 0 in both rows because
        // each uses a different kind.
        ObjectNames->clear();
        test::MessageBoxScript boxes;
        test::DialogScript colours;
        colours.Color(clBlue);
        Create(c.kind, c.form, [&](Form& f) {
            // The colour is chosen before the refused OK. It must survive the error and end up in
            // the record once the input is accepted.
            test::Click(f, "SpeedButton2");
            test::Click(f, "Btn_Ok");   // the defaults (0 ; 0) and (0 ; 0)
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text, c.text);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            // A refused OK keeps the dialog open and enters no name, so the same dialog can be
            // corrected and pressed again.
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_TRUE(ObjectNames->isEmpty());
            // Equal points away from the origin show that the check compares the two points and
            // does not merely reject zeros.
            Fill(f, {{"Ed_A", "-1.5"}, {"Ed_B", "2"}, {"Ed_C", "-1.5"}, {"Ed_D", "2"}});
            test::Click(f, "Btn_Ok");   // still one point
            EXPECT_EQ(boxes.Shown().size(), 2u);
            // Changing one ordinate is enough: (-1.5, 2) and (-1.5, 3) differ and give a vertical
            // line.
            Fill(f, {{"Ed_D", "3"}});
            test::Click(f, "Btn_Ok");
        });
        ASSERT_EQ(ObjectNames->size(), 1);
        EXPECT_EQ(ObjectNames->at(0), c.kind.toString() + "-0");
    }
    EXPECT_EQ(Copied(ObjectsGPE[0].Y2), 3);
    EXPECT_EQ(Copied(ObjectsGPE[0].Color), clBlue);
    EXPECT_EQ(Copied(ObjectsGSE[0].X1), -1.5);
}

TEST_F(ObjectDialogs, PenStyleBoxShowsAndStoresTheRecordsPen) {
    Make(u"GPE", "Form135", {{"Ed_C", "1"}});
    // Written straight into the record, so the box has to work out its item from style 0 and width
    // 2, which is item 4.
    ObjectsGPE[0].PenWidth = 2;   // solid and thick
    Edit(u"GPE", LastIndexGPE, 0, "Form135", [](Form& f) {
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "Combo1"))->ItemIndex(), 4);
        test::Choose(f, "Combo1", 2);   // dash-dot
        test::Click(f, "Btn_Ok");
    });
    // Item 2 stands for style 3, and choosing it also takes the width from 2 back to 1.
    EXPECT_EQ(Copied(ObjectsGPE[0].PenStyle), 3);
    EXPECT_EQ(Copied(ObjectsGPE[0].PenWidth), 1);
    // A cancelled edit takes the style back.
    Edit(u"GPE", LastIndexGPE, 0, "Form135", [](Form& f) {
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "Combo1"))->ItemIndex(), 2);
        // Item 3 would store style 2, so finding style 3 afterwards shows that the cancel restored
        // it.
        test::Choose(f, "Combo1", 3);
        test::Click(f, "Btn_Abbruch");
    });
    EXPECT_EQ(Copied(ObjectsGPE[0].PenStyle), 3);
}

TEST_F(ObjectDialogs, LineEditsShowTheDefiningValues) {
    // The record keeps this line as two points as well, yet the edits must show the slope and
    // intercept that were typed.
    Make(u"GTE", "Form139", {{"Ed_A", "0.5"}, {"Ed_B", "-1"}});
    Edit(u"GTE", LastIndexGTE, 0, "Form139", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_A"), "0.500");
        EXPECT_EQ(Shown(f, "Ed_B"), "-1.000");
        test::Click(f, "Btn_Abbruch");
    });
    Make(u"GSE", "Form138", {{"Ed_A", "1"}, {"Ed_B", "2"}, {"Ed_C", "3"}, {"Ed_D", "4"}});
    Edit(u"GSE", LastIndexGSE, 0, "Form138", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_A"), "1.000");
        EXPECT_EQ(Shown(f, "Ed_D"), "4.000");
        test::Click(f, "Btn_Abbruch");
    });
}

TEST_F(ObjectDialogs, WhichLineEditsReportChangedValues) {
    // The last index is held by pointer because Edit changes and restores the variable of the
    // row's own kind.
    struct Case { QStringView kind; const char* form; std::int32_t* last; Inputs inputs; const char* edit;
                  std::uint8_t changed; };
    const Case kCases[] = {
        {u"GHE", "Form136", &LastIndexGHE, {{"Ed_A", "1"}}, "Ed_A", 1},
        {u"GVE", "Form137", &LastIndexGVE, {{"Ed_A", "1"}}, "Ed_A", 1},
        {u"GSE", "Form138", &LastIndexGSE, {{"Ed_A", "1"}, {"Ed_D", "1"}}, "Ed_C", 1},
        {u"GPE", "Form135", &LastIndexGPE, {{"Ed_A", "1"}, {"Ed_D", "1"}}, "Ed_C", 0},   // left as the opener set it
        {u"GTE", "Form139", &LastIndexGTE, {{"Ed_A", "1"}}, "Ed_A", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        Make(c.kind, c.form, c.inputs);
        // OK with nothing changed must leave the flag at the 0 that Edit gave it. This is the
        // baseline for the changed edit that follows.
        Edit(c.kind, *c.last, 0, c.form, [](Form& f) { test::Click(f, "Btn_Ok"); });
        EXPECT_EQ(ObjectDataChanged, 0);
        Edit(c.kind, *c.last, 0, c.form, [&](Form& f) {
            // The value 7 differs from the text each of these edits holds and keeps the two-point
            // lines defined: GSE becomes (1, 0) to (7, 1).
            Fill(f, {{c.edit, "7"}});
            test::Click(f, "Btn_Ok");
        });
        EXPECT_EQ(ObjectDataChanged, c.changed);
    }
}

TEST_F(ObjectDialogs, OnlyTheLineThroughPointsLocksWhenDerived) {
    // Ed_C is filled only to make the end points differ; with the defaults OK would be refused and
    // no line created.
    Make(u"GSE", "Form138", {{"Ed_C", "1"}});
    Make(u"GSE", "Form138", {{"Ed_C", "2"}});
    ObjectsGSE[1].IsOriginObject = 0;   // the image of line 0
    Make(u"GPE", "Form135", {{"Ed_C", "1"}});
    ObjectsGPE[0].IsOriginObject = 0;
    // With both marks of a derived object set, this line must still stay editable, which sets its
    // kind apart from GSE.
    ObjectsGPE[0].ParentIndex = 3;
    AuxObjectsMode = 1;
    struct Case { QStringView kind; std::int32_t* last; std::int32_t index; const char* form; bool locked; };
    const Case kCases[] = {
        {u"GSE", &LastIndexGSE, 0, "Form138", true},
        {u"GSE", &LastIndexGSE, 1, "Form138", true},
        {u"GPE", &LastIndexGPE, 0, "Form135", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        Edit(c.kind, *c.last, c.index, c.form, [&](Form& f) {
            for (const char* e : {"Ed_A", "Ed_B", "Ed_C", "Ed_D"})
                EXPECT_EQ(test::FindControl(f, e)->isEnabled(), !c.locked) << e;
            test::Click(f, "Btn_Abbruch");
        });
    }
}

// --- circles -------------------------------------------------------------------------------

struct CircleCase {
    // All circle kinds share the record type TKreis, so a row can point at the vector that its
    // dialog fills.
    QStringView kind;
    const char* form;
    std::vector<TKreis>* live;
    Inputs inputs;
    double cx, cy, r;
};

TEST_F(ObjectDialogs, EachCircleDialogStoresItsCircle) {
    // KRV takes the square of the radius, so 16 gives 4. KKO takes the coefficients of x^2 + y^2 +
    // Ax + By = C: -4, 2, 4 give the centre (2, -1) and r^2 = 4 + 1 + 4 = 9. The last row gives
    // r^2 = 1 + 0 - 1 = 0 and is accepted with radius 0.
    const CircleCase kCases[] = {
        {u"KRE", "Form152", &ObjectsKRE, {{"Ed_A", "1"}, {"Ed_B", "-2"}, {"Ed_C", "3"}}, 1, -2, 3},
        {u"KRV", "Form146", &ObjectsKRV, {{"Ed_A", "-1"}, {"Ed_B", "0.5"}, {"Ed_C", "16"}}, -1, 0.5, 4},
        {u"KDP", "Form151", &ObjectsKDP,
         {{"Ed_Ax", "0"}, {"Ed_Ay", "0"}, {"Ed_Bx", "4"}, {"Ed_By", "0"}, {"Ed_Cx", "0"}, {"Ed_Cy", "4"}},
         2, 2, std::sqrt(8.0)},
        {u"KDP", "Form151", &ObjectsKDP,
         {{"Ed_Ax", "1"}, {"Ed_Ay", "0"}, {"Ed_Bx", "0"}, {"Ed_By", "1"}, {"Ed_Cx", "-1"}, {"Ed_Cy", "0"}}, 0, 0, 1},
        {u"KKO", "Form153", &ObjectsKKO, {{"Ed_A", "-4"}, {"Ed_B", "2"}, {"Ed_C", "4"}}, 2, -1, 3},
        {u"KKO", "Form153", &ObjectsKKO, {{"Ed_A", "2"}, {"Ed_B", "0"}, {"Ed_C", "-1"}}, -1, 0, 0},
    };
    for (const CircleCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.form << ' ' << c.cx);
        Create(c.kind, c.form, [&](Form& f) {
            test::Snapshot(f, QString::fromLatin1(c.form));
            Fill(f, c.inputs);
            test::Click(f, "Btn_Ok");
        });
        // The vector ends with a spare record, so the newest circle is at size - 2: size 2 gives
        // index 0, size 3 gives 1.
        const std::int32_t index = static_cast<std::int32_t>(c.live->size()) - 2;
        EXPECT_EQ(ObjectNames->last(), c.kind.toString() + "-" + QString::number(index));
        // The reference is fetched again in each pass, since the next creation grows the vector
        // and may move its records.
        const TKreis& k = c.live->at(static_cast<std::size_t>(index));
        EXPECT_NEAR(Copied(k.CentreX), c.cx, 1e-12);
        EXPECT_NEAR(Copied(k.CentreY), c.cy, 1e-12);
        EXPECT_NEAR(Copied(k.Radius), c.r, 1e-12);
        // The two tangent points lie above and below the centre, one diameter apart; for the
        // circle of radius 0 they coincide.
        EXPECT_NEAR(Copied(k.TangentPoint1Y) - Copied(k.TangentPoint2Y), 2 * c.r, 1e-12);
        EXPECT_EQ(Copied(k.TangentPoint1X), Copied(k.CentreX));
        // Pickers: centre, right, top, left, bottom.
        EXPECT_EQ(Copied(k.MainPointX), Copied(k.CentreX));
        EXPECT_EQ(Copied(k.MainPointY), Copied(k.CentreY));
        // The expected points are built from the stored centre and radius, not from the table, so
        // they can be compared exactly even where the radius is a rounded root of 8.
        const double px[4] = {k.CentreX + k.Radius, k.CentreX, k.CentreX - k.Radius, k.CentreX};
        const double py[4] = {k.CentreY, k.CentreY + k.Radius, k.CentreY, k.CentreY - k.Radius};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Copied(k.SidePointsX[i]), px[i]) << i;
            EXPECT_EQ(Copied(k.SidePointsY[i]), py[i]) << i;
        }
        EXPECT_EQ(Copied(k.Filled), 0);
        EXPECT_EQ(Copied(k.FillColor), 0xFF0000);
        EXPECT_EQ(Copied(k.CentreLines), 0);
        EXPECT_EQ(ObjectDataChanged, 1);
    }
    // The index in the arrays is the point's place in the input: [1] is the second point with x =
    // 4, [2] the third with y = 4. The drag reference holds its own copy of the points, the centre
    // and the radius.
    EXPECT_EQ(Copied(ObjectsKDP[0].PassPointX[1]), 4);
    EXPECT_EQ(Copied(ObjectsKDP[0].DragRefPointY[2]), 4);
    EXPECT_NEAR(Copied(ObjectsKDP[0].DragRefRadius), std::sqrt(8.0), 1e-12);
    EXPECT_EQ(Copied(ObjectsKDP[1].DragRefCentreX), 0);
    // The equation's values are kept beside the circle: the square 9 next to the radius 3, and C =
    // 4 as typed.
    EXPECT_EQ(Copied(ObjectsKKO[0].EquationRadiusSquare), 9);
    EXPECT_EQ(Copied(ObjectsKKO[0].EquationC), 4);
    EXPECT_EQ(Copied(ObjectsKKO[0].EquationCentreX), 2);
}

// A value with more decimals than its field holds, put into the field as
// the program's example maker does: sqrt 90 = 9.486833 is rounded to the
// three decimals of the radius field, 9.487, not cut to 9.486 (the
// circumcircle of the first construction example).
TEST_F(ObjectDialogs, AValueWithMoreDecimalsThanItsFieldIsRounded) {
    Create(u"KRE", "Form152", [&](Form& f) {
        const std::pair<const char*, const char*> values[] = {{"Ed_A", "-6"}, {"Ed_B", "0"}, {"Ed_C", "9.48683298"}};
        for (const auto& [name, text] : values) {
            // Looked up by type and name, so a missing or different control gives null; the
            // assertion ends the action before the pointer is used.
            auto* edit = f.findChild<MaskEdit*>(QString::fromLatin1(name));
            ASSERT_NE(edit, nullptr) << name;
            ASSERT_TRUE(edit->IsMasked()) << name;
            edit->SetText(QString::fromLatin1(text));
        }
        EXPECT_EQ(StripBlanks(f.findChild<MaskEdit*>(QStringLiteral("Ed_C"))->Text()), QStringLiteral("9.487"));
        test::Click(f, "Btn_Ok");
    });
    const TKreis& k = ObjectsKRE.at(ObjectsKRE.size() - 2);
    EXPECT_EQ(Copied(k.CentreX), -6);
    // The radius is read back from the field's text, so the record holds the rounded 9.487 and not
    // the longer value put in.
    EXPECT_EQ(Copied(k.Radius), 9.487);
}

TEST_F(ObjectDialogs, InputsThatDefineNoCircleAreRefused) {
    struct Case { QStringView kind; const char* form; Inputs inputs; };
    // A radius of 0 is refused for KRE and KRV, although KKO accepts an equation with r^2 = 0. The
    // first KDP row has its points on one line, the second has two equal points.
    const Case kCases[] = {
        {u"KRE", "Form152", {{"Ed_A", "1"}, {"Ed_C", "0"}}},
        {u"KRV", "Form146", {{"Ed_A", "1"}, {"Ed_C", "0"}}},
        {u"KDP", "Form151", {{"Ed_Ax", "0"}, {"Ed_Ay", "0"}, {"Ed_Bx", "1"}, {"Ed_By", "1"}, {"Ed_Cx", "2"}, {"Ed_Cy", "2"}}},
        {u"KDP", "Form151", {{"Ed_Ax", "1"}, {"Ed_Ay", "1"}, {"Ed_Bx", "1"}, {"Ed_By", "1"}, {"Ed_Cx", "3"}, {"Ed_Cy", "0"}}},
        {u"KDP", "Form151", {}},   // three equal points
        {u"KDP", "Form151", {{"Ed_Bx", "."}, {"Ed_Cy", "1"}}},   // a point edit that is no number
        {u"KKO", "Form153", {}},   // A = B = C = 0
        {u"KKO", "Form153", {{"Ed_C", "-1"}}},   // r^2 = -1
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form);
        // A fresh script in each pass lets the count of messages start at 0, so exactly one
        // belongs to this OK.
        test::MessageBoxScript boxes;
        Create(c.kind, c.form, [&](Form& f) {
            Fill(f, c.inputs);
            test::Click(f, "Btn_Ok");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 121);
            EXPECT_EQ(boxes.Shown()[0].Text, "\rWith these input values no circle is defined !");
            EXPECT_EQ(f.ModalResult(), mrNone);
            // The refused OK left the dialog open, so it must be cancelled for Create to return.
            // That cancel sets the flag checked below and drops the record.
            test::Click(f, "Btn_Abbruch");
        });
        EXPECT_TRUE(ObjectNames->isEmpty());
        EXPECT_EQ(ObjectDialogCancelled, 1);
    }
    // A last index of -1 stands for a kind without objects, so no refused input left a record
    // behind.
    EXPECT_EQ(LastIndexKRE, -1);
    EXPECT_EQ(LastIndexKDP, -1);
    EXPECT_EQ(LastIndexKKO, -1);
}

TEST_F(ObjectDialogs, CircleEditsShowTheDefiningValues) {
    Make(u"KRV", "Form146", {{"Ed_A", "1"}, {"Ed_C", "16"}});
    Edit(u"KRV", LastIndexKRV, 0, "Form146", [](Form& f) {
        // The edit shows the square that was typed, not the radius 4. Accepting it unchanged must
        // give the radius 4 again.
        EXPECT_EQ(Shown(f, "Ed_C"), "16.000");
        EXPECT_EQ(Shown(f, "Ed_A"), "1.000");
        test::Click(f, "Btn_Ok");
    });
    EXPECT_EQ(ObjectDataChanged, 0);
    EXPECT_EQ(Copied(ObjectsKRV[0].Radius), 4);

    // The circle is stored with centre (2, -1) and radius 3, yet the edits must bring back the
    // coefficients.
    Make(u"KKO", "Form153", {{"Ed_A", "-4"}, {"Ed_B", "2"}, {"Ed_C", "4"}});
    Edit(u"KKO", LastIndexKKO, 0, "Form153", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_A"), "-4.000");
        EXPECT_EQ(Shown(f, "Ed_B"), "2.000");
        EXPECT_EQ(Shown(f, "Ed_C"), "4.000");
        test::Click(f, "Btn_Abbruch");
    });

    // The edits not named stay 0, which gives the points (1, 0), (3, 0) and (0, 2). They are not
    // on one line, so the circle is accepted.
    Make(u"KDP", "Form151", {{"Ed_Ax", "1"}, {"Ed_Bx", "3"}, {"Ed_Cy", "2"}});
    Edit(u"KDP", LastIndexKDP, 0, "Form151", [](Form& f) {
        EXPECT_EQ(Shown(f, "Ed_Bx"), "3.000");
        Fill(f, {{"Ed_Ax", "5"}, {"Ed_Cy", "7"}});
        test::Click(f, "Btn_Abbruch");
    });
    // The cancel must leave both copies of the points at their old values, the pass points and the
    // drag reference.
    EXPECT_EQ(Copied(ObjectsKDP[0].PassPointX[0]), 1);
    EXPECT_EQ(Copied(ObjectsKDP[0].PassPointY[2]), 2);
    EXPECT_EQ(Copied(ObjectsKDP[0].DragRefPointX[0]), 1);
}

TEST_F(ObjectDialogs, CircleFillStyleAndCentreLines) {
    test::DialogScript colours;
    // The queue order has to match the clicks below: SpeedButton2 takes red for the line,
    // SpeedButton3 green for the fill.
    colours.Color(clRed).Color(clGreen);
    Create(u"KRE", "Form152", [](Form& f) {
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "CbBoxBer"))->Items().Count(), 7);
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "Combo1"))->Items().Count(), 5);
        Fill(f, {{"Ed_C", "2"}});
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->SetChecked(true);
        static_cast<CheckBox*>(test::FindControl(f, "Chb_Mittellinien"))->SetChecked(true);
        test::Choose(f, "CbBoxBer", 3);   // backward diagonal
        test::Choose(f, "Combo1", 1);     // dashed
        test::Click(f, "SpeedButton2");
        test::Click(f, "SpeedButton3");
        // The closed boxes show the chosen items in the new colours.
        EXPECT_TRUE(HasPixel(*test::FindControl(f, "Combo1"), clRed));
        EXPECT_TRUE(HasPixel(*test::FindControl(f, "CbBoxBer"), clGreen));
        // The fill box must not show the line colour, which proves that each box is drawn in its
        // own colour.
        EXPECT_FALSE(HasPixel(*test::FindControl(f, "CbBoxBer"), clRed));
        test::Click(f, "Btn_Ok");
    });
    const TKreis& k = ObjectsKRE[0];
    EXPECT_EQ(Copied(k.Filled), 1);
    // Brush items and styles differ in number: item 3 is stored as style 5. Reopening the dialog
    // must turn the 5 back into item 3.
    EXPECT_EQ(Copied(k.FillStyle), 5);
    EXPECT_EQ(Copied(k.PenStyle), 1);
    EXPECT_EQ(Copied(k.CentreLines), 1);
    EXPECT_EQ(Copied(k.Color), clRed);
    EXPECT_EQ(Copied(k.FillColor), clGreen);
    Edit(u"KRE", LastIndexKRE, 0, "Form152", [](Form& f) {
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "CbBoxBer"))->ItemIndex(), 3);
        EXPECT_EQ(static_cast<ComboBox*>(test::FindControl(f, "Combo1"))->ItemIndex(), 1);
        EXPECT_TRUE(static_cast<CheckBox*>(test::FindControl(f, "Chb_Mittellinien"))->Checked());
        EXPECT_TRUE(static_cast<CheckBox*>(test::FindControl(f, "Chb_Fuell"))->Checked());
        EXPECT_EQ(Shown(f, "Ed_C"), "2.000");
        test::Click(f, "Btn_Abbruch");
    });
}

}  // namespace
}  // namespace kv
