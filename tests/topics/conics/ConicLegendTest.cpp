// The legend blocks of the conic-section windows: the equation lines of the
// six pages with their shifts, the line and asymptote keys on their lines and
// slots, the analysis keys and the values listing, against the worked cases
// of the windows (the texts as the user types them into the edits).
#include <gtest/gtest.h>

#include <algorithm>

#include "topics/conics/ConicLegend.h"

namespace kv {
namespace {

// Each call fills a list of its own, so items[0] is the first item of the block and no test sees
// items from an earlier call.
std::vector<LegendItem> Legend(const ConicLegendValues& v) {
    std::vector<LegendItem> items;
    AddConicLegend(items, v);
    return items;
}

// The item with this text, or a blank one on line -1.
LegendItem Item(const std::vector<LegendItem>& items, const QString& text) {
    // The whole text must match, spaces and signs included, and the first hit wins; a wording that
    // differs by one blank therefore counts as absent. The item is returned as a copy, so a caller
    // may pass a temporary list such as Legend(v).
    const auto it = std::find_if(items.begin(), items.end(), [&](const LegendItem& i) { return i.Text == text; });
    return it == items.end() ? LegendItem{.Line = -1} : *it;
}

// Variant 0 is the conic with the straight line, 1 the one with the analysed point, 2 the
// axis-parallel one. Pages 1 and 3 are hyperbolas, 2 and 4 ellipses, 5 and 6 parabolas; 1, 2 and 5
// give the explicit equation, 3, 4 and 6 the parametric one.
ConicLegendValues Window(int variant, int page) {
    ConicLegendValues v;
    v.Open = true;
    v.Variant = variant;
    v.Page = page;
    // One slot for each of the curve, the item after it and the third item. The values differ, so
    // a test can tell which entry an item took.
    v.Slots = {0, 1, 2};
    return v;
}

TEST(ConicLegend, TheEquationLineOfEachPage) {
    struct Case {
        const char* what;
        ConicLegendValues v;
        QString text;
        LegendKey key;
    };
    ConicLegendValues hyperbola = Window(2, 1);
    // A shift is written with its sign turned and its trailing zeros dropped: C = -1.50 becomes
    // (X+1.5)^2. The zero shift D leaves a plain Y^2 without brackets.
    hyperbola.A = "4", hyperbola.B = "9", hyperbola.Zahl = "1", hyperbola.C = "-1.50", hyperbola.D = "0";
    ConicLegendValues ellipse = Window(2, 4);
    ellipse.A = "5.00", ellipse.B = "3", ellipse.C = "2", ellipse.D = "-3";
    ConicLegendValues parabola = Window(2, 5);
    // The explicit parabola shows twice the number typed: 1.5 gives 3*X, and 0.75 further down
    // gives 1.5*Y.
    parabola.Zahl = "1.5", parabola.C = "0", parabola.D = "0";
    ConicLegendValues shiftedParabola = Window(2, 5);
    // On the explicit parabola page C shifts Y and D shifts X, so C = -0.50 gives (Y+0.5)^2 and D
    // = 1.250 gives (X-1.25). On the parametric page below it is the other way round: C = -1 goes
    // to X and D = 2 to Y.
    shiftedParabola.Zahl = "2", shiftedParabola.C = "-0.50", shiftedParabola.D = "1.250";
    ConicLegendValues parametricParabola = Window(2, 6);
    // Parabola picks the way the curve opens: 2 to the left, 3 upwards, 4 downwards. Here 2 puts
    // the minus before K^2.
    parametricParabola.Parabola = 2, parametricParabola.B = "3.0", parametricParabola.C = "-1",
    parametricParabola.D = "2";
    ConicLegendValues shiftedEllipse = Window(2, 2);
    shiftedEllipse.A = "16", shiftedEllipse.B = "9", shiftedEllipse.Zahl = "1", shiftedEllipse.C = "2.5",
    shiftedEllipse.D = "-1";
    ConicLegendValues midHyperbola = Window(0, 3);
    // Blanks around an entry and zeros after the point both go: " 4.000 " is written as 4.
    midHyperbola.A = " 4.000 ", midHyperbola.B = "3";
    ConicLegendValues midEllipse = Window(1, 2);
    midEllipse.A = "25", midEllipse.B = "16", midEllipse.Zahl = "1";
    ConicLegendValues midParabola = Window(0, 5);
    midParabola.Zahl = "0.75", midParabola.Parabola = 3;
    ConicLegendValues leftParabola = Window(0, 5);
    leftParabola.Zahl = "0.75", leftParabola.Parabola = 2;
    ConicLegendValues midParametric = Window(1, 6);
    midParametric.B = "2.50", midParametric.Parabola = 4;
    // The key depends on the variant as well as on the curve: parabolas of variant 2 expect the
    // line key, those of variants 0 and 1 the ellipse key.
    const Case cases[] = {
        {"explicit hyperbola shifted left", hyperbola, "Hyperbola : (X+1.5)^2/4-Y^2/9 = 1", LegendKey::Line},
        {"parametric ellipse shifted", ellipse, "Ellipse : X = 5*COS(K)+2   Y = 3*SIN(K)-3", LegendKey::Ellipse},
        {"explicit parabola", parabola, "Parabola :  Y^2 = 3*X", LegendKey::Line},
        {"explicit parabola shifted", shiftedParabola, "Parabola :  (Y+0.5)^2 = 4*(X-1.25)", LegendKey::Line},
        {"parametric parabola to the left", parametricParabola, "Parabola : X = -K^2-1   Y = 3*K+2", LegendKey::Line},
        {"explicit ellipse shifted", shiftedEllipse, "Ellipse : (X-2.5)^2/16+(Y+1)^2/9 = 1", LegendKey::Ellipse},
        {"parametric hyperbola about the origin", midHyperbola, "Hyperbola : X = +/-4*COSH(K)    Y = 3*SINH(K)",
         LegendKey::Line},
        {"explicit ellipse about the origin", midEllipse, "Ellipse :  X^2/25 + Y^2/16 = 1", LegendKey::Ellipse},
        {"parabola opening upwards", midParabola, "Parabola :  X^2 = 1.5*Y", LegendKey::Ellipse},
        {"parabola with no explicit text", leftParabola, "", LegendKey::Ellipse},
        {"parametric parabola opening downwards", midParametric, "Parabola : Y = -K^2      X = 2.5*K",
         LegendKey::Ellipse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LegendItem> items = Legend(c.v);
        // Must be an ASSERT, because items[0] is read right after it and an empty list would be
        // indexed out of range.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items[0].Line, 0);
        EXPECT_EQ(items[0].Text, c.text);
        EXPECT_EQ(items[0].Key, c.key);
        EXPECT_EQ(items[0].Record, 28);
        EXPECT_EQ(items[0].Slot, 0);
        // The box is compared for the ellipse key alone; rows with the line key say nothing about
        // it.
        if (c.key == LegendKey::Ellipse) {
            EXPECT_EQ(items[0].Box, (std::array<int, 4>{67, 15, 83, 23}));
        }
    }
}

TEST(ConicLegend, TheLineAndAsymptoteKeysTakeTheirLinesAndSlots) {
    // Hyperbola with the line hidden and the asymptotes shown: the slot of
    // item line 2 on legend line 1; the values start on line 2.
    ConicLegendValues v = Window(0, 3);
    v.Asymptotes = true;
    v.Values = true;
    v.Slots = {3, 4, 5};
    v.HalfA = " 4 ";
    auto items = Legend(v);
    LegendItem asymptotes = Item(items, "Asymptotes");
    EXPECT_EQ(asymptotes.Line, 1);
    EXPECT_EQ(asymptotes.Slot, 5);
    EXPECT_EQ(Item(items, "Half axis a = 4").Line, 2);
    // With the line: the line on 1 in item line 1's slot, the asymptotes on 2.
    v.Line = true;
    v.SlopeForm = true;
    v.LineM = "0.50", v.LineB = "-2.50";
    items = Legend(v);
    const LegendItem line = Item(items, "Straight line : Y = 0.5*X-2.5");
    EXPECT_EQ(line.Line, 1);
    EXPECT_EQ(line.Slot, 4);
    EXPECT_EQ(Item(items, "Asymptotes").Line, 2);
    // A zero intercept is still written, as +0, unlike a zero shift in the curve's equation, which
    // disappears.
    v.LineB = "0";
    EXPECT_EQ(Item(Legend(v), "Straight line : Y = 0.5*X+0").Line, 1);
    // v.Line stays set from above; the two flags just switch the wording from the slope equation
    // to the two points.
    v.SlopeForm = false;
    v.TwoPoints = true;
    v.P1X = "1.0", v.P1Y = "-2", v.P2X = "3.25", v.P2Y = "4";
    EXPECT_EQ(Item(Legend(v), "Straight line through P1(1 / -2)  P2(3.25 / 4)").Line, 1);
    // The analysis variant keys its asymptotes with item line 1.
    ConicLegendValues analysed = Window(1, 1);
    analysed.Asymptotes = true;
    analysed.Slots = {3, 4, 5};
    EXPECT_EQ(Item(Legend(analysed), "Asymptotes").Slot, 4);
    // An ellipse page writes no asymptotes.
    ConicLegendValues ellipse = Window(0, 4);
    // The flag is set on purpose: the page decides, and an ellipse gets no asymptote key in
    // variant 0 or 2.
    ellipse.Asymptotes = true;
    EXPECT_EQ(Item(Legend(ellipse), "Asymptotes").Line, -1);
    ConicLegendValues axisEllipse = Window(2, 2);
    axisEllipse.Asymptotes = true;
    EXPECT_EQ(Item(Legend(axisEllipse), "Asymptotes").Line, -1);
}

TEST(ConicLegend, TheValuesOfTheLineVariantAndItsIntersectionPoints) {
    ConicLegendValues v = Window(0, 3);
    v.Line = true;
    v.TwoPoints = true;
    v.Values = true;
    // The texts fit a = 4, b = 3: 2p = 2*9/4 = 4.5, e = sqrt(16 + 9) = 5 and 5/4 = 1.25 for the
    // numerical one.
    v.HalfA = "4", v.HalfB = "3", v.Param = "4.5", v.Exz = "5", v.NumExz = "1.25";
    v.Asymptote1 = "Y = 0.75*X", v.Asymptote2 = "Y = -0.75*X";
    v.Cut1 = " S1 (4 / 0) ", v.Cut2 = "S2 (-4 / 0)";
    v.Cut2Shown = false;
    const auto items = Legend(v);
    EXPECT_EQ(Item(items, "Half axis a = 4").Line, 2);
    EXPECT_EQ(Item(items, "Half axis b = 3").Line, 3);
    EXPECT_EQ(Item(items, "Parameter 2p = 4.5").Line, 4);
    EXPECT_EQ(Item(items, "Eccentricity e = 5").Line, 5);
    // The Greek letter needs the Symbol font and the number does not, so one legend line is made
    // of two items, at x 192 and 205.
    const LegendItem greek = Item(items, "e =");
    EXPECT_EQ(greek.Line, 6);
    EXPECT_TRUE(greek.Greek);
    EXPECT_EQ(greek.TextX, 192);
    EXPECT_EQ(Item(items, "1.25").TextX, 205);
    EXPECT_EQ(Item(items, "Asymptote 1 : Y = 0.75*X").Line, 7);
    EXPECT_EQ(Item(items, "Asymptote 2 : Y = -0.75*X").Line, 8);
    EXPECT_EQ(Item(items, "S1 (4 / 0)").Line, 9);
    // The second point is hidden: its line stays empty.
    EXPECT_EQ(Item(items, "S2 (-4 / 0)").Line, -1);
    // Without the line both intersection lines stay empty.
    v.Line = false;
    EXPECT_EQ(Item(Legend(v), "S1 (4 / 0)").Line, -1);
    // A parabola page: 2p alone.
    ConicLegendValues parabola = Window(0, 6);
    parabola.Values = true;
    parabola.Param = "3";
    // A half axis left over from another page must not show up on a parabola page.
    parabola.HalfA = "9";
    const auto p = Legend(parabola);
    EXPECT_EQ(Item(p, "Parameter 2p = 3").Line, 1);
    EXPECT_EQ(Item(p, "Half axis a = 9").Line, -1);
}

TEST(ConicLegend, TheAnalysisKeysAndTheAnalysedPosition) {
    ConicLegendValues v = Window(1, 4);
    v.Tangents = v.Normals = v.Subs = true;
    v.Values = true;
    v.TextBold = true;
    v.AnalysisValid = true;
    // The analysed position loses its blanks but keeps its digits: it is listed as 2.50, not 2.5
    // as an equation would write it.
    v.P1X = " 2.50 ";
    v.Point1 = "(2.5 / 1.732)", v.Point2 = "(2.5 / -1.732)";
    // The order is fixed: tangents 1 and 2, normals 1 and 2, tangent and normal length, subnormal,
    // subtangent, radius, centre of curvature, area, perimeter. An entry of "---" takes no line,
    // so Tangent 1 on 14 is followed directly by Normal 1 on 15. Character 0xA5 is the infinity
    // sign in the Symbol font.
    v.Results = {"Y = -0.433*X+2.815", "---", "Y = 2.309*X-4.041", "---", QString(QChar(0xA5)), "2.000",
                 "0.5", "-4", "9.0", "(1 / 2)", "62.832", "28.362"};
    const auto items = Legend(v);
    const LegendItem tangents = Item(items, "Tangents");
    EXPECT_EQ(tangents.Line, 1);
    EXPECT_EQ(tangents.KeyColour, clBlue);
    EXPECT_EQ(Item(items, "Normals").KeyColour, TColor(0x008000));
    EXPECT_EQ(Item(items, "Subnormals").Line, 3);
    EXPECT_EQ(Item(items, "/").TextX, 180);
    EXPECT_EQ(Item(items, "Subtangents").TextX, 190);
    // The characteristics follow on lines 4 to 8, then a blank line.
    EXPECT_EQ(Item(items, "Analysed pos.: X = 2.50").Line, 10);
    EXPECT_EQ(Item(items, "Point 1: (2.5 / 1.732)").Line, 12);
    EXPECT_EQ(Item(items, "Point 2: (2.5 / -1.732)").Line, 13);
    EXPECT_EQ(Item(items, "Tangent 1: Y = -0.433*X+2.815").Line, 14);
    EXPECT_EQ(Item(items, "Normal 1: Y = 2.309*X-4.041").Line, 15);
    // The infinite tangent length in the Symbol font after its words.
    EXPECT_EQ(Item(items, "Tangent length t = ").Line, 16);
    const LegendItem infinity = Item(items, QString(QChar(0xA5)));
    EXPECT_TRUE(infinity.Greek);
    EXPECT_EQ(infinity.TextX, 221);
    // A finite length needs no change of font and stays in one item with its words, its zeros kept
    // as given.
    EXPECT_EQ(Item(items, "Normal length n = 2.000").Line, 17);
    EXPECT_EQ(Item(items, "Sub normal sn = 0.5").Line, 18);
    EXPECT_EQ(Item(items, "Sub tangent st = -4").Line, 19);
    EXPECT_TRUE(Item(items, "r = ").Greek);
    EXPECT_EQ(Item(items, "Centre of curv.: (1 / 2)").Line, 21);
    EXPECT_EQ(Item(items, "Area A = 62.832 SU").Line, 22);
    EXPECT_EQ(Item(items, "Perimeter p = 28.362 LU").Line, 23);
    // The axis-parallel window: the keys without "Show values", directly
    // below the curve and asymptote lines, and its own wording.
    ConicLegendValues axis = Window(2, 3);
    axis.Asymptotes = axis.Tangents = axis.Subs = true;
    const auto a = Legend(axis);
    EXPECT_EQ(Item(a, "Asymptotes").Line, 1);
    EXPECT_EQ(Item(a, "Tangents").Line, 2);
    EXPECT_EQ(Item(a, "Sub normals").Line, 3);
    EXPECT_EQ(Item(a, "Sub tangents").TextX, 180);
    axis.Values = true;
    axis.AnalysisValid = true;
    axis.Results[6] = "1.5";
    axis.Results[7] = "2";
    const auto b = Legend(axis);
    // These two checks ask for the wording and leave the line open. The last one makes sure that
    // the spelling of variant 1, with a blank in the word, does not turn up here.
    EXPECT_NE(Item(b, "Subnormal sn = 1.5").Line, -1);
    EXPECT_NE(Item(b, "Subtangent st = 2").Line, -1);
    EXPECT_EQ(Item(b, "Sub normal sn = 1.5").Line, -1);
}

}  // namespace
}  // namespace kv
