// The two print commands of the integration methods window, from the main
// menu to the printed page: the title, the function, the method and the
// range, the headings and the table of the chosen method in its order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "graph2d/state/GraphState.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/IntegrationMethods.h"
#include "topics/calculus/IntegrationMethodsWindow.h"

namespace kv {
namespace {

class IntegrationMethodReports : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    }
    void InWindow(const std::function<void(IntegrationMethodsWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form223"), [&](Form& f) {
            steps(static_cast<IntegrationMethodsWindow&>(f));
            if (gIntegrationMethodsWindow) gIntegrationMethodsWindow->Close();
        });
        test::Trigger(*gMainWindow, "M_IntMethoden");
        test::ProcessDeferredDeletes();
    }
    QTemporaryDir dir_;
};

TEST_F(IntegrationMethodReports, EachCommandPrintsTheTableOfItsMethod) {
    struct Case {
        const char* item;
        const char* method;
    };
    const Case cases[] = {{"Verfahren11", "Rectangular method (Upper sums)"}, {"Verfahren12", "Trapezoidal method"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QString pdf = dir_.filePath(QString::fromLatin1(c.item) + QStringLiteral(".pdf"));
        QStringList rows;
        int windows = 0;
        InWindow([&](IntegrationMethodsWindow& w) {
            test::Trigger(w, "Beispielnumerisch1");
            EXPECT_EQ(ExampleRunning, 0);
            EXPECT_FALSE(w.OnFirstPage());
            const ListBox* table = QByteArray(c.item) == "Verfahren11" ? w.Lb_Links : w.Lb_Rechts;
            for (int i = 0; i < table->count(); ++i) rows << table->item(i)->text();
            windows = test::PrintPreviewToPdf([&] { test::Trigger(w, c.item); }, pdf, QString::fromLatin1(c.item)).Windows;
        });
        EXPECT_EQ(windows, 1);
        ASSERT_EQ(rows.size(), 10);
        const QStringList lines = test::PdfPageLines(pdf, 1);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("Integration methods"));
        QStringList expected{QStringLiteral("f(x) = COS(X)-X^2 Method : ") + QString::fromLatin1(c.method),
                             QStringLiteral("Range from x = 0.000 to x = 2.000"),
                             QStringLiteral("Step count Value")};
        // The step count in the first column, the value under "Value".
        for (const QString& row : rows) expected << QString(row).replace(u'\t', u' ');
        test::ExpectInOrder(lines, expected);
    }
}

// Before a calculation the table is empty: a report without rows has no
// page, so no empty preview opens and nothing is printed.
TEST_F(IntegrationMethodReports, BeforeACalculationNoEmptyPreviewOpens) {
    const QString pdf = dir_.filePath(QStringLiteral("empty.pdf"));
    test::PreviewShown shown;
    InWindow([&](IntegrationMethodsWindow& w) {
        EXPECT_EQ(w.Lb_Links->count(), 0);
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Verfahren11"); }, pdf);
    });
    EXPECT_EQ(shown.Windows, 0);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace kv
