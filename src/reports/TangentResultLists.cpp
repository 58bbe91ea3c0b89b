// Result list of the tangent window: what its memo shows when the report
// form is made, headed by the function as the user typed it.
#include "reports/TangentResultLists.h"

#include "reports/PlaneFigureLists.h"
#include "reports/ResultsReportState.h"
#include "reports/Unit21.h"
#include "topics/calculus/Unit55.h"

namespace kv {

namespace {

constexpr int kResultsBandHeight = 50;

}  // namespace

bool TangentLines(TForm21& form) {
    form.QRBand1->Height = kResultsBandHeight;
    const TForm55& w = *Form55;
    QStringList& lines = *ReportList1;
    if (w.Memo) lines << w.Memo->Lines().ToStringList();
    // The function text keeps the blanks the user typed around it.
    const QString typed = w.Ed_Formel ? w.Ed_Formel->Text() : QString();
    lines.insert(0, QStringLiteral(" f(x) = ") + typed);
    lines.insert(1, QString());
    return true;
}

void TangentHeader(TForm21& form) {
    form.QRLabel[1]->Caption = QStringLiteral("Tangent - Normal - Secant");
    SingleColumnHeader(form);
}

}  // namespace kv
