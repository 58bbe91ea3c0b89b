// The listing of visible objects opened from the graph window: hiding and
// showing ticked objects, editing a picked object through its kind's dialog
// (the record and the drawing follow), Cancel, Esc, the refusal without a
// ticked object and the help topics of the modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/dialogs/ObjectDialogs.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/VisibleObjectsChooser.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

// Drives the graph window's listing (Form157) from the menu and checks the stored records, the
// drawn pixels and the state of the commands after it closes. A test scripts the answers to the
// coming dialogs first, then triggers a menu item; the scripted handlers run while that dialog is
// open, and the checks after the trigger see the final state. The tests share global state: the
// object store, ObjectNames, the Hidden flags and ObjectDialogCancelled. SetUp and TearDown
// therefore clear the store around every test.
class GraphListingTest : public GraphWindowTest {
protected:
    // The base fixture goes first here and last in TearDown, so the store is cleared while the
    // base's set-up is in force. Undo indices of -1 mean that no kind starts with an undo entry
    // left by an earlier test.
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
    }
    void TearDown() override {
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
    // Chooses the creation item and answers its dialog with the edits' texts and OK.
    static void Create(GraphWindow& graph, const char* item, const char* dialog,
                       std::initializer_list<std::pair<const char*, const char*>> inputs) {
        // The expectation has to be in place before the trigger, because the dialog is answered
        // from inside the menu command. The deferred deletes then run so that the closed dialog is
        // gone before the next one opens.
        ModalScript modal;
        modal.Expect(QString::fromLatin1(dialog), Answer(inputs));
        Trigger(graph, item);
        ProcessDeferredDeletes();
    }
    static std::function<void(Form&)> Answer(std::initializer_list<std::pair<const char*, const char*>> inputs,
                                             const char* button = "Btn_Ok") {
        // The pairs are copied because the handler runs later, when the dialog opens, and the
        // array behind an initializer_list may be gone by then. The char pointers stay valid since
        // callers pass string literals.
        std::vector<std::pair<const char*, const char*>> copy(inputs);
        return [copy, button](Form& f) {
            for (const auto& [name, text] : copy) SetText(f, name, QString::fromLatin1(text));
            Click(f, button);
        };
    }
    // A circle round (1, 0.5) of radius 2, a point at (-2, 1) and the horizontal line y = -1.
    static void MakeFigure(GraphWindow& graph) {
        // The order of creation fixes the rows of the listing: row 0 is KRE-0, row 1 is PKT-0 and
        // row 2 is GHE-0. The tests pick and tick by these rows.
        Create(graph, "M15", "Form152", {{"Ed_A", "1"}, {"Ed_B", "0.5"}, {"Ed_C", "2"}});
        Create(graph, "M23", "Form148", {{"Ed_A", "-2"}, {"Ed_B", "1"}});
        Create(graph, "M3", "Form136", {{"Ed_A", "-1"}});
    }
    // Looks at the 3 by 3 pixels round the world point, which absorbs rounding of the coordinates.
    // The mask drops the top byte, and any colour but white counts, whichever object drew it.
    // Probe points must therefore lie clear of other objects.
    static bool InkNear(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x)));
        const int py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    }
    static CheckListBox& Ticks(Form& f) { return *static_cast<CheckListBox*>(FindControl(f, "ChLb_Objekte")); }
    static ListBox& Names(Form& f) { return *static_cast<ListBox*>(FindControl(f, "Lb_Ident")); }
};

TEST_F(GraphListingTest, HideAndShowTheTickedObjects) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        EXPECT_FALSE(graph.M_Holen_Best->Enabled());
        // On the circle's right edge: centre 1 plus radius 2 gives x = 3. It must be inked now, or
        // the later check that it vanished would prove nothing.
        ASSERT_TRUE(InkNear(3.0, 0.5));
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Hide objects"));
            EXPECT_TRUE(FindControl(f, "ChLb_Objekte")->isVisible());
            EXPECT_FALSE(FindControl(f, "Lb_Objekte")->isVisible());
            EXPECT_FALSE(FindControl(f, "Btn_Eigenschaft")->isVisible());
            EXPECT_FALSE(FindControl(f, "GroupBox2")->isVisible());
            EXPECT_EQ(Names(f).Items().Count(), 3);
            // Rows 0 and 2 are the circle and the line; the point in row 1 stays unticked to show
            // that hiding leaves unticked objects alone.
            Ticks(f).SetChecked(0, true);
            Ticks(f).SetChecked(2, true);
            Snapshot(f, QStringLiteral("hide"));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Loesch_Best");
        ProcessDeferredDeletes();
        EXPECT_EQ(gVisibleObjectsChooser, nullptr);
        EXPECT_EQ(ObjectsKRE[0].Hidden, 1);
        EXPECT_EQ(ObjectsPKT[0].Hidden, 0);
        EXPECT_EQ(ObjectsGHE[0].Hidden, 1);
        EXPECT_FALSE(InkNear(3.0, 0.5));
        EXPECT_TRUE(graph.M_Holen_Best->Enabled());

        // Show lists only the hidden two; the circle comes back.
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Fade in objects"));
            // Rows count the listed objects, not the stored ones: GHE-0 was row 2 in the hide
            // listing and is row 1 here. An assertion guards the count because the next lines
            // index into the list.
            ASSERT_EQ(Names(f).Items().Count(), 2);
            EXPECT_EQ(Names(f).Items()[0], QStringLiteral("KRE-0"));
            EXPECT_EQ(Names(f).Items()[1], QStringLiteral("GHE-0"));
            Snapshot(f, QStringLiteral("show"));
            // Ticks the circle alone, so the line must still be hidden afterwards.
            Ticks(f).SetChecked(0, true);
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Holen_Best");
        ProcessDeferredDeletes();
        EXPECT_EQ(ObjectsKRE[0].Hidden, 0);
        EXPECT_EQ(ObjectsGHE[0].Hidden, 1);
        EXPECT_TRUE(InkNear(3.0, 0.5));
        Snapshot(graph, QStringLiteral("after-show"));
    });
}

TEST_F(GraphListingTest, NothingTickedIsRefusedAndTheListingStaysOpen) {
    MessageBoxScript boxes;
    boxes.Answer(mrOk).Answer(mrOk).Answer(mrNo);   // two refusals, then closing asks to save
    HelpRecorder help;
    RunGraphWindow([&boxes](GraphWindow& graph) {
        MakeFigure(graph);
        // One object has to be hidden for the show listing to have a row. The flag is set
        // directly, past the menu commands, so the window's commands are brought up to date by
        // hand, with the index of the last entry: three names give 2.
        ObjectsPKT[0].Hidden = 1;
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        struct Case {
            const char* item;
            const char* verb;
        };
        for (const Case& c : {Case{"M_Loesch_Best", "hide"}, Case{"M_Holen_Best", "show"}}) {
            SCOPED_TRACE(c.item);
            // Refusals add up over both passes, so the count is compared with its value at the
            // start of the pass: from 0 to 1 for hide, then from 1 to 2 for show.
            const auto before = boxes.Shown().size();
            ModalScript modal;
            modal.Expect(QStringLiteral("Form157"), [&boxes, &c, before](Form& f) {
                Click(f, "Btn_Ok");
                ASSERT_EQ(boxes.Shown().size(), before + 1);
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 180);
                EXPECT_EQ(boxes.Shown().back().Text.trimmed(),
                          QStringLiteral("To %1 an object it must be selected !").arg(QLatin1String(c.verb)));
                // The global pointer still names this form after OK, which shows that the refusal
                // did not close the listing.
                EXPECT_EQ(gVisibleObjectsChooser, &f);
                Trigger(f, "Hilfe1");
                // F1 asks for the page of the mode, as the Help menu does.
                QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F1);
                Click(f, "Btn_Abbruch");
            });
            Trigger(graph, c.item);
            ProcessDeferredDeletes();
            EXPECT_EQ(gVisibleObjectsChooser, nullptr);
            // Leaving by the cancel button sets this flag, even though OK was clicked and refused
            // before.
            EXPECT_EQ(ObjectDialogCancelled, 1);
        }
        EXPECT_EQ(ObjectsKRE[0].Hidden, 0);
        EXPECT_EQ(ObjectsPKT[0].Hidden, 1);
    });
    // Two modes, each asking once by the menu and once by F1, make four requests. They come in the
    // order of the cases, so the first two belong to hide and the last two to show.
    ASSERT_EQ(help.Requests().size(), 4u);
    EXPECT_EQ(help.Requests()[0].Context, 1961);
    EXPECT_EQ(help.Requests()[1].Context, 1961);
    EXPECT_EQ(help.Requests()[2].Context, 1962);
    EXPECT_EQ(help.Requests()[3].Context, 1962);
}

TEST_F(GraphListingTest, PropertiesEditThePickedObjectThroughItsDialog) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        // A second circle behind the edited one: the edit must not take its place.
        Create(graph, "M15", "Form152", {{"Ed_A", "6"}, {"Ed_B", "0"}, {"Ed_C", "1"}});
        struct Case {
            int row;
            const char* dialog;
            std::initializer_list<std::pair<const char*, const char*>> inputs;
            std::function<bool()> stored;
            double inkX, inkY;       // drawn after the edit
            double goneX, goneY;     // drawn only before it
        };
        // The circle moves to (-3, -3) with radius 1, so its right edge is at x = -2, while its
        // old edge was at 3. The line is probed at x = -6, away from the circles and the point,
        // first at y = -1 and then at 3.5.
        const Case cases[] = {
            {0, "Form152", {{"Ed_A", "-3"}, {"Ed_B", "-3"}, {"Ed_C", "1"}},
             [] { return ObjectsKRE[0].CentreX == -3 && ObjectsKRE[0].CentreY == -3 && ObjectsKRE[0].Radius == 1; },
             -2, -3, 3, 0.5},
            {1, "Form148", {{"Ed_A", "4"}, {"Ed_B", "4"}},
             [] { return ObjectsPKT[0].X == 4 && ObjectsPKT[0].Y == 4; }, 4, 4, -2, 1},
            {2, "Form136", {{"Ed_A", "3.5"}}, [] { return ObjectsGHE[0].X1 == 3.5; }, -6, 3.5, -6, -1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.dialog);
            // Without ink here before the edit, its absence afterwards would say nothing about the
            // redraw.
            ASSERT_TRUE(InkNear(c.goneX, c.goneY));
            ModalScript modal;
            modal.Expect(QStringLiteral("Form157"), [&c](Form& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Listing of all visible objects"));
                EXPECT_TRUE(FindControl(f, "Lb_Objekte")->isVisible());
                EXPECT_FALSE(FindControl(f, "ChLb_Objekte")->isVisible());
                Choose(f, "Lb_Objekte", c.row);
                EXPECT_EQ(Names(f).ItemIndex(), c.row);
                if (c.row == 0) Snapshot(f, QStringLiteral("properties"));
                Click(f, "Btn_Eigenschaft");
                // The click returns after the nested dialog has been answered, so the record
                // already holds the new values while the listing is still open.
                EXPECT_TRUE(c.stored());
                Click(f, "Btn_Ok");
            });
            // Queued second because it opens second: the listing's handler clicks the properties
            // button, and this answer is used inside that click.
            modal.Expect(QString::fromLatin1(c.dialog), Answer(c.inputs));
            Trigger(graph, "M_Eigenschaft_Best");
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 2u);
            EXPECT_TRUE(c.stored());
            EXPECT_EQ(ObjectEditMode, 0);
            // Three figure objects and the second circle. An edit must change its record in place
            // and add no name.
            EXPECT_EQ(ObjectNames->size(), 4);
            EXPECT_TRUE(InkNear(c.inkX, c.inkY));
            EXPECT_FALSE(InkNear(c.goneX, c.goneY));
        }
        EXPECT_EQ(LastIndexKRE, 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreX), 6.0);
        // Right edge of the untouched second circle, 6 + 1 = 7, still drawn after the three edits.
        EXPECT_TRUE(InkNear(7, 0));
        EXPECT_EQ(LastIndexPKT, 0);
        EXPECT_EQ(LastIndexGHE, 0);
    });
}

TEST_F(GraphListingTest, CancelPutsBackAnEditAndEscSkipsTheRedraw) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        // Cancel (button, then menu) after an edit by double click restores the circle.
        for (const char* cancel : {"Btn_Abbruch", "Beenden1"}) {
            SCOPED_TRACE(cancel);
            ModalScript modal;
            modal.Expect(QStringLiteral("Form157"), [cancel](Form& f) {
                auto* list = static_cast<ListBox*>(FindControl(f, "Lb_Objekte"));
                const QRect item = list->visualItemRect(list->item(0));
                // The click goes to the viewport, since that is where a Qt item view receives
                // mouse events and what visualItemRect measures against.
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
                // The edit reaches the record at once, while the listing is open. Cancel therefore
                // has to restore the radius of 2 rather than merely drop the input.
                EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 0.5);
                if (QLatin1String(cancel) == QLatin1String("Beenden1")) Trigger(f, cancel);
                else Click(f, cancel);
            });
            modal.Expect(QStringLiteral("Form152"), Answer({{"Ed_C", "0.5"}}));
            Trigger(graph, "M_Eigenschaft_Best");
            ProcessDeferredDeletes();
            EXPECT_EQ(modal.Shown().size(), 2u);
            EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2.0);
            EXPECT_EQ(ObjectDialogCancelled, 1);
            EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("KRE-0"), QStringLiteral("PKT-0"), QStringLiteral("GHE-0")}));
        }
        // Esc keeps the edit but the window skips its redraw.
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            // No row is picked first, yet the edit reaches KRE-0, the first entry.
            Click(f, "Btn_Eigenschaft");
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        modal.Expect(QStringLiteral("Form152"), Answer({{"Ed_C", "1"}}));
        Trigger(graph, "M_Eigenschaft_Best");
        ProcessDeferredDeletes();
        EXPECT_EQ(gVisibleObjectsChooser, nullptr);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 1.0);
        EXPECT_EQ(ObjectDialogCancelled, 1);
        // With the stored radius of 1 the circle would end at x = 2, so ink at 3 can only be the
        // old drawing.
        EXPECT_TRUE(InkNear(3.0, 0.5));   // still drawn as before the edit
    });
}

TEST_F(GraphListingTest, DialogCancelledInsideTheListingStillSkipsTheFollowUpAfterOk) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            Click(f, "Btn_Eigenschaft");   // cancelled
            // Both property dialogs are opened within one run of the listing, so the outer call
            // after the trigger would come too late for the first.
            ProcessDeferredDeletes();      // the released dialog goes before the next click
            Click(f, "Btn_Eigenschaft");   // confirmed
            Click(f, "Btn_Ok");
        });
        modal.Expect(QStringLiteral("Form152"), Answer({{"Ed_C", "1"}}, "Btn_Abbruch"));
        modal.Expect(QStringLiteral("Form152"), Answer({{"Ed_C", "1"}}));
        Trigger(graph, "M_Eigenschaft_Best");
        ProcessDeferredDeletes();
        // The listing and two property dialogs, the cancelled one included.
        EXPECT_EQ(modal.Shown().size(), 3u);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 1.0);   // OK keeps the confirmed edit
        // The cancel of the first inner dialog outlasts both the confirmed second one and the
        // listing's own OK.
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_TRUE(InkNear(3.0, 0.5));         // the window did not redraw
    });
}

TEST_F(GraphListingTest, WithAuxiliaryLinesTheKeyOfTheMarksIsShown) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        int plainHeight = 0;
        // The plain pass must come first, because it records the height that the second pass
        // compares with. The list gives up exactly the height of the group box.
        for (std::uint8_t aux : {0, 1}) {
            AuxObjectsMode = aux;
            ModalScript modal;
            modal.Expect(QStringLiteral("Form157"), [aux, &plainHeight](Form& f) {
                const int height = FindControl(f, "ChLb_Objekte")->height();
                EXPECT_EQ(FindControl(f, "GroupBox2")->isVisible(), aux == 1);
                if (aux == 0) plainHeight = height;
                else EXPECT_EQ(plainHeight - height, FindControl(f, "GroupBox2")->height());
                if (aux == 1) Snapshot(f, QStringLiteral("auxiliary"));
                Click(f, "Btn_Abbruch");
            });
            Trigger(graph, "M_Loesch_Best");
            ProcessDeferredDeletes();
        }
        // The mode is global, so it is put back before the window closes and other tests run.
        AuxObjectsMode = 0;
    });
}

TEST_F(GraphListingTest, PropertiesButtonOnlyForKindsWithADialogHelpAndCopy) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    HelpRecorder help;
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        // These records go straight into the store without a dialog. The kinds had no object
        // before, so each entry has index 0. The names must be appended as well, since the listing
        // is expected to show six rows.
        for (int kind : {kKindREC, kKindTEE, kKindPUF}) {
            BeginNewObject(kind);
            ObjectNames->append(ObjectEntry(kind, 0));
        }
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            ASSERT_EQ(Names(f).Items().Count(), 6);
            for (int row = 0; row < 6; ++row) {
                Choose(f, "Lb_Objekte", row);
                // The first three letters of an entry are its kind code, so "KRE-0" gives "KRE",
                // and the button must agree with HasObjectDialog for that code.
                const QString code = Names(f).Items()[row].left(3);
                EXPECT_EQ(FindControl(f, "Btn_Eigenschaft")->isEnabled(), HasObjectDialog(code)) << code.toStdString();
            }
            Trigger(f, "Hilfe1");
            Trigger(f, "InZwischenablagekopieren1");
            EXPECT_EQ(QApplication::clipboard()->image().width(), f.ClientWidth());
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Eigenschaft_Best");
        ProcessDeferredDeletes();
        // A plain OK without any cancelled dialog leaves the flag at 0, unlike the runs above that
        // were cancelled somewhere.
        EXPECT_EQ(ObjectDialogCancelled, 0);
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    // The properties listing has a help page of its own, apart from 1961 for hide and 1962 for
    // show.
    EXPECT_EQ(help.Requests()[0].Context, 1963);
}

}  // namespace
}  // namespace kv::test
