// The fractions window from the main menu: the shortened results of the
// reported cases, the messages of zero denominators and of a division by
// 0/5, taking a result over, and the sheet read back from the PDF.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/FractionsWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class FractionsWindowTest : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(FractionsWindow&)>& steps) { InMenuWindow("M_Brueche", "Form78", gFractionsWindow, steps); }
    static void Enter(FractionsWindow& w, const char* a1, const char* b1, const char* a2, const char* b2) {
        w.Ed_Zaehl_Li->SetText(QString::fromLatin1(a1));
        w.Ed_Nenn_Li->SetText(QString::fromLatin1(b1));
        w.Ed_Zaehl_Re->SetText(QString::fromLatin1(a2));
        w.Ed_Nenn_Re->SetText(QString::fromLatin1(b2));
    }
    static QString Shortened(const FractionsWindow& w) {
        return w.Lbl_Erg_Zaehler->Caption() + u'/' + w.Lbl_Erg_Nenner->Caption();
    }
};

TEST_F(FractionsWindowTest, ResultsAreShortenedCompletely) {
    // Python fractions: 1/3 + 7/6 = 3/2, 4/1 / 6/1 = 2/3, 1/-10 + 1/2 = 2/5.
    InWindow([&](FractionsWindow& w) {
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

// The results as the user sees them: each of the unreduced and the shortened
// result is a fraction, its numerator over a bar at least as wide as the
// number over its denominator; the "=" between them and the one before the
// decimal value stand on the height of the bars; the shortened result
// stands in the row of the unreduced one, behind it and its "=".
TEST_F(FractionsWindowTest, TheResultsStandAsFractionsInOneRow) {
    InWindow([&](FractionsWindow& w) {
        test::Trigger(w, "Beispiel1");   // 213/126 shortened to 71/42
        ASSERT_EQ(w.Lbl_Erg_Zaehler_un->Caption(), QStringLiteral("213"));
        ASSERT_EQ(Shortened(w), QStringLiteral("71/42"));
        QCoreApplication::processEvents();
        const Label* equalsValue = w.findChild<Label*>(QStringLiteral("Label11"));   // "=" before the value
        ASSERT_NE(equalsValue, nullptr);
        const QImage picture = w.Groupbox1->grab().toImage();
        const auto dark = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) < 110; };
        // The rows between a numerator and its denominator where dark pixels
        // reach from the left of the numerator's text to its right.
        const auto barRows = [&](const Label* numerator, const Label* denominator) {
            const QRect num = numerator->geometry(), den = denominator->geometry();
            const int width = QFontMetrics(numerator->font()).horizontalAdvance(numerator->Caption());
            const int left = num.center().x() - width / 2, right = left + width;
            std::vector<int> rows;
            for (int y = num.bottom() + 1; y < den.top(); ++y) {
                int first = picture.width(), last = -1;
                for (int x = std::max(0, left - 20); x <= std::min(picture.width() - 1, right + 20); ++x)
                    if (dark(x, y)) first = std::min(first, x), last = std::max(last, x);
                if (first <= left && last >= right) rows.push_back(y);
            }
            return rows;
        };
        // The middle of the dark pixels of a label, from top to bottom.
        const auto inkMiddle = [&](const Label* label) {
            const QRect r = label->geometry();
            int top = -1, bottom = -1;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (dark(x, y)) {
                        if (top < 0) top = y;
                        bottom = y;
                    }
            return top < 0 ? -1 : (top + bottom) / 2;
        };
        const struct {
            const char* what;
            const Label *numerator, *denominator, *equals;
        } fractions[] = {{"unreduced", w.Lbl_Erg_Zaehler_un, w.Lbl_Erg_Nenner_un, w.Lbl_Gleich},
                         {"shortened", w.Lbl_Erg_Zaehler, w.Lbl_Erg_Nenner, equalsValue}};
        for (const auto& f : fractions) {
            SCOPED_TRACE(f.what);
            const std::vector<int> bar = barRows(f.numerator, f.denominator);
            ASSERT_FALSE(bar.empty()) << "no fraction bar";
            const int middle = inkMiddle(f.equals);
            ASSERT_GE(middle, 0) << "the = sign shows nothing";
            EXPECT_LE(std::abs(middle - (bar.front() + bar.back()) / 2), 3) << "the = sign points beside the bar";
            EXPECT_GT(f.equals->geometry().left(), f.numerator->geometry().right());
        }
        EXPECT_EQ(w.Lbl_Erg_Zaehler->geometry().top(), w.Lbl_Erg_Zaehler_un->geometry().top());
        EXPECT_GT(w.Lbl_Erg_Zaehler->geometry().left(), w.Lbl_Gleich->geometry().right());
        EXPECT_GT(w.Lbl_Erg_Num->geometry().left(), equalsValue->geometry().right());
        EXPECT_LE(std::abs(inkMiddle(w.Lbl_Erg_Num) - inkMiddle(equalsValue)), 2);
        EXPECT_EQ(w.Lbl_Erg_Num->Caption(), QStringLiteral("1.690476"));
        for (const Label* l : std::initializer_list<const Label*>{w.Lbl_Erg_Zaehler_un, w.Lbl_Erg_Nenner_un, w.Lbl_Erg_Zaehler, w.Lbl_Erg_Nenner,
                               w.Lbl_Erg_Num, equalsValue}) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_TRUE(w.Groupbox1->rect().contains(l->geometry()));
            EXPECT_GE(l->width(), l->sizeHint().width());
        }
        EXPECT_LE(w.frameGeometry().width(), 1024);
    });
}

TEST_F(FractionsWindowTest, TheSheetPrintsToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fractions.pdf"));
    InWindow([&](FractionsWindow& w) {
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
