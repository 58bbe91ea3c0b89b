#include "core/settings/Graph3DDefaults.h"

#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"

namespace kv {

const std::array<const char16_t*, 25> kScene3DSections{
    u"Krumm",       u"Poly",        u"PolySpez",     u"Gitter",       u"IntPrinzip",
    u"Pyra",        u"Integ",       u"Flaech",       u"FlaechParam",  u"Implizit",
    u"Param",       u"FlaechOrd",   u"Self",         u"VektAdd",      u"Vek_Einf",
    u"Vek_Zweif",   u"Ebene_Einf",  u"Ebene_Mehrf",  u"Ebene_Pkt",    u"Gerade_Pkt",
    u"Ebene_Gerade", u"Kugel_Gerade", u"Kugel_Ebene", u"Kugel_Kugel", u"Self_Objekt"};

namespace {

constexpr int kNone = -1;   // key not written

struct ColourPair {
    int high = kNone;
    int low = kNone;
};
constexpr ColourPair Both(int colour) { return {colour, colour}; }

// One scene section of a new file; the values of the common keys are those
// every section gets unless its row says otherwise.
struct SceneDefault {
    ColourPair frameFill{};                      // RahmenFillColor
    std::array<int, 6> objects{kNone, kNone, kNone, kNone, kNone, kNone};   // ObjektColor1..6
    int scal = 1;
    bool speed = true;
    int textShow = 0;
    int scaleColour = 12632256;                  // SkalColor
    int raster = kNone;
    int fill = kNone;
    ColourPair fillColour{};
    int fillLine = kNone, fillColour2 = kNone, fillLine2 = kNone;
    int highBack1 = 16744448;                    // HintergrundColor1 on a high-colour screen
};

constexpr int kWhite = 16777215;

constexpr std::array<SceneDefault, 25> kScenes{{
    {.frameFill = {12237144, 8388736}, .objects = {kWhite, kNone, kNone, kNone, kNone, kNone},
     .fillColour = {8388863, 16711680}, .fillLine = 0},
    {.frameFill = {12615680, 16711680}, .objects = {16711935, 65535, 65280, 12632256, kWhite, kNone}},
    {.frameFill = {8421440, 32768}, .objects = {255, 8421504, 16711680, 7358680, 12615680, 8421504}},
    {.frameFill = {12615680, 32768}, .objects = {kWhite, kNone, kNone, kNone, kNone, kNone}, .scal = 0,
     .speed = false},
    {.frameFill = Both(32768), .objects = {kWhite, 255, kNone, kNone, kNone, kNone}, .speed = false,
     .textShow = 1},
    {.frameFill = Both(8421504), .objects = {kWhite, kWhite, kNone, kNone, kNone, kNone}, .scaleColour = kWhite,
     .fillColour = Both(16711680), .fillLine = kWhite},
    {.frameFill = {12615680, 8421504}, .objects = {kWhite, 16776960, kNone, kNone, kNone, kNone}, .fill = 0,
     .fillColour = Both(255), .fillLine = 0},
    {.frameFill = {8421376, 8388608}, .objects = {kWhite, kWhite, kNone, kNone, kNone, kNone}},
    {.frameFill = {8421440, 32768}, .objects = {kWhite, kNone, kNone, kNone, kNone, kNone}},
    {.frameFill = {16744448, 8421504}, .objects = {kWhite, kNone, kNone, kNone, kNone, kNone}},
    {.frameFill = {8421440, 32768}, .objects = {kWhite, kNone, kNone, kNone, kNone, kNone}},
    {.frameFill = {12615680, 8421504}, .objects = {kWhite, kNone, kNone, kNone, kNone, kNone}},
    {.frameFill = {12615680, 32768}, .objects = {kWhite, kNone, kNone, kNone, kNone, kNone}},
    {.frameFill = Both(32768), .objects = {16776960, kWhite, kNone, kNone, kNone, kNone}},
    {.frameFill = Both(255), .objects = {kWhite, kWhite, kNone, kNone, kNone, kNone}, .textShow = 1},
    {.frameFill = Both(255), .objects = {kWhite, kWhite, kWhite, kWhite, kNone, kNone}, .textShow = 1},
    {.frameFill = Both(255), .objects = {kWhite, kNone, kNone, kNone, kNone, kNone}, .textShow = 1, .raster = 1},
    {.frameFill = Both(255), .objects = {kWhite, 12632256, kWhite, kNone, kNone, kNone}, .textShow = 1,
     .raster = 1},
    {.frameFill = Both(255), .objects = {kWhite, kWhite, kNone, kNone, kNone, kNone}, .textShow = 1, .raster = 1},
    {.frameFill = Both(255), .objects = {kWhite, kWhite, kNone, kNone, kNone, kNone}, .textShow = 1},
    {.frameFill = Both(255), .objects = {kWhite, kWhite, kWhite, kNone, kNone, kNone}, .textShow = 1,
     .raster = 1},
    {.frameFill = Both(8421504), .objects = {kWhite, kWhite, 16711935, kNone, kNone, kNone},
     .fillColour = Both(16711680), .fillLine = 0},
    {.frameFill = Both(8421504), .objects = {kWhite, 12632256, 255, 255, 32768, kNone}, .raster = 1,
     .fillColour = Both(kWhite), .fillLine = 16776960},
    {.frameFill = Both(8421504), .objects = {12632256, kWhite, kNone, kNone, kNone, kNone},
     .fillColour = Both(8388736), .fillLine = 0, .fillColour2 = 255, .fillLine2 = 0},
    {.frameFill = Both(32768), .highBack1 = 12615680},
}};

constexpr int kHighBack1 = 16744448, kHighBack2 = 0, kLowBack = 8388608;

void WriteColour(IniFile& ini, const QString& section, const QString& key, int colour) {
    if (colour != kNone) ini.WriteString(section, key, IntToStr(colour));
}

void WriteColour(IniFile& ini, const QString& section, const char* key, int colour) {
    WriteColour(ini, section, QString::fromLatin1(key), colour);
}

void WriteFlag(IniFile& ini, const QString& section, const char* key, int flag) {
    if (flag != kNone) ini.WriteBool(section, QString::fromLatin1(key), flag != 0);
}

// What a reset of the 3D options writes differently from a new file.
struct SceneTweaks {
    bool speedAndRaster = true;          // the local reset writes neither Speed nor Raster
    bool fillLine = true;                // FillColorLinie written
    std::array<int, 6> objects{kNone, kNone, kNone, kNone, kNone, kNone};   // replaced object colours
    int frameFill = kNone, frameColour = kNone, textColour = kNone, textShow = kNone, fillLineColour = kNone;
    int highBack1 = kNone;
};

void WriteScene(IniFile& ini, const QString& section, const SceneDefault& d, bool high, const SceneTweaks& t = {}) {
    const auto either = [](int tweak, int value) { return tweak != kNone ? tweak : value; };
    WriteFlag(ini, section, "HA", 0);
    WriteFlag(ini, section, "Scal", d.scal);
    ini.WriteString(section, QStringLiteral("Rahmenart"), QStringLiteral("3"));
    WriteColour(ini, section, "RahmenColor", either(t.frameColour, 0));
    WriteColour(ini, section, "SkalColor", d.scaleColour);
    WriteColour(ini, section, "HintergrundColor1", either(t.highBack1, high ? d.highBack1 : kLowBack));
    WriteColour(ini, section, "HintergrundColor2", high ? kHighBack2 : kLowBack);
    WriteColour(ini, section, "RahmenFillColor", either(t.frameFill, high ? d.frameFill.high : d.frameFill.low));
    for (std::size_t i = 0; i < d.objects.size(); ++i) {
        WriteColour(ini, section, QStringLiteral("ObjektColor") + IntToStr(static_cast<int>(i) + 1),
                    either(t.objects[i], d.objects[i]));
    }
    if (d.speed && t.speedAndRaster) ini.WriteString(section, QStringLiteral("Speed"), QStringLiteral("1"));
    WriteColour(ini, section, "RahmenColor2", 0);
    WriteColour(ini, section, "TextColor", either(t.textColour, kWhite));
    WriteFlag(ini, section, "Textshow", either(t.textShow, d.textShow));
    if (t.speedAndRaster) WriteFlag(ini, section, "Raster", d.raster);
    WriteFlag(ini, section, "Fill", d.fill);
    WriteColour(ini, section, "FillColor", high ? d.fillColour.high : d.fillColour.low);
    if (t.fillLine) WriteColour(ini, section, "FillColorLinie", either(t.fillLineColour, d.fillLine));
    WriteColour(ini, section, "FillColor2", d.fillColour2);
    WriteColour(ini, section, "FillColorLinie2", d.fillLine2);
}

bool Named(const QString& section, const char16_t* name) {
    return section.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0;
}

// The changes of both resets, and those of the local one, for a section.
SceneTweaks ResetTweaks(const QString& section, bool high, Graph3DReset reset, bool textShow) {
    SceneTweaks t;
    if (Named(section, u"PolySpez")) t.objects[4] = t.objects[5] = 12615935;
    if (Named(section, u"Flaech")) t.frameFill = 8388608;
    if (Named(section, u"Integ")) t.fillLine = false;
    if (reset == Graph3DReset::Global) return t;
    t.speedAndRaster = false;
    if (Named(section, u"Gitter")) t.frameFill = 32768;
    if (Named(section, u"Pyra")) {
        t.frameColour = 16711680;
        t.fillLineColour = 0;
    }
    if (Named(section, u"Self") && !high) t.frameFill = 16711680;
    if (Named(section, u"Vek_Zweif")) t.objects[0] = t.objects[2] = 65280;
    if (Named(section, u"Gerade_Pkt")) t.objects[0] = 65280;
    if (Named(section, u"Ebene_Gerade")) t.textShow = textShow ? 1 : 0;
    if (Named(section, u"Kugel_Ebene")) {
        t.frameFill = 16711680;
        t.textColour = 8421504;
    }
    if (Named(section, u"Self_Objekt") && high) t.highBack1 = 16744448;
    return t;
}

}  // namespace

void WriteGraphIniDefaults(IniFile& ini, bool highColour) {
    IniUpdate update(ini);
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        WriteScene(ini, QString::fromUtf16(kScene3DSections[i]), kScenes[i], highColour);
    }
    update.Commit();
}

const std::array<const char16_t*, 21> kGlobalResetSections{
    u"Krumm",     u"Poly",     u"PolySpez",   u"Pyra",       u"Integ",      u"Flaech",       u"Param",
    u"FlaechParam", u"FlaechOrd", u"Self",     u"VektAdd",    u"Vek_Einf",   u"Vek_Zweif",    u"Ebene_Einf",
    u"Ebene_Mehrf", u"Ebene_Pkt", u"Gerade_Pkt", u"Ebene_Gerade", u"Kugel_Gerade", u"Kugel_Ebene", u"Kugel_Kugel"};

bool WriteGraph3DResetSection(IniFile& ini, const QString& section, bool highColour, Graph3DReset reset,
                              bool textShow) {
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        if (!Named(section, kScene3DSections[i])) continue;
        WriteScene(ini, QString::fromUtf16(kScene3DSections[i]), kScenes[i], highColour,
                   ResetTweaks(section, highColour, reset, textShow));
        return true;
    }
    return false;
}

void WriteGraphIniBackground(IniFile& ini, bool highColour) {
    IniUpdate update(ini);
    for (const char16_t* name : kScene3DSections) {
        const QString section = QString::fromUtf16(name);
        WriteColour(ini, section, "HintergrundColor1", highColour ? kHighBack1 : kLowBack);
        WriteColour(ini, section, "HintergrundColor2", highColour ? kHighBack2 : kLowBack);
    }
    update.Commit();
}

}  // namespace kv
