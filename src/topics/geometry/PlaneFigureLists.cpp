// Lines of the plane figure windows: every value is the text a control of the
// window shows when the report form is made; the report computes nothing.
#include "topics/geometry/PlaneFigureLists.h"

#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/geometry/Unit68.h"
#include "topics/geometry/Unit69.h"
#include "topics/geometry/Unit70.h"

namespace kv {

namespace {

// The band that holds only the title.
constexpr int kTitleBandHeight = 60;

// What a number edit holds, without the blanks of its mask.
QString EditValue(const MaskEdit* edit) { return Trim(edit->Text()); }

// A result label as the window shows it; empty before the first calculation.
QString LabelText(const Label* label) { return label->Caption(); }

// The lines both triangle windows print alike: perimeter, the two radii,
// the two centres and the three bisectors, each group ending in an empty line.
template <typename Window>
void AppendPerimeterCentresAndBisectors(QStringList& lines, const Window& w) {
    lines << QStringLiteral("Perimeter p: ") + LabelText(w.Lbl_Umfang) << QString()
          << QStringLiteral("Inradius r: ") + LabelText(w.Lbl_Inkreis)
          << QStringLiteral("Circumradius R: ") + LabelText(w.Lbl_Umkreis)
          << QStringLiteral("Incentre I") + LabelText(w.Lbl_MP_In)
          << QStringLiteral("Circumcentre O") + LabelText(w.Lbl_MP_UM) << QString()
          << QStringLiteral("Bisector on side a ba: ") + LabelText(w.Lbl_WH_A)
          << QStringLiteral("Bisector on side b bb: ") + LabelText(w.Lbl_WH_B)
          << QStringLiteral("Bisector on side c bc: ") + LabelText(w.Lbl_WH_C) << QString();
}

}  // namespace

bool EllipsePolygonLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const TForm70& w = *Form70;
    if (w.Rb_Ellipse->Checked()) {
        lines << QStringLiteral("Major axis a: ") + EditValue(w.Ed_Halb_A)
              << QStringLiteral("Minor axis b: ") + EditValue(w.Ed_Halb_B)
              << QStringLiteral("Eccentricity linear e: ") + EditValue(w.Ed_Lin_Exz)
              << QStringLiteral("Eccentricity num. eta: ") + EditValue(w.Ed_Num_Exz)
              << QStringLiteral("Area A: ") + EditValue(w.Ed_Flaeche_Ellipse) + QStringLiteral(" SU")
              << QStringLiteral("Parameter p: ") + EditValue(w.Ed_HalbParam)
              << QStringLiteral("Perimeter p: ") + LabelText(w.Lbl_Umfang_Ellipse);
    }
    if (w.Rb_N_Eck->Checked()) {
        lines << QStringLiteral("Count of edges n: ") + EditValue(w.Ed_Ecken_n)
              << QStringLiteral("Circumradius R: ") + EditValue(w.Ed_Ru)
              << QStringLiteral("Inradius r: ") + LabelText(w.Lbl_ri)
              << QStringLiteral("Side s: ") + LabelText(w.Lbl_Seite)
              << QStringLiteral("Interior angle phi: ") + LabelText(w.Lbl_Zentri)
              << QStringLiteral("Area A: ") + LabelText(w.Lbl_Flaeche) + QStringLiteral(" SU")
              << QStringLiteral("Sum of angles : ") + LabelText(w.LbL_Innenwinkelsumme)
              << QStringLiteral("Sum of diagonlas nd: ") + LabelText(w.Lbl_Diag_Zahl)
              << QStringLiteral("Perimeter p: ") + LabelText(w.Lbl_Umfang);
    }
    return true;
}

void EllipsePolygonHeader(ReportSurface& page) {
    // Printed from the window itself, which is open while its preview runs.
    if (Form70) {
        if (Form70->Rb_Ellipse->Checked()) page.SetLabelText(1, QStringLiteral("Ellipse"));
        if (Form70->Rb_N_Eck->Checked()) page.SetLabelText(1, QStringLiteral("Polygon"));
    }
    SingleColumnHeader(page);
}

bool RightTriangleLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const TForm68& w = *Form68;
    lines << QStringLiteral("Side a: ") + EditValue(w.Ed_a) << QStringLiteral("Side b: ") + EditValue(w.Ed_b)
          << QStringLiteral("Side c: ") + EditValue(w.Ed_c) << QStringLiteral("Altitude h: ") + EditValue(w.Ed_h)
          << QStringLiteral("Hyp. segment p: ") + EditValue(w.Ed_p)
          << QStringLiteral("Hyp. segment q: ") + EditValue(w.Ed_q) << QString()
          << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_alpha) + u'\u00B0'
          << QStringLiteral("Angle beta: ") + EditValue(w.Ed_Beta) + u'\u00B0' << QString()
          << QStringLiteral("Area A: ") + EditValue(w.Ed_Flaeche) + QStringLiteral(" SU") << QString();
    AppendPerimeterCentresAndBisectors(lines, w);
    lines << QStringLiteral("Median on side a ma: ") + LabelText(w.Lbl_SH_B)
          << QStringLiteral("Median on side b mb: ") + LabelText(w.Lbl_SH_A)
          << QStringLiteral("Median on side c mc: ") + LabelText(w.Lbl_SH_C) << QString()
          << QStringLiteral("Exradius side a ra: ") + LabelText(w.Lbl_Ankr_A)
          << QStringLiteral("Exradius side b rb: ") + LabelText(w.Lbl_Ankr_B)
          << QStringLiteral("Exradius side c rc: ") + LabelText(w.Lbl_Ankr_C);
    return true;
}

bool GeneralTriangleLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const TForm69& w = *Form69;
    if (w.Rg_Linie_Winkel->Checked()) {
        lines << QStringLiteral("Side a: ") + EditValue(w.Ed_a) << QStringLiteral("Side b: ") + EditValue(w.Ed_b)
              << QStringLiteral("Side c: ") + EditValue(w.Ed_c) << QString()
              << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_alpha) + u'\u00B0'
              << QStringLiteral("Angle beta: ") + EditValue(w.Ed_Beta) + u'\u00B0'
              << QStringLiteral("Angle gamma: ") + EditValue(w.Ed_Gamma) + u'\u00B0' << QString();
    }
    if (w.Rg_Drei_Punkte->Checked()) {
        auto point = [](const char* name, const MaskEdit* x, const MaskEdit* y) {
            return QStringLiteral("Point ") + QLatin1String(name) + QStringLiteral(" : (") + EditValue(x) + u'/' +
                   EditValue(y) + u')';
        };
        lines << point("A", w.Ed_A_X, w.Ed_A_Y) << point("B", w.Ed_B_X, w.Ed_B_Y) << point("C", w.Ed_C_X, w.Ed_C_Y)
              << QString();
    }
    lines << QStringLiteral("Area A: ") + LabelText(w.Lbl_Flaeche) + QStringLiteral(" SU") << QString();
    AppendPerimeterCentresAndBisectors(lines, w);
    lines << QStringLiteral("Median on side a ma: ") + LabelText(w.Lbl_SH_A)
          << QStringLiteral("Median on side b mb: ") + LabelText(w.Lbl_SH_B)
          << QStringLiteral("Median on side c mc: ") + LabelText(w.Lbl_SH_C) << QString()
          << QStringLiteral("Altitude on a ha: ") + LabelText(w.Lbl_Hoehe_A)
          << QStringLiteral("Altitude on b hb: ") + LabelText(w.Lbl_Hoehe_B)
          << QStringLiteral("Altitude on c hc: ") + LabelText(w.Lbl_Hoehe_C);
    return true;
}

void GeneralTriangleHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("General triangle"));
    SingleColumnHeader(page);
}

void RightTriangleHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Right-angled rectangle"));
    SingleColumnHeader(page);
}

namespace {

constexpr const char* kEllipse = "Ellipse - Regular polygon (Form70)";
constexpr const char* kGeneral = "General triangle (Form69)";
constexpr const char* kRight = "Right-angled triangle (Form68)";

bool EllipseOpen() { return IsFormAssigned(Form70); }
bool GeneralOpen() { return IsFormAssigned(Form69); }
bool RightOpen() { return IsFormAssigned(Form68); }

const ReportRegistration kEllipseBlock{ContentBlock{kEllipse, 90, &EllipseOpen, &EllipsePolygonLines}};
const ReportRegistration kEllipseKind{
    ResultsReportKind{kReportEllipsePolygon, RowSource::WorkList1, nullptr, &EllipsePolygonHeader, nullptr}};
const ReportRegistration kEllipseColumn1{
    CellRow{kEllipse, DetailColumn::Column1, 90, &EllipseOpen, &WorkList<&ReportList1>}};

const ReportRegistration kGeneralBlock{ContentBlock{kGeneral, 100, &GeneralOpen, &GeneralTriangleLines}};
const ReportRegistration kGeneralKind{
    ResultsReportKind{kReportGeneralTriangle, RowSource::WorkList1, nullptr, &GeneralTriangleHeader, nullptr}};
const ReportRegistration kGeneralColumn1{
    CellRow{kGeneral, DetailColumn::Column1, 100, &GeneralOpen, &WorkList<&ReportList1>}};

const ReportRegistration kRightBlock{ContentBlock{kRight, 110, &RightOpen, &RightTriangleLines}};
const ReportRegistration kRightKind{
    ResultsReportKind{kReportRightTriangle, RowSource::WorkList1, nullptr, &RightTriangleHeader, nullptr}};
const ReportRegistration kRightColumn1{
    CellRow{kRight, DetailColumn::Column1, 110, &RightOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
