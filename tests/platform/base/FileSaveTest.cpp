#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/FileSave.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// What a folder holds besides hidden files.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The reason of the failed save, or "saved" when it did not fail.
QString FailureOf(const QString& path, const QByteArray& bytes) {
    try {
        SaveFileBytes(path, bytes);
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Path(), path);
        return error.Reason();
    }
    return QStringLiteral("saved");
}

TEST(FileSave, ReplacesTheFileWholeAndLeavesNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.obo"));
    WriteBytes(path, QByteArray(3000, 'o'));
    SaveFileBytes(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    SaveFileBytes(dir.filePath(QStringLiteral("b.txt")), QByteArray());
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("b.txt"))), QByteArray());
    EXPECT_EQ(Entries(dir.path()), (QStringList{"a.obo", "b.txt"}));
}

// A full disk: the new bytes do not fit, and the old file must survive whole
// (a buffered save would have replaced it by an empty file and said nothing).
TEST(FileSave, OnAFullDiskKeepsTheOldFileAndSaysWhy) {
    test::SmallFileSystem disk(64);
    if (!disk.Available()) GTEST_SKIP() << disk.Reason().toStdString();
    const QString path = disk.FilePath(QStringLiteral("figure.obo"));
    const QByteArray old(2000, 'o');
    WriteBytes(path, old);
    ASSERT_TRUE(disk.Fill());
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"small", QByteArray(100, 'n')},      // fits a write buffer: only a flush would meet the full disk
        {"large", QByteArray(40000, 'n')},    // larger than any buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(path, c.bytes), "No space left on device");
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(FailureOf(disk.FilePath(QStringLiteral("new.obo")), c.bytes), "No space left on device");
        EXPECT_EQ(Entries(disk.Path()), QStringList{"figure.obo"});
    }
}

// The system takes only part of the bytes and refuses the rest: the reason
// is that of the refusal, not an unknown one.
TEST(FileSave, APartlyTakenWriteGivesTheReasonOfTheRefusal) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.lma"));
    WriteBytes(path, "2\r\n");
    {
        test::ScopedFileSizeLimit limit(8);
        EXPECT_EQ(FailureOf(path, QByteArray(100, 'x')), "File too large");
    }
    EXPECT_EQ(ReadBytes(path), "2\r\n");
    EXPECT_EQ(Entries(dir.path()), QStringList{"big.lma"});
}

TEST(FileSave, InAReadOnlyFolderKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("values.anf"));
    WriteBytes(path, "1.5\r\n");
    {
        test::ScopedReadOnlyFolder readOnly(dir.path());
        EXPECT_EQ(FailureOf(path, "2.5\r\n"), "Permission denied");
        EXPECT_EQ(FailureOf(dir.filePath(QStringLiteral("other.anf")), "2.5\r\n"), "Permission denied");
    }
    EXPECT_EQ(ReadBytes(path), "1.5\r\n");
    EXPECT_EQ(Entries(dir.path()), QStringList{"values.anf"});
}

TEST(FileSave, RefusesAPathThatIsAFolderOrAMissingFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("matA.lma/inner")));
    EXPECT_EQ(FailureOf(dir.filePath(QStringLiteral("matA.lma")), "2\r\n"), "This name belongs to a folder");
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("matA.lma/inner"))).isDir());
    EXPECT_NE(FailureOf(dir.filePath(QStringLiteral("no/such.lma")), "2\r\n"), "saved");
    EXPECT_EQ(Entries(dir.path()), QStringList{"matA.lma"});
}

// A folder the program could not make, with the reason it was given: a save
// into it or below it fails with that reason while the folder is missing, and
// goes through once the folder is there.
TEST(FileSave, IntoAFolderThatCouldNotBeMadeGivesThatReason) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Formulas"));
    NoteFolderNotMade(folder, QStringLiteral("Permission denied"));
    const QString reason = QStringLiteral("Its folder could not be made (Permission denied)");
    EXPECT_EQ(FailureOf(folder + QStringLiteral("/fornorm.fxx"), "SIN(X)\r\n"), reason);
    EXPECT_EQ(FailureOf(folder + QStringLiteral("/old/forpar.fpd"), "K\r\n"), reason);
    EXPECT_EQ(FolderNotMadeReason(dir.filePath(QStringLiteral("FormulasToo/a.fxx"))), QString());
    EXPECT_EQ(FolderNotMadeReason(dir.filePath(QStringLiteral("a.fxx"))), QString());
    // A missing folder that was not noted keeps the system's reason.
    EXPECT_EQ(FailureOf(dir.filePath(QStringLiteral("Files/forxy.fdd")), "X\r\n"), "No such file or directory");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(FolderNotMadeReason(folder + QStringLiteral("/fornorm.fxx")), QString());
    EXPECT_EQ(FailureOf(folder + QStringLiteral("/fornorm.fxx"), "SIN(X)\r\n"), "saved");
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/fornorm.fxx")), "SIN(X)\r\n");
}

TEST(FileSave, TheMessageNamesTheFileAndTheReason) {
    QString reason;
    EXPECT_FALSE(TrySaveFileBytes(QStringLiteral("/dev/null"), "x", &reason));
    EXPECT_EQ(reason, "This is not a plain file");
    EXPECT_EQ(SaveFailureText(QStringLiteral("/home/ann/Files/beta1.ldt"), QStringLiteral("Permission denied")),
              "The file\r\n/home/ann/Files/beta1.ldt\r\ncould not be saved: Permission denied.");
    test::MessageBoxScript boxes;
    ShowSaveFailure(SaveError(QStringLiteral("/x/y.mwd"), QStringLiteral("No space left on device")));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
    EXPECT_EQ(boxes.Shown()[0].Text, "The file\r\n/x/y.mwd\r\ncould not be saved: No space left on device.");
}

}  // namespace
}  // namespace kv
