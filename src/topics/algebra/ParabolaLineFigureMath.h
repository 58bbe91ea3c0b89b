// Two functions shaped by dragged points and two sliders: parabolas given by
// their vertex and stretch, straight lines through a point with a slope or
// through two points. Their coefficients as quadratics a x^2 + b x + c, the
// area between a parabola and the x axis, and where the result texts of the
// parabola-line analysis go. Values and texts only; no widgets.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

enum class ParabolaLineVariant : std::uint8_t {
    Parabolas,        // vertex P1, stretch s1; vertex P2, stretch s2
    ParabolaLine,     // vertex P1, stretch s1; line through P2 with slope s2
    Lines,            // line through P1 with s1; line through P2 with s2
    ParabolaLine2P,   // vertex P1, stretch s1; line through P2 and P3
    Lines2P,          // line through P1 and P2; line through P3 and P4
};

struct Quadratic {
    long double a = 0, b = 0, c = 0;
    long double At(long double x) const { return (a * x + b) * x + c; }
};

struct ParabolaLineInput {
    ParabolaLineVariant variant = ParabolaLineVariant::Parabolas;
    long double x[5] = {}, y[5] = {};   // P1 .. P4 at [1] .. [4]
    int position1 = 10, position2 = -20;   // the sliders: s = position / 100
};

struct ParabolaLineFunctions {
    Quadratic first, second;
    bool firstIsParabola = false, secondIsParabola = false;
    int points = 2;
    int secondThrough = 2;   // the point line 2 is drawn through
};
ParabolaLineFunctions ParabolaLineFunctionsOf(const ParabolaLineInput& in);

// |F(r1) - F(r2)| with F(x) = a x^3 / 3 + b x^2 / 2 + c x.
long double AreaBetweenRoots(const Quadratic& q, long double r1, long double r2);

// A text of the block: in the colour of function 1 or 2, or black (0).
struct ParabolaLineText {
    FigureText text;
    int style = 0;
};
struct ParabolaLineBlock {
    std::vector<ParabolaLineText> texts;
    // The sample strokes (5, y) - (15, y) of the two functions; 0: none.
    int firstSampleY = 25, secondSampleY = 0;
};
struct ParabolaLineAnalysis {
    const QStringList* intersections = nullptr;
    const QStringList* firstFunction = nullptr;
    const QStringList* secondFunction = nullptr;
    std::array<long double, 4> roots{};   // two of function 1, two of function 2
    QString firstQuadratic, secondQuadratic;
};
ParabolaLineBlock ParabolaLineTexts(const ParabolaLineInput& in, const ParabolaLineFunctions& f,
                                    const ParabolaLineAnalysis& a);

}  // namespace kv
