// Every command of the built windows that reads a file, given damaged files:
// a missing file, a folder, a pipe nobody writes to, a file without read
// permission, an empty file, one of a single blank, 1 GiB of zeros, 200 MiB
// that begin with the lines of a good file, random bytes, and the damaged
// files users reported. Each is refused with a message; the program goes on
// and the window shows what it showed before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "app/MainWindowFixture.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/SpaceToolsWindow.h"
#include "core/files/LineScrambler.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "topics/trainers/TangramWindow.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// What the window shows: the caption and the texts of the named controls
// (list entries, grid cells, labels, edits, spin values).
QStringList Texts(Form& form, std::initializer_list<const char*> names) {
    QStringList texts{form.Caption()};
    for (const char* name : names) {
        QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) {
            ADD_FAILURE() << "no control " << name;
            continue;
        }
        texts << QString::fromLatin1(name);
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int k = 0; k < list->count(); ++k) texts << list->item(k)->text();
        } else if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c) texts << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            texts << label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            texts << edit->text();
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            texts << IntToStr(spin->value());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            texts << memo->toPlainText();
        }
    }
    return texts;
}

void Escape(Form& form) { QTest::keyClick(&form, Qt::Key_Escape); }

bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(3000);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

// A command that reads a file: the window it belongs to, how it is put into
// a state worth keeping, the command itself, and what the window shows.
struct ReadingCommand {
    const char* name;
    const char* menuItem;    // the main window's item that opens the window
    const char* formName;    // the window, shown modally
    const char* extension;   // of the file chosen in the open dialog
    std::function<void(Form&)> prepare;
    std::function<void(Form&)> read;
    std::function<QStringList(Form&)> shown;
    std::function<void(Form&)> close = Escape;
    // The file read in place of one chosen in a dialog (relative to the
    // program folder), its content scrambled as the stored lists are.
    const char* storedFile = nullptr;
    // Damaged files of this kind that users reported.
    std::vector<QByteArray> reported = {};
    // A file the command takes; the unreadable file holds it, and the huge
    // one begins with it, repeated.
    QByteArray good = {};
    // The message of a refused file, "%1" standing for its path as it is
    // spelt; empty where the refusals say different things.
    const char* defect = nullptr;
    // The damaged files the command takes as they are: its window writes
    // such a file itself (New writes an empty file), or any bytes are a
    // text to it.
    std::vector<int> taken = {};
};

void PrintTo(const ReadingCommand& command, std::ostream* out) { *out << command.name; }

std::function<void(Form&)> Menu(const char* item) {
    return [item](Form& form) { test::Trigger(form, item); };
}
std::function<QStringList(Form&)> Controls(std::initializer_list<const char*> names) {
    const std::vector<const char*> kept(names);
    return [kept](Form& form) {
        QStringList texts{form.Caption()};
        for (const char* name : kept) texts << Texts(form, {name}).mid(1);
        return texts;
    };
}

const QByteArray kIntegers = "1\r\n2\r\n3\r\n";
constexpr const char* kListDefect = "File %1 is missing or damaged !";
constexpr const char* kColumnDefect = "The file %1 is missing or damaged !";
// Four pairs as the series windows save them, the first line break damaged:
// the first two lines became one.
const QByteArray kSeriesLineBreakDamaged =
    " 1.500000 1.5 \r\xf5 2.500000 2.5 \r\n 3.500000 3.5 \r\n -4.000000 -4. \r\n";

// The damaged files every reader gets, and the reported ones of its kind.
enum class Damage { Missing, Folder, Pipe, Unreadable, Empty, OneBlank, Zeros, Huge, Random, Reported };

// Sixty lines of an interest file: one entry, the others empty.
QByteArray InterestFile() {
    QByteArray bytes = "01.01\r\n100\r\n";
    for (int k = 0; k < 58; ++k) bytes += " \r\n";
    return bytes;
}

// Forty lines of a pair file: one pair, the others empty.
QByteArray PairFile() {
    QByteArray bytes = "1\r\n2\r\n";
    for (int k = 0; k < 38; ++k) bytes += " \r\n";
    return bytes;
}

std::vector<ReadingCommand> Commands() {
    const auto typedEntry = [](Form& form) {
        for (const auto& [edit, text] : {std::pair{"Ed_X_1", "1"}, {"Ed_Y_1", "2"}, {"Ed_Z_1", "3"},
                                         {"Ed_X_2", "4"}, {"Ed_Y_2", "5"}, {"Ed_Z_2", "6"}})
            test::SetText(form, edit, QString::fromLatin1(text));
        test::Click(form, "Btn_Uebernehmen");
    };
    const auto graphObjects = [](Form& form) {
        return QStringList{form.Caption(), ObjectNames ? ObjectNames->join(u',') : QString(),
                           IntToStr(ClipboardImagePasted)};
    };
    const auto sceneObjects = [](Form&) { return ObjectNames3D; };
    const auto closeConstruction = [](Form& form) { static_cast<View3DWindow&>(form).BitBtn14Click(nullptr); };
    const auto inTools = [](const char* button) {
        return [button](Form&) {
            ASSERT_NE(gSpaceToolsWindow, nullptr);
            test::Click(*gSpaceToolsWindow, button);
        };
    };
    const auto tangram = [](Form& form) {
        const auto& window = static_cast<TangramWindow&>(form);
        return QStringList{window.Lbl_Fig->Caption(), IntToStr(window.Board->Model.FigureCount),
                           IntToStr(window.Board->Model.PieceCount), IntToStr(window.Board->Model.CurrentFigure)};
    };
    const QByteArray order2 = "2\r\n2\r\n1.000000\r\n2.000000\r\n3.000000\r\n4.000000\r\n";
    const QByteArray pairs = " 1.500000 2.250000 \r\n 2.000000 4.000000 \r\n";
    const auto typedPair = [](Form& form) {
        test::SetText(form, "Ed_X1", QStringLiteral("3"));
        test::SetText(form, "Ed_Y1", QStringLiteral("4"));
    };
    const auto typedInterest = [](Form& form) {
        test::SetText(form, "Ed_X1", QStringLiteral("03.03"));
        test::SetText(form, "Ed_Y1", QStringLiteral("7"));
    };
    constexpr int kEmpty = static_cast<int>(Damage::Empty), kOneBlank = static_cast<int>(Damage::OneBlank);
    return {
        {"MeasuredValues", "M_Statistik", "Form11", "anf", Menu("Beispiell11"), Menu("ffnen1"),
         Controls({"Lb_Werte", "Lbl_Anzahl"}), Escape, nullptr,
         {"1.234\xCF" "00\r\n1.756000\r\n1.141000\r\n", kIntegers}, "1.5\r\n", kListDefect, {kEmpty}},
        {"SeriesOfMeasurements", "M_Messreihen", "Form179", "mwd", Menu("Beispiel11"), Menu("ffnen1"),
         Controls({"Lb_Koord", "Lb_Koord2", "Lbl_Anz_Pkt"}), Escape, nullptr,
         {" \xCE.500000 1.5 \r\n 2.500000 2.5 \r\n", kIntegers, kSeriesLineBreakDamaged}, pairs, kColumnDefect},
        {"Correlation", "M_Korrelation", "Form304", "mwd", Menu("Beispiel1"), Menu("ffnen1"),
         Controls({"Lb_Koord", "ListBox1", "Lbl_Anz"}), Escape, nullptr,
         {" \xCE.500000 1.5 \r\n 2.500000 2.5 \r\n", kIntegers, kSeriesLineBreakDamaged}, pairs, kColumnDefect},
        {"Regression", "M_Regression", "Form37", "rgf", Menu("Beispiell11"), Menu("ffnen1"),
         Controls({"Lb_XWerte", "Lb_YWerte", "Lbl_Links", "Lbl_Rechts"}), Escape, nullptr,
         {" 1.5 2 \r\xf5 -3 4.25 \r\n 7 8 \r\n", " 1.5 2 \r\n -3 4.25 \r\n\xdf" "7 8 \r\n",
          " 1 2 \r\n 2 4 \r\xf5 3 6 \r\n 4 8 \r\n 5 10 \r\n 6 12 \r\n", kIntegers},
         " 1.5 2 \r\n -3 4.25 \r\n 7 8 \r\n", kColumnDefect, {kEmpty}},
        {"MatrixA", "M_Matrizen", "Form33", "lma", Menu("Beispiell11"), Menu("MatrixAladen1"),
         Controls({"StGd_Oben", "StGd_Unten", "Sp_Anz_Unbekannt"}), Escape, nullptr, {"3\r\n3\r\n1.5\r\n"}, order2},
        {"MatrixB", "M_Matrizen", "Form33", "lma", Menu("Beispiell11"), Menu("MatrixBladen1"),
         Controls({"StGd_Oben", "StGd_Unten", "Sp_Anz_Unbekannt"}), Escape, nullptr, {"3\r\n3\r\n1.5\r\n"}, order2},
        {"Determinant", "M_Determinanten", "Form82", "ldt", Menu("Beispiell11"), Menu("Laden1"),
         Controls({"StGd_Det", "Sp_Anz_Unbekannt"}), Escape, nullptr, {"3\r\n3\r\n1.5\r\n"}, order2},
        {"RationalFunction", "M_GebrRat", "Form22", "gbr", Menu("Beispiell11"), Menu("Oeffnen1"),
         Controls({"Ed_A_1", "Ed_A_4", "Ed_B_6"}), Escape, nullptr, {},
         "0\r\n0\r\n0\r\n1.6\r\n0\r\n-4\r\n0\r\n0\r\n0\r\n0.4\r\n0\r\n2\r\n", kListDefect},
        {"PolynomialFunctions", "M_PolyFunk", "Form87", "pnm", Menu("Beispiel1"), Menu("ffnen1"),
         Controls({"Ed_A_8", "Ed_A_0", "Ed_B_0"}), Escape, nullptr, {},
         "0\r\n1\r\n-4\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n-3\r\n-2\r\n-1\r\n-3\r\n0\r\n0\r\n0\r\n0\r\n", kListDefect},
        {"DefinedPairs", "M_Wertepaare", "Form129", "paa", typedPair, Menu("ffnen1"),
         Controls({"Ed_X1", "Ed_Y1", "Ed_X2"}), Escape, nullptr, {kIntegers}, PairFile(), kListDefect},
        {"AnnualInterest", "M_Jahreszinsen", "Form225", "zin", typedInterest, Menu("ffnen1"),
         Controls({"Ed_X1", "Ed_Y1", "Ed_X2"}), Escape, nullptr,
         {"07.02\r\n100,00\r\nnot a date\r\n5\r\n", QByteArray(" \r\n").repeated(60)}, InterestFile(), kListDefect},
        {"LinearSystem", "M_LGS", "Form15", "lga", nullptr, Menu("Laden1"),
         Controls({"StGd_Links", "StdG_Rechts", "Sp_Anz_Unbekannt"}), Escape, nullptr,
         {"3\r\n3\r\n-3.000000\r\n-1.000000\r\n-4.000000\r\n3.000000\r\n3.000000\r\n2.000000\r\n4.000000\r\n"
          "3.000000\r\n5.000000\r\n4",
          "3"}},
        {"GaussianAlgorithm", "M_Gauss", "Form234", "lga", nullptr, Menu("Laden1"),
         Controls({"StGd_Links", "StdG_Rechts", "Sp_Anz_Unbekannt"}), Escape, nullptr, {"3\r\n3\r\n1.5\r\n"}},
        {"Cryptography", "M_Kryptographie", "Form230", "txt", Menu("Beispiel11"), Menu("ffnen2"),
         Controls({"Memo1", "Memo2"}), Escape, nullptr, {}, "TEXT\r\n", kListDefect,
         {kEmpty, kOneBlank, static_cast<int>(Damage::Random)}},
        {"SelfbuildLines", "M_3DSelbstLinien", "Form3", "sbf", typedEntry, Menu("Oeffnen1"), Controls({"Lb_Koord"}),
         Escape, nullptr, {}, {}, kColumnDefect, {kEmpty}},
        {"FormulaLibrary", "M_Formelbibliothek", "Form125", "fmv", nullptr, Menu("Oeffnen1"),
         Controls({"Lb_Variable", "Lb_Wert", "Lb_Formel"}), Escape, nullptr, {}, {}, nullptr, {kEmpty}},
        {"ObjectFile", "M_Konstruktion1", "Form2", "obo", nullptr, Menu("M_Objekteladen"), graphObjects,
         [](Form& form) { form.Close(); }},
        {"GraphBitmap", "M_Konstruktion1", "Form2", "bmp", nullptr, Menu("Bmp1"), graphObjects,
         [](Form& form) { form.Close(); }},
        {"GraphMetafile", "M_Konstruktion1", "Form2", "wmf", nullptr, Menu("WMF"), graphObjects,
         [](Form& form) { form.Close(); }},
        {"SceneFile3D", "M_3DKonstruktion", "Form42", "ddo", nullptr, inTools("SpeedButton1"), sceneObjects,
         closeConstruction},
        {"BlockFile3D", "M_3DKonstruktion", "Form42", "blo", nullptr, inTools("SpeedButton3"), sceneObjects,
         closeConstruction},
        {"TangramLevel", "M_Tangram", "Form340", nullptr, nullptr,
         [](Form& form) {
             auto& window = static_cast<TangramWindow&>(form);
             window.RadioGroup1->SetItemIndex(0);
             window.RadioGroup1Click(window.RadioGroup1);
         },
         tangram, Escape, "Lists/Leicht.tgr",
         {"Medium figures\r\nTang.pvv\r\n2147483647\r\nFigure 1: square\r\n1 0 19 12 0 0\r\n1 1 11 20 2 0\r\n"}},
    };
}

QByteArray RandomBytes() {
    QByteArray bytes;
    std::uint32_t state = 20240301;
    for (int k = 0; k < 4096; ++k) {
        state = state * 1664525u + 1013904223u;
        bytes += static_cast<char>(state >> 24);
    }
    return bytes;
}

class FileReadingCommands : public test::MainWindowTest, public ::testing::WithParamInterface<ReadingCommand> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const char* name : {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr", "Soft.pvv", "Tang.pvv"}) {
            ASSERT_TRUE(folder.CopyData(QStringLiteral("Lists/") + QString::fromLatin1(name))) << name;
        }
        Start(false);
    }

    // Puts the damaged file at path; the content through the line scrambler
    // when the command reads a stored list.
    static void Place(const QString& path, Damage damage, const QByteArray& content, bool scrambled) {
        QFile::remove(path);
        QDir().rmdir(path);
        switch (damage) {
        case Damage::Missing: return;
        case Damage::Folder: ASSERT_TRUE(QDir().mkdir(path)); return;
        case Damage::Pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); return;
        case Damage::Zeros: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(file.resize(qint64{1} << 30));   // sparse: no disk is taken
            return;
        }
        case Damage::Huge: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_GT(file.write(content.repeated(1000)), 0);
            ASSERT_TRUE(file.resize(qint64{200} << 20));   // the rest sparse
            return;
        }
        case Damage::Empty:
        case Damage::OneBlank:
        case Damage::Unreadable:
        case Damage::Random:
        case Damage::Reported:
            if (scrambled) {
                SaveScrambledListFile(path, SplitTextLines(DecodeText(content)));
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(content);
            }
            return;
        }
    }
};

TEST_P(FileReadingCommands, ADamagedFileIsRefusedAndTheWindowStaysAsItWas) {
    const ReadingCommand& command = GetParam();
    const QString path = command.storedFile ? folder.Path() + u'/' + QString::fromLatin1(command.storedFile)
                                            : folder.Path() + QStringLiteral("/Files/damaged.") +
                                                  QString::fromLatin1(command.extension);
    std::vector<std::pair<Damage, QByteArray>> damages = {
        {Damage::Missing, {}}, {Damage::Folder, {}}, {Damage::Pipe, {}},
        {Damage::Unreadable, command.good.isEmpty() ? kIntegers : command.good},
        {Damage::Empty, {}}, {Damage::OneBlank, " "}, {Damage::Zeros, {}}, {Damage::Random, RandomBytes()}};
    if (!command.good.isEmpty()) damages.emplace_back(Damage::Huge, command.good);
    for (const QByteArray& bytes : command.reported) damages.emplace_back(Damage::Reported, bytes);
    std::erase_if(damages, [&command](const auto& damage) {
        return std::ranges::count(command.taken, static_cast<int>(damage.first)) > 0;
    });

    // Questions to save the window's values first are answered No, the one
    // whether loading may replace the objects Yes; every box is recorded.
    std::vector<MessageBoxRequest> shown;
    const MessageBoxHandler previous = SetMessageBoxHandler([&shown](const MessageBoxRequest& request) {
        shown.push_back(request);
        if (request.CatalogueIndex == 188) return int(mrYes);
        return (request.Buttons & mbNo) ? int(mrNo) : int(mrOk);
    });
    test::ModalScript modal;
    bool ran = false;
    modal.Expect(QString::fromLatin1(command.formName), [&](Form& form) {
        ran = true;
        QApplication::setActiveWindow(&form);
        QCoreApplication::processEvents();
        if (command.formName == QLatin1String("Form42")) {
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
        }
        if (command.prepare) command.prepare(form);
        const QStringList before = command.shown(form);
        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(static_cast<int>(damage));
            SCOPED_TRACE(bytes.left(40).toStdString());
            Place(path, damage, bytes, command.storedFile != nullptr);
            // Root reads a file without read permission: the permission
            // checks hold for the test while the file is unreadable.
            std::optional<test::ScopedUnreadableFile> unreadable;
            if (damage == Damage::Unreadable) unreadable.emplace(path);
            const std::size_t boxes = shown.size();
            test::DialogScript dialogs;
            if (!command.storedFile) dialogs.Open(path);
            command.read(form);
            unreadable.reset();
            EXPECT_GT(shown.size(), boxes) << "a refused file says so";
            // (A huge file of good lines may be refused as too many values.)
            if (command.defect && damage != Damage::Random && damage != Damage::Huge && shown.size() > boxes) {
                EXPECT_EQ(shown.back().Text, QString::fromUtf8(command.defect).arg(path));
            }
            EXPECT_EQ(command.shown(form), before);
            ASSERT_NE(gMainWindow, nullptr);
        }
        Place(path, Damage::Missing, {}, false);
        command.close(form);
    });
    test::Trigger(*gMainWindow, command.menuItem);
    test::ProcessDeferredDeletes();
    SetMessageBoxHandler(previous);
    EXPECT_TRUE(ran);
    EXPECT_NE(gMainWindow, nullptr);
}

// A pipe nobody writes to in place of a settings file would hold the
// program at its start: it is read as a file that cannot be read, and the
// program starts.
class SettingsPipes : public test::MainWindowTest {};

TEST_F(SettingsPipes, TheProgramStartsWithPipesAmongItsSettings) {
    ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral("IniFiles")));
    for (const char* name : {"Global.ini", "Col.ini", "Graph.ini"}) {
        SCOPED_TRACE(name);
        const QString path = folder.Path() + QStringLiteral("/IniFiles/") + QString::fromLatin1(name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    Start(false);
    EXPECT_NE(gMainWindow, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, FileReadingCommands, ::testing::ValuesIn(Commands()),
                         [](const ::testing::TestParamInfo<ReadingCommand>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv
