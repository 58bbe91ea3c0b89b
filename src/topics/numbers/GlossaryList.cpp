// The report of the glossary window: the term pairs of its direction in two
// columns under the title of that direction.
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/numbers/GlossaryWindow.h"

namespace kv {

namespace {

constexpr const char* kGlossaryTopic = "Terms English - German (Form336)";
constexpr int kGlossaryPlace = 1140;

bool GlossaryOpen() { return IsFormAssigned(gGlossaryWindow); }

// Every pair goes whole to the first work list and, split at its tab into
// term and translation, to the second and third.
bool GlossaryLines(ReportSurface&) {
    Strings& rows = gGlossaryWindow->ListBox1->Items();
    for (int i = 0; i < rows.Count(); ++i) {
        const QString row = rows[i];
        *ReportList1 << row;
        const qsizetype tab = row.indexOf(u'\t');
        *ReportList2 << (tab < 0 ? row : row.left(tab));
        *ReportList3 << (tab < 0 ? QString() : row.mid(tab + 1));
    }
    return true;
}

void GlossaryHeader(ReportSurface& page) {
    const bool germanFirst = gGlossaryWindow && gGlossaryWindow->RadioButton1->Checked();
    page.SetLabelText(1, germanFirst ? QStringLiteral("Mathematical terms German - English")
                                     : QStringLiteral("Mathematical terms English - German"));
    page.SetLabelText(6, germanFirst ? QStringLiteral("German") : QStringLiteral("English"));
    page.SetLabelText(7, germanFirst ? QStringLiteral("English") : QStringLiteral("German"));
    page.SetLabelsEnabled({2, 6, 7, 4}, true);
    page.SetLabelsEnabled({5, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

const ReportRegistration kGlossaryBlock{ContentBlock{kGlossaryTopic, kGlossaryPlace, &GlossaryOpen, &GlossaryLines}};
const ReportRegistration kGlossaryKind{
    ResultsReportKind{kReportGlossary, RowSource::WorkList2, nullptr, &GlossaryHeader, nullptr}};
const ReportRegistration kGlossaryColumn1{
    CellRow{kGlossaryTopic, DetailColumn::Column1, kGlossaryPlace, &GlossaryOpen, &WorkList<&ReportList2>}};
const ReportRegistration kGlossaryColumn2{
    CellRow{kGlossaryTopic, DetailColumn::Column2, kGlossaryPlace, &GlossaryOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
