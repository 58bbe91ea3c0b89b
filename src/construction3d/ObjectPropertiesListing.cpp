// The listing of the 3D object analysis: the properties of the object, one a
// row.
#include "construction3d/SpaceObjectAnalysisWindow.h"
#include "platform/ui/Controls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"

namespace kv {

namespace {

Strings& ObjectProperties() { return ListingItems(OpenedWindow(gSpaceObjectAnalysisWindow, "Form188").Lb_Objekte, "Lb_Objekte"); }

QString PropertyCell(int row) { return ListingCellText(ObjectProperties()[row - 1], row); }

const ReportRegistration kObjectProperties{ListingReportKind{
    .Name = "3D object analysis (Form188)",
    .Kind = kListingObjectProperties,
    .Count = [] { return ObjectProperties().Count(); },
    .ListingHeader =
        [](ListingSurface& page) {
            PlainListingHeader(page);
            page.SetLabelText(1, QStringLiteral("Object properties 3D-Object"));
        },
    .ListingCell = &ListingCells<&PropertyCell>,
}};

}  // namespace

}  // namespace kv
