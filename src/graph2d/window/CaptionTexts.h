// Fixed texts of the graph window's caption: one per interactive topic mode,
// the function kinds of the second function form and the conic sections.
#pragma once
#include <QString>

namespace kv {

// The caption of a topic mode, or a null text for modes without one.
QString TopicModeCaption(int mode);

// The caption prefix of the second function form for the item kind K ("0" to
// "9", "91"); f: the first function's check box of that kind is checked. A
// null text for other kinds.
QString FunctionKindCaption(const QString& kind, bool f);

// The conic-section caption for a page "TabSheet1" .. "TabSheet6" of the two
// conic forms: variant 0 or 1 of the midpoint form, or the axis-parallel form.
enum class ConicCaptionColumn { MidpointLine, Midpoint, AxisParallel };
QString ConicSectionCaption(const QString& page, ConicCaptionColumn column);

// The prefix of the differentiation caption for the checked derivatives.
QString DerivativeCaption(bool first, bool second, bool third);

// The regression caption for the selected kind 0..5 with the coefficients A
// and B; a null text for other kinds.
QString RegressionCaption(int kind, long double A, long double B);

}  // namespace kv
