// Every command that reads a file and writes it back (Save formula and
// Delete formula of the formula stores and lists, the example library
// saved as the store, the formula library's edits and dialogs, the material
// constants, the measured values and regression files written back when a
// window closes), driven from the main menu as a user would, given damaged
// files: the store users reported (a line break damaged into 0xF5) and a
// line of more than 32,767 characters. Each command says so, naming the
// file as it is spelt, and the file keeps its bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "../app/MainWindowFixture.h"
#include "core/files/LineScrambler.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::rewrites {
namespace {

// The files of one case: a relative path (below the program folder) and its
// bytes.
struct FileBytes {
    const char* path;
    QByteArray bytes;
};

// A command that reads a file and writes it back.
struct RewritingCommand {
    const char* name;
    const char* opener;   // the main window's menu command
    const char* form;     // the window it opens (modally)
    // The file the command reads and writes back, named in the message.
    const char* file;
    // The file as the window opens on it; empty: the damaged file is there
    // from the start, else the command puts it in place of this one once the
    // window shows what the file held.
    QByteArray good;
    // The damaged files given to the command.
    std::vector<QByteArray> damaged;
    // The command as the user gives it; `damage` puts the damaged file in
    // place.
    std::function<void(Form&, const std::function<void()>& damage)> run;
    // Other files the window reads and the command writes; they keep their
    // bytes too.
    std::vector<FileBytes> others = {};
    // The answer to the command's questions (delete? overwrite?).
    int answer = mrYes;
    // How the message that tells the damaged file begins, "%1" standing for
    // its path.
    const char* told = "File %1 is missing or damaged !";
};

void PrintTo(const RewritingCommand& c, std::ostream* out) { *out << c.name; }

QString Path(const char* relative) { return ProgramFolder + u'/' + QString::fromLatin1(relative); }

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Place(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A line no edit holds: 40,001 characters.
QByteArray LongLine() { return QByteArray("X+").repeated(20000) + 'X'; }

// Three lines of a list: as a window writes them, with the first line break
// damaged as in the store users reported (LF became 0xF5, joining the first
// two lines), and with a line of more than 32,767 characters after the first.
QByteArray Good(const char* a, const char* b, const char* c) {
    return QByteArray(a) + "\r\n" + b + "\r\n" + c + "\r\n";
}
std::vector<QByteArray> Damaged(const char* a, const char* b, const char* c) {
    return {QByteArray(a) + "\r\xf5" + b + "\r\n" + c + "\r\n",
            QByteArray(a) + "\r\n" + LongLine() + "\r\n" + b + "\r\n" + c + "\r\n"};
}

// The formula store as the windows write it; its first damaged form is the
// store users reported, byte for byte.
const QByteArray kStore = Good("SIN(X)", "X^2-1", "COS(X)*2");
const std::vector<QByteArray> kDamagedStores = Damaged("SIN(X)", "X^2-1", "COS(X)*2");
const QByteArray kSurfaces = Good("X*Y", "X+Y", "X-Y");
const std::vector<QByteArray> kDamagedSurfaces = Damaged("X*Y", "X+Y", "X-Y");
const QByteArray kComponents = Good("U*V", "U+V", "U-V");
const std::vector<QByteArray> kDamagedComponents = Damaged("U*V", "U+V", "U-V");

using Command = std::function<void(Form&, const std::function<void()>&)>;

// Types the formula and saves it; `list`, the window's list of the file,
// showed nothing of the damaged file when the window opened.
Command Save(const char* edit, const char* formula, const char* item, const char* list = nullptr) {
    return [=](Form& form, const std::function<void()>&) {
        if (list) {
            auto* box = form.findChild<ListBox*>(QString::fromLatin1(list));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Items().ToStringList(), QStringList{});
        }
        test::SetText(form, edit, QString::fromLatin1(formula));
        test::Trigger(form, item);
    };
}

// Once the list shows the file, the file is damaged; then the first entry is
// chosen and the item runs.
Command OnFirst(const char* list, const char* item, bool click = false) {
    return [=](Form& form, const std::function<void()>& damage) {
        auto* box = form.findChild<ListBox*>(QString::fromLatin1(list));
        ASSERT_NE(box, nullptr);
        ASSERT_GT(box->Items().Count(), 0);
        damage();
        box->SetItemIndex(0);
        box->SetSelected(0, true);
        if (click) test::Click(form, item);
        else test::Trigger(form, item);
    };
}

// Runs a modal dialog of the window, opened by `button` after the file is
// damaged; `fill` works it.
Command InDialog(const char* button, const char* dialog, std::function<void(Form&)> fill) {
    return [=](Form& form, const std::function<void()>& damage) {
        damage();
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(dialog), fill);
        test::Click(form, button);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(dialog)});
    };
}

// Runs `command` in the window that the item of the topic window opens.
Command Nested(const char* item, const char* window, Command command) {
    return [=](Form& form, const std::function<void()>& damage) {
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(window), [&](Form& inner) { command(inner, damage); });
        test::Trigger(form, item);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(window)});
    };
}

// The formula library Formbibl with two variables and two formulae.
const char* const kLibraryPaths[] = {"Formulas/Formbibl.fmv", "Formulas/Formbibl.fmw", "Formulas/Formbibl.fmt",
                                     "Formulas/Formbibl.fmf", "Formulas/Formbibl.fmk"};
const QByteArray kLibrary[] = {Good("A", "B", "C"), Good("5", "3", "2"), Good("Length a", "Length b", "Length c"),
                               Good("D = \tA^2", "E = \tB^3", "F = \tA+C"), Good("Square", "Cube", "Sum")};
// The library's files but the one at `damaged`.
std::vector<FileBytes> LibraryBut(int damaged) {
    std::vector<FileBytes> files;
    for (int k = 0; k < 5; ++k)
        if (k != damaged) files.push_back({kLibraryPaths[k], kLibrary[k]});
    return files;
}

// The material constants list: sections 1..32, section 1 with two
// materials, the others with one; scrambled as the program writes it.
QStringList MaterialLines() {
    QStringList lines;
    for (int n = 1; n <= 32; ++n) {
        lines << QStringLiteral("[") + QString::number(n);
        if (n == 1) lines << QStringLiteral("Water") << QStringLiteral("1480");
        lines << QStringLiteral("M") + QString::number(n) << QString::number(n);
    }
    return lines;
}
QByteArray Scrambled(const QStringList& lines) {
    QStringList scrambled;
    for (const QString& line : lines) scrambled << ScrambleLine(line, 1);
    return EncodeTextLines(scrambled);
}
// The list with the line break after "Water" damaged, and with a line of
// more than 32,767 characters in section 1.
std::vector<QByteArray> DamagedMaterials() {
    const QStringList lines = MaterialLines();
    QByteArray broken = Scrambled(lines.mid(0, 2));
    broken.chop(1);
    broken += '\xf5' + Scrambled(lines.mid(2));
    QStringList longer = lines;
    longer.insert(3, QString::fromLatin1(LongLine()));
    return {broken, Scrambled(longer)};
}

// Values and pairs as the measured values and regression windows write them,
// damaged.
const std::vector<QByteArray> kDamagedValues = {"1.5\r\xf5" "2.5\r\n3.5\r\n",
                                                "1.5\r\n" + QByteArray(40000, '1') + "\r\n2.5\r\n3.5\r\n"};
const std::vector<QByteArray> kDamagedPairs = {" 1 2 \r\xf5 3 4 \r\n 5 6 \r\n 7 8 \r\n",
                                               " 1 2 \r\n 3 " + QByteArray(40000, '1') + " \r\n 5 6 \r\n 7 8 \r\n"};

// Opens the file in the window, types a value and closes the window, whose
// question to save is answered No: a window that took the file writes it
// back as it read it.
Command OpenTypeAndClose(const char* file, const char* edit) {
    return [=](Form& form, const std::function<void()>&) {
        test::DialogScript dialogs;
        dialogs.Open(Path(file));
        test::Trigger(form, "ffnen1");
        auto* field = form.findChild<QLineEdit*>(QString::fromLatin1(edit));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->setCursorPosition(0);
        QTest::keyClicks(field, QStringLiteral("9"));
        QTest::keyClick(field, Qt::Key_Return);
        form.Close();
    };
}

std::vector<RewritingCommand> Commands() {
    return {
        // Save formula
        {"FunctionsISave", "M_MathFunk1", "Form1", "Formulas/fornorm.fxx", {}, kDamagedStores,
         Save("Ed_1", "TAN(X)*5", "M_Speichern_Aktuell", "Lb_Formeln")},
        {"FunctionsIISave", "M_MathFunk2", "Form10", "Formulas/fornorm.fxx", {}, kDamagedStores,
         Save("Ed_1", "TAN(X)*5", "M_Normal1", "Lb_Formeln")},
        {"ZerosSave", "M_Nullstellen", "Form39", "Formulas/fornorm.fxx", {}, kDamagedStores,
         Save("Ed_Formel", "TAN(X)*5", "M_normal2")},
        {"Integrals3DSave", "M_3DIntExplizit", "Form90", "Formulas/fornorm.fxx", {}, kDamagedStores,
         Save("Ed_Oben", "TAN(X)*5", "Speichern_Aktuell1")},
        {"ParametricCurves3DSave", "M_3DParamKurven", "Form118", "Formulas/fornorm.fxx", {}, kDamagedStores,
         Save("Ed_X", "K^3", "M_normal1")},
        {"ImplicitFunctionsSave", "M_3DImplizit", "Form112", "Files/forxy.fdd", {}, kDamagedSurfaces,
         Save("Ed_Formel", "X*Y*5", "FormelSpeichern1", "Lb_Formeln")},
        {"ParametricSurfacesSave", "M_3DFlaechenParam", "Form201", "Formulas/forpar.fpd", {}, kDamagedComponents,
         Save("Ed_X", "U*V*5", "M_normal1", "Lb_Formeln")},
        {"ParametricSurfacesSaveExplicit", "M_3DFlaechenParam", "Form201", "Files/forxy.fdd", {}, kDamagedSurfaces,
         Save("Ed_X", "U*V*5", "M_Param1")},
        {"FirstOrderEquationSave", "M_Dgl1", "Form116", "Files/fordgl.fdd", {}, Damaged("X*Y", "X+Y", "X-Y"),
         Save("Ed_Formel", "X*Y*5", "Formelspeichern1")},
        // Delete formula, the file damaged while the window lists it
        {"FunctionsIDelete", "M_MathFunk1", "Form1", "Formulas/fornorm.fxx", kStore, kDamagedStores,
         OnFirst("Lb_Formeln", "M_Form_Loeschen")},
        {"FunctionsIIDelete", "M_MathFunk2", "Form10", "Formulas/fornorm.fxx", kStore, kDamagedStores,
         OnFirst("Lb_Formeln", "Formelloeschen1")},
        {"ImplicitFunctionsDelete", "M_3DImplizit", "Form112", "Files/forxy.fdd", kSurfaces, kDamagedSurfaces,
         OnFirst("Lb_Formeln", "FormelLoeschen1")},
        {"LatticeModelDeleteAll", "M_3DGitter", "Form110", "Files/forxy.fdd", kSurfaces, kDamagedSurfaces,
         [](Form& form, const std::function<void()>& damage) {
             damage();
             test::Trigger(form, "AlleFormelnLoeschen1");
         }},
        {"ZerosListingDelete", "M_Nullstellen", "Form39", "Formulas/fornorm.fxx", kStore, kDamagedStores,
         Nested("AlleFormeln1", "Form14", OnFirst("Lb_Formeln", "Btn_Bereich", true))},
        {"ZerosLibraryDelete", "M_Nullstellen", "Form39", "Formulas/fornorm.fxx", kStore, kDamagedStores,
         Nested("Formelholen1", "Form113", OnFirst("Lb_Formeln", "Btn_Form_Loeschen", true))},
        // The example library saved as the store: the library is damaged,
        // the store keeps its formulas.
        {"FunctionsILibrary", "M_MathFunk1", "Form1", "Examples/fornorm.bsb", {}, kDamagedStores,
         [](Form& form, const std::function<void()>&) { test::Trigger(form, "BspBib_LadenSpeichern"); },
         {{"Formulas/fornorm.fxx", kStore}}},
        {"ImplicitFunctionsLibrary", "M_3DImplizit", "Form112", "Examples/forxy.bsb", {}, kDamagedSurfaces,
         [](Form& form, const std::function<void()>&) { test::Trigger(form, "BibliothekSpeichern1"); },
         {{"Files/forxy.fdd", kSurfaces}}},
        // The formula library: a designation or a variable given while the
        // file is damaged, a formula deleted from a library opened damaged.
        {"LibraryDesignation", "M_Formelbibliothek", "Form125", kLibraryPaths[4], kLibrary[4],
         Damaged("Square", "Cube", "Sum"),
         InDialog("Btn_Formel_Text", "Form127",
                  [](Form& dialog) {
                      test::SetText(dialog, "Ed_Text", QStringLiteral("Power"));
                      test::Click(dialog, "Btn_Uebernehmen");
                  }),
         LibraryBut(4)},
        {"LibraryVariable", "M_Formelbibliothek", "Form125", kLibraryPaths[2], kLibrary[2],
         Damaged("Length a", "Length b", "Length c"),
         InDialog("Btn_Def", "Form126",
                  [](Form& dialog) {
                      test::SetText(dialog, "Ed_Bez", QStringLiteral("Q"));
                      test::SetText(dialog, "Ed_Text", QStringLiteral("Charge"));
                      test::Click(dialog, "Btn_Uebernehmen");
                  }),
         LibraryBut(2)},
        {"LibraryDeleteFormula", "M_Formelbibliothek", "Form125", kLibraryPaths[4], {},
         Damaged("Square", "Cube", "Sum"), OnFirst("Lb_Formel", "Btn_Form_Loeschen", true), LibraryBut(4)},
        // The material constants list
        {"MaterialAdd", "M_Materialkonstanten", "Form331", "Lists/Matconst.emm", Scrambled(MaterialLines()),
         DamagedMaterials(),
         [](Form& form, const std::function<void()>& damage) {
             damage();
             test::SetText(form, "Edit1", QStringLiteral("Oil"));
             test::SetText(form, "Ed_Wert", QStringLiteral("1300"));
             test::Click(form, "Btn_Uebernehmen");
         }},
        {"MaterialDelete", "M_Materialkonstanten", "Form331", "Lists/Matconst.emm", Scrambled(MaterialLines()),
         DamagedMaterials(), OnFirst("Lb_Rechts", "Btn_Loeschen", true)},
        // Files a window writes back as it read them when it closes
        {"MeasuredValues", "M_Statistik", "Form11", "Files/values.anf", {}, kDamagedValues,
         OpenTypeAndClose("Files/values.anf", "Ed_Eingabe"), {}, mrNo},
        {"Regression", "M_Regression", "Form37", "Files/pairs.rgf", {}, kDamagedPairs,
         OpenTypeAndClose("Files/pairs.rgf", "Ed_EingabeX"), {}, mrNo, "The file %1 is missing or damaged !"},
        // The recent files a window keeps in the settings, written when it
        // closes: settings with a line longer than any settings file, which
        // the settings reader cannot take.
        {"RecentMeasuredValues", "M_Statistik", "Form11", "IniFiles/Global.ini", {},
         {"[Analyse]\r\nDatei 1=" + QByteArray(2 << 20, 'x') + "\r\n"}, [](Form&, const std::function<void()>&) {}, {},
         mrNo, "The settings file\r\n%1\r\n"},
    };
}

class RewritingCommands : public test::MainWindowTest, public ::testing::WithParamInterface<RewritingCommand> {};

TEST_P(RewritingCommands, ADamagedFileIsToldAndKeepsItsBytes) {
    Start(false);
    const RewritingCommand& c = GetParam();
    const QString file = Path(c.file);
    for (const QByteArray& damaged : c.damaged) {
        SCOPED_TRACE(damaged.left(24).toStdString());
        for (const FileBytes& other : c.others) Place(Path(other.path), other.bytes);
        Place(file, c.good.isEmpty() ? damaged : c.good);
        // Every box is recorded; questions get the case's answer.
        std::vector<MessageBoxRequest> shown;
        const MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
            shown.push_back(request);
            return (request.Buttons & mbYes) ? c.answer : int(mrOk);
        });
        std::size_t before = 0;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            QCoreApplication::processEvents();
            before = shown.size();
            c.run(form, [&] {
                if (!c.good.isEmpty()) Place(file, damaged);
            });
            form.Close();
        });
        test::Trigger(*gMainWindow, c.opener);
        test::ProcessDeferredDeletes();
        SetMessageBoxHandler(previous);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(c.form)});
        const QByteArray after = ReadBytes(file);
        EXPECT_TRUE(after == damaged) << "now " << after.size() << " bytes: "
                                      << after.left(40).toHex(' ').toStdString();
        for (const FileBytes& other : c.others) EXPECT_TRUE(ReadBytes(Path(other.path)) == other.bytes) << other.path;
        // The command tells the damaged file by its name as it is spelt.
        const QString told = QString::fromLatin1(c.told).arg(file);
        QStringList texts;
        for (std::size_t k = before; k < shown.size(); ++k) texts << shown[k].Text;
        EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return t.startsWith(told); }))
            << texts.join(QStringLiteral(" | ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRewrite, RewritingCommands, ::testing::ValuesIn(Commands()),
                         [](const ::testing::TestParamInfo<RewritingCommand>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv::rewrites
