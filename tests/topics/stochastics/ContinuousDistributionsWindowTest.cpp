// The continuous distributions window from the main menu: the tables of its
// pages with the input corrections and range messages, the F density of
// large degrees of freedom and the chi-square density of two degrees, the
// graph's values, and the printed table read back from the PDF.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/formula/FormulaState.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MoreControls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/Unit91.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class ContinuousWindow : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(TForm91&)>& steps, const std::function<void(test::ModalScript&)>& more = {}) {
        InMenuWindow("M_Stetig", "Form91", Form91, steps, more);
    }
    static QStringList Rows(const ListBox* list) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }
    static void Set(MaskEdit* e, const char* text) { e->SetText(QString::fromLatin1(text)); }
};

TEST_F(ContinuousWindow, PagesListTheirDensities) {
    InWindow([&](TForm91& w) {
        const QChar sep = FormatSettings.DecimalSeparator;
        const auto dec = [sep](const char* s) { return QString::fromLatin1(s).replace(u'.', sep); };
        // F with a = b = 150 on 0 .. 2: 2.439 at x = 1 (mpmath).
        w.Pg_Cont_1->setCurrentIndex(6);
        Set(w.Ed_Param_a_F, "150");
        Set(w.Ed_Param_b_F, "150");
        Set(w.Ed_Bis[6], "2");
        test::Click(w, "Btn_Berechnen");
        QStringList rows = Rows(w.Lb_Dichte_F);
        ASSERT_EQ(rows.size(), 20);
        EXPECT_EQ(rows[0], QStringLiteral(" 0\tOverflow"));
        EXPECT_EQ(rows[10], QStringLiteral(" 1\t") + dec("2.439"));
        // Chi-square with n = 2: e^(-x/2)/2, so 0.47561 at x = 0.1.
        w.Pg_Cont_1->setCurrentIndex(4);
        Set(w.Ed_Freiheit_Chr, "2");
        test::Click(w, "Btn_Berechnen");
        rows = Rows(w.Lb_Dichte_Chi);
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[1], u' ' + dec("0.1") + u'\t' + dec("0.47561"));
        EXPECT_TRUE(w.Lbl_Formel5->isVisible());
        EXPECT_EQ(w.Lbl_Formel5->Caption(), QStringLiteral("(X^((2/2)-1)*E^(-X/2))/((2^(2/2))*1)"));
        // Student-t with 1 degree of freedom is taken as 3.
        w.Pg_Cont_1->setCurrentIndex(5);
        Set(w.Ed_Freiheit_Stu, "1");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Trim(w.Ed_Freiheit_Stu->Text()), QStringLiteral("3"));
        EXPECT_TRUE(w.Lbl_Formel6->Caption().startsWith(dec("0.3676")));
    });
}

TEST_F(ContinuousWindow, BadRangesAreRefusedWithTheirMessages) {
    InWindow([&](TForm91& w) {
        w.Pg_Cont_1->setCurrentIndex(1);
        Set(w.Ed_Von[1], "2");
        test::Click(w, "Btn_Berechnen");   // from 2 to 1
        Set(w.Ed_Von[1], "0");
        Set(w.Ed_SW[1], "0");
        test::Click(w, "Btn_Berechnen");
        Set(w.Ed_SW[1], "5");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lb_Expo->count(), 0);
    });
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 85);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 84);
    EXPECT_EQ(boxes.Shown()[2].CatalogueIndex, 86);
}

TEST_F(ContinuousWindow, TheTablePrintsToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("continuous.pdf"));
    test::PreviewShown shown;
    InWindow([&](TForm91& w) {
        test::Trigger(w, "Beispiell11");   // exponential, lambda 0.4 on 0 .. 1
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf,
                                        QStringLiteral("preview-continuous"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_GE(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    const QChar sep = FormatSettings.DecimalSeparator;
    for (QString expected : {QStringLiteral("Density of exponential distribution"), QStringLiteral("From x = 0"),
                             QStringLiteral("Function equation f(x) = 0.4*E^(-0.4*X)"), QStringLiteral("0.400000"),
                             QStringLiteral("0.279071")})
        EXPECT_TRUE(page.contains(expected.replace(u'.', sep))) << expected.toStdString() << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
