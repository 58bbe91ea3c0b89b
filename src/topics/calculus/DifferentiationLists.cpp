// The differentiation reports. Every text is what a control of the window
// shows when the report is made; the report computes nothing.
#include "topics/calculus/DifferentiationLists.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/TextControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/calculus/DifferentiationWindow.h"

namespace kv {

namespace {

constexpr int kFunctionLineSize = 12;
constexpr int kCoordinatesLeft = 450;

// A null edit yields an empty string, so the headers that call this still print their prefix.
QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

// Appends the items in box order after whatever the list already holds; a null box adds nothing.
void AppendTrimmed(QStringList& list, ListBox* box) {
    if (!box) return;
    const Strings& items = box->Items();
    for (int i = 0; i < items.Count(); ++i) list << Trim(items[i]);
}

QString CaptionOf(const Label* label) { return label ? label->Caption() : QString(); }

}  // namespace

// Fills the three work lists from the list boxes, then pads them to the longest. With 3 zeros, 2
// extrema and 1 inflection point, rows is 3 and the lists receive 0, 1 and 2 empty cells. The
// window pointer is dereferenced untested here; kBlock pairs this function with ValuesPrinted,
// which tests it.
bool DifferentiationValueLines(ReportSurface&) {
    DifferentiationWindow& w = *gDifferentiationWindow;
    AppendTrimmed(*ReportList2, w.Lb_Nullstellen);
    AppendTrimmed(*ReportList3, w.Lb_Hochpunkte);
    AppendTrimmed(*ReportList4, w.Lb_Wendepunkte);
    // A shorter column gets empty cells so that every row can be read.
    const qsizetype rows = std::max({ReportList2->size(), ReportList3->size(), ReportList4->size()});
    for (QStringList* list : {ReportList2.get(), ReportList3.get(), ReportList4.get()})
        while (list->size() < rows) list->append(QString());
    return true;
}

// Without a window the texts are skipped, but the font size and the enabled labels are still set.
void DifferentiationValuesHeader(ReportSurface& page) {
    FunctionAnalysisHeadings(page, QStringLiteral("Differentiation"));
    page.SetLabelFontSize(31, kFunctionLineSize);
    if (gDifferentiationWindow) {
        page.SetLabelText(31, QStringLiteral("f(x) = ") + Trimmed(gDifferentiationWindow->Ed_Formel));
        page.SetLabelText(34, QStringLiteral("Analysed range : ") + Trimmed(gDifferentiationWindow->Ed_Von) +
                                  QStringLiteral(" <= x <= ") + Trimmed(gDifferentiationWindow->Ed_Bis));
    }
    page.SetLabelsEnabled({32, 33, 35, 9, 10}, false);
    page.SetLabelsEnabled({31, 4, 5, 7, 8, 2, 34, 6}, true);
}

void IndividualValueAnalysisHeader(ReportSurface& page) {
    page.CentreLabel(124);
    page.SetLabelText(124, QStringLiteral("Differentiation - Individual value analysis"));
    page.SetLabelFontSize(129, kFunctionLineSize);
    page.SetLabelLeft(133, kCoordinatesLeft);
    if (const DifferentiationWindow* w = gDifferentiationWindow) {
        page.SetLabelText(129, QStringLiteral("f(x) = ") + Trimmed(w->Ed_Formel));
        // Each entry ties a report label to its prefix and to the window label whose caption
        // follows it. A new entry also needs its number in the list of enabled labels below. A
        // null source leaves the prefix alone on the line.
        const struct {
            int label;
            const char16_t* prefix;
            const Label* source;
        } lines[] = {
            {133, u"Coordinates : ", w->Lbl_Koord},        {125, u"Function property : ", w->Lbl_Eigenschaft},
            {140, u"Slope : ", w->Lbl_Steig},              {145, u"Tangent : ", w->Lbl_Tang},
            {127, u"Curvature : ", w->Lbl_Kruemm},         {130, u"Centre of curvature : ", w->Lbl_MP},
            {126, u"Type of curvature : ", w->Lbl_Kruemm_art}, {139, u"Kind : ", w->Lbl_Art},
        };
        for (const auto& line : lines)
            page.SetLabelText(line.label, QString::fromUtf16(line.prefix) + CaptionOf(line.source));
    }
    page.SetLabelsEnabled({129, 133, 125, 140, 145, 127, 130, 126, 139}, true);
    page.SetLabelsEnabled({141, 142, 143, 144, 146, 147, 148, 149, 150, 134, 135, 136, 137, 151, 152, 153, 154, 155,
                           131, 132, 128},
                          false);
}

namespace {

constexpr const char* kTopic = "Differentiation values (Form111)";

// The condition shared by the block and its three columns: the window exists and the current topic
// is the value report. It keeps these rows out of reports on other topics.
bool ValuesPrinted() { return IsFormAssigned(gDifferentiationWindow) && ReportTopic == kReportDifferentiationValues; }

const ReportRegistration kBlock{ContentBlock{kTopic, 250, &ValuesPrinted, &DifferentiationValueLines}};
// The rows follow the second work list. That suffices for all three columns because
// DifferentiationValueLines has padded the lists to equal length.
const ReportRegistration kValuesKind{ResultsReportKind{kReportDifferentiationValues, RowSource::WorkList2, nullptr,
                                                       &DifferentiationValuesHeader, nullptr}};
const ReportRegistration kIndividualKind{ResultsReportKind{kReportIndividualValueAnalysis, RowSource::OnePass, nullptr,
                                                           &IndividualValueAnalysisHeader, nullptr}};
// The columns read the lists in the order in which DifferentiationValueLines fills them: zeros,
// extrema, inflection points. Changing the order there changes what each column shows.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 60, &ValuesPrinted, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 90, &ValuesPrinted, &WorkList<&ReportList3>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 80, &ValuesPrinted, &WorkList<&ReportList4>}};

}  // namespace

}  // namespace kv
