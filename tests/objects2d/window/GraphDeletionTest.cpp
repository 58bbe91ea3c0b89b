// "Delete selected object" of the graph window: the listing in its delete
// mode removes the ticked objects at every press of Delete (later records
// move down, names are renumbered, the list is filled again), OK keeps the
// result, Cancel and the menu's Cancel put the whole construction back, Esc
// keeps the deletions but skips the window's follow-up.
#include <gtest/gtest.h>

#include <QTest>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/editing/SingleObjectCommands.h"
#include "objects2d/management/VisibleObjectsChooser.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

// Drives the delete dialog of the graph window and compares the object store, the name list, the
// construction's file bytes and the drawn pixels before and after. A test builds a five-object
// figure, queues a handler for Form157 in a ModalScript and then triggers the command, so the
// handler acts while the dialog is open and the checks after the trigger see what its closing left
// behind. The store, ObjectNames and the mode flags are globals shared with the window, so SetUp
// and TearDown empty or reset them round each test.
class GraphDeletionTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        // -1 is the value of a kind without objects, the same one LastIndex has after everything
        // is deleted. The undo marks start there, so the 0 checked after a deletion comes from the
        // run itself.
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
        AuxObjectsMode = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        AuxObjectsMode = 0;
        GraphWindowTest::TearDown();
    }
    // Chooses the creation item and answers its dialog with the edits' texts and OK.
    static void Create(GraphWindow& graph, const char* item, const char* dialog,
                       std::initializer_list<std::pair<const char*, const char*>> inputs) {
        // An initializer_list does not own its elements. The handler captures this vector by value
        // and so holds its own pairs, while the texts remain pointers that the caller's literals
        // keep valid.
        std::vector<std::pair<const char*, const char*>> copy(inputs);
        ModalScript modal;
        // The handler has to be queued before Trigger, because the dialog is modal and is answered
        // while Trigger is still running.
        modal.Expect(QString::fromLatin1(dialog), [copy](Form& f) {
            for (const auto& [name, text] : copy) SetText(f, name, QString::fromLatin1(text));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, item);
        ProcessDeferredDeletes();
    }
    // Circles of radius 1 round (-5, 3), (0, 3) and (5, 3) and points at
    // (-4, -3) and (4, -3), made in the order KRE-0, PKT-0, KRE-1, KRE-2, PKT-1.
    static void MakeFigure(GraphWindow& graph) {
        // Numbers count within a kind, so interleaving the kinds makes a row of the name list
        // differ from the index in the kind's array: KRE-2 stands in row 3 of ObjectNames but is
        // ObjectsKRE[2], and PKT-1 stands in row 4 but is ObjectsPKT[1].
        Create(graph, "M15", "Form152", {{"Ed_A", "-5"}, {"Ed_B", "3"}, {"Ed_C", "1"}});
        Create(graph, "M23", "Form148", {{"Ed_A", "-4"}, {"Ed_B", "-3"}});
        Create(graph, "M15", "Form152", {{"Ed_A", "0"}, {"Ed_B", "3"}, {"Ed_C", "1"}});
        Create(graph, "M15", "Form152", {{"Ed_A", "5"}, {"Ed_B", "3"}, {"Ed_C", "1"}});
        Create(graph, "M23", "Form148", {{"Ed_A", "4"}, {"Ed_B", "-3"}});
    }
    static QStringList L(std::initializer_list<const char*> items) {
        QStringList list;
        for (const char* item : items) list.append(QString::fromLatin1(item));
        return list;
    }
    // Takes construction coordinates and reports whether a pixel in the 3 by 3 block round the
    // converted position is not white. The one-pixel margin absorbs rounding in the conversion and
    // in the drawing; the mask drops the alpha byte, so white counts as empty whatever its alpha.
    static bool InkNear(double x, double y) {
        const int px = static_cast<int>(Round(ObjectPixelX(x)));
        const int py = static_cast<int>(Round(ObjectPixelY(y)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if ((GraphObjectLayer->Canvas().Pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    }
    static CheckListBox& Ticks(Form& f) { return *static_cast<CheckListBox*>(FindControl(f, "ChLb_Objekte")); }
    // Reads the names from Lb_Ident, not from the tick list. The two controls run row by row in
    // parallel, which is what lets DeleteNamed find a row here and tick it there.
    static QStringList Listed(Form& f) {
        auto& names = *static_cast<ListBox*>(FindControl(f, "Lb_Ident"));
        QStringList listed;
        for (int i = 0; i < names.Items().Count(); ++i) listed.append(names.Items()[i]);
        return listed;
    }
    static int TickCount(Form& f) {
        // Checked gives a truth value, so adding it counts 1 for a ticked row and 0 for the
        // others.
        int n = 0;
        for (int i = 0; i < Ticks(f).Items().Count(); ++i) n += Ticks(f).Checked(i);
        return n;
    }
    // Ticks the entries listing the given names and presses Delete.
    static void DeleteNamed(Form& f, const QStringList& names) {
        // The rows are looked up in one copy of the listing, which stays valid because nothing is
        // deleted before the button is pressed. For KRE-0, PKT-0 and KRE-2 of the full figure the
        // rows are 0, 1 and 3.
        const QStringList listed = Listed(f);
        for (const QString& name : names) {
            const auto row = listed.indexOf(name);
            // A missing name leaves this helper before the press, so nothing is deleted; the
            // calling handler still carries on with its next statement.
            ASSERT_GE(row, 0) << name.toStdString();
            Ticks(f).SetChecked(static_cast<int>(row), true);
        }
        Click(f, "Btn_Loeschen");
    }
};

TEST_F(GraphDeletionTest, DeleteRemovesTheTickedObjectsAtOnceAndOkKeepsThem) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);   // closing asks to save the changed construction
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        ASSERT_TRUE(graph.M_Best_Objekt_Loeschen->Enabled());
        ASSERT_TRUE(graph.Btn_Gruppe_Loeschen->Enabled());
        // A circle has no ink at its centre, so its rightmost point is probed: -5 + 1 = -4, 0 + 1
        // = 1 and 5 + 1 = 6, each at height 3. The two points are probed at their own positions.
        for (auto [x, y] : {std::pair{-4.0, 3.0}, {1.0, 3.0}, {6.0, 3.0}, {-4.0, -3.0}, {4.0, -3.0}})
            ASSERT_TRUE(InkNear(x, y)) << x << ", " << y;
        // Making the figure changes the construction too; clearing the flag here ties the 1
        // expected after the press to the deletion.
        ObjectsModified = 0;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Deletion of objects"));
            EXPECT_TRUE(FindControl(f, "ChLb_Objekte")->isVisible());
            EXPECT_FALSE(FindControl(f, "Lb_Objekte")->isVisible());
            EXPECT_FALSE(FindControl(f, "Btn_Eigenschaft")->isVisible());
            EXPECT_TRUE(FindControl(f, "GroupBox2")->isVisible());
            // Without origin marks the key explains only the hidden mark, in the first place.
            EXPECT_TRUE(FindControl(f, "Lbl_Ausblend")->isVisible());
            EXPECT_FALSE(FindControl(f, "Lbl_Urobjekt")->isVisible());
            EXPECT_EQ(FindControl(f, "Lbl_Ausblend")->x(), FindControl(f, "Lbl_Urobjekt")->x());
            const std::pair<const char*, int> lefts[] = {{"Btn_Ok", 165}, {"Btn_Loeschen", 309}, {"Btn_Abbruch", 454}};
            for (const auto& [button, left] : lefts) {
                EXPECT_TRUE(FindControl(f, button)->isVisible()) << button;
                EXPECT_EQ(FindControl(f, button)->x(), left) << button;
            }
            EXPECT_EQ(Listed(f), L({"KRE-0", "PKT-0", "KRE-1", "KRE-2", "PKT-1"}));
            EXPECT_EQ(Ticks(f).ItemIndex(), 0);
            Snapshot(f, QStringLiteral("delete"));
            // Two circles and a point in one press.
            DeleteNamed(f, L({"KRE-0", "PKT-0", "KRE-2"}));
            EXPECT_EQ(gVisibleObjectsChooser, &f);
            // What is left are the former KRE-1 and PKT-1. Each moves to index 0 of its kind and
            // is renamed to match, while the order in which they were made is kept.
            EXPECT_EQ(*ObjectNames, L({"KRE-0", "PKT-0"}));
            EXPECT_EQ(Listed(f), *ObjectNames);
            EXPECT_EQ(Ticks(f).Items().Count(), 2);
            EXPECT_EQ(TickCount(f), 0);
            EXPECT_EQ(Ticks(f).ItemIndex(), 0);
            EXPECT_EQ(LastIndexKRE, 0);
            // The array is one element longer than the number of objects: last index 0 goes with
            // size 2, as last index 2 goes with size 4 in the cancel test.
            EXPECT_EQ(ObjectsKRE.size(), 2u);
            EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 0.0);   // the former KRE-1
            EXPECT_EQ(LastIndexPKT, 0);
            EXPECT_EQ(test::Copied(ObjectsPKT[0].X), 4.0);          // the former PKT-1
            EXPECT_EQ(ObjectsModified, 1);
            EXPECT_TRUE(FindControl(f, "Btn_Loeschen")->isEnabled());
            Snapshot(f, QStringLiteral("after-delete"));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Best_Objekt_Loeschen");
        ProcessDeferredDeletes();
        EXPECT_EQ(gVisibleObjectsChooser, nullptr);
        EXPECT_EQ(ObjectDialogCancelled, 0);
        EXPECT_EQ(ChooseForDelete, 0);
        EXPECT_EQ(*ObjectNames, L({"KRE-0", "PKT-0"}));
        // The window redrew: the deleted objects are gone, the others stay.
        EXPECT_FALSE(InkNear(-4, 3));
        EXPECT_TRUE(InkNear(1, 3));
        EXPECT_FALSE(InkNear(6, 3));
        EXPECT_FALSE(InkNear(-4, -3));
        EXPECT_TRUE(InkNear(4, -3));
        EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
        EXPECT_EQ(LastIndexKREUndo, 0);   // the undo marks follow the new last indices
        EXPECT_TRUE(graph.M_Best_Objekt_Loeschen->Enabled());
        Snapshot(graph, QStringLiteral("graph-after-delete"));
    });
}

TEST_F(GraphDeletionTest, NothingTickedIsRefusedAndDeletingEverythingLeavesNoObjectCommands) {
    MessageBoxScript boxes;
    boxes.Answer(mrOk);   // the refusal; an empty construction closes without asking
    RunGraphWindow([&boxes](GraphWindow& graph) {
        MakeFigure(graph);
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [&boxes](Form& f) {
            // The count is taken first so that the check proves this very press raised one more
            // box, regardless of those shown before.
            const auto before = boxes.Shown().size();
            Click(f, "Btn_Loeschen");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 180);
            EXPECT_EQ(boxes.Shown().back().Text.trimmed(), QStringLiteral("To delete an object it must be selected !"));
            EXPECT_EQ(gVisibleObjectsChooser, &f);
            EXPECT_EQ(ObjectNames->size(), 5);
            // Hidden objects are offered too.
            ObjectsPKT[1].Hidden = 1;
            // Listed is evaluated before the helper starts, so all five names are ticked and go in
            // a single press.
            DeleteNamed(f, Listed(f));
            EXPECT_TRUE(ObjectNames->isEmpty());
            EXPECT_EQ(Ticks(f).Items().Count(), 0);
            EXPECT_FALSE(FindControl(f, "Btn_Loeschen")->isEnabled());
            Click(f, "Btn_Ok");
        });
        // Opens the same Form157 by the window's button, where the other tests use the menu item.
        Click(graph, "Btn_Gruppe_Loeschen");
        ProcessDeferredDeletes();
        ForEachObjectKind([](auto store) {
            EXPECT_EQ(store.LastIndex, -1);
            // An empty kind may keep one element in its array, so emptiness is judged by LastIndex
            // and not by the size.
            EXPECT_LE(store.Live.size(), 1u);
        });
        for (auto [x, y] : {std::pair{-4.0, 3.0}, {1.0, 3.0}, {6.0, 3.0}, {-4.0, -3.0}, {4.0, -3.0}})
            EXPECT_FALSE(InkNear(x, y)) << x << ", " << y;
        // The no-object command state, printing included in the construction.
        for (QWidget* w : std::initializer_list<QWidget*>{graph.Btn_Gruppe_Loeschen, graph.Btn_Loesch_Best,
                                                          graph.Btn_Eigenschaft_Best})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (MenuItem* m : {graph.M_Best_Objekt_Loeschen, graph.M_Loeschen_Holen, graph.M_Drucken})
            EXPECT_FALSE(m->Enabled()) << m->objectName().toStdString();
    });
}

TEST_F(GraphDeletionTest, CancelPutsBackTheWholeConstructionAndEscKeepsTheDeletions) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        ObjectsKRE[1].Hidden = 1;   // a hidden object and a renumbered kind come back as they were
        const ObjectFileSwitches switches;
        // The bytes that a save would write serve as a fingerprint of the construction, so one
        // comparison covers every field the file holds, without listing them.
        const QByteArray atOpening = ObjectFileBytes(switches);
        const QStringList namesAtOpening = *ObjectNames;
        struct Case {
            const char* close;
            bool restored;
        };
        // The rounds share one construction and their order matters. The first two restore it, so
        // the next round finds all five objects again; Esc leaves two, and a round after it would
        // find no PKT-1 to tick.
        for (const Case& c : {Case{"Btn_Abbruch", true}, Case{"Beenden1", true}, Case{"Esc", false}}) {
            SCOPED_TRACE(c.close);
            QByteArray afterDeletes;
            ModalScript modal;
            modal.Expect(QStringLiteral("Form157"), [&c, &afterDeletes](Form& f) {
                DeleteNamed(f, L({"KRE-0"}));
                // After the first press the names are PKT-0, KRE-0, KRE-1 and PKT-1, with the
                // circles at 0 and 5. This press removes the circle at 5 and the second point,
                // which leaves the circle with CentreX 0 as KRE-0.
                DeleteNamed(f, L({"PKT-1", "KRE-1"}));   // the former KRE-2 is KRE-1 now
                EXPECT_EQ(*ObjectNames, L({"PKT-0", "KRE-0"}));
                EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 0.0);
                // Taken while the dialog is still open, this shows the state with both deletions
                // made, against which the Esc round is compared after closing.
                afterDeletes = ObjectFileBytes(ObjectFileSwitches());
                const QLatin1String close(c.close);
                if (close == QLatin1String("Esc")) QTest::keyClick(&f, Qt::Key_Escape);
                else if (close == QLatin1String("Beenden1")) Trigger(f, c.close);
                else Click(f, c.close);
            });
            Trigger(graph, "M_Best_Objekt_Loeschen");
            ProcessDeferredDeletes();
            EXPECT_EQ(gVisibleObjectsChooser, nullptr);
            // Esc counts as cancelled as well, although its deletions stay; the flag alone does
            // not tell whether the construction was restored.
            EXPECT_EQ(ObjectDialogCancelled, 1);
            EXPECT_EQ(ChooseForDelete, 0);
            // An empty array would mean the handler never got as far as taking the bytes, and the
            // inequality below would then hold without proving anything.
            ASSERT_FALSE(afterDeletes.isEmpty());
            EXPECT_NE(afterDeletes, atOpening);
            if (c.restored) {
                EXPECT_EQ(ObjectFileBytes(switches), atOpening);
                EXPECT_EQ(*ObjectNames, namesAtOpening);
                EXPECT_EQ(LastIndexKRE, 2);
                EXPECT_EQ(ObjectsKRE.size(), 4u);
            } else {
                EXPECT_EQ(ObjectFileBytes(switches), afterDeletes);
                // The window skipped its redraw: the deleted circle still shows.
                EXPECT_TRUE(InkNear(-4, 3));
            }
        }
    });
}

TEST_F(GraphDeletionTest, WithAuxiliaryLinesOnlyTheNewestObjectOfAKindIsOffered) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    HelpRecorder help;
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        // Switched on after the figure is made, so the five objects come from the ordinary
        // construction and just the listing is affected.
        AuxObjectsMode = 1;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            EXPECT_TRUE(FindControl(f, "Lbl_Urobjekt")->isVisible());
            EXPECT_TRUE(FindControl(f, "Lbl_Ausblend")->isVisible());
            EXPECT_GT(FindControl(f, "Lbl_Ausblend")->x(), FindControl(f, "Lbl_Urobjekt")->x());
            EXPECT_EQ(Listed(f), L({"KRE-2", "PKT-1"}));
            Snapshot(f, QStringLiteral("delete-auxiliary"));
            DeleteNamed(f, L({"KRE-2"}));
            // With KRE-2 gone, KRE-1 is the newest circle and moves up into the offer. PKT-1
            // stays, as no point was deleted.
            EXPECT_EQ(Listed(f), L({"KRE-1", "PKT-1"}));
            EXPECT_EQ(Ticks(f).Items().Count(), 2);
            EXPECT_EQ(TickCount(f), 0);
            Trigger(f, "Hilfe1");
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Best_Objekt_Loeschen");
        ProcessDeferredDeletes();
        // The listing was a selection of the names; ObjectNames still holds all four remaining
        // objects, including the two that were never offered.
        EXPECT_EQ(*ObjectNames, L({"KRE-0", "PKT-0", "KRE-1", "PKT-1"}));
        AuxObjectsMode = 0;
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 1971);
}

TEST_F(GraphDeletionTest, AnImageKeepsItsParentIndexWhenItsParentIsDeleted) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        // KRE-2 stands for an image of KRE-1.
        ObjectsKRE[2].IsOriginObject = 0;
        // The link is written straight into the record, so no transformation has to be run to get
        // an image.
        ObjectsKRE[2].ParentIndex = 1;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form157"), [](Form& f) {
            // Both circles in front of the image go, so it moves from index 2 to index 0. Its
            // ParentIndex of 1 is then beyond LastIndexKRE, which is 0.
            DeleteNamed(f, L({"KRE-0", "KRE-1"}));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Best_Objekt_Loeschen");
        ProcessDeferredDeletes();
        // The image is KRE-0 now and still drawn; its parent index is kept
        // though it names no object any more.
        ASSERT_EQ(LastIndexKRE, 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].CentreX), 5.0);
        EXPECT_EQ(ObjectsKRE[0].IsOriginObject, 0);
        EXPECT_EQ(ObjectsKRE[0].ParentIndex, 1);
        EXPECT_TRUE(InkNear(6, 3));
        EXPECT_FALSE(InkNear(1, 3));
        // It survives saving and loading as it is.
        const QByteArray bytes = ObjectFileBytes(ObjectFileSwitches());
        ObjectFileSwitches read;
        ASSERT_TRUE(ReadObjectFileBytes(bytes, read));
        EXPECT_EQ(ObjectsKRE[0].ParentIndex, 1);
        // Writing, reading and writing again has to give the same bytes, so the parent index
        // beyond the last object is neither rejected nor altered on the way.
        EXPECT_EQ(ObjectFileBytes(ObjectFileSwitches()), bytes);
    });
}

}  // namespace
}  // namespace kv::test
