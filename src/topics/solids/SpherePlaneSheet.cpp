// The sheet of "Sphere - Plane": the sphere in normal form (and its four
// points when it was given by them), the plane, the point P with its plane,
// the tangent planes, the status, the perpendicular point and the circle.
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/solids/SphereSheetSphere.h"
#include "topics/space-parts/SphereSheetParts.h"
#include "topics/solids/SpherePlaneWindow.h"

namespace kv {

namespace {

using namespace sphere_sheet;

// Copies what the window holds: inputs come from the edit fields, results from the label captions.
// Nothing is calculated here, so a result that Calculate left empty prints as its heading alone.
// With no window open the page gets no content.
void SpherePlaneSheet(ReportSurface& page) {
    if (!gSpherePlaneWindow) return;
    const SpherePlaneWindow& w = *gSpherePlaneWindow;
    Sheet s(page);
    s.Title(QStringLiteral("SPHERE / PLANE"));
    PlaceSphere(s, w.SphereInput, QStringLiteral("n ="));
    s.Heading(58, 24, 360, QStringLiteral("PLANE:"));
    s.Place(98, 122, 402, kArrow);
    s.Place(99, 266, 402, kArrow);
    s.Place(41, 122, 424, QStringLiteral("n"));
    s.Place(44, 266, 424, QStringLiteral("r1"));
    static constexpr int kLeft[3] = {42, 43, 113}, kRight[3] = {45, 46, 114};
    // Row r pairs component r of the normal with component r of the point r1, which lies three
    // fields further on: r = 2 reads fields 2 and 5 and stands at 456 + 64 = 520.
    for (std::size_t r = 0; r < 3; ++r) {
        const int top = 456 + 32 * static_cast<int>(r);
        s.Place(kLeft[r], 112, top, EditValue(w.PlaneEdits[r]));
        s.Place(kRight[r], 256, top, EditValue(w.PlaneEdits[r + 3]));
    }
    s.Heading(67, 24, 592, QStringLiteral("POINT:"));
    s.Place(68, 24, 624,
            QStringLiteral("P (") + EditValue(w.Ed_Pkt_X) + QLatin1Char('/') + EditValue(w.Ed_Pkt_Y) + QLatin1Char('/') +
                EditValue(w.Ed_Pkt_Z) + QStringLiteral(")    ") + w.Lbl_Pol_Tang->Caption());
    s.Place(69, 24, 656, QStringLiteral("Equation Point: ") + w.Lbl_Punkt->Caption());
    s.Heading(71, 24, 720, QStringLiteral("Tangential/Polar planes:"));
    static constexpr int kPlanes[4] = {72, 73, 115, 116};
    // Calculate fills these captions only for a sphere given by four points; in normal form each
    // row ends after its label. The last row stands at 752 + 96 = 848, one step of 32 above the
    // status.
    for (std::size_t k = 0; k < 4; ++k) {
        s.Place(kPlanes[k], 24, 752 + 32 * static_cast<int>(k),
                w.Lbl_Ebene[k]->Caption() + QStringLiteral("   ") + w.Lbl_Erg_Eb[k]->Caption());
    }
    s.Place(117, 24, 880, w.Lbl_Schnitt->Caption());
    s.Place(118, 24, 912, QStringLiteral("Perpendicular point: ") + w.Lbl_Lot_Erg->Caption());
    s.Place(119, 24, 944, QStringLiteral(" Radius of intersection circle: ") + w.Lbl_Schnitt_Erg->Caption());
}

// The id is the one the window's print menu item hands to PrintReport, so both have to change
// together.
const ReportRegistration kKind{
    ResultsReportKind{kReportSpherePlane, RowSource::OnePass, nullptr, nullptr, &SpherePlaneSheet}};

}  // namespace

}  // namespace kv
