// The triangle legends: keys in the pens of style record 15 (general
// triangle) or 16 (right-angled triangle), and the values as the triangle
// windows show them.
#include "topics/geometry/TriangleLegends.h"

#include <tuple>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

constexpr int kGeneralRecord = 15;
constexpr int kRightRecord = 16;
// The last lines are inclusive; AddValueList drops entries that would fall below them.
constexpr int kGeneralLastLine = 27;
constexpr int kRightLastLine = 33;

// One line of a value list: a text at x = 105, or the angle line's three
// parts; an empty entry keeps its line free.
struct ValueEntry {
    QString Text{};
    QString Greek{};   // the angle's letter, at x = 146; the value at x = 166
    QString Value{};
};

// Fills all three parts, which makes AddValueList put out three items on one line: the word, the
// letter and the value with its degree sign.
ValueEntry Angle(const char* letter, const QString& degrees) {
    return {QStringLiteral("Angle"), QString::fromLatin1(letter), degrees + QStringLiteral("\u00B0")};
}

QString Trimmed(const TriangleLegendWindow& w, const char* name) { return Trim(w.Text(name)); }
// Unlike Trimmed, Number also drops trailing zeros. The general triangle uses it for the angles
// only, the right-angled one for all its edit fields.
QString Number(const TriangleLegendWindow& w, const char* name) { return TrimTrailingZeros(Trim(w.Text(name))); }

// Gives the end of an excircle line, including the bracket that ExcircleEntries opens. The y is
// negated here because the painter leaves the excircle centres with y negated.
QString Excentre(const TriangleLegendValues& v, std::size_t k) {
    return FixedText(v.ExcentreX[k], 12, 3) + QStringLiteral(" / ") + FixedText(-v.ExcentreY[k], 12, 3) + u')';
}

// The three excircle lines.
std::vector<ValueEntry> ExcircleEntries(const TriangleLegendValues& v, const TriangleLegendWindow& w) {
    return {{QStringLiteral("Excircle ra = ") + w.Text("Lbl_Ankr_A") + QStringLiteral("  MPA1 (") + Excentre(v, 0)},
            {QStringLiteral("Excircle rb = ") + w.Text("Lbl_Ankr_B") + QStringLiteral("  MPA2 (") + Excentre(v, 1)},
            {QStringLiteral("Excircle rc = ") + w.Text("Lbl_Ankr_C") + QStringLiteral("  MPA3 (") + Excentre(v, 2)}};
}

// Puts entry k on line start + k, up to and including lastLine. With start 4 and lastLine 27 there
// is room for 24 entries.
void AddValueList(std::vector<LegendItem>& items, std::int32_t start, int lastLine,
                  const std::vector<ValueEntry>& entries) {
    for (std::int32_t line = start; line <= lastLine; ++line) {
        // Widened before the subtraction, so that the difference is not formed in 32 bits.
        const std::int64_t offset = static_cast<std::int64_t>(line) - start;
        if (offset < 0 || offset >= static_cast<std::int64_t>(entries.size())) continue;
        const ValueEntry& entry = entries[static_cast<std::size_t>(offset)];
        // Only the item is left out; the line number still advances, so later entries keep their
        // places.
        if (entry.Text.isEmpty()) continue;
        items.push_back(LegendItem{.Line = line, .Text = entry.Text});
        // An entry without a letter is a plain text line; its Value is not looked at.
        if (entry.Greek.isEmpty()) continue;
        items.push_back(LegendItem{.Line = line, .Text = entry.Greek, .TextX = 146, .Greek = true});
        items.push_back(LegendItem{.Line = line, .Text = entry.Value, .TextX = 166});
    }
}

// The line of the first value: after the triangle key and one line for each
// special line switched on.
std::int32_t ValueStart(const TriangleLegendWindow& w) {
    std::int32_t start = 1;
    for (bool on : w.Lines) start += on ? 1 : 0;
    return start;
}

// Caption of one key in each of the two windows, which word some of them differently.
struct KeyText {
    const char16_t* general;
    const char16_t* right;
};
// Bisectors, Medians, Incircle, Circumcircle, Altitudes, Perpendiculars;
// slots 1 to 6.
constexpr KeyText kKeyTexts[] = {{u"Bisectors", u"Bisectors"},     {u"Medians", u"Medians"},
                                 {u"Incircle", u"Inscribed circle"}, {u"Circumcircle", u"Circumscr. circle"},
                                 {u"Altitudes", u"Altitudes"},     {u"^Perpendiculars", u"Perpendiculars"}};

// Adds the triangle key and then the keys of the special lines switched on, closed up without
// gaps. The excircles get no key here, only value lines.
void AddTriangleBlock(std::vector<LegendItem>& items, const TriangleLegendWindow& w, int record, TColor fill,
                      bool general) {
    LegendItem key{.Line = 0, .Text = QStringLiteral("Triangle"), .Record = record, .Slot = 0, .Key = LegendKey::Triangle};
    // Without a fill the key keeps the default Fill and TextColour of LegendItem.
    if (w.Fill) {
        key.Fill = fill;
        key.TextColour = clBlack;
    }
    items.push_back(key);
    int line = 1;
    for (std::size_t k = 0; k < w.Lines.size(); ++k) {
        if (!w.Lines[k]) continue;
        items.push_back(LegendItem{.Line = line++,
                                   .Text = QString::fromUtf16(general ? kKeyTexts[k].general : kKeyTexts[k].right),
                                   .Record = record,
                                   .Slot = static_cast<int>(k) + 1});
    }
}

}  // namespace

void PaintGeneralTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& v, std::int32_t Start) {
    const TriangleLegendWindow& w = v.Window;
    if (!w.Open || !w.Values) return;
    std::vector<ValueEntry> entries;
    // ByElements wins if both flags are set; with neither, no values are listed at all.
    if (w.ByElements) {
        entries = {{QStringLiteral("Side a = ") + Trimmed(w, "Ed_a")},
                   {QStringLiteral("Side b = ") + Trimmed(w, "Ed_b")},
                   {QStringLiteral("Side c = ") + Trimmed(w, "Ed_c")},
                   Angle("a =", Number(w, "Ed_alpha")),
                   Angle("b =", Number(w, "Ed_Beta")),
                   Angle("g =", Number(w, "Ed_Gamma"))};
    } else if (w.ThreePoints) {
        for (const auto& [name, x, y] : {std::tuple{"A", "Ed_A_X", "Ed_A_Y"}, std::tuple{"B", "Ed_B_X", "Ed_B_Y"},
                                         std::tuple{"C", "Ed_C_X", "Ed_C_Y"}})
            entries.push_back({QStringLiteral("Point ") + QString::fromLatin1(name) + QStringLiteral(" (") +
                               Trimmed(w, x) + u'/' + Trimmed(w, y) + u')'});
    } else {
        return;
    }
    // The texts differ only in the blank before the coordinates, which the list by elements leaves
    // out.
    const QString incentre = w.ByElements ? QStringLiteral("Incentre I") : QStringLiteral("Incentre I ");
    const std::vector<ValueEntry> common = {
        {QStringLiteral("Bisector ba = ") + w.Text("Lbl_WH_A")},  {QStringLiteral("Bisector bb = ") + w.Text("Lbl_WH_B")},
        {QStringLiteral("Bisector bc = ") + w.Text("Lbl_WH_C")},  {QStringLiteral("Median ma = ") + w.Text("Lbl_SH_A")},
        {QStringLiteral("Median mb = ") + w.Text("Lbl_SH_B")},    {QStringLiteral("Median mc = ") + w.Text("Lbl_SH_C")},
        {QStringLiteral("Altitude ha = ") + w.Text("Lbl_Hoehe_A")}, {QStringLiteral("Altitude hb = ") + w.Text("Lbl_Hoehe_B")},
        {QStringLiteral("Altitude hc = ") + w.Text("Lbl_Hoehe_C")}, {QStringLiteral("Inradius r = ") + w.Text("Lbl_Inkreis")},
        {QStringLiteral("Circumradius R = ") + w.Text("Lbl_Umkreis")}, {QStringLiteral("Perimeter p = ") + w.Text("Lbl_Umfang")},
        {QStringLiteral("Area A = ") + w.Text("Lbl_Flaeche")},    {incentre + w.Text("Lbl_MP_In")},
        {QStringLiteral("Circumcentre O ") + w.Text("Lbl_MP_UM")}};
    entries.insert(entries.end(), common.begin(), common.end());
    // The excircles come last, so leaving them out moves no other line.
    if (w.Excircles) {
        const std::vector<ValueEntry> excircles = ExcircleEntries(v, w);
        entries.insert(entries.end(), excircles.begin(), excircles.end());
    }
    AddValueList(items, Start, kGeneralLastLine, entries);
}

// Builds 21 entries in a fixed order, with the two centres either below them or in a second
// column, depending on Start.
void PaintRightTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& v, std::int32_t Start) {
    const TriangleLegendWindow& w = v.Window;
    if (!w.Open || !w.Values) return;
    std::vector<ValueEntry> entries = {
        {QStringLiteral("Side a = ") + Number(w, "Ed_a")},
        {QStringLiteral("Side b = ") + Number(w, "Ed_b")},
        {QStringLiteral("Side c = ") + Number(w, "Ed_c")},
        {QStringLiteral("Height h = ") + Number(w, "Ed_h")},
        {QStringLiteral("Hyp. segment p = ") + Number(w, "Ed_p")},
        {QStringLiteral("Hyp. segment q = ") + Number(w, "Ed_q")},
        Angle("a =", Number(w, "Ed_alpha")),
        Angle("b =", Number(w, "Ed_Beta")),
        {QStringLiteral("Area A = ") + Number(w, "Ed_Flaeche")},
        {QStringLiteral("Bisector ba = ") + w.Text("Lbl_WH_A")},
        {QStringLiteral("Bisector bb = ") + w.Text("Lbl_WH_B")},
        {QStringLiteral("Bisector bc = ") + w.Text("Lbl_WH_C")},
        {QStringLiteral("Median ma = ") + w.Text("Lbl_SH_A")},
        {QStringLiteral("Median mb = ") + w.Text("Lbl_SH_B")},
        {QStringLiteral("Median mc = ") + w.Text("Lbl_SH_C")},
    };
    // Without the excircles their three lines stay free.
    if (w.Excircles) {
        const std::vector<ValueEntry> excircles = ExcircleEntries(v, w);
        entries.insert(entries.end(), excircles.begin(), excircles.end());
    } else {
        entries.resize(entries.size() + 3);
    }
    entries.push_back({QStringLiteral("Perimeter p = ") + w.Text("Lbl_Umfang")});
    entries.push_back({QStringLiteral("Inradius r = ") + w.Text("Lbl_Inkreis")});
    entries.push_back({QStringLiteral("Circumradius R = ") + w.Text("Lbl_Umkreis")});
    const QString incentre = QStringLiteral("Incentre I ") + w.Text("Lbl_MP_In");
    const QString circumcentre = QStringLiteral("Circumcentre O ") + w.Text("Lbl_MP_UM");
    if (Start == 6 || Start == 7) {
        // With many keys the two centres stand in a second column beside
        // the first value lines.
        AddValueList(items, Start, kRightLastLine, entries);
        // The centres share lines Start and Start + 1 with sides a and b, hence the x of 225 to
        // the right of them.
        items.push_back(LegendItem{.Line = Start, .Text = incentre, .TextX = 225, .TextDY = -1});
        items.push_back(LegendItem{.Line = Start + 1, .Text = circumcentre, .TextX = 225, .TextDY = -1});
        return;
    }
    // Up to four special lines leave the centres in the first column, as entries 22 and 23.
    entries.push_back({incentre});
    entries.push_back({circumcentre});
    AddValueList(items, Start, kRightLastLine, entries);
}

void AddGeneralTriangleValueList(std::vector<LegendItem>& items, const TriangleLegendValues& values) {
    if (values.Window.Open) PaintGeneralTriangleLegend(items, values, ValueStart(values.Window));
}

void AddRightTriangleValueList(std::vector<LegendItem>& items, const TriangleLegendValues& values) {
    if (values.Window.Open) PaintRightTriangleLegend(items, values, ValueStart(values.Window));
}

// The value lists under the keys were written before the blocks, from the
// same lines; writing them again would change no pixel.
void AddGeneralTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& values) {
    // FillColours[0] is also the general triangle's fill in the figure, and entry 1 that of the
    // right-angled one, so key and drawing match.
    if (values.Window.Open) AddTriangleBlock(items, values.Window, kGeneralRecord, FillColours[0], true);
}

void AddRightTriangleLegend(std::vector<LegendItem>& items, const TriangleLegendValues& values) {
    if (values.Window.Open) AddTriangleBlock(items, values.Window, kRightRecord, FillColours[1], false);
}

}  // namespace kv
