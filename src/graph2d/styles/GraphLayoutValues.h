// The built-in graph layouts: what one layout writes into a topic's style
// record and into the shared graph state, written in the short notation of
// the layout tables, and the reload of a record from its Col.ini section.
//
// A layout cell reads, items separated by "," or ";":
//   "asLTgFi"        the seven switches KoordZeig, KoordSkal, KoordBeschr,
//                    TextZeig, RasterZeig, Koordvorn, KoordInnen: capital 1,
//                    small 0, "-" unchanged
//   "axis blue"      KoordCol
//   "1 red bold", "3-4 green", "2 black dashed"
//                    colour of a slot or a run of slots; the pen is solid and
//                    thin unless the entry says dashed or bold
//   "values off"     no coordinate values (GraphShowValues 0)
//   "linear"         the graph window uses linear scaling
//   "fill 19 blue"   FillColours entry 19
// A cell of a lone "-" writes nothing. The cells are parsed at compile time,
// so a misspelt cell does not build.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/settings/GraphStyles.h"
#include "platform/gfx/Color.h"

namespace kv {

class IniFile;

struct LayoutSlotWrite {
    std::uint8_t first = 0, last = 0;   // slots counted from 1
    TColor colour = 0;
    std::uint8_t style = 0;             // 0 solid, 1 dashed
    std::uint8_t bold = 0;
};

struct LayoutFillWrite {
    std::uint8_t index = 0;             // FillColours entry
    TColor colour = 0;
};

struct LayoutValues {
    std::array<std::int8_t, 7> switches{-1, -1, -1, -1, -1, -1, -1};   // -1: unchanged
    bool setsAxis = false;
    TColor axis = 0;
    std::array<LayoutSlotWrite, 8> pens{};
    std::uint8_t penWrites = 0;
    std::array<LayoutFillWrite, 5> fills{};
    std::uint8_t fillWrites = 0;
    bool valuesOff = false;
    bool linear = false;
};

namespace layoutcell {

consteval bool IsBlank(char c) { return c == ' '; }

consteval std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

consteval TColor ColourWord(std::string_view word) {
    struct Named {
        std::string_view name;
        TColor colour;
    };
    constexpr Named kNames[] = {
        {"black", clBlack},   {"maroon", clMaroon}, {"green", clGreen},   {"olive", clOlive},
        {"navy", clNavy},     {"purple", clPurple}, {"teal", clTeal},     {"gray", clGray},
        {"silver", clSilver}, {"red", clRed},       {"lime", clLime},     {"yellow", clYellow},
        {"blue", clBlue},     {"fuchsia", clFuchsia}, {"aqua", clAqua},   {"white", clWhite},
    };
    for (const Named& n : kNames) {
        if (n.name == word) return n.colour;
    }
    throw "unknown colour word in a layout cell";
}

// The next blank-separated word of s, which is advanced past it.
consteval std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

consteval int Number(std::string_view digits) {
    if (digits.empty()) throw "number expected in a layout cell";
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') throw "digit expected in a layout cell";
        value = value * 10 + (c - '0');
    }
    return value;
}

consteval bool IsSwitchString(std::string_view s) {
    constexpr std::string_view kLetters = "asltgfi";
    if (s.size() != 7) return false;
    for (std::size_t i = 0; i < 7; ++i) {
        const char c = s[i];
        if (c != '-' && c != kLetters[i] && c != kLetters[i] - ('a' - 'A')) return false;
    }
    return true;
}

consteval void AddItem(LayoutValues& v, std::string_view item) {
    if (IsSwitchString(item)) {
        for (std::size_t i = 0; i < 7; ++i) {
            const char c = item[i];
            v.switches[i] = c == '-' ? -1 : (c >= 'A' && c <= 'Z') ? 1 : 0;
        }
        return;
    }
    if (item == "values off") {
        v.valuesOff = true;
        return;
    }
    if (item == "linear") {
        v.linear = true;
        return;
    }
    std::string_view rest = item;
    const std::string_view head = NextWord(rest);
    if (head == "axis") {
        v.setsAxis = true;
        v.axis = ColourWord(NextWord(rest));
    } else if (head == "fill") {
        if (v.fillWrites >= v.fills.size()) throw "too many fill entries in a layout cell";
        LayoutFillWrite& fill = v.fills[v.fillWrites++];
        const int index = Number(NextWord(rest));
        if (index < 0 || index >= kFillColourCount) throw "fill entry out of range in a layout cell";
        fill.index = static_cast<std::uint8_t>(index);
        fill.colour = ColourWord(NextWord(rest));
    } else {
        if (v.penWrites >= v.pens.size()) throw "too many slot entries in a layout cell";
        LayoutSlotWrite& slot = v.pens[v.penWrites++];
        const std::size_t dash = head.find('-');
        const int first = Number(head.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : Number(head.substr(dash + 1));
        if (first < 1 || last > 24 || last < first) throw "slot out of range in a layout cell";
        slot.first = static_cast<std::uint8_t>(first);
        slot.last = static_cast<std::uint8_t>(last);
        slot.colour = ColourWord(NextWord(rest));
        for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
            if (word == "dashed") {
                slot.style = 1;
            } else if (word == "bold") {
                slot.bold = 1;
            } else {
                throw "unknown pen word in a layout cell";
            }
        }
        return;
    }
    if (!Trim(rest).empty()) throw "trailing words in a layout cell";
}

}  // namespace layoutcell

// Parses one layout cell (see the notation above).
consteval LayoutValues LayoutCell(std::string_view cell) {
    LayoutValues values;
    cell = layoutcell::Trim(cell);
    if (cell == "-") return values;
    while (!cell.empty()) {
        std::size_t end = 0;
        while (end < cell.size() && cell[end] != ',' && cell[end] != ';') ++end;
        const std::string_view item = layoutcell::Trim(cell.substr(0, end));
        if (item.empty()) throw "empty item in a layout cell";
        layoutcell::AddItem(values, item);
        cell.remove_prefix(end < cell.size() ? end + 1 : end);
    }
    return values;
}

// Writes a layout into a style record and into the shared state: the named
// slots, switches and axis colour, the fill entries, GraphShowValues := 0 for
// "values off" and LayoutLinearScaling := 1 for "linear". Fields the layout
// does not name keep their values.
void WriteGraphLayout(const LayoutValues& values, TopicGraphStyle& style);

// A fill key of a topic's Col.ini section and the FillColours entry it loads.
struct LayoutFillKey {
    const char16_t* key = nullptr;   // null: unused
    std::uint8_t index = 0;
};

// Reloads a style record from its Col.ini section: "Color"n, "Style"n and
// "Bold"n for slots 1..slotCount, the seven switches, "KoordCol", then the fill
// keys. A colour, style or fill key that is missing or no integer is skipped
// and its field keeps its value; the flags read false when missing. Without a
// bound ini file nothing changes.
void ReloadTopicStyle(const IniFile* ini, const QString& section, TopicGraphStyle& style, int slotCount,
                      std::span<const LayoutFillKey> fills);

}  // namespace kv
