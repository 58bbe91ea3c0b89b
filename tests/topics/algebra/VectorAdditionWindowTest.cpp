// The numerical vector addition window from the main menu: its examples with
// both operators (hand computation), "&Use result" with its range check and
// after nothing was calculated, "&Delete all", and the sheet read back from
// the PDF.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/algebra/VectorAdditionWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class VectorAdditionWindowTest : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(VectorAdditionWindow&)>& steps) {
        InMenuWindow("M_VektorAdditionNum", "Form17", gVectorAdditionWindow, steps);
    }
    static QString C(const VectorAdditionWindow& w) {
        return w.Lbl_X->Caption() + u'|' + w.Lbl_Y->Caption() + u'|' + w.Lbl_Z->Caption();
    }
    static QString Lengths(const VectorAdditionWindow& w) {
        return w.Lbl_Betrag1->Caption() + u'|' + w.Lbl_Betrag2->Caption() + u'|' + w.Lbl_BetragGes->Caption();
    }
    static QString A(const VectorAdditionWindow& w) {
        return Trim(w.Ed_1->Text()) + u'|' + Trim(w.Ed_2->Text()) + u'|' + Trim(w.Ed_3->Text());
    }
    // The user steps the operation box to item `index` with the arrow keys.
    static void ChooseOperation(VectorAdditionWindow& w, int index) {
        w.Cb_Addi->setFocus();
        while (w.Cb_Addi->ItemIndex() != index)
            QTest::keyClick(w.Cb_Addi, w.Cb_Addi->ItemIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    // The equation row of the printed sheet: the factor of b with its
    // operator and the three components of c, as the preview shows them.
    static QString PrintedEquation(VectorAdditionWindow& w) {
        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        if (capture.documents.size() != 1 || capture.documents[0].Pages.empty()) return QStringLiteral("no page");
        const ReportDocument& doc = capture.documents[0];
        const auto text = [&doc](const char* name) { return test::TextsOf(doc, name).value(0); };
        return Trim(text("QRLabel104")) + QStringLiteral(" = (") + text("QRLabel89") + QStringLiteral(", ") +
               text("QRLabel38") + QStringLiteral(", ") + text("QRLabel39") + u')';
    }
    // The components of a on the printed sheet.
    static QString PrintedA(VectorAdditionWindow& w) {
        test::PreviewCapture capture;
        test::Trigger(w, "Ausdrucken1");
        if (capture.documents.size() != 1 || capture.documents[0].Pages.empty()) return QStringLiteral("no page");
        const ReportDocument& doc = capture.documents[0];
        const auto text = [&doc](const char* name) { return test::TextsOf(doc, name).value(0); };
        return text("QRLabel87") + u'|' + text("QRLabel26") + u'|' + text("QRLabel27");
    }
};

// Another operation chosen by the user empties c and disables "&Use result",
// so neither a stale c can be taken over nor the printed sheet put the result
// of the old operation behind the new operator; the focus moves on to
// "&Calculate", and the next calculation uses the new operation.
TEST_F(VectorAdditionWindowTest, ChoosingAnotherOperationDropsTheOldResult) {
    InWindow([&](VectorAdditionWindow& w) {
        QApplication::setActiveWindow(&w);
        test::Trigger(w, "Beispiel21");    // 5 (5, -1, 6) + 1 (3, 2, -6)
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(C(w), QStringLiteral("28|-3|24"));
        EXPECT_EQ(PrintedEquation(w), QStringLiteral("+1.000 * = (28, -3, 24)"));
        ChooseOperation(w, 1);
        EXPECT_EQ(w.Cb_Addi->Text(), QStringLiteral("-"));
        EXPECT_EQ(C(w), QStringLiteral("||"));
        EXPECT_FALSE(w.Btn_Ergebnis->isEnabled());
        EXPECT_TRUE(w.Btn_Berechnen->hasFocus());
        EXPECT_EQ(PrintedEquation(w), QStringLiteral("-1.000 * = (, , )"));
        test::Click(w, "Btn_Berechnen");   // 5 (5, -1, 6) - 1 (3, 2, -6)
        EXPECT_EQ(C(w), QStringLiteral("22|-7|36"));
        EXPECT_TRUE(w.Btn_Ergebnis->isEnabled());
        EXPECT_EQ(PrintedEquation(w), QStringLiteral("-1.000 * = (22, -7, 36)"));
        test::Click(w, "Btn_Ergebnis");    // a := (22, -7, 36)
        test::Click(w, "Btn_Berechnen");   // 5 (22, -7, 36) - 1 (3, 2, -6)
        EXPECT_EQ(C(w), QStringLiteral("107|-37|186"));
        ChooseOperation(w, 0);
        EXPECT_EQ(C(w), QStringLiteral("||"));
        EXPECT_EQ(PrintedEquation(w), QStringLiteral("+1.000 * = (, , )"));
        test::Click(w, "Btn_Berechnen");   // 5 (22, -7, 36) + 1 (3, 2, -6)
        EXPECT_EQ(C(w), QStringLiteral("113|-33|174"));
        EXPECT_EQ(PrintedEquation(w), QStringLiteral("+1.000 * = (113, -33, 174)"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(VectorAdditionWindowTest, ExamplesAndTakingTheResultOver) {
    InWindow([&](VectorAdditionWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Numerical vector addition"));
        EXPECT_EQ(w.Lbl_Betrag1->Caption(), QStringLiteral("Lbl_Betrag1"));
        EXPECT_FALSE(w.Lbl_Betrag1->isVisibleTo(&w));
        // Nothing calculated: the empty result cannot be taken over.
        test::Click(w, "Btn_Ergebnis");
        EXPECT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(A(w).toStdString(), "0.000|0.000|0.000");
        test::Trigger(w, "Beispiell11");   // a (-1, 2, 2), b (-1, 3, -3), factors 1
        EXPECT_EQ(C(w), QStringLiteral("-2|5|-1"));
        EXPECT_EQ(Lengths(w), QStringLiteral("3.000|4.359|5.477"));
        test::Trigger(w, "Beispiel21");    // a (5, -1, 6), b (3, 2, -6), factors 5, 1
        EXPECT_EQ(C(w), QStringLiteral("28|-3|24"));
        EXPECT_EQ(Lengths(w), QStringLiteral("7.874|7.000|37.000"));
        ChooseOperation(w, 1);
        EXPECT_EQ(C(w), QStringLiteral("||"));
        EXPECT_FALSE(w.Btn_Ergebnis->isEnabled());
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(C(w), QStringLiteral("22|-7|36"));
        ChooseOperation(w, 0);
        test::Click(w, "Btn_Berechnen");
        test::Click(w, "Btn_Ergebnis");
        EXPECT_EQ(A(w), QStringLiteral("28.000|-3.000|24.000"));
        EXPECT_FALSE(w.Btn_Ergebnis->isEnabled());
        EXPECT_EQ(C(w), QStringLiteral("||"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(C(w), QStringLiteral("143|-13|114"));
        test::Snapshot(w, QStringLiteral("vector-addition"));
        // A component above 9999999 or below -999999 stays where it is.
        w.Ed_7->SetText(QStringLiteral("9999"));
        w.Ed_1->SetText(QStringLiteral("999999"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_X->Caption(), QStringLiteral("9998990004"));
        test::Click(w, "Btn_Ergebnis");
        EXPECT_EQ(Trim(w.Ed_1->Text()), QStringLiteral("999999.000"));
        w.Ed_1->SetText(QStringLiteral("-999999"));
        test::Click(w, "Btn_Berechnen");
        test::Click(w, "Btn_Ergebnis");
        EXPECT_EQ(Trim(w.Ed_1->Text()), QStringLiteral("-999999.000"));
        test::Click(w, "Btn_Alles_Loesch");
        EXPECT_EQ(C(w), QStringLiteral("0|0|0"));
        EXPECT_EQ(A(w), QStringLiteral("0.000|0.000|0.000"));
        EXPECT_EQ(Trim(w.Ed_7->Text()), QStringLiteral("1.000"));
        EXPECT_FALSE(w.Lbl_Betrag1->isVisibleTo(&w));
    });
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 46);
    EXPECT_TRUE(boxes.Shown()[1].Text.endsWith(QStringLiteral("Result too high for far operations ! ")));
    EXPECT_TRUE(boxes.Shown()[2].Text.endsWith(QStringLiteral("Result too low for far operations ! ")));
}

// 3 (0.1, 0.2, 0.3) - (0.3, 0.6, 0.9), typed as a user types it, is the
// zero vector up to the noise of binary fractions (0.1 has no exact binary
// value). Taken over as a it shows (0, 0, 0) at the fields' three decimals,
// without a sign, is printed so, and the next Calculate works with that a:
// 3 (0, 0, 0) - (0.3, 0.6, 0.9) = (-0.3, -0.6, -0.9), with
// |b| = |c| = sqrt(0.09 + 0.36 + 0.81) = sqrt(1.26) = 1.1225.
TEST_F(VectorAdditionWindowTest, AResultOfRoundingNoiseIsTakenOverAsZero) {
    InWindow([&](VectorAdditionWindow& w) {
        QApplication::setActiveWindow(&w);
        const char* typed[][2] = {{"Ed_7", "3"},   {"Ed_1", "0.1"}, {"Ed_2", "0.2"}, {"Ed_3", "0.3"},
                                  {"Ed_8", "1"},   {"Ed_4", "0.3"}, {"Ed_5", "0.6"}, {"Ed_6", "0.9"}};
        for (const auto& [field, text] : typed) test::TypeInto(w, field, QString::fromLatin1(text));
        ChooseOperation(w, 1);
        test::Click(w, "Btn_Berechnen");
        for (const Label* component : {w.Lbl_X, w.Lbl_Y, w.Lbl_Z})
            EXPECT_LT(std::fabs(static_cast<double>(StrToFloat(component->Caption()))), 1e-15)
                << component->Caption().toStdString();
        test::Click(w, "Btn_Ergebnis");
        EXPECT_EQ(A(w), QStringLiteral("0.000|0.000|0.000"));
        EXPECT_EQ(PrintedA(w), QStringLiteral("0.000|0.000|0.000"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(C(w), QStringLiteral("-0.3|-0.6|-0.9"));
        EXPECT_EQ(Lengths(w), QStringLiteral("0.000|1.122|1.122"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(VectorAdditionWindowTest, TheSheetPrintsToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vectors.pdf"));
    InWindow([&](VectorAdditionWindow& w) {
        test::Trigger(w, "Beispiel21");
        w.Cb_Addi->SetItemIndex(1);
        test::Click(w, "Btn_Berechnen");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("preview-vectors"));
    });
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QString page = test::PdfPageLines(pdf, 1).join(u'|');
    for (const char* expected : {"Numerical vector addition", "5.000", "-1.000", "*", "22", "-7", "36",
                                 "| a | = 7.874", "| b | = 7.000", "| c | = 42.767"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << " in " << page.toStdString();
}

}  // namespace
}  // namespace kv
