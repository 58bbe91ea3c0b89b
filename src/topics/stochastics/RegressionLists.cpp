// Texts of the regression window as it shows them when the report form is
// made; the report computes nothing.
#include "topics/stochastics/RegressionLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/stochastics/RegressionWindow.h"

namespace kv {

namespace {

// The column captions are placed at top 170 in RegressionHeader and have to fit inside this band.
constexpr int kHeaderBandHeight = 190;

// A missing list adds no lines. The blanks that align the numbers in the window are trimmed off,
// since the report places the columns itself.
void AppendTrimmedItems(const ListBox* list, QStringList& lines) {
    if (!list) return;
    for (int i = 0; i < list->count(); ++i) lines << Trim(list->item(i)->text());
}

}  // namespace

QString RegressionTypeText(const QString& item) {
    const QString t = Trim(item);
    // For "Y = M*X+N            linear" the double blank is found at 9, so p is 10: left(10) keeps
    // one blank after the model, and mid(9) trims to "linear". Without a double blank p is 0, the
    // model is empty and the whole text goes into the brackets.
    const qsizetype p = t.indexOf(QStringLiteral("  ")) + 1;   // 0: no double blank
    const QString model = t.left(p);
    const QString name = Trim(p > 0 ? t.mid(p - 1) : t);
    return model + QStringLiteral("   (") + name + QLatin1Char(')');
}

// Dereferences the window without a test, so it may run only while the window exists; the block
// registered below names that condition.
bool RegressionLines(ReportSurface&) {
    AppendTrimmedItems(gRegressionWindow->Lb_XWerte, *ReportList2);
    AppendTrimmedItems(gRegressionWindow->Lb_YWerte, *ReportList3);
    return true;
}

void RegressionHeader(ReportSurface& page) {
    page.SetWidePageHeaderHeight(kHeaderBandHeight);
    page.SetLabelText(124, QStringLiteral("Regression"));
    page.CentreLabel(124);
    // Without the window the three labels that depend on it are left as they are, while the fixed
    // captions and the enabling below still take place.
    if (gRegressionWindow) {
        const ListBox* kinds = gRegressionWindow->Lb_Regress_Art;
        const QString item = kinds && kinds->currentItem() ? kinds->currentItem()->text() : QString();
        page.SetLabelText(129, QStringLiteral("Type of regression : ") + RegressionTypeText(item));
        page.SetLabelText(125, QStringLiteral("Regression function : ") +
                                   (gRegressionWindow->Lbl_Regress ? ComputedLabelText(*gRegressionWindow->Lbl_Regress) : QString()));
        page.SetLabelText(140, QStringLiteral("Number of values: ") +
                                   (gRegressionWindow->Lbl_Rechts ? Trim(gRegressionWindow->Lbl_Rechts->Caption()) : QString()));
    }
    page.SetLabelText(141, QStringLiteral("X-Values"));
    page.SetLabelLeft(141, 15);
    page.SetLabelTop(141, 170);
    page.SetLabelText(142, QStringLiteral("Y-Values"));
    page.SetLabelLeft(142, 200);
    page.SetLabelTop(142, 170);
    page.SetLabelsEnabled({124, 129, 125, 140, 141, 142, 134, 135}, true);
    page.SetLabelsEnabled({126, 127, 128, 130, 131, 132, 133, 136, 137, 139, 143, 144, 145, 146, 147, 148, 149, 150,
                           151, 152, 153, 154, 155},
                          false);
}

namespace {

constexpr const char* kTopic = "Regression (Form37)";

// The work lists are not tied to this topic, so the cells ask for the regression report as well as
// for an open window.
bool Printed() { return IsFormAssigned(gRegressionWindow) && ReportTopic == kReportRegression; }

const ReportRegistration kBlock{ContentBlock{kTopic, 260, [] { return IsFormAssigned(gRegressionWindow); }, &RegressionLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportRegression, RowSource::WorkList2, nullptr, &RegressionHeader, nullptr}};
// Column 1 takes the x texts and column 2 the y texts, matching the order in which RegressionLines
// fills lists 2 and 3.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 370, &Printed, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 100, &Printed, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
