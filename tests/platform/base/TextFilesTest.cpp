/*
 * Checks how text files are decoded, split, written and appended to, and how a path is found
 * without regard to case. Text is held as lines without their ends and written as UTF-8 with CR
 * LF. The tests set up and compare files as raw bytes through two helpers of their own, so a
 * mistake shared by the reader and the writer would still show. Failures arrive as InOutError,
 * except from TryReadTextLines, which returns false.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/Error.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFiles.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and its failure leaves this helper but not the test
// that called it.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(TextFiles, LinesEndAtCrLfOrLfAndAFinalLineEndAddsNoLine) {
    struct Case {
        const char* bytes;
        QStringList lines;
    };
    // A line end finishes a line and does not begin another: "a\r\n\r\n" is a and one empty line,
    // and an empty text has no lines.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\rb\n", {"a\rb"}},   // a lone CR is no line end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(SplitTextLines(DecodeText(QByteArray(c.bytes))), c.lines);
    }
}

TEST(TextFiles, ReadsUtf8AndFallsBackToWindows1252) {
    // The literal is split before the e because a hex escape takes all hex digits that follow it.
    EXPECT_EQ(DecodeText(QByteArray("Gr\xC3\xB6\xC3\x9F" "e")), QStringLiteral("Größe"));
    // The first three bytes are the UTF-8 byte order mark, which must not reach the text.
    EXPECT_EQ(DecodeText(QByteArray("\xEF\xBB\xBFok")), QStringLiteral("ok"));
    // Not valid UTF-8: each byte is a Windows-1252 character.
    EXPECT_EQ(DecodeText(QByteArray("Gr\xF6\xDF" "e \x80 \x93x\x94")), QStringLiteral("Größe € “x”"));
    EXPECT_EQ(CharToWindows1252(QChar(0x20AC)), 0x80);
    EXPECT_EQ(CharToWindows1252(QChar(u'ä')), 0xE4);
    // A Cyrillic letter has no place in Windows-1252 and becomes a question mark.
    EXPECT_EQ(CharToWindows1252(QChar(0x0416)), 0x3F);
}

TEST(TextFiles, WritesUtf8WithCrLfAndReadsItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    const QStringList lines{QStringLiteral("1,5"), QString(), QStringLiteral("Größe")};
    WriteTextLines(path, lines);
    EXPECT_EQ(ReadBytes(path), QByteArray("1,5\r\n\r\nGr\xC3\xB6\xC3\x9F" "e\r\n"));
    EXPECT_EQ(ReadTextLines(path), lines);
}

TEST(TextFiles, AFailedWriteKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    WriteBytes(path, "old\r\n");
    {
        // The line has 28 characters, far over the 8 bytes allowed. The inner scope ends the limit
        // before the results are checked.
        test::ScopedFileSizeLimit limit(8);
        EXPECT_THROW(WriteTextLines(path, {QStringLiteral("a line longer than the limit")}), InOutError);
    }
    EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n"));
    // No partly written file may stay behind beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
    EXPECT_THROW(WriteTextLines(dir.filePath(QStringLiteral("no/such/folder.txt")), {}), InOutError);
}

TEST(TextFiles, MissingFilesFailToReadAndToAppend) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.txt"));
    EXPECT_THROW(ReadTextLines(path), InOutError);
    // Starts filled to show that a failed read empties the caller's list.
    QStringList lines{QStringLiteral("stale")};
    EXPECT_FALSE(TryReadTextLines(path, lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_THROW(AppendTextLines(path, {QStringLiteral("x")}), InOutError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TextFiles, AppendKeepsTheFileAndTurnsWindows1252IntoUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    WriteBytes(path, "one\nno end");
    AppendTextLines(path, {QStringLiteral("two"), QStringLiteral("drei")});
    // The old bytes stay as they are, with a lone LF and no end added, so the first new line joins
    // the last old one.
    EXPECT_EQ(ReadBytes(path), QByteArray("one\nno endtwo\r\ndrei\r\n"));
    WriteBytes(path, "M\xFC" "ller\r\n");
    AppendTextLines(path, {QStringLiteral("Öl")});
    // The lone FC byte is not valid UTF-8, so the old text is converted too; otherwise the file
    // would mix two encodings.
    EXPECT_EQ(ReadBytes(path), QByteArray("M\xC3\xBCller\r\n\xC3\x96l\r\n"));
}

TEST(ExistingPath, FindsEachComponentWithoutRegardToCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Formulas/Sub")));
    WriteBytes(dir.filePath(QStringLiteral("Formulas/Sub/Formbibl.fmv")), "x");
    const QString exact = dir.filePath(QStringLiteral("Formulas/Sub/Formbibl.fmv"));
    EXPECT_EQ(ExistingPath(exact), exact);
    EXPECT_EQ(ExistingPath(dir.filePath(QStringLiteral("FORMULAS/sub/formbibl.FMV"))), exact);
    // Nothing matches: the path comes back with the caller's spelling.
    const QString missing = dir.filePath(QStringLiteral("formulas/other.fmv"));
    EXPECT_EQ(ExistingPath(missing), missing);
    EXPECT_EQ(ExistingPath(QString()), QString());
}

}  // namespace
}  // namespace kv
