// The lines of the numerical analysis of plane objects: the frame of header,
// data and derivation, and the characteristics of every analysable kind,
// against values worked out by hand.
#include <gtest/gtest.h>

#include <type_traits>

#include "graph2d/state/TopicPoints.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ImageObjects.h"
#include "objects2d/transform/Translation.h"
#include "support/TestHooks.h"

// Lines print as text in a failure's message.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// The tests fill records in the live store and compare the lines AnalysisLines writes for them.
// Expected numbers are rounded to three places, so a test that changes a coordinate needs its
// lengths, angles and areas worked out again. Body strips the frame that is the same for a single
// object of each kind.
class ObjectAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectNames = std::make_unique<QStringList>();
        ClearObjectStore();
    }
    void TearDown() override { ClearObjectStore(); }
    // A new object of the kind as its dialog leaves it: made by the dialog, parent 0.
    template <class R>
    static R& New(int kind, std::vector<R>& live) {
        const std::int32_t i = BeginNewObject(kind);
        ObjectNames->append(ObjectEntry(kind, i));
        R& r = live[static_cast<std::size_t>(i)];
        // The check at compile time lets New also serve records without this field. Where the
        // field exists, 1 marks the object as the root of its chain, at which the walk to the
        // parents stops.
        if constexpr (requires { r.IsOriginObject; }) r.IsOriginObject = 1;
        // The reference points into the live vector and may dangle once another object of that
        // kind is appended. The tests therefore finish filling a record first and index the vector
        // again for later changes.
        return r;
    }
    // A translated image of object source, as the translation leaves it.
    static std::int32_t Translated(int kind, std::int32_t source, double dx, double dy) {
        const std::int32_t image = AppendImageObject(kind, source, ImageStyle{});
        // Moving the coordinates and recording the operation are separate steps that must get the
        // same dx and dy: the data line shows the moved points, the operation line the recorded
        // offsets.
        TranslateObject(kind, image, dx, dy);
        WriteProvenance(kind, image, source, TranslationProvenance(dx, dy));
        return image;
    }
    static QStringList Lines(const char* code, std::int32_t index = 0, bool detailed = true, bool aux = false) {
        return AnalysisLines(QString::fromLatin1(code), index, detailed, aux);
    }
    // The lines between the header's empty line and the two closing ones.
    static QStringList Body(const QStringList& lines) {
        // Four lines are the frame alone: header, empty line and two closing empty lines. A list
        // of six gives mid(2, 2), its two data lines. With three lines the length would be -1,
        // which mid takes as everything up to the end, hence the early return.
        if (lines.size() < 4) return {};
        return lines.mid(2, lines.size() - 4);
    }
};

TEST_F(ObjectAnalysisTest, OneObjectListsHeaderDataAndCharacteristics) {
    TKreis& c = New(kKindKRE, ObjectsKRE);
    // With radius 2 the perimeter 2 * pi * 2 and the area pi * 2^2 are both 12.566, so this case
    // cannot tell the two apart; the circles of radius 1 in CircleKinds do, with 6.283 and 3.142.
    c.CentreX = 1, c.CentreY = -2, c.Radius = 2;
    New(kKindKRE, ObjectsKRE).Radius = 1;
    EXPECT_EQ(Lines("KRE", 0), (QStringList{QStringLiteral("Object :  Circle No. 0   (CM-0)"), QString(),
                                            QStringLiteral("M (1.000/-2.000)  Radius r = 2.000"),
                                            QStringLiteral("Circle perimeter p = 12.566  Circle area A = 12.566"),
                                            QString(), QString()}));
    // Without detail only the data line; the second circle under its own number.
    EXPECT_EQ(Lines("KRE", 1, false),
              (QStringList{QStringLiteral("Object :  Circle No. 1   (CM-1)"), QString(),
                           QStringLiteral("M (0.000/0.000)  Radius r = 1.000"), QString(), QString()}));
    {
        // The separator is changed for this block only and goes back when comma leaves the scope,
        // so the lines must be built inside the braces.
        test::ScopedDecimalSeparator comma(u',');
        EXPECT_EQ(Body(Lines("KRE", 0)).last(), QStringLiteral("Circle perimeter p = 12,566  Circle area A = 12,566"));
    }
}

TEST_F(ObjectAnalysisTest, KindsOutsideTheAnalysisAndMissingObjectsGiveNoLines) {
    // The group and the text do exist, so their empty lists come from the kind and not from a
    // missing object. For the circle it is the index that fails: only 0 is present, 1 is just past
    // the end and -1 lies before the start.
    New(kKindGPE, ObjectsGPE);
    New(kKindTEE, ObjectsTEE);
    New(kKindKRE, ObjectsKRE);
    EXPECT_TRUE(Lines("GPE").isEmpty());
    EXPECT_TRUE(Lines("TEE").isEmpty());
    EXPECT_TRUE(Lines("XYZ").isEmpty());
    EXPECT_TRUE(Lines("KRE", 1).isEmpty());
    EXPECT_TRUE(Lines("KRE", -1).isEmpty());
    EXPECT_FALSE(Lines("KRE-0", 0).isEmpty());   // the code counts by its first three characters
}

TEST_F(ObjectAnalysisTest, TheAuxiliaryLineModeListsTheDerivationRootFirst) {
    TDreieck& t = New(kKindDRE, ObjectsDRE);
    t.X1 = 0, t.Y1 = 0, t.X2 = 4, t.Y2 = 0, t.X3 = 0, t.Y3 = 3;
    const std::int32_t first = Translated(kKindDRE, 0, 1, 2);
    const std::int32_t second = Translated(kKindDRE, first, -3, 0.5);
    const QStringList data0 = {QStringLiteral("P1 (0.000/0.000)   P2 (4.000/0.000)   P3 (0.000/3.000)")};
    // The walk goes from image 2 back to the root, but the lines run the other way, with each
    // operation between the object it starts from and its result. P1 goes from (0/0) by (1/2) to
    // (1/2), then by (-3/0.5) to (-2/2.5). Each object and each operation is followed by two empty
    // lines.
    EXPECT_EQ(Lines("DRE", second, false, true),
              (QStringList{QStringLiteral("Object :  Triangle No. 0   (T-0)"), QString(), data0[0], QString(), QString(),
                           QStringLiteral("Operation :   Translation by dx = 1.000 and dy = 2.000"), QString(),
                           QString(), QStringLiteral("Object :  Triangle No. 1   (T-1)"), QString(),
                           QStringLiteral("P1 (1.000/2.000)   P2 (5.000/2.000)   P3 (1.000/5.000)"), QString(),
                           QString(), QStringLiteral("Operation :   Translation by dx = -3.000 and dy = 0.500"),
                           QString(), QString(), QStringLiteral("Object :  Triangle No. 2   (T-2)"), QString(),
                           QStringLiteral("P1 (-2.000/2.500)   P2 (2.000/2.500)   P3 (-2.000/5.500)"), QString(),
                           QString()}));
    // Outside that mode, and for the object its dialog made, the object alone.
    EXPECT_EQ(AnalysisMembers(kKindDRE, second, false), std::vector<std::int32_t>{second});
    // AnalysisMembers gives the chain from the asked object towards the root, the reverse of the
    // order in which the lines are listed.
    EXPECT_EQ(AnalysisMembers(kKindDRE, 0, true), std::vector<std::int32_t>{0});
    // A parent index outside the array or a circle of parents ends the walk.
    ObjectsDRE[0].IsOriginObject = 0;
    ObjectsDRE[0].ParentIndex = 2;
    // The parents now run 2, 1, 0 and back to 2. The walk stops before it would take 2 a second
    // time, so each member is listed once.
    EXPECT_EQ(AnalysisMembers(kKindDRE, 2, true), (std::vector<std::int32_t>{2, 1, 0}));
    ObjectsDRE[0].ParentIndex = 7;
    // Only the indices 0 to 2 exist, so parent 7 is not followed; object 0 itself still belongs to
    // the chain.
    EXPECT_EQ(AnalysisMembers(kKindDRE, 1, true), (std::vector<std::int32_t>{1, 0}));
}

TEST_F(ObjectAnalysisTest, OperationLinesNameEachOperationWithItsValues) {
    TKreis& root = New(kKindKRE, ObjectsKRE);
    root.Radius = 1;
    // Line is the whole expected text, or nullptr where the code must give no operation line at
    // all.
    const struct {
        const char* Code;
        const char* Line;
    } cases[] = {
        {"D", "Operation :   Rotation about point P (1.000/-1.000)  Rotation angle alpha = 30.000 °"},
        {"P", "Operation :   Point reflection at point P (2.000/3.000)"},
        {"G", "Operation :   Line reflection at line through P1 (0.000/1.000)   and  P2 (4.000/5.000)"},
        {"S", "Operation :   Stretching at point P (6.000/7.000)  Stretch factor : 2.500"},
        {"DS", "Operation :   Similarity transformation at point P (8.000/9.000)  Stretch factor : 0.500  Rotation "
               "angle alpha = 45.000 °"},
        {"SX", "Operation :   Shearing at x-axes Shearing factor : 1.500"},
        {"SY", "Operation :   Shearing at y-axes Shearing factor : -0.250"},
        {"N", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        // Each pass appends another image of circle 0, never an image of an image, so the chain
        // has two members and at most one operation line.
        const std::int32_t image = AppendImageObject(kKindKRE, 0, ImageStyle{});
        TKreis& r = ObjectsKRE[static_cast<std::size_t>(image)];
        r.IsOriginObject = 0;
        r.ParentIndex = 0;
        r.OperationCode.Set(QString::fromLatin1(c.Code));
        // The values of all operations are filled in on each pass and differ from one another, so
        // only the code selects what is printed. A line that took another operation's point or
        // factor would show the wrong numbers: P (2.000/3.000), for instance, belongs to the point
        // reflection alone.
        r.RotationPointX = 1, r.RotationPointY = -1, r.RotationAngle = 30;
        r.ReflectionPointX = 2, r.ReflectionPointY = 3;
        r.LinePoint1X = 0, r.LinePoint1Y = 1, r.LinePoint2X = 4, r.LinePoint2Y = 5;
        r.StretchingPointX = 6, r.StretchingPointY = 7, r.StretchFactor = 2.5;
        // For a circle the similarity transformation takes its factor from slot 2 and its angle
        // from slot 3, and the shearings take slots 4 and 5. The slots depend on the record: the
        // line segment below has factor and angle in 4 and 5, the stretched rectangle its factor
        // in 3.
        r.SimilarityPointX = 8, r.SimilarityPointY = 9, r.OperationParams[2] = 0.5, r.OperationParams[3] = 45;
        r.OperationParams[4] = 1.5, r.OperationParams[5] = -0.25;
        const QStringList lines = Lines("KRE", image, false, true);
        const QStringList operations = lines.filter(QStringLiteral("Operation :"));
        // The expected lines contain the degree sign and are decoded as UTF-8; the codes are plain
        // ASCII, for which Latin-1 is enough.
        EXPECT_EQ(operations, c.Line ? QStringList{QString::fromUtf8(c.Line)} : QStringList{});
    }
    // A line segment's similarity line writes its angle label without the blank.
    TPfeil& segment = New(kKindSTR, ObjectsSTR);
    segment.X2 = 1;
    const std::int32_t image = AppendImageObject(kKindSTR, 0, ImageStyle{});
    TPfeil& s = ObjectsSTR[static_cast<std::size_t>(image)];
    s.IsOriginObject = 0, s.ParentIndex = 0;
    s.OperationCode.Set(QStringLiteral("DS"));
    // The centre of the transformation is left unset and prints as (0.000/0.000).
    s.OperationParams[4] = 2, s.OperationParams[5] = 90;
    EXPECT_EQ(Lines("STR", image, false, true).filter(QStringLiteral("Operation :")),
              QStringList{QStringLiteral("Operation :   Similarity transformation at point P (0.000/0.000)  Stretch "
                                         "factor : 2.000  Rotation angle alpha= 90.000 °")});
}

TEST_F(ObjectAnalysisTest, TriangleCharacteristics) {
    TDreieck& t = New(kKindDRE, ObjectsDRE);
    // A right angle at P1 with the sides 4, 3 and 5 keeps the values easy to check. Each angle
    // lies opposite the side of its letter, so gamma, opposite c = P2-P3, is the 90 degrees at P1.
    // The median ma is sqrt(2*9 + 2*25 - 16) / 2 = 3.606, and the circumradius 4*3*5 / (4*6) =
    // 2.5.
    t.X1 = 0, t.Y1 = 0, t.X2 = 4, t.Y2 = 0, t.X3 = 0, t.Y3 = 3;
    // Cleared first, so that the 6.0 checked below can only come from this analysis: (4 + 3 + 5) /
    // 2.
    TriangleHalfPerimeter = 0;
    EXPECT_EQ(Body(Lines("DRE")),
              (QStringList{
                  QStringLiteral("P1 (0.000/0.000)   P2 (4.000/0.000)   P3 (0.000/3.000)"),
                  QStringLiteral("Angle of inclination side a = P1-P2 = 0.000 °"),
                  QStringLiteral("Angle of inclination side b = P1-P3 = 90.000 °"),
                  QStringLiteral("Angle of inclination side c = P2-P3 = -36.870 °"),
                  QStringLiteral("Side lengths :  a = P1-P2 = 4.000  b  = P1-P3 = 3.000  c = P2-P3 = 5.000"),
                  QStringLiteral("Angle : alpha = 53.130 °  beta = 36.870 °  gamma = 90.000 °"),
                  QStringLiteral("Medians : ma = 3.606  mb = 4.272  mc = 2.500"),
                  QStringLiteral("Bisectors : ba = 3.354  bb = 4.216  bc = 2.424"),
                  QStringLiteral("Altitudes : ha = 3.000  hb = 4.000  hc = 2.400"),
                  QStringLiteral("Area A = 6.000  Perimeter p = 12.000  Inradius r = 1.000  Circumradius R = 2.500"),
                  QStringLiteral("Centroid C (1.333/1.000)   Orthocenter O (0.000/0.000)"),
              }));
    EXPECT_EQ(TriangleHalfPerimeter, 6.0);
    // An obtuse triangle: the orthocentre lies outside, below the base.
    t.X1 = 0, t.Y1 = 0, t.X2 = 6, t.Y2 = 0, t.X3 = 1, t.Y3 = 1;
    // The centroid is the mean of the corners, (7/3, 1/3). The altitude through P3 is the vertical
    // x = 1, and the one through P1 is perpendicular to P2-P3 with direction (1, 5), so they meet
    // at (1/5).
    EXPECT_EQ(Body(Lines("DRE")).last(), QStringLiteral("Centroid C (2.333/0.333)   Orthocenter O (1.000/5.000)"));
    // All three corners on one line: no NaN, no infinite radius, no centres.
    t.X1 = 0, t.Y1 = 0, t.X2 = 2, t.Y2 = 2, t.X3 = 1, t.Y3 = 1;
    const QStringList flat = Body(Lines("DRE"));
    EXPECT_TRUE(flat.filter(QStringLiteral("nan"), Qt::CaseInsensitive).isEmpty());
    EXPECT_TRUE(flat.filter(QStringLiteral("inf"), Qt::CaseInsensitive).isEmpty());
    EXPECT_TRUE(flat.filter(QStringLiteral("Centroid")).isEmpty());
    // The sides are 2.828, 1.414 and 1.414, which add up to 5.657. The inradius 0 / 2.828 is a
    // plain 0, but the circumradius would divide by the area 0, so a dash stands in its place.
    EXPECT_EQ(flat.filter(QStringLiteral("Area A")), QStringList{QStringLiteral(
                  "Area A = 0.000  Perimeter p = 5.657  Inradius r = 0.000  Circumradius R = -")});
    // Two equal corners: the angles stay at 0 and nothing divides by zero.
    t.X1 = 0, t.Y1 = 0, t.X2 = 0, t.Y2 = 0, t.X3 = 0, t.Y3 = 0;
    // All sides have length 0 here, so an angle taken from a ratio of sides would be 0/0 and print
    // as nan.
    const QStringList point = Body(Lines("DRE"));
    EXPECT_EQ(point.filter(QStringLiteral("Angle :")),
              QStringList{QStringLiteral("Angle : alpha = 0.000 °  beta = 0.000 °  gamma = 0.000 °")});
    EXPECT_TRUE(point.filter(QStringLiteral("nan"), Qt::CaseInsensitive).isEmpty());
}

TEST_F(ObjectAnalysisTest, RectangleSidesFollowTheStretchingsOfTheChain) {
    TRechteck& r = New(kKindREC, ObjectsREC);
    // P1 and P2 are the ends of a diagonal, not of a side: the sides 4 and 3 run from P1 to P3 and
    // from P1 to P4, and the diagonal is 5.
    r.X1 = 0, r.Y1 = 0, r.X2 = 4, r.Y2 = 3, r.X3 = 4, r.Y3 = 0, r.X4 = 0, r.Y4 = 3;
    EXPECT_EQ(Body(Lines("REC")),
              (QStringList{QStringLiteral("Relation points P1 (0.000/0.000)   P2 (4.000/3.000)"),
                           QStringLiteral("P1 (0.000/0.000)   P2 (4.000/3.000)   P3 (4.000/0.000)   P4 (0.000/3.000)"),
                           QStringLiteral("Self rotation angle alpha = 0.000 °"),
                           QStringLiteral("Sides   a =  4.000  b =  3.000"), QStringLiteral("Diagonal length  e =  5.000"),
                           QStringLiteral("Area A =  12.000  Perimeter p =  14.000")}));
    // An image stretched by 2 lists, with the auxiliary lines, sides twice as long.
    const std::int32_t image = AppendImageObject(kKindREC, 0, ImageStyle{});
    TRechteck& s = ObjectsREC[static_cast<std::size_t>(image)];
    s.IsOriginObject = 0, s.ParentIndex = 0;
    s.OperationCode.Set(QStringLiteral("S"));
    // Nothing here scales the corners of the image, so the doubled sides come from the recorded
    // factor: 4 * 2 = 8 and 3 * 2 = 6. Area and perimeter follow from these sides, 8 * 6 = 48 and
    // 2 * (8 + 6) = 28.
    s.OperationParams[3] = 2;
    const QStringList lines = Lines("REC", image, true, true);
    EXPECT_EQ(lines.filter(QStringLiteral("Sides")),
              (QStringList{QStringLiteral("Sides   a =  4.000  b =  3.000"), QStringLiteral("Sides   a =  8.000  b =  6.000")}));
    EXPECT_EQ(lines.filter(QStringLiteral("Area A")).last(), QStringLiteral("Area A =  48.000  Perimeter p =  28.000"));
}

TEST_F(ObjectAnalysisTest, LinesArrowsAndPoints) {
    // The inclination is that of the line, not of the direction in which it is drawn. The segment
    // from (0/0) to (-2/2) gives -45 degrees instead of 135, and PFE and PFD, drawn in opposite
    // senses, both give 53.130. The vertical GSE checks that dx = 0 gives 90 without a division.
    const struct {
        const char* Code;
        int Kind;
        double X1, Y1, X2, Y2;
        QStringList Body;
    } cases[] = {
        {"GSE", kKindGSE, 1, 1, 1, 5,
         {QStringLiteral("P1 (1.000/1.000)   P2 (1.000/5.000)"), QStringLiteral("Length  a = P1-P2 = 4.000"),
          QStringLiteral("Angle of inclination alpha =  90.000 °")}},
        {"STR", kKindSTR, 0, 0, -2, 2,
         {QStringLiteral("A (0.000/0.000)   B (-2.000/2.000)"), QStringLiteral("Length straight line  a = A-B = 2.828"),
          QStringLiteral("Angle of inclination alpha =  -45.000 °")}},
        {"PFE", kKindPFE, -1, 0, 2, 4,
         {QStringLiteral("P1 (-1.000/0.000)   P2 (2.000/4.000)"),
          QStringLiteral("Length straight line  a = P1-P2 = 5.000"),
          QStringLiteral("Angle of inclination alpha =  53.130 °")}},
        {"PFD", kKindPFD, 2, 4, -1, 0,
         {QStringLiteral("P1 (2.000/4.000)   P2 (-1.000/0.000)"),
          QStringLiteral("Length straight line  a = P1-P2 = 5.000"),
          QStringLiteral("Angle of inclination alpha =  53.130 °")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        WithObjectKind(c.Kind, [&](auto store) {
            auto& r = New(c.Kind, store.Live);
            using R = std::remove_cvref_t<decltype(r)>;
            // The generic lambda must compile for the record type of each kind WithObjectKind can
            // pass, including types without these coordinates. The if constexpr drops the
            // assignment for them; with a plain if they would not compile.
            if constexpr (std::is_same_v<R, TGerade> || std::is_same_v<R, TPfeil>) r.X1 = c.X1, r.Y1 = c.Y1, r.X2 = c.X2, r.Y2 = c.Y2;
        });
        EXPECT_EQ(Body(Lines(c.Code)), c.Body);
    }
    TPunkt& p = New(kKindPKT, ObjectsPKT);
    p.X = 2.5, p.Y = -1;
    // A point has no characteristics beyond its coordinates, so both settings of the detail flag
    // must give the same lines.
    for (bool detailed : {false, true})
        EXPECT_EQ(Lines("PKT", 0, detailed), (QStringList{QStringLiteral("Object :  Point No. 0   (P-0)"), QString(),
                                                          QStringLiteral("P (2.500/-1.000)"), QString(), QString()}));
}

TEST_F(ObjectAnalysisTest, CircleKinds) {
    TKreis& v = New(kKindKRV, ObjectsKRV);
    v.Radius = 1;
    EXPECT_EQ(Body(Lines("KRV")).last(), QStringLiteral("Circle perimeter U = 6.283  Circle area A = 3.142"));
    TKreis& k = New(kKindKKO, ObjectsKKO);
    k.CentreX = 2, k.CentreY = -3, k.Radius = 4;
    // The equation prints -2 times each centre coordinate, -4.000 for X and +6.000 for Y, with the
    // sign written in front. The right side is r^2 - x^2 - y^2 = 16 - 4 - 9 = 3, so EquationC has
    // to be set to match centre and radius.
    k.EquationCentreX = 2, k.EquationCentreY = -3, k.EquationC = 3;
    EXPECT_EQ(Body(Lines("KKO")).last(), QStringLiteral("Circle equation   K : X^2 + Y^2 -4.000*X+6.000*Y = 3.000"));
    TKreis& d = New(kKindKDP, ObjectsKDP);
    d.Radius = 1;
    // The three points lie on the unit circle; the y of the third stays 0. They belong to the data
    // of this kind and are listed without detail too.
    d.PassPointX[0] = 1, d.PassPointY[0] = 0, d.PassPointX[1] = 0, d.PassPointY[1] = 1, d.PassPointX[2] = -1;
    EXPECT_EQ(Body(Lines("KDP", 0, false)),
              (QStringList{QStringLiteral("M (0.000/0.000)  Radius r = 1.000"),
                           QStringLiteral("P1 (1.000/0.000)   P2 (0.000/1.000)   P3 (-1.000/0.000)")}));
    // The tangential points: only for a member below the root, with its parent's first.
    TKreis& c = New(kKindKRE, ObjectsKRE);
    c.Radius = 1;
    c.TangentPoint1X = 1, c.TangentPoint1Y = 2, c.TangentPoint2X = 3, c.TangentPoint2Y = 4;
    const std::int32_t image = Translated(kKindKRE, 0, 1, 0);
    TKreis& moved = ObjectsKRE[static_cast<std::size_t>(image)];
    // The image gets values different from its parent's, so a line that mixed up the two records
    // would show. U1 and U2 must be the parent's 1 to 4, T1 and T2 the image's own 5 to 8.
    moved.TangentPoint1X = 5, moved.TangentPoint1Y = 6, moved.TangentPoint2X = 7, moved.TangentPoint2Y = 8;
    const QStringList chain = Lines("KRE", image, true, true);
    EXPECT_EQ(chain.filter(QStringLiteral("Tangential")),
              (QStringList{QStringLiteral("Tangential points origin circle U1 (1.000/2.000)   U2 (3.000/4.000)"),
                           QStringLiteral("Tangential points circle T1 (5.000/6.000)   T2 (7.000/8.000)")}));
    EXPECT_TRUE(Lines("KRE", 0, true, true).filter(QStringLiteral("Tangential")).isEmpty());
}

TEST_F(ObjectAnalysisTest, Ellipses) {
    TEllipse& e = New(kKindELL, ObjectsELL);
    // With half axes 5 and 3, e = sqrt(25 - 9) = 4, eta = 4 / 5 and p = 9 / 5 = 1.8. The perimeter
    // is an approximation: 25.519 is 2 * pi times the mean of 4, the arithmetic mean of the axes,
    // and 4.123, their root mean square.
    e.CentreX = 1, e.HalfAxisA = 5, e.HalfAxisB = 3, e.RotationAngle = 30;
    // The edge points are printed as stored and not derived from centre and axes: P3 appears as
    // (0.000/3.000) although the centre lies at x = 1.
    e.Vertex1X = 6, e.Vertex2X = -4, e.Vertex3Y = 3, e.Vertex4Y = -3;
    EXPECT_EQ(Body(Lines("ELL")),
              (QStringList{QStringLiteral("M (1.000/0.000)  Axis a = 5.000  Axis b = 3.000  Self-rotation angle alpha = "
                                          "30.000 °"),
                           QStringLiteral("Edge points : P1 (6.000/0.000)   P2 (-4.000/0.000)   P3 (0.000/3.000)   P4 "
                                          "(0.000/-3.000)"),
                           QStringLiteral("Linear eccentricity e = 4.000  Num. eccentricity eta = 0.800  Half-parameter "
                                          "p = 1.800"),
                           QStringLiteral("Perimeter p = 25.519  Area A = 47.124")}));
    // The longer axis b gives the eccentricities; equal axes a circle's values.
    e.HalfAxisA = 3, e.HalfAxisB = 5;
    EXPECT_EQ(Body(Lines("ELL"))[2], QStringLiteral("Linear eccentricity e = 4.000  Num. eccentricity eta = 0.800  "
                                                    "Half-parameter p = 1.800"));
    e.HalfAxisA = 2, e.HalfAxisB = 2;
    // The first two lines are skipped, as the edge points still hold the values of the earlier
    // axes. For equal axes of 2 both perimeter and area come to 4 * pi = 12.566.
    EXPECT_EQ(Body(Lines("ELL")).mid(2),
              (QStringList{QStringLiteral("Linear eccentricity e = 0.000  Num. eccentricity eta = 0.000  Half-parameter "
                                          "p = 2.000"),
                           QStringLiteral("Perimeter p = 12.566  Area A = 12.566")}));
}

TEST_F(ObjectAnalysisTest, CirclePartsAndRegularPolygons) {
    TKreisAusschnitt& sector = New(kKindKRA, ObjectsKRA);
    // A quarter of the unit circle: arc pi / 2 = 1.571, chord 2 * sin 45° = 1.414, sector pi / 4 =
    // 0.785. The segment is the sector less the triangle of area 0.5, which leaves 0.285.
    sector.Radius = 1, sector.SectionAngle = 90, sector.T1X = 1, sector.T2Y = 1;
    EXPECT_EQ(Body(Lines("KRA")),
              (QStringList{QStringLiteral("M (0.000/0.000)  Section angle gamma = 90.000 °  Circle radius r = 1.000  "
                                          "Self-rotation angle alpha = 0.000 °"),
                           QStringLiteral("Chord points : T1 (1.000/0.000)   T2 (0.000/1.000)"),
                           QStringLiteral("Arc length a = 1.571  Chord length c = 1.414  Area circular sector  Aext = "
                                          "0.785"),
                           QStringLiteral("Circle perimeter p = 6.283  Circle area A = 3.142  Area circle segment Aseg "
                                          "= 0.285")}));
    TKreisAusschnitt& arc = New(kKindKRB, ObjectsKRB);
    arc.Radius = 1, arc.SectionAngle = 90;
    // The edge points were never set and print as zeros; arc and chord come from radius and angle
    // alone.
    EXPECT_EQ(Body(Lines("KRB")).mid(1),
              (QStringList{QStringLiteral("Edge points : T1 (0.000/0.000)   T2 (0.000/0.000)"),
                           QStringLiteral("Arc length a = 1.571  Chord length c = 1.414"),
                           QStringLiteral("Circle perimeter p = 6.283  Circle area A = 3.142")}));
    TKreisAbschnitt& segment = New(kKindKRS, ObjectsKRS);
    segment.Radius = 1, segment.SegmentAngle = 180, segment.SegmentHeight = 1;
    EXPECT_EQ(Body(Lines("KRS")),
              (QStringList{QStringLiteral("M (0.000/0.000)  Section angle gamma = 180.000 °  Height h = 1.000  Circle "
                                          "radius r = 1.000  Self-rotation angle alpha = 0.000 °"),
                           QStringLiteral("Chord points : T1 (0.000/0.000)   T2 (0.000/0.000)"),
                           QStringLiteral("Arc length a = 3.142  Chord length c = 2.000  Height circular section h = "
                                          "1.000  Area circle section Aext = 1.571"),
                           QStringLiteral("Circle perimeter p = 6.283  Circle area A = 3.142")}));
    // Beyond 180° the arc is still the arc of the angle: three quarters of the circle.
    segment.SegmentAngle = 270;
    // The arc is 1.5 * pi = 4.712 and the chord 2 * sin 135° = 1.414. Only the start of the line
    // is compared, because the stored height still belongs to the half circle.
    EXPECT_TRUE(Body(Lines("KRS"))[2].startsWith(QStringLiteral("Arc length a = 4.712  Chord length c = 1.414")));
    TVieleck& hexagon = New(kKindVIE, ObjectsVIE);
    // Worked out for n = 6 and R = 1: inradius cos 30° = 0.866, side 2 * sin 30° = 1, interior
    // angle 4 * 180 / 6 = 120, diagonals 6 * 3 / 2 = 9, area 6 * 0.433 = 2.598.
    hexagon.CornerCount = 6, hexagon.Circumradius = 1, hexagon.CentreX = 2;
    EXPECT_EQ(Body(Lines("VIE")),
              (QStringList{QStringLiteral("M (2.000/0.000)  Count of edges n = 6  Circumradius R = 1.000  Self-rotation "
                                          "angle alpha = 0.000 °"),
                           QStringLiteral("Inradius r = 0.866  Side length s = 1.000  Interior angle phi = 120.000 °  "
                                          "Sum of angles = 720.000 °"),
                           QStringLiteral("Sum of diagonals n = 9  Area A = 2.598  Perimeter p = 6.000")}));
}

TEST_F(ObjectAnalysisTest, SeriesPolygonsAndPolylines) {
    TLinienfolge& none = New(kKindLFO, ObjectsLFO);
    // The field is the index of the last segment, not a count: -1 means no segment and leaves just
    // the frame, 1 means two segments, as for the arrows below.
    none.LastSegmentIndex = -1;
    EXPECT_EQ(Lines("LFO"), (QStringList{QStringLiteral("Object :  Series of lines No. 0   (SL-0)"), QString(),
                                         QString(), QString()}));
    TPfeilfolge& arrows = New(kKindPFO, ObjectsPFO);
    arrows.LastSegmentIndex = 1;
    // The points are numbered through the whole series, so segment 1 has P2 and P3. It points
    // straight down from (1/1) to (1/-1) and still has the inclination 90, not -90.
    arrows.X2[0] = 3, arrows.Y2[0] = 4, arrows.X1[1] = 1, arrows.Y1[1] = 1, arrows.X2[1] = 1, arrows.Y2[1] = -1;
    EXPECT_EQ(Body(Lines("PFO", 0, false)), (QStringList{QStringLiteral("P0 (0.000/0.000)  P1 (3.000/4.000)"),
                                                         QStringLiteral("P2 (1.000/1.000)  P3 (1.000/-1.000)")}));
    EXPECT_EQ(Body(Lines("PFO")),
              (QStringList{QStringLiteral("P0 (0.000/0.000)  P1 (3.000/4.000)  Length line segment  P0 - P1 = 5.000  "
                                          "Angle of inclination beta = 53.130 °"),
                           QStringLiteral("P2 (1.000/1.000)  P3 (1.000/-1.000)  Length line segment  P2 - P3 = 2.000  "
                                          "Angle of inclination beta = 90.000 °")}));
    TPolygon& polygon = New(kKindPLY, ObjectsPLY);
    polygon.CountOfPoints = 3;
    // The corners are (0/0), (4/0) and (0/3). A polygon is closed, so three points give three
    // sides, the last one leading from P2 back to P0.
    polygon.PointsX[1] = 4, polygon.PointsY[2] = 3;
    EXPECT_EQ(Body(Lines("PLY")),
              (QStringList{QStringLiteral("P0 (0.000/0.000)  Length line segment  P0 - P1 = 4.000  Angle of inclination "
                                          "beta = 0.000 °"),
                           QStringLiteral("P1 (4.000/0.000)  Length line segment  P1 - P2 = 5.000  Angle of inclination "
                                          "beta = -36.870 °"),
                           QStringLiteral("P2 (0.000/3.000)  Length line segment  P2 - P0 = 3.000  Angle of inclination "
                                          "beta = 90.000 °")}));
    EXPECT_EQ(Body(Lines("PLY", 0, false)),
              (QStringList{QStringLiteral("P0 (0.000/0.000)"), QStringLiteral("P1 (4.000/0.000)"),
                           QStringLiteral("P2 (0.000/3.000)")}));
    TPoly& polyline = New(kKindPOL, ObjectsPOL);
    polyline.CountOfPoints = 3;
    // A polyline stays open, so three points give only two segments with detail, but three lines
    // without it. Its labels start at P1, while those of the polygon and the series start at P0.
    polyline.PointsX[1] = 1, polyline.PointsY[1] = 1, polyline.PointsX[2] = 2;
    EXPECT_EQ(Body(Lines("POL", 0, false)),
              (QStringList{QStringLiteral("P1 (0.000/0.000)"), QStringLiteral("P2 (1.000/1.000)"),
                           QStringLiteral("P3 (2.000/0.000)")}));
    EXPECT_EQ(Body(Lines("POL")),
              (QStringList{QStringLiteral("P1 (0.000/0.000)  P2 (1.000/1.000)  Length line segment  P1 - P2 = 1.414  "
                                          "Angle of inclination beta = 45.000 °"),
                           QStringLiteral("P2 (1.000/1.000)  P3 (2.000/0.000)  Length line segment  P2 - P3 = 1.414  "
                                          "Angle of inclination beta = -45.000 °")}));
    TPunktFolge& points = New(kKindPUF, ObjectsPUF);
    points.CountOfPoints = 2;
    points.PointsX[1] = -1.5;
    for (bool detailed : {false, true})
        EXPECT_EQ(Body(Lines("PUF", 0, detailed)),
                  (QStringList{QStringLiteral("P0 (0.000/0.000)"), QStringLiteral("P1 (-1.500/0.000)")}));
    // A count beyond the record's capacity lists no more than it holds.
    points.CountOfPoints = 5000;
    // Body has already removed the four lines of the frame, so 101 is the number of points the
    // record holds, and the count of 5000 must not lead to reads past its arrays.
    EXPECT_EQ(Body(Lines("PUF")).size(), 101);
}

}  // namespace
}  // namespace kv
