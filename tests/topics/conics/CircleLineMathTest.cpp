// The circle - straight line - point calculation without the window: the three
// forms of C1, the point with its tangents, the line and the second circle
// against cases worked out by hand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "platform/base/FormatSettings.h"
#include "support/TestHooks.h"
#include "topics/conics/CircleLineMath.h"

namespace kv {
namespace {

using Fields = std::initializer_list<std::pair<CircleLineField, const char*>>;

// Runs the circle, line and point calculation on plain input structures and compares its fields,
// labels, visibility flags and values with results worked out by hand. Input fills each field with
// zero and then lays the given ones over it; Origin25 builds on that with the circle of radius 5
// about the origin, which gives whole-number cuts such as (3, 4). Run passes empty earlier values,
// so a test that depends on values from a previous run calls CalculateCircleLine itself. A stopped
// run is recognised by its message or conversion failure together with ResultValid 0.
class CircleLineCalculation : public testing::Test {
protected:
    // The separator is process-wide and steers both reading and writing of numbers, so it is set
    // before each test.
    void SetUp() override { FormatSettings.DecimalSeparator = u'.'; }

    // Every field "0" unless given.
    static CircleLineInput Input(CircleInputForm form, Fields fields) {
        CircleLineInput input;
        input.Form = form;
        // The zero has leading blanks, so each run also reads padded numbers. Each field must hold
        // a number, because a text that is none stops the calculation.
        for (QString& text : input.Fields) text = QStringLiteral("  0");
        for (const auto& [field, text] : fields) input.Fields[field] = QString::fromLatin1(text);
        return input;
    }
    // C1 about the origin with r² 25, the base of the point, line and circle cases.
    static CircleLineInput Origin25(Fields more = {}) {
        CircleLineInput input = Input(CircleInputForm::Vectorial, {{kFieldRadius2, "25"}});
        // The extra fields are written last and therefore win, even over the radius.
        for (const auto& [field, text] : more) input.Fields[field] = QString::fromLatin1(text);
        return input;
    }
    static CircleLineOutcome Run(const CircleLineInput& input) { return CalculateCircleLine(input, {}); }
};

TEST_F(CircleLineCalculation, EachFormOfTheFirstCircleGivesTheOtherTwo) {
    struct Case {
        const char* name;
        CircleInputForm form;
        // An initializer_list does not own its pairs. They live as long as the table only because
        // Case is an aggregate initialised in place; with a constructor, or with the rows copied
        // into a container, the list would point to storage that is gone.
        Fields given;
        const char* centre[2];
        const char* radius2;
        const char* coefficients[3];
    };
    using F = CircleInputForm;
    // Fields that were typed come back exactly as typed, while calculated ones have three
    // decimals: "4" against "-8.000". For the cartesic row the centre is (12/2, 12/2) and r² = 36
    // + 36 - 68 = 4. The three-point rows run through the possible positions of the chords AC and
    // BC, since the perpendicular bisector of a horizontal chord has no finite slope. Two vertical
    // or two horizontal chords are left out because their points would lie on one line.
    const Case cases[] = {
        {"vectorial", F::Vectorial, {{kFieldCentreX, "4"}, {kFieldCentreY, "4"}, {kFieldRadius2, "16"}},
         {"4", "4"}, "16", {"-8.000", "-8.000", "16.000"}},
        {"cartesic", F::Cartesic, {{kFieldCoeffA, "-12"}, {kFieldCoeffB, "-12"}, {kFieldCoeffC, "68"}},
         {"6.000", "6.000"}, "4.000", {"-12", "-12", "68"}},
        {"three points, both chords oblique", F::ThreePoints,
         {{kFieldAX, "0"}, {kFieldAY, "0"}, {kFieldBX, "-2"}, {kFieldBY, "0"}, {kFieldCX, "2"}, {kFieldCY, "-1"}},
         {"-1.000", "-4.500"}, "21.250", {"2.000", "9.000", "0.000"}},
        {"AC vertical, BC horizontal", F::ThreePoints,
         {{kFieldAX, "0"}, {kFieldAY, "0"}, {kFieldBX, "4"}, {kFieldBY, "4"}, {kFieldCX, "0"}, {kFieldCY, "4"}},
         {"2.000", "2.000"}, "8.000", {"-4.000", "-4.000", "0.000"}},
        {"AC horizontal, BC vertical", F::ThreePoints,
         {{kFieldAX, "0"}, {kFieldAY, "0"}, {kFieldBX, "4"}, {kFieldBY, "3"}, {kFieldCX, "4"}, {kFieldCY, "0"}},
         {"2.000", "1.500"}, "6.250", {"-4.000", "-3.000", "0.000"}},
        {"AC vertical, BC oblique", F::ThreePoints,
         {{kFieldAX, "0"}, {kFieldAY, "0"}, {kFieldBX, "2"}, {kFieldBY, "0"}, {kFieldCX, "0"}, {kFieldCY, "2"}},
         {"1.000", "1.000"}, "2.000", {"-2.000", "-2.000", "0.000"}},
        {"AC horizontal, BC oblique", F::ThreePoints,
         {{kFieldAX, "0"}, {kFieldAY, "0"}, {kFieldBX, "0"}, {kFieldBY, "2"}, {kFieldCX, "2"}, {kFieldCY, "0"}},
         {"1.000", "1.000"}, "2.000", {"-2.000", "-2.000", "0.000"}},
        {"BC vertical, AC oblique", F::ThreePoints,
         {{kFieldAX, "0"}, {kFieldAY, "0"}, {kFieldBX, "2"}, {kFieldBY, "0"}, {kFieldCX, "2"}, {kFieldCY, "2"}},
         {"1.000", "1.000"}, "2.000", {"-2.000", "-2.000", "0.000"}},
        {"BC horizontal, AC oblique", F::ThreePoints,
         {{kFieldAX, "0"}, {kFieldAY, "0"}, {kFieldBX, "0"}, {kFieldBY, "2"}, {kFieldCX, "2"}, {kFieldCY, "2"}},
         {"1.000", "1.000"}, "2.000", {"-2.000", "-2.000", "0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CircleLineOutcome out = Run(Input(c.form, c.given));
        ASSERT_FALSE(out.Message.has_value());
        EXPECT_EQ(out.Values.ResultValid, 1);
        EXPECT_EQ(out.Fields[kFieldCentreX], c.centre[0]);
        EXPECT_EQ(out.Fields[kFieldCentreY], c.centre[1]);
        EXPECT_EQ(out.Fields[kFieldRadius2], c.radius2);
        EXPECT_EQ(out.Fields[kFieldCoeffA], c.coefficients[0]);
        EXPECT_EQ(out.Fields[kFieldCoeffB], c.coefficients[1]);
        EXPECT_EQ(out.Fields[kFieldCoeffC], c.coefficients[2]);
        // The circle values come from the centre form, whatever was entered.
        EXPECT_DOUBLE_EQ(static_cast<double>(out.Values.CentreX), out.Fields[kFieldCentreX].toDouble());
        EXPECT_DOUBLE_EQ(static_cast<double>(out.Values.CentreY), out.Fields[kFieldCentreY].toDouble());
        // The radius is a root, so its square is compared with a tolerance of a few units in the
        // last place rather than exactly.
        EXPECT_DOUBLE_EQ(static_cast<double>(out.Values.Radius * out.Values.Radius),
                         out.Fields[kFieldRadius2].toDouble());
    }
}

TEST_F(CircleLineCalculation, InputsThatGiveNoCircleOrLineStopWithTheirMessage) {
    struct Case {
        const char* name;
        CircleLineInput input;
        int message;
        const char* argument;
    };
    // No radius is given, so the field keeps the zero from Input, and a second circle with r² = 0
    // counts as no circle.
    CircleLineInput circle2 = Origin25({{kFieldCircle2X, "1"}});
    circle2.UseCircle2 = true;
    // The right-hand fields hold the direction in this form and the second point in the two-point
    // form. Left at zero they are a direction of no length here.
    CircleLineInput noDirection = Origin25({{kFieldLineLeftX, "1"}, {kFieldLineLeftY, "1"}});
    noDirection.LinePointDirection = true;
    CircleLineInput samePoints =
        Origin25({{kFieldLineLeftX, "1"}, {kFieldLineLeftY, "2"}, {kFieldLineRightX, "1"}, {kFieldLineRightY, "2"}});
    samePoints.LineTwoPoints = true;
    using F = CircleInputForm;
    // Message 101 comes without an argument and covers points on one line, including coincident
    // ones. Message 121 names what is missing. The cartesic row has r² = 0 + 0 - 5 = -5.
    const Case cases[] = {
        {"collinear points", Input(F::ThreePoints, {{kFieldAX, "0"}, {kFieldBX, "1"}, {kFieldBY, "1"},
                                                    {kFieldCX, "2"}, {kFieldCY, "2"}}),
         101, ""},
        {"coincident points", Input(F::ThreePoints, {{kFieldAX, "3"}, {kFieldBX, "3"}, {kFieldCX, "3"}}), 101, ""},
        {"two equal points", Input(F::ThreePoints, {{kFieldAX, "1"}, {kFieldBX, "1"}, {kFieldCX, "5"}}), 101, ""},
        {"cartesic without a real radius", Input(F::Cartesic, {{kFieldCoeffC, "5"}}), 121, "no circle"},
        {"vectorial with r² 0", Input(F::Vectorial, {{kFieldCentreX, "2"}}), 121, "no circle"},
        {"second circle with r² 0", circle2, 121, "no circle"},
        {"direction (0, 0)", noDirection, 121, "no straight line"},
        {"two equal points of g", samePoints, 121, "no straight line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CircleLineOutcome out = Run(c.input);
        // The message is dereferenced below, so its presence has to be asserted first.
        ASSERT_TRUE(out.Message.has_value());
        EXPECT_EQ(out.Message->Index, c.message);
        EXPECT_EQ(out.Message->Argument, QString::fromUtf8(c.argument));
        EXPECT_EQ(out.Values.ResultValid, 0);
    }
}

TEST_F(CircleLineCalculation, CartesicInputWithoutACircleEmptiesTheCentreForm) {
    // A = 2 and C = 9 give r² = 1 - 9 = -8. The centre form is emptied so that no centre or radius
    // of another circle stands beside these coefficients.
    const CircleLineOutcome out = Run(Input(CircleInputForm::Cartesic, {{kFieldCoeffA, "2"}, {kFieldCoeffC, "9"}}));
    ASSERT_TRUE(out.Message.has_value());
    EXPECT_TRUE(out.CentreFieldsReset);
    for (CircleLineField f : {kFieldCentreX, kFieldCentreY, kFieldRadius2}) EXPECT_TRUE(out.Fields[f].isEmpty());
}

TEST_F(CircleLineCalculation, AFieldWithoutANumberStopsTheRun) {
    const CircleLineOutcome out = Run(Input(CircleInputForm::Vectorial, {{kFieldCentreX, "abc"}, {kFieldRadius2, "4"}}));
    // Text that is no number is reported through ConvertFailure, which is separate from the
    // numbered messages.
    EXPECT_FALSE(out.ConvertFailure.isEmpty());
    EXPECT_EQ(out.Values.ResultValid, 0);
}

TEST_F(CircleLineCalculation, PointInsideOnOrOutsideTheCircle) {
    struct Case {
        const char* name;
        const char* px;
        const char* py;
        const char* position;
        const char* head;
        bool tangentsShown;
    };
    // The squared distances from the centre are 2, 25 and 50 against r² = 25. A point on the
    // circle is its own touch point, so only the head line names it and the tangent labels stay
    // hidden.
    const Case cases[] = {
        {"inside", "1", "1", "Point lies intern", "", false},
        {"on the circle", "5", "0", "Point touches circle", "Touch point :(5.00/0.00)", false},
        {"outside", "5", "5", "Point lies extern", "Tangents through P :", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircleLineInput input = Origin25({{kFieldPointX, c.px}, {kFieldPointY, c.py}});
        input.UsePoint = true;
        const CircleLineOutcome out = Run(input);
        ASSERT_FALSE(out.Message.has_value());
        EXPECT_EQ(out.Labels[kLabelPoint], c.position);
        EXPECT_EQ(out.Labels[kLabelTangentHead], c.head);
        EXPECT_EQ(out.Visible[kLabelPoint], true);
        EXPECT_EQ(out.Visible[kLabelTangent1], c.tangentsShown);
        EXPECT_EQ(out.Visible[kLabelTouch2], c.tangentsShown);
        EXPECT_EQ(out.Visible[kLabelTouchCaption], c.tangentsShown);
    }
}

TEST_F(CircleLineCalculation, TangentsFromAnOutsidePointPairEachTouchPointWithItsTangent) {
    // From P(5/5) to the circle of radius 5 about the origin: x = 5 and y = 5.
    CircleLineInput input = Origin25({{kFieldPointX, "5"}, {kFieldPointY, "5"}});
    input.UsePoint = true;
    // Each tangent is written from its touch point B and the vector (dx, dy) from B to P as -dy*X
    // + dx*Y. For B1 = (0, 5) that vector is (5, 0), which gives 0*X + 5*Y = 25; for B2 = (5, 0)
    // it is (0, 5), hence -5*X + 0*Y = -25. Swapping the touch points without their tangents would
    // break this pairing.
    const CircleLineOutcome out = Run(input);
    EXPECT_EQ(out.Labels[kLabelTouch1], "B1 (0.00/5.00)");
    EXPECT_EQ(out.Labels[kLabelTouch2], "B2 (5.00/0.00)");
    EXPECT_EQ(out.Labels[kLabelTangent1], "0.000*X+5.000*Y = 25.000");
    EXPECT_EQ(out.Labels[kLabelTangent2], "-5.000*X+0.000*Y = -25.000");
    EXPECT_EQ(static_cast<double>(out.Values.Touch1X), 0.0);
    EXPECT_EQ(static_cast<double>(out.Values.Touch1Y), 5.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(out.Values.PointDistance), std::sqrt(50.0));

    // From P(-10/0) to the circle of radius 5 about (0/0): touch points
    // (-2.5/-4.33) and (-2.5/4.33); a negative y coefficient brings its own sign.
    CircleLineInput left = Origin25({{kFieldPointX, "-10"}});
    left.UsePoint = true;
    // The touch points lie on -10x = 25, so x = -2.5 and y = ±sqrt(18.75) = ±4.33. From B1 to P
    // the vector is (-7.5, 4.33), so the equation is -4.330*X - 7.500*Y, with 10.825 + 32.476 =
    // 43.301 on the right.
    const CircleLineOutcome l = Run(left);
    EXPECT_EQ(l.Labels[kLabelTouch1], "B1 (-2.50/-4.33)");
    EXPECT_EQ(l.Labels[kLabelTouch2], "B2 (-2.50/4.33)");
    EXPECT_EQ(l.Labels[kLabelTangent1], "-4.330*X-7.500*Y = 43.301");
    EXPECT_EQ(l.Labels[kLabelTangent2], "4.330*X-7.500*Y = -43.301");
}

TEST_F(CircleLineCalculation, StraightLineCutsTouchesOrMissesTheCircle) {
    struct Case {
        const char* name;
        bool twoPoints;
        Fields line;
        const char* cuts;
        int noCut1, noCut2;
    };
    // In the point-direction rows the right-hand fields are a direction, so a single 1 makes a
    // horizontal or vertical line. A touching line shows one point. The blank before the last
    // bracket of a pair is part of the expected text, and the points are not sorted: the two-point
    // row lists (0, 5) before (-5, 0).
    const Case cases[] = {
        {"horizontal through the centre", false, {{kFieldLineRightX, "1"}}, "(-5.00/0.00) ; (5.00/0.00 )", 0, 0},
        {"vertical x = 3", false, {{kFieldLineLeftX, "3"}, {kFieldLineRightY, "1"}}, "(3.00/-4.00) ; (3.00/4.00 )",
         0, 0},
        {"touching y = 5", false, {{kFieldLineLeftY, "5"}, {kFieldLineRightX, "1"}}, "(0.00/5.00)", 0, 0},
        // The y solve of a horizontal line runs with a tiny slope and finds y = 6;
        // that point lies outside the circle.
        {"missing y = 6", false, {{kFieldLineLeftY, "6"}, {kFieldLineRightX, "1"}}, "None intersection point", 1, 0},
        {"two points", true, {{kFieldLineLeftX, "-5"}, {kFieldLineRightY, "5"}}, "(0.00/5.00) ; (-5.00/0.00 )", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircleLineInput input = Origin25(c.line);
        // Exactly one of the two line forms is switched on for each row.
        input.LinePointDirection = !c.twoPoints;
        input.LineTwoPoints = c.twoPoints;
        const CircleLineOutcome out = Run(input);
        ASSERT_FALSE(out.Message.has_value());
        EXPECT_EQ(out.Values.ShowLine, 1);
        EXPECT_EQ(out.Labels[kLabelLineCuts], c.cuts);
        EXPECT_EQ(out.Visible[kLabelLineCuts], true);
        // The flags stand for the separate solves and not for the final answer: a line that misses
        // the circle has NoCut2 = 0, so the label is what tells whether there is a cut.
        EXPECT_EQ(out.Values.NoCut1, c.noCut1);
        EXPECT_EQ(out.Values.NoCut2, c.noCut2);
    }
}

TEST_F(CircleLineCalculation, LineValuesHoldTwoPointsOfTheLine) {
    CircleLineInput input = Origin25({{kFieldLineLeftX, "2"}, {kFieldLineLeftY, "1"}, {kFieldLineRightX, "1"},
                                      {kFieldLineRightY, "2"}});
    input.LinePointDirection = true;
    // The order is x1, x2, y1, y2. The point (2, 1) with direction (1, 2) leads to the second
    // point (3, 3), hence 2, 3, 1, 3. The two-point result 2, 1, 1, 2 alone would not reveal the
    // order, as it reads the same as x1, y1, x2, y2.
    EXPECT_EQ(Run(input).Values.LineValues, (std::array<long double, 4>{2, 3, 1, 3}));
    // The first form is switched off before the second is switched on, as the same fields mean
    // something else in each.
    input.LinePointDirection = false;
    input.LineTwoPoints = true;
    EXPECT_EQ(Run(input).Values.LineValues, (std::array<long double, 4>{2, 1, 1, 2}));
}

TEST_F(CircleLineCalculation, SecondCircleCutsTouchesMissesOrEqualsTheFirst) {
    struct Case {
        const char* name;
        const char* x;
        const char* y;
        const char* r2;
        const char* cuts;
        int noCut1, noCut2;
    };
    // With equal radii the chordale lies halfway between the centres: (6, 0) gives x = 3 and y =
    // ±4, and (0, 6) gives y = 3 and x = ±4. Circles with a common centre have no chordale, so
    // both flags are 1 whether they are congruent or not, and only the label tells the two cases
    // apart.
    const Case cases[] = {
        {"cutting beside", "6", "0", "25", "(3.00/-4.00) ; (3.00/4.00 )", 0, 0},
        {"cutting above", "0", "6", "25", "(-4.00/3.00) ; (4.00/3.00 )", 0, 0},
        {"touching", "10", "0", "25", "(5.00/0.00)", 0, 0},
        // The chordale x = 10 is vertical: its x solve finds x = 10, its y solve fails.
        {"apart", "20", "0", "25", "None intersection point", 0, 1},
        {"congruent", "0", "0", "25", "Circles are congruent", 1, 1},
        {"concentric", "0", "0", "9", "None intersection point", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CircleLineInput input =
            Origin25({{kFieldCircle2X, c.x}, {kFieldCircle2Y, c.y}, {kFieldCircle2Radius2, c.r2}});
        input.UseCircle2 = true;
        const CircleLineOutcome out = Run(input);
        ASSERT_FALSE(out.Message.has_value());
        EXPECT_EQ(out.Labels[kLabelCircleCuts], c.cuts);
        EXPECT_EQ(out.Visible[kLabelCircleCuts], true);
        EXPECT_EQ(out.Values.CirclesNoCut1, c.noCut1);
        EXPECT_EQ(out.Values.CirclesNoCut2, c.noCut2);
        // The second radius is filled in even when the circles have no common point.
        EXPECT_DOUBLE_EQ(static_cast<double>(out.Values.Radius2), std::sqrt(QString::fromLatin1(c.r2).toDouble()));
    }
}

TEST_F(CircleLineCalculation, ChordaleStoresItsFixedCoordinatesFirst) {
    CircleLineInput input = Origin25({{kFieldCircle2X, "6"}, {kFieldCircle2Radius2, "25"}});
    input.UseCircle2 = true;
    // Centres on one height: y 1 and 2 fixed, x computed.
    EXPECT_EQ(Run(input).Values.ChordalePoints, (std::array<long double, 4>{3, 1, 3, 2}));
    // Moving the second centre from (6, 0) to (0, 6) turns the chordale from x = 3 into y = 3,
    // with the radii unchanged. The fixed coordinate must change with it, since a vertical line
    // has no single y for a given x.
    input.Fields[kFieldCircle2X] = QStringLiteral("0");
    input.Fields[kFieldCircle2Y] = QStringLiteral("6");
    // Otherwise x 1 and 2 fixed, y computed.
    EXPECT_EQ(Run(input).Values.ChordalePoints, (std::array<long double, 4>{1, 3, 2, 3}));
    EXPECT_DOUBLE_EQ(static_cast<double>(Run(input).Values.CentreDistance), 6.0);
}

TEST_F(CircleLineCalculation, ValuesOfAnEarlierRunStayWhereThisOneWritesNone) {
    CircleLineValues before;
    before.Touch1X = 7;
    before.Centre2X = 9;
    // No point and no second circle are in use, so the touch point and second centre pass through
    // from the earlier values. A reader of the outcome must therefore know which objects took part
    // before using their numbers.
    const CircleLineOutcome out = CalculateCircleLine(Origin25(), before);
    EXPECT_EQ(out.Values.Touch1X, 7);
    EXPECT_EQ(out.Values.Centre2X, 9);
    EXPECT_EQ(out.Values.ShowLine, 0);
}

TEST_F(CircleLineCalculation, NoLabelEverShowsANumberThatIsNone) {
    // Extreme and degenerate inputs in every use at once.
    const char* values[] = {"0", "99999.999", "-99999.999", "0.001", "-0.001", "5"};
    // The 36 pairs include a = b, where both circles share a centre and P sits on it, and b = 0 or
    // ±0.001, where the line is vertical or nearly so. The direction keeps y = 1, so it is never
    // (0, 0) and the run is not stopped for lack of a line.
    for (const char* a : values) {
        for (const char* b : values) {
            CircleLineInput input = Input(CircleInputForm::Vectorial,
                                          {{kFieldCentreX, a}, {kFieldCentreY, b}, {kFieldRadius2, "0.001"},
                                           {kFieldPointX, b}, {kFieldPointY, a}, {kFieldLineLeftX, a},
                                           {kFieldLineRightX, b}, {kFieldLineRightY, "1"}, {kFieldCircle2X, b},
                                           {kFieldCircle2Y, a}, {kFieldCircle2Radius2, "99999.999"}});
            input.UsePoint = input.UseCircle2 = input.LinePointDirection = true;
            const CircleLineOutcome out = Run(input);
            for (const QString& label : out.Labels) {
                // The search is for bare letters in any case, so a label wording that happened to
                // contain "nan" or "inf" would fail here as well.
                EXPECT_FALSE(label.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << a << " " << b;
                EXPECT_FALSE(label.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << a << " " << b;
            }
        }
    }
}

TEST_F(CircleLineCalculation, NumbersFollowTheDecimalComma) {
    // This replaces the point chosen in SetUp for the length of the test and has to come before
    // the calculation, which reads the typed numbers with it.
    test::ScopedDecimalSeparator comma(u',');
    CircleLineInput input = Input(CircleInputForm::Cartesic, {{kFieldCoeffA, "-3"}, {kFieldCoeffC, "1,25"}});
    input.UsePoint = true;
    input.Fields[kFieldPointX] = QStringLiteral("0,5");
    // The centre is (1.5, 0) and r² = 2.25 - 1.25 = 1. The point (0.5, 0) is at distance 1 and so
    // lies on the circle, which brings up the touch point text and shows that labels as well as
    // fields are written with the comma.
    const CircleLineOutcome out = Run(input);
    ASSERT_FALSE(out.Message.has_value());
    EXPECT_EQ(out.Fields[kFieldCentreX], "1,500");
    EXPECT_EQ(out.Fields[kFieldRadius2], "1,000");
    EXPECT_EQ(out.Labels[kLabelTangentHead], "Touch point :(0,50/0,00)");
}

}  // namespace
}  // namespace kv
