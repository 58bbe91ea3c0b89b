// The rolling curves (cycloid, hypocycloid, epicycloid) and the star curves:
// their parameters and points against hand-worked values and the closed
// forms of the ordinary curves, their texts in both decimal separators, and
// the figures probed on a small layer: the trace, the rolling circle, the
// dots, the display switches, the text switch and the sliders at their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/calculus/RollingCurves.h"
#include "topics/calculus/StarCurve.h"

namespace kv {
namespace {

// Slider positions go through RollingCurveParametersOf, and the resulting parameters feed both the
// point functions and the text lists, so the numeric tests need no canvas. The picture tests set
// the view, pens and fills that the painters read from globals, paint onto a bitmap and look for
// colours at computed pixels. Their expected points are worked out in the tests themselves, not
// taken from TracedPoint. Since styles and fills are shared state, the fixture saves them before
// changing them and puts them back after each test. The star curve tests reuse the same fixture
// with their own painter call.
constexpr double kPi = std::numbers::pi;

// Turns a text written with points into the one expected for the tested separator. Every point in
// the text is replaced, so it suits only texts whose points are all decimal ones: "P (1.142 /
// 2.000)" becomes "P (1,142 / 2,000)".
QString WithSeparator(const char* text, char16_t separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

// Radius, rolling radius, translation and angle positions; the expected
// radii, translation, angle, centre MP and tracing point P worked out by hand.
struct PointCase {
    const char* what;
    RollingCurve kind;
    // Whole slider steps. Radii and translation count in tenths of a unit, the angle in degrees:
    // radius 25 stands for 2.5.
    int radius, inner, translation, angle;
    // Lengths in units and the angle in radians, as RollingCurveParametersOf returns them.
    double R, r, c, t;
    double mx, my, px, py;
};

// The tracing distance c does not depend on the rolling radius: it is 3 + translation/10 for the
// cycloid and 2 + translation/10 for the other two. Radius 10 with translation -100 therefore
// gives c = 3 - 10 = -7, and half a turn on P lies at y = r - c cos t = 1 - 7 = -6. For the
// cycloid the rolling radius comes from the radius column, so its inner radius is 0 here.
const PointCase kPointCases[] = {
    {"cycloid at the start", RollingCurve::Cycloid, 30, 0, 0, -360, 0, 3, 3, -2 * kPi, -6 * kPi, 3, -6 * kPi, 0},
    {"cycloid a quarter turn on", RollingCurve::Cycloid, 20, 0, -10, 90, 0, 2, 2, kPi / 2, kPi, 2, kPi - 2, 2},
    {"cycloid prolate, half a turn", RollingCurve::Cycloid, 10, 0, -100, 180, 0, 1, -7, kPi, kPi, 1, kPi, -6},
    {"cycloid at the upper ends", RollingCurve::Cycloid, 100, 0, 100, 360, 0, 10, 13, 2 * kPi, 20 * kPi, 10, 20 * kPi,
     -3},
    {"hypocycloid a quarter turn on", RollingCurve::Hypocycloid, 60, 20, 0, 90, 6, 2, 2, kPi / 2, 0, 4, -2, 4},
    {"hypocycloid half a turn back", RollingCurve::Hypocycloid, 100, 25, 10, -180, 10, 2.5, 3, -kPi, -7.5, 0, -10.5,
     0},
    {"hypocycloid with R = r: the centre stays", RollingCurve::Hypocycloid, 30, 30, 0, 60, 3, 3, 2, kPi / 3, 0, 0, 2,
     0},
    {"epicycloid a quarter turn on", RollingCurve::Epicycloid, 60, 20, 0, 90, 6, 2, 2, kPi / 2, 0, 8, -2, 8},
    {"epicycloid half a turn on", RollingCurve::Epicycloid, 30, 10, -10, 180, 3, 1, 1, kPi, -4, 0, -5, 0},
    {"epicycloid at the upper ends", RollingCurve::Epicycloid, 200, 200, 100, 360, 20, 20, 12, 2 * kPi, 40, 0, 28, 0},
};

// Fills only the four slider positions; the display switches keep their defaults, which play no
// part in the parameters.
RollingCurveSettings SettingsOf(const PointCase& c) {
    RollingCurveSettings s;
    s.Radius = c.radius;
    s.InnerRadius = c.inner;
    s.Translation = c.translation;
    s.Angle = c.angle;
    return s;
}

TEST(RollingCurveMath, ParametersCentreAndTracedPointAgainstHandWorkedValues) {
    for (const PointCase& c : kPointCases) {
        SCOPED_TRACE(c.what);
        const RollingCurveParameters p = RollingCurveParametersOf(c.kind, SettingsOf(c));
        // The cycloid rolls on a line and has no fixed circle, so the 0 in its R column is only a
        // filler and is not compared.
        if (c.kind != RollingCurve::Cycloid) {
            EXPECT_NEAR(p.R, c.R, 1e-12);
        }
        EXPECT_NEAR(p.r, c.r, 1e-12);
        EXPECT_NEAR(p.c, c.c, 1e-12);
        EXPECT_NEAR(p.t, c.t, 1e-12);
        // Both points are taken at the current angle p.t. For the hypocycloid with R = 6, r = c =
        // 2 and t = pi/2, the centre is (0, 4), the inner angle (R - r)t/r is pi, and P is (0 - 2,
        // 4 - 0) = (-2, 4).
        const RollingPoint m = RollingCentre(c.kind, p, p.t), pt = TracedPoint(c.kind, p, p.t);
        EXPECT_NEAR(m.x, c.mx, 1e-9);
        EXPECT_NEAR(m.y, c.my, 1e-9);
        EXPECT_NEAR(pt.x, c.px, 1e-9);
        EXPECT_NEAR(pt.y, c.py, 1e-9);
    }
}

// With the translation at its start position c equals the rolling radius,
// and the curves are the ordinary ones:
//   cycloid      x = r(t - sin t),                      y = r(1 - cos t)
//   hypocycloid  x = (R - r) cos t + r cos((R - r)t/r),  y = (R - r) sin t - r sin((R - r)t/r)
//   epicycloid   x = (R + r) cos t - r cos((R + r)t/r),  y = (R + r) sin t - r sin((R + r)t/r)
TEST(RollingCurveMath, AtTheStartTranslationTheOrdinaryCurvesAtThreeAngles) {
    // The rolling radii have to match the start value of c, 3 for the cycloid and 2 for the
    // others, because c does not follow the radius. Another rolling radius would give a prolate or
    // curtate curve, and the ordinary formulas would no longer apply.
    const struct {
        RollingCurve kind;
        int radius, inner;
    } curves[] = {{RollingCurve::Cycloid, 30, 0}, {RollingCurve::Hypocycloid, 60, 20},
                  {RollingCurve::Epicycloid, 50, 20}};
    for (const auto& curve : curves) {
        for (const int angle : {-300, -45, 200}) {
            SCOPED_TRACE(angle);
            // Taken from the start settings for the sake of the translation; the radii and the
            // angle are overwritten below.
            RollingCurveSettings s = RollingCurveStart(curve.kind);
            s.Radius = curve.radius;
            s.InnerRadius = curve.inner;
            s.Angle = angle;
            const RollingCurveParameters p = RollingCurveParametersOf(curve.kind, s);
            const double t = angle * kPi / 180, r = p.r, R = p.R;
            double x = 0, y = 0;
            switch (curve.kind) {
                case RollingCurve::Cycloid: x = r * (t - std::sin(t)); y = r * (1 - std::cos(t)); break;
                case RollingCurve::Hypocycloid:
                    x = (R - r) * std::cos(t) + r * std::cos((R - r) * t / r);
                    y = (R - r) * std::sin(t) - r * std::sin((R - r) * t / r);
                    break;
                case RollingCurve::Epicycloid:
                    x = (R + r) * std::cos(t) - r * std::cos((R + r) * t / r);
                    y = (R + r) * std::sin(t) - r * std::sin((R + r) * t / r);
                    break;
            }
            // Checks the premise of the closed forms before the points are compared, so a changed
            // start translation shows up here by name.
            EXPECT_NEAR(p.c, r, 1e-12);
            const RollingPoint pt = TracedPoint(curve.kind, p, p.t);
            EXPECT_NEAR(pt.x, x, 1e-9);
            EXPECT_NEAR(pt.y, y, 1e-9);
        }
    }
}

// The closed forms for the hypocycloid and epicycloid divide by r, so the smallest rolling radius
// is the critical one: R = 20 and r = 0.1 turn the inner angle (R - r)t/r into 199 t. Radius 1
// with inner radius 200 covers the opposite case, where R - r is negative. The cycloid takes r
// from its radius, so the inner radius makes no difference to it.
TEST(RollingCurveMath, EveryPositionAtTheSlidersEndsGivesFinitePoints) {
    for (const RollingCurve kind : {RollingCurve::Cycloid, RollingCurve::Hypocycloid, RollingCurve::Epicycloid}) {
        const int radiusMax = kind == RollingCurve::Cycloid ? 100 : 200;
        for (const int radius : {1, radiusMax})
            for (const int inner : {1, 200})
                for (const int translation : {-100, 100}) {
                    RollingCurveSettings s;
                    s.Radius = radius;
                    s.InnerRadius = inner;
                    s.Translation = translation;
                    for (int angle = -360; angle <= 360; ++angle) {
                        s.Angle = angle;
                        const RollingCurveParameters p = RollingCurveParametersOf(kind, s);
                        const RollingPoint m = RollingCentre(kind, p, p.t), pt = TracedPoint(kind, p, p.t);
                        // An assertion rather than an expectation: the test stops at the first bad
                        // position instead of reporting hundreds of angles, and the message gives
                        // the slider positions needed to repeat it.
                        ASSERT_TRUE(std::isfinite(m.x) && std::isfinite(m.y) && std::isfinite(pt.x) &&
                                    std::isfinite(pt.y))
                            << radius << " " << inner << " " << translation << " " << angle;
                    }
                }
    }
}

class RollingCurveLabels : public testing::TestWithParam<char16_t> {};

TEST_P(RollingCurveLabels, LabelsAndTextsWithTheirDecimals) {
    // Has to be in place before any text is built, and stays for the whole test, since the texts
    // take their decimal separator when they are formatted.
    test::ScopedDecimalSeparator separator(GetParam());
    EXPECT_EQ(RollingRadiusText(3), WithSeparator("3.0", GetParam()));
    EXPECT_EQ(RollingRadiusText(-7), WithSeparator("-7.0", GetParam()));
    EXPECT_EQ(RollingAngleText(-2 * kPi), WithSeparator("-6.283", GetParam()));
    // The settings are listed as radius, inner radius, translation and angle. In the prolate case
    // c is -7, and the equation keeps its own minus sign in front of the number's, hence the
    // doubled sign in "--7.000*SIN". The expected rows also fix the order of the texts, since both
    // lists are compared index by index.
    const struct {
        const char* what;
        RollingCurve kind;
        RollingCurveSettings settings;
        std::vector<const char*> texts;   // at x = 20, y = 10, 30, 50, ...
        std::vector<int> rows;
    } cases[] = {
        {"cycloid a quarter turn on",
         RollingCurve::Cycloid,
         {20, 20, -10, 90},
         {"Rolled angle t = 1.571", "Radius r = 2.0", "Translation c = 2.0", "x = 2.000*(1.571)-2.000*SIN(1.571)",
          "y = 2.000-2.000*COS(1.571)", "P (1.142 / 2.000)", "MP (3.142 / 2.000)"},
         {10, 30, 50, 70, 90, 250, 270}},
        {"cycloid prolate",
         RollingCurve::Cycloid,
         {10, 20, -100, 180},
         {"Rolled angle t = 3.142", "Radius r = 1.0", "Translation c = -7.0", "x = 1.000*(3.142)--7.000*SIN(3.142)",
          "y = 1.000--7.000*COS(3.142)", "P (3.142 / -6.000)", "MP (3.142 / 1.000)"},
         {10, 30, 50, 70, 90, 250, 270}},
        {"hypocycloid a quarter turn on",
         RollingCurve::Hypocycloid,
         {60, 20, 0, 90},
         {"Rolled angle t = 1.571", "Radius R = 6.0", "Radius r = 2.0", "Translation c = 2.0",
          "x = (6.0-2.0)*COS(1.571)+(2.0)*", "    COS((6.0-2.0)/2.0*(1.571))", "y = (6.0-2.0)*SIN(1.571)-(2.0)*",
          "    SIN((6.0-2.0)/2.0*(1.571))", "P (-2.000 / 4.000)", "MP (0.000 / 4.000)"},
         {10, 30, 50, 70, 90, 110, 130, 150, 170, 190}},
        {"epicycloid half a turn on",
         RollingCurve::Epicycloid,
         {30, 10, -10, 180},
         {"Rolled angle t = 3.142", "Radius R = 3.0", "Radius r = 1.0", "Translation c = 1.0",
          "x = (3.0+1.0)*COS(3.142)-(1.0)*", "    COS((3.0+1.0)/1.0*(3.142))", "y = (3.0+1.0)*SIN(3.142)-(1.0)*",
          "    SIN((3.0+1.0)/1.0*(3.142))", "P (-5.000 / 0.000)", "MP (-4.000 / 0.000)"},
         {10, 30, 50, 70, 90, 110, 130, 150, 170, 190}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FigureText> texts = RollingCurveTexts(c.kind, RollingCurveParametersOf(c.kind, c.settings));
        // Must stop the test on a mismatch, because the loop below indexes the expected texts and
        // rows by the position in the returned list.
        ASSERT_EQ(texts.size(), c.texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].x, 20);
            EXPECT_EQ(texts[i].y, c.rows[i]);
            EXPECT_EQ(texts[i].text, WithSeparator(c.texts[i], GetParam()));
        }
    }
    EXPECT_EQ(StarBladesText(6), QStringLiteral("6"));
    // Star sliders count in hundredths, not in tenths as the rolling curves do: -200 reads -2.00.
    // The number of blades is a plain integer and has no separator.
    EXPECT_EQ(StarHundredthsText(-200), WithSeparator("-2.00", GetParam()));
    const std::vector<FigureText> star = StarCurveTexts({6, 150, 50, false});
    ASSERT_EQ(star.size(), 3u);
    EXPECT_EQ(star[0].text, QStringLiteral("Count of blades: 6"));
    EXPECT_EQ(star[1].text, WithSeparator("Deformation: 1.50", GetParam()));
    EXPECT_EQ(star[2].text, WithSeparator("Circle radius r = 0.50", GetParam()));
}

// Runs the label test twice, once with the point and once with the comma.
INSTANTIATE_TEST_SUITE_P(BothSeparators, RollingCurveLabels, testing::Values(u'.', u','));

// A view of 20 pixels a unit on a layer of 600 x 400 pixels, the origin at
// (300, 200).
class RollingCurvePicture : public test::PainterStateTest {
protected:
    // Colours that differ from each other and from the white ground, the red dots and the black
    // text, so that the colour of a pixel tells which part of the figure drew it.
    static constexpr TColor kPen1 = clBlue, kPen2 = clGreen, kPen3 = clFuchsia, kFill1 = clYellow, kFill2 = clAqua;

    void SetUp() override {
        PainterStateTest::SetUp();
        for (std::size_t record : {74u, 75u, 76u, 115u}) {
            // The first three records are consecutive and go to slots 0 to 2; for record 115 the
            // difference is 41, so it goes to slot 3. TearDown relies on this order. The copy must
            // be made before the record is changed below.
            saved_[record - 74 < 3 ? record - 74 : 3] = GraphStyles[record];
            TopicGraphStyle& style = GraphStyles[record];
            const TColor pens[] = {kPen1, kPen2, kPen3};
            for (int k = 0; k < 3; ++k) {
                style.Colors[k] = pens[k];
                style.Styles[k] = 0;
                style.Bold[k] = 0;
            }
        }
        // The whole table is kept, so TearDown can restore it with one assignment whichever
        // entries are changed here.
        savedFills_ = FillColours;
        FillColours[38] = FillColours[39] = FillColours[41] = kFill1;
        FillColours[40] = FillColours[42] = kFill2;
        // World units per pixel: 0.05 makes 20 pixels a unit. With the origin below, the point (x,
        // y) lands on pixel (300 + 20x, 200 - 20y), so (2.5, -1) is pixel (350, 220).
        ViewScaleX = ViewScaleY = 0.05;
        ViewOriginX = 300;
        ViewOriginY = 200;
        GraphTopOffset = 0;
        // Texts are off by default, so the picture tests that look for lines and fills are not
        // disturbed by letters; a test that needs texts switches them on itself.
        GraphShowText = 0;
        layer_.SetSize(600, 400);
    }
    // Undoes SetUp in reverse: first the records and fills changed here, then the state of the
    // base class.
    void TearDown() override {
        GraphStyles[74] = saved_[0];
        GraphStyles[75] = saved_[1];
        GraphStyles[76] = saved_[2];
        GraphStyles[115] = saved_[3];
        FillColours = savedFills_;
        PainterStateTest::TearDown();
    }
    // Clears the layer first, so that a probe never finds ink of an earlier Paint in the same
    // test. The font is set to black because InkIn recognises text by that colour.
    void Paint(RollingCurve kind, const RollingCurveSettings& s) {
        layer_.Canvas().FillSolid(0, 0, layer_.Width(), layer_.Height(), clWhite);
        layer_.Canvas().Font.Color = clBlack;
        PaintRollingCurve(layer_.Canvas(), kind, s);
    }
    TColor At(int x, int y) { return layer_.Canvas().Pixel(x, y); }
    // Accepts the colour in the 3 x 3 block about the pixel, which allows for one pixel of
    // rounding between the computed point and the drawn line. It suits thin lines; fills and dots
    // are checked with At.
    bool Near(int x, int y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(x + dx, y + dy) == colour) return true;
        return false;
    }
    // Scans the whole layer. With a false result it proves that a pen or fill was not used at all,
    // provided the figure lies on the layer.
    bool Anywhere(TColor colour) {
        for (int x = 0; x < layer_.Width(); ++x)
            for (int y = 0; y < layer_.Height(); ++y)
                if (At(x, y) == colour) return true;
        return false;
    }
    // The right and lower bounds are excluded. Only pure black counts, so pen lines and dots
    // crossing the rectangle are not taken for text.
    bool InkIn(int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (At(x, y) == clBlack) return true;
        return false;
    }

    Bitmap layer_;
    TopicGraphStyle saved_[4]{};
    std::array<std::int32_t, kFillColourCount> savedFills_{};
};

// The traced points at three earlier angles lie on the trace in the trace's
// pen (2 for the cycloid, 3 for the others), worked out from the closed forms.
TEST_F(RollingCurvePicture, TheTracePassesThroughTheClosedFormPointsAtThreeAngles) {
    // The angles of the settings, 90, 300 and 330 degrees, all lie beyond the last probed angle of
    // 60, so the trace has already passed the probed points. The translations make c equal to the
    // rolling radius, as the ordinary formulas require: 3 - 1 = 2 for the cycloid.
    const struct {
        const char* what;
        RollingCurve kind;
        RollingCurveSettings settings;
        TColor trace;
    } cases[] = {
        {"cycloid", RollingCurve::Cycloid, {20, 20, -10, 90}, kPen2},
        {"hypocycloid", RollingCurve::Hypocycloid, {60, 20, 0, 300}, kPen3},
        {"epicycloid", RollingCurve::Epicycloid, {40, 20, 0, 330}, kPen3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Paint(c.kind, c.settings);
        // For the cycloid it is R that holds the rolling radius, because its radius slider sets
        // the rolling circle; r is used by the other two only.
        const double r = c.settings.InnerRadius / 10.0, R = c.settings.Radius / 10.0;
        for (const int angle : {-270, -100, 60}) {
            SCOPED_TRACE(angle);
            const double t = angle * kPi / 180;
            double x = 0, y = 0;
            if (c.kind == RollingCurve::Cycloid) {
                x = R * (t - std::sin(t));
                y = R * (1 - std::cos(t));
            } else if (c.kind == RollingCurve::Hypocycloid) {
                x = (R - r) * std::cos(t) + r * std::cos((R - r) * t / r);
                y = (R - r) * std::sin(t) - r * std::sin((R - r) * t / r);
            } else {
                x = (R + r) * std::cos(t) - r * std::cos((R + r) * t / r);
                y = (R + r) * std::sin(t) - r * std::sin((R + r) * t / r);
            }
            EXPECT_TRUE(Near(WorldToPlotX(x), WorldToPlotY(y), c.trace));
        }
    }
}

TEST_F(RollingCurvePicture, NothingOfTheTraceBeforeTheAngleMovesOffItsMinimum) {
    ViewOriginX = 450;   // the rolling circle at x = -6 pi on the layer
    RollingCurveSettings s = RollingCurveStart(RollingCurve::Cycloid);
    Paint(RollingCurve::Cycloid, s);
    EXPECT_TRUE(Anywhere(kPen1));   // the rolling circle
    // Without the circle and its radius line nothing is left in the trace's pen
    // until the angle leaves its minimum.
    s.ShowCircles = false;
    // The cycloid's radius line shares the second pen with the trace, so the trace can be looked
    // for by colour only once the circles are hidden.
    Paint(RollingCurve::Cycloid, s);
    EXPECT_FALSE(Anywhere(kPen2));
    // Twenty degrees of roll are enough to see: P rises by 3(1 - cos 20°) = 0.18 units, about 4
    // pixels.
    s.Angle = -340;
    Paint(RollingCurve::Cycloid, s);
    EXPECT_TRUE(Anywhere(kPen2));
}

// The rolling circle about MP with its fill, the dots at MP and P and the
// radius line between them, at three positions of the cycloid.
TEST_F(RollingCurvePicture, TheCycloidsRollingCircleAndItsDotsAtThreePositions) {
    const struct {
        RollingCurveSettings settings;
        double mx, my, px, py, r;
    } cases[] = {
        {{20, 20, -10, 90}, kPi, 2, kPi - 2, 2, 2},
        {{30, 20, 0, -180}, -3 * kPi, 3, -3 * kPi, 6, 3},
        {{10, 20, -100, 180}, kPi, 1, kPi, -6, 1},
    };
    for (const auto& c : cases) {
        Paint(RollingCurve::Cycloid, c.settings);
        // The radius in pixels at 20 pixels a unit: 40, 60 and 20 for the three cases.
        const int mx = WorldToPlotX(c.mx), my = WorldToPlotY(c.my), q = static_cast<int>(c.r * 20);
        // The offset in x and in y of a point on the circle at 45 degrees, 28 pixels for a radius
        // of 40.
        const int d = static_cast<int>(std::lround(q * std::numbers::sqrt2 / 2));
        SCOPED_TRACE(mx);
        // Away from the radius line and the trace: up right and down left.
        EXPECT_TRUE(Near(mx + d, my - d, kPen1));
        EXPECT_TRUE(Near(mx - d, my + d, kPen1));
        // About 0.7 of the radius from the centre, inside the circle but clear of both its outline
        // and the dot at MP.
        EXPECT_EQ(At(mx + q / 2 + 1, my - q / 2 + 1), kFill1);
        EXPECT_EQ(At(WorldToPlotX(c.px), WorldToPlotY(c.py)), clRed);
        EXPECT_EQ(At(mx + 1, my + 1), clRed);
        // The radius line halfway between MP and P.
        EXPECT_TRUE(Near(WorldToPlotX((c.mx + c.px) / 2), WorldToPlotY((c.my + c.py) / 2), kPen2));
    }
}

// Both circles of the hypocycloid and the epicycloid in their pens and
// fills, the dots at the origin, MP and P.
TEST_F(RollingCurvePicture, TheFixedAndTheRollingCircleAtThreePositions) {
    const struct {
        RollingCurve kind;
        RollingCurveSettings settings;
        double R, r, mx, my, px, py;
        // The cusps of these curves lie 360 r/R degrees apart, starting at 0. With R = 6 and r = 2
        // they are at 0, 120 and 240, so 180 is halfway between two; with R = 8 they are 90 apart,
        // and 135 is halfway.
        int probe;   // degrees
    } cases[] = {
        {RollingCurve::Hypocycloid, {60, 20, 0, 90}, 6, 2, 0, 4, -2, 4, 180},
        {RollingCurve::Hypocycloid, {80, 20, 0, 0}, 8, 2, 6, 0, 8, 0, 135},
        {RollingCurve::Epicycloid, {60, 20, 0, 90}, 6, 2, 0, 8, -2, 8, 180},
    };
    for (const auto& c : cases) {
        Paint(c.kind, c.settings);
        const int R = static_cast<int>(c.R * 20), r = static_cast<int>(c.r * 20);
        const int mx = WorldToPlotX(c.mx), my = WorldToPlotY(c.my);
        // The fixed circle probed between two cusps of the curve, where the
        // trace keeps away from it.
        const double probe = c.probe * kPi / 180;
        // The layer's y axis points down, so the sine is subtracted. R = 160 pixels at 135 degrees
        // gives pixel (187, 87).
        EXPECT_TRUE(Near(static_cast<int>(std::lround(300 + R * std::cos(probe))),
                         static_cast<int>(std::lround(200 - R * std::sin(probe))), kPen1));
        EXPECT_EQ(At(300 + 1, 200 + 1), clRed);
        EXPECT_EQ(At(305, 205), kFill1);
        EXPECT_TRUE(Near(mx, my + r, kPen2));
        EXPECT_TRUE(Near(mx, my - r, kPen2));
        // In the hypocycloid cases the rolling circle lies inside the fixed one, so finding the
        // second fill here also shows that the rolling circle is painted after the fixed one.
        EXPECT_EQ(At(mx + 1, my + r / 2), kFill2);
        // The dots at MP and P, beside the radius line drawn over them.
        EXPECT_EQ(At(WorldToPlotX(c.px), WorldToPlotY(c.py) + 1), clRed);
        EXPECT_EQ(At(mx + 1, my + 1), clRed);
        EXPECT_TRUE(Near(WorldToPlotX((c.mx + c.px) / 2), WorldToPlotY((c.my + c.py) / 2), kPen3));
    }
}

// Hiding the circles also removes their dots, radius line and fills and leaves only the trace in
// the third pen. Switching off the fill alone keeps the outlines.
TEST_F(RollingCurvePicture, WithoutCirclesOnlyTheTraceAndWithoutFillNoFill) {
    RollingCurveSettings s{60, 20, 0, 200};
    s.ShowCircles = false;
    Paint(RollingCurve::Hypocycloid, s);
    EXPECT_FALSE(Anywhere(kPen1));
    EXPECT_FALSE(Anywhere(kPen2));
    EXPECT_FALSE(Anywhere(clRed));
    EXPECT_FALSE(Anywhere(kFill1));
    EXPECT_TRUE(Anywhere(kPen3));
    s.ShowCircles = true;
    s.Fill = false;
    Paint(RollingCurve::Hypocycloid, s);
    EXPECT_TRUE(Anywhere(kPen1));
    EXPECT_FALSE(Anywhere(kFill1));
    EXPECT_FALSE(Anywhere(kFill2));
}

TEST_F(RollingCurvePicture, TheTextsAndTheMarksFollowTheTextSwitch) {
    RollingCurveSettings s{20, 20, -10, 90};
    Paint(RollingCurve::Cycloid, s);
    // The two rectangles cover the five lines from y = 10 to 90 and the lines for P and MP at y =
    // 250 and 270.
    EXPECT_FALSE(InkIn(20, 10, 200, 110));
    EXPECT_FALSE(InkIn(20, 250, 200, 290));
    GraphShowText = 1;
    Paint(RollingCurve::Cycloid, s);
    EXPECT_TRUE(InkIn(20, 10, 200, 26));    // the angle
    EXPECT_TRUE(InkIn(20, 70, 200, 86));    // the equation of x
    EXPECT_TRUE(InkIn(20, 250, 200, 290));  // P and MP
    // "Mark P" writes P's text at P's pixel (P at (1.142, 2) is pixel (323, 160)),
    // probed clear of the dots.
    EXPECT_TRUE(InkIn(330, 164, 356, 176));
    // The marks beside the points have switches of their own: the letters at P vanish, while the
    // lines for P and MP at the left edge stay.
    s.MarkP = s.MarkMP = false;
    Paint(RollingCurve::Cycloid, s);
    EXPECT_FALSE(InkIn(330, 164, 356, 176));
    EXPECT_TRUE(InkIn(20, 250, 200, 290));
    // Painting must not leave the canvas font bold, or texts drawn on it later would be bold too.
    EXPECT_EQ(layer_.Canvas().Font.Style & fsBold, 0);
}

// For most of its length the test checks only that Paint returns. The hard case is a tiny rolling
// circle: R = 10 and r = 0.1 make the hypocycloid's inner angle run 99 times as fast as t, which
// gives the trace very many loops.
TEST_F(RollingCurvePicture, SlidersAtTheirEndsDrawWithoutHanging) {
    GraphShowText = 1;
    for (const RollingCurve kind : {RollingCurve::Cycloid, RollingCurve::Hypocycloid, RollingCurve::Epicycloid})
        for (const int radius : {1, 100})
            for (const int translation : {-100, 100})
                for (const int angle : {-360, 360}) {
                    Paint(kind, {radius, 1, translation, angle});
                    Paint(kind, {radius, 200, translation, angle});
                }
    // The smallest rolling circle with the largest angle: the trace is drawn.
    Paint(RollingCurve::Cycloid, {1, 1, -100, 360});
    // Here r = 0.1 and c = 3 - 10 = -7, so P swings about 7 units, or 140 pixels, up and down and
    // the trace stays within the layer's height.
    EXPECT_TRUE(Anywhere(kPen2));
}

// Inherits the view, the saved styles and the pixel probes; the star is expected in the first pen.
// PaintStar clears the layer just as Paint does, so several stars can be painted in one test.
class StarCurvePicture : public RollingCurvePicture {
protected:
    void PaintStar(const StarCurveSettings& s) {
        layer_.Canvas().FillSolid(0, 0, layer_.Width(), layer_.Height(), clWhite);
        layer_.Canvas().Font.Color = clBlack;
        PaintStarCurve(layer_.Canvas(), s);
    }
};

TEST_F(StarCurvePicture, TheRadiusAtThreeAnglesAndThePointsOfTheCurve) {
    const StarCurveSettings s{6, 150, 50, false};
    // rho = 50 - 150 sin(6 phi)
    EXPECT_EQ(StarCurveRadius(s, 0), 50);
    // 6 pi/12 is a quarter turn, where the sine is 1: 50 - 150 = -100. At pi/4 the sine is -1 and
    // the radius 200. A negative radius is a valid result and puts the point on the opposite side
    // of the centre.
    EXPECT_EQ(StarCurveRadius(s, kPi / 12), -100);
    EXPECT_EQ(StarCurveRadius(s, kPi / 4), 200);
    for (const auto& [px, py] : {std::pair{0.0, 0.0}, std::pair{2.5, -1.0}, std::pair{-4.0, 3.0}}) {
        // The star is centred on point 1 of the shared point table, given in world units, so it
        // has to be set before painting.
        PointX[1] = px;
        PointY[1] = py;
        PaintStar(s);
        const int cx = WorldToPlotX(px), cy = WorldToPlotY(py);
        for (const double phi : {0.0, kPi / 12, kPi / 4}) {
            const double rho = 50 - 150 * std::sin(6 * phi);
            // The radius counts in pixels and is added to the centre's pixel without the view
            // scale. At pi/12 the radius of -100 gives the point 97 pixels left of the centre and
            // 26 below it.
            EXPECT_TRUE(Near(static_cast<int>(std::lround(cx + std::cos(phi) * rho)),
                             static_cast<int>(std::lround(cy - std::sin(phi) * rho)), kPen1))
                << px << " " << phi;
        }
    }
}

TEST_F(StarCurvePicture, NoBladesGiveACircleAndTheMarkFollowsItsBox) {
    PointX[1] = PointY[1] = 0;
    // Without blades the sine term is sin 0 = 0, so the deformation of 150 has no effect and the
    // radius is 50 at any angle.
    PaintStar({0, 150, 50, false});
    for (const auto& [dx, dy] : {std::pair{50, 0}, std::pair{0, -50}, std::pair{-50, 0}, std::pair{35, 35}})
        EXPECT_TRUE(Near(300 + dx, 200 + dy, kPen1));
    EXPECT_FALSE(Near(300 + 100, 200, kPen1));
    EXPECT_FALSE(InkIn(310, 200, 400, 216));
    // The mark depends on the last setting alone: it appears while GraphShowText is still 0, and
    // the list at the top left stays empty.
    PaintStar({0, 150, 50, true});
    EXPECT_TRUE(InkIn(310, 200, 400, 216));
    EXPECT_FALSE(InkIn(20, 10, 200, 60));
    GraphShowText = 1;
    // Sliders at their ends: the radius 200 + 200 sin(20 phi) swings between 0 and 400 pixels, so
    // parts of the star fall outside the 600 x 400 layer.
    PaintStar({20, -200, 200, true});
    EXPECT_TRUE(InkIn(20, 10, 200, 60));
    EXPECT_EQ(StarPointText(), QStringLiteral("P (0.000 / 0.000)"));
}

}  // namespace
}  // namespace kv
