// A curve y = f(x) drawn across the plot column by column, as the
// interactive graph topics draw the functions they fit through their points.
#pragma once
#include <functional>

namespace kv {

class Canvas;

// A curve sampled every PlotStep pixel columns across the plot: column s
// takes x = s * ViewScaleX + ViewXMin. A value or row that cannot be
// computed keeps the previous one; rows are held within +-10000 and a held
// row draws no line to its sample.
void DrawColumnSampledCurve(Canvas& canvas, const std::function<long double(long double x)>& f);

}  // namespace kv
