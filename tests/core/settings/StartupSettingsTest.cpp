/*
 * Runs the whole start-up load on temporary program folders and compares what it leaves on disk,
 * in the global settings objects and in the message boxes. The tests share one order: make the
 * folder, lay out files and a version record, set a screen depth through ScopedStartup, load, then
 * compare. What the load does with existing settings turns on whether Global.ini is there, which
 * version is recorded and whether the stored Screen value fits the depth. The later tests block
 * files or folders and check that the warnings come once and that the run still has usable values
 * in memory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "core/formula/FormulaState.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/RegistryIniFile.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"
#include "SettingsTestSupport.h"

namespace kv {
namespace {

// Lists everything below root as relative paths, hidden entries included, with a slash after
// folders so that a file in a folder's place shows up as a difference. QDirIterator promises no
// order, hence the sort; it is case-sensitive, which puts "Formulas/Physik.fmw" before
// "Formulas/formel.fml".
QStringList Tree(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QString entry = QDir(root).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) entry += u'/';
        entries.append(entry);
    }
    entries.sort();
    return entries;
}

// Builds the complete Global.ini that a start without settings must write, for comparison byte by
// byte. The parameters are the parts that vary: the decimal separator, the Screen flag and the
// absolute path in the last entry.
QString GlobalIniText(bool comma, bool high, const QString& folder) {
    // Turns "-30.000" into "-30,000" when the separator is a comma. Just the coordinates go
    // through it; the path in the last entry has dots that must stay.
    const auto r = [comma](const char* text) {
        QString s = QString::fromLatin1(text);
        if (comma) s.replace(u'.', u',');
        return s;
    };
    QStringList lines{
        "[Objekt]", "HelplineCol=0", "HelplineStyle=2", "HelplineBold=0", "HelpMirrCol=16711680",
        "HelpMirrStyle=0", "HelpMirrBold=0", "Refpkt=1", "RefpktCol=32768", "",
        "[Text]", "Bold=1", "",
        "[Image]", "Show=1", "",
        "[Anfasser]", "Art=RE", "Fill=0", "",
        "[Graph]", high ? "Screen=1" : "Screen=0",
        "XL-Koord=" + r("-30.000"), "XR-Koord=" + r("30.000"), "YO-Koord=" + r("5.000"),
        "YU-Koord=" + r("-5.000"), "XL-Gleich=" + r("-20.000"), "XR-Gleich=" + r("20.000"),
        "YU-Gleich=" + r("-12.000"), "YO-Gleich=" + r("20.000"), "YOPAR-Gleich=" + r("12.000"),
        "XLPAR-Gleich=" + r("-26.666666"),
        "SW=3", "FangSchnitt=8", "FangDreieck=7", "YText=Y", "XText=X", "Fontsize=8",
        "Fontname=MS Sans Serif", "Fontcolor=0", "Penstyle=2", "Pencolor=8421504", "Axiscolor=255",
        "Maincolor=16777215", "Zoomexakt=0", "",
        "[Formeleditor]", "Darstellung=2", "",
        "[Aufloesung]", "Typ=STANDARD", "",
        "[MFI]", "All=0", "",
        "[MFII]", "All=0", "",
        "[Formelbibliothek]", "Datei 1=" + folder + "/Formulas/Formbibl.fmv"};
    // The empty strings in the list become the blank lines between sections. join puts CRLF
    // between lines and none after the last, so the closing one is added here.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The parameter is the decimal separator in force during the start.
class FirstStart : public ::testing::TestWithParam<char> {};

TEST_P(FirstStart, CreatesTheFoldersFilesAndDefaultSettings) {
    test::TempProgramFolder folder;
    // Must be set before the load, which writes the default coordinates with this separator.
    test::ScopedDecimalSeparator separator(QChar::fromLatin1(GetParam()));
    test::ScopedStartup startup(32);
    startup.Load();

    // Written in the order Tree sorts, so a new entry has to go in its sorted place. The version
    // record is not among them, because TempProgramFolder keeps it outside the program folder.
    const QStringList expected{
        "Bitmaps/", "Examples/", "Files/", "Files/fordgl.fdd", "Files/fordgl2.fdd", "Files/fordgl3.fdd",
        "Files/forglsy.fgs", "Files/forxy.fdd", "Files/messwert.mwd", "Formulas/",
        "Formulas/Formbibl.fmf", "Formulas/Formbibl.fmk", "Formulas/Formbibl.fmt", "Formulas/Formbibl.fmv",
        "Formulas/Formbibl.fmw", "Formulas/Mathe.fmf", "Formulas/Mathe.fmk", "Formulas/Mathe.fmt",
        "Formulas/Mathe.fmv", "Formulas/Mathe.fmw", "Formulas/Physik.fmf", "Formulas/Physik.fmk",
        "Formulas/Physik.fmt", "Formulas/Physik.fmv", "Formulas/Physik.fmw", "Formulas/formel.fml",
        "Formulas/fornorm.fxx", "Formulas/forpar.fpd", "Graph3D/", "Graphics/", "IniFiles/",
        "IniFiles/Col.ini", "IniFiles/Global.ini", "IniFiles/Graph.ini", "Lists/", "Objects/", "WMF/"};
    EXPECT_EQ(Tree(folder.Path()), expected);
    for (const QString& entry : expected) {
        // The data files are created empty. Folders and the three settings files are left out of
        // this check, since the settings files have contents of their own that are compared below.
        if (!entry.endsWith(u'/') && !entry.startsWith(QStringLiteral("IniFiles"))) {
            EXPECT_EQ(QFileInfo(folder.Path() + u'/' + entry).size(), 0) << entry.toStdString();
        }
    }
    EXPECT_EQ(QString::fromUtf8(folder.ReadFile("IniFiles/Global.ini")),
              GlobalIniText(GetParam() == ',', true, folder.Path()));
    // Both separators are checked against the same two files, so the text of Col.ini and Graph.ini
    // must not depend on the separator.
    EXPECT_EQ(folder.ReadFile("IniFiles/Col.ini"), test::ExpectedSettingsFile("Col.ini"));
    EXPECT_EQ(folder.ReadFile("IniFiles/Graph.ini"), test::ExpectedSettingsFile("Graph-high-colour.ini"));
    EXPECT_EQ(HighColourDisplay, 1);
    RegistryIniFile registry;
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), false));
    EXPECT_EQ(registry.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QString()), "4.00");
    // A fatal check, because the next line dereferences the catalogue.
    ASSERT_TRUE(GlobalIni && GraphIni && ColIni && MessageCatalogue);
    EXPECT_EQ(MessageCatalogue->size(), 244);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, FirstStart, ::testing::Values('.', ','));

TEST(StartupSettings, FirstStartOnALowColourScreenWritesTheLowColourVariants) {
    test::TempProgramFolder folder;
    test::ScopedStartup startup(16);
    startup.Load();
    EXPECT_EQ(HighColourDisplay, 0);
    const auto global = test::SplitSections(folder.ReadFile("IniFiles/Global.ini"));
    // SplitSections joins the lines with a bare newline, so the expected texts use that and not
    // CRLF. startsWith also pins Screen as the first key of the section.
    EXPECT_TRUE(global.body.value("Graph").startsWith(QStringLiteral("Screen=0\n")));
    const auto graph = test::SplitSections(folder.ReadFile("IniFiles/Graph.ini"));
    EXPECT_EQ(graph.body.value("Krumm"),
              "HA=0\nScal=1\nRahmenart=3\nRahmenColor=0\nSkalColor=12632256\nHintergrundColor1=8388608\n"
              "HintergrundColor2=8388608\nRahmenFillColor=8388736\nObjektColor1=16777215\nSpeed=1\n"
              "RahmenColor2=0\nTextColor=16777215\nTextshow=0\nFillColor=16711680\nFillColorLinie=0");
    // The newline at the end keeps a longer number that begins with the same digits from matching.
    EXPECT_TRUE(graph.body.value("Self_Objekt").contains(QStringLiteral("HintergrundColor1=8388608\n")));
    EXPECT_EQ(folder.ReadFile("IniFiles/Graph.ini"), test::ExpectedSettingsFile("Graph-low-colour.ini"));
}

// Files of an earlier start, changed by the user.
void WriteUserSettings(test::TempProgramFolder& folder, bool withGlobal) {
    // Without Global.ini the folder looks like one with leftover files, the case in which a
    // version change must not reset anything.
    if (withGlobal) folder.WriteFile("IniFiles/Global.ini", "[Graph]\r\nXText=mine\r\n");
    folder.WriteFile("IniFiles/Col.ini", "[U1]\r\nColor1=1\r\n");
    folder.WriteFile("IniFiles/Graph.ini", "[Krumm]\r\nHA=1\r\n");
}

// Stores a program version for the next load to compare with its own, 4.00. It has to be called
// after the TempProgramFolder is made, because that object decides where the record file lies.
void RecordVersion(const QString& version) {
    RegistryIniFile registry;
    registry.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), true);
    registry.WriteString(QStringLiteral("Version"), QStringLiteral("VersionUp"), version);
}

TEST(StartupSettings, AnotherRecordedVersionReplacesTheSettingsByDefaults) {
    test::TempProgramFolder folder;
    RecordVersion(QStringLiteral("3.10"));
    WriteUserSettings(folder, true);
    // Shares the folder with the settings files, so it shows that the reset replaces certain files
    // and does not clear the folder.
    folder.WriteFile("IniFiles/notes.txt", "kept");
    folder.WriteFile("Formulas/fornorm.fxx", "X^2\r\n");
    test::ScopedStartup startup(32);
    startup.Load();
    // No separator is set in this test, so the expected text has the dot.
    EXPECT_EQ(QString::fromUtf8(folder.ReadFile("IniFiles/Global.ini")), GlobalIniText(false, true, folder.Path()));
    EXPECT_EQ(folder.ReadFile("IniFiles/Col.ini"), test::ExpectedSettingsFile("Col.ini"));
    EXPECT_EQ(folder.ReadFile("IniFiles/Graph.ini"), test::ExpectedSettingsFile("Graph-high-colour.ini"));
    EXPECT_EQ(folder.ReadFile("IniFiles/notes.txt"), "kept");
    EXPECT_EQ(folder.ReadFile("Formulas/fornorm.fxx"), "X^2\r\n");
    // The record must now hold the running version; otherwise the next start would reset the
    // settings again.
    RegistryIniFile registry;
    registry.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), false);
    EXPECT_EQ(registry.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QString()), "4.00");
}

// Only another recorded program version resets the settings; a record that
// is missing, empty or damaged tells of no version change and is written anew.
TEST(StartupSettings, AMissingOrDamagedVersionRecordKeepsTheSettings) {
    // Just the last case holds a readable version other than 4.00, and just that one resets. "4"
    // followed by two damaged bytes differs from 4.00 too, yet counts as no version. The garbage
    // bytes need their explicit length of 7, since a plain C string would end at the leading zero
    // byte and repeat the empty case.
    const struct {
        const char* name;
        bool hasRecord;
        QByteArray record;    // the record file's contents
        bool reset;
    } cases[] = {
        {"no record", false, {}, false},
        {"empty record file", true, {}, false},
        {"no version value", true, "[Software\\KalvoriaEng40SW\\Version]\r\n", false},
        {"empty version", true, "[Software\\KalvoriaEng40SW\\Version]\r\nVersionUp=\r\n", false},
        {"damaged version", true, "[Software\\KalvoriaEng40SW\\Version]\r\nVersionUp=4\x01\xFF\r\n", false},
        {"garbage", true, QByteArray("\x00\xFF[=]\n\x80", 7), false},
        {"older version", true, "[Software\\KalvoriaEng40SW\\Version]\r\nVersionUp=3.10\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempProgramFolder folder;
        if (c.hasRecord) {
            // Written as raw bytes, because RecordVersion can make nothing but a well-formed
            // record. The QFile goes out of scope before the load, which closes it and flushes its
            // buffer.
            QFile record(folder.RegistryPath());
            ASSERT_TRUE(record.open(QIODevice::WriteOnly));
            record.write(c.record);
        }
        WriteUserSettings(folder, true);
        test::ScopedStartup startup(32);
        startup.Load();
        if (c.reset) {
            EXPECT_EQ(QString::fromUtf8(folder.ReadFile("IniFiles/Global.ini")),
                      GlobalIniText(false, true, folder.Path()));
        } else {
            EXPECT_EQ(folder.ReadFile("IniFiles/Global.ini"), "[Graph]\r\nXText=mine\r\n");
            EXPECT_EQ(folder.ReadFile("IniFiles/Col.ini"), "[U1]\r\nColor1=1\r\n");
        }
        // Whatever the record held before, the start must leave a good one, so that a later
        // version change can be noticed.
        RegistryIniFile registry;
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\Software\\KalvoriaEng40SW"), false));
        EXPECT_EQ(registry.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QString()), "4.00");
    }
}

// The record lives in the program folder: whoever starts the program there
// next, with whatever configuration folder, finds it and keeps the settings.
TEST(StartupSettings, TheVersionRecordIsSharedByEveryUserOfTheProgramFolder) {
    test::TempProgramFolder folder;
    // Takes back the path that TempProgramFolder has set, so the load chooses the place of the
    // record itself; the check below finds it in IniFiles.
    SetRegistryFile(QString());
    test::ScopedStartup startup(32);
    startup.Load();
    EXPECT_TRUE(QFileInfo::exists(folder.Path() + "/IniFiles/registry.ini"));
    // Differs from the default "X", so finding it after the second load proves that no reset took
    // place.
    GlobalIni->WriteString("Graph", "XText", "MyAxis");
    QTemporaryDir otherHome;
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(otherHome.path()));
    // Acts as the start of another user: the load runs again in the same program folder, with the
    // configuration folder pointing to an empty place.
    startup.Load();
    // Put back before the checks, so that a failing check cannot leave the changed variable to
    // later tests.
    qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "MyAxis");
    // A record written below the configuration folder would show up here.
    EXPECT_TRUE(QDir(otherHome.path()).isEmpty());
}

// The recorded 3.10 alone would call for a reset, but it happens only if Global.ini is there. Here
// the other two files keep the user's values, and the missing one is created with its defaults.
TEST(StartupSettings, ResetLeavesTheFilesWhenGlobalIniIsMissing) {
    test::TempProgramFolder folder;
    RecordVersion(QStringLiteral("3.10"));
    WriteUserSettings(folder, false);
    test::ScopedStartup startup(32);
    startup.Load();
    EXPECT_EQ(folder.ReadFile("IniFiles/Col.ini"), "[U1]\r\nColor1=1\r\n");
    EXPECT_EQ(folder.ReadFile("IniFiles/Graph.ini"), "[Krumm]\r\nHA=1\r\n");
    EXPECT_EQ(QString::fromUtf8(folder.ReadFile("IniFiles/Global.ini")), GlobalIniText(false, true, folder.Path()));
}

// Blanks around the recorded version do not make it another version, so "  4.00  " equals 4.00 and
// nothing is reset.
TEST(StartupSettings, TheSameVersionWithBlanksKeepsTheSettings) {
    test::TempProgramFolder folder;
    RecordVersion(QStringLiteral("  4.00  "));
    WriteUserSettings(folder, true);
    test::ScopedStartup startup(32);
    startup.Load();
    EXPECT_EQ(folder.ReadFile("IniFiles/Global.ini"), "[Graph]\r\nXText=mine\r\n");
    EXPECT_EQ(folder.ReadFile("IniFiles/Col.ini"), "[U1]\r\nColor1=1\r\n");
}

TEST(StartupSettings, AChangedColourDepthRewritesOnlyTheBackgrounds) {
    struct Case {
        int depth;
        const char* screenLine;   // Global.ini [Graph] before the start
        const char* screenAfter;
        const char* back1;
        const char* back2;
    };
    // The first case goes from low to high colour: Screen=0 at depth 32 gives Screen=1 and the
    // pair 16744448 and 0. The second goes the other way: the missing key is taken as 1, depth 16
    // asks for 0, and both backgrounds become 8388608.
    const Case cases[] = {
        {32, "Screen=0\r\n", "1", "16744448", "0"},
        {16, "", "0", "8388608", "8388608"},   // a missing key counts as set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        test::TempProgramFolder folder;
        // The running version, so that the reset stays out of the way and the changes found below
        // come from the colour switch.
        RecordVersion(QStringLiteral("4.00"));
        folder.WriteFile("IniFiles/Global.ini", QByteArray("[Graph]\r\n") + c.screenLine + "XText=mine\r\n");
        // Each section holds one key of the pair and lacks the other, so the test sees both a
        // value replaced in place and a key added at the end.
        folder.WriteFile("IniFiles/Graph.ini",
                         "[Krumm]\r\nHA=1\r\nHintergrundColor1=5\r\n\r\n[Self_Objekt]\r\nHintergrundColor2=7\r\n");
        folder.WriteFile("IniFiles/Col.ini", "[U1]\r\n");
        test::ScopedStartup startup(c.depth);
        startup.Load();
        const auto graph = test::SplitSections(folder.ReadFile("IniFiles/Graph.ini"));
        // The switch writes the pair into 25 sections, creating those that are missing. The two
        // that were there keep their places at the front. The check is fatal because the order is
        // indexed next.
        ASSERT_EQ(graph.order.size(), 25);
        EXPECT_EQ(graph.order.first(), "Krumm");
        EXPECT_EQ(graph.order.at(1), "Self_Objekt");
        const QString pair = QStringLiteral("HintergrundColor1=%1\nHintergrundColor2=%2").arg(c.back1, c.back2);
        EXPECT_EQ(graph.body.value("Krumm"), "HA=1\n" + pair);
        // Here the second colour was there first, so it keeps its line and the first one is
        // appended. At depth 32 this reads HintergrundColor2=0, then HintergrundColor1=16744448.
        EXPECT_EQ(graph.body.value("Self_Objekt"), QStringLiteral("HintergrundColor2=%1\nHintergrundColor1=%2")
                                                       .arg(c.back2, c.back1));
        // This section did not exist before, so it holds the pair and nothing else; the switch
        // does not fill in other defaults.
        EXPECT_EQ(graph.body.value("Kugel_Kugel"), pair);
        // The new depth is stored too, so the next start on the same screen finds nothing to
        // switch.
        EXPECT_EQ(GlobalIni->ReadString("Graph", "Screen", QString()), c.screenAfter);
        EXPECT_EQ(GlobalIni->ReadString("Graph", "XText", QString()), "mine");
    }
}

TEST(StartupSettings, AnUnchangedColourDepthWritesNothing) {
    test::TempProgramFolder folder;
    RecordVersion(QStringLiteral("4.00"));
    folder.WriteFile("IniFiles/Global.ini", "[Graph]\r\nScreen=1\r\n");
    folder.WriteFile("IniFiles/Graph.ini", "[Krumm]\r\nHA=1\r\n");
    folder.WriteFile("IniFiles/Col.ini", "[U1]\r\n");
    // Depth 24 counts as high colour, as 32 does, and agrees with Screen=1. Krumm has no
    // background keys, so a switch made by mistake would add them and show in the comparison.
    test::ScopedStartup startup(24);
    startup.Load();
    EXPECT_EQ(folder.ReadFile("IniFiles/Global.ini"), "[Graph]\r\nScreen=1\r\n");
    EXPECT_EQ(folder.ReadFile("IniFiles/Graph.ini"), "[Krumm]\r\nHA=1\r\n");
}

TEST(StartupSettings, BrokenSettingsFilesAreLeftAndReadAsWhatTheyHold) {
    // The explicit length of 14 keeps the zero byte at the front from ending the text, which would
    // turn the garbage into a second empty case.
    const QByteArray contents[] = {
        QByteArray(),                                   // empty
        QByteArray("[Graph]\r\nXText=mi"),              // cut off
        QByteArray("\x00\xFF[\x01=\x80\r\n==]]\n[", 14),   // garbage
    };
    for (const QByteArray& content : contents) {
        // Shown as hex, because the contents include bytes that cannot be printed.
        SCOPED_TRACE(content.toHex().toStdString());
        test::TempProgramFolder folder;
        RecordVersion(QStringLiteral("4.00"));
        for (const char* name : {"IniFiles/Global.ini", "IniFiles/Graph.ini", "IniFiles/Col.ini"}) {
            folder.WriteFile(name, content);
        }
        test::ScopedStartup startup(32);
        startup.Load();   // "Screen" is missing and counts as set: nothing to switch
        for (const char* name : {"IniFiles/Global.ini", "IniFiles/Graph.ini", "IniFiles/Col.ini"}) {
            EXPECT_EQ(folder.ReadFile(name), content) << name;
        }
        // Just the cut-off file holds the key. Its last line has no line end but still counts, so
        // the value is "mi"; the other two files give an empty string and not the default "X".
        EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), content.contains("mi") ? "mi" : "");
        ASSERT_TRUE(MessageCatalogue);
    }
}

// The folders exist in part, with one file of a set present and the others missing. The load must
// decide file by file: Mathe.fmv keeps its lines, while Mathe.fmw beside it is created.
TEST(StartupSettings, ExistingDataFilesAreLeftAlone) {
    test::TempProgramFolder folder;
    folder.WriteFile("Formulas/Mathe.fmv", "A\r\nB\r\n");
    folder.WriteFile("Files/messwert.mwd", "1,5\r\n");
    test::ScopedStartup startup(32);
    startup.Load();
    EXPECT_EQ(folder.ReadFile("Formulas/Mathe.fmv"), "A\r\nB\r\n");
    EXPECT_EQ(folder.ReadFile("Files/messwert.mwd"), "1,5\r\n");
    EXPECT_TRUE(QFileInfo::exists(folder.Path() + "/Formulas/Mathe.fmw"));
}

// The message is spelled out here in full, so a change of wording in the program makes the tests
// fail. The reason is passed without its full stop, which the text adds.
QString WriteFailure(const QString& path, const char* reason) {
    return "The settings file\r\n" + path + "\r\ncannot be saved: " + QString::fromLatin1(reason) +
           ".\r\nThe program goes on with the settings of this session; changes made now are lost when it ends.";
}

// Unlike a failed save, a failed read promises that the file is left as it is and that defaults
// are used.
QString ReadFailure(const QString& path, const char* reason) {
    return "The settings file\r\n" + path + "\r\ncannot be read: " + QString::fromLatin1(reason) +
           ".\r\nThe program uses its default settings for this session and leaves the file as it is.";
}

QString FolderFailure(const QString& folder, const char* reason) {
    return "The settings folder\r\n" + folder + "\r\ncannot be made: " + QString::fromLatin1(reason) +
           ".\r\nThe program goes on with the settings of this session; changes made now are lost when it ends.";
}

// The part of the start's warning that names working folders that cannot be
// made, all for one reason.
QString WorkingFoldersFailure(const QString& programFolder, const QStringList& names, const char* reason) {
    // One name gives "The working folder", more give the plural. The names are relative and are
    // shown with the program folder in front, one to a line.
    QString text = names.size() == 1 ? "The working folder" : "The working folders";
    for (const QString& name : names) text += "\r\n" + programFolder + u'/' + name;
    return text + "\r\ncannot be made: " + QString::fromLatin1(reason) +
           ".\r\nThe windows that keep their files there start from their defaults, and nothing can be saved "
           "there.";
}

// Gives the texts in the order the boxes were shown, so a single comparison checks their number,
// order and wording.
QStringList Texts(const test::MessageBoxScript& boxes) {
    QStringList texts;
    for (const MessageBoxRequest& r : boxes.Shown()) texts << r.Text;
    return texts;
}

// Settings files that cannot be written are reported, each once, and the
// start goes on with every file's defaults in memory.
TEST(StartupSettings, UnwritableSettingsAreReportedAndTheirDefaultsServeTheRun) {
    test::TempProgramFolder folder;
    test::ScopedStartup startup(32);
    test::MessageBoxScript boxes;
    {
        // The limit ends with this block, so it acts on the load and not on the checks after it.
        test::ScopedFileSizeLimit limit(0);   // no file can get any content
        startup.Load();
    }
    const QString ini = folder.Path() + "/IniFiles/";
    // A save that fails must not leave an empty or half-written file behind, since the next start
    // would take it for the user's settings.
    EXPECT_FALSE(QFileInfo::exists(ini + "Global.ini"));
    EXPECT_FALSE(QFileInfo::exists(ini + "Graph.ini"));
    EXPECT_FALSE(QFileInfo::exists(ini + "Col.ini"));
    EXPECT_TRUE(QFileInfo(folder.Path() + "/Graph3D").isDir());
    // The data files are made all the same: they are empty, and a limit of zero bytes forbids
    // contents, not the file itself.
    EXPECT_TRUE(QFileInfo::exists(folder.Path() + "/Files/fordgl.fdd"));
    ASSERT_TRUE(GlobalIni && GraphIni && ColIni && MessageCatalogue);
    EXPECT_EQ(IniReadString(ColIni, "U1", "Color1"), "16711680");
    EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "X");
    EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XL-Koord"), "-30.000");
    // With nothing on disk to compare, the text held in memory is checked; it must equal what a
    // start would have written.
    EXPECT_EQ(GraphIni->Text(), test::ExpectedSettingsFile("Graph-high-colour.ini"));
    EXPECT_EQ(Texts(boxes), (QStringList{WriteFailure(ini + "Global.ini", "File too large"),
                                         WriteFailure(ini + "Graph.ini", "File too large"),
                                         WriteFailure(ini + "Col.ini", "File too large")}));
    // Later writes keep to memory and say nothing more.
    {
        // The limit is set again so that this write fails too; without it the save would succeed
        // and prove nothing about repeated warnings.
        test::ScopedFileSizeLimit limit(0);
        IniWriteString(GlobalIni, "Graph", "XText", "t");
    }
    EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "t");
    EXPECT_EQ(boxes.Shown().size(), 3u);
}

// The folder IniFiles read-only, as in a school lab: a start on another
// colour depth cannot switch the files, says so once for each, and runs with
// the switched values.
TEST(StartupSettings, AReadOnlySettingsFolderIsReportedAndTheSwitchHoldsInMemory) {
    test::TempProgramFolder folder;
    RecordVersion(QStringLiteral("4.00"));
    folder.WriteFile("IniFiles/Global.ini", "[Graph]\r\nScreen=1\r\nXText=mine\r\n");
    folder.WriteFile("IniFiles/Graph.ini", "[Krumm]\r\nHA=1\r\n");
    folder.WriteFile("IniFiles/Col.ini", "[U1]\r\nColor1=255\r\n");
    const QString ini = folder.Path() + "/IniFiles/";
    // Depth 16 against the stored Screen=1 forces the switch, and with it writes to Global.ini and
    // Graph.ini.
    test::ScopedStartup startup(16);
    test::MessageBoxScript boxes;
    {
        test::ScopedReadOnlyFolder readOnly(folder.Path() + "/IniFiles");
        startup.Load();
    }
    // The files on disk keep the old state, while the reads below come from memory and show the
    // switched one. The user's own values must survive there beside the switched ones.
    EXPECT_EQ(folder.ReadFile("IniFiles/Global.ini"), "[Graph]\r\nScreen=1\r\nXText=mine\r\n");
    EXPECT_EQ(folder.ReadFile("IniFiles/Graph.ini"), "[Krumm]\r\nHA=1\r\n");
    EXPECT_FALSE(IniReadBool(GlobalIni, "Graph", "Screen"));
    EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "mine");
    EXPECT_EQ(IniReadString(GraphIni, "Krumm", "HA"), "1");
    EXPECT_EQ(IniReadString(GraphIni, "Krumm", "HintergrundColor1"), "8388608");   // the low-colour pair
    EXPECT_EQ(IniReadString(GraphIni, "Kugel_Kugel", "HintergrundColor2"), "8388608");
    EXPECT_EQ(IniReadString(ColIni, "U1", "Color1"), "255");
    // Col.ini takes no part in the colour switch, so nothing is written to it and no third warning
    // appears.
    EXPECT_EQ(Texts(boxes), (QStringList{WriteFailure(ini + "Global.ini", "Permission denied"),
                                         WriteFailure(ini + "Graph.ini", "Permission denied")}));
}

// What a start with no settings yet says when their folder cannot be made,
// and that the run has every file's defaults in memory all the same.
void ExpectTheMissingFolderToldOnce(const test::MessageBoxScript& boxes, const QString& warning) {
    EXPECT_EQ(Texts(boxes), QStringList{warning});
    // A fatal check in a helper ends the helper alone, not the test that called it; it still
    // guards the reads below against null objects.
    ASSERT_TRUE(GlobalIni && GraphIni && ColIni && MessageCatalogue);
    EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "X");
    EXPECT_EQ(IniReadString(ColIni, "U1", "Color1"), "16711680");
    EXPECT_EQ(GraphIni->Text(), test::ExpectedSettingsFile("Graph-high-colour.ini"));
    // A setting changed later in the run holds in memory, and nothing more is said.
    IniWriteString(GlobalIni, "Graph", "XText", "t");
    // Writes to a second file as well, since the silence has to hold for the whole folder and not
    // just for one file.
    IniWriteString(ColIni, "U1", "Color1", "255");
    EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "t");
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

// A program folder the user may not write, and no settings yet (a shared
// installation in a school lab): the folder of the settings cannot be made,
// nor the working folders. That is told once, in one warning that names the
// folders and the reason, and not again for each of the files in them.
TEST(StartupSettings, ASettingsFolderThatCannotBeMadeIsToldOnce) {
    test::TempProgramFolder folder;
    test::ScopedStartup startup(32);
    test::MessageBoxScript boxes;
    {
        // Stays in force through the helper call below, whose later writes must fail as the first
        // ones did.
        test::ScopedReadOnlyFolder readOnly(folder.Path());
        // Tries whether the read-only mode binds this process at all. If the folder can be made,
        // the start would succeed and the expected warning could not appear, so the probe is
        // removed and the test is skipped.
        if (QDir().mkdir(folder.Path() + "/probe")) {
            QDir().rmdir(folder.Path() + "/probe");
            GTEST_SKIP() << "this process writes into a read-only folder (root whose privileges cannot be set "
                            "aside); the test with a file in the folder's place covers the rest";
        }
        startup.Load();
        EXPECT_FALSE(QFileInfo::exists(folder.Path() + "/IniFiles"));
        EXPECT_FALSE(QFileInfo::exists(folder.Path() + "/Formulas"));
        ExpectTheMissingFolderToldOnce(
            boxes, FolderFailure(folder.Path() + "/IniFiles", "Permission denied") + "\r\n\r\n" +
                       WorkingFoldersFailure(folder.Path(),
                                             {"Formulas", "Lists", "Files", "Bitmaps", "WMF", "Examples", "Objects",
                                              "Graphics", "Graph3D"},
                                             "Permission denied"));
    }
}

// The same with a file where the folder of the settings belongs, for every
// user, root too.
TEST(StartupSettings, AFileInThePlaceOfTheSettingsFolderIsToldOnce) {
    test::TempProgramFolder folder;
    // A file of that name blocks the folder without any use of permissions, so no skip is needed
    // here.
    folder.WriteFile("IniFiles", "not a folder");
    test::ScopedStartup startup(32);
    test::MessageBoxScript boxes;
    startup.Load();
    EXPECT_EQ(folder.ReadFile("IniFiles"), "not a folder");
    // The program folder itself can be written, so the working folders are made and the warning
    // has no part about them.
    ExpectTheMissingFolderToldOnce(
        boxes, FolderFailure(folder.Path() + "/IniFiles", "This name belongs to a file, not a folder"));
}

// Working folders that cannot be made are named in the start's one warning,
// after the settings folder when that cannot be made either; the default
// files of such a folder are not made, everything else is.
TEST(StartupSettings, WorkingFoldersThatCannotBeMadeAreNamedInTheOneWarning) {
    const char* inTheWay = "This name belongs to a file, not a folder";
    struct Case {
        QStringList files;   // files in the places of folders
        // Tells whether IniFiles is among the blocked names, and so whether the warning begins
        // with the settings folder.
        bool settingsFolder;
        QStringList working;
    };
    // The second case names Graph3D before IniFiles, yet the warning must put the settings folder
    // first: its order follows the message and not this list.
    const Case cases[] = {
        {{"Formulas", "Files"}, false, {"Formulas", "Files"}},
        {{"Graph3D", "IniFiles"}, true, {"Graph3D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(u' ').toStdString());
        test::TempProgramFolder folder;
        for (const QString& file : c.files) folder.WriteFile(file, "mine");
        test::ScopedStartup startup(32);
        test::MessageBoxScript boxes;
        startup.Load();
        QString warning = WorkingFoldersFailure(folder.Path(), c.working, inTheWay);
        // The two parts stand in one box, with a blank line between them.
        if (c.settingsFolder) warning = FolderFailure(folder.Path() + "/IniFiles", inTheWay) + "\r\n\r\n" + warning;
        EXPECT_EQ(Texts(boxes), QStringList{warning});
        for (const QString& file : c.files) EXPECT_EQ(folder.ReadFile(file), "mine");
        // The six working folders that neither case blocks; one that cannot be made must not stop
        // the ones after it.
        for (const char* made : {"Lists", "Bitmaps", "WMF", "Examples", "Objects", "Graphics"})
            EXPECT_TRUE(QFileInfo(folder.Path() + u'/' + made).isDir()) << made;
        // The default files follow their folder. In the first case Global.ini exists but
        // fornorm.fxx and fordgl.fdd do not; in the second it is the other way round.
        EXPECT_EQ(QFileInfo(folder.Path() + "/IniFiles/Global.ini").isFile(), !c.settingsFolder);
        EXPECT_EQ(QFileInfo(folder.Path() + "/Formulas/fornorm.fxx").isFile(), !c.files.contains("Formulas"));
        EXPECT_EQ(QFileInfo(folder.Path() + "/Files/fordgl.fdd").isFile(), !c.files.contains("Files"));
    }
}

// Folders that cannot be made for different reasons: each reason names its
// folders, in the order the start came to them.
TEST(StartupSettings, EachReasonNamesItsFolders) {
    test::TempProgramFolder folder;
    // Gives Lists a reason of its own, while the other folders fail for lack of permission. It has
    // to be written before the program folder becomes read-only.
    folder.WriteFile("Lists", "mine");
    test::ScopedStartup startup(32);
    test::MessageBoxScript boxes;
    {
        test::ScopedReadOnlyFolder readOnly(folder.Path());
        if (QDir().mkdir(folder.Path() + "/probe")) {
            QDir().rmdir(folder.Path() + "/probe");
            GTEST_SKIP() << "this process writes into a read-only folder (root whose privileges cannot be set aside)";
        }
        startup.Load();
    }
    const QString p = folder.Path();
    // Formulas is tried first, so its reason opens the list and gathers the other folders that
    // share it. Lists comes second in the start but has another reason, so it follows as a group
    // of one, in the singular. The closing sentence about the windows appears once, after both
    // groups.
    EXPECT_EQ(Texts(boxes),
              QStringList{FolderFailure(p + "/IniFiles", "Permission denied") +
                          "\r\n\r\nThe working folders\r\n" + p + "/Formulas\r\n" + p + "/Files\r\n" + p +
                          "/Bitmaps\r\n" + p + "/WMF\r\n" + p + "/Examples\r\n" + p + "/Objects\r\n" + p +
                          "/Graphics\r\n" + p + "/Graph3D\r\ncannot be made: Permission denied.\r\n"
                          "The working folder\r\n" + p + "/Lists\r\ncannot be made: This name belongs to a file, "
                          "not a folder.\r\nThe windows that keep their files there start from their defaults, "
                          "and nothing can be saved there."});
}

// A settings file that is there but cannot be read is said so and left as it
// is; the run takes that file's defaults instead of empty values (the graph
// keeps its axis captions), and later writes do not touch the file.
TEST(StartupSettings, AnUnreadableSettingsFileIsReportedAndItsDefaultsServeTheRun) {
    test::TempProgramFolder folder;
    RecordVersion(QStringLiteral("4.00"));
    folder.WriteFile("IniFiles/Global.ini", "[Graph]\r\nXText=mine\r\n");
    folder.WriteFile("IniFiles/Graph.ini", "[Krumm]\r\nHA=1\r\n");
    folder.WriteFile("IniFiles/Col.ini", "[U1]\r\nColor1=255\r\n");
    const QString ini = folder.Path() + "/IniFiles/";
    test::ScopedStartup startup(32);
    test::MessageBoxScript boxes;
    {
        // Covers the load and the later write. Once the block ends the file can be read again,
        // which the comparison after it needs.
        test::ScopedUnreadableFile unreadable(ini + "Global.ini");
        startup.Load();
        // The file says "mine", but it cannot be read, so the default "X" serves. YText shows that
        // the other defaults are there as well.
        EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "X");
        EXPECT_EQ(IniReadString(GlobalIni, "Graph", "YText"), "Y");
        // Saving this would put the defaults over settings the user still has, so the value must
        // stay in memory.
        IniWriteString(GlobalIni, "Graph", "XText", "new");
        EXPECT_EQ(IniReadString(GlobalIni, "Graph", "XText"), "new");
    }
    EXPECT_EQ(folder.ReadFile("IniFiles/Global.ini"), "[Graph]\r\nXText=mine\r\n");
    // The other files are readable and keep the user's values; the fallback to defaults is made
    // for each file by itself.
    EXPECT_EQ(IniReadString(ColIni, "U1", "Color1"), "255");
    // One box for the read and none for the write after it, although that value was not saved.
    EXPECT_EQ(Texts(boxes), QStringList{ReadFailure(ini + "Global.ini", "Permission denied")});
}

TEST(StartupSettings, AnUnwritableVersionRecordSkipsOnlyTheReset) {
    test::TempProgramFolder folder;
    folder.WriteFile("blocker", "");
    // No folder can be made below a file, so the record can be neither read nor written. That
    // counts as no version change: the user's Global.ini stays, and the rest of the start, from
    // the working folders to the messages, goes on.
    SetRegistryFile(folder.Path() + "/blocker/registry.ini");   // its folder is a file
    WriteUserSettings(folder, true);
    test::ScopedStartup startup(32);
    startup.Load();
    EXPECT_EQ(folder.ReadFile("IniFiles/Global.ini"), "[Graph]\r\nXText=mine\r\n");
    EXPECT_TRUE(QFileInfo(folder.Path() + "/Formulas").isDir());
    ASSERT_TRUE(MessageCatalogue);
}

}  // namespace
}  // namespace kv
