// "Undo last executed operation" of the graph window: after each kind of
// operation carried out through the operations hub, as images or in place,
// the undo gives back the construction the object file held before, byte
// for byte; the command is enabled only by an operation and disabled by the
// undo, by a cancelled hub and by an edit that changes an object; and
// "Properties of last created object" edits the last entry of the names.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

using Edits = std::vector<std::pair<const char*, const char*>>;

class GraphOperationUndoTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ClearObjectStore();
        ForEachObjectKind([](auto store) { store.LastIndexUndo = -1; });
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
        TransformDone = 0;
    }
    void TearDown() override {
        ClearObjectStore();
        ObjectConstructionMode = 0;
        GraphWindowTest::TearDown();
    }

    static void Create(GraphWindow& graph, const char* item, const char* dialog, const Edits& inputs) {
        ModalScript modal;
        modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
            for (const auto& [name, text] : inputs) SetText(f, name, QString::fromLatin1(text));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, item);
        ProcessDeferredDeletes();
    }
    // A point, two circles, a line segment, a horizontal line and a line
    // through two points (which no operation takes), made through the menus.
    static void MakeFigure(GraphWindow& graph) {
        Create(graph, "M23", "Form148", {{"Ed_A", "1"}, {"Ed_B", "2"}});
        Create(graph, "M15", "Form152", {{"Ed_A", "-1"}, {"Ed_B", "0.5"}, {"Ed_C", "2"}});
        Create(graph, "M7", "Form161", {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "2"}, {"Ed_D", "1"}});
        Create(graph, "M3", "Form136", {{"Ed_A", "1"}});
        Create(graph, "M15", "Form152", {{"Ed_A", "3"}, {"Ed_B", "-1"}, {"Ed_C", "0.5"}});
        Create(graph, "M1", "Form135", {{"Ed_A", "-2"}, {"Ed_B", "0"}, {"Ed_C", "0"}, {"Ed_D", "3"}});
        ASSERT_EQ(ObjectNames->size(), 6);
    }
    static QByteArray Saved(GraphWindow& graph, const QString& path) {
        EXPECT_TRUE(graph.SaveObjectFile(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static CheckListBox& List(Form& hub) { return *static_cast<CheckListBox*>(FindControl(hub, "CheckLb_Objekte")); }
    static ListBox& Names(Form& hub) { return *static_cast<ListBox*>(FindControl(hub, "Lb_Ident")); }

    // Ticks the listed objects (the horizontal line only when it may go
    // along), runs the operation through its dialog and closes the hub with OK.
    static void Operate(GraphWindow& graph, const char* button, const char* dialog, const Edits& edits, bool keep,
                        bool withHorizontalLine) {
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [&](Form& hub) {
            for (int row = 0; row < Names(hub).Items().Count(); ++row) {
                const QString name = Names(hub).Items()[row];
                if (withHorizontalLine || !name.startsWith(QStringLiteral("GHE")))
                    List(hub).SetChecked(row, true);
            }
            ASSERT_TRUE(FindControl(hub, button)->isEnabled());
            Click(hub, button);
            Click(hub, "Btn_Ok");
        });
        modal.Expect(QString::fromLatin1(dialog), [&](Form& f) {
            for (const auto& [name, text] : edits) SetText(f, name, QString::fromLatin1(text));
            static_cast<CheckBox*>(FindControl(f, "Chb_Objekt_Neu"))->SetChecked(keep);
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown().size(), 2u);
    }
};

TEST_F(GraphOperationUndoTest, UndoGivesBackTheObjectFileByteForByteAfterEachOperation) {
    struct Case {
        const char* name;
        const char* button;
        const char* dialog;
        Edits edits;
        bool keep;                // images beside the originals, or the originals moved
        bool withHorizontalLine;  // only a translation takes the horizontal line
        int added;                // objects the operation adds
        bool referencePoints;     // the operation has a reference point or line
    };
    const Case cases[] = {
        {"translation as images", "Btn_Verschieb", "Form166", {{"Ed_A", "1.5"}, {"Ed_B", "-2"}}, true, true, 5, false},
        {"translation in place", "Btn_Verschieb", "Form166", {{"Ed_A", "1.5"}, {"Ed_B", "-2"}}, false, true, 0, false},
        {"rotation as images", "Btn_Drehung", "Form167", {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "90"}}, true, false,
         4, true},
        {"rotation in place", "Btn_Drehung", "Form167", {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "90"}}, false, false,
         0, true},
        {"point reflection as images", "Btn_PunktSpiegel", "Form169", {{"Ed_A", "1"}, {"Ed_B", "-1"}}, true, false, 4,
         true},
        {"point reflection in place", "Btn_PunktSpiegel", "Form169", {{"Ed_A", "1"}, {"Ed_B", "-1"}}, false, false, 0,
         true},
        {"line reflection as images", "Btn_Ger_Spiegel", "Form170", {{"Ed_C", "1"}, {"Ed_D", "1"}}, true, false, 4,
         true},
        {"line reflection in place", "Btn_Ger_Spiegel", "Form170", {{"Ed_C", "1"}, {"Ed_D", "1"}}, false, false, 0,
         true},
        {"stretching as images", "Btn_Streck", "Form171", {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "2"}}, true, false,
         4, true},
        {"stretching in place", "Btn_Streck", "Form171", {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "2"}}, false, false,
         0, true},
        {"similarity as images", "Btn_DrehStreck", "Form172",
         {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "90"}, {"Ed_D", "2"}}, true, false, 4, true},
        {"similarity in place", "Btn_DrehStreck", "Form172",
         {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "90"}, {"Ed_D", "2"}}, false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearObjectStore();
        MessageBoxScript boxes;
        boxes.Answer(mrNo);   // closing asks to save the changed construction
        RunGraphWindow([&c](GraphWindow& graph) {
            QTemporaryDir folder;
            MakeFigure(graph);
            EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
            EXPECT_FALSE(graph.Btn_letzte_OP->Enabled());
            const QStringList namesBefore = *ObjectNames;
            const QByteArray before = Saved(graph, folder.filePath(QStringLiteral("before.obo")));
            const TKreis circleBefore = ObjectsKRE[1];

            Operate(graph, c.button, c.dialog, c.edits, c.keep, c.withHorizontalLine);
            ASSERT_EQ(TransformDone, 1);
            EXPECT_EQ(ObjectNames->size(), namesBefore.size() + c.added);
            // The operation changed the construction: the file differs.
            EXPECT_NE(Saved(graph, folder.filePath(QStringLiteral("operated.obo"))), before);
            EXPECT_TRUE(graph.M_Letzte_OP->Enabled());
            EXPECT_TRUE(graph.Btn_letzte_OP->Enabled());
            // The switches' menu items show only in the construction with
            // auxiliary lines; their buttons carry the state here.
            EXPECT_TRUE(graph.Btn_Hilfslinien->Enabled());
            EXPECT_EQ(graph.Btn_Referenz->Enabled(), c.referencePoints);

            Trigger(graph, "M_Letzte_OP");
            EXPECT_EQ(*ObjectNames, namesBefore);
            EXPECT_EQ(LastIndexKRE, 1);
            EXPECT_EQ(LastIndexPKT, 0);
            EXPECT_EQ(LastIndexSTR, 0);
            EXPECT_EQ(LastIndexGHE, 0);
            EXPECT_EQ(LastIndexKREUndo, 1);
            EXPECT_EQ(test::Copied(ObjectsKRE[1].CentreX), test::Copied(circleBefore.CentreX));
            EXPECT_EQ(test::Copied(ObjectsKRE[1].Radius), 0.5);
            ForEachObjectKind([](auto store) {
                if (kObjectKinds[store.Kind].Operable) {
                    EXPECT_TRUE(store.Undo.empty()) << kObjectKinds[store.Kind].Code;
                }
            });
            EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
            EXPECT_FALSE(graph.Btn_letzte_OP->Enabled());
            EXPECT_FALSE(graph.Btn_Hilfslinien->Enabled());
            EXPECT_FALSE(graph.Btn_Referenz->Enabled());
            EXPECT_EQ(Saved(graph, folder.filePath(QStringLiteral("undone.obo"))), before);
        });
    }
}

TEST_F(GraphOperationUndoTest, ACancelledHubLeavesTheUndoAsItWas) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        Operate(graph, "Btn_Verschieb", "Form166", {{"Ed_A", "1"}, {"Ed_B", "1"}}, true, true);
        ASSERT_TRUE(graph.M_Letzte_OP->Enabled());
        const QStringList names = *ObjectNames;
        ModalScript modal;
        modal.Expect(QStringLiteral("Form168"), [](Form& hub) { Click(hub, "Btn_Abbruch"); });
        Trigger(graph, "M_Operation_Ausfuehren");
        ProcessDeferredDeletes();
        EXPECT_EQ(ObjectDialogCancelled, 1);
        EXPECT_TRUE(graph.M_Letzte_OP->Enabled());
        EXPECT_EQ(*ObjectNames, names);
    });
}

TEST_F(GraphOperationUndoTest, PropertiesOfLastCreatedObjectEditsItAndAChangeEndsTheUndo) {
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    RunGraphWindow([](GraphWindow& graph) {
        MakeFigure(graph);
        Operate(graph, "Btn_Verschieb", "Form166", {{"Ed_A", "1"}, {"Ed_B", "1"}}, true, true);
        ASSERT_TRUE(graph.M_Letzte_OP->Enabled());
        ASSERT_EQ(ObjectNames->last(), QStringLiteral("KRE-3"));   // the image of the second circle
        ObjectsKRE[3].Hidden = 1;                                  // a hidden last object is edited too
        EXPECT_TRUE(graph.M_Eigenschaft_Zuletzt->Enabled());
        EXPECT_TRUE(graph.Btn_Eigenschaft_Zuletzt->Enabled());

        // Cancelled: the record and the last index stay, the undo too.
        const TKreis before = ObjectsKRE[3];
        ModalScript cancelled;
        cancelled.Expect(QStringLiteral("Form152"), [](Form& f) {
            EXPECT_EQ(f.findChild<MaskEdit*>(QStringLiteral("Ed_C"))->Text().trimmed(), QStringLiteral("0.500"));
            SetText(f, "Ed_C", QStringLiteral("4"));
            Click(f, "Btn_Abbruch");
        });
        Trigger(graph, "M_Eigenschaft_Zuletzt");
        ProcessDeferredDeletes();
        EXPECT_EQ(cancelled.Shown().size(), 1u);
        EXPECT_EQ(test::Copied(ObjectsKRE[3].Radius), test::Copied(before.Radius));
        EXPECT_EQ(LastIndexKRE, 3);
        EXPECT_TRUE(graph.M_Letzte_OP->Enabled());

        // Confirmed without a change: the undo stays.
        ModalScript unchanged;
        unchanged.Expect(QStringLiteral("Form152"), [](Form& f) { Click(f, "Btn_Ok"); });
        Click(graph, "Btn_Eigenschaft_Zuletzt");
        ProcessDeferredDeletes();
        EXPECT_EQ(unchanged.Shown().size(), 1u);
        EXPECT_TRUE(graph.M_Letzte_OP->Enabled());

        // A new radius: the object is edited in place and the undo ends.
        ModalScript changed;
        changed.Expect(QStringLiteral("Form152"), [](Form& f) {
            SetText(f, "Ed_C", QStringLiteral("4"));
            Click(f, "Btn_Ok");
        });
        Trigger(graph, "M_Eigenschaft_Zuletzt");
        ProcessDeferredDeletes();
        EXPECT_EQ(test::Copied(ObjectsKRE[3].Radius), 4.0);
        EXPECT_EQ(LastIndexKRE, 3);
        EXPECT_EQ(ObjectNames->size(), 11);
        EXPECT_FALSE(graph.M_Letzte_OP->Enabled());
        EXPECT_FALSE(graph.Btn_letzte_OP->Enabled());
    });
}

}  // namespace
}  // namespace kv::test
