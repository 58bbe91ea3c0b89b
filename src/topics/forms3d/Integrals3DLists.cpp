// Lists of the 3D integrals window. Every text is what a control of the
// window shows when the report form is made; the report computes nothing.
#include "topics/forms3d/Integrals3DLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DWindow.h"

namespace kv {

namespace {

// Feeds two reports through static registrations: the numerical results, whose lines
// Integrals3DLines puts into ReportList1, and the saved formulas, fetched by index from the
// window's list box. Both read the window's controls and IntegralKind3D when they are called, so
// the texts follow the state at that moment. ReportTopic decides which column condition can hold,
// and each condition also needs the window to be assigned.
constexpr int kResultsBandHeight = 50;
constexpr int kTitleBandHeight = 40;

}  // namespace

bool Integrals3DLines(ReportSurface&) {
    const Integrals3DWindow& w = *gIntegrals3DWindow;
    const QString upper = Trim(w.Ed_Oben->Text());
    const QString lower = Trim(w.Ed_Unten->Text());
    // Tested before ReportList1 is touched, so a refusal leaves that list as it was.
    if (upper.isEmpty() && lower.isEmpty()) return false;
    QStringList& lines = *ReportList1;
    lines << w.Lb_Ausgabe->Items().ToStringList();
    QStringList head;
    // With both edits filled, kinds 1 and 2 name two functions and another kind gets no heading.
    // With one filled, kind 1 prints it as f(x), whichever edit it came from.
    if (!upper.isEmpty() && !lower.isEmpty()) {
        if (IntegralKind3D == 1)
            head << QStringLiteral(" f1(x) = ") + upper << QStringLiteral(" f2(x) = ") + lower << QString();
        else if (IntegralKind3D == 2)
            head << QStringLiteral(" x = f(k) = ") + upper << QStringLiteral(" y = f(k) = ") + lower << QString();
    } else if (!lower.isEmpty()) {
        if (IntegralKind3D == 1) head << QString() << QStringLiteral(" f(x) = ") + lower << QString();
    } else if (IntegralKind3D == 1) {
        head << QString() << QStringLiteral(" f(x) = ") + upper << QString();
    } else if (IntegralKind3D == 3) {
        head << QStringLiteral(" r = f(w) = ") + upper << QString();
    }
    // The heading goes in front of the whole list although the results were appended first: f1,
    // f2, a blank line, then the results.
    lines = head + lines;
    return true;
}

void Integrals3DHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kResultsBandHeight);
    page.SetLabelText(1, QStringLiteral("Integrals"));
    SingleColumnHeader(page);
}

ListBox* Integrals3DFormulas() { return gIntegrals3DWindow ? gIntegrals3DWindow->Lb_Formeln : nullptr; }

// Needs an open window and an index within the list; its column is registered with a condition
// that tests the window and the topic.
QString Integrals3DFormula(int index) { return gIntegrals3DWindow->Lb_Formeln->Items()[index]; }

void Integrals3DFormulasHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    page.CentreLabel(1);
    switch (IntegralKind3D) {
    case 1: page.SetLabelText(1, QStringLiteral("Saved formulae in explicit form")); break;
    case 2: page.SetLabelText(1, QStringLiteral("Saved formulae in parametric form")); break;
    case 3: page.SetLabelText(1, QStringLiteral("Saved formulae in polar form")); break;
    // A kind outside 1 to 3 leaves label 1 with the text it had.
    default: break;
    }
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 6, 31, 32, 33, 34, 35}, false);
    page.SetLabelsEnabled({2}, true);
}

namespace {

constexpr const char* kResults = "3D integrals: results (Form90)";
constexpr const char* kFormulas = "3D integrals: saved formulas (Form90)";

bool ResultsPrinted() { return IsFormAssigned(gIntegrals3DWindow) && ReportTopic == kReportIntegrals3D; }

const ReportRegistration kBlock{ContentBlock{kResults, 180, &ResultsPrinted, &Integrals3DLines}};
const ReportRegistration kResultsKind{
    ResultsReportKind{kReportIntegrals3D, RowSource::WorkList1, nullptr, &Integrals3DHeader, nullptr}};
const ReportRegistration kFormulasKind{ResultsReportKind{kReportIntegrals3DFormulas, RowSource::FormulaList,
                                                         &Integrals3DFormulas, &Integrals3DFormulasHeader, nullptr}};
const ReportRegistration kFormulasColumn1{
    CellRow{kFormulas, DetailColumn::Column1, 200,
            [] { return IsFormAssigned(gIntegrals3DWindow) && ReportTopic == kReportIntegrals3DFormulas; }, &Integrals3DFormula}};
const ReportRegistration kResultsColumn1{
    CellRow{kResults, DetailColumn::Column1, 280, &ResultsPrinted, &WorkList1WithoutTab}};

}  // namespace

}  // namespace kv
