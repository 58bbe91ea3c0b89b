// The file commands of the spatial construction's tools window with a file
// that cannot be read or written: each says the whole sentence of its error
// and names the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "ConstructionFixture.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "support/DialogScript.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class ConstructionFileErrors : public test::ConstructionTest {};

TEST_F(ConstructionFileErrors, EachFileCommandNamesTheFileItCouldNotReadOrWrite) {
    // Four bytes: one name announced, none there.
    const QByteArray damaged("\x01\x00\x00\x00", 4);
    folder.WriteFile(QStringLiteral("Graph3D/damaged.ddo"), damaged);
    folder.WriteFile(QStringLiteral("Graph3D/damaged.blo"), damaged);
    const QString graph3d = folder.Path() + QStringLiteral("/Graph3D/");
    const QString missingFolder = folder.Path() + QStringLiteral("/no such folder/");
    struct Case {
        const char* command;
        const char* button;
        bool open;
        bool asksToReplace;   // loading a scene over objects asks first
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {"Load object file", "SpeedButton1", true, true, graph3d + QStringLiteral("damaged.ddo"),
         "Error while Load file. File could not be loaded: \"%1\" !"},
        {"Load block", "SpeedButton3", true, false, graph3d + QStringLiteral("damaged.blo"),
         "Error while Load file. File could not be loaded: \"%1\" !"},
        {"Save object file", "SpeedButton2", false, false, missingFolder + QStringLiteral("scene.ddo"),
         "Error while Save file. File could not be saved: \"%1\" !\r\nReason: No such file or directory."},
        {"Save objects as block", "SpeedButton4", false, false, missingFolder + QStringLiteral("Tisch.blo"),
         "Error while Save file. File could not be saved: \"%1\" !\r\nReason: No such file or directory."},
    };
    Run([&](View3DWindow&) {
        // A cone, so that loading asks first and both save commands are open.
        Tool("BitBtn9");
        test::Enter(*gCone3DDialog, {{"Ed_Radius", "1"}, {"Ed_Hoehe", "2"}});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.command);
            test::DialogScript dialogs;
            if (c.open) {
                dialogs.Open(c.path);
            } else {
                dialogs.Save(c.path);
            }
            test::MessageBoxScript boxes;
            if (c.asksToReplace) boxes.Answer(mrYes);
            Tool(c.button);
            EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
            ASSERT_EQ(boxes.Shown().size(), c.asksToReplace ? 2u : 1u);
            const MessageBoxRequest& box = boxes.Shown().back();
            EXPECT_EQ(box.CatalogueIndex, 187);
            EXPECT_EQ(box.Type, MsgDlgType::Error);
            EXPECT_EQ(box.Text, QStringLiteral("\r") + QString::fromLatin1(c.message).arg(c.path));
            // A refused file changes nothing of the construction.
            EXPECT_EQ(ObjectNames3D, QStringList{QStringLiteral("KEG-0")});
        }
        EXPECT_FALSE(QFileInfo::exists(missingFolder));
    });
}

// The construction folder of a copy of the program that the user may not
// write: each save names the file and the reason.
TEST_F(ConstructionFileErrors, ASaveTheFolderRefusesNamesTheReason) {
    const QString graph3d = folder.Path() + QStringLiteral("/Graph3D");
    Run([&](View3DWindow&) {
        Tool("BitBtn9");
        test::Enter(*gCone3DDialog, {{"Ed_Radius", "1"}, {"Ed_Hoehe", "2"}});
        test::ScopedReadOnlyFolder readOnly(graph3d);
        if (QDir().mkdir(graph3d + "/probe")) {
            QDir().rmdir(graph3d + "/probe");
            GTEST_SKIP() << "this process writes into a read-only folder (root whose privileges cannot be set aside)";
        }
        for (const auto& [button, name] : {std::pair{"SpeedButton2", "mine.ddo"}, std::pair{"SpeedButton4", "mine.blo"}}) {
            SCOPED_TRACE(button);
            const QString path = graph3d + u'/' + QLatin1String(name);
            test::DialogScript dialogs;
            dialogs.Save(path);
            test::MessageBoxScript boxes;
            Tool(button);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 187);
            EXPECT_EQ(boxes.Shown()[0].Text, "\rError while Save file. File could not be saved: \"" + path +
                                                 "\" !\r\nReason: Permission denied.");
            EXPECT_FALSE(QFileInfo::exists(path));
        }
    });
}

}  // namespace
}  // namespace kv
