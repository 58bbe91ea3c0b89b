// The report of "Rational functions": the function written out from its
// coefficient edits, the range, the asymptote, the poles and a table of
// zeros, extrema and inflection points. Every text is what the window shows
// when the report is made.
#include <algorithm>

#include "core/formula/FormulaText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/RationalFunctionsWindow.h"

namespace kv {

namespace {

constexpr int kFunctionLineSize = 12;
// The extrema and inflection columns stand further left than the layout's
// cells, so that the inflection column's longest line ("None inflection
// points were found") stays on the page.
constexpr int kExtremaLeft = 200;
constexpr int kInflectionLeft = 450;

void AppendTrimmed(QStringList& list, ListBox* box) {
    if (!box) return;
    const Strings& items = box->Items();
    for (int i = 0; i < items.Count(); ++i) list << Trim(items[i]);
}

bool RationalLines(ReportSurface&) {
    RationalFunctionsWindow& w = *gRationalFunctionsWindow;
    AppendTrimmed(*ReportList2, w.Lb_Nullstellen);
    AppendTrimmed(*ReportList3, w.Lb_Hochpunkte);
    AppendTrimmed(*ReportList4, w.Lb_Wendepunkte);
    AppendTrimmed(*ReportList5, w.Lb_Pol);
    // Every column as long as the longest: more poles than points lengthen the table.
    const qsizetype rows = std::max({ReportList2->size(), ReportList3->size(), ReportList4->size(), ReportList5->size()});
    for (QStringList* list : {ReportList2.get(), ReportList3.get(), ReportList4.get(), ReportList5.get()})
        while (list->size() < rows) list->append(QString());
    return true;
}

// The function as the coefficient edits spell it; a coefficient that is no
// number is printed as typed.
QString FunctionText(const RationalFunctionsWindow& w) {
    try {
        return QStringLiteral("(") + FormatRationalNumerator(w) + QStringLiteral(") / (") + FormatRationalDenominator(w) +
               QStringLiteral(")");
    } catch (const ConvertError&) {
        QStringList typed;
        for (const MaskEdit* edit : w.Coefficients()) typed << Trim(edit->Text());
        return typed.join(u' ');
    }
}

QString PolesText() {
    QStringList poles;
    if (RationalPoles) {
        for (const QString& pole : *RationalPoles) poles << FormatNumber5(StrToFloatDef(pole, 0));
    }
    return QStringLiteral("Poles : ") + poles.join(QStringLiteral("  ;  "));
}

void RationalHeader(ReportSurface& page) {
    page.CentreLabel(124);
    page.SetLabelText(124, QStringLiteral("Rational functions"));
    page.SetLabelFontSize(129, kFunctionLineSize);
    if (const RationalFunctionsWindow* w = gRationalFunctionsWindow) {
        page.SetLabelText(129, QStringLiteral("f(x) = ") + FunctionText(*w));
        page.SetLabelText(125, QStringLiteral("Analysis range from x = ") + Trim(w->Ed_Von->Text()) +
                                   QStringLiteral(" to x = ") + Trim(w->Ed_Bis->Text()));
        page.SetLabelText(140, QStringLiteral("Asymptote : ") + w->Lbl_Asymp->Caption());
    }
    page.SetLabelText(141, QStringLiteral("Zeros"));
    page.SetLabelText(147, QStringLiteral("Extrema"));
    page.SetLabelText(149, QStringLiteral("Inflection points"));
    for (int n : {152, 147}) page.SetLabelLeft(n, kExtremaLeft);
    for (int n : {154, 149}) page.SetLabelLeft(n, kInflectionLeft);
    page.SetLabelText(145, PolesText());
    page.SetLabelsEnabled({125, 140, 141, 134, 147, 152, 154, 149, 145, 129}, true);
    page.SetLabelsEnabled({146, 151, 142, 135, 127, 143, 136, 148, 153, 144, 137, 150, 155, 131, 132, 128, 133, 139, 130,
                           126},
                          false);
}

constexpr const char* kTopic = "Rational functions (Form22)";

bool Printed() { return IsFormAssigned(gRationalFunctionsWindow) && ReportTopic == kReportRationalFunctions; }

const ReportRegistration kBlock{ContentBlock{kTopic, 290, &Printed, &RationalLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportRationalFunctions, RowSource::WorkList2, nullptr, &RationalHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 400, &Printed, &WorkList<&ReportList2>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 110, &Printed, &WorkList<&ReportList3>}};
const ReportRegistration kColumn5{CellRow{kTopic, DetailColumn::Column5, 100, &Printed, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
