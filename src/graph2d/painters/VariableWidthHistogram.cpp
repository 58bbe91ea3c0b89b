/*
 * Recounts the measured values into classes of the width chosen in the panel and hands them to the
 * shared histogram painter. The classes are written twice, as texts into the lists of the
 * statistics window and as numbers into the histogram record. Mean and variance are not computed
 * here; they are read from StatisticsGraphValues, which must be filled before. The result lines
 * come last and are taken from the captions of the statistics window.
 */
#include "graph2d/painters/VariableWidthHistogram.h"

#include <array>

#include "core/settings/GraphStyles.h"
#include "graph2d/modes/Unit292.h"
#include "graph2d/painters/MeasuredValuesHistogram.h"
#include "graph2d/window/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/StochasticsGraphState.h"
#include "topics/stochastics/Unit11.h"

namespace kv {

namespace {

// The results written at the upper left, one line each, with the label of
// the statistics window whose caption follows the text.
std::array<std::pair<const char*, Label*>, 11> ResultLines(const TForm11& w) {
    // The labels belong to the statistics window, so the array may only be used while that window
    // exists.
    return {{{"Minimum : ", w.Lbl_Min},
             {"Maximum : ", w.Lbl_Max},
             {"Mean m : ", w.Lbl_Mittel},
             {"Median x : ", w.Lbl_Median},
             {"Variance : ", w.Lbl_Varianz},
             {"Standard dev. : ", w.Lbl_Standard},
             {"Geometric mean : ", w.LbL_Geom},
             {"Harmonic mean : ", w.LbL_Harmon},
             {"Quadratic mean : ", w.LbL_Quadrat},
             {"Coeff. of variation. : ", w.LbL_Koeff},
             {"Mean error of mean value : ", w.Lbl_FehlerMittel}}};
}

void WriteResults(Canvas& layer, const TForm11& w, const QString& width) {
    layer.Brush.SetStyle(BrushStyle::Clear);
    layer.Font.Color = clBlack;
    int y = 20;
    // Each call moves y down by 20; the two lines below and the eleven results fill the rows from
    // 20 to 260.
    auto line = [&](const QString& text) {
        layer.TextOut(20, y, text);
        y += 20;
    };
    line(QStringLiteral("Class width = ") + width);
    line(QStringLiteral("Count of measured values: ") + w.Lbl_Anzahl->Caption());
    for (const auto& [text, label] : ResultLines(w)) line(QString::fromLatin1(text) + label->Caption().trimmed());
}

}  // namespace

// Counting starts half a class width below the minimum, which puts the smallest value in the
// middle of the first class: a minimum of 10 and a width of 4 start at 8.
void PaintVariableWidthHistogram(Canvas& layer) {
    if (!Form11 || !MeasuredValuesGraph || !Form292) return;
    TForm11& w = *Form11;
    const double width = Form292->ClassWidth();
    // The two decimals are for display only; the classes are counted with the unrounded width.
    const QString widthText = FloatToStrF(width, ffFixed, 15, 2);
    Form292->Label1->SetCaption(widthText);

    std::vector<double> sorted;
    sorted.reserve(static_cast<std::size_t>(w.SortedValues.size()));
    // A text that is no number enters the count as 0.
    for (const QString& text : w.SortedValues) sorted.push_back(static_cast<double>(StrToFloatDef(text, 0)));
    // Cleared before counting, so classes of an earlier width do not remain when the new count
    // gives none.
    w.ClassUpperBounds.clear();
    w.ClassCounts.clear();
    // The width is at least 0.01; a range so wide that it would give too
    // many classes leaves the lists empty and draws no bars.
    const auto classes =
        CountHistogramClasses(sorted, w.VariableWidthMinimum - width / 2, w.Statistics.Maximum, width);
    MeasuredValuesHistogram h;
    if (classes) {
        for (std::size_t k = 0; k < classes->UpperBounds.size(); ++k) {
            // Bounds and counts are appended in pairs, so index k means the same class in both
            // lists and in the record.
            w.ClassUpperBounds << FloatToStr(classes->UpperBounds[k]);
            w.ClassCounts << FloatToStr(classes->Counts[k]);
            h.UpperBounds.push_back(classes->UpperBounds[k]);
            h.Counts.push_back(classes->Counts[k]);
        }
        // Slot 1 changes only when classes were found; otherwise it keeps its earlier value.
        StatisticsGraphValues[1] = classes->FirstClassLow;
        h.FirstClassLow = classes->FirstClassLow;
    }
    // Set even without classes, so the histogram painter is still called, with empty lists.
    h.Shown = true;
    h.FixedWidth = true;
    h.ShowValues = Form292->Chb_Werte->Checked();
    h.Variance = StatisticsGraphValues[2];
    h.Mean = StatisticsGraphValues[3];
    h.BarColour = static_cast<TColor>(FillColours[26]);
    const HistogramView view{ViewOriginX, ViewOriginY, ViewScaleX, ViewScaleY, GraphTopOffset};
    PaintMeasuredValuesHistogram(layer, h, view);
    // Uses the same text that was written into the panel, so both show the same width.
    if (GraphShowText) WriteResults(layer, w, widthText);
}

}  // namespace kv
