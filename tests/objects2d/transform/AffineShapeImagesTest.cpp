// The stretching, similarity and shearing dialogs on circles, circle parts,
// ellipses, rectangles, triangles and regular polygons, opened as the
// operations hub opens them: every kind under every map, as images and in
// place, against the affine matrix applied to its defining points by hand;
// the radii and half axes multiplied by the map's factor with their sign;
// the pickers set anew on the circle or polygon; the provenance at the
// record's file offsets; worked examples; an object file read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/numeric/GeometryRoutines.h"
#include "objects2d/editing/ObjectFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformDialogFixture.h"
#include "objects2d/transform/TransformSelection.h"
#include "objects2d/transform/StretchingDialog.h"
#include "objects2d/transform/SimilarityDialog.h"
#include "objects2d/transform/ShearXDialog.h"
#include "objects2d/transform/ShearYDialog.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

using test::Copied;

// The order matters: the value of a dialog is used as the row index into the tables of expected
// parameters, so a new entry needs a new row at the same place.
enum class Dialog { Stretching, Similarity, ShearingX, ShearingY };

using Edits = std::vector<std::pair<const char*, const char*>>;

// p' = A*p + b, worked out by hand for each dialog's parameters.
struct Affine {
    // The initialisers in kMapCases follow this order, with the matrix row by row and then b. For
    // the similarity {0, -2, 2, 0, -1, -3} the point (2; 1) goes to (-2*1 - 1; 2*2 - 3) = (-3; 1).
    double a11, a12, a21, a22, b1, b2;
    double X(double x, double y) const { return a11 * x + a12 * y + b1; }
    double Y(double x, double y) const { return a21 * x + a22 * y + b2; }
};

// One dialog run with what it must do. The matrix is written down by hand next to the texts typed
// into the dialog, so both have to be changed together; nothing derives one from the other.
struct MapCase {
    Dialog dialog;
    Edits edits;
    Affine matrix;
    Affine turn;     // the similarity's turn alone
    double factor;   // what radii and half axes are multiplied by
    int number;
    const char* code;
};

// Each case has a factor other than 1, so a radius that was left unscaled shows up. The case with
// -2 also shows whether the sign is kept, since radii and half axes are expected to become
// negative.
const MapCase kMapCases[] = {
    // From P = (1; -2) by 3: A = 3I, b = P - 3P = (-2; 4).
    {Dialog::Stretching, {{"Ed_A", "1"}, {"Ed_B", "-2"}, {"Ed_C", "3"}}, {3, 0, 0, 3, -2, 4}, {}, 3, 5, "S"},
    // About P = (1; -1) by 90 degrees, then by 2: A = 2R(90) = [0 -2; 2 0],
    // b = P - A*P = (-1; -3); the turn alone R(90) with c = P - R*P = (0; -2).
    {Dialog::Similarity,
     {{"Ed_A", "1"}, {"Ed_B", "-1"}, {"Ed_C", "90"}, {"Ed_D", "2"}},
     {0, -2, 2, 0, -1, -3},
     {0, -1, 1, 0, 0, -2},
     2,
     6,
     "DS"},
    // The shearings multiply lengths by m itself.
    {Dialog::ShearingX, {{"Ed_A", "0.5"}}, {1, 0.5, 0, 1, 0, 0}, {}, 0.5, 7, "SX"},
    {Dialog::ShearingY, {{"Ed_A", "-2"}}, {1, 0, -2, 1, 0, 0}, {}, -2, 8, "SY"},
};

// Tolerance for results that may have passed through sine and cosine. Values that are only copied
// or recorded are compared with EXPECT_EQ instead.
constexpr double kEps = 1e-9;

// Reads a value at a byte offset of a record. Doubles lie at odd offsets such as 11 or 27, so the
// bytes are copied out and not read through a double pointer, which would be misaligned. T must be
// named by the caller, and the offset is not checked against the record's size.
template <class T>
T At(const void* record, int offset) {
    T v;
    std::memcpy(&v, static_cast<const char*>(record) + offset, sizeof v);
    return v;
}
// The counterpart of At. T is deduced from the value, so the number of bytes written depends on
// the literal: 2.0 writes eight bytes, while a plain 2 would write an int and leave half of a
// double field as it was.
template <class T>
void Put(void* record, int offset, T v) {
    std::memcpy(static_cast<char*>(record) + offset, &v, sizeof v);
}

class AffineShapeImagesTest : public test::TransformDialogFixture {
protected:
    // Opens the dialog on the named objects and hands its form to the action, which does the
    // typing and clicking. The names must match entries of the object list, such as KRE-0 for the
    // first circle of that kind.
    static void Open(Dialog d, std::initializer_list<const char*> names, const std::function<void(Form&)>& action) {
        switch (d) {
        case Dialog::Stretching: OpenDialog(gStretchingDialog, "Form171", names, action); break;
        case Dialog::Similarity: OpenDialog(gSimilarityDialog, "Form172", names, action); break;
        case Dialog::ShearingX: OpenDialog(gShearXDialog, "Form173", names, action); break;
        case Dialog::ShearingY: OpenDialog(gShearYDialog, "Form174", names, action); break;
        }
    }
    // Runs the dialog on the named objects with the edits; keep: "Keep original object".
    static void Run(Dialog d, std::initializer_list<const char*> names, const Edits& edits, bool keep) {
        Open(d, names, [&](Form& f) {
            // The box is set in both cases, so the run does not depend on the state in which the
            // dialog opens.
            static_cast<CheckBox*>(test::FindControl(f, "Chb_Objekt_Neu"))->SetChecked(keep);
            // The values go in as text, so the dialog's own reading of its edits is part of what
            // is tested.
            for (const auto& [edit, text] : edits) test::SetText(f, edit, QString::fromLatin1(text));
            test::Click(f, "Btn_Ok");
        });
    }

    // Makes a consistent circle: main picker on the centre, rim pickers to the right, above, left
    // and below, the order ExpectRim checks. It is marked as an original with the code N, so that
    // a test can see whether a dialog has replaced that provenance or left it alone.
    static TKreis& Circle(int kind, std::vector<TKreis>& live, double cx, double cy, double r) {
        TKreis& c = New(kind, live);
        c.CentreX = c.MainPointX = cx, c.CentreY = c.MainPointY = cy, c.Radius = r;
        const double xs[4] = {cx + r, cx, cx - r, cx}, ys[4] = {cy, cy + r, cy, cy - r};
        for (int i = 0; i < 4; ++i) c.SidePointsX[i] = xs[i], c.SidePointsY[i] = ys[i];
        c.IsOriginObject = 1, c.HasAuxLines = 1;
        c.OperationCode.Set(QStringLiteral("N"));
        return c;
    }
    // A template because sectors and arcs are kept in lists of their own record types. The section
    // angle is left to the caller.
    template <class R>
    static R& CirclePart(int kind, std::vector<R>& live) {
        // Centre (1; 1), radius 2, ends (1; 3) and (3; 1), 90 degrees turned by -45.
        R& a = New(kind, live);
        // Picker 0 lies one radius above the centre, at (1; 3). Picker 1 takes the x of the centre
        // and the y of end 2, here (1; 1). The dialogs are expected to set both anew by the same
        // rule.
        a.CentreX = a.MainPointX = a.SidePointsX[0] = a.SidePointsX[1] = 1, a.CentreY = a.MainPointY = 1;
        a.Radius = 2, a.T1X = 1, a.T1Y = 3, a.T2X = 3, a.T2Y = 1, a.RotationAngle = -45;
        a.SidePointsY[0] = 3, a.SidePointsY[1] = 1;
        return a;
    }
    // One object of each kind, each with a colour of its own (0x10 + kind):
    //   KRE, KRV: centre (2; 1), radius 3;
    //   KDP: through (0; 0), (2; 0), (0; 2), centre (1; 1), radius sqrt 2;
    //   KKO: x^2 + y^2 - 2x - 4y + 1 = 0, centre (1; 2), radius 2;
    //   KRA, KRB: see CirclePart; KRS: centre (0; 0), radius 2, height 2, ends (-2; 0), (2; 0);
    //   ELL: centre (1; 1), half axes 2 and 1, unturned;
    //   REC: P1 (0; 0), P2 (4; 2), P3 (4; 0), P4 (0; 2);
    //   DRE: (0; 0), (4; 0), (0; 3), incircle centre (1; 1);
    //   VIE: 4 corners about (2; 1) at radius 3, entries 0 and 5 of the tables set apart.
    static void MakeFigure() {
        // One object per kind, so each of them has index 0 in its store and an image made from it
        // gets index 1. The tests rely on this for the names and for the index they read.
        Circle(kKindKRE, ObjectsKRE, 2, 1, 3);
        Circle(kKindKRV, ObjectsKRV, 2, 1, 3);
        // The three points form a right angle at (0; 0), so the centre is the middle of the side
        // from (2; 0) to (0; 2), and the radius is half its length, sqrt 2. The drag base fields
        // start as a copy of the same values and have to be mapped along with them.
        TKreis& d = Circle(kKindKDP, ObjectsKDP, 1, 1, std::sqrt(2.0));
        const double px[3] = {0, 2, 0}, py[3] = {0, 0, 2};
        for (int i = 0; i < 3; ++i)
            d.PassPointX[i] = d.DragRefPointX[i] = px[i], d.PassPointY[i] = d.DragRefPointY[i] = py[i];
        d.DragRefCentreX = d.DragRefCentreY = 1, d.DragRefRadius = std::sqrt(2.0);
        TKreis& k = Circle(kKindKKO, ObjectsKKO, 1, 2, 2);
        // The constant of the equation follows from the centre and the radius: 1*1 + 2*2 - 4 = 1.
        // The checks after the run use the same relation.
        k.EquationCentreX = 1, k.EquationCentreY = 2, k.EquationRadiusSquare = 4, k.EquationC = 1;
        CirclePart(kKindKRA, ObjectsKRA).SectionAngle = 90;
        CirclePart(kKindKRB, ObjectsKRB).SectionAngle = 90;
        TKreisAbschnitt& s = New(kKindKRS, ObjectsKRS);
        // The centre and the y of both ends are not set, because a new record is expected to hold
        // zeros. With the height equal to the radius the segment is a half circle. Picker 0 is at
        // its top, and picker 1 at top minus height, which is 0.
        s.Radius = 2, s.SegmentHeight = 2, s.SegmentAngle = 180, s.T1X = -2, s.T2X = 2;
        s.SidePointsY[0] = 2;
        TEllipse& e = New(kKindELL, ObjectsELL);
        // The vertices are numbered left, right, top, bottom, but the pickers further down run
        // right, top, left, bottom. Picker 0 is therefore vertex 2, and the two lists must not be
        // filled with one loop over the same table.
        e.CentreX = e.MainPointX = 1, e.CentreY = e.MainPointY = 1, e.HalfAxisA = 2, e.HalfAxisB = 1;
        e.Vertex1X = -1, e.Vertex1Y = 1, e.Vertex2X = 3, e.Vertex2Y = 1, e.Vertex3X = 1, e.Vertex3Y = 2;
        e.Vertex4X = 1, e.Vertex4Y = 0;
        const double ex[4] = {3, 1, -1, 1}, ey[4] = {1, 2, 1, 0};
        for (int i = 0; i < 4; ++i) e.SidePointsX[i] = ex[i], e.SidePointsY[i] = ey[i];
        TRechteck& r = New(kKindREC, ObjectsREC);
        // P1 and P2 are opposite corners, as are P3 and P4, so the points do not run round the
        // rectangle in order. The main picker is the middle of P1 and P2, and RelX and RelY hold
        // the corners as seen from it.
        r.X1 = 0, r.Y1 = 0, r.X2 = 4, r.Y2 = 2, r.X3 = 4, r.Y3 = 0, r.X4 = 0, r.Y4 = 2;
        r.MainPointX = 2, r.MainPointY = 1;
        const double rx[4] = {0, 4, 4, 0}, ry[4] = {0, 2, 0, 2};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = rx[i], r.SidePointsY[i] = ry[i];
            r.RelX[i] = rx[i] - 2, r.RelY[i] = ry[i] - 1;
        }
        TDreieck& t = New(kKindDRE, ObjectsDRE);
        // The sides are 4, 3 and 5, so the incircle has the radius (4 + 3 - 5) / 2 = 1 and its
        // centre is (1; 1).
        t.X1 = 0, t.Y1 = 0, t.X2 = 4, t.Y2 = 0, t.X3 = 0, t.Y3 = 3, t.MainPointX = 1, t.MainPointY = 1;
        const double tx[3] = {0, 4, 0}, ty[3] = {0, 0, 3};
        for (int i = 0; i < 3; ++i) t.SidePointsX[i] = tx[i], t.SidePointsY[i] = ty[i];
        TVieleck& v = New(kKindVIE, ObjectsVIE);
        // The corner count is kept as a double. The centre exists three times in the record, and
        // the test below checks that all three copies move.
        v.CornerCount = 4, v.Circumradius = 3, v.CentreX = v.CentreCopyX = v.MainPointX = 2;
        v.CentreY = v.CentreCopyY = v.MainPointY = 1;
        // The corners are entries 1 to 4, beginning at (2 + 3; 1). Entry 0 is mapped along with
        // them, entry 5 is not; the values 7 and 9 lie off the polygon, so either entry can be
        // told from a corner.
        const double vx[6] = {7, 5, 2, -1, 2, 9}, vy[6] = {7, 1, 4, 1, -2, 9};
        for (int i = 0; i < 6; ++i) v.CornerX[i] = vx[i], v.CornerY[i] = vy[i];
        const double sx[4] = {5, 2, -1, 2}, sy[4] = {1, 4, 1, -2};
        for (int i = 0; i < 4; ++i) v.SidePointsX[i] = sx[i], v.SidePointsY[i] = sy[i];
        // Runs over the kinds by number, so that the colour names the kind: an image that took its
        // style from another kind's object would show a wrong number.
        for (int kind = 0; kind < kObjectKindCount; ++kind)
            if (ObjectsCount(kind) > 0)
                WithObjectKind(kind, [kind](auto store) {
                    // The store is passed by value, yet its Live stands for the global list, so
                    // what is written here reaches the object itself.
                    auto& rec = store.Live[0];
                    rec.Color = 0x10 + kind;
                    // Only records that have a fill colour get one; for the others the branch is
                    // dropped at compile time.
                    if constexpr (requires { rec.FillColor; }) rec.FillColor = 0x1000 + kind;
                });
    }
    // LastIndex is the index of the last object and not a count, so an empty kind gives 0 here.
    static int ObjectsCount(int kind) {
        return WithObjectKind(kind, [](auto store) { return static_cast<int>(store.LastIndex) + 1; });
    }
};

// Checks one mapped point against A*p (and, for the similarity, its turned copy against T*p).
struct PointCheck {
    // Only a reference is held, so the case has to outlive the checker. Here it does, since
    // kMapCases is global.
    const MapCase& c;
    void operator()(const char* what, double gotX, double gotY, double x, double y) const {
        SCOPED_TRACE(what);
        EXPECT_NEAR(gotX, c.matrix.X(x, y), kEps);
        EXPECT_NEAR(gotY, c.matrix.Y(x, y), kEps);
    }
    void Turned(const char* what, double gotX, double gotY, double x, double y) const {
        // Only the similarity has a turn of its own. For the other dialogs the turn matrix is all
        // zeros, and a comparison with it would mean nothing.
        if (c.dialog != Dialog::Similarity) return;
        SCOPED_TRACE(what);
        EXPECT_NEAR(gotX, c.turn.X(x, y), kEps);
        EXPECT_NEAR(gotY, c.turn.Y(x, y), kEps);
    }
};

// Takes untyped pointers, as the picker arrays may be misaligned for double, and reads them in
// steps of eight bytes. The radius may be negative and then swaps the sides: centre (-4; -2) with
// radius -6 puts picker 0 at x = -10, left of the centre, and picker 2 at x = 2.
void ExpectRim(const char* what, const void* xs, const void* ys, double cx, double cy, double r) {
    SCOPED_TRACE(what);
    const double ex[4] = {cx + r, cx, cx - r, cx}, ey[4] = {cy, cy + r, cy, cy - r};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(At<double>(xs, i * 8), ex[i], kEps) << i;
        EXPECT_NEAR(At<double>(ys, i * 8), ey[i], kEps) << i;
    }
}

// Runs each map twice over a fresh figure with all eleven objects selected together. With several
// objects selected, each result has to take its own source's style, parent and values, so a mix-up
// between them would be seen here and not in a run with one object.
TEST_F(AffineShapeImagesTest, EveryKindGoesWhereTheMatrixSendsItsPointsAsImagesOrInPlace) {
    const char* const names[] = {"KRE-0", "KRV-0", "KDP-0", "KKO-0", "KRA-0", "KRB-0",
                                 "KRS-0", "ELL-0", "REC-0", "DRE-0", "VIE-0"};
    for (const MapCase& c : kMapCases) {
        for (bool keep : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.code << (keep ? " images" : " in place"));
            // The store and the list of names are cleared together, since the names refer to
            // objects by index. Without this the second pass would find the images of the first
            // and the indices below would be wrong.
            ClearObjectStore();
            ObjectNames->clear();
            // Reset so that the 1 expected after the dialog comes from this run and not from an
            // earlier one.
            TransformDone = 0;
            MakeFigure();
            Open(c.dialog,
                 {names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7], names[8], names[9],
                  names[10]},
                 [&](Form& f) {
                     // The style group is not shown when several objects are selected; the test
                     // with a single object expects it to be visible.
                     EXPECT_FALSE(Visible(f, "GroupBox3"));
                     static_cast<CheckBox*>(test::FindControl(f, "Chb_Objekt_Neu"))->SetChecked(keep);
                     for (const auto& [edit, text] : c.edits) test::SetText(f, edit, QString::fromLatin1(text));
                     test::Click(f, "Btn_Ok");
                 });
            EXPECT_EQ(TransformDone, 1);
            // With images, eleven names are added after the eleven sources. The check is an ASSERT
            // because the code below indexes the lists on the strength of it.
            ASSERT_EQ(ObjectNames->size(), keep ? 22 : 11);
            // The result to check is object 1 of its kind when the source is kept, and object 0
            // itself when the map was done in place.
            const std::size_t at = keep ? 1 : 0;
            for (int i = 0; keep && i < 11; ++i)
                EXPECT_EQ(ObjectNames->at(11 + i), QString::fromLatin1(names[i]).left(4) + QLatin1Char('1'));
            const PointCheck point{c};
            const bool similarity = c.dialog == Dialog::Similarity;
            const bool shearing = c.dialog == Dialog::ShearingX || c.dialog == Dialog::ShearingY;
            const double s = c.factor;
            // Checks how many objects the kind now has, the style, and that the source did not
            // move. For the last check the caller passes one coordinate of object 0 and its value
            // from MakeFigure. In place, object 0 is the result, so the comparison is left out.
            auto styleAndSource = [&](int kind, const auto& image, double sourceX, double x) {
                SCOPED_TRACE(kObjectKinds[kind].Code);
                EXPECT_EQ(WithObjectKind(kind, [](auto st) { return st.LastIndex; }), static_cast<int>(at));
                EXPECT_EQ(Copied(image.Color), 0x10 + kind);   // each image takes its own source's style
                EXPECT_EQ(Copied(image.FillColor), 0x1000 + kind);
                if (keep) {
                    EXPECT_EQ(sourceX, x);   // the source stays as it was
                }
            };

            // Circles: centre and main picker mapped, radius times the factor, rim pickers anew.
            for (int kind : {kKindKRE, kKindKRV, kKindKDP, kKindKKO}) {
                SCOPED_TRACE(kObjectKinds[kind].Code);
                std::vector<TKreis>& live = kind == kKindKRE   ? ObjectsKRE
                                            : kind == kKindKRV ? ObjectsKRV
                                            : kind == kKindKDP ? ObjectsKDP
                                                               : ObjectsKKO;
                const TKreis& r = live[at];
                // The values MakeFigure gave the four circles: centre (1; 1) for KDP, (1; 2) for
                // KKO, (2; 1) for KRE and KRV.
                const double x = kind == kKindKDP ? 1 : kind == kKindKKO ? 1 : 2;
                const double y = kind == kKindKDP ? 1 : kind == kKindKKO ? 2 : 1;
                const double radius = kind == kKindKDP ? std::sqrt(2.0) : kind == kKindKKO ? 2 : 3;
                styleAndSource(kind, r, Copied(live[0].CentreX), x);
                point("centre", r.CentreX, r.CentreY, x, y);
                point("main picker", r.MainPointX, r.MainPointY, x, y);
                point.Turned("turned centre", r.TurnedPoint1X, r.TurnedPoint1Y, x, y);
                // The sign of the factor stays in the radius: shearing along y by -2 turns 3 into
                // -6.
                EXPECT_NEAR(Copied(r.Radius), s * radius, kEps);
                // The rim pickers are set from the new centre and radius and are not mapped
                // themselves. Under the shearing along x by 0.5 the centre (2; 1) goes to (2.5; 1)
                // and the radius to 1.5, so the right picker is at (4; 1); mapping the old picker
                // (5; 1) would give (5.5; 1).
                ExpectRim("rim pickers", &r.SidePointsX, &r.SidePointsY, c.matrix.X(x, y), c.matrix.Y(x, y),
                          s * radius);
                if (kind == kKindKDP) {
                    const double px[3] = {0, 2, 0}, py[3] = {0, 0, 2};
                    for (int i = 0; i < 3; ++i) {
                        // The three points are mapped one by one. The radius is not worked out
                        // anew from them but multiplied by the factor, as for the other circles.
                        point("defining point", r.PassPointX[i], r.PassPointY[i], px[i], py[i]);
                        point("drag base point", r.DragRefPointX[i], r.DragRefPointY[i], px[i], py[i]);
                    }
                    point("drag base centre", r.DragRefCentreX, r.DragRefCentreY, 1, 1);
                    EXPECT_NEAR(Copied(r.DragRefRadius), s * std::sqrt(2.0), kEps);
                }
                if (kind == kKindKKO) {
                    point("equation centre", r.EquationCentreX, r.EquationCentreY, 1, 2);
                    // The square takes the factor twice, so it stays positive: with -2 it is 4*4 =
                    // 16, although the radius itself becomes -4.
                    EXPECT_NEAR(Copied(r.EquationRadiusSquare), s * s * 4, kEps);
                    const double ex = c.matrix.X(1, 2), ey = c.matrix.Y(1, 2);
                    // Built from the mapped centre and the new radius. For the stretching the
                    // centre (1; 2) goes to (1; 10) and the radius is 6, so the constant is 1 +
                    // 100 - 36 = 65. The tolerance is wider because squaring enlarges the rounding
                    // of the centre.
                    EXPECT_NEAR(Copied(r.EquationC), ex * ex + ey * ey - s * s * 4, 1e-8);
                }
                if (shearing) {
                    // Nothing recorded: an image keeps its empty slot, a circle in place its own record.
                    EXPECT_EQ(Copied(r.TransformKind), 0);
                    EXPECT_EQ(r.OperationCode.Value(), keep ? QString() : QStringLiteral("N"));
                    EXPECT_EQ(Copied(r.IsOriginObject), keep ? 0 : 1);
                    EXPECT_EQ(Copied(r.HasAuxLines), keep ? 0 : 1);
                } else {
                    EXPECT_EQ(Copied(r.TransformKind), c.number);
                    EXPECT_EQ(r.OperationCode.Value(), QString::fromLatin1(c.code));
                    EXPECT_EQ(Copied(r.IsOriginObject), 0);
                    EXPECT_EQ(Copied(r.HasAuxLines), 1);
                    // The source's index within its kind. In place this is the object's own index,
                    // which is 0 here as well; the test with REC-1 tells the two apart from a
                    // field that was never written.
                    EXPECT_EQ(Copied(r.ParentIndex), 0);
                    // Filled by both dialogs that scale, with 3 after the stretching and 2 after
                    // the similarity, whereas the similarity's own factor field below stays 0
                    // after a stretching.
                    EXPECT_EQ(Copied(r.StretchFactor), s);
                    EXPECT_EQ(Copied(r.OperationParams[2]), similarity ? 2.0 : 0.0);    // similarity factor
                    EXPECT_EQ(Copied(r.OperationParams[3]), similarity ? 90.0 : 0.0);   // similarity angle
                    EXPECT_EQ(Copied(r.RotationAngle), similarity ? 90.0 : 0.0);
                    // Each dialog records its point in fields of its own: -2 is the stretching's
                    // Ed_B, -1 the similarity's. The pair belonging to the other dialog stays 0.
                    EXPECT_EQ(Copied(r.StretchingPointY), similarity ? 0.0 : -2.0);
                    EXPECT_EQ(Copied(r.SimilarityPointY), similarity ? -1.0 : 0.0);
                }
            }

            // Sectors and arcs: the three points mapped, radius times the factor, pickers from the new values.
            auto circlePart = [&](int kind, const auto& r, double height) {
                SCOPED_TRACE(kObjectKinds[kind].Code);
                const bool segment = kind == kKindKRS;
                const double x = segment ? 0 : 1, y = segment ? 0 : 1, r0 = 2;
                const double e1x = segment ? -2 : 1, e1y = segment ? 0 : 3, e2x = segment ? 2 : 3, e2y = segment ? 0 : 1;
                point("centre", r.CentreX, r.CentreY, x, y);
                point("end 1", r.T1X, r.T1Y, e1x, e1y);
                point("end 2", r.T2X, r.T2Y, e2x, e2y);
                point.Turned("turned centre", r.TurnedPoint1X, r.TurnedPoint1Y, x, y);
                point.Turned("turned end 1", r.TurnedPoint2X, r.TurnedPoint2Y, e1x, e1y);
                point.Turned("turned end 2", r.TurnedPoint3X, r.TurnedPoint3Y, e2x, e2y);
                EXPECT_NEAR(Copied(r.Radius), s * r0, kEps);
                // The similarity adds its angle to the turn the object already had, -45 + 90 = 45.
                // Stretching and shearings leave the turn as it was, even though a shearing moves
                // the ends.
                const double sourceTurn = segment ? 0 : -45;
                EXPECT_EQ(Copied(r.RotationAngle), similarity ? sourceTurn + 90 : sourceTurn);
                // The similarity's angle alone, kept apart from the sum above.
                EXPECT_EQ(Copied(r.OperationAngle), similarity ? 90.0 : 0.0);
                const double cx = c.matrix.X(x, y), cy = c.matrix.Y(x, y);
                EXPECT_NEAR(Copied(r.MainPointX), cx, kEps);
                EXPECT_NEAR(Copied(r.MainPointY), cy, kEps);
                EXPECT_NEAR(Copied(r.SidePointsX[0]), cx, kEps);
                // Picker 0 is set one signed radius above the new centre. Shearing along y by -2
                // sends the centre (1; 1) to (1; -1) and makes the radius -4, so the picker ends
                // at (1; -5).
                EXPECT_NEAR(Copied(r.SidePointsY[0]), cy + s * r0, kEps);
                EXPECT_NEAR(Copied(r.SidePointsX[1]), cx, kEps);
                // For the segment the picker is the top minus the height, both with their sign.
                // For sector and arc it has the height of the mapped end 2 and, as the line before
                // shows, the x of the centre.
                EXPECT_NEAR(Copied(r.SidePointsY[1]), segment ? cy + s * r0 - s * height : c.matrix.Y(e2x, e2y),
                            kEps);
                EXPECT_EQ(Copied(r.TransformKind), c.number);
                EXPECT_EQ(r.OperationCode.Value(), QString::fromLatin1(c.code));
                EXPECT_EQ(Copied(r.ParentIndex), 0);
                EXPECT_EQ(Copied(r.IsOriginObject), 0);
                EXPECT_EQ(Copied(r.HasAuxLines), 1);
                // Stretching, similarity factor and angle, x and y shearing factor.
                const double params[5] = {r.OperationParams[2], r.OperationParams[3], r.OperationParams[4],
                                          r.OperationParams[5], r.OperationParams[6]};
                // One row per dialog, in the order of the Dialog values. The zeros are checked as
                // well: a dialog must not write into the parameter of another one.
                const double expected[4][5] = {{3, 0, 0, 0, 0}, {0, 2, 90, 0, 0}, {0, 0, 0, 0.5, 0}, {0, 0, 0, 0, -2}};
                for (int i = 0; i < 5; ++i) EXPECT_EQ(params[i], expected[static_cast<int>(c.dialog)][i]) << i;
            };
            styleAndSource(kKindKRA, ObjectsKRA[at], Copied(ObjectsKRA[0].T1Y), 3);
            circlePart(kKindKRA, ObjectsKRA[at], 0);
            circlePart(kKindKRB, ObjectsKRB[at], 0);
            // The section angle is not recomputed from the mapped ends; it stays 90 under all four
            // maps. The same holds for the 180 of the segment below, while the segment's height
            // takes the factor.
            EXPECT_EQ(Copied(ObjectsKRA[at].SectionAngle), 90.0);
            circlePart(kKindKRS, ObjectsKRS[at], 2);
            EXPECT_NEAR(Copied(ObjectsKRS[at].SegmentHeight), 2 * s, kEps);
            EXPECT_EQ(Copied(ObjectsKRS[at].SegmentAngle), 180.0);

            {
                SCOPED_TRACE("ELL");
                const TEllipse& e = ObjectsELL[at];
                // The trace of style and source uses the right vertex, whose x is 3 in the figure.
                styleAndSource(kKindELL, e, Copied(ObjectsELL[0].Vertex2X), 3);
                point("centre", e.CentreX, e.CentreY, 1, 1);
                point.Turned("turned centre", e.TurnedPoint1X, e.TurnedPoint1Y, 1, 1);
                EXPECT_NEAR(Copied(e.HalfAxisA), 2 * s, kEps);
                EXPECT_NEAR(Copied(e.HalfAxisB), s, kEps);
                EXPECT_EQ(Copied(e.RotationAngle), similarity ? 90.0 : 0.0);
                // Left, right, top, bottom, in the order of the vertex fields. The tables of
                // actual and turned points follow the same order, so that one index serves all
                // three.
                const double ax[4] = {-1, 3, 1, 1}, ay[4] = {1, 1, 2, 0};
                const double got[4][2] = {{e.Vertex1X, e.Vertex1Y}, {e.Vertex2X, e.Vertex2Y},
                                          {e.Vertex3X, e.Vertex3Y}, {e.Vertex4X, e.Vertex4Y}};
                const double turned[4][2] = {{e.TurnedPoint2X, e.TurnedPoint2Y}, {e.TurnedPoint3X, e.TurnedPoint3Y},
                                             {e.TurnedPoint4X, e.TurnedPoint4Y}, {e.TurnedPoint5X, e.TurnedPoint5Y}};
                const int pickerOf[4] = {1, 2, 0, 3};   // pickers 1 .. 4 on the axis points 2, 3, 1, 4
                const double cx = c.matrix.X(1, 1), cy = c.matrix.Y(1, 1);
                for (int i = 0; i < 4; ++i) {
                    SCOPED_TRACE(i);
                    double wx = c.matrix.X(ax[i], ay[i]), wy = c.matrix.Y(ax[i], ay[i]);
                    if (shearing) {
                        // The orientation stays: the ends of the new half axes about the new centre.
                        const double ends[4][2] = {{-2 * s, 0}, {2 * s, 0}, {0, s}, {0, -s}};
                        // Shearing along x by 0.5 moves the centre to (1.5; 1) and makes the half
                        // axes 1 and 0.5, so vertex 2 belongs at (2.5; 1). The sheared vertex
                        // itself would lie at (3.5; 1).
                        wx = cx + ends[i][0], wy = cy + ends[i][1];
                    }
                    EXPECT_NEAR(got[i][0], wx, kEps);
                    EXPECT_NEAR(got[i][1], wy, kEps);
                    const int p = pickerOf[i];
                    // The pickers are compared with the vertices found in the record, which were
                    // checked against the matrix or the half axes just before or are checked in a
                    // later pass of the loop.
                    EXPECT_NEAR(Copied(e.SidePointsX[i]), got[p][0], kEps);
                    EXPECT_NEAR(Copied(e.SidePointsY[i]), got[p][1], kEps);
                    point.Turned("turned axis point", turned[i][0], turned[i][1], ax[i], ay[i]);
                }
                point("main picker", e.MainPointX, e.MainPointY, 1, 1);
                EXPECT_EQ(Copied(e.TransformKind), c.number);
                EXPECT_EQ(e.OperationCode.Value(), QString::fromLatin1(c.code));
                // In the ellipse's record the stretching factor is parameter 2, the similarity's
                // angle 4 and the factor along y 6, the same places as for sectors and arcs.
                EXPECT_EQ(Copied(e.OperationParams[2]), c.dialog == Dialog::Stretching ? 3.0 : 0.0);
                EXPECT_EQ(Copied(e.OperationParams[4]), similarity ? 90.0 : 0.0);
                EXPECT_EQ(Copied(e.OperationParams[6]), c.dialog == Dialog::ShearingY ? -2.0 : 0.0);
            }

            {
                SCOPED_TRACE("REC");
                const TRechteck& r = ObjectsREC[at];
                styleAndSource(kKindREC, r, Copied(ObjectsREC[0].X2), 4);
                const double px[4] = {0, 4, 4, 0}, py[4] = {0, 2, 0, 2};
                const double got[4][2] = {{r.X1, r.Y1}, {r.X2, r.Y2}, {r.X3, r.Y3}, {r.X4, r.Y4}};
                const double turned[4][2] = {{r.TurnedPoint1X, r.TurnedPoint1Y}, {r.TurnedPoint2X, r.TurnedPoint2Y},
                                             {r.TurnedPoint3X, r.TurnedPoint3Y}, {r.TurnedPoint4X, r.TurnedPoint4Y}};
                // The middle of the mapped opposite corners P1 and P2. An affine map keeps
                // midpoints, so this is also the image of the old centre: shearing along x by 0.5
                // gives (0 + 5) / 2 = 2.5 for x.
                const double cx = (c.matrix.X(0, 0) + c.matrix.X(4, 2)) / 2, cy = (c.matrix.Y(0, 0) + c.matrix.Y(4, 2)) / 2;
                EXPECT_NEAR(Copied(r.MainPointX), cx, kEps);
                EXPECT_NEAR(Copied(r.MainPointY), cy, kEps);
                for (int i = 0; i < 4; ++i) {
                    SCOPED_TRACE(i);
                    // Each corner is mapped for itself, so a shearing gives a parallelogram and
                    // the sides are not forced back to right angles.
                    point("corner", got[i][0], got[i][1], px[i], py[i]);
                    point("corner picker", r.SidePointsX[i], r.SidePointsY[i], px[i], py[i]);
                    point.Turned("turned corner", turned[i][0], turned[i][1], px[i], py[i]);
                    // The offsets have to be taken from the new centre, after corners and centre
                    // are known. They contain no shift: under the stretching corner P1 has (-6;
                    // -3), three times its old (-2; -1).
                    EXPECT_NEAR(Copied(r.RelX[i]), c.matrix.X(px[i], py[i]) - cx, kEps);
                    EXPECT_NEAR(Copied(r.RelY[i]), c.matrix.Y(px[i], py[i]) - cy, kEps);
                }
                EXPECT_EQ(Copied(r.OperationParams[2]), similarity ? 90.0 : 0.0);   // its own turn
                EXPECT_EQ(Copied(r.OperationAngle), similarity ? 90.0 : 0.0);
                EXPECT_EQ(Copied(r.TransformKind), c.number);
                EXPECT_EQ(r.OperationCode.Value(), QString::fromLatin1(c.code));
                EXPECT_EQ(Copied(r.ParentIndex), 0);
                // The rectangle keeps its turn in parameter 2, so the values of the dialogs begin
                // at 3, one place later than in sectors, arcs and ellipses.
                const double params[5] = {r.OperationParams[3], r.OperationParams[4], r.OperationParams[5],
                                          r.OperationParams[6], r.OperationParams[7]};
                const double expected[4][5] = {{3, 0, 0, 0, 0}, {0, 2, 90, 0, 0}, {0, 0, 0, 0.5, 0}, {0, 0, 0, 0, -2}};
                for (int i = 0; i < 5; ++i) EXPECT_EQ(params[i], expected[static_cast<int>(c.dialog)][i]) << i;
            }

            {
                SCOPED_TRACE("DRE");
                const TDreieck& t = ObjectsDRE[at];
                styleAndSource(kKindDRE, t, Copied(ObjectsDRE[0].X2), 4);
                const double px[3] = {0, 4, 0}, py[3] = {0, 0, 3};
                const double got[3][2] = {{t.X1, t.Y1}, {t.X2, t.Y2}, {t.X3, t.Y3}};
                const double turned[3][2] = {{t.TurnedPoint1X, t.TurnedPoint1Y}, {t.TurnedPoint2X, t.TurnedPoint2Y},
                                             {t.TurnedPoint3X, t.TurnedPoint3Y}};
                for (int i = 0; i < 3; ++i) {
                    SCOPED_TRACE(i);
                    point("vertex", got[i][0], got[i][1], px[i], py[i]);
                    point("vertex picker", t.SidePointsX[i], t.SidePointsY[i], px[i], py[i]);
                    point.Turned("turned vertex", turned[i][0], turned[i][1], px[i], py[i]);
                }
                // The source's incircle centre (1; 1), mapped, also left in the globals.
                point("incircle point", t.MainPointX, t.MainPointY, 1, 1);
                point("incircle globals", static_cast<double>(IncentreX), static_cast<double>(IncentreY), 1, 1);
                EXPECT_EQ(Copied(t.TransformKind), c.number);
                EXPECT_EQ(t.OperationCode.Value(), QString::fromLatin1(c.code));
                // As for the rectangle, the dialogs' values begin at parameter 3 and the factor of
                // the shearing along x is parameter 6.
                EXPECT_EQ(Copied(t.OperationParams[3]), c.dialog == Dialog::Stretching ? 3.0 : 0.0);
                EXPECT_EQ(Copied(t.OperationParams[6]), c.dialog == Dialog::ShearingX ? 0.5 : 0.0);
            }

            {
                SCOPED_TRACE("VIE");
                const TVieleck& v = ObjectsVIE[at];
                styleAndSource(kKindVIE, v, Copied(ObjectsVIE[0].CentreX), 2);
                point("centre", v.CentreX, v.CentreY, 2, 1);
                point("centre copy", v.CentreCopyX, v.CentreCopyY, 2, 1);
                point("main picker", v.MainPointX, v.MainPointY, 2, 1);
                EXPECT_NEAR(Copied(v.Circumradius), 3 * s, kEps);
                // Set from the centre and the circumradius and not from the corner table, which
                // follows a different rule further down.
                ExpectRim("rim pickers", &v.SidePointsX, &v.SidePointsY, c.matrix.X(2, 1), c.matrix.Y(2, 1), 3 * s);
                EXPECT_EQ(Copied(v.CornerCount), 4.0);
                EXPECT_EQ(Copied(v.RotationAngle), similarity ? 90.0 : 0.0);
                const double vx[6] = {7, 5, 2, -1, 2, 9}, vy[6] = {7, 1, 4, 1, -2, 9};
                // Begins at 0 and ends at the corner count, so the unused entry 0 is expected to
                // be mapped together with the four corners.
                for (int i = 0; i <= 4; ++i) {
                    SCOPED_TRACE(i);
                    // Stretched; turned only under the similarity; kept under the shearings.
                    double wx = vx[i], wy = vy[i];
                    if (c.dialog == Dialog::Stretching) wx = c.matrix.X(vx[i], vy[i]), wy = c.matrix.Y(vx[i], vy[i]);
                    // The table takes the turn without the factor. Corner (5; 1) becomes (-1; 3),
                    // while the full similarity would give (-3; 7); the size is carried by the
                    // circumradius.
                    if (similarity) wx = c.turn.X(vx[i], vy[i]), wy = c.turn.Y(vx[i], vy[i]);
                    EXPECT_NEAR(Copied(v.CornerX[i]), wx, kEps);
                    EXPECT_NEAR(Copied(v.CornerY[i]), wy, kEps);
                    if (similarity) {
                        EXPECT_NEAR(Copied(v.TurnedCornerX[i]), wx, kEps);
                        EXPECT_NEAR(Copied(v.TurnedCornerY[i]), wy, kEps);
                    }
                }
                // Entry 5 lies beyond the four corners: an image's slot keeps 0, the object its own.
                EXPECT_EQ(Copied(v.CornerX[5]), keep ? 0.0 : 9.0);
                EXPECT_EQ(Copied(v.TurnedCornerX[5]), 0.0);
                EXPECT_EQ(Copied(v.TransformKind), c.number);
                EXPECT_EQ(v.OperationCode.Value(), QString::fromLatin1(c.code));
                EXPECT_EQ(Copied(v.OperationParams[2]), c.dialog == Dialog::Stretching ? 3.0 : 0.0);
                EXPECT_EQ(Copied(v.OperationParams[3]), similarity ? 2.0 : 0.0);
                EXPECT_EQ(Copied(v.OperationParams[5]), c.dialog == Dialog::ShearingX ? 0.5 : 0.0);
            }
        }
    }
}

// One worked example: a kind, the object made by `make`, a dialog with its
// edits, and the fields expected afterwards at their file offsets.
struct Expect {
    // Counted in bytes from the start of the record. Reading by offset fixes the layout as well as
    // the value, so a field that moved inside a record would fail here even if the code still
    // agreed with itself.
    int offset;
    double value;
    double tolerance = 0;   // 0: exact
};
// The object is made through an untyped pointer, so that one table can hold examples of kinds with
// different record types. The price is that kind, maker and offsets must fit together; the
// compiler cannot check it.
struct Example {
    const char* what;
    int kind;
    std::function<void(void*)> make;
    Dialog dialog;
    Edits edits;
    std::vector<Expect> doubles;
    std::vector<std::pair<int, int>> bytes;   // offset, byte value
    const char* code;                          // nullptr: not checked
};

// Writes the centre, the radius and the main picker. The rim pickers stay unset, so the values the
// examples expect at 125 to 181 must come from the dialog.
void CircleAt(void* r, double cx, double cy, double radius) {
    Put(r, 11, cx), Put(r, 19, cy), Put(r, 27, radius), Put(r, 109, cx), Put(r, 117, cy);
}
// After the circle come the fields of its equation: centre, square of the radius and constant,
// with 1 + 4 - 4 = 1.
void KkoCircle(void* r) {   // x^2 + y^2 - 2x - 4y + 1 = 0
    CircleAt(r, 1, 2, 2);
    Put(r, 529, 1.0), Put(r, 537, 2.0), Put(r, 545, 4.0), Put(r, 553, 1.0);
}
// Ends lie as x, y pairs from 43 on. The section angle is fixed at 90; the turn is given by the
// caller, since the similarity examples check what is added to it.
void SectorAt(void* r, double cx, double cy, double radius, double x1, double y1, double x2, double y2, double turn) {
    Put(r, 11, cx), Put(r, 19, cy), Put(r, 27, radius), Put(r, 43, x1), Put(r, 51, y1), Put(r, 59, x2), Put(r, 67, y2);
    Put(r, 75, turn), Put(r, 35, 90.0);
}
// Offset 85 is the height here, but the similarity's angle in a sector or arc, so offsets must not
// be carried over between these records. The centre and the y of the ends rely on the zeros of a
// new record.
void SegmentAt(void* r) {   // centre (0; 0), radius 2, height 2, ends (-2; 0) and (2; 0)
    Put(r, 27, 2.0), Put(r, 35, 180.0), Put(r, 43, -2.0), Put(r, 59, 2.0), Put(r, 85, 2.0);
}
// The vertices and side pickers are not written. The shearing examples can do without them, as
// there the vertices are set from centre, half axes and turn; the other ellipse examples put them
// in themselves.
void EllipseAt(void* r, double cx, double cy, double a, double b, double turn) {
    Put(r, 11, cx), Put(r, 19, cy), Put(r, 27, a), Put(r, 35, b), Put(r, 43, turn), Put(r, 53, cx), Put(r, 61, cy);
}
// The record keeps x1, x2, y1, y2 together and then x3, x4, y3, y4, so corners cannot be written
// as pairs. Main picker and offsets are left out, since the dialog has to work them out from the
// corners.
void RectangleAt(void* r, const double (&x)[4], const double (&y)[4], double turn = 0) {
    Put(r, 13, x[0]), Put(r, 21, x[1]), Put(r, 29, y[0]), Put(r, 37, y[1]);
    Put(r, 45, x[2]), Put(r, 53, x[3]), Put(r, 61, y[2]), Put(r, 69, y[3]);
    for (int i = 0; i < 4; ++i) Put(r, 157 + 8 * i, x[i]), Put(r, 189 + 8 * i, y[i]);
    Put(r, 465, turn);
}
// Here the corners are x, y pairs sixteen bytes apart, unlike the rectangle's. The main picker is
// not set: the expected (2; 2) after stretching by 2 can only come from the incircle centre (1; 1)
// worked out from the corners.
void TriangleAt(void* r, const double (&x)[3], const double (&y)[3]) {
    for (int i = 0; i < 3; ++i) Put(r, 13 + 16 * i, x[i]), Put(r, 21 + 16 * i, y[i]);
    for (int i = 0; i < 3; ++i) Put(r, 141 + 8 * i, x[i]), Put(r, 165 + 8 * i, y[i]);
}
// The corner count is a double, hence 5.0. The second copy of the centre at 45 and 53 is not
// written, and the examples still expect the mapped centre there.
void PolygonAt(void* r, double cx, double cy, double radius) {
    Put(r, 13, 5.0), Put(r, 21, radius), Put(r, 29, cx), Put(r, 37, cy), Put(r, 1685, cx), Put(r, 1693, cy);
}

// Only the pointer to the text is stored, so the argument must outlive the edits; the callers pass
// literals.
Edits StretchFromOrigin(const char* k) { return {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", k}}; }
// Ed_C is the angle in this dialog and the factor moves to Ed_D, whereas Ed_C is the factor in the
// stretching dialog.
Edits SimilarityAboutOrigin(const char* alpha, const char* k) {
    return {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", alpha}, {"Ed_D", k}};
}
Edits Shear(const char* m) { return {{"Ed_A", m}}; }

TEST_F(AffineShapeImagesTest, WorkedExamplesGiveTheirFieldsAtTheRecordsOffsets) {
    const double r5 = 1e-9;   // the similarity's turn rounds
    // The images expected from a single object with the original kept. The turns show how a sum is
    // brought back: for the rectangle 300 + 90 gives 30, 270 + 90 gives 0 and -300 - 90 gives -30.
    // Only one full turn is taken off, so 360 + 360 gives 360. The angle typed in is recorded
    // unchanged next to it, also where the sum becomes 0.
    const Example examples[] = {
        {"KRE stretched by -2: negative radius, pickers on the far sides", kKindKRE,
         [](void* r) { CircleAt(r, 2, 1, 3); }, Dialog::Stretching, StretchFromOrigin("-2"),
         {{11, -4}, {19, -2}, {27, -6}, {109, -4}, {117, -2}, {125, -10}, {157, -2}, {133, -4}, {165, -8},
          {141, 2}, {173, -2}, {149, -4}, {181, 4}, {769, -2}, {681, 0}, {689, 0}},
         {{616, 5}, {473, 0}, {474, 1}},
         "S"},
        {"KRV similarity 90, 2", kKindKRV, [](void* r) { CircleAt(r, 1, 0, 2); }, Dialog::Similarity,
         SimilarityAboutOrigin("90", "2"),
         {{713, 0, 1e-5}, {721, 1, r5}, {11, 0, 1e-5}, {19, 2, r5}, {27, 4}, {125, 4, 1e-5}, {157, 2, r5},
          {133, 0, 1e-5}, {165, 6, r5}, {141, -4, 1e-5}, {173, 2, r5}, {149, 0, 1e-5}, {181, -2, r5},
          {793, 90}, {588, 90}, {580, 2}, {769, 2}},
         {{616, 6}},
         "DS"},
        {"KRE similarity 360 records the turn 0", kKindKRE, [](void* r) { CircleAt(r, 1, 1, 1); }, Dialog::Similarity,
         SimilarityAboutOrigin("360", "1"), {{793, 0}, {588, 360}}, {}, "DS"},
        {"KRE similarity -90 records -90", kKindKRE, [](void* r) { CircleAt(r, 1, 1, 1); }, Dialog::Similarity,
         SimilarityAboutOrigin("-90", "1"), {{793, -90}, {588, -90}}, {}, "DS"},
        {"KRE sheared along x by 2: no provenance", kKindKRE, [](void* r) { CircleAt(r, 1, 3, 1); },
         Dialog::ShearingX, Shear("2"),
         {{11, 7}, {19, 3}, {27, 2}, {109, 7}, {117, 3}, {125, 9}, {157, 3}, {133, 7}, {165, 5}, {141, 5},
          {173, 3}, {149, 7}, {181, 1}},
         {{616, 0}, {474, 0}, {561, 0}},
         nullptr},
        {"KKO sheared along y by -1", kKindKKO, KkoCircle, Dialog::ShearingY, Shear("-1"),
         {{11, 1}, {19, 1}, {529, 1}, {537, 1}, {27, -2}, {545, 4}, {553, -2}}, {}, nullptr},
        {"KKO similarity 90, 1: the equation takes the image of the centre", kKindKKO,
         [](void* r) {
             KkoCircle(r);
             // Must follow KkoCircle, which sets the matching centre. The dialog is expected to
             // take the equation's centre from the image of the circle's, (1; 2) turned to (-2;
             // 1); mapping the stale (0; 0) would leave it at the origin.
             Put(r, 529, 0.0), Put(r, 537, 0.0);   // an equation centre behind the circle's
         },
         Dialog::Similarity, SimilarityAboutOrigin("90", "1"),
         {{11, -2, r5}, {19, 1, r5}, {529, -2, r5}, {537, 1, r5}, {545, 4}, {553, 1, 1e-8}}, {}, "DS"},
        {"KKO stretched by 3", kKindKKO, KkoCircle, Dialog::Stretching, StretchFromOrigin("3"),
         {{11, 3}, {19, 6}, {27, 6}, {545, 36}, {553, 9}}, {}, "S"},
        {"KRA stretched by -1", kKindKRA, [](void* r) { SectorAt(r, 1, 1, 2, 1, 3, 3, 1, -45); },
         Dialog::Stretching, StretchFromOrigin("-1"),
         {{11, -1}, {19, -1}, {43, -1}, {51, -3}, {59, -3}, {67, -1}, {27, -2}, {35, 90}, {75, -45}, {156, -1},
          {164, -1}, {172, -1}, {188, -3}, {180, -1}, {196, -1}, {409, 0}, {417, 0}, {116, -1}},
         {{344, 5}},
         "S"},
        {"KRB stretched by -1 alike", kKindKRB, [](void* r) { SectorAt(r, 1, 1, 2, 1, 3, 3, 1, -45); },
         Dialog::Stretching, StretchFromOrigin("-1"),
         {{11, -1}, {19, -1}, {43, -1}, {51, -3}, {59, -3}, {67, -1}, {27, -2}, {188, -3}, {196, -1}, {116, -1}},
         {{344, 5}},
         "S"},
        {"KRA similarity 90, 2", kKindKRA, [](void* r) { SectorAt(r, 0, 2, 1, 0, 3, 1, 2, -45); },
         Dialog::Similarity, SimilarityAboutOrigin("90", "2"),
         {{441, -2, r5}, {449, 0, 1e-5}, {457, -3, r5}, {465, 0, 1e-5}, {473, -2, r5}, {481, 1, r5},
          {11, -4, r5}, {19, 0, 1e-5}, {43, -6, r5}, {51, 0, 1e-5}, {59, -4, r5}, {67, 2, r5}, {27, 2},
          {75, 45}, {85, 90}, {156, -4, r5}, {164, 0, 1e-5}, {172, -4, r5}, {188, 2, 1e-5}, {180, -4, r5},
          {196, 2, r5}, {132, 90}, {124, 2}, {116, 0}},
         {{344, 6}},
         "DS"},
        {"KRS stretched from (1; 0) by 3", kKindKRS, SegmentAt, Dialog::Stretching,
         {{"Ed_A", "1"}, {"Ed_B", "0"}, {"Ed_C", "3"}},
         {{11, -2}, {19, 0}, {43, -8}, {59, 4}, {27, 6}, {85, 6}, {97, -2}, {105, 0}, {113, -2}, {129, 6},
          {121, -2}, {137, 0}, {293, 3}, {417, 1}},
         {{352, 5}},
         "S"},
        {"KRA sheared along x by 2", kKindKRA, [](void* r) { SectorAt(r, 1, 1, 1, 1, 2, 2, 1, 0); },
         Dialog::ShearingX, Shear("2"),
         {{11, 3}, {19, 1}, {43, 5}, {51, 2}, {59, 4}, {67, 1}, {27, 2}, {35, 90}, {75, 0}, {156, 3}, {164, 1},
          {172, 3}, {188, 3}, {180, 3}, {196, 1}, {140, 2}, {148, 0}},
         {{344, 7}, {333, 0}, {334, 1}},
         "SX"},
        {"KRS sheared along y by -1", kKindKRS, SegmentAt, Dialog::ShearingY, Shear("-1"),
         {{11, 0}, {19, 0}, {43, -2}, {51, 2}, {59, 2}, {67, -2}, {27, -2}, {85, -2}, {97, 0}, {105, 0},
          {113, 0}, {129, -2}, {121, 0}, {137, 0}, {325, -1}},
         {{352, 8}},
         "SY"},
        {"ELL sheared along x by 2 keeps its turn", kKindELL, [](void* r) { EllipseAt(r, 1, 1, 2, 1, 30); },
         Dialog::ShearingX, Shear("2"),
         // Axis point 2 at the new centre (3; 1) + 4 (cos 30; sin 30), point 3 at + 2 (-sin 30; cos 30).
         {{11, 3}, {19, 1}, {27, 4}, {35, 2}, {43, 30}, {53, 3}, {61, 1}, {593, 3 + 2 * std::sqrt(3.0), 1e-12},
          {601, 3, 1e-12}, {609, 2, 1e-12}, {617, 1 + std::sqrt(3.0), 1e-12}, {69, 3 + 2 * std::sqrt(3.0), 1e-12},
          {349, 2}},
         {{376, 7}},
         "SX"},
        {"ELL sheared along y by -1", kKindELL, [](void* r) { EllipseAt(r, 1, 1, 2, 1, 30); }, Dialog::ShearingY,
         Shear("-1"), {{11, 1}, {19, 0}, {27, -2}, {35, -1}, {43, 30}, {53, 1}, {61, 0}, {357, -1}}, {{376, 8}}, "SY"},
        {"ELL similarity 90, 2", kKindELL,
         [](void* r) {
             EllipseAt(r, 0, 2, 1, 0.5, 0);
             // The vertices of an unturned ellipse about (0; 2) with half axes 1 and 0.5, left,
             // right, top, bottom. The last table says which vertex each picker sits on.
             const double ax[4] = {-1, 1, 0, 0}, ay[4] = {2, 2, 2.5, 1.5}, order[4] = {1, 2, 0, 3};
             for (int i = 0; i < 4; ++i) Put(r, 577 + 16 * i, ax[i]), Put(r, 585 + 16 * i, ay[i]);
             for (int i = 0; i < 4; ++i) {
                 // The table shares a declaration with the coordinates and so holds doubles; it
                 // has to be converted before it can be an index. Picker 0 sits on vertex 2 at (1;
                 // 2), which the similarity sends to (-4; 2).
                 const int p = static_cast<int>(order[i]);
                 Put(r, 69 + 8 * i, ax[p]), Put(r, 101 + 8 * i, ay[p]);
             }
         },
         Dialog::Similarity, SimilarityAboutOrigin("90", "2"),
         {{11, -4, r5}, {19, 0, 1e-5}, {577, -4, r5}, {585, -2, r5}, {593, -4, r5}, {601, 2, r5}, {609, -5, r5},
          {617, 0, 1e-5}, {625, -3, r5}, {633, 0, 1e-5}, {27, 2}, {35, 1}, {43, 90}, {294, 90}, {473, -2, r5},
          {481, 0, 1e-5}, {489, -2, r5}, {497, -1, r5}, {505, -2, r5}, {513, 1, r5}, {521, -2.5, r5},
          {529, 0, 1e-5}, {537, -1.5, r5}, {545, 0, 1e-5}, {53, -4, r5}, {61, 0, 1e-5}, {69, -4, r5},
          {101, 2, r5}, {77, -5, r5}, {109, 0, 1e-5}, {85, -4, r5}, {117, -2, r5}, {93, -3, r5}, {125, 0, 1e-5},
          {341, 90}, {333, 2}, {325, 0}},
         {{376, 6}},
         "DS"},
        {"ELL stretched by -1 through the origin", kKindELL,
         [](void* r) {
             EllipseAt(r, 1, 0, 2, 1, 0);
             const double ax[4] = {-1, 3, 1, 1}, ay[4] = {0, 0, 1, -1};
             for (int i = 0; i < 4; ++i) Put(r, 577 + 16 * i, ax[i]), Put(r, 585 + 16 * i, ay[i]);
             // Only picker 0 is placed, on the right vertex (3; 0), as it is the only side picker
             // this example checks.
             Put(r, 69, 3.0), Put(r, 101, 0.0);
         },
         Dialog::Stretching, StretchFromOrigin("-1"),
         {{11, -1}, {19, 0}, {27, -2}, {35, -1}, {43, 0}, {577, 1}, {593, -3}, {617, -1}, {633, 1}, {69, -3},
          {53, -1}, {325, -1}},
         {{376, 5}},
         "S"},
        {"REC stretched from (1; 1) by 2", kKindREC, [](void* r) { RectangleAt(r, {0, 4, 4, 0}, {0, 2, 0, 2}); },
         Dialog::Stretching, {{"Ed_A", "1"}, {"Ed_B", "1"}, {"Ed_C", "2"}},
         {{13, -1}, {29, -1}, {21, 7}, {37, 3}, {45, 7}, {61, -1}, {53, -1}, {69, 3}, {77, 3}, {85, 1},
          {157, -1}, {189, -1}, {165, 7}, {197, 3}, {173, 7}, {205, -1}, {181, -1}, {213, 3}, {93, -4},
          {125, -2}, {101, 4}, {133, 2}, {109, 4}, {141, -2}, {117, -4}, {149, 2}, {473, 2}, {601, 1}, {609, 1}},
         {{536, 5}, {525, 0}, {526, 1}},
         "S"},
        {"REC sheared along x by 1 becomes a parallelogram", kKindREC,
         [](void* r) { RectangleAt(r, {0, 2, 2, 0}, {0, 1, 0, 1}); }, Dialog::ShearingX, Shear("1"),
         {{13, 0}, {29, 0}, {21, 3}, {37, 1}, {45, 2}, {61, 0}, {53, 1}, {69, 1}, {77, 1.5}, {85, 0.5},
          {165, 3}, {181, 1}, {497, 1}},
         {{536, 7}},
         "SX"},
        {"REC sheared along y by 0.5", kKindREC, [](void* r) { RectangleAt(r, {0, 2, 2, 0}, {0, 2, 0, 2}); },
         Dialog::ShearingY, Shear("0.5"),
         {{13, 0}, {29, 0}, {21, 2}, {37, 3}, {45, 2}, {61, 1}, {53, 0}, {69, 2}, {77, 1}, {85, 1.5}, {505, 0.5},
          {497, 0}},
         {{536, 8}},
         "SY"},
        {"REC similarity 90, 2", kKindREC, [](void* r) { RectangleAt(r, {1, 3, 3, 1}, {1, 3, 1, 3}); },
         Dialog::Similarity, SimilarityAboutOrigin("90", "2"),
         {{633, -1, r5}, {641, 1, r5}, {649, -3, r5}, {657, 3, r5}, {665, -1, r5}, {673, 3, r5}, {681, -3, r5},
          {689, 1, r5}, {13, -2, r5}, {29, 2, r5}, {21, -6, r5}, {37, 6, r5}, {45, -2, r5}, {61, 6, r5},
          {53, -6, r5}, {69, 2, r5}, {77, -4, r5}, {85, 4, r5}, {93, 2, r5}, {125, -2, r5}, {101, -2, r5},
          {133, 2, r5}, {109, 2, r5}, {141, 2, r5}, {117, -2, r5}, {149, -2, r5}, {517, 90}, {465, 90},
          {481, 2}, {489, 90}, {473, 0}},
         {{536, 6}},
         "DS"},
        {"REC turned 300 by 90 gives 30", kKindREC, [](void* r) { RectangleAt(r, {1, 3, 3, 1}, {1, 3, 1, 3}, 300); },
         Dialog::Similarity, SimilarityAboutOrigin("90", "1"), {{465, 30}, {517, 90}}, {}, "DS"},
        {"REC turned 270 by 90 gives 0", kKindREC, [](void* r) { RectangleAt(r, {1, 3, 3, 1}, {1, 3, 1, 3}, 270); },
         Dialog::Similarity, SimilarityAboutOrigin("90", "1"), {{465, 0}, {517, 90}}, {}, "DS"},
        {"REC turned -300 by -90 gives -30", kKindREC,
         [](void* r) { RectangleAt(r, {1, 3, 3, 1}, {1, 3, 1, 3}, -300); }, Dialog::Similarity,
         SimilarityAboutOrigin("-90", "1"), {{465, -30}, {517, -90}}, {}, "DS"},
        {"REC turned 360 by 360 stays 360", kKindREC,
         [](void* r) { RectangleAt(r, {1, 3, 3, 1}, {1, 3, 1, 3}, 360); }, Dialog::Similarity,
         SimilarityAboutOrigin("360", "1"), {{465, 360}, {517, 360}}, {}, "DS"},
        {"KRA turned 0 by 360 gives 0", kKindKRA, [](void* r) { SectorAt(r, 1, 1, 1, 1, 2, 2, 1, 0); },
         Dialog::Similarity, SimilarityAboutOrigin("360", "1"), {{75, 0}, {85, 360}}, {}, "DS"},
        {"KRA turned 0 by -360 gives 0", kKindKRA, [](void* r) { SectorAt(r, 1, 1, 1, 1, 2, 2, 1, 0); },
         Dialog::Similarity, SimilarityAboutOrigin("-360", "1"), {{75, 0}, {85, -360}}, {}, "DS"},
        {"DRE stretched by 2", kKindDRE, [](void* r) { TriangleAt(r, {0, 4, 0}, {0, 0, 3}); }, Dialog::Stretching,
         StretchFromOrigin("2"),
         {{13, 0}, {21, 0}, {29, 8}, {37, 0}, {45, 0}, {53, 6}, {125, 2, 1e-12}, {133, 2, 1e-12}, {141, 0},
          {149, 8}, {157, 0}, {165, 0}, {173, 0}, {181, 6}, {412, 2}, {528, 0}},
         {{463, 5}, {452, 0}, {453, 1}},
         "S"},
        {"DRE sheared along x by 1: the source's incircle centre sheared", kKindDRE,
         [](void* r) { TriangleAt(r, {0, 4, 0}, {0, 0, 3}); }, Dialog::ShearingX, Shear("1"),
         {{29, 4}, {45, 3}, {53, 3}, {125, 2, 1e-12}, {133, 1, 1e-12}, {157, 3}, {181, 3}, {436, 1}},
         {{463, 7}},
         "SX"},
        {"DRE similarity 90, 1", kKindDRE, [](void* r) { TriangleAt(r, {1, 5, 1}, {1, 1, 4}); }, Dialog::Similarity,
         SimilarityAboutOrigin("90", "1"),
         {{13, -1, r5}, {21, 1, r5}, {29, -1, r5}, {37, 5, r5}, {45, -4, r5}, {53, 1, r5}, {560, -1, r5},
          {568, 1, r5}, {576, -1, r5}, {584, 5, r5}, {592, -4, r5}, {600, 1, r5}, {125, -2, r5}, {133, 2, r5},
          {141, -1, r5}, {165, 1, r5}, {420, 1}, {428, 90}},
         {{463, 6}},
         "DS"},
        {"VIE stretched by -1", kKindVIE, [](void* r) { PolygonAt(r, 2, 1, 3); }, Dialog::Stretching,
         StretchFromOrigin("-1"),
         {{29, -2}, {37, -1}, {45, -2}, {53, -1}, {1685, -2}, {1693, -1}, {21, -3}, {1701, -5}, {1733, -1},
          {1709, -2}, {1741, -4}, {1717, 1}, {1749, -1}, {1725, -2}, {1757, 2}, {1945, -1}},
         {{2008, 5}},
         "S"},
        {"VIE sheared along x by 2", kKindVIE, [](void* r) { PolygonAt(r, 1, 3, 1); }, Dialog::ShearingX,
         Shear("2"),
         {{29, 7}, {37, 3}, {45, 7}, {53, 3}, {1685, 7}, {1693, 3}, {21, 2}, {1701, 9}, {1733, 3}, {1709, 7},
          {1741, 5}, {1717, 5}, {1749, 3}, {1725, 7}, {1757, 1}, {13, 5}, {61, 0}, {1969, 2}},
         {{2008, 7}},
         "SX"},
        {"VIE sheared along y by -1", kKindVIE, [](void* r) { PolygonAt(r, 1, 2, 2); }, Dialog::ShearingY,
         Shear("-1"),
         {{29, 1}, {37, 1}, {21, -2}, {1701, -1}, {1733, 1}, {1709, 1}, {1741, -1}, {1717, 3}, {1749, 1},
          {1725, 1}, {1757, 3}, {1977, -1}},
         {{2008, 8}},
         "SY"},
        {"VIE similarity 90, 2", kKindVIE, [](void* r) { PolygonAt(r, 1, 1, 1); }, Dialog::Similarity,
         SimilarityAboutOrigin("90", "2"),
         {{29, -2, r5}, {37, 2, r5}, {45, -2, r5}, {53, 2, r5}, {1685, -2, r5}, {1693, 2, r5}, {21, 2},
          {1701, 0, r5}, {1733, 2, r5}, {1709, -2, r5}, {1741, 4, r5}, {1717, -4, r5}, {1749, 2, r5},
          {1725, -2, r5}, {1757, 0, r5}, {61, 90}, {1989, 90}, {1953, 2}, {1961, 90}, {1945, 0}},
         {{2008, 6}},
         "DS"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        // Each example starts empty, so the source is object 0 and the image object 1 whatever the
        // examples before it did.
        ClearObjectStore();
        ObjectNames->clear();
        WithObjectKind(e.kind, [&](auto store) {
            auto& r = New(e.kind, store.Live);
            e.make(&r);
        });
        // Kept in a variable because the dialog run receives only a pointer to its characters,
        // which has to stay valid until the run is over.
        const QByteArray name = ObjectEntry(e.kind, 0).toLatin1();
        Run(e.dialog, {name.constData()}, e.edits, true);
        WithObjectKind(e.kind, [&](auto store) {
            // The image is read at index 1 below, so without it the checks must stop. The ASSERT
            // leaves only this lambda; the loop goes on with the next example.
            ASSERT_EQ(store.LastIndex, 1);
            const void* r = &store.Live[1];
            for (const Expect& x : e.doubles) {
                // A tolerance of 0 asks for the exact value. The comparison treats -0.0 and 0 as
                // equal, so a zero multiplied by a negative factor still passes.
                if (x.tolerance == 0) EXPECT_EQ(At<double>(r, x.offset), x.value) << "offset " << x.offset;
                else EXPECT_NEAR(At<double>(r, x.offset), x.value, x.tolerance) << "offset " << x.offset;
            }
            for (const auto& [offset, value] : e.bytes)
                EXPECT_EQ(At<std::uint8_t>(r, offset), value) << "offset " << offset;
            // The check compiles only for records that have an operation code; a null code in the
            // example skips it, as for the sheared circles, which record nothing.
            if constexpr (requires { store.Live[1].OperationCode; }) {
                if (e.code) {
                    EXPECT_EQ(store.Live[1].OperationCode.Value(), QString::fromLatin1(e.code));
                }
            }
            // The place of the hidden flag depends on the kind. Offset 11 is right for REC, DRE
            // and VIE, whose doubles begin at 13, but in the circles a double begins there. A kind
            // added to the examples therefore needs its own branch unless it shares this layout.
            EXPECT_EQ(At<std::uint8_t>(r, e.kind == kKindKRE || e.kind == kKindKRV || e.kind == kKindKKO ? 35
                                          : e.kind == kKindKRA || e.kind == kKindKRB || e.kind == kKindKRS ? 83
                                          : e.kind == kKindELL                                              ? 51
                                                                                                            : 11),
                      0);   // not hidden
        });
    }
}

// The radius stays sqrt 2 because it is multiplied by the shearing factor, which is 1 here. The
// points move by x + y: (0; 2) goes to (2; 2) and the centre (1; 1) to (2; 1), while the two
// points on the x axis stay.
TEST_F(AffineShapeImagesTest, TheKdpCircleShearedKeepsItsRadiusAndShearsItsDefiningPoints) {
    TKreis& d = Circle(kKindKDP, ObjectsKDP, 1, 1, std::sqrt(2.0));
    const double px[3] = {0, 2, 0}, py[3] = {0, 0, 2};
    for (int i = 0; i < 3; ++i)
        d.PassPointX[i] = d.DragRefPointX[i] = px[i], d.PassPointY[i] = d.DragRefPointY[i] = py[i];
    d.DragRefCentreX = d.DragRefCentreY = 1, d.DragRefRadius = std::sqrt(2.0);
    Run(Dialog::ShearingX, {"KDP-0"}, Shear("1"), true);
    ASSERT_EQ(LastIndexKDP, 1);
    const TKreis& r = ObjectsKDP[1];
    const double ex[3] = {0, 2, 2}, ey[3] = {0, 0, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Copied(r.PassPointX[i]), ex[i]) << i;
        EXPECT_EQ(Copied(r.PassPointY[i]), ey[i]) << i;
        EXPECT_EQ(Copied(r.DragRefPointX[i]), ex[i]) << i;
        EXPECT_EQ(Copied(r.DragRefPointY[i]), ey[i]) << i;
    }
    EXPECT_EQ(Copied(r.CentreX), 2.0);
    EXPECT_EQ(Copied(r.CentreY), 1.0);
    EXPECT_EQ(Copied(r.DragRefCentreX), 2.0);
    EXPECT_EQ(Copied(r.Radius), std::sqrt(2.0));
    EXPECT_EQ(Copied(r.DragRefRadius), std::sqrt(2.0));
}

TEST_F(AffineShapeImagesTest, OneObjectTakesTheDialogsStyleAndFillAndAHiddenSourceGivesAShownImage) {
    TKreis& c = Circle(kKindKRE, ObjectsKRE, 0, 0, 1);
    // The source differs from the dialog's choices in colour and filling and is hidden, so the
    // checks can tell which values come from the dialog, which from the source and which are set
    // anew.
    c.Color = 0x123456, c.FillColor = 0x654321, c.Filled = 0, c.Hidden = 1, c.CentreLines = 1;
    Open(Dialog::Stretching, {"KRE-0"}, [](Form& f) {
        EXPECT_TRUE(Visible(f, "GroupBox3"));
        test::Snapshot(f, QStringLiteral("stretching-circle"));
        // The cast holds because Open was asked for the stretching dialog. It gives access to the
        // image's style directly.
        auto& d = static_cast<StretchingDialog&>(f);
        d.Image.Color = 0x0000FF;
        d.Chb_Fuell->SetChecked(true);
        d.Chb_Objekt_Neu->SetChecked(true);
        // Only the factor is typed; the point keeps whatever the dialog starts with. The radius
        // does not depend on it, 1*2 = 2, and the position is not checked.
        test::SetText(f, "Ed_C", QStringLiteral("2"));
        test::Click(f, "Btn_Ok");
    });
    ASSERT_EQ(LastIndexKRE, 1);
    EXPECT_EQ(Copied(ObjectsKRE[1].Color), 0x0000FF);
    EXPECT_EQ(Copied(ObjectsKRE[1].Filled), 1);
    EXPECT_EQ(Copied(ObjectsKRE[1].Hidden), 0);
    EXPECT_EQ(Copied(ObjectsKRE[1].CentreLines), 1);
    EXPECT_EQ(Copied(ObjectsKRE[1].Radius), 2.0);
    EXPECT_EQ(Copied(ObjectsKRE[0].Hidden), 1);
}

TEST_F(AffineShapeImagesTest, InPlaceTheObjectKeepsItsStyleAndBecomesItsOwnParent) {
    // An empty rectangle first, so that the object under test is REC-1. Its parent index must then
    // become 1, which cannot be confused with the 0 of a field that was never written.
    New(kKindREC, ObjectsREC);
    TRechteck& r = New(kKindREC, ObjectsREC);
    RectangleAt(&r, {0, 2, 2, 0}, {0, 1, 0, 1});
    r.Color = 0x0A0B0C, r.Hidden = 1, r.CentreLines = 1, r.Filled = 1;
    // The factor 1 moves nothing but leaves its point (5; 6) and its factor in the record. The
    // shearing that follows must replace code and number and keep these fields.
    Run(Dialog::Stretching, {"REC-1"}, {{"Ed_A", "5"}, {"Ed_B", "6"}, {"Ed_C", "1"}}, false);
    Run(Dialog::ShearingX, {"REC-1"}, Shear("1"), false);
    ASSERT_EQ(LastIndexREC, 1);
    const TRechteck& after = ObjectsREC[1];
    EXPECT_EQ(Copied(after.X2), 3.0);   // (2; 1) sheared
    EXPECT_EQ(Copied(after.Color), 0x0A0B0C);
    EXPECT_EQ(Copied(after.Hidden), 1);
    EXPECT_EQ(Copied(after.CentreLines), 1);
    EXPECT_EQ(Copied(after.Filled), 1);
    EXPECT_EQ(after.OperationCode.Value(), QStringLiteral("SX"));
    EXPECT_EQ(Copied(after.TransformKind), 7);
    EXPECT_EQ(Copied(after.IsOriginObject), 0);
    EXPECT_EQ(Copied(after.ParentIndex), 1);
    // The stretching's fields stay.
    EXPECT_EQ(Copied(after.StretchingPointX), 5.0);
    // Both parameters are 1, one from each run: 3 is the stretching factor, 6 the factor of the
    // shearing along x.
    EXPECT_EQ(Copied(after.OperationParams[3]), 1.0);
    EXPECT_EQ(Copied(after.OperationParams[6]), 1.0);

    // A circle made by its dialog and sheared in place keeps "N" and stays an original.
    TKreis& c = Circle(kKindKRE, ObjectsKRE, 1, 3, 1);
    (void)c;
    // The centre (1; 3) goes to y = 3 + 1*1 = 4, so the circle did move, although its provenance
    // is unchanged.
    Run(Dialog::ShearingY, {"KRE-0"}, Shear("1"), false);
    EXPECT_EQ(Copied(ObjectsKRE[0].CentreY), 4.0);
    EXPECT_EQ(ObjectsKRE[0].OperationCode.Value(), QStringLiteral("N"));
    EXPECT_EQ(Copied(ObjectsKRE[0].IsOriginObject), 1);
}

TEST_F(AffineShapeImagesTest, ATriangleWithoutIncircleMapsItsMainPickerFromWhereItWas) {
    TDreieck& t = New(kKindDRE, ObjectsDRE);
    TriangleAt(&t, {0, 1, 2}, {0, 1, 2});   // one line
    // TriangleAt does not write the main picker. Three points on one line have no incircle to take
    // it from, so the stored (1; 1) is what gets mapped, to (2; 2).
    t.MainPointX = 1, t.MainPointY = 1;
    Run(Dialog::Stretching, {"DRE-0"}, StretchFromOrigin("2"), true);
    ASSERT_EQ(LastIndexDRE, 1);
    EXPECT_EQ(Copied(ObjectsDRE[1].MainPointX), 2.0);
    EXPECT_EQ(Copied(ObjectsDRE[1].MainPointY), 2.0);
    EXPECT_EQ(Copied(ObjectsDRE[1].X3), 4.0);
}

TEST_F(AffineShapeImagesTest, ARegularPolygonOf99CornersMapsEntriesUpTo99Only) {
    TVieleck& v = New(kKindVIE, ObjectsVIE);
    PolygonAt(&v, 0, 0, 1);
    // Replaces the 5 that PolygonAt wrote, so it has to come after that call.
    v.CornerCount = 99;
    // Fills one entry more than the 99 corners need. If the loop in the dialog ran too far, entry
    // 100 of the image would be 3 instead of 0.
    for (int i = 0; i <= 100; ++i) v.CornerX[i] = 1, v.CornerY[i] = 1;
    Run(Dialog::Stretching, {"VIE-0"}, StretchFromOrigin("3"), true);
    ASSERT_EQ(LastIndexVIE, 1);
    EXPECT_EQ(Copied(ObjectsVIE[1].CornerX[0]), 3.0);
    EXPECT_EQ(Copied(ObjectsVIE[1].CornerX[99]), 3.0);
    EXPECT_EQ(Copied(ObjectsVIE[1].CornerX[100]), 0.0);   // the slot's own
    // A corner count beyond the tables (a damaged file) maps the tables and no further.
    ObjectsVIE[0].CornerCount = 5000;
    // Done in place, so the source with the altered count is itself the result. Its corners (1; 1)
    // turn to (-1; 1), entry 100 is the last one mapped, and the turned table stays 0 after it.
    Run(Dialog::Similarity, {"VIE-0"}, SimilarityAboutOrigin("90", "1"), false);
    EXPECT_NEAR(Copied(ObjectsVIE[0].CornerX[100]), -1, kEps);
    EXPECT_NEAR(Copied(ObjectsVIE[0].TurnedCornerX[100]), -1, kEps);
    EXPECT_EQ(Copied(ObjectsVIE[0].TurnedCornerX[101]), 0.0);
}

TEST_F(AffineShapeImagesTest, ImagesSavedToTheObjectFileReadBackAsTheyWere) {
    MakeFigure();
    // Two runs with different maps, so that the file holds images with the similarity's fields as
    // well as images with a shearing's. Together they cover all eleven kinds of the figure.
    Run(Dialog::Similarity,
        {"KRE-0", "KDP-0", "KKO-0", "KRA-0", "KRS-0", "ELL-0", "REC-0", "DRE-0", "VIE-0"},
        {{"Ed_A", "1"}, {"Ed_B", "-1"}, {"Ed_C", "90"}, {"Ed_D", "2"}}, true);
    Run(Dialog::ShearingY, {"KRV-0", "KRB-0"}, Shear("-2"), true);
    // The records are kept as raw bytes, sources and images, so the comparison also covers fields
    // that no other check reads. A kind without objects gives an empty entry, which keeps the
    // index equal to the kind's number.
    std::vector<QByteArray> before;
    for (int kind = 0; kind < kObjectKindCount; ++kind)
        WithObjectKind(kind, [&](auto store) {
            before.emplace_back(reinterpret_cast<const char*>(store.Live.data()),
                                static_cast<qsizetype>((store.LastIndex + 1) * sizeof(store.Live[0])));
        });
    // A copy, since the list itself is emptied before reading.
    const QStringList names = *ObjectNames;
    const QByteArray bytes = ObjectFileBytes(ObjectFileSwitches{});
    // Clearing is what makes the comparison mean something: without it the old records would still
    // be there, and a reader that did nothing would pass.
    ClearObjectStore();
    ObjectNames->clear();
    ObjectFileSwitches read;
    // The checks that follow read the restored records, so there is no point in going on when the
    // reading fails.
    ASSERT_TRUE(ReadObjectFileBytes(bytes, read));
    EXPECT_EQ(*ObjectNames, names);
    for (int kind = 0; kind < kObjectKindCount; ++kind)
        WithObjectKind(kind, [&](auto store) {
            SCOPED_TRACE(kObjectKinds[kind].Code);
            const QByteArray now(reinterpret_cast<const char*>(store.Live.data()),
                                 static_cast<qsizetype>((store.LastIndex + 1) * sizeof(store.Live[0])));
            EXPECT_EQ(now, before[static_cast<std::size_t>(kind)]);
        });
    // A few fields at their file offsets: the circle's image about (1; -1) by 90 and 2.
    ASSERT_EQ(LastIndexKRE, 1);
    EXPECT_NEAR(At<double>(&ObjectsKRE[1], 11), -3, kEps);   // A*(2; 1) + b = (-2 - 1; 4 - 3)
    EXPECT_NEAR(At<double>(&ObjectsKRE[1], 19), 1, kEps);
    EXPECT_EQ(At<double>(&ObjectsKRE[1], 27), 6.0);
    EXPECT_EQ(At<double>(&ObjectsKRE[1], 580), 2.0);
    EXPECT_EQ(At<std::uint8_t>(&ObjectsKRE[1], 616), 6);
    // The right rim picker of the polygon: the centre (2; 1) goes to x = -3 and the radius 3
    // becomes 6, which gives 3.
    EXPECT_NEAR(At<double>(&ObjectsVIE[1], 1701), -3 + 6, kEps);
    EXPECT_EQ(At<std::uint8_t>(&ObjectsKRB[1], 344), 8);
    // The arc was made by the second run, so it carries the number 8 and the factor -2 of the
    // shearing along y.
    EXPECT_EQ(At<double>(&ObjectsKRB[1], 148), -2.0);
}

}  // namespace
}  // namespace kv
