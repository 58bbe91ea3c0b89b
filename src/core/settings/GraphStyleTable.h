// Where the style records and fill colours live in Col.ini, and the defaults
// of a new Col.ini.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

class IniFile;

struct FillDefault {
    const char16_t* key = nullptr;   // "Fill" or "Fill1".."Fill13"; null: unused
    std::int32_t colour = 0;
};

inline constexpr std::uint32_t Slot(int slot) { return 1u << (slot - 1); }

// The section of one style record with the defaults of a new file. Unless
// given, every slot is solid and thin and the axes, scale and labels are on.
struct StyleSectionDefault {
    const char16_t* name;
    std::uint8_t record;
    std::uint8_t slotCount;                      // N: line slots kept in the file
    std::array<std::int32_t, 24> colours;        // Color1..ColorN
    std::uint8_t raster;                         // RasterZeig
    std::uint32_t dashed = 0;                    // Slot(s) set: Style<s> is 1
    std::uint32_t bold = 0;                      // Slot(s) set: Bold<s> is 1
    std::uint8_t axes = 1, scale = 1, labels = 1;   // KoordZeig, KoordSkal, KoordBeschr
    std::array<FillDefault, 13> fills{};
};

// The 60 sections other than BF1..BF62, in the order a new file holds them.
extern const std::array<StyleSectionDefault, 60> kStyleSections;

// The Col.ini section and key of each file-backed fill colour (index 0..46).
struct FillColourKey {
    const char16_t* section;
    const char16_t* key;
};
extern const std::array<FillColourKey, 47> kFillColourKeys;

// Section name and number of line slots of style record 0..121.
QString StyleSectionName(int record);
int StyleSlotCount(int record);

// Writes the defaults of a new Col.ini: BF1..BF62 with their exceptions, then
// the other sections in file order. Throws InOutError when the file cannot be
// written.
void WriteColIniDefaults(IniFile& ini);

// Stored pen style codes (0 solid, 1 dashed, 2 dash-dotted, 3 dotted: the rows
// of the line type lists) to the pen style bytes (0 solid, 1 dash, 2 dot,
// 3 dash-dot), by the low byte of the stored integer; any other low byte
// leaves the target unchanged. Col.ini's "Style" keys and Global.ini's
// auxiliary line styles hold these codes.
void ApplyStoredPenStyle(std::int32_t stored, std::uint8_t& target);

// What a new file holds for style record 0..121: the colour and the stored
// pen style code of line slot 1..N, and fill colour 0..46 (0 for anything
// else).
std::int32_t DefaultStyleColour(int record, int slot);
std::int32_t DefaultStyleCode(int record, int slot);
std::int32_t DefaultFillColour(int index);

// Loads style record 0..121 from its section: colours and KoordCol by integer
// conversion, the pen styles by integer conversion and ApplyStoredPenStyle,
// the bold flags and switches by IniReadBool (missing is false). A colour,
// style or KoordCol that is missing or no integer takes its value of a new
// file, so one damaged value spoils neither the record nor what is read
// after it. Never throws.
void LoadGraphStyleRecord(const IniFile& ini, int record);
// Loads FillColours[index] (0..46) by integer conversion; a missing or
// malformed value takes the colour of a new file.
void LoadFillColour(const IniFile& ini, int index);

}  // namespace kv
