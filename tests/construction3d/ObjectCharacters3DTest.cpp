// The lines of the numerical analysis of one 3D object, read from the object
// store: labels, number formats (in both decimal separators), the order of
// the stored corners, the exponent form of large values, degenerate objects
// and codes that name nothing to analyse. The values are worked out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "DecimalText.h"
#include "construction3d/ObjectCharacters3D.h"
#include "construction3d/ObjectStore.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// A new object of the code; the record is filled by the case.
template <class R>
R& NewRecord(std::vector<R>& array, const char* code) {
    // The array has to be the one that holds records of this code; PKT and TXT both live in
    // Objects3DPKT. The returned reference points into a vector that grows with each new object,
    // so it should not be used after another object of that array has been created.
    const std::int32_t n = CreateObject3D(QString::fromLatin1(code));
    return array[static_cast<std::size_t>(n)];
}

// One analysed object with the lines expected for it. The texts are written with a decimal point
// and converted for the separator under test, so a case is stated once and runs for both.
struct CharacterCase {
    const char* Name;
    // Runs inside the test after the store has been reset, not when the table is built, so a case
    // may rely on its first object getting number 0.
    std::function<void()> Arrange;   // creates the objects, the analysed one last
    const char* Code;
    std::int32_t Index;
    QStringList Lines;
};

// GoogleTest finds this overload by argument lookup and prints the case name for a failing
// parameter.
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.Name; }

const CharacterCase kCases[] = {
    {"a line along the x axis points from B back to A", [] {
         // The angles belong to the direction from B to A, here (-1, 0, 0). Its x cosine is -1,
         // giving alpha 180; the other cosines are 0, giving 90 each. Measured from A to B, alpha
         // would be 0.
         TObject3DSTR& r = NewRecord(Objects3DSTR, "STR");
         r.AX = 0, r.AY = 0, r.AZ = 0, r.BX = 1, r.BY = 0, r.BZ = 0;
     },
     "STR", 0,
     {"Object :  Straight line No. 0   (LIN-0)", "",
      " Straight line through points A(0.000/0.000/0.000)  and B(1.000/0.000/0.000)", "",
      " Abs. length AB: 1.0000 LU", " Angle of inclination alpha : 180.0000 °",
      " Angle of inclination beta : 90.0000 °", " Angle of inclination gamma : 90.0000 °",
      " Centre point of line CM(0.500/0.000/0.000)"}},
    {"an ellipse with the longer axis b", [] {
         // With b as the longer axis, e = sqrt(25 - 9) = 4, eta = 4 / 5 = 0.8, the parameter is 9
         // / 5 = 1.8 and the area is 15 pi = 47.124. Dividing by a regardless of its size would
         // give other values.
         TObject3DELL& r = NewRecord(Objects3DELL, "ELL");
         r.A = 3, r.B = 5, r.X = -1, r.Y = 0.25, r.Z = 0, r.Alpha = 0, r.Beta = 12.5, r.Gamma = -90;
     },
     "ELL", 0,
     {"Object :  Ellipse No. 0   (ELL-0)", "", " Center :", " M (-1.000/0.250/0.000)", "",
      " Angle of inclination : ", " alpha (X-Axis) = 0.000°", " beta (Y-Axis) = 12.500°",
      " gamma (Z-Axis) = -90.000°", "", " Axis a = 3.000", " Axis b = 5.000",
      " Num. eccentricity eta = 0.800", " Lin. eccentricity e = 4.000", " Parameter p = 1.800",
      " Perimeter p = 25.519", " Area A = 47.124"}},
    {"an ellipse with the longer axis a has the same eccentricities", [] {
         // A first ellipse takes number 0, so the analysed one is number 1 and the index has to
         // reach both the heading and the record lookup. The fields not set here are expected to
         // read as 0.
         NewRecord(Objects3DELL, "ELL");
         TObject3DELL& r = NewRecord(Objects3DELL, "ELL");
         r.A = 5, r.B = 3;
     },
     "ELL", 1,
     {"Object :  Ellipse No. 1   (ELL-1)", "", " Center :", " M (0.000/0.000/0.000)", "",
      " Angle of inclination : ", " alpha (X-Axis) = 0.000°", " beta (Y-Axis) = 0.000°",
      " gamma (Z-Axis) = 0.000°", "", " Axis a = 5.000", " Axis b = 3.000", " Num. eccentricity eta = 0.800",
      " Lin. eccentricity e = 4.000", " Parameter p = 1.800", " Perimeter p = 25.519", " Area A = 47.124"}},
    {"a rectangle lists the four stored corners", [] {
         // The area is 3 * 4 = 12, the perimeter 2 * (3 + 4) = 14 and the diagonal sqrt(9 + 16) =
         // 5.
         TObject3DVIE& r = NewRecord(Objects3DVIE, "VIE");
         r.A = 3, r.B = 4, r.X = 0, r.Y = 0, r.Z = 0, r.Alpha = 0, r.Beta = 0, r.Gamma = 0;
         // These corners do not fit the sides and centre above on purpose of the check: they can
         // appear in the output only if they are read from the record. For k = 2 the corner is (3,
         // -1.5, 200), listed as P3.
         for (int k = 0; k < 4; ++k) r.CornerX[k] = k + 1, r.CornerY[k] = -0.5 * (k + 1), r.CornerZ[k] = 100 * k;
     },
     "VIE", 0,
     {"Object :  Rectangle No. 0   (REC-0)", "", " Center :", " M (0.000/0.000/0.000)", " ",
      " Angle of inclination : ", " alpha (X-Axis) = 0.000°", " beta (Y-Axis) = 0.000°",
      " gamma (Z-Axis) = 0.000°", " ", " Length a = 3.000", " Length b = 4.000", " Area A = 12.000",
      " Perimeter p = 14.000", " Length of diagonals d = 5.0000", "", " Edge points :",
      " P1 (1.000/-0.500/0.000)", " P2 (2.000/-1.000/100.000)", " P3 (3.000/-1.500/200.000)",
      " P4 (4.000/-2.000/300.000)"}},
    {"a parallelepiped lists corner slots 1, 3, 4, 5, 7, 8, 9 and 12", [] {
         TObject3DQUA& r = NewRecord(Objects3DQUA, "QUA");
         // The volume is 1 * 2 * 0.5 = 1, the surface 2 * (2 + 0.5 + 1) = 7 and the diagonal
         // sqrt(1 + 4 + 0.25) = 2.2913.
         r.DeltaX = 1, r.DeltaY = 2, r.DeltaZ = 0.5, r.X = 0, r.Y = 0, r.Z = 0, r.Alpha = 45, r.Beta = 0, r.Gamma = 0;
         // Each slot carries its own number, counted from 1, so the output reveals which slot was
         // read: P2 shows (3, 30, -3) and therefore comes from slot 3, index 2. Slots 2, 6, 10 and
         // 11 must not appear.
         for (int k = 0; k < 12; ++k) r.CornerX[k] = k + 1, r.CornerY[k] = 10 * (k + 1), r.CornerZ[k] = -(k + 1);
     },
     "QUA", 0,
     {"Object :  Parallelepiped No. 0   (PAR-0)", "", " Center :", " M (0.000/0.000/0.000)", "",
      " Angle of inclination : ", " alpha (X-Axes) = 45.000°", " beta (Y-Axes) = 0.000°",
      " gamma (Z-Axes) = 0.000°", "", " Edge length a = 1.000", " Edge length b = 2.000",
      " Edge length c = 0.500", "", " Volume V = 1.0000", " Area A = 7.0000", " Length of diagonal d = 2.2913", "",
      " Edge points :", " P1 (1.000/10.000/-1.000)", " P2 (3.000/30.000/-3.000)", " P3 (4.000/40.000/-4.000)",
      " P4 (5.000/50.000/-5.000)", " P5 (7.000/70.000/-7.000)", " P6 (8.000/80.000/-8.000)",
      " P7 (9.000/90.000/-9.000)", " P8 (12.000/120.000/-12.000)"}},
    {"a large sphere: ten digits at most, then the exponent form", [] {
         TObject3DKUG& r = NewRecord(Objects3DKUG, "KUG");
         // The area, 4 pi * 2000^2, has eight digits before the point, so two decimals use up the
         // ten digits and the other two are filled with zeros. The volume, about 3.35 * 10^10, has
         // eleven digits before the point and therefore switches to the exponent form.
         r.Radius = 2000, r.X = 0, r.Y = 0, r.Z = -3;
     },
     "KUG", 0,
     {"Object :  Sphere No. 0   (SPH-0)", "", " Center :", " M (0.000/0.000/-3.000)", "",
      " Radius r = 2000.0000", " Area A = 50265482.4600", " Volume V = 3.351032164E10",
      " Perimeter p = 12566.3706"}},
    {"a point lists its position only", [] {
         // Points and texts share one numbering, so this text takes number 0 and the point below
         // becomes number 1.
         NewRecord(Objects3DPKT, "TXT");
         TObject3DPKT& r = NewRecord(Objects3DPKT, "PKT");
         // The z value 1234567.0625 is rounded to three decimals as .063, which makes exactly ten
         // digits and still no exponent.
         r.X = 1.25, r.Y = -7, r.Z = 1234567.0625;
     },
     "PKT", 1, {"Object :  Point No. 1   (PNT-1)", " M(1.250/-7.000/1234567.063)"}},
    {"a pyramid's volume is a third of the prism's", [] {
         TObject3DPYR& r = NewRecord(Objects3DPYR, "PYR");
         // The volume is 1 * 2 * 1 / 3 = 0.667.
         r.A = 1, r.B = 2, r.Height = 1, r.X = 0, r.Y = 0, r.Z = 0, r.Alpha = 0, r.Beta = 0, r.Gamma = 0;
     },
     "PYR", 0,
     {"Object :  Pyramid No. 0   (PYR-0)", "", " Center :", " M (0.000/0.000/0.000)", "",
      " Angle of inclination : ", " alpha (X-Axis) = 0.000°", " beta (Y-Axis) = 0.000°",
      " gamma (Z-Axis) = 0.000°", "", " Length a = 1.000", " Length b = 2.000", " Height h = 1.000",
      " Volume V = 0.667"}},
    // Degenerate objects, which no dialog makes but a scene file may hold:
    // what has no value is written as "-".
    {"a line whose end points coincide has no angles", [] {
         TObject3DSTR& r = NewRecord(Objects3DSTR, "STR");
         // With a length of 0 the direction cosines would be 0 / 0. Each angle becomes a dash with
         // its degree sign kept, while the length and the centre point still have values.
         r.AX = 1, r.AY = 1, r.AZ = 1, r.BX = 1, r.BY = 1, r.BZ = 1;
     },
     "STR", 0,
     {"Object :  Straight line No. 0   (LIN-0)", "",
      " Straight line through points A(1.000/1.000/1.000)  and B(1.000/1.000/1.000)", "",
      " Abs. length AB: 0.0000 LU", " Angle of inclination alpha : - °", " Angle of inclination beta : - °",
      " Angle of inclination gamma : - °", " Centre point of line CM(1.000/1.000/1.000)"}},
    {"a triangle on a line has no circumcircle", [] {
         TObject3DDRE& r = NewRecord(Objects3DDRE, "DRE");
         // The sides are 1, 2 and 3, so the perimeter is 6 and the area 0. The inradius, area over
         // half the perimeter, is then 0, but the circumradius divides by the area and has no
         // value. B lies between A and C, which makes its angle 180 and the others 0.
         r.AX = 0, r.AY = 0, r.AZ = 0, r.BX = 1, r.BY = 0, r.BZ = 0, r.CX = 3, r.CY = 0, r.CZ = 0;
     },
     "DRE", 0,
     {"Object :  Triangle No. 0   (TRI-0)", "", " Edge points :", " A (0.000/0.000/0.000)",
      " B (1.000/0.000/0.000)", " C (3.000/0.000/0.000)", " ", " Perimeter p = 6.0000", " Inradius r = 0.0000",
      " Circumradius R = -", "", " Angle alpha: 0.0000 °", " Angle beta: 180.0000 °", " Angle gamma: 0.0000 °"}},
};

class ObjectCharacterLines : public testing::TestWithParam<std::tuple<CharacterCase, char16_t>> {
protected:
    // The store is global, so it is emptied before a case, to make the numbering start at 0, and
    // again afterwards, to leave nothing for other tests.
    void SetUp() override { ResetObjectStore3D(); }
    void TearDown() override { ResetObjectStore3D(); }
};

TEST_P(ObjectCharacterLines, WriteTheKindsLabelsAndNumbers) {
    const auto& [c, separator] = GetParam();
    // Has to be active while the lines are produced; the guard ends with the test body.
    test::ScopedDecimalSeparator sep{QChar(separator)};
    c.Arrange();
    EXPECT_EQ(ObjectCharacterLines3D(QString::fromLatin1(c.Code), c.Index),
              test::WithDecimalSeparator(c.Lines, QChar(separator)));
}

// `Combine` pairs each case with both separators.
INSTANTIATE_TEST_SUITE_P(Kinds, ObjectCharacterLines,
                         testing::Combine(testing::ValuesIn(kCases), testing::Values(u'.', u',')),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(std::get<0>(info.param).Name);
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name and needs the names to be unique. Blanks and punctuation
                             // become underscores, and the suffix keeps the two separators of one
                             // case apart, as in a_point_lists_its_position_only_comma.
                             for (QChar& ch : name)
                                 if (!ch.isLetterOrNumber()) ch = u'_';
                             return name.toStdString() + (std::get<1>(info.param) == u'.' ? "_point" : "_comma");
                         });

// A text, a code of no kind and a record that does not exist give no lines.
TEST(ObjectCharacterLinesNone, ForCodesAndIndicesThatNameNothingToAnalyse) {
    // This test has no fixture, so it empties the store itself, here and at its end.
    ResetObjectStore3D();
    CreateObject3D(QStringLiteral("TXT"));
    CreateObject3D(QStringLiteral("KRE"));
    struct Case {
        const char* code;
        std::int32_t index;
    };
    // Codes are matched with their case, so "kre" names nothing although a KRE exists. Index 1
    // lies just behind the single circle and -1 before it. ELL is a valid code, as the table above
    // shows, but no ellipse has been created here.
    constexpr Case kNothing[] = {{"TXT", 0}, {"", 0}, {"kre", 0}, {"KRE", 1}, {"KRE", -1}, {"ELL", 0}, {"GER", 0}};
    for (const Case& c : kNothing) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.index));
        EXPECT_TRUE(ObjectCharacterLines3D(QString::fromLatin1(c.code), c.index).isEmpty());
    }
    // The counterpart to the empty results: the same circle does give lines under its right code
    // and index. `value(0)` yields an empty string for an empty list, so a failure shows up as a
    // mismatch and not as an access out of range.
    EXPECT_EQ(ObjectCharacterLines3D(QStringLiteral("KRE"), 0).value(0),
              QStringLiteral("Object :  Circle No. 0   (CIR-0)"));
    ResetObjectStore3D();
}

}  // namespace
}  // namespace kv
