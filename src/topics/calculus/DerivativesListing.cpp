// The listing of the symbolic derivatives (or the primitive): the lines of
// the window's print memo under the function.
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit184.h"

namespace kv {

namespace {

Strings& DerivativeLines() {
    Memo* memo = OpenedWindow(Form184, "Form184").Memo_Druck;
    if (!memo) ListingSourceMissing("Memo_Druck");
    return memo->Lines();
}

QString DerivativeCell(int row) { return ListingCellText(DerivativeLines()[row - 1], row); }

// The title names the primitive while the integrals window is open; the
// function over the lines is a plain line, not a heading.
void DerivativesHeader(ListingSurface& page) {
    PlainListingHeader(page);
    page.SetLabelsEnabled({6}, true);
    page.SetLabelText(1, IsFormAssigned(Form108) ? QStringLiteral("Function and primitive")
                                                 : QStringLiteral("Function and derivatives"));
    page.RemoveLabelFontStyle(6, fsUnderline);
    const Edit* formula = OpenedWindow(Form184, "Form184").Ed_Formel;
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
