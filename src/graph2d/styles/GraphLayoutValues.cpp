/*
 * Moves a graph style between three places: a parsed layout cell, a topic's style record and its
 * ini section. WriteGraphLayout overlays the record and the shared graph globals with what a cell
 * names, and ReloadTopicStyle later reads the stored values back over them. Both reach the
 * switches through the same pointer array, so its order ties the cell notation to the ini keys.
 * FillColours is shared between topics, so a reload restores just the entries listed in the fills
 * it is given.
 */
#include "graph2d/styles/GraphLayoutValues.h"

#include "core/settings/GraphStyleTable.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The switch bytes in the order of the layout notation and of the ini keys.
std::array<std::uint8_t*, 7> Switches(TopicGraphStyle& style) {
    // The pointers refer into the caller's record, so the array must not outlive it.
    return {&style.KoordZeig, &style.KoordSkal, &style.KoordBeschr, &style.TextZeig,
            &style.RasterZeig, &style.Koordvorn, &style.KoordInnen};
}

// Must stay parallel to Switches: entry i names the key loaded into pointer i.
constexpr const char16_t* kSwitchKeys[7] = {u"KoordZeig",  u"KoordSkal", u"KoordBeschr", u"TextZeig",
                                            u"RasterZeig", u"Koordvorn", u"Koordinnen"};

QString Numbered(const char* key, int n) { return QString::fromLatin1(key) + IntToStr(n); }

// The key as an integer, or false when it is missing, empty or no integer.
bool ReadInteger(const IniFile* ini, const QString& section, const QString& key, std::int32_t& value) {
    return TryStrToInt(IniReadString(ini, section, key), value);
}

}  // namespace

void WriteGraphLayout(const LayoutValues& values, TopicGraphStyle& style) {
    for (std::uint8_t w = 0; w < values.penWrites; ++w) {
        const LayoutSlotWrite& slot = values.pens[w];
        for (int n = slot.first; n <= slot.last; ++n) {
            // Slots count from 1 and the arrays from 0, so "3-4 green" fills indexes 2 and 3.
            // Where runs overlap, the later write wins.
            style.Colors[n - 1] = slot.colour;
            style.Styles[n - 1] = slot.style;
            style.Bold[n - 1] = slot.bold;
        }
    }
    const std::array<std::uint8_t*, 7> switches = Switches(style);
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (values.switches[i] >= 0) *switches[i] = static_cast<std::uint8_t>(values.switches[i]);
    }
    if (values.setsAxis) style.KoordCol = values.axis;
    // Both flags are only switched one way here; LayoutRunScope sets their starting values before
    // a layout is written.
    if (values.valuesOff) GraphShowValues = 0;
    if (values.linear) LayoutLinearScaling = 1;
    for (std::uint8_t w = 0; w < values.fillWrites; ++w) FillColours[values.fills[w].index] = values.fills[w].colour;
}

void ReloadTopicStyle(const IniFile* ini, const QString& section, TopicGraphStyle& style, int slotCount,
                      std::span<const LayoutFillKey> fills) {
    if (!ini) return;
    std::int32_t value = 0;
    for (int n = 1; n <= slotCount && n <= 24; ++n) {
        if (ReadInteger(ini, section, Numbered("Color", n), value)) style.Colors[n - 1] = value;
        // The file holds a line type code, in which 2 and 3 are swapped against the record's
        // values (see StoredPenStyleCode), so the number cannot be copied directly.
        if (ReadInteger(ini, section, Numbered("Style", n), value)) ApplyStoredPenStyle(value, style.Styles[n - 1]);
        style.Bold[n - 1] = IniReadBool(ini, section, Numbered("Bold", n)) ? 1 : 0;
    }
    const std::array<std::uint8_t*, 7> switches = Switches(style);
    for (std::size_t i = 0; i < switches.size(); ++i)
        *switches[i] = IniReadBool(ini, section, QString::fromUtf16(kSwitchKeys[i])) ? 1 : 0;
    if (ReadInteger(ini, section, QStringLiteral("KoordCol"), value)) style.KoordCol = value;
    for (const LayoutFillKey& fill : fills) {
        if (fill.key && fill.index < kFillColourCount &&
            ReadInteger(ini, section, QString::fromUtf16(fill.key), value))
            FillColours[fill.index] = value;
    }
}

}  // namespace kv
