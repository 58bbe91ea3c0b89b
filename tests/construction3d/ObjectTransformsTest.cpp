// The transformations of construction objects against computed coordinates,
// one table per transformation, and the selection loop they share.
#include <gtest/gtest.h>

#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectTransforms.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// Applies each transformation to objects in the global store and compares the resulting records
// with worked coordinates. Points carry the tables of plain coordinates, and other kinds then show
// which sizes and angles have to change or stay. The last test runs the selection loop, which
// applies a given transformation to the selected objects or to copies of them. The tolerance has
// to cover expected values written with four decimals, such as -12.6079, whose rounding alone can
// be off by 0.00005.
constexpr double kTol = 1e-4;

void ExpectPoint(Point3D p, Point3D q) {
    EXPECT_NEAR(p.X, q.X, kTol);
    EXPECT_NEAR(p.Y, q.Y, kTol);
    EXPECT_NEAR(p.Z, q.Z, kTol);
}

class ObjectTransformsTest : public ::testing::Test {
protected:
    // The selection lists are separate from the object store and are emptied on their own, since
    // `Select` appends to them.
    void SetUp() override {
        ResetObjectStore3D();
        ObjectSelectionKinds.clear();
        ObjectSelectionIndices.clear();
    }
    void TearDown() override { ResetObjectStore3D(); }
    // Returns the index of the new point, because points keep being added within a test and the
    // table loops need the one they just made.
    static std::int32_t Point(double x, double y, double z) {
        const std::int32_t n = CreateObject3D(QStringLiteral("PKT"));
        auto& r = Objects3DPKT[static_cast<std::size_t>(n)];
        r.X = x, r.Y = y, r.Z = z;
        return n;
    }
    static Point3D PointAt(std::int32_t n) {
        const auto& r = Objects3DPKT[static_cast<std::size_t>(n)];
        return {r.X, r.Y, r.Z};
    }
    // Fills two parallel lists in which entry i of one belongs to entry i of the other, then makes
    // the first pair the current object. The list of objects must not be empty, since `front`
    // needs an element. Because it appends, a test that selects again has to clear both lists
    // first. The index for new objects is initialised last, once the selection is complete.
    static void Select(std::initializer_list<std::pair<const char*, int>> objects) {
        for (const auto& [code, index] : objects) {
            ObjectSelectionKinds.append(QString::fromLatin1(code));
            ObjectSelectionIndices.append(QString::number(index));
        }
        SelectedObjectKind = ObjectSelectionKinds.front();
        SelectedObjectIndex = ObjectSelectionIndices.front().toInt();
        InitNewObjectIndex3D();
    }
};

TEST_F(ObjectTransformsTest, Translation) {
    // A shift by nothing is refused, while one non-zero component, however small or negative, is
    // enough.
    EXPECT_FALSE(TranslationAccepted(0, 0, 0));
    EXPECT_TRUE(TranslationAccepted(0, 0, 0.001));
    EXPECT_TRUE(TranslationAccepted(-1, 0, 0));

    CreateObject3D(QStringLiteral("STR"));
    // A stays at the origin and B is (1, 1, 1), so one shift by -1 in x shows that both end points
    // move.
    Objects3DSTR[0].BX = Objects3DSTR[0].BY = Objects3DSTR[0].BZ = 1;
    TranslateObject3D(QStringLiteral("STR"), 0, -1, 0, 0);
    ExpectPoint({Objects3DSTR[0].AX, Objects3DSTR[0].AY, Objects3DSTR[0].AZ}, {-1, 0, 0});
    ExpectPoint({Objects3DSTR[0].BX, Objects3DSTR[0].BY, Objects3DSTR[0].BZ}, {0, 1, 1});

    CreateObject3D(QStringLiteral("DRE"));
    TranslateObject3D(QStringLiteral("DRE"), 0, 1, 2, 3);
    const auto& t = Objects3DDRE[0];
    for (Point3D p : {Point3D{t.AX, t.AY, t.AZ}, Point3D{t.BX, t.BY, t.BZ}, Point3D{t.CX, t.CY, t.CZ}})
        ExpectPoint(p, {1, 2, 3});

    CreateObject3D(QStringLiteral("ZYL"));
    auto& z = Objects3DZYL[0];
    // Size and angles get distinct values so that a translation touching anything but the centre
    // would be noticed.
    z.Radius = 1, z.Height = 2, z.Alpha = 30, z.RotGamma = 5, z.X = 1;
    TranslateObject3D(QStringLiteral("ZYL"), 0, 1, 1, 1);
    ExpectPoint({z.X, z.Y, z.Z}, {2, 1, 1});
    EXPECT_EQ(test::Copied(z.Height), 2);
    EXPECT_EQ(test::Copied(z.Alpha), 30);
    EXPECT_EQ(test::Copied(z.RotGamma), 5);

    CreateObject3D(QStringLiteral("TXT"));
    // No point was created in this test, so the text is number 0 of the array it shares with
    // points.
    SetRecordText(Objects3DPKT[0].Text, QStringLiteral("A"));
    TranslateObject3D(QStringLiteral("TXT"), 0, 0, 0, -4);
    EXPECT_EQ(Objects3DPKT[0].Z, -4);
    EXPECT_EQ(RecordTextValue(Objects3DPKT[0].Text), QStringLiteral("A"));
}

TEST_F(ObjectTransformsTest, RotationAboutTheOrigin) {
    struct Case {
        double alpha, beta, gamma;
        Point3D from, to;
    };
    // Alpha turns x towards y, beta y towards z and gamma x towards z, applied in that order. With
    // all three at 90, (1, 0, 0) goes to (0, 1, 0), then (0, 0, 1), then (-1, 0, 0). The last row
    // shows that 400 degrees turns like 40 once the rotation is carried out.
    const Case cases[] = {
        {90, 0, 0, {1, 0, 0}, {0, 1, 0}},       {0, 90, 0, {0, 1, 0}, {0, 0, 1}},
        {0, 0, 90, {1, 0, 0}, {0, 0, 1}},       {0, 0, 90, {0, 0, 1}, {-1, 0, 0}},
        {90, 90, 0, {1, 0, 0}, {0, 0, 1}},      {0, 90, 90, {0, 1, 0}, {-1, 0, 0}},
        {90, 90, 90, {1, 0, 0}, {-1, 0, 0}},    {30, 0, 0, {2, 0, 0}, {1.732051, 1, 0}},
        {-360, 0, 0, {1, 2, 3}, {1, 2, 3}},     {360, 0, 0, {1, 2, 3}, {1, 2, 3}},
        {0, 0, 0, {1, 2, 3}, {1, 2, 3}},        {400, 10, 0, {1, 0, 0}, RotateAboutOrigin({1, 0, 0}, 40, 10, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " " << c.beta << " " << c.gamma);
        ExpectPoint(RotateAboutOrigin(c.from, c.alpha, c.beta, c.gamma), c.to);
    }
    struct Check {
        double alpha, beta, gamma;
        bool accepted;
    };
    // One angle that counts is enough to accept the rotation. Zero does not count, nor does 400 or
    // 361, while -360 and -0.001 do. So 400 is refused alone but accepted beside a beta of 10.
    for (const Check c : {Check{0, 0, 0, false}, Check{400, 0, 0, false}, Check{400, 10, 0, true},
                          Check{-360, 0, 0, true}, Check{361, 0, 0, false}, Check{0, 0, -0.001, true}})
        EXPECT_EQ(RotationAngleCounts(c.alpha, c.beta, c.gamma), c.accepted) << c.alpha << " " << c.beta;

    // Lengths stay; an oriented object keeps its own angles and records the rotation.
    CreateObject3D(QStringLiteral("KUG"));
    Objects3DKUG[0].X = 1, Objects3DKUG[0].Radius = 3;
    RotateObject3D(QStringLiteral("KUG"), 0, 90, 0, 0);
    ExpectPoint({Objects3DKUG[0].X, Objects3DKUG[0].Y, Objects3DKUG[0].Z}, {0, 1, 0});
    EXPECT_EQ(Objects3DKUG[0].Radius, 3);
    CreateObject3D(QStringLiteral("KRE"));
    Objects3DKRE[0].X = 1, Objects3DKRE[0].Alpha = 15, Objects3DKRE[0].RotAlpha = 10;
    RotateObject3D(QStringLiteral("KRE"), 0, 20, 0, 0);
    // The recorded rotation is replaced, not added up: 10 followed by a turn of 20 gives 20 and
    // not 30. The object's own Alpha of 15 is left alone.
    EXPECT_EQ(test::Copied(Objects3DKRE[0].RotAlpha), 20);
    EXPECT_EQ(Objects3DKRE[0].Alpha, 15);
}

TEST_F(ObjectTransformsTest, PointReflection) {
    struct Case {
        Point3D centre, from, to;
    };
    // Each coordinate becomes twice the centre minus itself. In the last row, y = 5 about 1 gives
    // 2 - 5 = -3 and z = -1 gives 2 + 1 = 3. A point at the centre stays where it is.
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}, {-1, -2, -3}},
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {{1, 1, 1}, {3, 1, 1}, {-1, 1, 1}},
        {{1, 1, 1}, {1, 5, -1}, {1, -3, 3}},
    };
    for (const Case& c : cases) {
        const std::int32_t n = Point(c.from.X, c.from.Y, c.from.Z);
        ReflectObject3D(QStringLiteral("PKT"), n, c.centre);
        ExpectPoint(PointAt(n), c.to);
        ReflectObject3D(QStringLiteral("PKT"), n, c.centre);
        ExpectPoint(PointAt(n), c.from);   // twice restores
    }
    CreateObject3D(QStringLiteral("STR"));
    // The line runs from x = 0 to x = 2 and the centre is its midpoint, so the ends trade places
    // and the record has to keep A and B in their roles.
    Objects3DSTR[0].BX = 2;
    ReflectObject3D(QStringLiteral("STR"), 0, {1, 0, 0});
    EXPECT_EQ(Objects3DSTR[0].AX, 2);
    EXPECT_EQ(Objects3DSTR[0].BX, 0);
    CreateObject3D(QStringLiteral("PYR"));
    CreateObject3D(QStringLiteral("KEG"));
    Objects3DPYR[0].Height = 3;
    Objects3DKEG[0].Height = 3;
    ReflectObject3D(QStringLiteral("PYR"), 0, {0, 0, 0});
    ReflectObject3D(QStringLiteral("KEG"), 0, {0, 0, 0});
    // For a PYR the reflection turns the sign of the height, so negative heights are valid in the
    // store; a KEG keeps its height as it was.
    EXPECT_EQ(Objects3DPYR[0].Height, -3);
    EXPECT_EQ(Objects3DKEG[0].Height, 3);
}

TEST_F(ObjectTransformsTest, Stretching) {
    struct Case {
        Point3D centre;
        double factor;
        Point3D from, to;
    };
    // The distance from the centre is multiplied by the factor. In the second row (3, 5, -1) lies
    // (2, 4, -2) away from (1, 1, 1); half of that gives (2, 3, 0). The centre itself stays fixed
    // even under the factor 999.999.
    const Case cases[] = {
        {{0, 0, 0}, 2, {1, 2, 3}, {2, 4, 6}},
        {{1, 1, 1}, 0.5, {3, 5, -1}, {2, 3, 0}},
        {{1, 1, 1}, 0.5, {1, 1, 1}, {1, 1, 1}},
        {{4, -2, 7}, 1, {1, 2, 3}, {1, 2, 3}},
        {{4, -2, 7}, 999.999, {4, -2, 7}, {4, -2, 7}},
    };
    for (const Case& c : cases) {
        const std::int32_t n = Point(c.from.X, c.from.Y, c.from.Z);
        StretchObject3D(QStringLiteral("PKT"), n, c.centre, c.factor);
        ExpectPoint(PointAt(n), c.to);
    }
    CreateObject3D(QStringLiteral("KUG"));
    Objects3DKUG[0].X = 1, Objects3DKUG[0].Y = 2, Objects3DKUG[0].Z = 3, Objects3DKUG[0].Radius = 1;
    StretchObject3D(QStringLiteral("KUG"), 0, {0, 0, 0}, 2);
    EXPECT_EQ(Objects3DKUG[0].Radius, 2);
    CreateObject3D(QStringLiteral("ZYL"));
    auto& z = Objects3DZYL[0];
    // Lengths grow with the factor, radius 1 to 3 and height 2 to 6, while the angles have to keep
    // their values, the recorded rotation included.
    z.Radius = 1, z.Height = 2, z.Alpha = 30, z.Gamma = 45, z.RotBeta = 7;
    StretchObject3D(QStringLiteral("ZYL"), 0, {0, 0, 0}, 3);
    EXPECT_EQ(test::Copied(z.Radius), 3);
    EXPECT_EQ(test::Copied(z.Height), 6);
    EXPECT_EQ(test::Copied(z.Alpha), 30);
    EXPECT_EQ(test::Copied(z.Gamma), 45);
    EXPECT_EQ(test::Copied(z.RotBeta), 7);
    CreateObject3D(QStringLiteral("QUA"));
    // The three edge lengths differ, so DeltaZ = 6 can come only from doubling its own 3.
    Objects3DQUA[0].DeltaX = 1, Objects3DQUA[0].DeltaY = 2, Objects3DQUA[0].DeltaZ = 3;
    StretchObject3D(QStringLiteral("QUA"), 0, {0, 0, 0}, 2);
    EXPECT_EQ(Objects3DQUA[0].DeltaZ, 6);
}

TEST_F(ObjectTransformsTest, Similarity) {
    struct Case {
        double alpha, beta, gamma, factor;
        Point3D from, to;
    };
    // The point is turned about the origin by alpha, beta and gamma and then scaled. In the fourth
    // row (3, 4.25, 5.5) becomes about (0.473, 5.181, 5.5) after alpha, (0.473, -0.226, 7.552)
    // after beta and (-6.304, -0.226, 4.186) after gamma; doubling gives the expected result. With
    // the factor -1 a full turn ends up as a reflection at the origin.
    const Case cases[] = {
        {90, 0, 0, 1, {1, 0, 0}, {0, 1, 0}},
        {0, 90, 0, 1, {0, 1, 0}, {0, 0, 1}},
        {0, 0, 90, 1, {1, 0, 0}, {0, 0, 1}},
        {30, 45, 60, 2, {3, 4.25, 5.5}, {-12.6079, -0.4517, 8.3717}},
        {360, 0, 0, -1, {1, 2, 3}, {-1, -2, -3}},
        {-360, 0, 0, 1, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const std::int32_t n = Point(c.from.X, c.from.Y, c.from.Z);
        SimilarityObject3D(QStringLiteral("PKT"), n, c.alpha, c.beta, c.gamma, c.factor);
        ExpectPoint(PointAt(n), c.to);
    }
    CreateObject3D(QStringLiteral("KUG"));
    Objects3DKUG[0].Radius = 1.75;
    SimilarityObject3D(QStringLiteral("KUG"), 0, 30, 45, 60, 2);
    EXPECT_EQ(Objects3DKUG[0].Radius, 3.5);
    // The radius is multiplied by the signed factor, so -1 turns 3.5 into -3.5 and the store may
    // hold a negative radius.
    SimilarityObject3D(QStringLiteral("KUG"), 0, 360, 0, 0, -1);
    EXPECT_EQ(Objects3DKUG[0].Radius, -3.5);
    CreateObject3D(QStringLiteral("KRE"));
    Objects3DKRE[0].X = 1, Objects3DKRE[0].RotAlpha = 10;
    SimilarityObject3D(QStringLiteral("KRE"), 0, 20, 0, 0, 1);
    // As with a plain rotation, the new angle replaces the recorded 10.
    EXPECT_EQ(test::Copied(Objects3DKRE[0].RotAlpha), 20);
    ExpectPoint({Objects3DKRE[0].X, Objects3DKRE[0].Y, Objects3DKRE[0].Z}, RotateAboutOrigin({1, 0, 0}, 20, 0, 0));
}

// The frame: a copy beside the origin or the origin itself, names, colours.
TEST_F(ObjectTransformsTest, SelectionLoopCopiesOrChangesInPlace) {
    for (int i = 0; i < 3; ++i) CreateObject3D(QStringLiteral("STR"));
    // Colour, pen and block name are set on the origin to show that a copy takes over the whole
    // record and not just the coordinates.
    Objects3DSTR[2].Color = 0x00FF00;
    Objects3DSTR[2].PenStyle = 2;
    Objects3DSTR[2].IsBlockMember = 1;
    SetRecordText(Objects3DSTR[2].BlockName, QStringLiteral("Haus"));
    // The loop itself knows no particular transformation; it calls this with the code and index of
    // the object to change, which is the copy or the origin.
    auto translate = [](const QString& code, std::int32_t index) { TranslateObject3D(code, index, 1, 0, 0); };
    QStringList announced;
    Select({{"STR", 2}});
    // With true the loop changes copies, and the callback receives the name of each new object.
    RunTransformationLoop(true, ObjectColor3D(QStringLiteral("STR"), 2), translate,
                          [&](const QString& name) { announced.append(name); });
    EXPECT_EQ(ObjectNames3D.last(), QStringLiteral("STR-3"));
    EXPECT_EQ(announced, QStringList{QStringLiteral("STR-3")});
    // Four lines and the spare record.
    EXPECT_EQ(Objects3DSTR.size(), 5u);
    EXPECT_EQ(Objects3DSTR[2].AX, 0);
    EXPECT_EQ(test::Copied(Objects3DSTR[3].AX), 1);
    EXPECT_EQ(Objects3DSTR[3].Color, 0x00FF00);
    EXPECT_EQ(Objects3DSTR[3].PenStyle, 2);
    EXPECT_EQ(RecordTextValue(Objects3DSTR[3].BlockName), QStringLiteral("Haus"));

    ObjectSelectionKinds.clear(), ObjectSelectionIndices.clear();
    Select({{"STR", 2}});
    RunTransformationLoop(false, 0x00FF00, translate, {});
    EXPECT_EQ(ObjectNames3D.size(), 4);
    EXPECT_EQ(Objects3DSTR[2].AX, 1);

    // A point and a text together: both numbered from the shared counter.
    ResetObjectStore3D();
    Point(0, 0, 0);
    CreateObject3D(QStringLiteral("TXT"));
    // The two colours differ so that the checks can tell a colour taken from the current object
    // from one copied with its own record.
    Objects3DPKT[0].Color = 1;
    Objects3DPKT[1].Color = 2;
    ObjectSelectionKinds.clear(), ObjectSelectionIndices.clear();
    Select({{"PKT", 0}, {"TXT", 1}});
    RunTransformationLoop(true, 1, translate, {});
    // The copies continue the shared numbering with 2 and 3, each keeping the code of its origin.
    EXPECT_EQ(ObjectNames3D.mid(2), (QStringList{QStringLiteral("PKT-2"), QStringLiteral("TXT-3")}));
    EXPECT_EQ(Objects3DPKT[2].Color, 1);
    EXPECT_EQ(Objects3DPKT[3].Color, 1);   // the copies take the current object's colour
    EXPECT_EQ(Objects3DPKT[1].Color, 2);

    ObjectSelectionKinds.clear(), ObjectSelectionIndices.clear();
    Select({{"PKT", 0}, {"TXT", 1}});
    RunTransformationLoop(false, 1, translate, {});
    EXPECT_EQ(Objects3DPKT[1].Color, 1);   // only the last origin takes it
    // The shift is 1 and not 2, as the run with copies before this one left the origins in place.
    EXPECT_EQ(test::Copied(Objects3DPKT[1].X), 1);
}

}  // namespace
}  // namespace kv
