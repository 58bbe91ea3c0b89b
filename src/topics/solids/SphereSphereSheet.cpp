// The sheet of "Sphere - Sphere": sphere 1 in normal form (and its four
// points when it was given by them), sphere 2 in normal form, and the centre,
// radius and plane of the intersection circle where the window has them.
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/solids/SphereSheetSphere.h"
#include "topics/space-parts/SphereSheetParts.h"
#include "topics/solids/SphereSphereWindow.h"

namespace kv {

namespace {

using namespace sphere_sheet;

// A result label holds a result once its caption is neither empty nor its own name.
bool HoldsResult(const Label* label) {
    const QString caption = label->Caption();
    return !caption.isEmpty() && caption.compare(label->objectName(), Qt::CaseInsensitive) != 0;
}

QString ResultLine(const Label* fixed, const Label* result) {
    return HoldsResult(result) ? fixed->Caption() + QStringLiteral("  ") + result->Caption() : fixed->Caption();
}

void SphereSphereSheet(ReportSurface& page) {
    if (!gSphereSphereWindow) return;
    const SphereSphereWindow& w = *gSphereSphereWindow;
    Sheet s(page);
    s.Title(QStringLiteral("SPHERE / SPHERE"));
    s.Place(108, 24, 96, QStringLiteral("SPHERE 1:"));
    s.Heading(74, 24, 128, QStringLiteral("Normal form:"));
    const std::array<QString, 4> normal = NormalFormValues(w.SphereInput);
    s.Place(87, 92, 160, normal[0]);
    s.Place(26, 92, 192, normal[1]);
    s.Place(27, 92, 224, normal[2]);
    s.Place(75, 24, 170, kArrow);
    s.Place(17, 24, 192, QStringLiteral(" n = "));
    s.Place(104, 184, 192, QStringLiteral(" r^2 = "));
    s.Place(29, 236, 192, normal[3]);
    if (w.Rb_Punkteform->Checked()) {
        s.Heading(19, 24, 256, QStringLiteral("4-Point-Form:"));
        PlaceFourPoints(s, w.PointEdits);
    }
    s.Heading(58, 24, 360, QStringLiteral("SPHERE 2:"));
    s.Heading(59, 24, 392, QStringLiteral("Normal form:"));
    s.Place(41, 92, 424, EditValue(w.Ed_Norm_X_2));
    s.Place(42, 92, 456, EditValue(w.Ed_Norm_Y_2));
    s.Place(43, 92, 488, EditValue(w.Ed_Norm_Z_2));
    s.Place(20, 24, 434, kArrow);
    s.Place(22, 24, 456, QStringLiteral("n ="));
    s.Place(25, 184, 456, QStringLiteral(" r^2 = "));
    s.Place(45, 236, 456, EditValue(w.Ed_Norm_Rad_2));
    s.Place(66, 24, 560, ResultLine(w.Lbl_Schnitt, w.Lbl_MP));
    s.Place(67, 24, 592, ResultLine(w.Lbl_SR_Li, w.Lbl_Rad));
    s.Place(68, 24, 624, ResultLine(w.Lbl_SE, w.Lbl_Gleich));
}

const ReportRegistration kKind{
    ResultsReportKind{kReportSphereSphere, RowSource::OnePass, nullptr, nullptr, &SphereSphereSheet}};

}  // namespace

}  // namespace kv
