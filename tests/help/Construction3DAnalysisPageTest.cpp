// The worked example of the page of the property analysis in space (11130)
// is what the analysis window shows. The page's markup cannot reach that
// window (the object dialogs and the analysis of the construction in space
// open beside the 3D window, not over it), so this test does what the page
// describes as a user would: it makes the sphere of the example in its
// dialog, opens "A&nalysis", marks the sphere, clicks "&Characteristics",
// and finds every quoted line of the page's example in the window's list.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "../construction3d/ConstructionFixture.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "construction3d/SpaceObjectAnalysisWindow.h"
#include "construction3d/SpaceDeleteObjectsDialog.h"
#include "platform/ui/Controls.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// The quoted texts of the paragraph after "<h3>Examples</h3>" of the page.
QStringList QuotedExampleLines(const QString& page) {
    QFile file(QStringLiteral(KV_TESTS_SOURCE_DIR "/../data/Help/KVHelp/") + page);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype from = html.indexOf(QStringLiteral("<h3>Examples</h3>"));
    const qsizetype to = html.indexOf(QStringLiteral("</p>"), from);
    if (from < 0 || to < 0) return {};
    QStringList lines;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(html.mid(from, to - from))) lines << m.captured(1);
    return lines;
}

class AnalysisPage3D : public test::ConstructionTest {};

TEST_F(AnalysisPage3D, TheSphereOfTheExampleShowsTheNumbersThePageGives) {
    const QStringList expected = QuotedExampleLines(QStringLiteral("11130.html"));
    ASSERT_GE(expected.size(), 3) << "the page's example quotes the window's lines";
    QStringList shown;
    Run([&](View3DWindow&) {
        Tool("BitBtn4");   // "Sp&here"
        test::Enter(*gSphere3DDialog, {{"Ed_x", "1"}, {"Ed_y", "2"}, {"Ed_z", "2"}, {"Ed_Radius", "3"}});
        Tool("Btn_Analyse");
        ASSERT_NE(gSpaceDeleteObjectsDialog, nullptr);
        gSpaceDeleteObjectsDialog->Lb_Objekte->SetItemIndex(0);
        test::Click(*gSpaceDeleteObjectsDialog, "Btn_Eigenschaft");
        ASSERT_NE(gSpaceObjectAnalysisWindow, nullptr);
        for (int k = 0; k < gSpaceObjectAnalysisWindow->Lb_Objekte->Items().Count(); ++k)
            shown << gSpaceObjectAnalysisWindow->Lb_Objekte->Items()[k].simplified();
        gSpaceObjectAnalysisWindow->Close();
        gSpaceDeleteObjectsDialog->Close();
        test::ProcessDeferredDeletes();
    });
    for (const QString& line : expected)
        EXPECT_TRUE(shown.contains(line.simplified())) << line.toStdString() << " is not in the analysis:\n  "
                                                       << shown.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace
}  // namespace kv
