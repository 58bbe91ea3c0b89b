/*
 * Appends legend rows to the caller's list, numbering them from 0 in writing order so that an
 * optional row that is left out leaves no gap. A row is added for the normal curve only when it is
 * shown, and the results come last because they can be left out as a block.
 */
#include "topics/stochastics/MeasuredValuesLegend.h"

#include "core/forms/NumberFieldText.h"

namespace kv {

namespace {

constexpr int kStyleMeasuredValues = 33;

}  // namespace

void AddMeasuredValuesLegend(std::vector<LegendItem>& items, const MeasuredValuesLegendValues& v) {
    if (!v.Open || v.VariableWidth) return;
    LegendItem width;
    width.Line = 0;
    width.Text = QStringLiteral("Class width = ") + TrimTrailingZeros(v.ClassWidth.trimmed());
    width.Key = LegendKey::Rectangle;
    width.Box = {75, 14, 85, 25};
    width.Fill = v.BarColour;
    width.KeyColour = clBlack;
    width.ThinSolidKey = true;
    width.TextColour = clBlack;
    items.push_back(width);
    int line = 1;
    if (v.NormalCurve) {
        LegendItem normal;
        normal.Line = line++;
        normal.Text = QStringLiteral("Normal distribution");
        normal.Record = kStyleMeasuredValues;
        normal.Slot = v.NormalSlot;
        items.push_back(normal);
    }
    LegendItem count;
    count.Line = line++;
    count.Text = QStringLiteral("Count of values:: ") + v.Count.trimmed();
    items.push_back(count);
    if (!v.Results) return;
    // Captions pair with Results11 by position. The mean error stands last here, while the
    // window's ResultLabels() has it seventh, so that order cannot be taken over unchanged.
    static constexpr const char* kCaptions[] = {"Minimum : ",     "Maximum : ",       "Mean m : ",
                                                "Median x : ",    "Variance : ",      "Standard dev. : ",
                                                "Geom. mean : ",  "Harmon. mean : ",  "Quadr. mean : ",
                                                "Var. coeff. : ", "Mean error of mean value : "};
    for (std::size_t k = 0; k < v.Results11.size(); ++k) {
        LegendItem result;
        result.Line = line++;
        result.Text = QString::fromLatin1(kCaptions[k]) + v.Results11[k].trimmed();
        items.push_back(result);
    }
}

}  // namespace kv
