// Dialog objects, their filters and the scripted answers of tests.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui/Dialogs.h"
#include "support/DialogScript.h"

namespace kv {
namespace {

TEST(FileDialog, FilterPairsAndDefaultExtension) {
    SaveDialog dialog;
    dialog.Filter = QStringLiteral("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif;*.giff");
    const auto pairs = dialog.FilterPairs();
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[1].first, QStringLiteral("GIF (*.gif)"));
    EXPECT_EQ(pairs[1].second, QStringLiteral("*.gif;*.giff"));
    EXPECT_EQ(dialog.WithDefaultExt(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a"));   // no DefaultExt
    dialog.DefaultExt = QStringLiteral("bmp");
    EXPECT_EQ(dialog.WithDefaultExt(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a.bmp"));
    EXPECT_EQ(dialog.WithDefaultExt(QStringLiteral("/tmp/a.gif")), QStringLiteral("/tmp/a.gif"));
}

// The save dialog as a user works it: a file kind chosen from the list, a
// name typed, Save. The dialog's properties tell the kind chosen by number.
TEST(FileDialog, TheQtSaveDialogReportsTheChosenKind) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        int chosen;        // the entry of the kind list the user picks, from 0
        int filterIndex;   // as the dialog reports it, from 1
    } cases[] = {{0, 1}, {1, 2}, {3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        SaveDialog dialog;
        dialog.Title = QStringLiteral("Save 3D files");
        dialog.Filter = QStringLiteral(
            "Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg|Metafile-Format (*.wmf)|*.wmf");
        dialog.InitialDir = folder.path();
        dialog.FileName = QStringLiteral("*.bmp");
        bool worked = false;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!shown) return;
            auto* kinds = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (kinds && name) {
                kinds->setCurrentIndex(c.chosen);
                QMetaObject::invokeMethod(kinds, "activated", Q_ARG(int, c.chosen));
                name->setText(QStringLiteral("dodeca2"));
                worked = true;
            }
            QMetaObject::invokeMethod(shown, "accept");
        });
        ASSERT_TRUE(ShowQtDialog(dialog));
        ASSERT_TRUE(worked);
        EXPECT_EQ(dialog.FilterIndex, c.filterIndex);
        EXPECT_EQ(dialog.FileName, folder.path() + QStringLiteral("/dodeca2"));
    }
}

TEST(DialogScript, AnswersInOrderAndRecordsWhatWasShown) {
    test::DialogScript dialogs;
    dialogs.Open(QStringLiteral("/tmp/x.bmp"), 2).Cancel().Color(clRed);
    OpenDialog open;
    open.Title = QStringLiteral("Load picture");
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, QStringLiteral("/tmp/x.bmp"));
    EXPECT_EQ(open.FilterIndex, 2);
    SaveDialog save;
    EXPECT_FALSE(save.Execute());
    ColorDialog color;
    EXPECT_TRUE(color.Execute());
    EXPECT_EQ(color.Color, clRed);
    ASSERT_EQ(dialogs.ShownDialogs().size(), 3u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Load picture"));
    EXPECT_EQ(dialogs.ShownDialogs()[1].Kind, DialogKind::Save);
}

TEST(DialogScript, AnUnexpectedDialogFailsAndIsCancelled) {
    OpenDialog open;
    bool confirmed = true;
    EXPECT_NONFATAL_FAILURE(confirmed = open.Execute(), "unexpected dialog");
    EXPECT_FALSE(confirmed);
}

}  // namespace
}  // namespace kv
