// The save commands of the topic windows, driven as a user would, onto a
// name that belongs to a folder, into a read-only folder and onto a full
// disk: each failed save says so with the file and the reason, and the file
// that was there keeps its content.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

#include "../app/MainWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/FileSave.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "support/TestHooks.h"
#include "topics/calculus/ValueTablesWindow.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "topics/numbers/AnnualInterestWindow.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/MeasurementSeriesWindow.h"
#include "topics/stochastics/CorrelationWindow.h"

namespace kv {
namespace {

// One save command of a window.
struct SaveCommand {
    const char* name;
    const char* opener;     // the main window's menu command
    const char* form;       // the window it opens (modally)
    std::function<void(Form&)> fill;   // leaves something to save
    const char* command;    // the save command of the window
    const char* file;       // the name chosen in the save dialog
    int closeQuestions = 0; // what the window offers to save at its close
};

void RunItem(Form& w, const char* item) { test::Trigger(w, item); }

void PrintTo(const SaveCommand& c, std::ostream* out) { *out << c.name; }

std::string Joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

const std::vector<SaveCommand>& SaveCommands() {
    static const std::vector<SaveCommand> commands{
        {"MeasuredValues", "M_Statistik", "Form11", [](Form& w) { RunItem(w, "Beispiell11"); },
         "Speichernunter1", "values.anf"},
        {"SeriesOfMeasurements", "M_Messreihen", "Form179",
         [](Form& form) {
             auto& w = static_cast<MeasurementSeriesWindow&>(form);
             QTest::mouseClick(w.Ed_A, Qt::LeftButton);
             w.Ed_A->SetText(QStringLiteral("1.5"));
             w.Ed_B->SetText(QStringLiteral("2.25"));
             test::Click(w, "Btn_Uebernehmen");
         },
         "M_Speichern", "series.mwd"},
        {"Correlation", "M_Korrelation", "Form304",
         [](Form& w) {
             // Saving is offered once pairs were loaded.
             const QString file = ProgramFolder + QStringLiteral("/Files/in.mwd");
             WriteTextLines(file, {QStringLiteral(" 1.5 2 ")});
             test::DialogScript open;
             open.Open(file);
             RunItem(w, "ffnen1");
         },
         "M_Speichern", "pairs.mwd"},
        {"MatrixA", "M_Matrizen", "Form33", [](Form& w) { RunItem(w, "Beispiell11"); }, "MatrixAspeichern1",
         "matA.lma"},
        {"Determinant", "M_Determinanten", "Form82", [](Form& w) { RunItem(w, "Beispiell11"); }, "Speichern1",
         "det.ldt"},
        {"LinearSystem", "M_LGS", "Form15", [](Form&) {}, "Speichern1", "system.lga"},
        {"GaussianAlgorithm", "M_Gauss", "Form234", [](Form&) {}, "Speichern1", "gauss.lga"},
        {"FormulaLibrary", "M_Formelbibliothek", "Form125", [](Form& w) { RunItem(w, "BeispielMathe1"); },
         "Speichernunter1", "lib.fmv"},
        {"Zeros", "M_Nullstellen", "Form39", [](Form&) {}, "Speichern1", "zeros.txt"},
        {"IntegrationMethods", "M_IntMethoden", "Form223", [](Form&) {}, "Speichern1", "integrals.txt"},
        {"ValueTables", "M_Wertetabellen", "Form67",
         [](Form& form) {
             auto& w = static_cast<ValueTablesWindow&>(form);
             test::SetText(w, "Ed_Formel", QStringLiteral("2*X"));
             w.Ed_Von->SetText(QStringLiteral("0"));
             w.Ed_Bis->SetText(QStringLiteral("1"));
             AlignMaskEditNumbers({w.Ed_Von, w.Ed_Bis});
             w.Cb_Schrittweite->SetItemIndex(0);
             test::Click(w, "Btn_Berechnen");
         },
         "Speichern1", "beta1.txt"},
        {"Selfbuild", "M_3DSelbstLinien", "Form3",
         [](Form& form) {
             auto& w = static_cast<Selfbuild3DWindow&>(form);
             MaskEdit* edits[6] = {w.Ed_X_1, w.Ed_Y_1, w.Ed_Z_1, w.Ed_X_2, w.Ed_Y_2, w.Ed_Z_2};
             for (MaskEdit* edit : edits) edit->SetText(QStringLiteral("1"));
             w.Ed_X_2->SetText(QStringLiteral("2"));   // a line from (1, 1, 1) to (2, 1, 1)
             test::Click(w, "Btn_Uebernehmen");
         },
         "Speichern1", "lines.sbf", 1},
        {"AnnualInterest", "M_Jahreszinsen", "Form225",
         [](Form& form) {
             auto& w = static_cast<AnnualInterestWindow&>(form);
             w.Ed_X[0]->SetText(QStringLiteral("07.02"));
             w.Ed_Y[0]->SetText(QStringLiteral("100,00"));
         },
         "Speichern1", "interest.zin"},
    };
    return commands;
}

class FailedSaves : public test::MainWindowTest, public ::testing::WithParamInterface<SaveCommand> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window, fills it and runs its save command once for each
    // path; questions (replace the file? save the changes?) are answered
    // Yes while saving and No at the close.
    void SaveInWindow(const QStringList& paths, const std::function<void(int)>& before = {}) {
        const SaveCommand& c = GetParam();
        test::DialogScript dialogs;
        for (const QString& path : paths) dialogs.Save(path);
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& w) {
            c.fill(w);
            for (int i = 0; i < paths.size(); ++i) {
                if (before) before(i);
                if (QFileInfo::exists(paths[i])) boxes.Answer(mrYes);   // question 26: replace it
                RunItem(w, c.command);
            }
            // What the window offers to save at the close is declined.
            for (int i = 0; i < c.closeQuestions; ++i) boxes.Answer(mrNo);
            w.Close();
        });
        test::Trigger(*gMainWindow, c.opener);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(c.form)});
    }

    // The error boxes shown.
    QStringList Errors() const {
        QStringList texts;
        for (const MessageBoxRequest& r : boxes.Shown())
            if (r.Type == MsgDlgType::Error) texts << r.Text;
        return texts;
    }
};

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST_P(FailedSaves, OntoAFolderOrIntoAReadOnlyFolderSayWhyAndKeepTheFile) {
    const QString name = QString::fromLatin1(GetParam().file);
    const QString taken = folder.Path() + QStringLiteral("/Files/") + name;
    ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/inner")));
    const QString locked = folder.Path() + QStringLiteral("/Locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    WriteBytes(locked + u'/' + name, "old\r\n");
    {
        std::unique_ptr<test::ScopedReadOnlyFolder> readOnly;
        SaveInWindow({taken, locked + u'/' + name}, [&](int i) {
            if (i == 1) readOnly = std::make_unique<test::ScopedReadOnlyFolder>(locked);
        });
    }
    EXPECT_EQ(Joined(Errors()), Joined({SaveFailureText(taken, QStringLiteral("This name belongs to a folder")),
                                        SaveFailureText(locked + u'/' + name, QStringLiteral("Permission denied"))}));
    EXPECT_TRUE(QFileInfo(taken + QStringLiteral("/inner")).isDir());
    EXPECT_EQ(ReadBytes(locked + u'/' + name), "old\r\n");
}

TEST_P(FailedSaves, OntoAFullDiskSayWhyAndKeepTheFile) {
    test::SmallFileSystem disk(64);
    if (!disk.Available()) GTEST_SKIP() << disk.Reason().toStdString();
    const QString path = disk.FilePath(QString::fromLatin1(GetParam().file));
    WriteBytes(path, "old\r\n");
    ASSERT_TRUE(disk.Fill());
    SaveInWindow({path});
    EXPECT_EQ(Joined(Errors()), Joined({SaveFailureText(path, QStringLiteral("No space left on device"))}));
    EXPECT_EQ(ReadBytes(path), "old\r\n");
}

// Typed values whose save fails stay marked as changed, and closing the
// window keeps it open with them until they are saved or let go.
using TopicSaves = test::MainWindowTest;

// Typed values whose save fails stay marked as changed, and a close whose
// save fails leaves the window open with them: the next close asks again.
TEST_F(TopicSaves, MeasuredValuesWhoseSaveFailsStayInTheOpenWindow) {
    Start(false);
    const QString locked = folder.Path() + QStringLiteral("/Locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString file = locked + QStringLiteral("/values.anf");
    const QString failure = SaveFailureText(file, QStringLiteral("Permission denied"));
    test::ScopedReadOnlyFolder readOnly(locked);
    test::DialogScript dialogs;
    dialogs.Save(file).Save(file);
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form11"), [&](Form& form) {
        auto& w = static_cast<MeasuredValuesWindow&>(form);
        for (const char* v : {"1", "2"}) {
            w.Ed_Eingabe->SetText(QString::fromLatin1(v));
            QTest::keyClick(w.Ed_Eingabe, Qt::Key_Return);
        }
        test::Trigger(w, "Speichernunter1");
        EXPECT_TRUE(w.Modified);
        EXPECT_FALSE(w.FileKnown);
        EXPECT_EQ(w.Caption(), QStringLiteral("Statistical analysis of measured values"));
        // The close: question 144, Yes, the save fails (its box), the window
        // stays; the next close asks again, and No lets the values go.
        boxes.Answer(mrYes).Answer(mrOk).Answer(mrNo);
        w.Close();
    });
    test::Trigger(*gMainWindow, "M_Statistik");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gMeasuredValuesWindow, nullptr);
    std::vector<int> questions;
    QStringList errors;
    for (const MessageBoxRequest& r : boxes.Shown()) {
        if (r.Type == MsgDlgType::Error) errors << r.Text;
        else questions.push_back(r.CatalogueIndex);
    }
    EXPECT_EQ(questions, (std::vector<int>{144, 144}));
    EXPECT_EQ(Joined(errors), Joined({failure, failure}));
    EXPECT_FALSE(QFileInfo::exists(file));
}

// Opening another file first offers to save the typed values; when that
// save fails the values stay and no file is opened over them.
TEST_F(TopicSaves, MeasuredValuesWhoseSaveFailsAreNotReplacedByAnOpenedFile) {
    Start(false);
    const QString locked = folder.Path() + QStringLiteral("/Locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString file = locked + QStringLiteral("/values.anf");
    test::ScopedReadOnlyFolder readOnly(locked);
    test::DialogScript dialogs;
    dialogs.Save(file);   // the save the question leads to; no open dialog follows
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form11"), [&](Form& form) {
        auto& w = static_cast<MeasuredValuesWindow&>(form);
        for (const char* v : {"1", "2"}) {
            w.Ed_Eingabe->SetText(QString::fromLatin1(v));
            QTest::keyClick(w.Ed_Eingabe, Qt::Key_Return);
        }
        boxes.Answer(mrYes).Answer(mrOk);   // save the inputs? Yes; the failure's box
        test::Trigger(w, "ffnen1");
        EXPECT_EQ(w.Lb_Werte->count(), 2);
        EXPECT_TRUE(w.Modified);
        boxes.Answer(mrNo);
        w.Close();
    });
    test::Trigger(*gMainWindow, "M_Statistik");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gMeasuredValuesWindow, nullptr);
    EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);
}

// The same for the entries of "3D-Selfbuild".
TEST_F(TopicSaves, SelfbuildEntriesWhoseSaveFailsStayInTheOpenWindow) {
    Start(false);
    const QString locked = folder.Path() + QStringLiteral("/Locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString file = locked + QStringLiteral("/lines.sbf");
    const QString failure = SaveFailureText(file, QStringLiteral("Permission denied"));
    test::ScopedReadOnlyFolder readOnly(locked);
    test::DialogScript dialogs;
    dialogs.Save(file).Save(file);
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form3"), [&](Form& form) {
        auto& w = static_cast<Selfbuild3DWindow&>(form);
        MaskEdit* edits[6] = {w.Ed_X_1, w.Ed_Y_1, w.Ed_Z_1, w.Ed_X_2, w.Ed_Y_2, w.Ed_Z_2};
        for (MaskEdit* edit : edits) edit->SetText(QStringLiteral("1"));
        w.Ed_X_2->SetText(QStringLiteral("2"));
        test::Click(w, "Btn_Uebernehmen");
        test::Trigger(w, "Speichern1");
        EXPECT_EQ(w.SelfbuildModified, 1);
        boxes.Answer(mrYes).Answer(mrOk).Answer(mrNo);
        w.Close();
    });
    test::Trigger(*gMainWindow, "M_3DSelbstLinien");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gSelfbuild3DWindow, nullptr);
    std::vector<int> questions;
    QStringList errors;
    for (const MessageBoxRequest& r : boxes.Shown()) {
        if (r.Type == MsgDlgType::Error) errors << r.Text;
        else questions.push_back(r.CatalogueIndex);
    }
    EXPECT_EQ(questions, (std::vector<int>{144, 144}));
    EXPECT_EQ(Joined(errors), Joined({failure, failure}));
    EXPECT_FALSE(QFileInfo::exists(file));
}

// The stored formulas of a 3D window in a read-only folder: storing and
// deleting say why they fail, and the list shows what the file holds.
TEST_F(TopicSaves, StoredFormulasThatCannotBeWrittenSayWhyAndStayListed) {
    Start(false);
    CreateFormIfNeeded(gExplicitSurfacesWindow);
    gExplicitSurfacesWindow->Show();
    ExplicitSurfacesWindow& t = *gExplicitSurfacesWindow;
    const QString files = folder.Path() + QStringLiteral("/Files");
    const QString failure = SaveFailureText(files + QStringLiteral("/forxy.fdd"), QStringLiteral("Permission denied"));
    {
        test::ScopedReadOnlyFolder readOnly(files);
        test::SetText(t, "Ed_Formel", QStringLiteral("X+Y"));
        test::Trigger(t, "FormelSpeichern1");
        EXPECT_EQ(t.Lb_Formeln->Items().Count(), 0);
    }
    test::Trigger(t, "FormelSpeichern1");
    {
        test::ScopedReadOnlyFolder readOnly(files);
        t.Lb_Formeln->SetItemIndex(0);
        boxes.Answer(mrYes).Answer(mrOk);   // question 10, then the failure
        test::Trigger(t, "FormelLoeschen1");
        boxes.Answer(mrYes).Answer(mrOk);
        test::Trigger(t, "AlleFormelnLoeschen1");
    }
    EXPECT_EQ(t.Lb_Formeln->Items().ToStringList(), QStringList{QStringLiteral("X+Y")});
    EXPECT_EQ(ReadTextLines(files + QStringLiteral("/forxy.fdd")), QStringList{QStringLiteral("X+Y")});
    QStringList errors;
    for (const MessageBoxRequest& r : boxes.Shown())
        if (r.Type == MsgDlgType::Error) errors << r.Text;
    EXPECT_EQ(Joined(errors), Joined({failure, failure, failure}));
    gExplicitSurfacesWindow->Free();
}

// The folder IniFiles read-only, as in a school lab: a window that writes
// its settings when it closes says once that they cannot be saved, and the
// program goes on with them in memory.
TEST_F(TopicSaves, AWindowClosingOverReadOnlySettingsSaysSoOnceAndTheProgramGoesOn) {
    Start(false);
    const QString global = folder.Path() + QStringLiteral("/IniFiles/Global.ini");
    const QByteArray before = ReadBytes(global);
    test::ScopedReadOnlyFolder readOnly(folder.Path() + QStringLiteral("/IniFiles"));
    for (int run = 0; run < 2; ++run) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form11"), [](Form& form) {
            static_cast<MeasuredValuesWindow&>(form).RecentFiles[0] = QStringLiteral("/f/values.anf");
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Statistik");   // Ctrl+M
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form11")});
        EXPECT_EQ(gMeasuredValuesWindow, nullptr);
    }
    ASSERT_NE(gMainWindow, nullptr);
    EXPECT_EQ(ReadBytes(global), before);
    EXPECT_EQ(IniReadString(GlobalIni, QStringLiteral("Analyse"), QStringLiteral("Datei 1")),
              QStringLiteral("/f/values.anf"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text.toStdString(),
              ("The settings file\r\n" + global +
               "\r\ncannot be saved: Permission denied.\r\nThe program goes on with the settings of this session; "
               "changes made now are lost when it ends.")
                  .toStdString());
}

INSTANTIATE_TEST_SUITE_P(TopicWindows, FailedSaves, ::testing::ValuesIn(SaveCommands()),
                         [](const ::testing::TestParamInfo<SaveCommand>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv
