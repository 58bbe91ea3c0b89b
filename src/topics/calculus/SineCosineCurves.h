// The curves of the topic "Parameters Sine - Cosine": y = a*sin(b*x+c)+d
// and y = a*cos(b*x+c)+d sampled straight from the panel's four scroll
// bars, with their equations, value range and period.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace kv {

class Canvas;

// Which of the two curves the panel's radio buttons choose.
enum class SineCosineChoice : std::uint8_t { Sine, Cosine, Both };

// What the figure reads of the panel: the scroll bar positions (the
// parameters are position / 100) and the radio button checked.
struct SineCosineSettings {
    int PositionA = 200, PositionB = 200, PositionC = 0, PositionD = 0;
    SineCosineChoice Choice = SineCosineChoice::Sine;
};

struct SineCosineParameters {
    long double a = 0, b = 0, c = 0, d = 0;
};

SineCosineParameters SineCosineParametersOf(const SineCosineSettings& settings);

// The value label of one parameter: its letter, " = " and position / 100
// with two decimals in the locale's separator ("a = 2.00").
QString SineCosineValueText(char16_t letter, int position);

// One result line of the figure: its row and its text.
struct FigureTextLine {
    int y = 0;
    QString text;
};

// The result lines of one curve (sine, or cosine when Cosine is set), in the
// rows of a figure with one curve or, when Both is set, with both.
std::vector<FigureTextLine> SineCosineTextLines(const SineCosineParameters& p, bool Cosine, bool Both);

// Draws the chosen curves with the pens of their style record and, while
// the graph's text block is on, their result lines. Sets PlotStep to 3.
void PaintSineCosineCurves(Canvas& layer, const SineCosineSettings& settings);

}  // namespace kv
