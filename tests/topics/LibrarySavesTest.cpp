// "Example - Load and save formula library" of every window that has it,
// driven from the main menu as a user would: the example library replaces
// the stored formulas only when it could be read and the store written. A
// missing, empty or unreadable library, a read-only store folder and a
// store that cannot grow each say so, and the stored formulas stay in the
// file and in the list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "../app/MainWindowFixture.h"
#include "core/formula/FormulaCheck.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/FileSave.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// A window with the library item, its files (below the program folder) and
// a stored formula its list shows.
struct LibraryWindow {
    const char* name;
    const char* opener;    // the main window's menu command
    const char* form;      // the window it opens
    const char* command;   // "Example - Load and save formula library"
    const char* store;
    const char* library;
    const char* stored;    // a formula the list shows
    bool listsAll = false; // the list shows every line of the shipped library
};

void PrintTo(const LibraryWindow& w, std::ostream* out) { *out << w.name; }

const std::vector<LibraryWindow>& LibraryWindows() {
    static const std::vector<LibraryWindow> windows{
        {"ImplicitFunctions", "M_3DImplizit", "Form112", "BibliothekSpeichern1", "Files/forxy.fdd",
         "Examples/forxy.bsb", "X*Y*7", true},
        {"LatticeModel", "M_3DGitter", "Form110", "BibliothekSpeichern1", "Files/forxy.fdd", "Examples/forxy.bsb",
         "X*Y*7", true},
        {"Filled", "M_3DGefuellt", "Form348", "BibliothekSpeichern1", "Files/forxy.fdd", "Examples/forxy.bsb",
         "X*Y*7", true},
        {"ParametricSurfaces", "M_3DFlaechenParam", "Form201", "BibliothekSpeichern1", "Formulas/forpar.fpd",
         "Examples/forparam.bsb", "U*V", true},
        {"ParametricCurves", "M_3DParamKurven", "Form118", "BibliothekSpeichern1", "Formulas/fornorm.fxx",
         "Examples/fornorm.bsb", "K^2"},
        {"CurveFamilies", "M_3DKurvenscharen", "Form221", "BibliothekSpeichern1", "Formulas/fornorm.fxx",
         "Examples/fornorm.bsb", "K^2"},
        {"FunctionsI", "M_MathFunk1", "Form1", "BspBib_LadenSpeichern", "Formulas/fornorm.fxx",
         "Examples/fornorm.bsb", "X^3"},
        {"FunctionsII", "M_MathFunk2", "Form10", "BspBib_Speichern", "Formulas/fornorm.fxx", "Examples/fornorm.bsb",
         "X^3"},
        {"ParametricAndPolar", "M_ParamPolar", "Form20", "BspBib_Speichern", "Formulas/fornorm.fxx",
         "Examples/fornorm.bsb", "K^2"},
    };
    return windows;
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class LibrarySaves : public test::MainWindowTest, public ::testing::WithParamInterface<LibraryWindow> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        const LibraryWindow& w = GetParam();
        QDir().mkpath(QFileInfo(Path(w.library)).path());
        WriteTextLines(Path(w.store), {QString::fromLatin1(w.stored)});
        before_ = ReadBytes(Path(w.store));
    }

    static QString Path(const char* relative) { return ProgramFolder + u'/' + QString::fromLatin1(relative); }
    QString StorePath() const { return Path(GetParam().store); }
    QString LibraryPath() const { return Path(GetParam().library); }

    // Opens the window, runs the command once, answers its question Yes
    // (`around` wraps the command), and gives the list as it is afterwards.
    QStringList RunCommand(const std::function<void(const std::function<void()>&)>& around =
                               [](const std::function<void()>& run) { run(); }) {
        const LibraryWindow& w = GetParam();
        QStringList listed;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(w.form), [&](Form& form) {
            auto* list = form.findChild<ListBox*>(QStringLiteral("Lb_Formeln"));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->Items().ToStringList(), QStringList{QString::fromLatin1(w.stored)});
            boxes.Answer(mrYes);   // question 161: the stored formulas are overwritten
            around([&] { test::Trigger(form, w.command); });
            listed = list->Items().ToStringList();
            form.Close();
        });
        test::Trigger(*gMainWindow, w.opener);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(w.form)});
        return listed;
    }

    // The texts of the boxes since the last Forget, but the question.
    QStringList Told() const {
        QStringList texts;
        for (std::size_t k = seen_; k < boxes.Shown().size(); ++k)
            if (boxes.Shown()[k].CatalogueIndex != 161) texts << boxes.Shown()[k].Text;
        return texts;
    }
    void Forget() { seen_ = boxes.Shown().size(); }

    QString Defect() const {
        return QStringLiteral("File ") + LibraryPath() + QStringLiteral(" is missing or damaged !");
    }

    QByteArray before_;
    std::size_t seen_ = 0;
};

// The shipped library becomes the store, and the list shows it.
TEST_P(LibrarySaves, TheShippedLibraryReplacesTheStoredFormulas) {
    ASSERT_TRUE(folder.CopyData(QString::fromLatin1(GetParam().library)));
    const QStringList library = ReadTextLines(LibraryPath());
    ASSERT_GE(library.size(), 10);
    const QStringList listed = RunCommand();
    EXPECT_EQ(Told(), QStringList{});
    EXPECT_EQ(ReadTextLines(StorePath()), library);
    if (GetParam().listsAll) {
        EXPECT_EQ(listed, library);
    }
    EXPECT_FALSE(listed.isEmpty());
    for (const QString& line : listed) EXPECT_TRUE(library.contains(line)) << line.toStdString();
}

// A library that is missing, empty, blank or not readable is refused with the
// file's message; the store keeps the stored formula.
TEST_P(LibrarySaves, ALibraryThatCannotBeReadOrIsEmptyLeavesTheStore) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const std::vector<Case> cases{
        {"missing", [](const QString&) {}},
        {"empty", [](const QString& path) { WriteFileBytes(path, QByteArray()); }},
        {"one blank line", [](const QString& path) { WriteFileBytes(path, " \r\n"); }},
        {"a folder", [](const QString& path) { QDir().mkpath(path + QStringLiteral("/inner")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(LibraryPath());
        QDir(LibraryPath()).removeRecursively();
        c.make(LibraryPath());
        Forget();
        const QStringList listed = RunCommand();
        EXPECT_EQ(Told(), QStringList{Defect()});
        EXPECT_EQ(ReadBytes(StorePath()), before_);
        EXPECT_EQ(listed, QStringList{QString::fromLatin1(GetParam().stored)});
    }
}

// A store that cannot be written: in a read-only folder, and a write that
// the system refuses part way (as on a full disk). The failure is told and
// the stored formula stays, in the file and in the list.
TEST_P(LibrarySaves, AStoreThatCannotBeWrittenSaysWhyAndKeepsTheFormulas) {
    WriteTextLines(LibraryPath(), {QStringLiteral("X*Y"), QStringLiteral("SIN(K)"), QStringLiteral("U+V"),
                                   QStringLiteral("X^2")});
    const QString folderOfStore = QFileInfo(StorePath()).path();
    RunCommand([&](const std::function<void()>& run) {
        test::ScopedReadOnlyFolder readOnly(folderOfStore);
        run();
    });
    EXPECT_EQ(Told(), QStringList{SaveFailureText(StorePath(), QStringLiteral("Permission denied"))});
    EXPECT_EQ(ReadBytes(StorePath()), before_);

    Forget();
    const QStringList listed = RunCommand([](const std::function<void()>& run) {
        test::ScopedFileSizeLimit limit(4);
        run();
    });
    EXPECT_EQ(Told(), QStringList{SaveFailureText(StorePath(), QStringLiteral("File too large"))});
    EXPECT_EQ(ReadBytes(StorePath()), before_);
    EXPECT_EQ(listed, QStringList{QString::fromLatin1(GetParam().stored)});
}

// A store that is there but cannot be read (here: larger than any reader
// takes) is told when the window opens and keeps what it holds: the window
// makes only a missing store anew.
TEST_P(LibrarySaves, AStoreThatCannotBeReadIsKeptWhenTheWindowOpens) {
    const qint64 size = 33LL * 1024 * 1024;
    ASSERT_TRUE(QFile::resize(StorePath(), size));
    test::ModalScript modal;
    modal.Expect(QString::fromLatin1(GetParam().form), [](Form& form) { form.Close(); });
    test::Trigger(*gMainWindow, GetParam().opener);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(GetParam().form)});
    EXPECT_TRUE(Told().contains(QStringLiteral("File ") + StorePath() +
                                QStringLiteral(" is missing or damaged !")))
        << Told().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(StorePath()).size(), size);
}

// "Save formula" of the 3D windows and of the calculus windows onto a store
// that cannot be read: the store's message, and nothing is added to the file.
using FormulaSaves = test::MainWindowTest;

TEST_F(FormulaSaves, OnAStoreThatCannotBeReadWriteNothing) {
    struct Case {
        const char* opener;
        const char* form;
        const char* edit;
        const char* command;
        const char* store;
        const char* formula;
    } cases[] = {
        {"M_3DImplizit", "Form112", "Ed_Formel", "FormelSpeichern1", "Files/forxy.fdd", "X*Y"},
        {"M_3DGitter", "Form110", "Ed_Formel", "FormelSpeichern1", "Files/forxy.fdd", "X*Y"},
        {"M_3DGefuellt", "Form348", "Ed_Formel", "FormelSpeichern1", "Files/forxy.fdd", "X*Y"},
        {"M_3DFlaechenParam", "Form201", "Ed_X", "M_normal1", "Formulas/forpar.fpd", "U*V"},
        {"M_3DFlaechenParam", "Form201", "Ed_X", "M_Param1", "Files/forxy.fdd", "U*V"},
        {"M_3DParamKurven", "Form118", "Ed_X", "M_normal1", "Formulas/fornorm.fxx", "K^3"},
        {"M_3DKurvenscharen", "Form221", "Ed_X", "M_normal1", "Formulas/fornorm.fxx", "K^3"},
        {"M_Nullstellen", "Form39", "Ed_Formel", "M_normal2", "Formulas/fornorm.fxx", "X^3"},
        {"M_3DIntExplizit", "Form90", "Ed_Oben", "Speichern_Aktuell1", "Formulas/fornorm.fxx", "X^3"},
    };
    Start(false);
    const qint64 size = 33LL * 1024 * 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SCOPED_TRACE(c.form);
        const QString store = ProgramFolder + u'/' + QString::fromLatin1(c.store);
        QDir().mkpath(QFileInfo(store).path());
        WriteTextLines(store, {});
        const std::size_t from = boxes.Shown().size();
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            ASSERT_TRUE(QFile::resize(store, size));
            test::SetText(form, c.edit, QString::fromLatin1(c.formula));
            test::Trigger(form, c.command);
            form.Close();
        });
        test::Trigger(*gMainWindow, c.opener);
        test::ProcessDeferredDeletes();
        ASSERT_EQ(boxes.Shown().size(), from + 1);
        EXPECT_EQ(boxes.Shown()[from].Text,
                  QStringLiteral("File ") + store + QStringLiteral(" is missing or damaged !"));
        EXPECT_EQ(QFileInfo(store).size(), size);
        WriteTextLines(store, {});
    }
}

// Every formula of the shipped surface libraries passes the check of the
// windows that list it: formulas in X and Y, and components in U and V.
TEST(ShippedLibraries, HoldFormulasTheSurfaceWindowsTake) {
    const QStringList xy = ReadTextLines(test::DataDir() + QStringLiteral("/Examples/forxy.bsb"));
    const QStringList uv = ReadTextLines(test::DataDir() + QStringLiteral("/Examples/forparam.bsb"));
    EXPECT_GE(xy.size(), 20);
    EXPECT_GE(uv.size(), 10);
    const QStringList variables{QStringLiteral("X"), QStringLiteral("Y")};
    for (const QString& line : xy) EXPECT_TRUE(CheckFormula(variables, line)) << line.toStdString();
    for (QString line : uv) {
        EXPECT_FALSE(line.contains(u'X') || line.contains(u'Y')) << line.toStdString();
        line.replace(u'U', u'X').replace(u'V', u'Y');
        EXPECT_TRUE(CheckFormula(variables, line)) << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LibrarySaves, ::testing::ValuesIn(LibraryWindows()),
                         [](const ::testing::TestParamInfo<LibraryWindow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv
