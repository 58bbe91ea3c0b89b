// A program folder in which the working folders cannot be made, as a user
// meets it: the start says so once, "Mathematical functions I" (F3) opens
// without a word about its formula file, and a formula saved there is refused
// with the file and the reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "MainWindowFixture.h"
#include "support/ModalScript.h"
#include "support/SmallFileSystem.h"
#include "topics/calculus/FunctionsIWindow.h"

namespace kv {
namespace {

class UnmadeWorkingFolders : public test::MainWindowTest {
protected:
    // Opens F3 from the main menu, saves a formula there and closes the
    // window; then opens it once more, as a user does on the next use.
    void UseFunctionsI() {
        test::ModalScript modal;
        for (int use = 0; use < 2; ++use) {
            modal.Expect(QStringLiteral("Form1"), [use](Form& form) {
                auto& topic = static_cast<FunctionsIWindow&>(form);
                EXPECT_TRUE(topic.Lb_Formeln->Items().ToStringList().isEmpty());
                if (use == 0) {
                    test::SetText(topic, "Ed_1", QStringLiteral("SIN(X)"));
                    test::Trigger(topic, "M_Speichern_Aktuell");
                    EXPECT_TRUE(topic.Lb_Formeln->Items().ToStringList().isEmpty());
                }
                test::Click(topic, "Btn_Abbruch");
            });
            test::Trigger(*gMainWindow, "M_MathFunk1");
            test::ProcessDeferredDeletes();
        }
        EXPECT_EQ(modal.Shown(), (std::vector<QString>{QStringLiteral("Form1"), QStringLiteral("Form1")}));
    }

    // The boxes of the run: the start's warning and the failed save, and
    // nothing more, also when the program ends.
    void ExpectTheBoxes(const QString& warningPart, const QString& reason) {
        Stop();
        ASSERT_EQ(boxes.Shown().size(), 2u);
        const MessageBoxRequest& warning = boxes.Shown()[0];
        EXPECT_EQ(warning.Type, MsgDlgType::Warning);
        EXPECT_TRUE(warning.Text.contains(warningPart)) << warning.Text.toStdString();
        const MessageBoxRequest& save = boxes.Shown()[1];
        EXPECT_EQ(save.Type, MsgDlgType::Error);
        EXPECT_EQ(save.Text, "The file\r\n" + folder.Path() + "/Formulas/fornorm.fxx\r\ncould not be saved: " +
                                 reason + u'.');
    }
};

// A file where the formula folder belongs: this happens to root as well.
TEST_F(UnmadeWorkingFolders, AFileInThePlaceOfTheFormulaFolder) {
    folder.WriteFile(QStringLiteral("Formulas"), "mine");
    Start(false);
    UseFunctionsI();
    ExpectTheBoxes("The working folder\r\n" + folder.Path() +
                       "/Formulas\r\ncannot be made: This name belongs to a file, not a folder.\r\n",
                   QStringLiteral("Its folder could not be made (This name belongs to a file, not a folder)"));
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas")), "mine");
}

// A copy of the program the user may not write, with its shipped folders:
// the folders it lacks cannot be made.
TEST_F(UnmadeWorkingFolders, AReadOnlyProgramFolder) {
    for (const char* shipped : {"Lists", "Examples", "Graphics", "Graph3D"})
        QDir().mkdir(folder.Path() + u'/' + QLatin1String(shipped));
    test::ScopedReadOnlyFolder readOnly(folder.Path());
    if (QDir().mkdir(folder.Path() + "/probe")) {
        QDir().rmdir(folder.Path() + "/probe");
        GTEST_SKIP() << "this process writes into a read-only folder (root whose privileges cannot be set aside)";
    }
    Start(false);
    UseFunctionsI();
    const QString p = folder.Path();
    ExpectTheBoxes("\r\n\r\nThe working folders\r\n" + p + "/Formulas\r\n" + p + "/Files\r\n" + p + "/Bitmaps\r\n" +
                       p + "/WMF\r\n" + p + "/Objects\r\ncannot be made: Permission denied.\r\n",
                   QStringLiteral("Its folder could not be made (Permission denied)"));
}

// The windows that read a file of the formula or data folder when they open
// (their saved formulas, a formula library) open without a word when those
// folders could not be made, and make nothing there.
TEST_F(UnmadeWorkingFolders, WindowsReadingTheirFilesAtFirstUseOpenWithoutAWord) {
    folder.WriteFile(QStringLiteral("Formulas"), "mine");
    folder.WriteFile(QStringLiteral("Files"), "mine too");
    Start(false);
    ASSERT_EQ(boxes.Shown().size(), 1u);   // the start's warning
    struct Case {
        const char* item;
        const char* form;
    };
    const Case cases[] = {{"M_3DGitter", "Form110"},          // Files/forxy.fdd
                          {"M_3DFlaechenParam", "Form201"},   // Formulas/forpar.fpd
                          {"M_Formelbibliothek", "Form125"}};  // Formulas/Formbibl.*
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.form), [](Form& form) { form.Close(); });
        test::Trigger(*gMainWindow, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(c.form)});
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Formulas")), "mine");
    EXPECT_EQ(folder.ReadFile(QStringLiteral("Files")), "mine too");
}

}  // namespace
}  // namespace kv
