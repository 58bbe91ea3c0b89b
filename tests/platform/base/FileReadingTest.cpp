#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/TextFiles.h"
#include "support/WatchedPipe.h"

namespace kv {
namespace {

class FileReading : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QTemporaryDir dir_;
};

// A pipe nobody writes to would block a reader that opens it; a folder or a
// device is no file either. Each is refused at once by every reader.
TEST_F(FileReading, OnlyRegularFilesAreRead) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(QStringLiteral("pipe"))).constData(), 0600), 0);
    for (const QString& path : {PathOf(QStringLiteral("folder")), PathOf(QStringLiteral("pipe")),
                                PathOf(QStringLiteral("missing.txt")), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(ReadFileBytes(path), InOutError);
        EXPECT_THROW(ReadFirstTextLines(path, 3), InOutError);
        EXPECT_THROW(ReadTextLines(path), InOutError);
        QStringList lines{QStringLiteral("stale")};
        EXPECT_FALSE(TryReadTextLines(path, lines));
        EXPECT_TRUE(lines.isEmpty());
    }
}

// A folder and a pipe are refused by their kind before they are opened,
// with the reason the user reads: the pipe is never opened, not even for a
// moment (its writer, if one waited, would go on).
TEST_F(FileReading, AFolderOrAPipeIsRefusedUnopenedAsNoPlainFile) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    test::WatchedPipe pipe(PathOf(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.Made());
    for (const QString& path : {PathOf(QStringLiteral("folder")), pipe.Path()}) {
        SCOPED_TRACE(path.toStdString());
        for (int reader = 0; reader < 2; ++reader) {
            try {
                if (reader == 0) ReadFileBytes(path);
                else ReadFirstTextLines(path, 1);
                ADD_FAILURE() << "read";
            } catch (const ReadError& refused) {
                EXPECT_EQ(refused.Path(), path);
                EXPECT_EQ(refused.Reason(), QStringLiteral("This is not a plain file"));
                EXPECT_EQ(refused.Message(), "cannot open \"" + path + "\": This is not a plain file");
            }
        }
    }
    EXPECT_FALSE(pipe.Opened());
}

TEST_F(FileReading, AFileLargerThanTheLimitIsRefused) {
    Write(QStringLiteral("five.txt"), "1234\n");
    EXPECT_EQ(ReadFileBytes(PathOf(QStringLiteral("five.txt")), 5), QByteArray("1234\n"));
    EXPECT_THROW(ReadFileBytes(PathOf(QStringLiteral("five.txt")), 4), InOutError);
    // A sparse file of 1 GiB: refused by its size, before anything is read.
    {
        QFile big(PathOf(QStringLiteral("big.txt")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64{1} << 30));
    }
    EXPECT_THROW(ReadFileBytes(PathOf(QStringLiteral("big.txt"))), InOutError);
    EXPECT_THROW(ReadTextLines(PathOf(QStringLiteral("big.txt"))), InOutError);
}

TEST_F(FileReading, TheFirstLinesAreReadAndTheRestIsOnlyNoticed) {
    struct Case {
        const char* bytes;
        qsizetype maxLines;
        QStringList lines;
        bool more;
    };
    const Case cases[] = {
        {"a\r\nb\r\nc\r\n", 2, {"a", "b"}, true},
        {"a\r\nb\r\n", 2, {"a", "b"}, false},
        {"a\r\nb", 2, {"a", "b"}, false},
        {"a\r\nb\r\n\r\n", 2, {"a", "b"}, true},   // an empty third line follows
        {"a\nb", 5, {"a", "b"}, false},
        {"", 2, {}, false},
        {"a\nb\nc", 0, {}, true},
        {"a\nb\nc", -1, {"a", "b", "c"}, false},
        {"Gr\xF6\xDF" "e\nx\n", 1, {"Größe"}, true},   // the lines taken decide the code page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        SCOPED_TRACE(c.maxLines);
        Write(QStringLiteral("lines.txt"), QByteArray(c.bytes));
        const TextFileStart start = ReadFirstTextLines(PathOf(QStringLiteral("lines.txt")), c.maxLines);
        EXPECT_EQ(start.Lines, c.lines);
        EXPECT_EQ(start.More, c.more);
    }
}

TEST_F(FileReading, LinesAcrossManyReadsAreCountedExactly) {
    // 200,000 lines of "k\n" fill several read chunks; the limit falls
    // inside one of them.
    QByteArray bytes;
    for (int k = 0; k < 200000; ++k) bytes += k % 10 == 9 ? "9\r\n" : "1\n";
    Write(QStringLiteral("many.txt"), bytes);
    const TextFileStart start = ReadFirstTextLines(PathOf(QStringLiteral("many.txt")), 100001);
    ASSERT_EQ(start.Lines.size(), 100001);
    EXPECT_TRUE(start.More);
    EXPECT_EQ(start.Lines[99999], QStringLiteral("9"));
    EXPECT_EQ(start.Lines[100000], QStringLiteral("1"));
    EXPECT_EQ(ReadFirstTextLines(PathOf(QStringLiteral("many.txt")), 200000).More, false);
}

TEST_F(FileReading, TheLinesTakenMustFitTheByteLimit) {
    Write(QStringLiteral("long.txt"), "abcdef\nx\n");
    const TextFileStart start = ReadFirstTextLines(PathOf(QStringLiteral("long.txt")), 1, 7);
    EXPECT_EQ(start.Lines, QStringList{QStringLiteral("abcdef")});
    EXPECT_TRUE(start.More);
    EXPECT_THROW(ReadFirstTextLines(PathOf(QStringLiteral("long.txt")), 1, 6), InOutError);
    EXPECT_THROW(ReadFirstTextLines(PathOf(QStringLiteral("long.txt")), -1, 8), InOutError);
    // A sparse file of 1 GiB holds no line end: its first line is refused
    // once the limit is passed, long before the file's end.
    {
        QFile big(PathOf(QStringLiteral("big.txt")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64{1} << 30));
    }
    EXPECT_THROW(ReadFirstTextLines(PathOf(QStringLiteral("big.txt")), 1, 1 << 20), InOutError);
}

}  // namespace
}  // namespace kv
