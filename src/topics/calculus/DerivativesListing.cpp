// The listing of the symbolic derivatives (or the primitive): the lines of
// the window's print memo under the function.
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"

namespace kv {

namespace {

Strings& DerivativeLines() {
    Memo* memo = OpenedWindow(gSymbolicDerivativeWindow, "Form184").Memo_Druck;
    if (!memo) ListingSourceMissing("Memo_Druck");
    return memo->Lines();
}

QString DerivativeCell(int row) { return ListingCellText(DerivativeLines()[row - 1], row); }

// The title names the primitive while the integrals window is open; the
// function over the lines is a plain line, not a heading.
void DerivativesHeader(ListingSurface& page) {
    PlainListingHeader(page);
    page.SetLabelsEnabled({6}, true);
    page.SetLabelText(1, IsFormAssigned(gIntegralsWindow) ? QStringLiteral("Function and primitive")
                                                 : QStringLiteral("Function and derivatives"));
    page.RemoveLabelFontStyle(6, fsUnderline);
    const Edit* formula = OpenedWindow(gSymbolicDerivativeWindow, "Form184").Ed_Formel;
    if (!formula) ListingSourceMissing("Ed_Formel");
    page.SetLabelText(6, QStringLiteral("f(x) = ") + Trim(formula->Text()));
}

const ReportRegistration kDerivatives{ListingReportKind{
    .Name = "Symbolic differentiation (Form184)",
    .Kind = kListingDerivatives,
    .Count = [] { return DerivativeLines().Count(); },
    .ListingHeader = &DerivativesHeader,
    .ListingCell = &ListingCells<&DerivativeCell>,
}};

}  // namespace

}  // namespace kv
