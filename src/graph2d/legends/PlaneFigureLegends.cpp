// The ellipse and regular polygon legend: keys in the pens of style record
// 17 and the figure's values read from the topic window.
#include "graph2d/legends/PlaneFigureLegends.h"

#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Strings.h"
#include "topics/geometry/Unit70.h"

namespace kv {

namespace {

constexpr int kFigureRecord = 17;   // slot 0 ellipse, 1 polygon, 2 circumcircle and incircle
constexpr int kLastValueLine = 9;

bool IsChecked(const CheckBox* box) {
    return box && box->Checked();
}

// The trimmed text of an edit: typed numbers are shown as typed.
QString Typed(const MaskEdit* edit) {
    return edit ? Trim(edit->Text()) : QString();
}

// A typed number without the zeros that end its fraction.
QString Number(const MaskEdit* edit) {
    return TrimTrailingZeros(Typed(edit));
}

QString Caption(const Label* label) {
    return label ? label->Caption() : QString();
}

// One entry of a value list: its texts on the line of its offset.
struct ValueEntry {
    QString Text{};
    QString Symbol{};     // Latin letters that stand for Greek ones, at SymbolX
    QString Value{};      // after the symbol, at ValueX
    int SymbolX = 0;
    int ValueX = 0;
};

void AddValueList(std::vector<LegendItem>& items, std::int32_t start, const std::vector<ValueEntry>& entries) {
    for (std::int32_t line = start; line <= kLastValueLine; ++line) {
        const std::int64_t offset = static_cast<std::int64_t>(line) - start;
        if (offset < 0 || offset >= static_cast<std::int64_t>(entries.size())) continue;
        const ValueEntry& entry = entries[static_cast<std::size_t>(offset)];
        items.push_back(LegendItem{.Line = line, .Text = entry.Text});
        if (entry.Symbol.isEmpty()) continue;
        items.push_back(LegendItem{.Line = line, .Text = entry.Symbol, .TextX = entry.SymbolX, .Greek = true});
        items.push_back(LegendItem{.Line = line, .Text = entry.Value, .TextX = entry.ValueX});
    }
}

}  // namespace

void PaintEllipseLegend(std::vector<LegendItem>& items, std::int32_t Start) {
    if (!Form70 || !IsChecked(Form70->Chb_Werte)) return;
    const TForm70& f = *Form70;
    AddValueList(items, Start,
                 {{QStringLiteral("Half axis a = ") + Number(f.Ed_Halb_A)},
                  {QStringLiteral("Half axis b = ") + Number(f.Ed_Halb_B)},
                  {QStringLiteral("Linear ecc. e = ") + Number(f.Ed_Lin_Exz)},
                  {QStringLiteral("Numerical Ecc. "), QStringLiteral("e ="), Number(f.Ed_Num_Exz), 188, 208},
                  {QStringLiteral("Area A = ") + Number(f.Ed_Flaeche_Ellipse)},
                  {QStringLiteral("Half parameter p = ") + Number(f.Ed_HalbParam)},
                  {QStringLiteral("Perimeter p = ") + Caption(f.Lbl_Umfang_Ellipse)}});
}

void PaintRegularPolygonLegend(std::vector<LegendItem>& items, std::int32_t Start) {
    if (!Form70 || !IsChecked(Form70->Chb_Werte_Vieleck)) return;
    const TForm70& f = *Form70;
    AddValueList(items, Start,
                 {{QStringLiteral("Count of edges n = ") + Typed(f.Ed_Ecken_n)},
                  {QStringLiteral("Circumradius R = ") + Number(f.Ed_Ru)},
                  {QStringLiteral("Inradius r = ") + Caption(f.Lbl_ri)},
                  {QStringLiteral("Interior angle = ") + Caption(f.Lbl_Zentri)},
                  {QStringLiteral("Area A = ") + Caption(f.Lbl_Flaeche)},
                  {QStringLiteral("Sum of angles = ") + Caption(f.LbL_Innenwinkelsumme)},
                  {QStringLiteral("Sum of diagonals nd = ") + Caption(f.Lbl_Diag_Zahl)},
                  {QStringLiteral("Perimeter p = ") + Caption(f.Lbl_Umfang)}});
}

void AddEllipsePolygonValueLists(std::vector<LegendItem>& items) {
    if (!Form70) return;
    if (EllipseGraph) PaintEllipseLegend(items, 1);
    if (RegularPolygonGraph) PaintRegularPolygonLegend(items, IsChecked(Form70->Chb_Alles) ? 2 : 1);
}

void AddEllipsePolygonLegend(std::vector<LegendItem>& items) {
    if (!Form70) return;
    // The value lists under the keys were written before the blocks, from
    // the same lines; writing them again here would change no pixel.
    if (EllipseGraph) {
        LegendItem key{.Line = 0, .Text = QStringLiteral("Ellipse"), .Record = kFigureRecord, .Slot = 0,
                       .Key = LegendKey::Ellipse, .Box = {80, 15, 90, 21}};
        if (IsChecked(Form70->Chb_Color)) {
            key.Fill = FillColours[2];
            key.TextColour = clBlack;
        }
        items.push_back(key);
    }
    if (RegularPolygonGraph) {
        LegendItem key{.Line = 0, .Text = QStringLiteral("Polygon"), .Record = kFigureRecord, .Slot = 1,
                       .Key = LegendKey::Rectangle, .Box = {55, 14, 65, 24}};
        if (IsChecked(Form70->Chb_Fuell)) {
            key.Fill = FillColours[3];
            key.TextColour = clBlack;
        }
        items.push_back(key);
        if (IsChecked(Form70->Chb_Alles))
            items.push_back(
                LegendItem{.Line = 1, .Text = QStringLiteral("Circumcircle/Incircle"), .Record = kFigureRecord, .Slot = 2});
    }
}

}  // namespace kv
