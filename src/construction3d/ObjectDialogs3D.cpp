// The object dialogs of the spatial construction: what each kind shows,
// checks and writes.
#include <algorithm>
#include <cmath>
#include <utility>
#include <QFont>

#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "core/forms/NumberFieldText.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace kv {

namespace {

using M = EditMask3D;

// Gives each kind of object a table of fields and a small class that moves numbers between those
// fields and a record. The constructor hands the table to the base, which builds the fields; the
// base then calls LoadRecord when an object is edited and, on OK, CheckInput followed by
// StoreRecord with the index to write. The field names in the tables tie it together, since the
// methods look fields up by these exact strings. Colour, pen and font pass through the Chosen
// members, and the shared CylinderDialogHollow3D decides which of two arrays the cylinder dialog
// works on.
struct Point3 {
    double X, Y, Z;
};

// Whether three points lie on one straight line: the cross product of B - A
// and C - A is the zero vector. The edits hold at most four decimals, so in
// units of 1/10000 the coordinates are whole numbers below 10^9, whose
// differences and products long double holds exactly: the test is exact.
bool OnOneLine(const Point3& a, const Point3& b, const Point3& c) {
    // Rounding to whole units before subtracting removes the binary error of decimals such as 0.1,
    // so that parallel directions cancel to exactly 0. For A (0,0,0), B (1,1,1), C (2,2,2), u is
    // 10000 and v 20000 on each axis, and each term is 2e8 - 2e8 = 0. With C (2,2,2.001), vz is
    // 20010 and the first term is 100000, so the points span a triangle.
    auto units = [](double v) { return static_cast<long double>(Round(static_cast<long double>(v) * 10000)); };
    const long double ux = units(b.X) - units(a.X), uy = units(b.Y) - units(a.Y), uz = units(b.Z) - units(a.Z);
    const long double vx = units(c.X) - units(a.X), vy = units(c.Y) - units(a.Y), vz = units(c.Z) - units(a.Z);
    return uy * vz - uz * vy == 0 && uz * vx - ux * vz == 0 && ux * vy - uy * vx == 0;
}

// Stands ahead of the layouts that take it over: objects at this level are initialised in the
// order of their definition, so a layout placed above it would copy a row not yet built.
const DialogRowLayout kCentre{"Centre:", {{"Ed_x", "X:", M::Coordinate}, {"Ed_y", "Y:", M::Coordinate},
                                        {"Ed_z", "Z:", M::Coordinate}}};
// Only the heading differs between the kinds. The three field names have to stay the same, because
// AnglesAccepted, LoadPlacement and StorePlacement look them up.
const DialogRowLayout kAngles(const char* heading) {
    return {heading, {{"Ed_Alpha", "\u03b1:", M::Angle}, {"Ed_Beta", "\u03b2:", M::Angle},
                      {"Ed_Gamma", "\u03b3:", M::Angle}}};
}

// The flag before the rows decides about the pen list. Where it is false, as for points and texts,
// Combo1 stays null and the colour button moves up.
const DialogLayout kEllipse{"Form190", "Ellipse", "ELL", "Count of ellipses:", "Ellipse - Coordinates", "Lines", true,
                          {kCentre,
                           {"Axes:", {{"Ed_A", "a =", M::Axis}, {"Ed_B", "b =", M::Axis}}},
                           kAngles("Angle of incl.:")}};
const DialogLayout kSphere{"Form192", "Sphere", "KUG", "Count of spheres:", "Sphere - Coordinates", "Line", true,
                         {kCentre, {"Radius:", {{"Ed_Radius", "r =", M::Length}}}}};
const DialogLayout kPoint{"Form193", "Point", "PKT", "Count of points:", "Point - Coordinates", "Color", false,
                        {{"Point P:", {{"Ed_x", "X:", M::Coordinate}, {"Ed_y", "Y:", M::Coordinate},
                                       {"Ed_z", "Z:", M::Coordinate}}}}};
// Serves solid and hollow cylinders alike; Cylinder3DDialog changes the captions and the kind code
// at run time. Its three rows make the boxes 118 high, which the check box at 98 to 116 in the
// line box needs.
const DialogLayout kCylinder{"Form195", "Cylinder", "ZYL", "Count of cylinders:", "Cylinder - Coordinates", "Line", true,
                           {kCentre,
                            {"Radius / Height:", {{"Ed_Radius", "r =", M::Length}, {"Ed_Hoehe", "h =", M::Length}}},
                            kAngles("Angle of inters.")}};
const DialogLayout kCircle{"Form196", "Circle", "KRE", "Count of circles:", "Circle - Coordinates", "Line", true,
                         {kCentre, {"Radius:", {{"Ed_Radius", "r =", M::Length}}}, kAngles("Angle of incl.:")}};
const DialogLayout kCone{"Form197", "Cone", "KEG", "Count of cones:", "Cone- Coordinates", "Line", true,
                       {kCentre,
                        {"Radius / Height:", {{"Ed_Radius", "r =", M::Length}, {"Ed_Hoehe", "h =", M::Length}}},
                        kAngles("Angle of inters.")}};
const DialogLayout kParallelepiped{
    "Form198", "Parallelepiped", "QUA", "Count of parallelepipeds", "Parallelepiped - Coordinates", "Line", true,
    {kCentre,
     {"Length/Width/Height",
      {{"Ed_Deltax", "l =", M::Length}, {"Ed_Deltay", "b =", M::Length}, {"Ed_Deltaz", "h =", M::Length}}},
     kAngles("Angle of inters.")}};
const DialogLayout kTriangle{"Form194", "Triangle", "DRE", "Count of triangles:", "Triangle - Coordinates", "Line", true,
                           {{"Point A:", {{"Ed_AX", "X:", M::Coordinate}, {"Ed_AY", "Y:", M::Coordinate},
                                          {"Ed_AZ", "Z:", M::Coordinate}}},
                            {"Point B:", {{"Ed_BX", "X:", M::Coordinate}, {"Ed_BY", "Y:", M::Coordinate},
                                          {"Ed_BZ", "Z:", M::Coordinate}}},
                            {"Point C:", {{"Ed_CX", "X:", M::Coordinate}, {"Ed_CY", "Y:", M::Coordinate},
                                          {"Ed_CZ", "Z:", M::Coordinate}}}}};
// The axis letters in these names are small, those of the triangle are capitals. Lookups mind the
// case, so code copied from one dialog to the other would read 0 everywhere.
const DialogLayout kLine{"Form189", "Line", "STR", "Count of lines", "Line - Coordinates", "Lines", true,
                       {{"Point A:", {{"Ed_Ax", "X:", M::Coordinate}, {"Ed_Ay", "Y:", M::Coordinate},
                                      {"Ed_Az", "Z:", M::Coordinate}}},
                        {"Point B:", {{"Ed_Bx", "X:", M::Coordinate}, {"Ed_By", "Y:", M::Coordinate},
                                      {"Ed_Bz", "Z:", M::Coordinate}}}}};
const DialogLayout kPyramid{"Form199", "Pyramid", "PYR", "Count of pyramids:", "Pyramid - Coordinates", "Line", true,
                          {kCentre,
                           {"Length/Width/Height",
                            {{"Ed_a", "l =", M::Length}, {"Ed_b", "b =", M::Length}, {"Ed_Hoehe", "h =", M::Length}}},
                           kAngles("Angle of inters.")}};
const DialogLayout kRectangle{"Form187", "Rectangle", "VIE", "Count of rectangles", "Rectangle - Coordinates", "Lines",
                            true,
                            {kCentre,
                             {"Side lengths:", {{"Ed_A", "a:", M::Axis}, {"Ed_B", "b:", M::Axis}}},
                             kAngles("Angle:")}};
// Only the position is described here. Text3DDialog places its text field by hand below this row,
// in the space left by the minimum box height of 110.
const DialogLayout kText{"Form200", "Text", "TXT", "Count of texts:", "Text", "Text options", false,
                       {{"Position:", {{"Ed_x", "X:", M::Coordinate}, {"Ed_y", "Y:", M::Coordinate},
                                       {"Ed_z", "Z:", M::Coordinate}}}}};

// The record a dialog edits or writes.
template <class R>
R& RecordAt(std::vector<R>& array, std::int32_t index) {
    // The checked access throws on an index outside the array. A negative index, such as -1,
    // becomes a huge unsigned number and is caught the same way.
    return array.at(static_cast<std::size_t>(index));
}

// Each StoreRecord comes through here, directly or by way of StorePlacement, so an object written
// by a dialog belongs to no block afterwards, even if it did before it was edited.
template <class R>
void ClearBlock(R& r) {
    r.IsBlockMember = 0;
    SetRecordText(r.BlockName, QString());
}

}  // namespace

// Fits the kinds whose layout has a centre and three angles and whose record has the matching
// fields. The template is defined in this source file, so only the dialogs here can have it
// instantiated.
template <class R>
void TObjectDialog3D::LoadPlacement(const R& r) {
    SetValue("Ed_x", r.X), SetValue("Ed_y", r.Y), SetValue("Ed_z", r.Z);
    SetValue("Ed_Alpha", r.Alpha), SetValue("Ed_Beta", r.Beta), SetValue("Ed_Gamma", r.Gamma);
    ChosenColor = r.Color;
    LoadPen(r.PenStyle, r.PenWidth);
}

// Writes all that such kinds have in common, block data included. The caller has only to add its
// own measures, before or after, since the two sets of fields do not overlap.
template <class R>
void TObjectDialog3D::StorePlacement(R& r) {
    r.X = Value("Ed_x"), r.Y = Value("Ed_y"), r.Z = Value("Ed_z");
    r.Alpha = Value("Ed_Alpha"), r.Beta = Value("Ed_Beta"), r.Gamma = Value("Ed_Gamma");
    r.Color = ChosenColor;
    ClearBlock(r);
    r.PenStyle = ChosenPenStyle, r.PenWidth = ChosenPenWidth;
}

// --- ellipse ---------------------------------------------------------------------------------

Ellipse3DDialog::Ellipse3DDialog(QWidget* parent) : TObjectDialog3D(parent, kEllipse) {}

// The object to edit is taken from the last index of its array, which is also where OK writes it
// back.
void Ellipse3DDialog::LoadRecord() {
    const TObject3DELL& r = RecordAt(Objects3DELL, LastIndex3DELL);
    LoadPlacement(r);
    SetValue("Ed_A", r.A), SetValue("Ed_B", r.B);
}

// Angles are checked first, so with a bad angle and a zero axis only the angle message appears.
// Equal axes pass, and a may be smaller than b.
bool Ellipse3DDialog::CheckInput() {
    if (!AnglesAccepted()) return false;
    if (Value("Ed_A") == 0 || Value("Ed_B") == 0) return Refuse("no ellipse");
    return true;
}

void Ellipse3DDialog::StoreRecord(std::int32_t index) {
    TObject3DELL& r = RecordAt(Objects3DELL, index);
    r.A = Value("Ed_A"), r.B = Value("Ed_B");
    StorePlacement(r);
}

// --- sphere ----------------------------------------------------------------------------------

Sphere3DDialog::Sphere3DDialog(QWidget* parent) : TObjectDialog3D(parent, kSphere) {}

// A sphere has no angles, so LoadPlacement does not fit: its record would need Alpha, Beta and
// Gamma. Position, colour and pen are therefore moved here one by one.
void Sphere3DDialog::LoadRecord() {
    const TObject3DKUG& r = RecordAt(Objects3DKUG, LastIndex3DKUG);
    SetValue("Ed_x", r.X), SetValue("Ed_y", r.Y), SetValue("Ed_z", r.Z), SetValue("Ed_Radius", r.Radius);
    ChosenColor = r.Color;
    LoadPen(r.PenStyle, r.PenWidth);
}

bool Sphere3DDialog::CheckInput() { return Value("Ed_Radius") == 0 ? Refuse("no sphere") : true; }

// Block data is cleared here explicitly because StorePlacement, which would do it, is not used for
// this kind.
void Sphere3DDialog::StoreRecord(std::int32_t index) {
    TObject3DKUG& r = RecordAt(Objects3DKUG, index);
    r.Radius = Value("Ed_Radius"), r.X = Value("Ed_x"), r.Y = Value("Ed_y"), r.Z = Value("Ed_z");
    r.Color = ChosenColor;
    ClearBlock(r);
    r.PenStyle = ChosenPenStyle, r.PenWidth = ChosenPenWidth;
}

// --- point -----------------------------------------------------------------------------------

Point3DDialog::Point3DDialog(QWidget* parent) : TObjectDialog3D(parent, kPoint) {}

// The point layout has no pen list, so only position and colour are loaded.
void Point3DDialog::LoadRecord() {
    const TObject3DPKT& r = RecordAt(Objects3DPKT, LastIndex3DPKT);
    SetValue("Ed_x", r.X), SetValue("Ed_y", r.Y), SetValue("Ed_z", r.Z);
    ChosenColor = r.Color;
}

// Any position makes a valid point. That the fields hold numbers has already been established by
// the conversions in Btn_OkClick.
bool Point3DDialog::CheckInput() { return true; }

// Points and texts share one record type and one array. The text and font fields are therefore
// written too, with empty strings and fixed values, so that nothing from earlier contents of the
// record remains in them.
void Point3DDialog::StoreRecord(std::int32_t index) {
    TObject3DPKT& r = RecordAt(Objects3DPKT, index);
    r.X = Value("Ed_x"), r.Y = Value("Ed_y"), r.Z = Value("Ed_z");
    r.Color = ChosenColor;
    ClearBlock(r);
    SetRecordText(r.Text, QString());
    SetRecordText(r.FontName, QString());
    r.FontSize = 0;
    r.FontStyle = 1;
}

// --- triangle --------------------------------------------------------------------------------

Triangle3DDialog::Triangle3DDialog(QWidget* parent) : TObjectDialog3D(parent, kTriangle) {}

// Nine coordinates and no angles: the corners fix the position completely, so none of the
// placement helpers apply.
void Triangle3DDialog::LoadRecord() {
    const TObject3DDRE& r = RecordAt(Objects3DDRE, LastIndex3DDRE);
    SetValue("Ed_AX", r.AX), SetValue("Ed_AY", r.AY), SetValue("Ed_AZ", r.AZ);
    SetValue("Ed_BX", r.BX), SetValue("Ed_BY", r.BY), SetValue("Ed_BZ", r.BZ);
    SetValue("Ed_CX", r.CX), SetValue("Ed_CY", r.CY), SetValue("Ed_CZ", r.CZ);
    ChosenColor = r.Color;
    LoadPen(r.PenStyle, r.PenWidth);
}

bool Triangle3DDialog::CheckInput() {
    // Builds the field names from a corner's prefix, so "Ed_A" and "Ed_B" compare Ed_AX with
    // Ed_BX, then the Y and Z fields. Comparing with == is sound here, as equal entries convert to
    // equal numbers.
    auto same = [this](const char* p, const char* q) {
        const QByteArray a(p), b(q);
        return Value((a + "X").constData()) == Value((b + "X").constData()) &&
               Value((a + "Y").constData()) == Value((b + "Y").constData()) &&
               Value((a + "Z").constData()) == Value((b + "Z").constData());
    };
    if (same("Ed_A", "Ed_B") || same("Ed_A", "Ed_C") || same("Ed_B", "Ed_C")) return Refuse("no triangle");
    // Three different points on one straight line span no triangle either:
    // its area is 0, and its inradius and circumradius cannot be formed.
    if (OnOneLine({Value("Ed_AX"), Value("Ed_AY"), Value("Ed_AZ")}, {Value("Ed_BX"), Value("Ed_BY"), Value("Ed_BZ")},
                  {Value("Ed_CX"), Value("Ed_CY"), Value("Ed_CZ")}))
        return Refuse("no triangle");
    return true;
}

// The corners are stored in the order entered; neither their sequence nor their sense of rotation
// is normalised.
void Triangle3DDialog::StoreRecord(std::int32_t index) {
    TObject3DDRE& r = RecordAt(Objects3DDRE, index);
    r.AX = Value("Ed_AX"), r.AY = Value("Ed_AY"), r.AZ = Value("Ed_AZ");
    r.BX = Value("Ed_BX"), r.BY = Value("Ed_BY"), r.BZ = Value("Ed_BZ");
    r.CX = Value("Ed_CX"), r.CY = Value("Ed_CY"), r.CZ = Value("Ed_CZ");
    r.Color = ChosenColor;
    ClearBlock(r);
    r.PenStyle = ChosenPenStyle, r.PenWidth = ChosenPenWidth;
}

// --- line segment ----------------------------------------------------------------------------

LineSegment3DDialog::LineSegment3DDialog(QWidget* parent) : TObjectDialog3D(parent, kLine) {
    // The line dialog names its boxes the other way round: the coordinates
    // are GroupBox2, the colour and pen box GroupBox1.
    std::swap(GroupBox1, GroupBox2);
    // After the swap each box still carries the object name of the other, so both are renamed to
    // keep member and name in step. Code that runs later, such as FormCreate, finds the boxes
    // under the new names; code in the base constructor has already used the old ones.
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Btn_Abbruch->SetCaption(QStringLiteral("C&ancel"));
    Lbl_Sichttyp = Make<Label>(GroupBox3, "Lbl_Sichttyp", {0, 0, 10, 16});
    Lbl_Sichttyp->hide();
}

// Both end points come straight from the record, A first and then B.
void LineSegment3DDialog::LoadRecord() {
    const TObject3DSTR& r = RecordAt(Objects3DSTR, LastIndex3DSTR);
    SetValue("Ed_Ax", r.AX), SetValue("Ed_Ay", r.AY), SetValue("Ed_Az", r.AZ);
    SetValue("Ed_Bx", r.BX), SetValue("Ed_By", r.BY), SetValue("Ed_Bz", r.BZ);
    ChosenColor = r.Color;
    LoadPen(r.PenStyle, r.PenWidth);
}

// Only a segment of length 0 is refused, which takes all three coordinates to agree: (1,2,3) to
// (1,2,4) passes because Z differs.
bool LineSegment3DDialog::CheckInput() {
    const bool same = Value("Ed_Ax") == Value("Ed_Bx") && Value("Ed_Ay") == Value("Ed_By") &&
                      Value("Ed_Az") == Value("Ed_Bz");
    return same ? Refuse("no straight line") : true;
}

void LineSegment3DDialog::StoreRecord(std::int32_t index) {
    TObject3DSTR& r = RecordAt(Objects3DSTR, index);
    r.AX = Value("Ed_Ax"), r.AY = Value("Ed_Ay"), r.AZ = Value("Ed_Az");
    r.BX = Value("Ed_Bx"), r.BY = Value("Ed_By"), r.BZ = Value("Ed_Bz");
    r.Color = ChosenColor;
    ClearBlock(r);
    r.PenStyle = ChosenPenStyle, r.PenWidth = ChosenPenWidth;
}

// --- circle ----------------------------------------------------------------------------------

Circle3DDialog::Circle3DDialog(QWidget* parent) : TObjectDialog3D(parent, kCircle) {}

// Does the same as LoadPlacement, with the radius in between. A field added to the common
// placement has to be added here as well.
void Circle3DDialog::LoadRecord() {
    const TObject3DKRE& r = RecordAt(Objects3DKRE, LastIndex3DKRE);
    SetValue("Ed_x", r.X), SetValue("Ed_y", r.Y), SetValue("Ed_z", r.Z), SetValue("Ed_Radius", r.Radius);
    SetValue("Ed_Alpha", r.Alpha), SetValue("Ed_Beta", r.Beta), SetValue("Ed_Gamma", r.Gamma);
    ChosenColor = r.Color;
    LoadPen(r.PenStyle, r.PenWidth);
}

bool Circle3DDialog::CheckInput() {
    if (!AnglesAccepted()) return false;
    return Value("Ed_Radius") == 0 ? Refuse("no circle") : true;
}

// The radius is the circle's only measure of its own; centre, angles, colour, pen and block data
// go through StorePlacement.
void Circle3DDialog::StoreRecord(std::int32_t index) {
    TObject3DKRE& r = RecordAt(Objects3DKRE, index);
    r.Radius = Value("Ed_Radius");
    StorePlacement(r);
}

// --- cone ------------------------------------------------------------------------------------

Cone3DDialog::Cone3DDialog(QWidget* parent) : TObjectDialog3D(parent, kCone) {}

void Cone3DDialog::LoadRecord() {
    const TObject3DKEG& r = RecordAt(Objects3DKEG, LastIndex3DKEG);
    LoadPlacement(r);
    SetValue("Ed_Radius", r.Radius), SetValue("Ed_Hoehe", r.Height);
}

// One zero measure is enough to refuse, since a cone without radius or without height encloses no
// volume.
bool Cone3DDialog::CheckInput() {
    if (!AnglesAccepted()) return false;
    return Value("Ed_Radius") == 0 || Value("Ed_Hoehe") == 0 ? Refuse("no cone") : true;
}

void Cone3DDialog::StoreRecord(std::int32_t index) {
    TObject3DKEG& r = RecordAt(Objects3DKEG, index);
    r.Radius = Value("Ed_Radius"), r.Height = Value("Ed_Hoehe");
    StorePlacement(r);
}

// --- parallelepiped --------------------------------------------------------------------------

Parallelepiped3DDialog::Parallelepiped3DDialog(QWidget* parent) : TObjectDialog3D(parent, kParallelepiped) {}

void Parallelepiped3DDialog::LoadRecord() {
    const TObject3DQUA& r = RecordAt(Objects3DQUA, LastIndex3DQUA);
    LoadPlacement(r);
    SetValue("Ed_Deltax", r.DeltaX), SetValue("Ed_Deltay", r.DeltaY), SetValue("Ed_Deltaz", r.DeltaZ);
}

// All three edges must differ from 0, as the volume is their product. One message covers all of
// them and does not say which is at fault.
bool Parallelepiped3DDialog::CheckInput() {
    if (!AnglesAccepted()) return false;
    if (Value("Ed_Deltax") == 0 || Value("Ed_Deltay") == 0 || Value("Ed_Deltaz") == 0)
        return Refuse("no parallelepiped");
    return true;
}

// The layout labels these as length, width and height, so DeltaX takes the length, DeltaY the
// width and DeltaZ the height.
void Parallelepiped3DDialog::StoreRecord(std::int32_t index) {
    TObject3DQUA& r = RecordAt(Objects3DQUA, index);
    r.DeltaX = Value("Ed_Deltax"), r.DeltaY = Value("Ed_Deltay"), r.DeltaZ = Value("Ed_Deltaz");
    StorePlacement(r);
}

// --- pyramid ---------------------------------------------------------------------------------

Pyramid3DDialog::Pyramid3DDialog(QWidget* parent) : TObjectDialog3D(parent, kPyramid) {}

// A and B are the length and width of the layout. Their fields are Ed_a and Ed_b in small letters,
// unlike Ed_A and Ed_B of the ellipse and the rectangle.
void Pyramid3DDialog::LoadRecord() {
    const TObject3DPYR& r = RecordAt(Objects3DPYR, LastIndex3DPYR);
    LoadPlacement(r);
    SetValue("Ed_a", r.A), SetValue("Ed_b", r.B), SetValue("Ed_Hoehe", r.Height);
}

// A zero in the length, width or height leaves a flat figure without volume and is refused.
bool Pyramid3DDialog::CheckInput() {
    if (!AnglesAccepted()) return false;
    if (Value("Ed_a") == 0 || Value("Ed_b") == 0 || Value("Ed_Hoehe") == 0) return Refuse("no pyramid");
    return true;
}

void Pyramid3DDialog::StoreRecord(std::int32_t index) {
    TObject3DPYR& r = RecordAt(Objects3DPYR, index);
    r.A = Value("Ed_a"), r.B = Value("Ed_b"), r.Height = Value("Ed_Hoehe");
    StorePlacement(r);
}

// --- rectangle -------------------------------------------------------------------------------

Rectangle3DDialog::Rectangle3DDialog(QWidget* parent) : TObjectDialog3D(parent, kRectangle) {}

void Rectangle3DDialog::LoadRecord() {
    const TObject3DVIE& r = RecordAt(Objects3DVIE, LastIndex3DVIE);
    LoadPlacement(r);
    SetValue("Ed_A", r.A), SetValue("Ed_B", r.B);
}

// Equal sides pass, so a square is entered as a rectangle with a = b.
bool Rectangle3DDialog::CheckInput() {
    if (!AnglesAccepted()) return false;
    return Value("Ed_A") == 0 || Value("Ed_B") == 0 ? Refuse("no rectangle") : true;
}

void Rectangle3DDialog::StoreRecord(std::int32_t index) {
    TObject3DVIE& r = RecordAt(Objects3DVIE, index);
    r.A = Value("Ed_A"), r.B = Value("Ed_B");
    StorePlacement(r);
}

// --- cylinder and hollow cylinder --------------------------------------------------------------

Cylinder3DDialog::Cylinder3DDialog(QWidget* parent) : TObjectDialog3D(parent, kCylinder) {
    Chb_Hohl = Make<CheckBox>(GroupBox2, "Chb_Hohl", {10, 98, 130, 18}, QStringLiteral("Hollow cylinder"));
    // Set before the click handler is attached, so it cannot run Chb_HohlClick during
    // construction. As FormCreate reads the box, a new object starts as a hollow cylinder.
    Chb_Hohl->SetChecked(true);
    Chb_Hohl->OnClick = [this](QObject* s) { Chb_HohlClick(s); };
}

// Reads the shared switch each time, so the counts, the record created on OK and the array written
// all follow the latest click.
QString Cylinder3DDialog::KindCode() const {
    return CylinderDialogHollow3D ? QStringLiteral("HOH") : QStringLiteral("ZYL");
}

void Cylinder3DDialog::FormCreate() {
    // Has to come before the base FormCreate, which shows the counts by KindCode. In edit mode the
    // switch is left alone: it already has to say which array LoadRecord is to read.
    if (EditMode3D != 1) CylinderDialogHollow3D = Chb_Hohl->Checked() ? 1 : 0;
    TObjectDialog3D::FormCreate();
    Label14->SetCaption(CylinderDialogHollow3D ? QStringLiteral("Count of hollow cylinders:")
                                               : QStringLiteral("Count of cylinders:"));
    if (EditMode3D == 1) {
        // An existing object stays in the array of its kind. With the box out of reach, the kind
        // cannot change between LoadRecord and StoreRecord.
        Chb_Hohl->hide();
        const QString caption = CylinderDialogHollow3D ? QStringLiteral("Hollow cylinder") : QStringLiteral("Cylinder");
        SetCaption(caption);
        GroupBox1->SetCaption(caption);
    }
}

// Sets the switch first, because ShowCounts asks KindCode, which depends on it. The numbers
// entered so far are kept, so the kind can be changed at any time before OK.
void Cylinder3DDialog::Chb_HohlClick(QObject* Sender) {
    (void)Sender;
    CylinderDialogHollow3D = Chb_Hohl->Checked() ? 1 : 0;
    ShowCounts();
    Label14->SetCaption(CylinderDialogHollow3D ? QStringLiteral("Count of hollow cylinders:")
                                               : QStringLiteral("Count of cylinders:"));
    const QString caption = CylinderDialogHollow3D ? QStringLiteral("Hollow cylinder") : QStringLiteral("Cylinder");
    SetCaption(caption);
    GroupBox1->SetCaption(caption);
}

// Replaces the base version because solid and hollow cylinders keep separate pens. The choice is
// worked out in local variables and then goes to the pair of the current kind, leaving the other
// pair as it was.
void Cylinder3DDialog::Combo1Exit(QObject* Sender) {
    (void)Sender;
    std::uint8_t style = 0, width = 1;
    if (Combo1->ItemIndex() >= 0) PenOfItem(Combo1->ItemIndex(), style, width);
    else style = CylinderDialogHollow3D ? ChosenHollowPenStyle : ChosenPenStyle;
    if (CylinderDialogHollow3D) ChosenHollowPenStyle = style, ChosenHollowPenWidth = width;
    else ChosenPenStyle = style, ChosenPenWidth = width;
}

void Cylinder3DDialog::LoadRecord() {
    // Both arrays hold the same record type, so one reference can stand for either and the rest
    // need not know the kind.
    const TObject3DZYL& r = CylinderDialogHollow3D ? RecordAt(Objects3DHOH, LastIndex3DHOH)
                                                   : RecordAt(Objects3DZYL, LastIndex3DZYL);
    SetValue("Ed_x", r.X), SetValue("Ed_y", r.Y), SetValue("Ed_z", r.Z);
    SetValue("Ed_Radius", r.Radius), SetValue("Ed_Hoehe", r.Height);
    SetValue("Ed_Alpha", r.Alpha), SetValue("Ed_Beta", r.Beta), SetValue("Ed_Gamma", r.Gamma);
    ChosenColor = r.Color;
    if (Combo1) Combo1->SetItemIndex(PenStyleItem(r.PenStyle, r.PenWidth));
    // The pen goes to the pair that StoreRecord will read for this kind. LoadPen would fill only
    // the solid pair, and a hollow cylinder would lose its own pen on OK.
    if (CylinderDialogHollow3D) ChosenHollowPenStyle = r.PenStyle, ChosenHollowPenWidth = r.PenWidth;
    else ChosenPenStyle = r.PenStyle, ChosenPenWidth = r.PenWidth;
}

// Both kinds obey the same rules; the switch changes only the words of the message.
bool Cylinder3DDialog::CheckInput() {
    if (!AnglesAccepted()) return false;
    const char* what = CylinderDialogHollow3D ? "no hollow cylinder" : "no cylinder";
    if (Value("Ed_Radius") == 0) return Refuse(what);
    if (Value("Ed_Hoehe") == 0) return Refuse(what);
    return true;
}

void Cylinder3DDialog::StoreRecord(std::int32_t index) {
    // Must be a reference and not a copy, or the values would never reach the array. The switch
    // still has the value under which CreateObject3D was given its kind, so the index belongs to
    // the array chosen here.
    TObject3DZYL& r = CylinderDialogHollow3D ? RecordAt(Objects3DHOH, index) : RecordAt(Objects3DZYL, index);
    r.Radius = Value("Ed_Radius"), r.Height = Value("Ed_Hoehe");
    r.X = Value("Ed_x"), r.Y = Value("Ed_y"), r.Z = Value("Ed_z");
    r.Alpha = Value("Ed_Alpha"), r.Beta = Value("Ed_Beta"), r.Gamma = Value("Ed_Gamma");
    r.Color = ChosenColor;
    ClearBlock(r);
    if (CylinderDialogHollow3D) r.PenStyle = ChosenHollowPenStyle, r.PenWidth = ChosenHollowPenWidth;
    else r.PenStyle = ChosenPenStyle, r.PenWidth = ChosenPenWidth;
}

// --- text ------------------------------------------------------------------------------------

Text3DDialog::Text3DDialog(QWidget* parent) : TObjectDialog3D(parent, kText) {
    Make<Label>(GroupBox1, "Label_Text", {8, 57, 100, 16}, QStringLiteral("Text:"));
    // Not added to Edits, which matters: the fields in that list are converted to numbers on OK
    // and aligned as numbers, and a text would fail there.
    Ed_Text = Make<Edit>(GroupBox1, "Ed_Text", {108, 54, 254, 22});
    SpeedButton2->SetCaption(QStringLiteral("Optio&ns"));
    FontDialog1 = new FontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    FontDialog1->Title = QStringLiteral("Font");
    Ed_Text->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != 13) return;
        key = 0;
        // Leads back to the first coordinate. The coordinates pass Enter on only among themselves,
        // so this field is reached by mouse or Tab.
        Edits.front()->setFocus();
    };
}

void Text3DDialog::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    QFont font(ChosenFontName);
    // A font size of 0, as point records have, is raised to 1, because QFont accepts only sizes
    // above 0.
    font.setPointSize(std::max<int>(1, ChosenFontSize));
    font.setBold(ChosenFontStyle & 1);
    font.setItalic(ChosenFontStyle & 2);
    font.setUnderline(ChosenFontStyle & 4);
    font.setStrikeOut(ChosenFontStyle & 8);
    FontDialog1->Font = font;
    FontDialog1->FontColor = ChosenColor;
    if (!FontDialog1->Execute()) return;
    const QFont& chosen = FontDialog1->Font;
    ChosenColor = FontDialog1->FontColor;
    ChosenFontName = chosen.family();
    // A font sized in pixels reports -1 points and becomes 1; 300 becomes 255, the most one byte
    // can hold. Without the clamp 300 would wrap round to 44.
    ChosenFontSize = static_cast<std::uint8_t>(std::clamp(chosen.pointSize(), 1, 255));
    // One bit for each property, read back the same way when the font dialog opens: bold and
    // underlined gives 1 + 4 = 5.
    ChosenFontStyle = static_cast<std::uint8_t>((chosen.bold() ? 1 : 0) | (chosen.italic() ? 2 : 0) |
                                                (chosen.underline() ? 4 : 0) | (chosen.strikeOut() ? 8 : 0));
    // The field takes on family, bold and italic but keeps its own size, so a large font cannot
    // outgrow its 22 pixels of height.
    QFont shown = Ed_Text->font();
    shown.setFamily(ChosenFontName);
    shown.setBold(chosen.bold());
    shown.setItalic(chosen.italic());
    Ed_Text->setFont(shown);
    ShowColour();
}

// Reads from the array of points, where texts are kept. Font name, size and style go into the
// members, so text that is edited without opening the font dialog keeps its font.
void Text3DDialog::LoadRecord() {
    const TObject3DPKT& r = RecordAt(Objects3DPKT, LastIndex3DPKT);
    SetValue("Ed_x", r.X), SetValue("Ed_y", r.Y), SetValue("Ed_z", r.Z);
    ChosenColor = r.Color;
    ChosenFontName = RecordTextValue(r.FontName);
    ChosenFontSize = r.FontSize;
    ChosenFontStyle = r.FontStyle;
    Ed_Text->SetText(RecordTextValue(r.Text));
}

// A text of blanks alone counts as empty, in line with StoreRecord, which trims before it writes.
bool Text3DDialog::CheckInput() {
    if (!Ed_Text->Text().trimmed().isEmpty()) return true;
    ShowCatalogueMessage(204, {QString()}, MsgDlgType::Error);
    // The focus moves to the field at fault, but only if it can take it.
    if (Ed_Text->isEnabled() && Ed_Text->isVisible()) Ed_Text->setFocus();
    return false;
}

void Text3DDialog::StoreRecord(std::int32_t index) {
    TObject3DPKT& r = RecordAt(Objects3DPKT, index);
    r.X = Value("Ed_x"), r.Y = Value("Ed_y"), r.Z = Value("Ed_z");
    r.Color = ChosenColor;
    // Trimmed before it is cut, so leading blanks do not use up any of the 100 characters. Longer
    // texts lose their end without a message, as font names do beyond 40.
    SetRecordText(r.Text, Ed_Text->Text().trimmed().left(100));
    SetRecordText(r.FontName, ChosenFontName.left(40));
    r.FontSize = ChosenFontSize;
    r.FontStyle = ChosenFontStyle;
    ClearBlock(r);
}

}  // namespace kv
