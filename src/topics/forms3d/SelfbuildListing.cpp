// The listing of "3D-Selfbuild": the points or lines the window keeps for
// printing, each object on two rows.
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"
#include "topics/forms3d/Selfbuild3DWindow.h"

namespace kv {

namespace {

const std::array<QStringList, 2>& SelfbuildLists() { return ListingSet(SelfbuildPrintLists, "SelfbuildPrintLists"); }

// Row r: odd rows take the first list, even rows the second, so each
// object's two lines follow one another.
QString SelfbuildCell(int row) {
    const int index = row % 2 == 1 ? row / 2 : row / 2 - 1;
    return ListingCellText(ListingEntry(SelfbuildLists()[row % 2 == 1 ? 0 : 1], index), index);
}

// The heading over the objects: "Lines" or "Points", as the window lists them.
void SelfbuildHeader(ListingSurface& page) {
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10}, false);
    const Selfbuild3DWindow& window = OpenedWindow(gSelfbuild3DWindow, "Form3");
    std::optional<QString> heading;
    if (window.Rb_Linien && window.Rb_Linien->Checked()) heading = QStringLiteral("Lines");
    if (window.Rb_Punkte && window.Rb_Punkte->Checked()) heading = QStringLiteral("Points");
    if (heading) page.SetLabelText(6, *heading);
    page.SetLabelText(1, QStringLiteral("3D-Selfbuild - Coordinate values"));
}

const ReportRegistration kSelfbuild{ListingReportKind{
    .Name = "3D-Selfbuild (Form3)",
    .Kind = kListingSelfbuild,
    .Count = [] { return 2 * static_cast<int>(SelfbuildLists()[0].size()); },
    .ListingHeader = &SelfbuildHeader,
    .ListingCell = &ListingCells<&SelfbuildCell>,
}};

}  // namespace

}  // namespace kv
