/*
 * Repaints a histogram from a snapshot of window values: the value texts become numbers, are
 * counted into classes of the given width, and the classes go back through the HandBack callback
 * before bars and texts are drawn. The shared StatisticsGraphValues carry the mean and variance in
 * and the lower edge of the first class out. The result lines come last, and only while
 * GraphShowText is set.
 */
#include "topics/stochastics/VariableWidthHistogram.h"

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/MeasuredValueStatistics.h"
#include "topics/stochastics/MeasuredValuesHistogram.h"

namespace kv {

namespace {

// The results written at the upper left, one line each, in the order of the
// window's result labels.
constexpr const char* kResultTexts[] = {"Minimum : ",          "Maximum : ",
                                        "Mean m : ",           "Median x : ",
                                        "Variance : ",         "Standard dev. : ",
                                        "Geometric mean : ",   "Harmonic mean : ",
                                        "Quadratic mean : ",   "Coeff. of variation. : ",
                                        "Mean error of mean value : "};

// Rows stand 20 apart from y = 20: the width at 20, the count at 40 and the eleven results from 60
// to 260.
void WriteResults(Canvas& layer, const ClassWidthHistogramValues& v, const QString& width) {
    layer.Brush.SetStyle(BrushStyle::Clear);
    // Small bold rows in the font colour as it stands.
    layer.Font.SetSize(8);
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style | fsBold);
    int y = 20;
    auto line = [&](const QString& text) {
        layer.TextOut(20, y, text);
        y += 20;
    };
    line(QStringLiteral("Class width = ") + width);
    line(QStringLiteral("Count of measured values: ") + v.Count);
    // Label and value are paired by index alone, so kResultTexts and Results must keep the same
    // order and length.
    for (std::size_t k = 0; k < v.Results.size(); ++k)
        line(QString::fromLatin1(kResultTexts[k]) + v.Results[k].trimmed());
    layer.Font.Style = static_cast<FontStyles>(layer.Font.Style & ~fsBold);
}

}  // namespace

void PaintVariableWidthHistogram(Canvas& layer, const ClassWidthHistogramValues& v) {
    if (!v.Open || !MeasuredValuesGraph) return;
    const double width = v.Width;
    const QString widthText = FloatToStrF(width, ffFixed, 15, 2);

    std::vector<double> sorted;
    sorted.reserve(static_cast<std::size_t>(v.SortedValues.size()));
    // A text that does not read as a number counts as 0.
    for (const QString& text : v.SortedValues) sorted.push_back(static_cast<double>(StrToFloatDef(text, 0)));
    QStringList upperBounds, counts;
    // The width is at least 0.01; a range so wide that it would give too
    // many classes leaves the lists empty and draws no bars.
    const auto classes = CountHistogramClasses(sorted, v.Minimum - width / 2, v.Maximum, width);
    MeasuredValuesHistogram h;
    if (classes) {
        for (std::size_t k = 0; k < classes->UpperBounds.size(); ++k) {
            upperBounds << FloatToStr(classes->UpperBounds[k]);
            counts << FloatToStr(classes->Counts[k]);
            h.UpperBounds.push_back(classes->UpperBounds[k]);
            h.Counts.push_back(classes->Counts[k]);
        }
        // Written only when classes were counted; otherwise the shared entry keeps its former
        // value.
        StatisticsGraphValues[1] = classes->FirstClassLow;
        h.FirstClassLow = classes->FirstClassLow;
    }
    // This also runs when no classes were counted; the window then receives two empty lists with
    // the width text.
    if (v.HandBack) v.HandBack(widthText, upperBounds, counts);
    h.Shown = true;
    h.FixedWidth = true;
    h.ShowValues = v.MarkBars;
    // Variance and mean are taken from the shared graph values as they stand, not recomputed from
    // the sorted values.
    h.Variance = StatisticsGraphValues[2];
    h.Mean = StatisticsGraphValues[3];
    h.BarColour = static_cast<TColor>(FillColours[26]);
    const HistogramView view{ViewOriginX, ViewOriginY, ViewScaleX, ViewScaleY, GraphTopOffset};
    PaintMeasuredValuesHistogram(layer, h, view);
    if (GraphShowText) WriteResults(layer, v, widthText);
}

}  // namespace kv
