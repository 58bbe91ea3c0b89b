// The fractions window from the main menu: the shortened results of the
// reported cases, the messages of zero denominators and of a division by
// 0/5, taking a result over, and the sheet read back from the PDF.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/Unit78.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class FractionsWindow : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(TForm78&)>& steps) { InMenuWindow("M_Brueche", "Form78", Form78, steps); }
    static void Enter(TForm78& w, const char* a1, const char* b1, const char* a2, const char* b2) {
        w.Ed_Zaehl_Li->SetText(QString::fromLatin1(a1));
        w.Ed_Nenn_Li->SetText(QString::fromLatin1(b1));
        w.Ed_Zaehl_Re->SetText(QString::fromLatin1(a2));
        w.Ed_Nenn_Re->SetText(QString::fromLatin1(b2));
    }
    static QString Shortened(const TForm78& w) {
        return w.Lbl_Erg_Zaehler->Caption() + u'/' + w.Lbl_Erg_Nenner->Caption();
    }
};

TEST_F(FractionsWindow, ResultsAreShortenedCompletely) {
    // Python fractions: 1/3 + 7/6 = 3/2, 4/1 / 6/1 = 2/3, 1/-10 + 1/2 = 2/5.
    InWindow([&](TForm78& w) {
        Enter(w, "1", "3", "7", "6");
        test::Click(w, "Btn_Addi");
        EXPECT_EQ(Shortened(w), QStringLiteral("3/2"));
        EXPECT_EQ(w.Lbl_Erg_Zaehler_un->Caption() + u'/' + w.Lbl_Erg_Nenner_un->Caption(), QStringLiteral("27/18"));
        Enter(w, "4", "1", "6", "1");
        test::Click(w, "Btn_Divi");
        EXPECT_EQ(Shortened(w), QStringLiteral("2/3"));
        Enter(w, "1", "-10", "1", "2");
        test::Click(w, "Btn_Addi");
        EXPECT_EQ(Shortened(w), QStringLiteral("2/5"));
        Enter(w, "1", "-10", "0", "2");
        test::Click(w, "Btn_Addi");
        EXPECT_EQ(Shortened(w), QStringLiteral("-1/10"));
        // Taking over 71/42 (example addition).
        test::Trigger(w, "Beispiel1");
        EXPECT_EQ(Shortened(w), QStringLiteral("71/42"));
        test::Snapshot(w, QStringLiteral("fractions"));
        test::Click(w, "Btn_Uebernehmen");
        EXPECT_EQ(Trim(w.Ed_Zaehl_Li->Text()), QStringLiteral("71"));
        EXPECT_EQ(Trim(w.Ed_Nenn_Li->Text()), QStringLiteral("42"));
        EXPECT_TRUE(Trim(w.Ed_Zaehl_Re->Text()).isEmpty());
        EXPECT_FALSE(w.Lbl_Erg_Zaehler->isVisible());
        Enter(w, "3", "4", "0", "5");
        test::Click(w, "Btn_Divi");
        Enter(w, "3", "0", "1", "5");
        test::Click(w, "Btn_Addi");
    });
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 101);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 109);
}

TEST_F(FractionsWindow, TheSheetPrintsToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fractions.pdf"));
    InWindow([&](TForm78& w) {
        test::Trigger(w, "Beispiel3");   // 5/14 * 12/9 = 10/21
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("preview-fractions"));
    });
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Calculation with fractions", "Fractions:", "10", "21", "Numerical result : 0"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
