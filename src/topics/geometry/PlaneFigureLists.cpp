// Lines of the plane figure windows: every value is the text a control of the
// window shows when the report form is made; the report computes nothing.
#include "topics/geometry/PlaneFigureLists.h"

#include "platform/base/Strings.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"
#include "topics/geometry/EllipsePolygonWindow.h"
#include "topics/geometry/QuadrilateralWindow.h"
#include "topics/geometry/CircularSectionWindow.h"
#include "topics/geometry/CoordinateSystemsWindow.h"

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

// Appends to ReportList1 without clearing it, so whatever the list already holds stays in front of
// these lines. The window pointer is dereferenced without a test; the registration at the end of
// the file names EllipseOpen beside this function. The result is true even when neither button is
// checked and no line was added.
bool EllipsePolygonLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const EllipsePolygonWindow& w = *gEllipsePolygonWindow;
    if (w.Rb_Ellipse->Checked()) {
        // The first six values come from edits, the perimeter from a label. The unit is added
        // whether or not the edit holds anything: 12.5 gives "Area A: 12.5 SU", an empty edit
        // leaves just the name and the unit.
        lines << QStringLiteral("Major axis a: ") + EditValue(w.Ed_Halb_A)
              << QStringLiteral("Minor axis b: ") + EditValue(w.Ed_Halb_B)
              << QStringLiteral("Eccentricity linear e: ") + EditValue(w.Ed_Lin_Exz)
              << QStringLiteral("Eccentricity num. eta: ") + EditValue(w.Ed_Num_Exz)
              << QStringLiteral("Area A: ") + EditValue(w.Ed_Flaeche_Ellipse) + QStringLiteral(" SU")
              << QStringLiteral("Parameter p: ") + EditValue(w.Ed_HalbParam)
              << QStringLiteral("Perimeter p: ") + LabelText(w.Lbl_Umfang_Ellipse);
    }
    // Tested on its own, not as the else of the ellipse, so each figure's lines depend on its own
    // button alone. Only the count of edges and the circumradius are edits here; the other values
    // are read from labels.
    if (w.Rb_N_Eck->Checked()) {
        lines << QStringLiteral("Count of edges n: ") + EditValue(w.Ed_Ecken_n)
              << QStringLiteral("Circumradius R: ") + EditValue(w.Ed_Ru)
              << QStringLiteral("Inradius r: ") + LabelText(w.Lbl_ri)
              << QStringLiteral("Side s: ") + LabelText(w.Lbl_Seite)
              << QStringLiteral("Interior angle phi: ") + LabelText(w.Lbl_Zentri)
              << QStringLiteral("Area A: ") + LabelText(w.Lbl_Flaeche) + QStringLiteral(" SU")
              << QStringLiteral("Sum of angles : ") + LabelText(w.LbL_Innenwinkelsumme)
              << QStringLiteral("Sum of diagonals nd: ") + LabelText(w.Lbl_Diag_Zahl)
              << QStringLiteral("Perimeter p: ") + LabelText(w.Lbl_Umfang);
    }
    return true;
}

// Sets label 1 from the checked button and then hands over to the shared single column header.
// That call stands outside the null test, so the header is made without the window too; label 1
// then keeps the text it had, as it does when neither button is checked.
void EllipsePolygonHeader(ReportSurface& page) {
    // Printed from the window itself, which is open while its preview runs.
    if (gEllipsePolygonWindow) {
        if (gEllipsePolygonWindow->Rb_Ellipse->Checked()) page.SetLabelText(1, QStringLiteral("Ellipse"));
        if (gEllipsePolygonWindow->Rb_N_Eck->Checked()) page.SetLabelText(1, QStringLiteral("Polygon"));
    }
    SingleColumnHeader(page);
}

// This window has no choice of input to test, so the whole list is written each time. It needs an
// existing window, like the other line functions, and appends to the same shared list.
bool RightTriangleLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const RightTriangleWindow& w = *gRightTriangleWindow;
    // The degree sign is joined to the trimmed text without a blank, so an edit holding 30 prints
    // as "Angle alpha: 30°". The area is an edit in this window, whereas the general triangle
    // shows it in a label.
    lines << QStringLiteral("Side a: ") + EditValue(w.Ed_a) << QStringLiteral("Side b: ") + EditValue(w.Ed_b)
          << QStringLiteral("Side c: ") + EditValue(w.Ed_c) << QStringLiteral("Altitude h: ") + EditValue(w.Ed_h)
          << QStringLiteral("Hyp. segment p: ") + EditValue(w.Ed_p)
          << QStringLiteral("Hyp. segment q: ") + EditValue(w.Ed_q) << QString()
          << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_alpha) + u'\u00B0'
          << QStringLiteral("Angle beta: ") + EditValue(w.Ed_Beta) + u'\u00B0' << QString()
          << QStringLiteral("Area A: ") + EditValue(w.Ed_Flaeche) + QStringLiteral(" SU") << QString();
    // The entry before this call and the last one inside it are both empty, so the shared part
    // stands as a group of its own and the lines after it need no leading blank entry.
    AppendPerimeterCentresAndBisectors(lines, w);
    lines << QStringLiteral("Median on side a ma: ") + LabelText(w.Lbl_SH_B)
          << QStringLiteral("Median on side b mb: ") + LabelText(w.Lbl_SH_A)
          << QStringLiteral("Median on side c mc: ") + LabelText(w.Lbl_SH_C) << QString()
          << QStringLiteral("Exradius side a ra: ") + LabelText(w.Lbl_Ankr_A)
          << QStringLiteral("Exradius side b rb: ") + LabelText(w.Lbl_Ankr_B)
          << QStringLiteral("Exradius side c rc: ") + LabelText(w.Lbl_Ankr_C);
    return true;
}

// Only the opening lines depend on how the triangle was given, by sides and angles or by three
// points. The area and all that follows are written in either case, and also when neither button
// is checked.
bool GeneralTriangleLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const GeneralTriangleWindow& w = *gGeneralTriangleWindow;
    if (w.Rg_Linie_Winkel->Checked()) {
        lines << QStringLiteral("Side a: ") + EditValue(w.Ed_a) << QStringLiteral("Side b: ") + EditValue(w.Ed_b)
              << QStringLiteral("Side c: ") + EditValue(w.Ed_c) << QString()
              << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_alpha) + u'\u00B0'
              << QStringLiteral("Angle beta: ") + EditValue(w.Ed_Beta) + u'\u00B0'
              << QStringLiteral("Angle gamma: ") + EditValue(w.Ed_Gamma) + u'\u00B0' << QString();
    }
    if (w.Rg_Drei_Punkte->Checked()) {
        // Builds one line from a corner's two coordinate edits, trimming each so that no mask
        // blanks stay inside the brackets. With 3 and -1.5 typed for A it returns "Point A :
        // (3/-1.5)". The slash parts the coordinates, so a comma within a number cannot be taken
        // for the separator.
        auto point = [](const char* name, const MaskEdit* x, const MaskEdit* y) {
            return QStringLiteral("Point ") + QLatin1String(name) + QStringLiteral(" : (") + EditValue(x) + u'/' +
                   EditValue(y) + u')';
        };
        lines << point("A", w.Ed_A_X, w.Ed_A_Y) << point("B", w.Ed_B_X, w.Ed_B_Y) << point("C", w.Ed_C_X, w.Ed_C_Y)
              << QString();
    }
    // The empty entry after the area keeps it apart from the perimeter, which opens the shared
    // group.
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

// The title is fixed and nothing is read from the window, so no null test is needed here.
void GeneralTriangleHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("General triangle"));
    SingleColumnHeader(page);
}

void RightTriangleHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Right-angled rectangle"));
    SingleColumnHeader(page);
}

// Both parts of the window have their own set of controls, and the checked button decides which
// set is read. A quantity can be an edit in one set and a label in the other: the arc length is
// typed text for the first part and a caption for the second. A control that changes its kind in
// the window must change its reader here, since EditValue takes a MaskEdit and LabelText a Label.
bool CirclePartsLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const CircularSectionWindow& w = *gCircularSectionWindow;
    if (w.Rb_Ausschnitt->Checked()) {
        lines << QStringLiteral("Radius r: ") + EditValue(w.Ed_Radius_Ausschn)
              << QStringLiteral("Area segment ABM: ") + EditValue(w.Ed_Flaeche_Ausschn) + QStringLiteral(" SU")
              << QStringLiteral("Perimeter circle p: ") + EditValue(w.Ed_Umfang_Kreis)
              << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_Winkel_Ausschn) + u'\u00B0'
              << QStringLiteral("Arc length a: ") + EditValue(w.Ed_Bogen_Ausschn)
              << QStringLiteral("Area circle: ") + LabelText(w.Lbl_Kreis_Ges) + QStringLiteral(" SU")
              << QStringLiteral("Area circle segment AB: ") + LabelText(w.Lbl_AB) + QStringLiteral(" SU")
              << QStringLiteral("Chord c: ") + LabelText(w.Lbl_Sehne);
    }
    if (w.Rb_Segment->Checked()) {
        // The caption of Lbl_AB_2 is trimmed, unlike the other captions in this function, so
        // blanks around it reach neither the gap after the colon nor the one before the unit.
        lines << QStringLiteral("Radius r: ") + EditValue(w.Ed_Radius_Seg)
              << QStringLiteral("Area segment AB: ") + EditValue(w.Ed_Flaeche_Seg) + QStringLiteral(" SU")
              << QStringLiteral("Height h: ") + EditValue(w.Ed_Hoehe_Seg)
              << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_Winkel_Seg) + u'\u00B0'
              << QStringLiteral("Arc length a: ") + LabelText(w.Lbl_Bogen)
              << QStringLiteral("Area circle A: ") + LabelText(w.Lbl_Kreis_Ges_2) + QStringLiteral(" SU")
              << QStringLiteral("Area circular sector ABM: ") + Trim(LabelText(w.Lbl_AB_2)) + QStringLiteral(" SU")
              << QStringLiteral("Chord c: ") + LabelText(w.Lbl_Sehne_2)
              << QStringLiteral("Perimeter p: ") + LabelText(w.Lbl_Umfang);
    }
    return true;
}

// The title follows the same two buttons as the lines, so a part added to one function needs its
// branch in the other.
void CirclePartsHeader(ReportSurface& page) {
    if (gCircularSectionWindow) {
        if (gCircularSectionWindow->Rb_Ausschnitt->Checked()) page.SetLabelText(1, QStringLiteral("Circular section"));
        if (gCircularSectionWindow->Rb_Segment->Checked()) page.SetLabelText(1, QStringLiteral("Circular segment"));
    }
    SingleColumnHeader(page);
}

// The four shapes share the edits Ed_1 to Ed_4, whose meaning changes with the checked button.
// Ed_2 is side c for the trapezoid and side b for the others; Ed_3 is a height for the
// parallelogram and the trapezoid but the angle alpha for the deltoid. Each branch therefore has
// to name its edits itself.
bool QuadrilateralLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const QuadrilateralWindow& w = *gQuadrilateralWindow;
    // These six lines are built before the shape is known, and each branch picks the ones it
    // prints. Building them only reads controls; nothing reaches the list until a branch appends
    // it.
    const QString a = QStringLiteral("Side a: ") + EditValue(w.Ed_1);
    const QString perimeter = QStringLiteral("Perimeter p: ") + LabelText(w.LbL_Umfang);
    const QString area = QStringLiteral("Area A: ") + LabelText(w.Lbl_Flaeche) + QStringLiteral(" SU");
    const QString diagonals = QStringLiteral("Angle betw. diagonals phi : ") + LabelText(w.Lbl_DiagWinkel);
    const QString e = QStringLiteral("Diagonal e: ") + LabelText(w.Lbl_Diag_E);
    const QString f = QStringLiteral("Diagonal f: ") + LabelText(w.Lbl_Diag_F);
    // The rectangle leaves out the angle between the diagonals, which the other three shapes print
    // last.
    if (w.RG_Rechteck->Checked())
        lines << a << QStringLiteral("Side b: ") + EditValue(w.Ed_2) << e << f << perimeter << area;
    // The diagonals are edits for this shape, so the prepared lines e and f, which read the
    // labels, are not used.
    if (w.RG_Parallel->Checked())
        lines << a << QStringLiteral("Side b: ") + EditValue(w.Ed_2) << QStringLiteral("Height ha: ") + EditValue(w.Ed_3)
              << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_4) + u'\u00B0'
              << QStringLiteral("Diagonal e: ") + EditValue(w.Ed_Diag_E)
              << QStringLiteral("Diagonal f: ") + EditValue(w.Ed_Diag_F)
              << QStringLiteral("Height hb: ") + LabelText(w.Lbl_Hb) << perimeter << area << diagonals;
    // Here the angle comes from Ed_4 and the diagonals from the labels.
    if (w.RG_Trapez->Checked())
        lines << a << QStringLiteral("Side c: ") + EditValue(w.Ed_2) << QStringLiteral("Height ha: ") + EditValue(w.Ed_3)
              << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_4) + u'\u00B0' << e << f << perimeter << area
              << diagonals;
    // The deltoid reads its angle from Ed_3 and does not use Ed_4.
    if (w.RG_Drachen->Checked())
        lines << a << QStringLiteral("Side b: ") + EditValue(w.Ed_2)
              << QStringLiteral("Angle alpha: ") + EditValue(w.Ed_3) + u'\u00B0' << e << f << perimeter << area
              << diagonals;
    return true;
}

// One title for each of the four buttons the line function tests. With no button checked, or no
// window, label 1 is left alone and the shared header still runs.
void QuadrilateralHeader(ReportSurface& page) {
    if (gQuadrilateralWindow) {
        if (gQuadrilateralWindow->RG_Rechteck->Checked()) page.SetLabelText(1, QStringLiteral("Rectangle"));
        if (gQuadrilateralWindow->RG_Parallel->Checked()) page.SetLabelText(1, QStringLiteral("Parallelogram"));
        if (gQuadrilateralWindow->RG_Trapez->Checked()) page.SetLabelText(1, QStringLiteral("Trapezoid"));
        if (gQuadrilateralWindow->RG_Drachen->Checked()) page.SetLabelText(1, QStringLiteral("Deltoid"));
    }
    SingleColumnHeader(page);
}

// Prints either the three forms of one point or the spherical triangle, according to the checked
// button. With neither checked the list is left as it was and the result is still true.
bool CoordinateSystemsLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kTitleBandHeight);
    QStringList& lines = *ReportList1;
    const CoordinateSystemsWindow& w = *gCoordinateSystemsWindow;
    const QChar degree(u'\u00B0');
    // The nine edits are numbered across the rows, so each coordinate system takes every third
    // one: 1, 4, 7 for Cartesian, 2, 5, 8 for polar and 3, 6, 9 for cylindrical. Only the angles
    // get a degree sign: two in the polar group, one in the cylindrical.
    if (w.Rb_Koord->Checked())
        lines << QStringLiteral("Cartesian coordinates: ") << QStringLiteral("X: ") + EditValue(w.Ed_1)
              << QStringLiteral("Y: ") + EditValue(w.Ed_4) << QStringLiteral("Z: ") + EditValue(w.Ed_7) << QString()
              << QStringLiteral("Polar coordinates: ") << QStringLiteral("r: ") + EditValue(w.Ed_2)
              << QStringLiteral("alpha: ") + EditValue(w.Ed_5) + degree
              << QStringLiteral("beta: ") + EditValue(w.Ed_8) + degree << QString()
              << QStringLiteral("Cylindrical coordinates: ") << QStringLiteral("r: ") + EditValue(w.Ed_3)
              << QStringLiteral("alpha: ") + EditValue(w.Ed_6) + degree << QStringLiteral("z: ") + EditValue(w.Ed_9);
    // The sides carry a degree sign as well, because sides of a spherical triangle are measured as
    // angles at the centre of the sphere. The excess is printed just as its caption reads, with no
    // sign added.
    if (w.Rb_Kugel->Checked())
        lines << QStringLiteral("Sides: ") << QStringLiteral("a: ") + EditValue(w.Ed_A) + degree
              << QStringLiteral("b: ") + EditValue(w.Ed_B) + degree << QStringLiteral("c: ") + EditValue(w.Ed_C) + degree
              << QString() << QStringLiteral("Angles: ") << QStringLiteral("Alpha: ") + EditValue(w.Ed_Alpha) + degree
              << QStringLiteral("Beta: ") + EditValue(w.Ed_Beta) + degree
              << QStringLiteral("Gamma: ") + EditValue(w.Ed_Gamma) + degree << QString()
              << QStringLiteral("Spherical excess: ") + LabelText(w.Lbl_Exzess);
    return true;
}

void CoordinateSystemsHeader(ReportSurface& page) {
    if (gCoordinateSystemsWindow) {
        if (gCoordinateSystemsWindow->Rb_Koord->Checked()) page.SetLabelText(1, QStringLiteral("Coordinates"));
        if (gCoordinateSystemsWindow->Rb_Kugel->Checked()) page.SetLabelText(1, QStringLiteral("Euler's triangle"));
    }
    SingleColumnHeader(page);
}

namespace {

// Each name is used by both the content block and the cell row of its report, so one constant
// keeps the two the same. Being constexpr, the names are ready before any registration object is
// constructed.
constexpr const char* kEllipse = "Ellipse - Regular polygon (Form70)";
constexpr const char* kGeneral = "General triangle (Form69)";
constexpr const char* kRight = "Right-angled triangle (Form68)";

constexpr const char* kCoordinates = "Coordinate systems - Euler's triangle (Form88)";
constexpr const char* kQuadrilateral = "Quadrilateral (Form74)";
constexpr const char* kCircleParts = "Circular segment - Circular section (Form76)";

// These tests read the window pointer when they are called, not when they are registered, so they
// follow windows that are opened or closed later.
bool CoordinatesOpen() { return IsFormAssigned(gCoordinateSystemsWindow); }
bool QuadrilateralOpen() { return IsFormAssigned(gQuadrilateralWindow); }
bool CirclePartsOpen() { return IsFormAssigned(gCircularSectionWindow); }

// Three registrations make up one report: the block names the function that fills ReportList1, the
// kind names its row source and header, and the cell row names the reader of that same list. The
// objects exist for what constructing them does; nothing else in this file refers to them.
const ReportRegistration kCoordinatesBlock{ContentBlock{kCoordinates, 84, &CoordinatesOpen, &CoordinateSystemsLines}};
const ReportRegistration kCoordinatesKind{
    ResultsReportKind{kReportCoordinateSystems, RowSource::WorkList1, nullptr, &CoordinateSystemsHeader, nullptr}};
// Repeats the name, number and open test of the block above and points the first column at
// ReportList1, the list the line functions append to.
const ReportRegistration kCoordinatesColumn1{
    CellRow{kCoordinates, DetailColumn::Column1, 84, &CoordinatesOpen, &WorkList<&ReportList1>}};

// The same three parts as for the coordinate systems, with this window's own test, lines and
// header.
const ReportRegistration kQuadrilateralBlock{ContentBlock{kQuadrilateral, 86, &QuadrilateralOpen, &QuadrilateralLines}};
const ReportRegistration kQuadrilateralKind{
    ResultsReportKind{kReportQuadrilateral, RowSource::WorkList1, nullptr, &QuadrilateralHeader, nullptr}};
const ReportRegistration kQuadrilateralColumn1{
    CellRow{kQuadrilateral, DetailColumn::Column1, 86, &QuadrilateralOpen, &WorkList<&ReportList1>}};

// The test, the lines and the header all go by gCircularSectionWindow; a mixed set would let one
// window's test stand for another's controls.
const ReportRegistration kCirclePartsBlock{ContentBlock{kCircleParts, 88, &CirclePartsOpen, &CirclePartsLines}};
const ReportRegistration kCirclePartsKind{
    ResultsReportKind{kReportCircleParts, RowSource::WorkList1, nullptr, &CirclePartsHeader, nullptr}};
const ReportRegistration kCirclePartsColumn1{
    CellRow{kCircleParts, DetailColumn::Column1, 88, &CirclePartsOpen, &WorkList<&ReportList1>}};

bool EllipseOpen() { return IsFormAssigned(gEllipsePolygonWindow); }
bool GeneralOpen() { return IsFormAssigned(gGeneralTriangleWindow); }
bool RightOpen() { return IsFormAssigned(gRightTriangleWindow); }

// EllipseOpen stands beside EllipsePolygonLines because that function dereferences the window at
// once.
const ReportRegistration kEllipseBlock{ContentBlock{kEllipse, 90, &EllipseOpen, &EllipsePolygonLines}};
const ReportRegistration kEllipseKind{
    ResultsReportKind{kReportEllipsePolygon, RowSource::WorkList1, nullptr, &EllipsePolygonHeader, nullptr}};
const ReportRegistration kEllipseColumn1{
    CellRow{kEllipse, DetailColumn::Column1, 90, &EllipseOpen, &WorkList<&ReportList1>}};

// The header needs no window here, but the lines do, hence GeneralOpen in the block.
const ReportRegistration kGeneralBlock{ContentBlock{kGeneral, 100, &GeneralOpen, &GeneralTriangleLines}};
const ReportRegistration kGeneralKind{
    ResultsReportKind{kReportGeneralTriangle, RowSource::WorkList1, nullptr, &GeneralTriangleHeader, nullptr}};
const ReportRegistration kGeneralColumn1{
    CellRow{kGeneral, DetailColumn::Column1, 100, &GeneralOpen, &WorkList<&ReportList1>}};

// Shares ReportList1 with the five reports above, so its lines and theirs go through one and the
// same list.
const ReportRegistration kRightBlock{ContentBlock{kRight, 110, &RightOpen, &RightTriangleLines}};
const ReportRegistration kRightKind{
    ResultsReportKind{kReportRightTriangle, RowSource::WorkList1, nullptr, &RightTriangleHeader, nullptr}};
const ReportRegistration kRightColumn1{
    CellRow{kRight, DetailColumn::Column1, 110, &RightOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
