/*
 * Checks how settings text is looked up, changed and saved, down to the exact bytes on disk. Most
 * tests put raw bytes into a temporary folder, bind an IniFile to the path, call it, and compare
 * both what it answers and what the file then holds. Outside an IniUpdate a write is saved at
 * once, and reads follow changes made on disk by others. The failure tests keep two cases apart: a
 * save that fails leaves the new value in memory for the next save, while a file that cannot be
 * read refuses the write altogether.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/fsuid.h>
#include <sys/stat.h>

#include "platform/base/Error.h"
#include "platform/base/IniFile.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// Each test gets its own fixture object and so its own empty folder, which is removed with its
// contents when the test ends. Tests may therefore reuse a name such as "g.ini".
class IniFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    // The file is closed when f goes out of scope, so the bytes are on disk before an IniFile
    // looks at them. A failed ASSERT leaves only this helper; the calling test goes on.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A missing file and an empty one both give an empty array, so tests that mean "not created"
    // ask QFile::exists instead.
    QByteArray Read(const QString& name) const {
        QFile f(PathOf(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(IniFileTest, ReadsIgnoreCaseTrimBlanksAndDropOneQuotePair) {
    // LF and CR LF are mixed on purpose; both must end a line. The blanks around the names, the
    // value and the second header test the trimming.
    Write("a.ini",
          "orphan=before any section\n"
          "[Graph]\r\n"
          "; XL-Koord=comment\r\n"
          "  XL-Koord  =  -30,000  \r\n"
          "Fontname=\"MS Sans Serif\"\r\n"
          "Quoted='\"twice\"'\r\n"
          "Empty=\r\n"
          "Odd=\"open\r\n"
          "no equals sign\r\n"
          "Same=first\r\n"
          "Same=second\r\n"
          "[ graph ]\r\n"
          "Extra=in the second copy\r\n"
          "[Text]\n"
          "Bold=1\n");
    const IniFile ini(PathOf("a.ini"));
    struct Case {
        const char* section;
        const char* ident;
        QString expected;
    };
    // Only one outer pair of quotes goes: '"twice"' loses the single quotes and keeps the double
    // ones, and the quote of Odd stays because it has no partner. The default "def" tells a
    // missing key from one that is there but empty, which gives "".
    const Case cases[] = {
        {"Graph", "XL-Koord", "-30,000"},
        {"GRAPH", "xl-koord", "-30,000"},
        {" Graph ", " XL-Koord ", "-30,000"},
        {"Graph", "Fontname", "MS Sans Serif"},
        {"Graph", "Quoted", "\"twice\""},
        {"Graph", "Empty", ""},
        {"Graph", "Odd", "\"open"},
        {"Graph", "Same", "first"},
        {"Graph", "Extra", "def"},          // only the first section of a name counts
        {"Graph", "no equals sign", "def"},
        {"Graph", "; XL-Koord", "def"},
        {"Graph", "orphan", "def"},
        {"Text", "Bold", "1"},
        {"Missing", "Bold", "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.ident);
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.ident), QStringLiteral("def")),
                  c.expected);
    }
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("text")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Objekt")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("graph"), QStringLiteral("EMPTY")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("graph"), QStringLiteral("Extra")));
    // Both headers are listed as they are spelled, less their blanks, although lookups by name
    // reach only the first of them.
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Graph", "graph", "Text"}));
    // The listing keeps the file's order and its duplicates, hence Same twice; the comment and the
    // line without an equals sign are no keys.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("GRAPH")),
              (QStringList{"XL-Koord", "Fontname", "Quoted", "Empty", "Odd", "Same", "Same"}));
}

TEST_F(IniFileTest, IntegersAndFlagsFallBackToTheDefault) {
    Write("n.ini", "[N]\nDec=-12\nHex= 0x1F \nDollar=$10\nText=abc\nEmpty=\nReal=1.5\nTwo=2\nZero=0\n");
    const IniFile ini(PathOf("n.ini"));
    struct Case {
        const char* ident;
        std::int32_t value;   // with default 7
        bool flag;            // with default true
    };
    // Hexadecimal is read in both notations: 0x1F = 16 + 15 = 31 and $10 = 16. "1.5" is not cut to
    // 1 but counts as no integer and gives the default 7. For flags zero is false and other
    // integers are true.
    const Case cases[] = {
        {"Dec", -12, true},  {"Hex", 31, true},   {"Dollar", 16, true}, {"Text", 7, true},
        {"Empty", 7, true},  {"Real", 7, true},   {"Two", 2, true},     {"Zero", 0, false},
        {"Missing", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ident);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("n"), QString::fromUtf8(c.ident), 7), c.value);
        EXPECT_EQ(ini.ReadBool(QStringLiteral("n"), QString::fromUtf8(c.ident), true), c.flag);
    }
    // With the default true above, a missing key looks like a set flag; the default false shows
    // that the caller's value really comes back.
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("N"), QStringLiteral("Missing"), false));
}

TEST_F(IniFileTest, WritesKeepOrderAndCommentsAndUseCrLf) {
    Write("w.ini", "; settings\n[Objekt]\nHelplineCol=0\n; note\nRefpkt=1\n\n[Text]\nBold=1\n");
    IniFile ini(PathOf("w.ini"));
    // The key is found in spite of its case and changed where it stands; the file keeps its own
    // spellings, "Objekt" and "Refpkt".
    ini.WriteString(QStringLiteral("objekt"), QStringLiteral("REFPKT"), QStringLiteral("0"));
    // A new key goes below the last line of its section but above the blank line that parts it
    // from [Text].
    ini.WriteString(QStringLiteral("Objekt"), QStringLiteral("RefpktCol"), QStringLiteral("32768"));
    ini.WriteBool(QStringLiteral("Text"), QStringLiteral("Show"), false);
    ini.WriteInteger(QStringLiteral("Graph"), QStringLiteral("SW"), 3);
    // A line break inside a value would start a new line of the file, so CR and LF each become a
    // blank: "line", two blanks, "break".
    ini.WriteString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("line\r\nbreak"));
    EXPECT_EQ(Read("w.ini"),
              "; settings\r\n[Objekt]\r\nHelplineCol=0\r\n; note\r\nRefpkt=0\r\nRefpktCol=32768\r\n\r\n"
              "[Text]\r\nBold=1\r\nShow=0\r\n\r\n[Graph]\r\nSW=3\r\nXText=line  break\r\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("OBJEKT"), QStringLiteral("refpkt"), QString()), "0");
}

TEST_F(IniFileTest, ANewFileStartsWithItsFirstSection) {
    IniFile ini(PathOf("new.ini"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")), "d");
    EXPECT_FALSE(QFile::exists(PathOf("new.ini")));   // binding and reading touch no disk
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    ini.AddSection(QStringLiteral("B"));
    // "a" names the section [A] that is already there, so no second header is added.
    ini.AddSection(QStringLiteral("a"));
    EXPECT_EQ(Read("new.ini"), "[A]\r\nk=v\r\n\r\n[B]\r\n");
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
    Write("e.ini", "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    IniFile ini(PathOf("e.ini"));
    ini.DeleteKey(QStringLiteral("a"), QStringLiteral("X"));
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("missing"));
    // The blank line above [B] counts as part of [A] and therefore stays behind at the end of the
    // file.
    ini.EraseSection(QStringLiteral("b"));
    EXPECT_EQ(Read("e.ini"), "[A]\r\ny=2\r\n\r\n");
    IniFile missing(PathOf("missing.ini"));
    // Deleting from a file that does not exist has nothing to change and must not create it.
    missing.DeleteKey(QStringLiteral("A"), QStringLiteral("x"));
    missing.EraseSection(QStringLiteral("A"));
    EXPECT_FALSE(QFile::exists(PathOf("missing.ini")));
}

TEST_F(IniFileTest, ReadsSeeChangesMadeOnDisk) {
    Write("c.ini", "[A]\r\nk=1\r\n");
    const IniFile first(PathOf("c.ini"));
    EXPECT_EQ(first.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), "1");
    // Size and perhaps even the time stamp are those of the first text, so a reader that judged by
    // these alone could still answer "1".
    Write("c.ini", "[A]\r\nk=2\r\n");   // same size, at once
    EXPECT_EQ(first.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), "2");
    IniFile second(PathOf("c.ini"));
    second.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("3"));
    EXPECT_EQ(first.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), "3");
    QFile::remove(PathOf("c.ini"));
    EXPECT_EQ(first.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("gone")), "gone");
}

// A write whose save fails throws and leaves the file as it was; the program
// goes on with the value in memory, and a later save writes all of them.
TEST_F(IniFileTest, AFailedWriteThrowsKeepsThePreviousFileAndTheValueInMemory) {
    Write("f.ini", "[A]\r\nk=1\r\n");
    IniFile ini(PathOf("f.ini"));
    {
        // The file holds 10 bytes. Adding "long=value" with its line end makes 22, which is over
        // the limit of 12, and the new section makes it longer still, so both saves fail.
        test::ScopedFileSizeLimit limit(12);
        EXPECT_THROW(ini.WriteString(QStringLiteral("A"), QStringLiteral("long"), QStringLiteral("value")),
                     InOutError);
        EXPECT_THROW(ini.WriteString(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("2")), InOutError);
    }
    EXPECT_EQ(Read("f.ini"), "[A]\r\nk=1\r\n");
    EXPECT_TRUE(ini.HoldsUnsavedValues());
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("long"), QString()), "value");
    EXPECT_EQ(ini.ReadString(QStringLiteral("B"), QStringLiteral("k"), QString()), "2");
    // This save succeeds and carries the two values left over from the failed ones along with its
    // own.
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("3"));
    EXPECT_FALSE(ini.HoldsUnsavedValues());
    EXPECT_EQ(Read("f.ini"), "[A]\r\nk=3\r\nlong=value\r\n\r\n[B]\r\nk=2\r\n");
    IniFile nowhere(PathOf("no/folder.ini"));
    EXPECT_THROW(nowhere.WriteBool(QStringLiteral("A"), QStringLiteral("k"), true), InOutError);
    EXPECT_TRUE(nowhere.ReadBool(QStringLiteral("A"), QStringLiteral("k"), false));
    // A save does not create the missing folder on its way.
    EXPECT_FALSE(QDir(PathOf("no")).exists());
}

// A file that cannot be read can be left alone for the run: the object then
// holds its values in memory only; a whole text replaces the file in one save.
TEST_F(IniFileTest, InMemoryOnlyLeavesTheFileAndReplaceWithSavesOnce) {
    Write("g.ini", "[A]\r\nk=1\r\n");
    IniFile ini(PathOf("g.ini"));
    EXPECT_FALSE(ini.Unreadable());
    ini.KeepInMemoryOnly();
    EXPECT_TRUE(ini.InMemoryOnly());
    // The object starts empty rather than with what the file held: k=1 is on disk, yet the default
    // comes back.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("none")), "none");
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), "2");
    EXPECT_EQ(Read("g.ini"), "[A]\r\nk=1\r\n");

    const auto source = IniFile::InMemory("[X]\r\na=1\r\n\r\n[Y]\r\nb=2\r\n");
    // A new object is needed here, since ini no longer saves to the file. ReplaceWith does not
    // merge: section [A] is gone afterwards.
    IniFile target(PathOf("g.ini"));
    target.ReplaceWith(*source);
    EXPECT_EQ(Read("g.ini"), "[X]\r\na=1\r\n\r\n[Y]\r\nb=2\r\n");
}

TEST_F(IniFileTest, AnUpdateSavesOnceAtItsEnd) {
    IniFile ini(PathOf("u.ini"));
    {
        IniUpdate update(ini);
        ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
        EXPECT_EQ(Read("u.ini"), "[A]\r\nk=1\r\n");   // the first write is saved at once
        ini.WriteString(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("2"));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("3"));
        // The two later writes are held back until Commit, though the same object already reads
        // them.
        EXPECT_EQ(Read("u.ini"), "[A]\r\nk=1\r\n");
        EXPECT_EQ(ini.ReadString(QStringLiteral("B"), QStringLiteral("k"), QString()), "2");
        update.Commit();
    }
    EXPECT_EQ(Read("u.ini"), "[A]\r\nk=3\r\n\r\n[B]\r\nk=2\r\n");

    IniFile nowhere(PathOf("no/folder.ini"));
    // Because the first write of an update is saved at once, a path that cannot be written is
    // reported by that write and not only at the end.
    IniUpdate failing(nowhere);
    EXPECT_THROW(nowhere.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1")), InOutError);
}

// File checks as an ordinary user for the scope (root may read any file).
class ScopedOrdinaryUser {
public:
    // Both calls return the previous id, which the destructor puts back. On Linux they act on the
    // calling thread only, and leaving user 0 also drops the right to pass over file permissions.
    // Without the privilege to switch they change nothing and report no error; the test then
    // relies on the file's empty permissions alone.
    ScopedOrdinaryUser() : oldGroup_(setfsgid(kNobody)), old_(setfsuid(kNobody)) {}
    ~ScopedOrdinaryUser() {
        setfsuid(old_);
        setfsgid(oldGroup_);
    }
    ScopedOrdinaryUser(const ScopedOrdinaryUser&) = delete;
    ScopedOrdinaryUser& operator=(const ScopedOrdinaryUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    int oldGroup_;
    int old_;
};

// A settings file that exists but cannot be read is not empty: no write may
// replace it by the few lines the write knows of.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverWritten) {
    QByteArray contents;
    for (int i = 0; i < 60; ++i) contents += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    contents = "[Graph]\r\n" + contents;
    Write("Global.ini", contents);
    // Others get full access to the folder, so the file's own permissions are the only obstacle.
    // With the folder closed, a write would fail for that reason and prove nothing about the
    // refusal.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::WriteOther | QFileDevice::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(PathOf("Global.ini"), QFileDevice::Permissions()));
    IniFile ini(PathOf("Global.ini"));
    {
        ScopedOrdinaryUser user;
        EXPECT_TRUE(ini.Unreadable());
        EXPECT_EQ(ini.ReadString(QStringLiteral("Graph"), QStringLiteral("Key1"), QStringLiteral("d")), "d");
        EXPECT_THROW(ini.WriteString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("X")),
                     InOutError);
        EXPECT_THROW(ini.WriteBool(QStringLiteral("Objekt"), QStringLiteral("Refpkt"), true), InOutError);
        EXPECT_THROW(ini.AddSection(QStringLiteral("New")), InOutError);
        IniUpdate update(ini);
        EXPECT_THROW(ini.WriteInteger(QStringLiteral("Graph"), QStringLiteral("SW"), 3), InOutError);
        update.Commit();   // nothing was written: nothing to save
    }
    // The permissions come back after the scope has ended, because only the owner or root may
    // change them, and Read needs them.
    ASSERT_TRUE(QFile::setPermissions(PathOf("Global.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(Read("Global.ini"), contents);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"Global.ini"});   // no half-written copy
    // Readable again, it reads and writes as usual.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Graph"), QStringLiteral("Key59"), QString()), "59");
    ini.WriteString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("X"));
    // Only the last write appears. Unlike values from a failed save, the refused ones were not
    // kept: no SW, no [Objekt] and no [New].
    EXPECT_EQ(Read("Global.ini"), contents + "XText=X\r\n");
}

// A pipe in place of a settings file would block the program at its start;
// a file larger than any the program writes is no settings file. Both read
// as files that cannot be read, at once, and are never written over.
TEST_F(IniFileTest, APipeOrAnOversizedFileReadsAsUnreadable) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("Pipe.ini")).constData(), 0600), 0);
    // XText stands at the very start, so getting the default for Big.ini shows that the file is
    // refused whole and not read up to the limit.
    QByteArray big = "[Graph]\r\nXText=big\r\n";
    while (big.size() <= kMaxSettingsFileBytes) big += "Key=1234567890123456789012345678901234567890\r\n";
    Write("Big.ini", big);
    // Exactly the limit is still accepted; Big.ini exceeds it by no more than one of the repeated
    // lines.
    Write("Fits.ini", big.left(kMaxSettingsFileBytes));
    IniFile fits(PathOf("Fits.ini"));
    EXPECT_EQ(fits.ReadString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("d")), "big");
    for (const char* name : {"Pipe.ini", "Big.ini"}) {
        SCOPED_TRACE(name);
        IniFile ini(PathOf(name));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("d")), "d");
        EXPECT_FALSE(ini.SectionExists(QStringLiteral("Graph")));
        EXPECT_THROW(ini.WriteString(QStringLiteral("Graph"), QStringLiteral("XText"), QStringLiteral("X")),
                     InOutError);
    }
    EXPECT_EQ(Read("Big.ini"), big);
    // A save that replaced the pipe would have left a plain file under its name.
    EXPECT_FALSE(QFileInfo(PathOf("Pipe.ini")).isFile());
}

TEST_F(IniFileTest, AnInMemoryFileReadsAndWritesWithoutTheDisk) {
    const auto ini = IniFile::InMemory("[Graph]\nXText = \"mine\"\r\n[graph]\nYText=2\n");
    EXPECT_EQ(ini->ReadString(QStringLiteral("GRAPH"), QStringLiteral("xtext"), QString()), "mine");
    EXPECT_EQ(ini->ReadSections(), (QStringList{"Graph", "graph"}));
    ini->WriteInteger(QStringLiteral("Graph"), QStringLiteral("SW"), 3);
    ini->WriteBool(QStringLiteral("New"), QStringLiteral("Flag"), true);
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("graph"), QStringLiteral("SW"), 0), 3);
    // Lines that were not written keep their blanks and quotes, and only their line ends change.
    // SW lands in the first section of that name, not in the second.
    EXPECT_EQ(ini->Text(), "[Graph]\r\nXText = \"mine\"\r\nSW=3\r\n[graph]\r\nYText=2\r\n\r\n[New]\r\nFlag=1\r\n");
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(IniFileTest, GarbageReadsAsWhatever) {
    QByteArray garbage;
    // 37 is odd, so 256 steps pass through all byte values and 512 give each of them twice, among
    // them zero bytes, line ends, brackets and equals signs.
    for (int i = 0; i < 512; ++i) garbage += static_cast<char>((i * 37) & 0xFF);
    Write("g.ini", "[A]\n\xFF\xFE=\x80\x81\n" + garbage);
    const IniFile ini(PathOf("g.ini"));
    // The key is stored as the bytes FF FE and asked for as text, so it is found only if the file
    // is decoded before names are compared.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QString::fromUtf8("\xC3\xBF\xC3\xBE"), QString()),
              QString::fromUtf8("\xE2\x82\xAC\xC2\x81"));   // read as Windows-1252: "ÿþ" = "€\x81"
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 5), 5);
}

}  // namespace
}  // namespace kv
