// "Vectorial linear combination": the vectors a and b from the origin, their
// multiples lambda a and mu b with the parallelogram of the sum, the sum
// s = lambda a + mu b, and the equation of the three column vectors.
#pragma once
#include <QString>

namespace kv {

class Canvas;

// The topic's values as the last paint left them: a, b and the sum.
inline constinit double CombVectorAX = 0, CombVectorAY = 0, CombVectorBX = 0, CombVectorBY = 0;
inline constinit double CombResultX = 0, CombResultY = 0;

// The factor of a slider position: (position - 200) / 10, -20.0 .. 20.0.
long double CombinationFactor(int sliderPosition);

// The factors lambda and mu with lambda a + mu b = c; both 0 when a and b are
// parallel (or a number is out of range), so that no such pair exists.
struct CombinationFactors {
    long double Lambda = 0, Mu = 0;
};
CombinationFactors SolveCombination(long double ax, long double ay, long double bx, long double by, long double cx,
                                    long double cy);

// The slider position of a factor: 200 + 10 times the factor rounded to one
// decimal, kept inside 0 .. 400.
int CombinationSliderPosition(long double factor);

// The panel's texts of the factors and the sum: the factors with one decimal,
// "+" between them while mu is not negative, the sum's components with three.
struct CombinationTexts {
    QString FactorA, Plus, FactorB, SumX, SumY;
};
CombinationTexts CombinationTextsOf(long double lambda, long double mu, long double sx, long double sy);

// What the figure draws: the vectors, the factors, and the texts of the
// equation block (the factor captions, trimmed, and the sum's components).
struct CombinationFigure {
    long double Ax = 0, Ay = 0, Bx = 0, By = 0;
    long double Lambda = 0, Mu = 0;
    // The sum's arrow is left out up to this length (its letter only at 0).
    long double SumArrowMinimum = 0;
    bool ShowEquation = false;
    QString FactorA, FactorB, SumX, SumY;
};

// The pixel of a world point on the figure's layer.
long double CombinationPixelX(long double x);
long double CombinationPixelY(long double y);

// Draws the figure on the canvas in the current view.
void PaintLinearCombination(Canvas& c, const CombinationFigure& f);

}  // namespace kv
