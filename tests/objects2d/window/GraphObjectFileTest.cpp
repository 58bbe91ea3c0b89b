// The graph window's "Load object file" and "Save object file" commands.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectStore.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/RecordValues.h"

namespace kv::test {
namespace {

// Drives the graph window's file commands with scripted file dialogs and message boxes, then
// compares the object store and the bytes on disk with what is expected. Each test runs its steps
// inside RunGraphWindow and puts circles into the store through AddCircle. The scripts are filled
// before Trigger, because the command shows its dialogs within that call and the checks follow
// straight after it. ObjectFileBytes serves as the fingerprint of the whole construction, so one
// comparison covers names, counts and record values.
class GraphObjectFileTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        // The tests put their files here and the save dialog is expected to start here, so the
        // folder has to exist before a window runs.
        QDir().mkpath(folder_->Path() + QStringLiteral("/Graphics"));
        // The store is global; clearing it at both ends keeps circles of one test out of the next.
        ClearObjectStore();
        ObjectConstructionMode = 1;
        GraphStyleIndex = kStyleObjectConstruction;
    }
    void TearDown() override {
        ClearObjectStore();
        GraphWindowTest::TearDown();
    }
    QString PathOf(const char* name) const { return folder_->Path() + QStringLiteral("/Graphics/") + QLatin1String(name); }
    // A circle of radius r made as its dialog makes it, and the command update after it.
    static void AddCircle(GraphWindow& graph, double r) {
        // Only the record comes from BeginNewObject; its name has to be appended separately, or
        // the name list and the store would disagree.
        const std::int32_t i = BeginNewObject(kKindKRE);
        ObjectsKRE[static_cast<std::size_t>(i)].Radius = r;
        ObjectNames->append(ObjectEntry(kKindKRE, i));
        // The argument is the list position of the new entry: 0 for the first circle, 1 for the
        // second.
        graph.UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
    }
};

TEST_F(GraphObjectFileTest, SavedConstructionLoadsBackThroughTheMenu) {
    const QString path = PathOf("circle.obo");
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 2.5);
        DialogScript dialogs;
        dialogs.Save(path);
        Trigger(graph, "M_Objektdateispeichernunter");
        ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save object file"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Object file *.obo|*.obo"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder_->Path() + QStringLiteral("/Graphics"));
        // The exact length pins the file layout for a single circle.
        EXPECT_EQ(QFileInfo(path).size(), 1076);
        EXPECT_EQ(graph.Caption(), QStringLiteral("Objects with auxiliary lines [circle.obo]"));

        // Emptying the construction first means the circle found after the load can only come from
        // the file.
        ClearAllObjects(true);
        EXPECT_FALSE(graph.M_Objektdateispeichernunter->Enabled());
        dialogs.Open(path);
        Trigger(graph, "M_Objekteladen");
        // A last index of 0 means one circle; the assertion also guards the element access that
        // follows.
        ASSERT_EQ(LastIndexKRE, 0);
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2.5);
        EXPECT_EQ(*ObjectNames, QStringList{QStringLiteral("KRE-0")});
        EXPECT_EQ(graph.Caption(), QStringLiteral("Construction with objects [circle.obo]"));
        EXPECT_TRUE(graph.M_Objektdateispeichernunter->Enabled());
        // Loading fills the undo side as well, so its last index agrees with the live one.
        EXPECT_EQ(LastIndexKREUndo, 0);
    });
}

TEST_F(GraphObjectFileTest, LoadingOverObjectsAsksFirstAndRefusedFilesKeepTheConstruction) {
    const QString good = PathOf("two.obo");
    const QString bad = PathOf("bad.obo");
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 1.0);
        AddCircle(graph, 2.0);
        ASSERT_TRUE(WriteObjectFile(good, {}));
        QByteArray damaged = ObjectFileBytes({});
        // Only the tail is cut off, so the loader meets a file that begins correctly and breaks
        // off early.
        damaged.chop(10);
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        // Closing writes out buffered bytes before the window reads the file.
        file.close();
        ClearAllObjects(true);
        AddCircle(graph, 7.0);
        // Radius 7 occurs in neither file, so even a partly loaded construction would differ from
        // these bytes.
        const QByteArray onScreen = ObjectFileBytes({});

        struct Case {
            const char* what;
            QString path;
            int answer;          // to question 188
            int message;         // shown after it, or -1
        };
        // Answering No ends the command before any further message; after Yes, the two unusable
        // files lead to different messages.
        const Case cases[] = {
            {"answered No", good, mrNo, -1},
            {"damaged file", bad, mrYes, 187},
            {"missing file", PathOf("none.obo"), mrYes, 156},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Fresh scripts in each pass let the counts of shown boxes start from zero.
            MessageBoxScript boxes;
            boxes.Answer(c.answer);
            DialogScript dialogs;
            dialogs.Open(c.path);
            Trigger(graph, "M_Objekteladen");
            ASSERT_GE(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 188);
            if (c.message >= 0) {
                ASSERT_EQ(boxes.Shown().size(), 2u);
                EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, c.message);
                if (c.message == 187) {
                    EXPECT_EQ(boxes.Shown()[1].Text,
                              QStringLiteral("\rError while Load file. File could not be loaded: \"") + c.path +
                                  QStringLiteral("\" !"));
                }
            } else {
                EXPECT_EQ(boxes.Shown().size(), 1u);
            }
            EXPECT_EQ(ObjectFileBytes({}), onScreen);
        }

        MessageBoxScript boxes;
        boxes.Answer(mrYes);
        DialogScript dialogs;
        dialogs.Open(good);
        Trigger(graph, "M_Objekteladen");
        // Loading replaces rather than appends: two circles give last index 1, whereas keeping the
        // circle of radius 7 would give 2.
        ASSERT_EQ(LastIndexKRE, 1);
        EXPECT_EQ(test::Copied(ObjectsKRE[1].Radius), 2.0);
    });
}

TEST_F(GraphObjectFileTest, OverwritingAnExistingFileIsConfirmedFirst) {
    const QString path = PathOf("old.obo");
    // These eight bytes are no object file, so the comparison at the end proves that they were
    // replaced.
    folder_->WriteFile(QStringLiteral("Graphics/old.obo"), QByteArray("previous"));
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 1.0);
        // The file exists in both passes, so both must ask; the contents are compared after the
        // loop, when the last answer was Yes.
        for (int answer : {mrNo, mrYes}) {
            MessageBoxScript boxes;
            boxes.Answer(answer);
            DialogScript dialogs;
            dialogs.Save(path);
            Trigger(graph, "M_Objektdateispeichernunter");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ObjectFileBytes({}));
    });
}

TEST_F(GraphObjectFileTest, ASaveThatFailsNamesTheFile) {
    // The missing parent folder makes the save fail when the file is to be created.
    const QString path = folder_->Path() + QStringLiteral("/no such folder/scene.obo");
    RunGraphWindow([&](GraphWindow& graph) {
        AddCircle(graph, 1.0);
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Save(path);
        Trigger(graph, "M_Objektdateispeichernunter");
        // A single box also shows that no overwrite question came first, since there is no file to
        // overwrite.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 187);
        EXPECT_EQ(boxes.Shown()[0].Text,
                  QStringLiteral("\rError while Save file. File could not be saved: \"") + path +
                      QStringLiteral("\" !\r\nReason: No such file or directory."));
        EXPECT_FALSE(QFileInfo::exists(path));
    });
}

}  // namespace
}  // namespace kv::test
