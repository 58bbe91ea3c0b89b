// Each of the four programs started by its path from another folder, as a
// desktop launcher or a terminal in the home folder starts it: the folder it
// was started from stays empty, it reads and writes its settings in the
// folder that holds it, and its help opens the page of its window there.
//
// The programs run from a program folder of the test's own, their
// executables linked from the build's program folder with the one help page
// each asks for: the build's folder, which other tests and the user's runs
// read, stays as it is.
#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

#include "app/StartedProgram.h"
#include "platform/base/IniFile.h"

namespace kv::test {
namespace {

struct StartCase {
    const char* executable;
    const char* pageFolder;   // where it looks for its help pages, below its folder
    const char* page;         // the page of its window
    // What the user presses for the help: F1. The remote screen the programs
    // run on here gives F1 the text "\0", which the text editor's document
    // takes as typed; there the editor's Help menu (Alt+H) asks for the page.
    std::vector<std::uint32_t> helpKeys;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.executable; }

const StartCase kStartCases[] = {
    {"Kalvoria", "Help/KVHelp", "1800.html", {kKeyF1}},
    {"KVPaint", "Hilfe/KVHilfe", "13000.html", {kKeyF1}},
    {"KVText", "Help/KVHelp", "13100.html", {kKeyAlt, 'h'}},
    {"KVBlockfall", "Hilfe/KVHilfe", "26900.html", {kKeyF1}},
};

// Hard-links a file of the build (the same disk), else copies it.
bool LinkOrCopy(const QString& from, const QString& to) {
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) return false;
    if (link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    return QFile::copy(from, to);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a folder holds, names joined by blanks.
std::string EntriesOf(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(u' ')
        .toStdString();
}

std::string ReadIni(const QString& path, const char* section, const char* key) {
    return IniFile(path).ReadString(QString::fromLatin1(section), QString::fromLatin1(key), QString()).toStdString();
}

class StartFromAnotherFolder : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(staging_.isValid());
        ASSERT_TRUE(userFolder_.isValid());
        const QString build = QStringLiteral(KV_BUILD_PROGRAM_DIR);
        const StartCase& c = GetParam();
        const QString page = QString::fromLatin1(c.pageFolder) + u'/' + QString::fromLatin1(c.page);
        for (const QString& file : {QString::fromLatin1(c.executable), QStringLiteral("libkalvoria.so"), page}) {
            ASSERT_TRUE(LinkOrCopy(build + u'/' + file, ProgramPath(file))) << file.toStdString();
        }
        ASSERT_TRUE(QDir().mkpath(staging_.filePath(QStringLiteral("tmp"))));
    }

    QString ProgramPath(const QString& relative) const {
        return staging_.filePath(QStringLiteral("Kalvoria/") + relative);
    }

    // Starts the program by its absolute path from the user's folder, asks
    // for its help until a page of its own folder opens, and ends it; returns
    // the pages opened.
    QStringList StartAndAskForHelp() {
        const StartCase& c = GetParam();
        FileOpenings pages(ProgramPath(QString::fromLatin1(c.pageFolder)));
        EXPECT_TRUE(pages.Watching());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), staging_.filePath(QStringLiteral("tmp")));   // its lock file
        StartedProgram program(ProgramPath(QString::fromLatin1(c.executable)), userFolder_.path(),
                               staging_.filePath(QStringLiteral("output.txt")), environment);
        if (!program.ConnectScreen(60000)) {
            ADD_FAILURE() << "the program's screen did not answer; it wrote:\n" << program.Output().toStdString();
            return {};
        }
        QStringList opened;
        // The program takes keys once its window is shown: ask again until then.
        for (QDeadlineTimer deadline(60000); opened.isEmpty() && !deadline.hasExpired() && program.Running();) {
            program.Type(c.helpKeys);
            opened = pages.Take(500);
        }
        EXPECT_TRUE(program.Running()) << "it ended; it wrote:\n" << program.Output().toStdString();
        program.End();
        return opened;
    }

    QTemporaryDir staging_{QCoreApplication::applicationDirPath() + QStringLiteral("/start-folder-XXXXXX")};
    QTemporaryDir userFolder_;
};

TEST_P(StartFromAnotherFolder, LeavesThatFolderEmptyAndOpensTheHelpOfItsOwnFolder) {
    const QStringList opened = StartAndAskForHelp();
    EXPECT_EQ(opened.value(0).toStdString(), GetParam().page) << "the page of its folder opened first";
    EXPECT_EQ(EntriesOf(userFolder_.path()), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, StartFromAnotherFolder, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.executable);
                         });

// The main program's settings: a Global.ini that says the last start had a
// screen of few colours, and a Graph.ini with that screen's backgrounds. On
// this screen of many colours the start reads the switch, turns it, and
// gives the 3D scenes the backgrounds of many colours, in the files of the
// program's folder, beside the rest it creates there.
using MainProgramFromAnotherFolder = StartFromAnotherFolder;

TEST_P(MainProgramFromAnotherFolder, ReadsAndWritesTheSettingsOfItsOwnFolder) {
    ASSERT_TRUE(WriteBytes(ProgramPath(QStringLiteral("IniFiles/Global.ini")), "[Graph]\r\nScreen=0\r\n"));
    ASSERT_TRUE(WriteBytes(ProgramPath(QStringLiteral("IniFiles/Graph.ini")),
                           "[Poly]\r\nHintergrundColor1=8388608\r\nHintergrundColor2=8388608\r\n"));
    // The start has written its settings when the window answers the help key.
    EXPECT_FALSE(StartAndAskForHelp().isEmpty()) << "the program did not come up";
    EXPECT_EQ(EntriesOf(userFolder_.path()), "");

    const QString global = ProgramPath(QStringLiteral("IniFiles/Global.ini"));
    EXPECT_EQ(ReadIni(global, "Graph", "Screen"), "1");
    const QString graph = ProgramPath(QStringLiteral("IniFiles/Graph.ini"));
    EXPECT_EQ(ReadIni(graph, "Poly", "HintergrundColor1"), "16744448");
    EXPECT_EQ(ReadIni(graph, "Poly", "HintergrundColor2"), "0");
    for (const char* file : {"IniFiles/Col.ini", "IniFiles/registry.ini", "Formulas/fornorm.fxx"}) {
        EXPECT_TRUE(QFileInfo(ProgramPath(QString::fromLatin1(file))).isFile()) << file;
    }
    for (const char* folder : {"Formulas", "Files", "Lists", "Bitmaps", "WMF", "Examples", "Objects", "Graphics",
                               "Graph3D"}) {
        EXPECT_TRUE(QFileInfo(ProgramPath(QString::fromLatin1(folder))).isDir()) << folder;
    }
}

INSTANTIATE_TEST_SUITE_P(Kalvoria, MainProgramFromAnotherFolder, ::testing::Values(kStartCases[0]),
                         [](const ::testing::TestParamInfo<StartCase>&) { return std::string("Kalvoria"); });

}  // namespace
}  // namespace kv::test
