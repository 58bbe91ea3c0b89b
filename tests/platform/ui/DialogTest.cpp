// Dialog objects, their filters and the scripted answers of tests.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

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
