// The representations of one plane as the details sheet writes them, for a
// plane given in each input form, against the texts worked out by hand; and
// the conversions both ways agree.
#include <gtest/gtest.h>

#include "support/TestHooks.h"
#include "topics/plane-details/PlaneDetailsFill.h"
#include "view3d/builders/PlanePolygon.h"

namespace kv {
namespace {

using L = PlaneLabel;

// One expected label text, as UTF-16 so that it can be compared as a QString.
struct Expect {
    L label;
    const char16_t* text;
};

// Compares just the labels listed, so a test names those that matter to its case. A mismatch
// reports the label's name and the remaining labels are still checked.
void Check(const PlanePanel& p, std::initializer_list<Expect> expected) {
    for (const Expect& e : expected) EXPECT_EQ(p[e.label], QString::fromUtf16(e.text)) << PlaneLabelBase(e.label).toStdString();
}

TEST(PlaneDetailsTexts, EquationAndAxisPointsWithDecimalComma) {
    // The separator holds for the scope of this object; the expected texts depend on it.
    test::ScopedDecimalSeparator comma(',');
    // A positive coefficient is joined with "+", a negative one brings its own minus sign, and a
    // zero coefficient is still written out.
    EXPECT_EQ(CoordinateFormText(PlanePanelKind::Visible, 2, -1.5, 0, 4.25),
              QStringLiteral("2,000 * X -1,500 * Y + 0,000 * Z  = 4,250"));
    // b = -0.0004 shows as 0,000 but keeps the joining text of a negative value
    EXPECT_EQ(CoordinateFormText(PlanePanelKind::Visible, 1, -0.0004, 1, 1),
              QStringLiteral("1,000 * X 0,000 * Y + 1,000 * Z  = 1,000"));
    // The value on the axis is the right-hand side divided by that axis's coefficient, 3 / 2 =
    // 1.5. The visible kind writes three decimals, the hidden kind drops trailing zeros.
    EXPECT_EQ(AxisPointText(PlanePanelKind::Visible, 0, 3, 2), QStringLiteral("(1,500/0,000/0,000)"));
    EXPECT_EQ(AxisPointText(PlanePanelKind::Hidden, 0, 3, 2), QStringLiteral("(1,5/0/0)"));
    // -0.0 / 5 is a negative zero, which must not show a minus sign.
    EXPECT_EQ(AxisPointText(PlanePanelKind::Visible, 0, -0.0, 5), QStringLiteral("(0,000/0,000/0,000)"));
    // A zero coefficient alone decides for this text, even with 0 on the right-hand side, so 0 / 0
    // is never shown as a number.
    EXPECT_EQ(AxisPointText(PlanePanelKind::Visible, 0, 0, 0), QStringLiteral("No intersection point with x-axis"));
    EXPECT_EQ(AxisPointText(PlanePanelKind::Hidden, 2, 7, 0), QStringLiteral("No intersection point with z-axis"));
    // Subtracting a negative coordinate is written as an addition, with the minus sign taken off
    // the text.
    EXPECT_EQ(PointPartText(0, QStringLiteral("-2,000"), -2), QStringLiteral("X + 2,000"));
    // Negative zero is not below 0, so it takes the subtracting form and the text keeps its own
    // minus sign.
    EXPECT_EQ(PointPartText(1, QStringLiteral("-0,000"), -0.0), QStringLiteral("Y - -0,000"));
}

TEST(PlaneDetailsTexts, PointLiteralsFollowTheSeparator) {
    test::ScopedDecimalSeparator point('.');
    // The zeros of the other two coordinates must follow the separator too, not just the computed
    // one.
    EXPECT_EQ(AxisPointText(PlanePanelKind::Visible, 1, 2, 1), QStringLiteral("(0.000/2.000/0.000)"));
    EXPECT_EQ(AxisPointText(PlanePanelKind::Hidden, 1, 2, 1), QStringLiteral("(0/2/0)"));
}

TEST(PlaneDetailsFill, CoordinateFormByPivot) {
    test::ScopedDecimalSeparator comma(',');
    PlanePanel v(PlanePanelKind::Visible, QString()), h(PlanePanelKind::Hidden, QStringLiteral("Graph"));
    // Dividing by a = 2 gives the point (8/2, 0, 0) and the directions (-b/a, 1, 0) = (2, 1, 0)
    // and (-c/a, 0, 1) = (-0.5, 0, 1). Their cross product is the normal (1, -2, 0.5). The
    // distance is 8 / sqrt(4 + 16 + 1) = 1.746.
    FillFromCoordinateForm(v, 2, -4, 1, 8);   // pivot a
    Check(v, {{L::Formel, u"2,000 * X -4,000 * Y + 1,000 * Z  = 8,000"},
              {L::SX, u"(4,000/0,000/0,000)"}, {L::SY, u"(0,000/-2,000/0,000)"}, {L::SZ, u"(0,000/0,000/8,000)"},
              {L::X1, u"4,000"}, {L::Y1, u"0,000"}, {L::Z1, u"0,000"},
              {L::X2, u"2,000"}, {L::Y2, u"1,000"}, {L::Z2, u"0,000"},
              {L::X3, u"-0,500"}, {L::Y3, u"0,000"}, {L::Z3, u"1,000"},
              {L::NX, u"1,000"}, {L::NY, u"-2,000"}, {L::NZ, u"0,500"},
              {L::RX, u"X - 4,000"}, {L::RY, u"Y - 0,000"}, {L::RZ, u"Z - 0,000"}, {L::Ursprung, u"d = 1,746"}});
    // The fill also leaves the equation in the shared PlaneCoordForm, right-hand side first and
    // then the three coefficients. A later fill overwrites it.
    EXPECT_EQ(PlaneCoordForm, (std::array<double, 4>{8, 2, -4, 1}));
    FillFromCoordinateForm(h, 2, -4, 1, 8);
    Check(h, {{L::Formel, u"2 * X -4 * Y + 1 * Z  = 8"}, {L::SX, u"(4/0/0)"}, {L::SY, u"(0/-2/0)"}, {L::SZ, u"(0/0/8)"},
              {L::X2, u"2"}, {L::X3, u"-0,5"}, {L::NZ, u"0,5"}, {L::RX, u"X - 4"}});

    PlanePanel b(PlanePanelKind::Visible, QString());
    // With a = 0 the coefficient c is preferred to b, although b is not zero either: the point is
    // (0, 0, 6/2), Z3 is -3/2, and the distance is 6 / sqrt(13) = 1.664.
    FillFromCoordinateForm(b, 0, 3, 2, 6);   // pivot c
    Check(b, {{L::SX, u"No intersection point with x-axis"}, {L::SY, u"(0,000/2,000/0,000)"},
              {L::X1, u"0,000"}, {L::Z1, u"3,000"}, {L::X2, u"1,000"}, {L::Z3, u"-1,500"},
              {L::NX, u"0,000"}, {L::NY, u"1,500"}, {L::NZ, u"1,000"}, {L::Ursprung, u"d = 1,664"}});
    PlanePanel c(PlanePanelKind::Visible, QString());
    // b is the pivot only when a and c are both zero. The normal is the cross product (1, 0, 0) x
    // (0, 0, 1) = (0, -1, 0), which gives NY its minus sign whatever the sign of b.
    FillFromCoordinateForm(c, 0, -2, 0, 5);   // pivot b
    Check(c, {{L::Formel, u"0,000 * X -2,000 * Y + 0,000 * Z  = 5,000"}, {L::SZ, u"No intersection point with z-axis"},
              {L::Y1, u"-2,500"}, {L::NY, u"-1,000"}, {L::RY, u"Y + 2,500"}, {L::Ursprung, u"d = 2,500"}});
    // the distance comes from the point as shown
    PlanePanel r(PlanePanelKind::Visible, QString());
    // The point's x is 0.0005 and shows as 0,001. With the normal (1, 1, 0) the shown value gives
    // 0.001 / sqrt(2) = 0.0007, rounded to 0,001; the exact plane would give 0.00035 and so 0,000.
    FillFromCoordinateForm(r, 2, 2, 0, 0.001);
    Check(r, {{L::SX, u"(0,001/0,000/0,000)"}, {L::Ursprung, u"d = 0,001"}});
}

TEST(PlaneDetailsFill, NormalFormWorkedExample) {
    test::ScopedDecimalSeparator comma(',');
    PlanePanel v(PlanePanelKind::Visible, QString()), h(PlanePanelKind::Hidden, QStringLiteral("Graph"));
    const EditTriple P{QStringLiteral("1,000"), QStringLiteral("2,000"), QStringLiteral("3,000")};
    const EditTriple n{QStringLiteral("2,000"), QStringLiteral("-1,000"), QStringLiteral("4,000")};
    // The right-hand side is the dot product of point and normal, 1 * 2 - 2 * 1 + 3 * 4 = 12. The
    // labels NX and RX to RZ keep the normal and point as entered, whereas X1 to Z1 hold the
    // derived axis point (6, 0, 0).
    FillFromNormalForm(v, P, n);
    Check(v, {{L::NX, u"2,000"}, {L::RX, u"X - 1,000"}, {L::RY, u"Y - 2,000"}, {L::RZ, u"Z - 3,000"},
              {L::Formel, u"2,000 * X -1,000 * Y + 4,000 * Z  = 12,000"},
              {L::SX, u"(6,000/0,000/0,000)"}, {L::SY, u"(0,000/-12,000/0,000)"}, {L::SZ, u"(0,000/0,000/3,000)"},
              {L::X1, u"6,000"}, {L::Y1, u"0,000"}, {L::X2, u"0,500"}, {L::Y2, u"1,000"}, {L::X3, u"-2,000"},
              {L::Z3, u"1,000"}, {L::Ursprung, u"d = 2,619"}});
    EXPECT_EQ(PlaneCoordForm, (std::array<double, 4>{12, 2, -1, 4}));
    // The hidden panel writes the entered "1,000" as 1 and gives the distance 12 / sqrt(21) with
    // more digits, 2,61861 instead of 2,619.
    FillFromNormalForm(h, P, n);
    Check(h, {{L::Formel, u"2 * X -1 * Y + 4 * Z  = 12"}, {L::SX, u"(6/0/0)"}, {L::SY, u"(0/-12/0)"},
              {L::SZ, u"(0/0/3)"}, {L::X2, u"0,5"}, {L::RX, u"X - 1"}, {L::Ursprung, u"d = 2,61861"}});
    PlanePanel z(PlanePanelKind::Visible, QString());
    // The right-hand side is 4 * 0 + 0 * 3 + 5 * 0 = 0, so the y-axis is met at the origin and X1
    // becomes 0, not the entered 4.
    FillFromNormalForm(z, {QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("5")},
                       {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0")});   // through the origin, pivot b
    Check(z, {{L::SX, u"No intersection point with x-axis"}, {L::SY, u"(0,000/0,000/0,000)"},
              {L::SZ, u"No intersection point with z-axis"}, {L::X1, u"0,000"}, {L::X2, u"1,000"}, {L::Y2, u"0,000"},
              {L::Z3, u"1,000"}, {L::Ursprung, u"d = 0,000"}});
}

TEST(PlaneDetailsFill, PointDirectionAndThreePoints) {
    test::ScopedDecimalSeparator point('.');
    PlanePanel v(PlanePanelKind::Visible, QString());
    // The leading blanks stay in X1, which takes the text as entered, but they must not disturb
    // reading the number, as RX shows. The normal is (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
    FillFromPointDirection(v, {QStringLiteral("  1.000"), QStringLiteral("2.000"), QStringLiteral("3.000")},
                           {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")},
                           {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
    Check(v, {{L::X1, u"  1.000"}, {L::NX, u"0.000"}, {L::NY, u"0.000"}, {L::NZ, u"1.000"},
              {L::Formel, u"0.000 * X + 0.000 * Y + 1.000 * Z  = 3.000"},
              {L::SX, u"No intersection point with x-axis"}, {L::SY, u"No intersection point with y-axis"},
              {L::SZ, u"(0.000/0.000/3.000)"}, {L::RX, u"X - 1.000"}, {L::Ursprung, u"d = 3.000"}});
    // Has to follow the fill, whose point and directions it builds on. Without typed points, A is
    // the point and B and C are A plus one direction each: (2, 2, 3) and (1, 3, 3).
    CloseFirstPanel(v, nullptr);
    Check(v, {{L::A_X, u"1.000"}, {L::B_X, u"2.000"}, {L::C_Y, u"3.000"}, {L::NormZ, u"1.000"},
              {L::Betrag_Norm, u"1.000"}});

    PlanePanel t(PlanePanelKind::Visible, QString()), h(PlanePanelKind::Hidden, QStringLiteral("Graph"));
    const EditTriple A{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")};
    const EditTriple B{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")};
    const EditTriple C{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
    // The directions are B - A = (-1, 1, 0) and C - A = (-1, 0, 1); their cross product (1, 1, 1)
    // is the normal, and the distance is 1 / sqrt(3) = 0.577.
    FillFromThreePoints(t, A, B, C);
    Check(t, {{L::X2, u"-1.000"}, {L::Y2, u"1.000"}, {L::X3, u"-1.000"}, {L::Z3, u"1.000"},
              {L::NX, u"1.000"}, {L::NY, u"1.000"}, {L::NZ, u"1.000"},
              {L::Formel, u"1.000 * X + 1.000 * Y + 1.000 * Z  = 1.000"}, {L::SY, u"(0.000/1.000/0.000)"},
              {L::Ursprung, u"d = 0.577"}});
    // The nine coordinates go in the order A, B, C, with x, y, z within each point.
    const std::array<QString, 9> typed{A[0], A[1], A[2], B[0], B[1], B[2], C[0], C[1], C[2]};
    CloseFirstPanel(t, &typed);
    // Typed whole numbers appear with three decimals here, and the normal's length is sqrt(3) =
    // 1.732.
    Check(t, {{L::A_X, u"1.000"}, {L::B_Y, u"1.000"}, {L::C_Z, u"1.000"}, {L::Betrag_Norm, u"1.732"}});
    FillFromThreePoints(h, A, B, C);
    Check(h, {{L::X1, u"1"}, {L::X2, u"-1"}, {L::Formel, u"1 * X + 1 * Y + 1 * Z  = 1"}, {L::Ursprung, u"d = 0.57735"}});
    // exchanging B and C negates the normal and d
    PlanePanel swapped(PlanePanelKind::Visible, QString());
    FillFromThreePoints(swapped, A, C, B);
    // The right-hand side turns negative with the normal, but the distance stays positive.
    Check(swapped, {{L::Formel, u"-1.000 * X -1.000 * Y -1.000 * Z  = -1.000"}, {L::Ursprung, u"d = 0.577"}});
}

TEST(PlaneDetailsFill, ConversionsBothWaysDescribeOnePlane) {
    test::ScopedDecimalSeparator point('.');
    // coordinate form -> point and directions -> coordinate form again (a multiple of it)
    PlanePanel c(PlanePanelKind::Visible, QString());
    FillFromCoordinateForm(c, 2, -4, 1, 8);
    PlanePanel pd(PlanePanelKind::Visible, QString());
    // The label texts themselves are the input, so the values are chosen to need no more than
    // three decimals; rounding would otherwise spoil the comparison.
    FillFromPointDirection(pd, {c[L::X1], c[L::Y1], c[L::Z1]}, {c[L::X2], c[L::Y2], c[L::Z2]},
                           {c[L::X3], c[L::Y3], c[L::Z3]});
    // The normal (1, -2, 0.5) gives half the original equation, 4 instead of 8 on the right.
    EXPECT_EQ(pd[L::Formel], QStringLiteral("1.000 * X -2.000 * Y + 0.500 * Z  = 4.000"));
    // Distance and axis points do not change when the equation is multiplied by a factor: 4 /
    // sqrt(5.25) is again 1.746.
    EXPECT_EQ(pd[L::Ursprung], c[L::Ursprung]);
    EXPECT_EQ(pd[L::SY], c[L::SY]);
    // normal form -> coordinate form -> the same derived point and directions
    PlanePanel n(PlanePanelKind::Visible, QString());
    FillFromNormalForm(n, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                       {QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("4")});
    PlanePanel back(PlanePanelKind::Visible, QString());
    // PlaneCoordForm[0] is the 12 left by the normal form fill just above, so no other fill may
    // come between the two.
    FillFromCoordinateForm(back, 2, -1, 4, PlaneCoordForm[0]);
    // The labels of the normal and of RX to RZ are left out on purpose of comparison: the normal
    // form keeps the entered (2, -1, 4) and point (1, 2, 3), the coordinate form derives (1, -0.5,
    // 2) and (6, 0, 0).
    for (L l : {L::Formel, L::X1, L::Y1, L::Z1, L::X2, L::Y2, L::Z2, L::X3, L::Y3, L::Z3, L::SX, L::SY, L::SZ, L::Ursprung})
        EXPECT_EQ(back[l], n[l]) << PlaneLabelBase(l).toStdString();
}

}  // namespace
}  // namespace kv
