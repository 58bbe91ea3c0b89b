/*
 * Writes the legend for a series of measured values in two steps.
 * CurrentMeasuredValuesLegendValues copies the window's controls into a plain struct, and
 * AddMeasuredValuesLegend builds the lines from that struct alone, without touching the window.
 * The lines are the class width with a bar-coloured key, the normal curve if shown, the count of
 * values and, on request, the statistical results. A running line number closes the gap when the
 * curve is absent.
 */
#include "graph2d/legends/MeasuredValuesLegend.h"

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/window/GraphState.h"
#include "platform/base/NumberText.h"
#include "topics/stochastics/Unit11.h"

namespace kv {

namespace {

constexpr int kStyleMeasuredValues = 33;
constexpr int kBarColour = 26;

}  // namespace

MeasuredValuesLegendValues CurrentMeasuredValuesLegendValues() {
    MeasuredValuesLegendValues v;
    if (!Form11) return v;
    v.Open = true;
    v.VariableWidth = Form11->Chb_Bedien->Checked();
    v.ClassWidth = Form11->Ed_Klasse->Text();
    v.NormalCurve = Form11->Chb_Normalverteil->Checked();
    // A first entry that is no number falls back to slot 0, as does the value used for the curve's
    // pen.
    if (GraphItemList && !GraphItemList->isEmpty()) v.NormalSlot = StrToIntDef(GraphItemList->at(0).trimmed(), 0);
    v.Count = Form11->Lbl_Anzahl->Caption();
    v.Results = Form11->Chb_Werte->Checked();
    // The order must match kCaptions below, since both are paired by index: k = 4 joins
    // Lbl_Varianz with "Variance : ".
    const Label* labels[] = {Form11->Lbl_Min,     Form11->Lbl_Max,     Form11->Lbl_Mittel,  Form11->Lbl_Median,
                             Form11->Lbl_Varianz, Form11->Lbl_Standard, Form11->LbL_Geom,   Form11->LbL_Harmon,
                             Form11->LbL_Quadrat, Form11->LbL_Koeff,   Form11->Lbl_FehlerMittel};
    for (std::size_t k = 0; k < v.Results11.size(); ++k) v.Results11[k] = labels[k]->Caption();
    v.BarColour = static_cast<TColor>(FillColours[kBarColour]);
    return v;
}

void AddMeasuredValuesLegend(std::vector<LegendItem>& items, const MeasuredValuesLegendValues& v) {
    // With variable widths there is no single class width to state, and the whole block is left
    // out, results included.
    if (!v.Open || v.VariableWidth) return;
    LegendItem width;
    width.Line = 0;
    width.Text = QStringLiteral("Class width = ") + TrimTrailingZeros(v.ClassWidth.trimmed());
    width.Key = LegendKey::Rectangle;
    width.Box = {75, 14, 85, 25};
    width.Fill = v.BarColour;
    // No style record is used here, so KeyColour supplies the outline's pen, and the thin solid
    // setting stops it from taking over an earlier pen style.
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
