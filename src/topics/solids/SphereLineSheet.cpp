// The sheet of "Sphere - Straight line": the sphere in normal form (and its
// four points when it was given by them), the line in the window's form and
// the intersection points with the chord length.
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/solids/SphereSheetSphere.h"
#include "topics/space-parts/SphereSheetParts.h"
#include "topics/solids/SphereLineWindow.h"

namespace kv {

namespace {

using namespace sphere_sheet;

void SphereLineSheet(ReportSurface& page) {
    if (!gSphereLineWindow) return;
    const SphereLineWindow& w = *gSphereLineWindow;
    Sheet s(page);
    s.Title(QStringLiteral("SPHERE / STRAIGHT LINE"));
    PlaceSphere(s, w.SphereInput, QStringLiteral(" n = "));
    const bool two = w.Chb_2P->Checked();
    s.Heading(58, 24, 360, two ? QStringLiteral("STRAIGHT LINE through points:") : QStringLiteral("STRAIGHT LINE:"));
    if (!two) {
        s.Place(98, 122, 402, kArrow);
        s.Place(99, 266, 402, kArrow);
    }
    s.Place(41, two ? 117 : 122, 424, two ? QStringLiteral("P1") : QStringLiteral("r"));
    s.Place(44, two ? 261 : 266, 424, two ? QStringLiteral("P2") : QStringLiteral("a"));
    const std::vector<MaskEdit*> line = w.LineEdits();
    static constexpr int kLeft[3] = {42, 43, 113}, kRight[3] = {45, 46, 114};
    for (std::size_t r = 0; r < 3; ++r) {
        const int top = 456 + 32 * static_cast<int>(r);
        s.Place(kLeft[r], 112, top, EditValue(line[r]));
        s.Place(kRight[r], 256, top, EditValue(line[r + 3]));
    }
    s.Place(67, 24, 592, QStringLiteral("Intersection points : ") + w.Lbl_SP1->Caption());
    s.Place(68, 24, 624, QString(24, QLatin1Char(' ')) + w.Lbl_SP2->Caption());
    s.Place(69, 24, 656, QStringLiteral("Chord length :   ") + w.Lbl_Sehne->Caption());
}

const ReportRegistration kKind{
    ResultsReportKind{kReportSphereLine, RowSource::OnePass, nullptr, nullptr, &SphereLineSheet}};

}  // namespace

}  // namespace kv
