// The histogram of "Statistical analysis of measured values" with a variable
// class width: the classes are counted again with the width of the
// class-width panel at every redraw and drawn like the fixed-width bars, with
// the results written at the upper left when the graph's texts are shown.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

class Canvas;

// What the histogram takes from the statistics window and its class-width
// panel, read where the pass starts (the statistics topic's record).
struct ClassWidthHistogramValues {
    bool Open = false;            // the statistics window and the class-width panel both exist
    double Width = 0;             // the panel's class width
    bool MarkBars = false;        // the panel's "Mark bars"
    QStringList SortedValues{};   // the window's values, sorted ascending by value
    double Minimum = 0;           // the smallest value the variable width starts from
    double Maximum = 0;           // the largest value
    QString Count{};              // the window's count label as it shows it
    // The window's result labels as they show them: minimum, maximum, mean,
    // median, variance, standard deviation, geometric, harmonic and quadratic
    // mean, the coefficient of variation and the mean error.
    std::array<QString, 11> Results{};
    // Hands the width text to the panel and the classes counted (upper bounds
    // and counts, as number texts) back to the window.
    void (*HandBack)(const QString& width, const QStringList& upperBounds, const QStringList& counts) = nullptr;
};

// Recounts the statistics window's classes with the panel's width, hands the
// width and the classes back and draws bars and texts on `layer`. Does
// nothing unless the statistics window has handed its values to the graph
// window and the class-width panel is open. The first form, defined beside
// the statistics topic's record, takes the snapshot of the topic windows.
void PaintVariableWidthHistogram(Canvas& layer);
void PaintVariableWidthHistogram(Canvas& layer, const ClassWidthHistogramValues& values);

}  // namespace kv
