// The open dialog's lists: folders from the root down plus subfolders, and
// the bitmap files of a folder in any letter case.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "paint/FolderLists.h"

namespace kv::test {

using namespace kv::paint;
namespace {

TEST(PaintFolderLists, ShowsThePathDownToTheFolderThenItsSubfolders) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString base = QDir(temp.path()).canonicalPath();
    QDir(base).mkpath(QStringLiteral("pics/zeta"));
    QDir(base).mkpath(QStringLiteral("pics/Alpha"));
    const QString pics = base + QStringLiteral("/pics");

    const std::vector<FolderRow> rows = FolderRows(pics);
    const int depth = static_cast<int>(pics.count(u'/'));   // rows above the subfolders: "/" and each part
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(depth + 1 + 2));
    EXPECT_EQ(rows.front().Path, QStringLiteral("/"));
    const FolderRow& current = rows[static_cast<std::size_t>(depth)];
    EXPECT_EQ(current.Path, pics);
    EXPECT_EQ(current.Label, QStringLiteral("pics"));
    EXPECT_TRUE(current.Current);
    EXPECT_TRUE(current.Open);
    EXPECT_EQ(current.Indent, depth);
    const FolderRow& first = rows[static_cast<std::size_t>(depth + 1)];
    EXPECT_EQ(first.Label, QStringLiteral("Alpha"));   // by name, ignoring case
    EXPECT_EQ(first.Path, pics + QStringLiteral("/Alpha"));
    EXPECT_FALSE(first.Open);
    EXPECT_EQ(first.Indent, depth + 1);
    EXPECT_EQ(rows.back().Label, QStringLiteral("zeta"));
}

TEST(PaintFolderLists, ListsBitmapFilesOnly) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    for (const char* name : {"b.bmp", "A.BMP", "c.txt", "d.bmp.txt", "e.Bmp"}) {
        QFile file(temp.path() + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(temp.path()).mkdir(QStringLiteral("folder.bmp"));
    EXPECT_EQ(BitmapFilesIn(temp.path()),
              QStringList({QStringLiteral("A.BMP"), QStringLiteral("b.bmp"), QStringLiteral("e.Bmp")}));
}

TEST(PaintFolderLists, FindsTheVolumeOfAFolder) {
    const QStringList roots{QStringLiteral("/"), QStringLiteral("/media/usb"), QStringLiteral("/media/usb2")};
    EXPECT_EQ(DriveOfFolder(QStringLiteral("/media/usb/pictures"), roots), QStringLiteral("/media/usb"));
    EXPECT_EQ(DriveOfFolder(QStringLiteral("/media/usb2"), roots), QStringLiteral("/media/usb2"));
    EXPECT_EQ(DriveOfFolder(QStringLiteral("/media/usb22/x"), roots), QStringLiteral("/"));
    EXPECT_EQ(DriveRoots().value(0), QStringLiteral("/"));
}

}  // namespace
}  // namespace kv::test
