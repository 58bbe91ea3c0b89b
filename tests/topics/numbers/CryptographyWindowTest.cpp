// The cryptography window opened from the main menu: the method set-up, the
// examples, the empty code's message, the text files and the print preview.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/settings/ProgramFolder.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/TestHooks.h"
#include "support/FormDriver.h"
#include "topics/numbers/CryptographyWindow.h"

// Drives the cryptography window as a user would: choosing examples, encrypting and decrypting,
// saving, loading and printing. InWindow opens it from the menu, runs the given steps and confirms
// that it is gone afterwards. Memo1 holds the plain text and Memo2 the encrypted one, and each
// direction reads one and fills the other. File dialogs and message boxes are answered from
// scripts prepared before the window opens, and printing is checked both as a finished PDF and as
// a captured report. This helper prints strings legibly when a comparison fails.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class CryptographyWindowTest : public test::TopicReportTest {
protected:
    // The steps run while the window is open. Anything the test needs later, such as the status
    // text, has to be copied out through captured variables.
    void InWindow(const std::function<void(CryptographyWindow&)>& steps) {
        InMenuWindow<CryptographyWindow>("M_Kryptographie", "Form230", gCryptographyWindow, [&](CryptographyWindow& w) {
            // The window is activated, its events handled and its contents painted before the
            // first step, so the steps meet a window that is ready for use.
            QApplication::setActiveWindow(&w);
            QCoreApplication::processEvents();
            w.Repaint();
            steps(w);
        });
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCryptographyWindow, nullptr);
    }
};

TEST_F(CryptographyWindowTest, ExamplesEncryptAndDecryptTurnsThemBack) {
    const struct {
        const char* item;
        const char* label;
        const char* code;
        const char* encrypted;
    } cases[] = {
        {"Beispiel11", "Letter", "D", "WKLV WHAW ZDV HQFUBSWHG ZLWK FDHVDU-FRGH"},
        {"Beispiel21", "Letter", "K", "^RS]*^Ob^*aK]*OXM\\cZ^ON*aS^R*MKO]K\\7MYNO*SX*K]MSS*PY\\W"},
        {"Beispiel31", "Word", "QUAFT", "JBIX MURT BTI YNHKOJTJW MCTM OYAESXHY-CTWU"},
    };
    QString status;
    InWindow([&](CryptographyWindow& w) {
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Cryptography"));
        EXPECT_TRUE(w.Rb_1->Checked());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            // One menu item sets the method, the code and the plain text and also encrypts, so no
            // button has to be pressed before the results are read.
            test::Trigger(w, c.item);
            EXPECT_EQ(w.Label2->Caption(), QString::fromLatin1(c.label));
            EXPECT_EQ(w.Code(), QString::fromLatin1(c.code));
            EXPECT_EQ(w.Memo2->Text(), QString::fromLatin1(c.encrypted));
            // The sentence is remembered before the decryption writes to Memo1, as it is the
            // reference for the way back.
            const QString plain = w.Memo1->Text();
            test::Click(w, "BitBtn1");
            EXPECT_EQ(w.Memo1->Text(), plain);
            test::Snapshot(w, QString::fromLatin1(c.item));
        }
        // Switching the method empties the code.
        w.Rb_1->SetChecked(true);
        // The last example had left the code word QUAFT and the label "Word"; both must give way
        // when a letter method is chosen.
        EXPECT_TRUE(w.Code().isEmpty());
        EXPECT_EQ(w.Label2->Caption(), QStringLiteral("Letter"));
    });
    EXPECT_EQ(status, QStringLiteral(" Cryptography"));
}

TEST_F(CryptographyWindowTest, AnEmptyCodeShowsItsMessage) {
    // Catches the two messages, so the clicks do not wait for a user.
    test::MessageBoxScript boxes;
    InWindow([&](CryptographyWindow& w) {
        w.Memo1->SetText(QStringLiteral("ABC"));
        w.Memo2->SetText(QStringLiteral("XYZ"));
        test::Click(w, "Btn_Berechnen");
        // Without a code the target memo is emptied, so no result of an earlier run stays beside
        // the new input.
        EXPECT_TRUE(w.Memo2->Text().isEmpty());
        // The third method needs a word, which changes the wording of the message; decrypting also
        // changes "Encryption" to "Decryption" in it.
        w.Rb_3->SetChecked(true);
        w.Memo2->SetText(QStringLiteral("XYZ"));
        test::Click(w, "BitBtn1");
        EXPECT_TRUE(w.Memo1->Text().isEmpty());
    });
    // The size is asserted first, because the next lines index the list.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, kMsgCodeRequired);
    EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("For Encryption a code letter is required !"));
    EXPECT_EQ(boxes.Shown()[1].Text.trimmed(), QStringLiteral("For Decryption a code word is required !"));
}

TEST_F(CryptographyWindowTest, SavesAndLoadsTheTexts) {
    test::MessageBoxScript boxes;
    test::DialogScript dialogs;
    const QString saved = QDir(ProgramFolder).filePath(QStringLiteral("Files/secret.txt"));
    const QString broken = QDir(ProgramFolder).filePath(QStringLiteral("Files/missing.txt"));
    // The folder has to exist before the window writes the file into it.
    QDir().mkpath(QFileInfo(saved).path());
    // The answers are used up in the order of the dialogs below: two saves, then three opens, the
    // last of a file that does not exist.
    dialogs.Save(saved).Save(saved).Open(saved).Open(saved).Open(broken);
    // This No answers the question whether the existing file may be overwritten.
    boxes.Answer(mrNo);
    InWindow([&](CryptographyWindow& w) {
        test::Trigger(w, "Beispiel31");
        test::Trigger(w, "Speichern1");     // the encrypted text, under the name as chosen
        test::Trigger(w, "Speichern2");     // the file exists: not overwritten without a yes
        test::Trigger(w, "ffnen2");         // loaded as plain text: both memos emptied first
        // The file still contains the encrypted text of the first save, which now appears as plain
        // text because this menu item loads into Memo1.
        EXPECT_EQ(w.Memo1->Text(), QStringLiteral("JBIX MURT BTI YNHKOJTJW MCTM OYAESXHY-CTWU"));
        EXPECT_TRUE(w.Memo2->Text().isEmpty());
        test::Trigger(w, "ffnen1");
        // Loading into one memo empties the other, so the two never show texts that do not belong
        // together.
        EXPECT_TRUE(w.Memo1->Text().isEmpty());
        EXPECT_EQ(w.Memo2->Text(), QStringLiteral("JBIX MURT BTI YNHKOJTJW MCTM OYAESXHY-CTWU"));
        test::Trigger(w, "ffnen1");         // a file that cannot be read leaves both texts
        EXPECT_TRUE(w.Memo1->Text().isEmpty());
        EXPECT_EQ(w.Memo2->Text(), QStringLiteral("JBIX MURT BTI YNHKOJTJW MCTM OYAESXHY-CTWU"));
    });
    EXPECT_TRUE(QFileInfo::exists(saved));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    // The first box is the question about overwriting, the second names the file that could not be
    // read.
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
    EXPECT_TRUE(boxes.Shown()[1].Text.contains(QStringLiteral("missing.txt"), Qt::CaseInsensitive));
}

TEST_F(CryptographyWindowTest, PrintsMethodCodeAndBothTexts) {
    // The printed page is read back as text with an external tool; without it the test is skipped
    // and not failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // The folder and the PDF in it are removed when this object goes out of scope, so the pages
    // must be read within the test.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cryptography.pdf"));
    test::PreviewShown shown;
    InWindow([&](CryptographyWindow& w) {
        test::Trigger(w, "Beispiel31");
        // The preview is opened by the menu item inside the callback, while the window is still
        // there to supply the texts.
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-cryptography"));
    });
    EXPECT_EQ(shown.Windows, 1);
    // Reading the lines of page 1 makes sense only if the page exists, hence the assertion.
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    EXPECT_EQ(test::PdfPageLines(pdf, 1),
              (QStringList{"Cryptography", "Method: Vigenère-Code", "Word: QUAFT", "Decrypted text:",
                           "THIS TEXT WAS ENCRYPTED WITH VIGENERE-CODE", "Encrypted text:",
                           "JBIX MURT BTI YNHKOJTJW MCTM OYAESXHY-CTWU", "Page : 1"}));
}

TEST_F(CryptographyWindowTest, TwoEmptyTextsPrintTheHeadingsAlone) {
    // The capture is set up before the menu item is triggered, so that it receives the report
    // document; no PDF is needed.
    test::PreviewCapture capture;
    InWindow([&](CryptographyWindow& w) {
        w.Memo1->Clear();
        w.Memo2->Clear();
        test::Trigger(w, "Ausdrucken1");
    });
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    // No example was chosen, so the first method is in force and the code is empty. Printing goes
    // ahead all the same and leaves the place after "Letter:" blank.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel31")), QStringList{QStringLiteral("Method: Caesar-Code (Letters)")});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel33")), QStringList{QStringLiteral("Letter: ")});
    // two blank rows, each heading with a blank row after it, and a blank row between the texts
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" ", " ", " Decrypted text:", " ", " ", " Encrypted text:", " "}));
}

}  // namespace
}  // namespace kv
