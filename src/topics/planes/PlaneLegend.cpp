/*
 * Writes the representations of one or two planes, and the line where two planes meet, as text
 * into the 3D picture. No geometry is computed here: the strings come from the panels of the
 * details sheet and, for the line, from the captions of the result box, so both must be filled
 * before the picture is drawn. The two slot writers and the two exported functions share the same
 * block helpers. The helpers use the details sheet unchecked, so each entry point tests for it
 * first.
 */
#include "topics/planes/PlaneLegend.h"

#include <algorithm>
#include <initializer_list>

#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlanePair.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/TwoPlaneForm.h"
#include "topics/planes/LegendColumns.h"
#include "topics/planes/PlaneCoordinateWindow.h"
#include "topics/planes/PlaneIntersectionResultWindow.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF;
using namespace legend_columns;

QString Text(const PlanePanel& p, PlaneLabel l) { return p[l]; }

// The vector form of a plane: three columns joined by +l* and +m*.
void WriteVectorForm(Canvas& c, const PlanePanel& p, int x0, int y0) {
    using L = PlaneLabel;
    // The columns are as wide as their numbers, so each x follows from the widths returned before
    // it. With x0 = 30, w1 = 40 and wm = 20 the first sign stands at 78 and the second column
    // starts at 105.
    const int wm = SignWidth(c, kMu), wl = SignWidth(c, kLambda);
    const int w1 = WriteColumn(c, x0, y0, {Text(p, L::X1), Text(p, L::Y1), Text(p, L::Z1)});
    WriteSign(c, x0 + w1 + 8, y0 + 10, kLambda);
    const int x2 = x0 + w1 + wm + 15;
    const int w2 = WriteColumn(c, x2, y0, {Text(p, L::X2), Text(p, L::Y2), Text(p, L::Z2)});
    WriteSign(c, x2 + w2 + 7, y0 + 10, kMu);
    WriteColumn(c, x2 + w2 + wl + 15, y0, {Text(p, L::X3), Text(p, L::Y3), Text(p, L::Z3)});
}

QString ThreePoints(const QString& prefix, const PlanePanel& p) {
    using L = PlaneLabel;
    return prefix + QStringLiteral("P1 (") + p[L::A_X] + "/" + p[L::A_Y] + "/" + p[L::A_Z] + ")" +
           QStringLiteral("   P2 (") + p[L::B_X] + "/" + p[L::B_Y] + "/" + p[L::B_Z] + ")" +
           QStringLiteral("   P3 (") + p[L::C_X] + "/" + p[L::C_Y] + "/" + p[L::C_Z] + ")";
}

// yMid is the row of the joining signs; the columns start 15 pixels above it.
void WriteNormalForm(Canvas& c, const PlanePanel& p, int x0, int yMid) {
    using L = PlaneLabel;
    const int wn = WriteColumn(c, x0, yMid - 15, {p[L::NX], p[L::NY], p[L::NZ]});
    c.TextOut(x0 + wn + 8, yMid, QStringLiteral("* "));
    const int wr = WriteColumn(c, x0 + wn + 20, yMid - 15, {p[L::RX], p[L::RY], p[L::RZ]});
    c.TextOut(x0 + wn + 20 + wr + 2, yMid, QStringLiteral(" =  0"));
}

// The arrow is a text of its own above the n. Both callers pass yN = yColumn + 15, which puts "n =
// " level with the middle component.
void WriteNormalVector(Canvas& c, const PlanePanel& p, int yArrow, int yN, int yColumn) {
    using L = PlaneLabel;
    c.TextOut(10, yArrow, QStringLiteral("\u2192"));
    c.TextOut(10, yN, QStringLiteral("n = "));
    c.TextOut(40, yColumn, p[L::NormX]);
    // The middle row also carries the Ursprung text, set off by 13 blanks.
    c.TextOut(40, yColumn + 15, p[L::NormY] + QString(13, QLatin1Char(' ')) + p[L::Ursprung]);
    c.TextOut(40, yColumn + 30, p[L::NormZ]);
}

void WriteAxisPoints(Canvas& c, const PlanePanel& p, int y) {
    using L = PlaneLabel;
    c.TextOut(10, y, QStringLiteral("Sx ") + p[L::SX]);
    c.TextOut(10, y + 15, QStringLiteral("Sy ") + p[L::SY]);
    c.TextOut(10, y + 30, QStringLiteral("Sz ") + p[L::SZ]);
}

// The plane block of the details column; headed "Intersection plane:" when
// it is the plane of two spheres.
void WritePlaneBlock(SceneLegendPage& page, bool twoPlanes, bool spheresCut = false) {
    Canvas& c = page.Canvas();
    const PlanePanel& p = gPlaneDetailsWindow->Panel1();
    c.Font.Color = kWhite;
    const int Y = 20;
    const int x0 = twoPlanes ? 35 : 30;
    // twoPlanes takes precedence: spheresCut only matters for a single plane.
    if (twoPlanes) page.WriteUnderlinedHeader(10, 20, QStringLiteral("Plane 1:"), 43);
    else if (spheresCut) page.WriteUnderlinedHeader(10, 20, QStringLiteral("Intersection plane:"), 77);
    else page.WriteUnderlinedHeader(10, 20, QStringLiteral("Plane:"), 35);
    const QString name = twoPlanes ? QStringLiteral("P1: ") : QStringLiteral("P: ");
    c.TextOut(10, 45, name);
    WriteVectorForm(c, p, x0, 30);
    c.TextOut(10, Y + 65, ThreePoints(twoPlanes ? QStringLiteral("P1:  ") : QStringLiteral("P:  "), p));
    c.TextOut(10, Y + 110, name);
    WriteNormalForm(c, p, x0, Y + 110);
    if (!twoPlanes) c.TextOut(10, Y + 155, QStringLiteral("P:  ") + p[PlaneLabel::Formel]);
    // With two planes the equation row at Y + 155 is left out, because WriteTwoPlanes puts the
    // equations elsewhere, and what follows moves up by 40. The axis points then end at row 255
    // instead of 295, which leaves row 295 to the header of the second plane.
    const int y = twoPlanes ? Y - 40 : Y;
    WriteNormalVector(c, p, y + 190, y + 200, y + 185);
    WriteAxisPoints(c, p, y + 245);
}

// The second plane of two, at its fixed rows.
void WriteSecondPlaneBlock(SceneLegendPage& page) {
    Canvas& c = page.Canvas();
    const PlanePanel& p = gPlaneDetailsWindow->Panel2();
    c.Font.Color = kWhite;
    // The rows from here on are absolute and start below the last row, 255, of the first block in
    // its two-plane form. Moving rows in WritePlaneBlock means checking these too.
    page.WriteUnderlinedHeader(10, 295, QStringLiteral("Plane 2:"), 43);
    c.TextOut(10, 325, QStringLiteral("P2: "));
    WriteVectorForm(c, p, 35, 310);
    c.TextOut(10, 375, ThreePoints(QStringLiteral("P2:  "), p));
    c.TextOut(10, 420, QStringLiteral("P2: "));
    WriteNormalForm(c, p, 35, 420);
    WriteNormalVector(c, p, 470, 480, 465);
    WriteAxisPoints(c, p, 515);
}

bool WritePlanes(SceneLegendPage& page) {
    // Needs one of the four one-plane windows and the details sheet; otherwise nothing is drawn
    // and the answer is still true.
    if (!(gPlanePointDirectionWindow || gPlaneThreePointWindow || gPlaneNormalWindow || gPlaneCoordinateWindow) || !gPlaneDetailsWindow) return true;
    // The point distance dialog adds its point and result.
    if (WritePointDistanceLegend && WritePointDistanceLegend(page)) return true;
    // Without a point or line dialog the column shows the plane alone.
    WritePlaneBlock(page, false);
    return true;
}

bool WriteTwoPlanes(SceneLegendPage& page) {
    if (!OpenPlanePair || !gPlaneDetailsWindow) return true;
    Canvas& c = page.Canvas();
    const int half = static_cast<int>(Round(page.Height() / 2.0L));
    const QString first = QStringLiteral("P1: ") + gPlaneDetailsWindow->Panel1()[PlaneLabel::Formel];
    c.Font.Color = Graph3DObjectColor1;
    // Centres the first equation: with the centre at 400 and a text width of 120 it starts at 340.
    // The second equation and the intersection line take the same left edge, whatever their own
    // widths.
    const int d = static_cast<int>(Round(page.CentreX() - c.TextWidth(first) / 2.0));
    c.TextOut(d, half + 185, first);
    c.Font.Color = Graph3DObjectColor2;
    c.TextOut(d, half + 205, QStringLiteral("P2: ") + gPlaneDetailsWindow->Panel2()[PlaneLabel::Formel]);
    WritePlaneBlock(page, true);
    WriteSecondPlaneBlock(page);
    // SetPlaneResultTexts empties this text when it clears the results, so an empty text means
    // there is no line to show. This is the one path that answers false, and both plane blocks are
    // already written by then.
    if (PlanesAngleText.isEmpty()) return false;
    // Angle text without a result box leaves only the equations and the plane blocks, since the
    // line is read from the captions of the box.
    if (!gPlaneIntersectionResultWindow) return true;
    c.Font.Color = Graph3DObjectColor3;
    c.TextOut(d, half + 240, QStringLiteral("s: "));
    const int wm = SignWidth(c, kMu), wl = SignWidth(c, kLambda);
    // Leaves 20 pixels for "s: " before the column of the point.
    const int x0 = d + 20;
    const int w1 = WriteColumn(c, x0, half + 225,
                               {gPlaneIntersectionResultWindow->Lbl_X1->Caption(), gPlaneIntersectionResultWindow->Lbl_Y1->Caption(), gPlaneIntersectionResultWindow->Lbl_Z1->Caption()});
    WriteSign(c, x0 + w1 + 8, half + 235, kLambda);
    const int x2 = x0 + w1 + wm + 15;
    const int w2 = WriteColumn(c, x2, half + 225,
                               {gPlaneIntersectionResultWindow->Lbl_X2->Caption(), gPlaneIntersectionResultWindow->Lbl_Y2->Caption(), gPlaneIntersectionResultWindow->Lbl_Z2->Caption()});
    // The angle goes right of the direction column, so it moves with the width of the numbers.
    c.TextOut(x2 + w2 + wl + 5, half + 240, QStringLiteral("IA: ") + gPlaneIntersectionResultWindow->Lbl_Winkel->Caption());
    return true;
}

}  // namespace

void WritePlaneDetailsBlock(SceneLegendPage& page) {
    if (gPlaneDetailsWindow) WritePlaneBlock(page, false);
}

void WriteIntersectionPlaneBlock(SceneLegendPage& page) {
    if (gPlaneDetailsWindow) WritePlaneBlock(page, false, true);
}

// Both writers are local to this code, so this registration is the only way the 3D description
// reaches them.
void RegisterPlaneLegends() {
    SetSceneLegendWriter(SceneLegendSlot::Planes, WritePlanes);
    SetSceneLegendWriter(SceneLegendSlot::TwoPlanes, WriteTwoPlanes);
}

}  // namespace kv
