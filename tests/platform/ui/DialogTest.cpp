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
    // Without DefaultExt the chosen filter gives the extension.
    EXPECT_EQ(dialog.WithDefaultExt(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a.bmp"));
    dialog.FilterIndex = 2;
    EXPECT_EQ(dialog.WithDefaultExt(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a.gif"));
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
        const char* saved; // the name typed, with the kind's extension
    } cases[] = {{0, 1, "dodeca2.bmp"}, {1, 2, "dodeca2.gif"}, {3, 4, "dodeca2.wmf"}};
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
                // A pick from the list sends both of the combo's signals.
                QMetaObject::invokeMethod(kinds, "activated", Q_ARG(int, c.chosen));
                QMetaObject::invokeMethod(kinds, "textActivated", Q_ARG(QString, kinds->itemText(c.chosen)));
                name->setText(QStringLiteral("dodeca2"));
                worked = true;
            }
            QMetaObject::invokeMethod(shown, "accept");
        });
        ASSERT_TRUE(ShowQtDialog(dialog));
        ASSERT_TRUE(worked);
        EXPECT_EQ(dialog.FilterIndex, c.filterIndex);
        EXPECT_EQ(dialog.FileName, folder.path() + u'/' + QString::fromLatin1(c.saved));
    }
}

// A name typed without an extension gets that of the kind saved, so that the
// open dialog of the kind lists the file again.
TEST(FileDialog, ANameWithoutExtensionGetsThatOfTheKindSaved) {
    struct Case {
        const char* filter;
        int filterIndex;
        const char* defaultExt;
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {"Files *.lma|*.lma", 1, "", "/f/matA", "/f/matA.lma"},
        {"Files *.txt|*.txt", 1, "", "/f/beta1", "/f/beta1.txt"},
        {"Files *.ldt|*.ldt", 1, "", "/f/det.ldt", "/f/det.ldt"},
        {"Files *.ldt|*.ldt", 1, "", "/f/det.txt", "/f/det.txt"},      // an extension of its own stays
        {"Files *.ldt|*.ldt", 1, "", "/f/det.", "/f/det.ldt"},
        {"Files *.ldt|*.ldt", 1, "", "/f.d/det", "/f.d/det.ldt"},      // a point in the folder is no extension
        {"Bitmap (*.bmp)|*.BMP|JPG (*.jpg)|*.jpg", 2, "", "/f/pic", "/f/pic.jpg"},
        {"Bitmap (*.bmp)|*.BMP|JPG (*.jpg)|*.jpg", 1, "", "/f/pic", "/f/pic.bmp"},
        {"All files|*.*", 1, "", "/f/any", "/f/any"},                  // no kind, no extension
        {"Object file *.obm|*.obm|Object file *.obo|*.obo", 2, "", "/f/o", "/f/o.obo"},
        {"Measured values file *.anf|*.anf", 1, "anf", "/f/m", "/f/m.anf"},
        {"Rich text|*.rtf|Text|*.txt", 1, "txt", "/f/t", "/f/t.txt"},   // DefaultExt comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + c.typed);
        test::DialogScript dialogs;
        dialogs.Save(QString::fromLatin1(c.typed), c.filterIndex);
        SaveDialog dialog;
        dialog.Filter = QString::fromLatin1(c.filter);
        dialog.DefaultExt = QString::fromLatin1(c.defaultExt);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, QString::fromLatin1(c.saved));
        EXPECT_EQ(dialog.Files, QStringList{QString::fromLatin1(c.saved)});
    }
    // An open dialog takes the name as it was chosen.
    test::DialogScript dialogs;
    dialogs.Open(QStringLiteral("/f/matA"));
    OpenDialog open;
    open.Filter = QStringLiteral("Files *.lma|*.lma");
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, QStringLiteral("/f/matA"));
}

// The program's own file dialog, answered by typing a name: the chosen
// filter comes back as FilterIndex, and a name without extension gets the
// filter's one (the dialog shows the filters without their patterns).
TEST(FileDialog, TheShownSaveDialogGivesTheChosenFilterAndItsExtension) {
    QTemporaryDir dir;
    struct Case {
        int filterIndex;
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {{2, "pic", "pic.gif"}, {1, "pic", "pic.bmp"}, {2, "pic.jpg", "pic.jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveDialog save;
        save.Filter = QStringLiteral("Bitmap (*.bmp)|*.BMP|GIF (*.gif)|*.gif");
        save.FilterIndex = c.filterIndex;
        save.InitialDir = dir.path();
        const QString typed = dir.filePath(QString::fromLatin1(c.typed));
        QTimer::singleShot(100, [typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        ASSERT_TRUE(ShowQtDialog(save));
        EXPECT_EQ(save.FilterIndex, c.filterIndex);
        EXPECT_EQ(save.FileName, dir.filePath(QString::fromLatin1(c.saved)));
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
