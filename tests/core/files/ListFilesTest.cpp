#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

#include "core/files/ListFiles.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/FileSave.h"
#include "platform/base/Error.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class ListFilesTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile f(PathOf(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

class ListFilesBySeparator : public ListFilesTest, public ::testing::WithParamInterface<char> {
protected:
    bool Comma() const { return GetParam() == ','; }
};

TEST_P(ListFilesBySeparator, ReadingTurnsCommasIntoPointsForThePointLocale) {
    test::ScopedDecimalSeparator separator(QChar::fromLatin1(GetParam()));
    Write("l.txt", "1,5;2,25\r\n1.5\r\nX^2,K\n\r\n");
    QStringList list{"stale"};
    ASSERT_TRUE(LoadListFile(PathOf("l.txt"), list));
    const QStringList expected = Comma() ? QStringList{"1,5;2,25", "1.5", "X^2,K", ""}
                                         : QStringList{"1.5;2.25", "1.5", "X^2.K", ""};
    EXPECT_EQ(list, expected);
}

TEST_P(ListFilesBySeparator, ColumnFilesAppendEachValueToItsList) {
    test::ScopedDecimalSeparator separator(QChar::fromLatin1(GetParam()));
    Write("c1.txt", " 1,5 2 \r\n 3 4 9 \r\n\r\n 5 6\r\n");
    Write("c2.txt", " 7  8 \r\n");
    QStringList xs{"x0"}, ys;
    ASSERT_TRUE(LoadColumnFile(PathOf("c1.txt"), {&xs, &ys}));
    ASSERT_TRUE(LoadColumnFile(PathOf("c2.txt"), {&xs, &ys}));
    // A third value has no list; a last value without its closing blank reads
    // empty; a double blank gives an empty value.
    EXPECT_EQ(xs, (QStringList{"x0", Comma() ? "1,5" : "1.5", "3", "5", "7"}));
    EXPECT_EQ(ys, (QStringList{"2", "4", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ListFilesBySeparator, ::testing::Values('.', ','));

TEST(SplitColumnLine, ValuesRunFromABlankToTheNext) {
    struct Case {
        const char* line;
        QStringList values;
    };
    const Case cases[] = {
        {" a b ", {"a", "b"}}, {" a b", {"a", ""}}, {"", {}}, {" ", {}}, {"ab", {}},
        {"x a ", {"a"}},       {"  a ", {"", "a"}}, {" a  ", {"a", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitColumnLine(QString::fromLatin1(c.line)), c.values);
    }
}

TEST_F(ListFilesTest, AFileThatCannotBeOpenedGivesFalseWithItsMessage) {
    QDir(dir_.path()).mkdir("folder");   // a folder cannot be read as a file
    // nor can a pipe, which nobody writes to: opening it would block
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("pipe")).constData(), 0600), 0);
    for (const char* name : {"missing.fxx", "folder", "pipe"}) {
        SCOPED_TRACE(name);
        test::MessageBoxScript boxes;
        QStringList list{"stale"};
        EXPECT_FALSE(LoadListFileQuiet(PathOf(name), list));
        EXPECT_TRUE(list.isEmpty());
        EXPECT_FALSE(LoadListFile(PathOf(name), list));
        QStringList column;
        EXPECT_FALSE(LoadColumnFile(PathOf(name), {&column}));
        EXPECT_FALSE(DeleteLineFromFile(PathOf(name), "x"));
        ASSERT_EQ(boxes.Shown().size(), 2u);
        const QString path = PathOf(name);   // named as it is spelt
        EXPECT_EQ(boxes.Shown()[0].Text, "File " + path + " is missing or damaged !");
        EXPECT_EQ(boxes.Shown()[1].Text, "The file " + path + " is missing or damaged !");
        EXPECT_TRUE(boxes.Shown()[0].Plain);
    }
}

TEST_F(ListFilesTest, NamesDifferingInCaseFindTheFile) {
    Write("Fornorm.FXX", "X\r\n");
    QStringList list;
    ASSERT_TRUE(LoadListFileQuiet(PathOf("fornorm.fxx"), list));
    EXPECT_EQ(list, QStringList{"X"});
}

TEST_F(ListFilesTest, WritersFrameTheColumnsWithBlanks) {
    const QStringList a{"1", "2"}, b{"x", "y"}, c{"p", "q"}, d{"5", "6"}, e{"e", "f"}, f{"g", "h"};
    struct Case {
        void (*save)(const QString&, const QList<const QStringList*>&);
        QList<const QStringList*> columns;
        QByteArray bytes;
    };
    const Case cases[] = {
        {SaveColumnFile3, {&a, &b}, " 1 x \r\n 2 y \r\n"},
        {SaveColumnFile3, {&a, &b, &c}, " 1 x p \r\n 2 y q \r\n"},
        {SaveColumnFile4, {&a, &b}, " 1 x \r\n 2 y \r\n"},
        {SaveColumnFile4, {&a, &b, &c, &d}, " 1 x p 5 \r\n 2 y q 6 \r\n"},
        {SaveColumnFile6, {&a, &b, &c, &d, &e, &f}, " 1 x p 5 e g \r\n 2 y q 6 f h \r\n"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.bytes.toStdString());
        cs.save(PathOf("c.txt"), cs.columns);
        EXPECT_EQ(Read("c.txt"), cs.bytes);
    }
    // A short list, or a count the writer does not take, leaves the file as it was.
    const QStringList shortList{"only"};
    SaveColumnFile4(PathOf("c.txt"), {&a, &shortList});
    SaveColumnFile4(PathOf("c.txt"), {&a, &b, &c});
    EXPECT_EQ(Read("c.txt"), " 1 x p 5 e g \r\n 2 y q 6 f h \r\n");
}

TEST_F(ListFilesTest, AlignedColumnsAreSeparatedByThirteenBlanks) {
    const QStringList a{"1", "2"}, b{"x", "y"}, c{"p", "q"};
    const QByteArray gap(13, ' ');
    SaveAlignedColumnFile(1, PathOf("m1.txt"), {&a});
    SaveAlignedColumnFile(2, PathOf("m2.txt"), {&a, &b});
    SaveAlignedColumnFile(3, PathOf("m3.txt"), {&a, &b, &c});
    SaveAlignedColumnFile(7, PathOf("m7.txt"), {&a, &b, &c});
    EXPECT_EQ(Read("m1.txt"), " 1\r\n 2\r\n");
    EXPECT_EQ(Read("m2.txt"), " 1" + gap + "x\r\n 2" + gap + "y\r\n");
    EXPECT_EQ(Read("m3.txt"), " 1" + gap + "x" + gap + "p\r\n 2" + gap + "y" + gap + "q\r\n");
    EXPECT_TRUE(QFile::exists(PathOf("m7.txt")));
    EXPECT_EQ(Read("m7.txt"), "");
}

TEST_F(ListFilesTest, SaveListFileDropsErrorsAndKeepsThePreviousFile) {
    SaveListFile(PathOf("s.txt"), {"1,5", "", "Größe"});
    EXPECT_EQ(Read("s.txt"), "1,5\r\n\r\nGr\xC3\xB6\xC3\x9F" "e\r\n");
    {
        test::ScopedFileSizeLimit limit(4);
        EXPECT_NO_THROW(SaveListFile(PathOf("s.txt"), {"a much longer list"}));
    }
    EXPECT_EQ(Read("s.txt"), "1,5\r\n\r\nGr\xC3\xB6\xC3\x9F" "e\r\n");
    EXPECT_NO_THROW(SaveListFile(PathOf("no/such/folder.txt"), {"x"}));
}

// The writers of the save commands write what the quiet ones write, and a
// save that fails says so with the file and the reason, keeping the old file.
TEST_F(ListFilesTest, CheckedWritersWriteAsTheOthersAndReportAFailure) {
    const QStringList a{"1", "2"}, b{"x", "y"}, c{"p", "q"}, d{"5", "6"}, e{"e", "f"}, f{"g", "h"};
    const QByteArray gap(13, ' ');
    struct Case {
        const char* name;
        std::function<bool(const QString&)> save;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"list", [&](const QString& p) { return SaveListFileChecked(p, {"1,5", "", "x"}); }, "1,5\r\n\r\nx\r\n"},
        {"four", [&](const QString& p) { return SaveColumnFile4Checked(p, {&a, &b}); }, " 1 x \r\n 2 y \r\n"},
        {"six", [&](const QString& p) { return SaveColumnFile6Checked(p, {&a, &b, &c, &d, &e, &f}); },
         " 1 x p 5 e g \r\n 2 y q 6 f h \r\n"},
        {"aligned", [&](const QString& p) { return SaveAlignedColumnFileChecked(2, p, {&a, &b}); },
         " 1" + gap + "x\r\n 2" + gap + "y\r\n"},
    };
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Files/taken.anf")));
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        test::MessageBoxScript boxes;
        EXPECT_TRUE(cs.save(PathOf("Files/ok.txt")));
        EXPECT_EQ(Read("Files/ok.txt"), cs.bytes);
        EXPECT_FALSE(cs.save(PathOf("Files/taken.anf")));
        {
            test::ScopedReadOnlyFolder readOnly(PathOf("Files"));
            EXPECT_FALSE(cs.save(PathOf("Files/ok.txt")));
        }
        EXPECT_EQ(Read("Files/ok.txt"), cs.bytes);
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_EQ(boxes.Shown()[0].Text, "The file\r\n" + PathOf("Files/taken.anf") +
                                             "\r\ncould not be saved: This name belongs to a folder.");
        EXPECT_EQ(boxes.Shown()[1].Text,
                  "The file\r\n" + PathOf("Files/ok.txt") + "\r\ncould not be saved: Permission denied.");
        QFile::remove(PathOf("Files/ok.txt"));
    }
    // Lists that do not fit write nothing and give false.
    const QStringList shortList{"only"};
    EXPECT_FALSE(SaveColumnFile4Checked(PathOf("Files/short.txt"), {&a, &shortList}));
    EXPECT_FALSE(QFile::exists(PathOf("Files/short.txt")));
}

TEST_F(ListFilesTest, DeleteLineRemovesTheFirstMatchInCapitals) {
    Write("f.fxx", "X^2\r\nsin(x)\nSIN(X)\r\n1,5\r\n");
    EXPECT_TRUE(DeleteLineFromFile(PathOf("f.fxx"), "Sin(X)"));
    EXPECT_EQ(Read("f.fxx"), "X^2\r\nSIN(X)\r\n1,5\r\n");   // no decimal-comma rule
    EXPECT_TRUE(DeleteLineFromFile(PathOf("f.fxx"), "none"));
    EXPECT_EQ(Read("f.fxx"), "X^2\r\nSIN(X)\r\n1,5\r\n");
}

// Deleting a listed formula: a file with a line no window writes is told with
// that line and keeps its bytes; a missing file has nothing to delete.
TEST_F(ListFilesTest, DeletingAListedLineLeavesARefusedFileAsItIs) {
    struct Case {
        const char* name;
        QByteArray bytes;   // empty: no file
        bool deleted;
        QByteArray after;
        const char* told;   // the message after the file's name
    };
    const QByteArray longLine = "SIN(X)\r\n" + QByteArray(32768, 'X') + "\r\n";
    const Case cases[] = {
        {"good.fxx", "X^2\r\nSIN(X)\r\n", true, "X^2\r\n", nullptr},
        {"missing.fxx", {}, true, {}, nullptr},
        {"break.fxx", "SIN(X)\r\xf5X^2\r\n", false, "SIN(X)\r\xf5X^2\r\n",
         " is missing or damaged !\r\nLine 1 holds a damaged line break."},
        {"long.fxx", longLine, false, longLine, " is missing or damaged !\r\nLine 2 is longer than 32767 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(QString::fromLatin1(c.name));
        if (!c.bytes.isEmpty()) Write(c.name, c.bytes);
        test::MessageBoxScript boxes;
        EXPECT_EQ(DeleteListedLine(path, "sin(x)"), c.deleted);
        EXPECT_EQ(Read(c.name), c.after);
        if (c.told) {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Text, "File " + path + QString::fromLatin1(c.told));
        } else {
            EXPECT_TRUE(boxes.Shown().empty());
        }
    }
    EXPECT_FALSE(QFile::exists(PathOf("missing.fxx")));
}

// A line longer than any formula edit holds is left out; the lines around it
// and a line of exactly that length are read. A store with one 10 MB line
// loads at once and gives no item for it.
TEST_F(ListFilesTest, LinesLongerThanAFormulaCanHoldAreLeftOut) {
    const QByteArray longest(32767, 'X');
    const QByteArray tooLong(32768, 'X');
    const QByteArray huge(10 * 1024 * 1024, '1');
    Write("f.fxx", "X^2\r\n" + tooLong + "\r\n" + longest + "\r\nSIN(X)\r\n" + huge + "\r\nX\r\n");
    QStringList list;
    ASSERT_TRUE(LoadListFileQuiet(PathOf("f.fxx"), list));
    EXPECT_EQ(list, (QStringList{"X^2", QString::fromLatin1(longest), "SIN(X)", "X"}));
    ASSERT_TRUE(DeleteLineFromFile(PathOf("f.fxx"), "SIN(X)"));   // the rewrite keeps every other line
    EXPECT_EQ(Read("f.fxx"), "X^2\r\n" + tooLong + "\r\n" + longest + "\r\n" + huge + "\r\nX\r\n");
}

// The checked reader takes a file only when every line is an item a window
// writes: a line longer than a formula edit holds, a damaged line break (its
// carriage return left inside the two lines it joined) or another control
// character refuses the whole file, with a message that names the file and
// the line; the list is then empty. Tabs, the longest item and bytes of the
// 8-bit code page are items.
TEST_F(ListFilesTest, TheCheckedReaderRefusesAFileWithALineNoWindowWrites) {
    test::ScopedDecimalSeparator separator(u'.');
    const QByteArray longest(32767, 'X');
    Write("good.fxx", "X^2\r\nR = \tU/I\r\n" + longest + "\r\nSIN(X)\xB2\r\n1,5\r\n\r\n");
    {
        test::MessageBoxScript boxes;
        QStringList list{"stale"};
        ASSERT_TRUE(LoadCheckedListFile(PathOf("good.fxx"), list));
        EXPECT_EQ(list, (QStringList{"X^2", "R = \tU/I", QString::fromLatin1(longest), QStringLiteral("SIN(X)\u00B2"),
                                     "1.5", ""}));
        EXPECT_TRUE(boxes.Shown().empty());
    }
    const struct {
        const char* name;
        QByteArray bytes;
        const char* line;
    } cases[] = {
        {"long.fxx", "X^2\r\n" + QByteArray(1024 * 1024, 'X') + "\r\nX\r\n",
         "Line 2 is longer than 32767 characters."},
        {"break.fmv", "A\r\nB\r\xF5" "C\r\nD\r\n", "Line 2 holds a damaged line break."},
        {"null.fmt", QByteArray("a\r\nb\r\nc\0d\r\n", 11), "Line 3 holds a control character."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(QString::fromLatin1(c.name), c.bytes);
        test::MessageBoxScript boxes;
        QStringList list{"stale"};
        EXPECT_FALSE(LoadCheckedListFile(PathOf(QString::fromLatin1(c.name)), list));
        EXPECT_TRUE(list.isEmpty());
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Text, "File " + PathOf(QString::fromLatin1(c.name)) +
                                             " is missing or damaged !\r\n" + QString::fromLatin1(c.line));
        EXPECT_EQ(Read(QString::fromLatin1(c.name)), c.bytes) << "the file stays as it is";
    }
    // A file that cannot be read says so as LoadListFile does.
    test::MessageBoxScript boxes;
    QStringList list{"stale"};
    EXPECT_FALSE(LoadCheckedListFile(PathOf("missing.fxx"), list));
    EXPECT_TRUE(list.isEmpty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "File " + PathOf("missing.fxx") + " is missing or damaged !");
}

// A window that holds three items reads three lines and learns that more
// follow; lines beyond its byte limit make the file one it cannot read, and
// so does a whole file beyond it where the limit says so.
TEST_F(ListFilesTest, ALimitedReadTakesOnlyTheLinesItAllows) {
    test::ScopedDecimalSeparator separator(u'.');
    Write("l.txt", "1,5\r\n2\r\n3\r\n4\r\n");
    Write("c.txt", " 1 2 \r\n 3 4 \r\n 5 6 \r\n");
    struct Case {
        qsizetype maxLines;
        qint64 maxBytes;
        bool read;
        QStringList items;
        bool more;
        bool wholeFile = false;
    };
    const Case cases[] = {
        {3, 1000, true, {"1.5", "2", "3"}, true},
        {4, 1000, true, {"1.5", "2", "3", "4"}, false},
        {9, 1000, true, {"1.5", "2", "3", "4"}, false},
        {3, 11, true, {"1.5", "2", "3"}, true},   // "1,5\r\n2\r\n3\r\n" is 11 bytes
        {3, 10, false, {}, false},
        {3, 14, true, {"1.5", "2", "3"}, true, true},   // the whole file is 14 bytes
        {3, 13, false, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLines);
        SCOPED_TRACE(c.maxBytes);
        SCOPED_TRACE(c.wholeFile);
        test::MessageBoxScript boxes;
        ListReadLimit limit{c.maxLines, c.maxBytes, false, c.wholeFile};
        QStringList list{"stale"};
        EXPECT_EQ(LoadListFile(PathOf("l.txt"), list, &limit), c.read);
        EXPECT_EQ(list, c.items);
        EXPECT_EQ(limit.More, c.more);
        EXPECT_EQ(boxes.Shown().size(), c.read ? 0u : 1u);
    }
    QStringList xs, ys;
    ListReadLimit two{2};
    ASSERT_TRUE(LoadColumnFile(PathOf("c.txt"), {&xs, &ys}, &two));
    EXPECT_EQ(xs, (QStringList{"1", "3"}));
    EXPECT_EQ(ys, (QStringList{"2", "4"}));
    EXPECT_TRUE(two.More);
}

TEST_F(ListFilesTest, AppendNeedsAnExistingFile) {
    Write("a.txt", "1\r\n");
    AppendLinesToFile(PathOf("a.txt"), {"2", "3"});
    EXPECT_EQ(Read("a.txt"), "1\r\n2\r\n3\r\n");
    EXPECT_THROW(AppendLinesToFile(PathOf("new.txt"), {"x"}), InOutError);
    EXPECT_FALSE(QFile::exists(PathOf("new.txt")));
}

// The files of a working folder that the start could not make (a file has
// its name): the readers take each for the empty file the start would have
// made, without a word; a save there fails with the file and the reason. Once
// the folder is there, a missing file is told as before.
TEST_F(ListFilesTest, AFileMissingWithItsFolderReadsEmptyAndCannotBeSaved) {
    Write("Formulas", "a file, not the folder");
    QString why;
    ASSERT_FALSE(MakeProgramFolder(PathOf("Formulas"), why));
    const QString store = PathOf("Formulas/fornorm.fxx");
    Write("library.bsb", "SIN(X)\r\n");
    test::MessageBoxScript boxes;
    QStringList list{"stale"}, xs{"x0"}, lines{"stale"};
    EXPECT_TRUE(LoadListFile(store, list));
    EXPECT_TRUE(list.isEmpty());
    list = {"stale"};
    EXPECT_TRUE(LoadCheckedListFile(store, list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(LoadColumnFile(PathOf("Formulas/forpar.fpd"), {&xs}));
    EXPECT_EQ(xs, QStringList{"x0"});
    EXPECT_TRUE(LoadColumnFileLines(PathOf("Formulas/forpar.fpd"), lines));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(DeleteListedLine(store, "SIN(X)"));
    EXPECT_TRUE(boxes.Shown().empty());

    const QString reason = "Its folder could not be made (This name belongs to a file, not a folder)";
    try {
        AppendLinesToFile(store, {"SIN(X)"});
        ADD_FAILURE() << "appended";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Path(), store);
        EXPECT_EQ(error.Reason(), reason);
    }
    EXPECT_FALSE(SaveListFileChecked(store, {"SIN(X)"}));
    EXPECT_FALSE(CopyListFileChecked(PathOf("library.bsb"), store));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const MessageBoxRequest& box : boxes.Shown()) {
        EXPECT_EQ(box.Type, MsgDlgType::Error);
        EXPECT_EQ(box.Text, "The file\r\n" + store + "\r\ncould not be saved: " + reason + ".");
    }
    EXPECT_EQ(Read("Formulas"), "a file, not the folder");

    ASSERT_TRUE(QFile::remove(PathOf("Formulas")));
    ASSERT_TRUE(QDir().mkdir(PathOf("Formulas")));
    EXPECT_FALSE(LoadListFile(store, list));
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[2].Text, "File " + store + " is missing or damaged !");
}

}  // namespace
}  // namespace kv
