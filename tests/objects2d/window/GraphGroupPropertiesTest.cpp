// "Change group properties" from the graph window: the listing of object
// groups in its properties mode opens the group properties dialog, whose
// values every object of the chosen kind takes; the dialog's controls follow
// the kind, a cancel changes nothing, and the changed file reads back.
#include <gtest/gtest.h>

#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/GroupProperties.h"
#include "objects2d/management/ObjectGroupsChooser.h"
#include "objects2d/management/GroupPropertiesDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"

namespace kv::test {
namespace {

// In a TColor the low byte is red and the high one blue, so 0xFF0000 is blue here and not red as
// in web notation.
constexpr TColor kBlue = 0xFF0000, kRed = 0x0000FF, kGreen = 0x00FF00;

// The tests share one pattern. The handlers for the modal forms are queued first, the listing
// (Form159) before the dialog (Form178), and only then is the menu command triggered. The dialog's
// handler runs inside the listing's click on "Btn_Eigenschaft", so the lines after that click
// already see the records as the dialog left them.
class GraphGroupProperties : public GraphWindowTest {
protected:
    // The object store and the mode switches are globals shared by all tests, so each test sets
    // them again instead of relying on the one before. The base class comes first because the
    // settings below go on top of its own.
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        // An index of -1 means no record at all, while 0 would already stand for one record.
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        TopicFormOpen = 0;
        PickersEnabled = 1;
        GraphMarginLayout = 0;
        GraphMode = kModeObjectConstruction;
        GraphStyleIndex = kStyleObjectConstruction;
        GraphShowText = 0;
        SetLinearScalingForGraph();
        AuxObjectsMode = 0;
        ObjectConstructionMode = 1;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
        ObjectsModified = 0;
    }
    // Undoes SetUp in reverse, with the base class last. The group properties have to be reset as
    // well: the text group test expects default values, and a colour or font chosen by an earlier
    // test would otherwise reach it.
    void TearDown() override {
        GraphStyleIndex = 0;
        ObjectConstructionMode = 0;
        ClearObjectStore();
        GraphItemList.reset();
        ResetGroupProperties();
        GraphWindowTest::TearDown();
    }
    // Creates the record through the store and enters its name in ObjectNames, so the list keeps
    // the order of creation. The vector and the kind must belong together, which nothing checks.
    // The returned reference points into the vector, so use it up before adding another object of
    // the same kind.
    template <class R>
    static R& Add(std::vector<R>& live, int kind) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        r.Color = kBlue;
        // Decided at compile time, so the same template also accepts records that have no PenWidth
        // member.
        if constexpr (requires { r.PenWidth; }) r.PenWidth = 1;
        return r;
    }
    // The centre doubles as main point, and the four side points lie right, above, left and below
    // in graph coordinates. Circle(-4, 0, 1) gets (-3, 0), (-4, 1), (-5, 0) and (-4, -1).
    static void Circle(double cx, double cy, double r) {
        TKreis& k = Add(ObjectsKRE, kKindKRE);
        k.CentreX = k.MainPointX = cx, k.CentreY = k.MainPointY = cy, k.Radius = r;
        const double xs[4] = {cx + r, cx, cx - r, cx}, ys[4] = {cy, cy + r, cy, cy - r};
        for (int i = 0; i < 4; ++i) k.SidePointsX[i] = xs[i], k.SidePointsY[i] = ys[i];
    }
    // The radius of 3 is the value the dialog is later expected to show in "Sp_DM". The position
    // is stored twice, and both copies have to agree.
    static void Point(double x, double y) {
        TPunkt& p = Add(ObjectsPKT, kKindPKT);
        p.Radius = 3;
        p.FillColor = kBlue;
        p.MainPointX = p.X = x, p.MainPointY = p.Y = y;
    }
    // Two circles, two points (the second hidden) and a text line.
    static void MakeFigure() {
        Circle(-4, 0, 1);
        Point(0, -3);
        Circle(4, 0, 1);
        Point(0, 3);
        // The hidden point shows whether a group change also reaches objects that are not drawn.
        ObjectsPKT[1].Hidden = 1;
        TTextzeile& t = Add(ObjectsTEE, kKindTEE);
        // Font and size differ from the Arial 8 that the text group test expects afterwards, so
        // that the test can tell whether OK applied anything.
        t.FontName.Set(QStringLiteral("Courier"));
        t.FontSize = 12;
        t.Text.Set(QStringLiteral("A"));
    }
    // Finds the row by its code in "Lb_Index" and selects that same row in both lists, since the
    // two run parallel. A code that is not listed fails the test but leaves the selection as it
    // was, and the caller goes on.
    static void Choose(Form& listing, const char* code) {
        auto& codes = *static_cast<ListBox*>(FindControl(listing, "Lb_Index"));
        for (int i = 0; i < codes.Items().Count(); ++i)
            if (codes.Items()[i] == QLatin1String(code)) {
                static_cast<ListBox*>(FindControl(listing, "Lb_Art"))->SetItemIndex(i);
                codes.SetItemIndex(i);
                return;
            }
        ADD_FAILURE() << code << " not listed";
    }
    // isHidden reports the state of the control itself. isVisible would also be false for a
    // control whose parent is not on screen.
    static bool Shown(Form& f, const char* name) { return !FindControl(f, name)->isHidden(); }
};

// Follows one change through all its stages: the dialog's controls, the group values, the records
// of the kind and finally the object file.
TEST_F(GraphGroupProperties, TheChosenGroupTakesTheValuesAndTheFileReadsBack) {
    TempProgramFolder folder;
    MakeFigure();
    DialogScript dialogs;
    // The answers are used up in order: red goes to the line colour button "BitBtn1", green to
    // "Btn_Fuell". Swapping the two clicks below would swap the colours.
    dialogs.Color(kRed).Color(kGreen);
    RunGraphWindow([&](GraphWindow& graph) {
        EXPECT_TRUE(graph.M_Grupp_Eigen->Enabled());
        EXPECT_TRUE(FindControl(graph, "Btn_Grupp_Eigen")->isEnabled());
        ModalScript modal;
        modal.Expect(QStringLiteral("Form159"), [](Form& listing) {
            EXPECT_EQ(listing.Caption(), QStringLiteral("Change group properties"));
            EXPECT_TRUE(FindControl(listing, "Btn_Eigenschaft")->isEnabled());
            Choose(listing, "PKT");
            Click(listing, "Btn_Eigenschaft");
            // Applied while the listing is still open.
            EXPECT_EQ(gObjectGroupsChooser, &listing);
            EXPECT_EQ(test::Copied(ObjectsPKT[0].Color), kRed);
            Click(listing, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form178"), [](Form& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Properties of groups"));
            // A point group: diameter at 3, no fill pattern, fill colour and "Fill" kept.
            EXPECT_TRUE(Shown(f, "Sp_DM"));
            EXPECT_EQ(static_cast<SpinEdit*>(FindControl(f, "Sp_DM"))->Value(), 3);
            EXPECT_FALSE(Shown(f, "CbBoxBer"));
            EXPECT_TRUE(Shown(f, "Btn_Fuell"));
            EXPECT_TRUE(Shown(f, "Chb_Fuell"));
            EXPECT_FALSE(Shown(f, "Btn_Col1"));
            Click(f, "BitBtn1");
            Click(f, "Btn_Fuell");
            // The group values change as soon as a colour is chosen, before OK is pressed. The
            // records follow only once the dialog is confirmed.
            EXPECT_EQ(GroupLineColor, kRed);
            EXPECT_EQ(GroupFillColor, kGreen);
            auto* pens = static_cast<ComboBox*>(FindControl(f, "Combo1"));
            pens->SetItemIndex(4);   // thick
            // Setting the index in code moves no focus, so the test calls the exit handler itself
            // to have the pen taken over.
            static_cast<GroupPropertiesDialog&>(f).Combo1Exit(pens);
            EXPECT_EQ(GroupLineStyle, 0);
            EXPECT_EQ(GroupLineWidth, 2);
            // The second choice has to set the width as well as the style. If only the style
            // changed, the width of 2 from the thick pen would remain, and the check for 1 on the
            // records would fail.
            pens->SetItemIndex(3);   // dotted
            static_cast<GroupPropertiesDialog&>(f).Combo1Exit(pens);
            EXPECT_EQ(GroupLineStyle, 2);
            EXPECT_EQ(GroupLineWidth, 1);
            static_cast<CheckBox*>(FindControl(f, "Chb_Fuell"))->SetChecked(true);
            static_cast<SpinEdit*>(FindControl(f, "Sp_DM"))->SetValue(5);
            Snapshot(f, QStringLiteral("group-properties-points"));
            Click(f, "Btn_Ok");
        });
        // The handlers above have all run by the time the checks below are reached.
        Trigger(graph, "M_Grupp_Eigen");
        ProcessDeferredDeletes();
        // The flag that puts the listing into its properties mode must not stay set, or it would
        // still be there when the listing is opened for another purpose.
        EXPECT_EQ(ChooseGroupForProperties, 0);
        EXPECT_EQ(ObjectsModified, 1);
        for (int i = 0; i < 2; ++i) {   // the hidden point too
            SCOPED_TRACE(i);
            const TPunkt& p = ObjectsPKT[static_cast<std::size_t>(i)];
            EXPECT_EQ(test::Copied(p.Color), kRed);
            EXPECT_EQ(test::Copied(p.PenStyle), 2);
            EXPECT_EQ(test::Copied(p.PenWidth), 1);
            EXPECT_EQ(test::Copied(p.FillColor), kGreen);
            EXPECT_EQ(test::Copied(p.FillStyle), 0);
            EXPECT_EQ(test::Copied(p.Filled), 1);
            EXPECT_EQ(test::Copied(p.Radius), 5.0);
        }
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), kBlue);   // the circles are not of the group
        const QString path = folder.Path() + QStringLiteral("/group-properties.obo");
        ASSERT_TRUE(graph.SaveObjectFile(path));
        // Emptying the store makes sure the checks below see values from the file and not the
        // records still in memory.
        ClearObjectStore();
        ObjectFileSwitches switches;
        ASSERT_TRUE(ReadObjectFile(path, switches));
        // A last index of 1 means two points. It is an ASSERT because the loop below indexes both
        // records.
        ASSERT_EQ(LastIndexPKT, 1);
        for (int i = 0; i < 2; ++i) {
            const TPunkt& p = ObjectsPKT[static_cast<std::size_t>(i)];
            EXPECT_EQ(test::Copied(p.Color), kRed);
            EXPECT_EQ(test::Copied(p.PenStyle), 2);
            EXPECT_EQ(test::Copied(p.FillColor), kGreen);
            EXPECT_EQ(test::Copied(p.Filled), 1);
            EXPECT_EQ(test::Copied(p.Radius), 5.0);
        }
        // Taking the group's values has not made the hidden point visible, and the flag has passed
        // through the file as well.
        EXPECT_EQ(test::Copied(ObjectsPKT[1].Hidden), 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Color), kBlue);
        ObjectsModified = 0;
    });
}

// OK without any choice is not the same as a cancel: the group's default values are applied all
// the same. Courier 12 in blue turns into Arial 8 in colour 0, while the text "A" is kept because
// it is not a group property.
TEST_F(GraphGroupProperties, ATextGroupShowsOnlyTheFontButtonAndOkKeepsTheDefaults) {
    MakeFigure();
    RunGraphWindow([&](GraphWindow& graph) {
        ModalScript modal;
        modal.Expect(QStringLiteral("Form159"), [](Form& listing) {
            Choose(listing, "TEE");
            Click(listing, "Btn_Eigenschaft");
            Click(listing, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form178"), [](Form& f) {
            EXPECT_TRUE(Shown(f, "Btn_Col1"));
            for (const char* hidden : {"Combo1", "Lbl_Art", "BitBtn1", "Pan_Col", "CbBoxBer", "Btn_Fuell",
                                       "Pan_ColFuell", "Chb_Fuell", "Sp_DM"})
                EXPECT_FALSE(Shown(f, hidden)) << hidden;
            {
                // F1 asks for the page of the group properties, as the Help menu does.
                HelpRecorder help;
                // The key goes to the control that has the focus, as in real use, or to the form
                // itself if none has it.
                QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F1);
                Trigger(f, "Hilfe1");
                // Both ways of asking must have been recorded before the two entries are read by
                // index.
                ASSERT_EQ(help.Requests().size(), 2u);
                EXPECT_EQ(help.Requests()[0].Context, 1968);
                EXPECT_EQ(help.Requests()[1].Context, 1968);
            }
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Grupp_Eigen");
        ProcessDeferredDeletes();
        const TTextzeile& t = ObjectsTEE[0];
        EXPECT_EQ(test::Copied(t.Color), 0);
        EXPECT_EQ(t.FontName.Value(), QStringLiteral("Arial"));
        EXPECT_EQ(test::Copied(t.FontSize), 8);
        EXPECT_EQ(test::Copied(t.FontStyle), 0);
        EXPECT_EQ(t.Text.Value(), QStringLiteral("A"));
        ObjectsModified = 0;
    });
}

// A single listing opens the dialog twice, first for the circles and then for the arcs, so one
// handler for the listing is followed by two for the dialog.
TEST_F(GraphGroupProperties, AnArcGroupMakesTheDialogLowerThanACircleGroup) {
    Circle(0, 0, 1);
    TKreisAusschnitt& arc = Add(ObjectsKRB, kKindKRB);
    arc.Radius = 1;
    RunGraphWindow([&](GraphWindow& graph) {
        int heights[2] = {0, 0};
        ModalScript modal;
        modal.Expect(QStringLiteral("Form159"), [](Form& listing) {
            // The order of the codes has to match the handlers queued below: "KRE" fills
            // heights[0] and "KRB" heights[1].
            for (const char* code : {"KRE", "KRB"}) {
                Choose(listing, code);
                Click(listing, "Btn_Eigenschaft");
            }
            Click(listing, "Btn_Abbruch");
        });
        for (int i = 0; i < 2; ++i)
            modal.Expect(QStringLiteral("Form178"), [&heights, i](Form& f) {
                // The loop counter is captured by value because the handler runs only after the
                // loop has ended. The array is captured by reference so that the height gets back
                // to the test.
                heights[i] = f.Height();
                EXPECT_EQ(Shown(f, "Chb_Fuell"), i == 0);
                Click(f, "Btn_Abbruch");
            });
        Trigger(graph, "M_Grupp_Eigen");
        ProcessDeferredDeletes();
        // Only the difference is checked, not the heights themselves: a circle dialog of 300 would
        // require an arc dialog of 257.
        EXPECT_EQ(heights[0] - heights[1], 43);
    });
}

// Covers both levels of cancelling: leaving the dialog without OK, and confirming the dialog but
// then cancelling the listing.
TEST_F(GraphGroupProperties, EveryCancelChangesNothing) {
    MakeFigure();
    RunGraphWindow([&](GraphWindow& graph) {
        // The bytes of the object file stand for the whole construction, so one comparison covers
        // every value that is saved, in objects of all kinds.
        const QByteArray atOpening = ObjectFileBytes(ObjectFileSwitches());
        // The dialog cancelled in each of its three ways: nothing is applied.
        for (const char* close : {"Btn_Abbruch", "Beenden1", "Esc"}) {
            SCOPED_TRACE(close);
            DialogScript dialogs;
            // A colour is really chosen in each round, so there is a pending value that the cancel
            // has to keep away from the records.
            dialogs.Color(kRed);
            ModalScript modal;
            modal.Expect(QStringLiteral("Form159"), [](Form& listing) {
                Choose(listing, "KRE");
                Click(listing, "Btn_Eigenschaft");
                EXPECT_EQ(GroupPropsCancelled, 1);
                EXPECT_EQ(test::Copied(ObjectsKRE[0].Color), kBlue);
                // The listing is left with OK on purpose. Since the dialog was cancelled, even
                // that must neither change an object nor set ObjectsModified.
                Click(listing, "Btn_Ok");
            });
            modal.Expect(QStringLiteral("Form178"), [close](Form& f) {
                Click(f, "BitBtn1");
                // Each way out needs its own kind of input: a key press, a menu command or a
                // button click.
                if (QLatin1String(close) == QLatin1String("Esc")) QTest::keyClick(&f, Qt::Key_Escape);
                else if (QLatin1String(close) == QLatin1String("Beenden1")) Trigger(f, close);
                else Click(f, close);
            });
            Trigger(graph, "M_Grupp_Eigen");
            ProcessDeferredDeletes();
            EXPECT_EQ(gGroupPropertiesDialog, nullptr);
            EXPECT_EQ(ObjectsModified, 0);
            EXPECT_EQ(ObjectFileBytes(ObjectFileSwitches()), atOpening);
        }
        // A confirmed dialog undone by the listing's Cancel.
        DialogScript dialogs;
        dialogs.Color(kRed);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form159"), [](Form& listing) {
            Choose(listing, "KRE");
            Click(listing, "Btn_Eigenschaft");
            // The circles are already red at this point, so the listing's Cancel has to restore
            // the old values and cannot just skip applying them.
            EXPECT_EQ(test::Copied(ObjectsKRE[1].Color), kRed);
            Click(listing, "Btn_Abbruch");
        });
        modal.Expect(QStringLiteral("Form178"), [](Form& f) {
            Click(f, "BitBtn1");
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Grupp_Eigen");
        ProcessDeferredDeletes();
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_EQ(ObjectFileBytes(ObjectFileSwitches()), atOpening);
        ObjectsModified = 0;
    });
}

}  // namespace
}  // namespace kv::test
