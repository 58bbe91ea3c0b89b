// The printed points of the space grid structures window: the chosen type in
// the title, one line per line of the points listing.
#include "core/forms/ReportKind.h"
#include "platform/ui/Controls.h"
#include "reports/ReportBands.h"
#include "reports/ReportRegistry.h"
#include "topics/space-grids/Unit318.h"

namespace kv {

namespace {

ListBox* GridPointLines() { return Form318 ? Form318->ListBox2 : nullptr; }

QString GridPointLine(int index) { return Form318->ListBox2->Items()[index]; }

void GridPointsHeader(ReportSurface& page) {
    const int type = Form318 ? Form318->ListBox1->ItemIndex() : -1;
    const QString name = type >= 0 ? Form318->ListBox1->Items()[type] : QString();
    SavedFormulasHeader(page, QStringLiteral("Space grid structures - ") + name);
}

const ReportRegistration kKind{
    ResultsReportKind{kReportSpaceGrids, RowSource::FormulaList, &GridPointLines, &GridPointsHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{"Space grid structures (Form318)", DetailColumn::Column1, 1080,
                                          [] { return ReportTopic == kReportSpaceGrids; }, &GridPointLine}};

}  // namespace

}  // namespace kv
