// The formula library window's files: a library kept between openings, New,
// Open and Save as, the recent libraries, libraries of the other decimal
// form, and missing, damaged and oversized files.
#include "FormulaLibraryFixture.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/FileSave.h"
#include "support/SmallFileSystem.h"
#include "topics/numbers/FormulaLibraryFiles.h"

namespace kv {
namespace {

using test::FormulaLibraryTest;
using LibraryFilesWindow = FormulaLibraryTest;

const std::array<QStringList, 5> kSmallLibrary{QStringList{"A", "B"}, QStringList{"2", "3"},
                                               QStringList{"first", "second"}, QStringList{"S = \tA+B"},
                                               QStringList{"sum"}};

QString Ini(const char* section, const QString& key) {
    return IniReadString(GlobalIni, QString::fromLatin1(section), key);
}

TEST_F(LibraryFilesWindow, TheLibraryIsThereWhenTheWindowOpensAgain) {
    Run([&](SelfDefinedLibraryWindow& w) {
        DefineVariable(w, QStringLiteral("R"), QStringLiteral("2"), QStringLiteral("Radius"));
        DefineVariable(w, QStringLiteral("H"), QStringLiteral("5"), QString());
        Store(w, QStringLiteral("V"), QStringLiteral("PI*R^2*H"));
        Activate(w);
        test::Choose(w, "Lb_Formel", 0);
        InDialog<FormulaDesignationDialog>(w, "Btn_Formel_Text", "Form127", [&](FormulaDesignationDialog& d) {
            d.Ed_Text->SetText(QStringLiteral("Cylinder"));
            test::Click(d, "Btn_Uebernehmen");
        });
    });
    EXPECT_EQ(FileLines("Formbibl.fmv"), (QStringList{"H", "R"}));
    EXPECT_EQ(FileLines("Formbibl.fmw"), (QStringList{"5.000000", "2.000000"}));
    EXPECT_EQ(FileLines("Formbibl.fmt"), (QStringList{"", "Radius"}));
    EXPECT_EQ(FileLines("Formbibl.fmf"), QStringList{"V = \tPI*R^2*H"});
    EXPECT_EQ(FileLines("Formbibl.fmk"), QStringList{"Cylinder"});
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas/Formbibl.fmv")), QByteArrayLiteral("H\r\nR\r\n"));
    Run([&](SelfDefinedLibraryWindow& w) {
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"H", "R"}));
        EXPECT_EQ(Items(w.Lb_Wert), (QStringList{"5.000000", "2.000000"}));
        EXPECT_EQ(Items(w.Lb_Formel_Text), QStringList{"Cylinder"});
        EXPECT_TRUE(w.Btn_Bearbeiten->isEnabled());
        EXPECT_TRUE(w.Btn_Aendern->isEnabled());
        test::Choose(w, "Lb_Formel", 0);
        EXPECT_TRUE(w.Ed_Erg->Text().startsWith(QStringLiteral("V = 62.83185"))) << w.Ed_Erg->Text().toStdString();
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LibraryFilesWindow, OpenLoadsALibraryAndTheRecentListFollows) {
    WriteLibrary(QStringLiteral("One"), kSmallLibrary);
    WriteLibrary(QStringLiteral("Two"), {QStringList{"X"}, QStringList{"7"}, QStringList{" "}, {}, {}});
    WriteLibrary(QStringLiteral("Three"), {});
    const QString start = LibraryPath("Formbibl.fmv");
    Run([&](SelfDefinedLibraryWindow& w) {
        for (const char* name : {"One", "Two", "Three"}) {
            dialogs.Open(LibraryPath(QString::fromLatin1(name) + QStringLiteral(".fmv")));
            test::Trigger(w, "Oeffnen1");
        }
        const test::DialogScript::Shown& shown = dialogs.ShownDialogs().front();
        EXPECT_EQ(shown.Title, QStringLiteral("Load formula library file"));
        EXPECT_EQ(shown.Filter, QStringLiteral("Formula library files *.fmv|*.fmv"));
        EXPECT_EQ(shown.InitialDir, ProgramFolder + QStringLiteral("/Formulas"));
        EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ Three.fmv ]"));
        EXPECT_EQ(FormulaLibraryFile, LibraryPath("Three.fmv"));
        EXPECT_EQ(test::Caption(w, "RecentLibrary1"), QStringLiteral("&1 ") + LibraryPath("Three.fmv"));
        EXPECT_EQ(test::Caption(w, "RecentLibrary4"), QStringLiteral("&4 ") + start);
        // The third entry moves to the top, the first two down by one.
        test::Trigger(w, "RecentLibrary3");
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B"}));
        EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ One.fmv ]"));
        EXPECT_EQ(test::Caption(w, "RecentLibrary1"), QStringLiteral("&1 ") + LibraryPath("One.fmv"));
        EXPECT_EQ(test::Caption(w, "RecentLibrary2"), QStringLiteral("&2 ") + LibraryPath("Three.fmv"));
        EXPECT_EQ(test::Caption(w, "RecentLibrary3"), QStringLiteral("&3 ") + LibraryPath("Two.fmv"));
        // The first entry leaves the list as it is.
        test::Trigger(w, "RecentLibrary1");
        EXPECT_EQ(test::Caption(w, "RecentLibrary2"), QStringLiteral("&2 ") + LibraryPath("Three.fmv"));
        EXPECT_EQ(w.Lbl_Text_Unten->Caption(), QStringLiteral("Designation:  sum"));
        // Cancel keeps the library.
        dialogs.Cancel();
        test::Trigger(w, "Oeffnen1");
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B"}));
    });
    // Closing keeps the list; the next window opens the most recent library.
    EXPECT_EQ(Ini("Formelbibliothek", QStringLiteral("Datei 1")), LibraryPath("One.fmv"));
    EXPECT_EQ(Ini("Formelbibliothek", QStringLiteral("Datei 2")), LibraryPath("Three.fmv"));
    EXPECT_EQ(Ini("Formelbibliothek", QStringLiteral("Datei 3")), LibraryPath("Two.fmv"));
    EXPECT_EQ(Ini("Formelbibliothek", QStringLiteral("Datei 4")), start);
    Run([&](SelfDefinedLibraryWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ One.fmv ]"));
        EXPECT_EQ(Items(w.Lb_Formel), QStringList{"S = \tA+B"});
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LibraryFilesWindow, ALibraryOfTheCommaLocaleOpensWithPoints) {
    WriteLibrary(QStringLiteral("Komma"), {QStringList{"G", "X"}, QStringList{"9,81", "0,5"},
                                           QStringList{"g, on earth", " "}, QStringList{"Y = \tX^0,5*G"},
                                           QStringList{"root, scaled"}});
    Run([&](SelfDefinedLibraryWindow& w) {
        dialogs.Open(LibraryPath("Komma.fmv"));
        test::Trigger(w, "Oeffnen1");
        EXPECT_EQ(Items(w.Lb_Wert), (QStringList{"9.81", "0.5"}));
        EXPECT_EQ(Items(w.Lb_Variable_Text).front(), QStringLiteral("g. on earth"));
        EXPECT_EQ(Items(w.Lb_Formel), QStringList{"Y = \tX^0.5*G"});
        test::Choose(w, "Lb_Formel", 0);
        EXPECT_TRUE(w.Ed_Erg->Text().startsWith(QStringLiteral("Y = 6.936717"))) << w.Ed_Erg->Text().toStdString();
        // The next change writes the converted texts.
        Store(w, QStringLiteral("Z"), QStringLiteral("G+1"));
    });
    EXPECT_EQ(FileLines("Komma.fmw"), (QStringList{"9.81", "0.5"}));
    EXPECT_EQ(FileLines("Komma.fmk"), (QStringList{"root. scaled", " "}));
}

// A library whose variable file cannot be read leaves the library in use as
// it was; so does one whose variable file holds a line no window writes
// (the message then names that line): two names joined by a damaged line
// break, a null character.
TEST_F(LibraryFilesWindow, AMissingOrDamagedVariableFileKeepsTheLibraryInUse) {
    WriteLibrary(QStringLiteral("Formbibl"), kSmallLibrary);
    WriteLibrary(QStringLiteral("Broken"), kSmallLibrary);
    folder.WriteFile(QStringLiteral("Formulas/Broken.fmv"), QByteArray("A\r\n\0\0\0\r\n", 8));
    WriteLibrary(QStringLiteral("Joined"), kSmallLibrary);
    folder.WriteFile(QStringLiteral("Formulas/Joined.fmv"), QByteArray("A\r\xF5" "B\r\n"));
    WriteLibrary(QStringLiteral("Huge"), kSmallLibrary);
    folder.WriteFile(QStringLiteral("Formulas/Huge.fmv"), QByteArray(kMaxLibraryFileBytes + 2, 'A'));
    const struct {
        const char* name;
        const char* line;   // the second line of the message, if any
    } cases[] = {
        {"Gone.fmv", nullptr},
        {"Broken.fmv", "Line 2 holds a control character."},
        {"Joined.fmv", "Line 1 holds a damaged line break."},
        {"Huge.fmv", nullptr},
    };
    Run([&](SelfDefinedLibraryWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const std::size_t before = boxes.Shown().size();
            dialogs.Open(LibraryPath(QString::fromLatin1(c.name)));
            test::Trigger(w, "Oeffnen1");
            ASSERT_EQ(BoxesSince(before), std::vector<int>{-1});
            QString told = QStringLiteral("File ") + LibraryPath(QString::fromLatin1(c.name)) +
                           QStringLiteral(" is missing or damaged !");
            if (c.line) told += QStringLiteral("\r\n") + QString::fromLatin1(c.line);
            EXPECT_EQ(boxes.Shown().back().Text, told);
            EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B"}));
            EXPECT_EQ(Items(w.Lb_Formel), QStringList{"S = \tA+B"});
            EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ Formbibl.fmv ]"));
            EXPECT_EQ(FormulaLibraryFile, LibraryPath("Formbibl.fmv"));
        }
    });
    // The refused files are left as they were.
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas/Broken.fmv")), QByteArray("A\r\n\0\0\0\r\n", 8));
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas/Joined.fmv")), QByteArray("A\r\xF5" "B\r\n"));
}

// Files of one library with different line counts never leave the lists out
// of step; a companion file that is there but refused (too large, or a
// formula line of 1 MiB) refuses the library, which would otherwise be
// written back without it at the next change: the library in use stays.
TEST_F(LibraryFilesWindow, ShortCompanionFilesLeaveEmptyEntriesAndARefusedOneKeepsTheLibraryInUse) {
    WriteLibrary(QStringLiteral("Odd"), {QStringList{"A", "B", "C"}, QStringList{"1"}, QStringList{},
                                         QStringList{"S = \tA+B", "T = \tC"}, QStringList{}});
    WriteLibrary(QStringLiteral("Big"), kSmallLibrary);
    folder.WriteFile(QStringLiteral("Formulas/Big.fmf"), QByteArray(kMaxLibraryFileBytes + 1, 'Y'));
    WriteLibrary(QStringLiteral("Long"), kSmallLibrary);
    const QByteArray longFormula = "S = \tA+B\r\nT = \t" + QByteArray(1024 * 1024, 'A') + "\r\n";
    folder.WriteFile(QStringLiteral("Formulas/Long.fmf"), longFormula);
    Run([&](SelfDefinedLibraryWindow& w) {
        dialogs.Open(LibraryPath("Odd.fmv"));
        test::Trigger(w, "Oeffnen1");
        EXPECT_EQ(Items(w.Lb_Wert), (QStringList{"1", "", ""}));
        EXPECT_EQ(Items(w.Lb_Variable_Text), (QStringList{"", "", ""}));
        EXPECT_EQ(Items(w.Lb_Formel_Text), (QStringList{" ", " "}));
        test::Choose(w, "Lb_Variable", 2);
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("C = "));
        EXPECT_EQ(w.Lbl_Text->Caption(), QStringLiteral("------------"));
        // An empty value is no number: the conversion error, nothing else.
        test::Choose(w, "Lb_Formel", 1);
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);

        for (const char* name : {"Big", "Long"}) {
            SCOPED_TRACE(name);
            const std::size_t before = boxes.Shown().size();
            dialogs.Open(LibraryPath(QString::fromLatin1(name) + QStringLiteral(".fmv")));
            test::Trigger(w, "Oeffnen1");
            EXPECT_EQ(BoxesSince(before), std::vector<int>{-1});
            const QString file = LibraryPath(QString::fromLatin1(name) + QStringLiteral(".fmf"));
            EXPECT_EQ(boxes.Shown().back().Text,
                      QStringLiteral("File ") + file + QStringLiteral(" is missing or damaged !") +
                          (QLatin1String(name) == QLatin1String("Long")
                               ? QStringLiteral("\r\nLine 2 is longer than 32767 characters.")
                               : QString()));
            EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B", "C"}));
            EXPECT_EQ(Items(w.Lb_Formel), (QStringList{"S = \tA+B", "T = \tC"}));
            EXPECT_EQ(FormulaLibraryFile, LibraryPath("Odd.fmv"));
        }
    });
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas/Long.fmf")), longFormula);
}

// Variable names out of order are sorted; values and designations stay in file order.
TEST_F(LibraryFilesWindow, NamesOutOfOrderAreSortedAsTheyAreRead) {
    WriteLibrary(QStringLiteral("Formbibl"),
                 {QStringList{"B", "A"}, QStringList{"2", "1"}, QStringList{"b", "a"}, {}, {}});
    Run([&](SelfDefinedLibraryWindow& w) {
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B"}));
        EXPECT_EQ(Items(w.Lb_Wert), (QStringList{"2", "1"}));
    });
}

TEST_F(LibraryFilesWindow, MissingFilesAreMadeAgainWhenTheWindowOpens) {
    QFile::remove(LibraryPath("Formbibl.fmw"));
    QFile::remove(LibraryPath("Formbibl.fmk"));
    Run([&](SelfDefinedLibraryWindow&) {
        EXPECT_EQ(BoxesSince(0), (std::vector<int>{-1, -1}));
        EXPECT_EQ(boxes.Shown()[0].Text,
                  QStringLiteral("File ") + LibraryPath("Formbibl.fmw") + QStringLiteral(" is missing or damaged !"));
    });
    EXPECT_TRUE(QFile::exists(LibraryPath("Formbibl.fmw")));
    EXPECT_TRUE(QFile::exists(LibraryPath("Formbibl.fmk")));
}

// The same in a read-only folder: the file that cannot be made is told once,
// after the reader's messages, and the window opens with the library.
TEST_F(LibraryFilesWindow, AMissingFileThatCannotBeMadeIsTold) {
    WriteLibrary(QStringLiteral("Formbibl"), kSmallLibrary);
    QFile::remove(LibraryPath("Formbibl.fmw"));
    QFile::remove(LibraryPath("Formbibl.fmk"));
    test::ScopedReadOnlyFolder readOnly(folder.Path() + QStringLiteral("/Formulas"));
    Run([&](SelfDefinedLibraryWindow& w) {
        QStringList texts;
        for (const MessageBoxRequest& r : boxes.Shown()) texts << r.Text;
        const auto missing = [this](const char* name) {
            return QStringLiteral("File ") + LibraryPath(QString::fromLatin1(name)) +
                   QStringLiteral(" is missing or damaged !");
        };
        EXPECT_EQ(texts, (QStringList{missing("Formbibl.fmw"),
                                      SaveFailureText(LibraryPath("Formbibl.fmw"), QStringLiteral("Permission denied")),
                                      missing("Formbibl.fmk")}));
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B"}));
    });
    EXPECT_FALSE(QFile::exists(LibraryPath("Formbibl.fmw")));
}

// A damaged file of the library in use is refused when the window opens and
// left as it is; the other files are read.
TEST_F(LibraryFilesWindow, ADamagedFileIsRefusedWhenTheWindowOpens) {
    WriteLibrary(QStringLiteral("Formbibl"), kSmallLibrary);
    const QByteArray damaged("\0\1\2garbage\r\n", 11);
    folder.WriteFile(QStringLiteral("Formulas/Formbibl.fmt"), damaged);
    Run([&](SelfDefinedLibraryWindow& w) {
        EXPECT_EQ(BoxesSince(0), std::vector<int>{-1});
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B"}));
        EXPECT_EQ(Items(w.Lb_Variable_Text), (QStringList{"", ""}));
        EXPECT_EQ(Items(w.Lb_Formel), QStringList{"S = \tA+B"});
    });
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas/Formbibl.fmt")), damaged);
}

TEST_F(LibraryFilesWindow, NewMakesAnEmptyLibraryAfterAsking) {
    WriteLibrary(QStringLiteral("Formbibl"), kSmallLibrary);
    WriteLibrary(QStringLiteral("Old"), kSmallLibrary);
    Run([&](SelfDefinedLibraryWindow& w) {
        // An existing file: No keeps everything.
        dialogs.Save(LibraryPath("Old.fmv"));
        boxes.Answer(mrNo);
        test::Trigger(w, "Neu1");
        EXPECT_EQ(BoxesSince(0), std::vector<int>{26});
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Warning);
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(LibraryPath("Old.fmv")));
        EXPECT_EQ(Items(w.Lb_Variable), (QStringList{"A", "B"}));
        EXPECT_EQ(FileLines("Old.fmv"), (QStringList{"A", "B"}));
        EXPECT_TRUE(w.Ed_Links->Visible());
        EXPECT_FALSE(w.Lbl_Links->Visible());
        // Yes empties the library and writes five empty files.
        dialogs.Save(LibraryPath("Old.fmv"));
        boxes.Answer(mrYes);
        test::Trigger(w, "Neu1");
        EXPECT_EQ(w.Lb_Variable->Items().Count(), 0);
        for (const char* ext : {"fmv", "fmw", "fmt", "fmf", "fmk"})
            EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas/Old.") + QLatin1String(ext)), QByteArray()) << ext;
        EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ Old.fmv ]"));
        EXPECT_FALSE(w.Btn_Form_Loeschen->isEnabled());
        // A new name needs no question; ".fmv" is added to a name without extension.
        dialogs.Save(LibraryPath("Fresh"));
        test::Trigger(w, "Neu1");
        EXPECT_EQ(FormulaLibraryFile, LibraryPath("Fresh.fmv"));
        EXPECT_TRUE(QFile::exists(LibraryPath("Fresh.fmk")));
        EXPECT_EQ(dialogs.ShownDialogs().back().Title, QStringLiteral("New formula library file"));
    });
    EXPECT_EQ(FileLines("Formbibl.fmv"), (QStringList{"A", "B"}));
    EXPECT_EQ(boxes.PendingAnswers(), 0);
}

TEST_F(LibraryFilesWindow, SaveAsWritesTheFiveFilesUnderTheNewName) {
    WriteLibrary(QStringLiteral("Formbibl"), kSmallLibrary);
    Run([&](SelfDefinedLibraryWindow& w) {
        dialogs.Save(LibraryPath("Copy.txt"));
        test::Trigger(w, "Speichernunter1");
        EXPECT_EQ(dialogs.ShownDialogs().back().Title, QStringLiteral("Save formula library file"));
        EXPECT_EQ(FormulaLibraryFile, LibraryPath("Copy.txt"));
        EXPECT_EQ(w.Caption(), QStringLiteral(" Formula library for self-defined functions   [ Copy.txt ]"));
        // the last three characters make way for the five extensions
        EXPECT_EQ(FileLines("Copy.fmv"), (QStringList{"A", "B"}));
        EXPECT_EQ(FileLines("Copy.fmw"), (QStringList{"2", "3"}));
        EXPECT_EQ(FileLines("Copy.fmk"), QStringList{"sum"});
        // Overwriting an existing file asks first; No writes nothing.
        DefineVariable(w, QStringLiteral("C"), QStringLiteral("1"), QString());
        dialogs.Save(LibraryPath("Copy.fmv"));
        boxes.Answer(mrNo);
        test::Trigger(w, "Speichernunter1");
        EXPECT_EQ(BoxesSince(0), std::vector<int>{26});
    });
    // The variable defined after Save as went to the library in use.
    EXPECT_EQ(FileLines("Copy.fmv"), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(FileLines("Copy.fmw"), (QStringList{"2", "3", "1.000000"}));
    EXPECT_EQ(FileLines("Formbibl.fmv"), (QStringList{"A", "B"}));
}

// An example whose files are all gone: the load fails once, the library in
// use (the example itself) fails too, and the window stays usable.
TEST_F(LibraryFilesWindow, AnExampleWithoutItsFilesFailsOnce) {
    QFile::remove(LibraryPath("Physik.fmv"));
    Run([&](SelfDefinedLibraryWindow& w) {
        test::Trigger(w, "BeispielPhysik1");
        EXPECT_EQ(BoxesSince(0), (std::vector<int>{-1, -1}));
        EXPECT_EQ(w.Lb_Variable->Items().Count(), 0);
        EXPECT_EQ(w.Ed_Erg->Text(), QString());
    });
}

// A failed save keeps the files as they were and says why.
TEST_F(LibraryFilesWindow, AFailedSaveKeepsThePreviousFiles) {
    WriteLibrary(QStringLiteral("Formbibl"), kSmallLibrary);
    Run([&](SelfDefinedLibraryWindow& w) {
        test::ScopedFileSizeLimit limit(4);
        Store(w, QStringLiteral("LONG"), QStringLiteral("A*B+A*B+A*B"));
        EXPECT_EQ(w.Lb_Formel->Items().Count(), 2);
    });
    EXPECT_EQ(FileLines("Formbibl.fmf"), QStringList{"S = \tA+B"});
    EXPECT_EQ(FileLines("Formbibl.fmv"), (QStringList{"A", "B"}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text.toStdString(),
              SaveFailureText(LibraryPath("Formbibl.fmv"), QStringLiteral("File too large")).toStdString());
}

}  // namespace
}  // namespace kv
