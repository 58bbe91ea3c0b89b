// The printed points of the space grid structures window: "Space grid
// structures - " and the chosen type as the title, then every line of the
// points listing split at its tabs into the columns point, X, Y and Z (the
// listing's own first line is the heading row); the report computes nothing.
#include "core/forms/ReportKind.h"
#include "platform/ui/Controls.h"
#include "reports/ReportBands.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/space-grids/SpaceGridWindow.h"

namespace kv {

namespace {

constexpr const char* kSpaceGrids = "Space grid structures (Form318)";

bool SpaceGridsOpen() { return IsFormAssigned(gSpaceGridWindow); }

bool GridPointTable(ReportSurface&) {
    SplitIntoFourColumns(gSpaceGridWindow->ListBox2->Items().ToStringList());
    return true;
}

void GridPointsHeader(ReportSurface& page) {
    QString name;
    if (gSpaceGridWindow) {
        const int type = gSpaceGridWindow->ListBox1->ItemIndex();
        if (type >= 0 && type < gSpaceGridWindow->ListBox1->Items().Count()) name = gSpaceGridWindow->ListBox1->Items()[type];
    }
    PointTableHeader(page, QStringLiteral("Space grid structures - ") + name);
}

const ReportRegistration kBlock{ContentBlock{kSpaceGrids, 16, &SpaceGridsOpen, &GridPointTable}};
const ReportRegistration kKind{
    ResultsReportKind{kReportSpaceGrids, RowSource::WorkList2, nullptr, &GridPointsHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kSpaceGrids, DetailColumn::Column1, 46,
                                          [] { return SpaceGridsOpen() && ReportTopic == kReportSpaceGrids; },
                                          &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kSpaceGrids, DetailColumn::Column2, 26, &SpaceGridsOpen,
                                          &WorkList<&ReportList3>}};
const ReportRegistration kColumn3{CellRow{kSpaceGrids, DetailColumn::Column3, 8,
                                          [] { return ReportTopic == kReportSpaceGrids; }, &WorkList<&ReportList4>}};
const ReportRegistration kColumn4{CellRow{kSpaceGrids, DetailColumn::Column4, 14,
                                          [] { return ReportTopic == kReportSpaceGrids; }, &WorkList<&ReportList5>}};

}  // namespace

}  // namespace kv
