// Result list of "Special equations": the expansion the window lists and
// its heading, read when the report form is made and when a page starts.
#include "topics/algebra/BinomialExpansionLists.h"

#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/algebra/BinomialDiophantineWindow.h"

namespace kv {

namespace {

constexpr int kHeaderBandHeight = 80;

}  // namespace

// Appends to ReportList1, which the column registered below reads. The window pointer is used
// without a test, so a caller must have found WindowOpen true.
bool BinomialExpansionLines(ReportSurface&) {
    Strings& items = gBinomialDiophantineWindow->Lb_Ausgabe->Items();
    for (int i = 0; i < items.Count(); ++i) *ReportList1 << Trim(items[i]);
    return true;
}

void BinomialExpansionHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Binomial equations"));
    page.SetLabelText(6, QString());
    page.SetPageHeaderHeight(kHeaderBandHeight);
    // For the first example the line reads "Result of equation  (2*X+1*Y)^2 :"; the blanks after
    // the caption are trimmed and two put back.
    if (gBinomialDiophantineWindow)
        page.SetLabelText(31, Trim(gBinomialDiophantineWindow->Lbl_Gleich->Caption()) + QStringLiteral("  ") +
                                  Trim(gBinomialDiophantineWindow->Lbl_Lsg->Caption()) + QStringLiteral(" :"));
    page.SetLabelsEnabled({2, 31}, true);
    page.SetLabelsEnabled({4, 5, 6, 7, 8, 9, 10, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Special equations (Form114)";

bool WindowOpen() { return IsFormAssigned(gBinomialDiophantineWindow); }

// Constructing these objects at program start does the registering; nothing here reads them later.
// The block and the column must carry the same kTopic, and kReportSpecialEquations is the key that
// the print command of the window names.
const ReportRegistration kBlock{ContentBlock{kTopic, 70, &WindowOpen, &BinomialExpansionLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportSpecialEquations, RowSource::WorkList1, nullptr, &BinomialExpansionHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 350, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
