#include "core/settings/GraphStyleTable.h"

#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"

namespace kv {

const std::array<StyleSectionDefault, 60> kStyleSections{{
    {u"BF65", 115, 1, {16711680}, 0, 0, 0},
    {u"BF66", 116, 2, {0, 16711680},
     0, 0, 0, 1, 1, 1,
     {{{u"Fill", 12632256}}}},
    {u"BF67", 119, 1, {0}, 0, 0, 0},
    {u"BF68", 121, 1, {0}, 0, 0, 0},
    {u"U297", 117, 3, {16711680, 32768, 255}, 1, 0, 0},
    {u"U304", 118, 1, {0}, 1, 0, 0},
    {u"BGZ", 120, 1, {0}, 1, 0, 0, 0, 0, 0},
    {u"U1", 0, 8, {16711680, 255, 32768, 8388736, 16711935, 65280, 8421504, 16776960}, 1, 0, 0},
    {u"U10", 1, 24,
     {16711680, 32768, 8388736, 32896, 128, 8421504, 16776960, 0, 32768, 255, 16711935, 8421376, 65280,
      8388608, 65535, 255, 16711680, 16711935, 16711680, 16711935, 32768, 0, 255, 32768},
     1, 0, 0},
    {u"U20", 2, 2, {16711680, 32768}, 1, 0, 0},
    {u"U117", 3, 5, {16711680, 255, 32768, 8388736, 16711935}, 1, 0, 0},
    {u"U25", 4, 1, {16711680}, 1, 0, 0},
    {u"UKD", 5, 5, {16711680, 255, 32768, 8388736, 16711935}, 1, Slot(5), 0},
    {u"U80", 6, 2, {16711680, 32768}, 1, 0, 0},
    {u"U22", 7, 7, {16711680, 255, 32768, 8388736, 16711935, 128, 65535}, 1, Slot(5), 0},
    {u"U87", 8, 6, {16711680, 255, 8388736, 16711935, 8421504, 32768}, 1, 0, 0},
    {u"U86", 9, 1, {16711680}, 1, 0, 0},
    {u"U55", 10, 4, {16711680, 255, 32768, 8388736}, 1, 0, 0},
    {u"U115", 11, 2, {16711680, 32768}, 1, 0, 0},
    {u"U240", 51, 1, {16711680}, 1, 0, 0},
    {u"U241", 52, 1, {16711680}, 1, 0, 0},
    {u"U124", 12, 1, {16711680}, 1, 0, 0},
    {u"U32", 13, 3, {16711680, 32768, 255}, 1, 0, 0},
    {u"U39", 14, 1, {16711680}, 1, 0, 0},
    {u"U69", 15, 8, {16711680, 255, 8388736, 16711935, 8421504, 32768, 128, 32896},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 65280}}}},
    {u"U68", 16, 8, {16711680, 255, 8388736, 16711935, 8421504, 32768, 128, 32896},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 65280}}}},
    {u"U70", 17, 3, {16711680, 16711680, 32768},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill1", 8421504}, {u"Fill2", 8421504}}}},
    {u"U76", 18, 3, {16711680, 255, 32768},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 16711680}}}},
    {u"U74", 19, 3, {16711680, 32768, 8388736},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 16711680}}}},
    {u"U71", 20, 1, {16711680}, 1, 0, Slot(1)},
    {u"U99", 21, 15,
     {16711680, 8421504, 255, 16711680, 8421504, 128, 8388736, 16711935, 8388608, 8421376, 32768, 8421504,
      65535, 32896, 65280},
     0, Slot(2) | Slot(5), 0, 1, 1, 1,
     {{{u"Fill1", 16711680}, {u"Fill2", 12632256}, {u"Fill3", 16711680}, {u"Fill4", 128},
       {u"Fill5", 8388736}, {u"Fill6", 16711935}, {u"Fill7", 8388608}, {u"Fill8", 8421376},
       {u"Fill9", 32768}, {u"Fill10", 8421504}, {u"Fill11", 65535}, {u"Fill12", 32896}, {u"Fill13", 65280}}}},
    {u"U96", 22, 6, {16711680, 0, 16711935, 32768, 8421504, 8388736},
     0, 0, 0, 1, 1, 1,
     {{{u"Fill1", 16711680}, {u"Fill2", 16711935}, {u"Fill3", 32768}, {u"Fill4", 8421504},
       {u"Fill5", 8388736}}}},
    {u"UD", 23, 7, {16711680, 32768, 128, 16711935, 255, 8388608, 32896},
     0, 0, 0, 1, 1, 1,
     {{{u"Fill", 16711680}}}},
    {u"UV", 24, 2, {16711680, 32768},
     0, Slot(2), 0, 1, 1, 1,
     {{{u"Fill", 16711680}}}},
    {u"UK", 25, 6, {8388736, 255, 0, 32768, 16711680, 16711935},
     0, Slot(3), 0, 1, 0, 1,
     {{{u"Fill", 12632256}}}},
    {u"UP", 26, 5, {8388736, 255, 0, 16711680, 16711935},
     0, Slot(3), 0, 1, 0, 1,
     {{{u"Fill", 12632256}}}},
    {u"U97", 27, 5, {0, 8388736, 32768, 16711680, 16711935}, 0, 0, 0},
    {u"U104", 28, 3, {16711680, 32768, 8388736}, 1, 0, 0},
    {u"U107", 29, 1, {16711680}, 1, 0, 0},
    {u"U75", 30, 3, {8388736, 16711680, 32768}, 1, 0, 0},
    {u"U94", 31, 2, {16711680, 32768}, 1, 0, 0},
    {u"U116", 32, 1, {16711680}, 1, 0, 0},
    {u"U132", 45, 2, {16711680, 32768}, 1, 0, 0},
    {u"U133", 46, 3, {16711680, 255, 32768}, 1, 0, 0},
    {u"U11", 33, 1, {16711680},
     0, 0, 0, 1, 1, 1,
     {{{u"Fill", 65535}}}},
    {u"U26", 34, 1, {0},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 32768}}}},
    {u"U28", 35, 1, {0},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 32768}}}},
    {u"U29", 36, 1, {0},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 32768}}}},
    {u"U220", 47, 1, {0},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill1", 32768}, {u"Fill2", 16711680}}}},
    {u"U222", 48, 1, {0}, 1, 0, 0},
    {u"U223", 49, 1, {16711680},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 32768}}}},
    {u"U224", 50, 1, {0}, 1, 0, 0},
    {u"U30", 37, 2, {16711680, 32768}, 1, 0, 0},
    {u"U91", 38, 1, {16711680}, 1, 0, 0},
    {u"U37", 39, 1, {16711680},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 255}}}},
    {u"U129", 40, 2, {0, 16711680},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill1", 255}, {u"Fill2", 16711680}}}},
    {u"U108", 41, 2, {0, 16711680},
     1, 0, 0, 1, 1, 1,
     {{{u"Fill", 12632256}}}},
    {u"OBO", 42, 0, {}, 1, 0, 0},
    {u"OBM", 43, 0, {}, 1, 0, 0},
    {u"U179", 44, 0, {}, 1, 0, 0},
}};

const std::array<FillColourKey, 47> kFillColourKeys{{
    {u"U69", u"Fill"},    {u"U68", u"Fill"},    {u"U70", u"Fill1"},   {u"U70", u"Fill2"},
    {u"U76", u"Fill"},    {u"U74", u"Fill"},    {u"U99", u"Fill1"},   {u"U99", u"Fill2"},
    {u"U99", u"Fill3"},   {u"U99", u"Fill4"},   {u"U99", u"Fill5"},   {u"U99", u"Fill6"},
    {u"U99", u"Fill7"},   {u"U99", u"Fill8"},   {u"U99", u"Fill9"},   {u"U99", u"Fill10"},
    {u"U99", u"Fill11"},  {u"U99", u"Fill12"},  {u"U99", u"Fill13"},  {u"U96", u"Fill1"},
    {u"U96", u"Fill2"},   {u"U96", u"Fill3"},   {u"U96", u"Fill4"},   {u"U96", u"Fill5"},
    {u"UK", u"Fill"},     {u"UP", u"Fill"},     {u"U11", u"Fill"},    {u"U26", u"Fill"},
    {u"U28", u"Fill"},    {u"U29", u"Fill"},    {u"U37", u"Fill"},    {u"U129", u"Fill1"},
    {u"U129", u"Fill2"},  {u"U220", u"Fill1"},  {u"U220", u"Fill2"},  {u"U223", u"Fill"},
    {u"UD", u"Fill"},     {u"UV", u"Fill"},     {u"BF22", u"Fill"},   {u"BF23", u"Fill1"},
    {u"BF23", u"Fill2"},  {u"BF24", u"Fill1"},  {u"BF24", u"Fill2"},  {u"BF47", u"Fill1"},
    {u"BF47", u"Fill2"},  {u"BF66", u"Fill"},   {u"U108", u"Fill"},
}};

namespace {

constexpr int kFirstBfRecord = 53;   // BF1; BF62 is record 114
constexpr int kBfSections = 62;
constexpr std::array<std::int32_t, 3> kBfColours{0, 16711680, 32768};

QString S(const char16_t* text) { return QString::fromUtf16(text); }
QString Numbered(const char* key, int n) { return QString::fromLatin1(key) + IntToStr(n); }

const StyleSectionDefault* FindRecord(int record) {
    for (const StyleSectionDefault& s : kStyleSections) {
        if (s.record == record) return &s;
    }
    return nullptr;
}

void WriteSwitches(IniFile& ini, const QString& section, const StyleSectionDefault& d) {
    ini.WriteBool(section, QStringLiteral("KoordZeig"), d.axes != 0);
    ini.WriteBool(section, QStringLiteral("KoordSkal"), d.scale != 0);
    ini.WriteBool(section, QStringLiteral("KoordBeschr"), d.labels != 0);
    ini.WriteBool(section, QStringLiteral("TextZeig"), false);
    ini.WriteBool(section, QStringLiteral("RasterZeig"), d.raster != 0);
    ini.WriteBool(section, QStringLiteral("Koordvorn"), false);
    ini.WriteBool(section, QStringLiteral("Koordinnen"), false);
    ini.WriteString(section, QStringLiteral("KoordCol"), QStringLiteral("0"));
}

void WriteSection(IniFile& ini, const QString& section, const StyleSectionDefault& d) {
    for (int n = 1; n <= d.slotCount; ++n) ini.WriteString(section, Numbered("Color", n), IntToStr(d.colours[n - 1]));
    for (int n = 1; n <= d.slotCount; ++n) {
        ini.WriteString(section, Numbered("Style", n), (d.dashed & Slot(n)) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (int n = 1; n <= d.slotCount; ++n) ini.WriteBool(section, Numbered("Bold", n), (d.bold & Slot(n)) != 0);
    WriteSwitches(ini, section, d);
    for (const FillDefault& fill : d.fills) {
        if (fill.key) ini.WriteString(section, S(fill.key), IntToStr(fill.colour));
    }
}

// The colour of slot 1..N of a BF section in a new file.
std::int32_t BfColour(int bfNumber, int slot) {
    if (bfNumber == 22 && slot == 2) return 0;
    if ((bfNumber == 23 || bfNumber == 24) && slot >= 2) return 0;
    return kBfColours[static_cast<std::size_t>(slot - 1)];
}

// The fill keys of the BF sections in a new file.
constexpr struct {
    int bfNumber;
    const char16_t* key;
    std::int32_t colour;
} kBfFills[] = {
    {22, u"Fill", 16711680}, {23, u"Fill1", 16711680}, {23, u"Fill2", 8421504}, {24, u"Fill1", 16711680},
    {24, u"Fill2", 8421504}, {47, u"Fill1", 255},      {47, u"Fill2", 12632256},
};

}  // namespace

std::int32_t DefaultStyleColour(int record, int slot) {
    if (slot < 1 || slot > StyleSlotCount(record)) return 0;
    if (record >= kFirstBfRecord && record < kFirstBfRecord + kBfSections) {
        return BfColour(record - kFirstBfRecord + 1, slot);
    }
    const StyleSectionDefault* d = FindRecord(record);
    return d ? d->colours[static_cast<std::size_t>(slot - 1)] : 0;
}

std::int32_t DefaultStyleCode(int record, int slot) {
    if (slot < 1 || slot > 24) return 0;
    const StyleSectionDefault* d = FindRecord(record);
    return d && (d->dashed & Slot(slot)) ? 1 : 0;
}

std::int32_t DefaultFillColour(int index) {
    if (index < 0 || index >= kFileFillColourCount) return 0;
    const FillColourKey& key = kFillColourKeys[static_cast<std::size_t>(index)];
    const QString section = S(key.section);
    const QString name = S(key.key);
    for (const auto& fill : kBfFills) {
        if (section == QStringLiteral("BF") + IntToStr(fill.bfNumber) && name == S(fill.key)) return fill.colour;
    }
    for (const StyleSectionDefault& d : kStyleSections) {
        if (section != S(d.name)) continue;
        for (const FillDefault& fill : d.fills) {
            if (fill.key && name == S(fill.key)) return fill.colour;
        }
    }
    return 0;
}

namespace {

std::int32_t ReadInteger(const IniFile& ini, const QString& section, const QString& key, std::int32_t def) {
    return IniReadInteger(&ini, section, key, def);
}

}  // namespace

QString StyleSectionName(int record) {
    if (record >= kFirstBfRecord && record < kFirstBfRecord + kBfSections) {
        return QStringLiteral("BF") + IntToStr(record - kFirstBfRecord + 1);
    }
    const StyleSectionDefault* d = FindRecord(record);
    return d ? S(d->name) : QString();
}

int StyleSlotCount(int record) {
    if (record >= kFirstBfRecord && record < kFirstBfRecord + kBfSections) return 3;
    const StyleSectionDefault* d = FindRecord(record);
    return d ? d->slotCount : 0;
}

void WriteColIniDefaults(IniFile& ini) {
    IniUpdate update(ini);
    const StyleSectionDefault bf{u"BF", 0, 3, {kBfColours[0], kBfColours[1], kBfColours[2]}, 0};
    for (int n = 1; n <= kBfSections; ++n) WriteSection(ini, QStringLiteral("BF") + IntToStr(n), bf);
    const QString black = QStringLiteral("0");
    ini.WriteString(QStringLiteral("BF22"), QStringLiteral("Color2"), black);
    for (const char* section : {"BF23", "BF24"}) {
        ini.WriteString(QString::fromLatin1(section), QStringLiteral("Color2"), black);
        ini.WriteString(QString::fromLatin1(section), QStringLiteral("Color3"), black);
    }
    ini.WriteString(QStringLiteral("BF22"), QStringLiteral("Fill"), QStringLiteral("16711680"));
    for (const char* section : {"BF23", "BF24"}) {
        ini.WriteString(QString::fromLatin1(section), QStringLiteral("Fill1"), QStringLiteral("16711680"));
        ini.WriteString(QString::fromLatin1(section), QStringLiteral("Fill2"), QStringLiteral("8421504"));
    }
    ini.WriteString(QStringLiteral("BF47"), QStringLiteral("Fill1"), QStringLiteral("255"));
    ini.WriteString(QStringLiteral("BF47"), QStringLiteral("Fill2"), QStringLiteral("12632256"));
    for (const StyleSectionDefault& d : kStyleSections) WriteSection(ini, S(d.name), d);
    update.Commit();
}

void ApplyStoredPenStyle(std::int32_t stored, std::uint8_t& target) {
    switch (stored & 0xFF) {
    case 0: target = 0; break;
    case 1: target = 1; break;
    case 2: target = 3; break;
    case 3: target = 2; break;
    default: break;
    }
}

void LoadGraphStyleRecord(const IniFile& ini, int record) {
    if (record < 0 || record >= kFileGraphStyleCount) return;
    const QString section = StyleSectionName(record);
    TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(record)];
    const int slotCount = StyleSlotCount(record);
    for (int n = 1; n <= slotCount; ++n) {
        style.Colors[n - 1] = ReadInteger(ini, section, Numbered("Color", n), DefaultStyleColour(record, n));
        ApplyStoredPenStyle(ReadInteger(ini, section, Numbered("Style", n), DefaultStyleCode(record, n)),
                            style.Styles[n - 1]);
        style.Bold[n - 1] = IniReadBool(&ini, section, Numbered("Bold", n)) ? 1 : 0;
    }
    style.KoordZeig = IniReadBool(&ini, section, QStringLiteral("KoordZeig")) ? 1 : 0;
    style.KoordSkal = IniReadBool(&ini, section, QStringLiteral("KoordSkal")) ? 1 : 0;
    style.KoordBeschr = IniReadBool(&ini, section, QStringLiteral("KoordBeschr")) ? 1 : 0;
    style.TextZeig = IniReadBool(&ini, section, QStringLiteral("TextZeig")) ? 1 : 0;
    style.RasterZeig = IniReadBool(&ini, section, QStringLiteral("RasterZeig")) ? 1 : 0;
    style.Koordvorn = IniReadBool(&ini, section, QStringLiteral("Koordvorn")) ? 1 : 0;
    style.KoordInnen = IniReadBool(&ini, section, QStringLiteral("KoordInnen")) ? 1 : 0;
    style.KoordCol = ReadInteger(ini, section, QStringLiteral("KoordCol"), 0);
}

void LoadFillColour(const IniFile& ini, int index) {
    if (index < 0 || index >= kFileFillColourCount) return;
    const FillColourKey& key = kFillColourKeys[static_cast<std::size_t>(index)];
    FillColours[static_cast<std::size_t>(index)] = ReadInteger(ini, S(key.section), S(key.key), DefaultFillColour(index));
}

}  // namespace kv
