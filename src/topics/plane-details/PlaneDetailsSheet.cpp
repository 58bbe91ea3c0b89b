// The sheet of "Details of plane": the three points, the point-direction
// and normal forms, the coordinate form, the points on the axes and the
// distance from the origin, copied from the sheet window's labels as they stand.
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/space-parts/SphereSheetParts.h"

namespace kv {

namespace {

using namespace sphere_sheet;
using L = PlaneLabel;

void PlaneDetailsSheet(ReportSurface& page) {
    if (!gPlaneDetailsWindow) return;
    const PlaneDetailsWindow& w = *gPlaneDetailsWindow;
    auto t = [&](L label) { return w.Visible(label)->Caption(); };
    auto point = [&](const char* name, L x, L y, L z) {
        return QString::fromLatin1(name) + QStringLiteral(" (") + t(x) + "/" + t(y) + "/" + t(z) + ")";
    };
    Sheet s(page);
    s.Title(QStringLiteral(" Plane"));
    s.Place(74, 24, 108, QStringLiteral("3-Point-Form : ") + point("P1", L::A_X, L::A_Y, L::A_Z) + "  " +
                             point("P2", L::B_X, L::B_Y, L::B_Z) + "  " + point("P3", L::C_X, L::C_Y, L::C_Z));
    s.Place(52, 152, 154, kArrow);
    s.Place(53, 294, 154, kArrow);
    s.Place(54, 442, 154, kArrow);
    s.Place(75, 152, 169, QStringLiteral("r"));
    s.Place(87, 297, 169, QStringLiteral("a"));
    s.Place(103, 442, 169, QStringLiteral("b"));
    const int columns[3][3] = {{26, 27, 28}, {29, 36, 37}, {38, 39, 40}};
    const L values[3][3] = {{L::X1, L::Y1, L::Z1}, {L::X2, L::Y2, L::Z2}, {L::X3, L::Y3, L::Z3}};
    static constexpr int kLefts[3] = {112, 256, 408};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) s.Place(columns[c][r], kLefts[c], 192 + 32 * r, t(values[c][r]));
    s.Place(18, 24, 224, QStringLiteral("PD-form: "));
    s.Place(55, 117, 366, kArrow);
    s.Place(60, 283, 366, kArrow);
    s.Place(12, 125, 390, QStringLiteral("n"));
    s.Place(15, 289, 390, QStringLiteral("r"));
    // The point column of the normal form is the point of the point-direction form.
    const int normal[2][3] = {{41, 42, 43}, {44, 45, 46}};
    const L normalValues[2][3] = {{L::NX, L::NY, L::NZ}, {L::X1, L::Y1, L::Z1}};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r) s.Place(normal[c][r], kLefts[c], 424 + 32 * r, t(normalValues[c][r]));
    s.Place(22, 24, 456, QStringLiteral("N-form: "));
    s.Place(66, 24, 560, QStringLiteral("Coordinate-form of this plane : ") + t(L::Formel));
    s.Place(68, 24, 624, QStringLiteral("Intersection points with the axis:"));
    s.Place(69, 24, 656, QStringLiteral("Sx : ") + t(L::SX));
    s.Place(70, 24, 688, QStringLiteral("Sy : ") + t(L::SY));
    s.Place(71, 24, 720, QStringLiteral("Sz : ") + t(L::SZ));
    s.Place(73, 24, 784, QStringLiteral("Distance from origin : ") + t(L::Ursprung));
}

const ReportRegistration kKind{
    ResultsReportKind{kReportPlaneDetails, RowSource::OnePass, nullptr, nullptr, &PlaneDetailsSheet}};

}  // namespace

}  // namespace kv
