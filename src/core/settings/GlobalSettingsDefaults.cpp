#include "core/settings/GlobalSettingsDefaults.h"

#include "core/settings/SettingsFiles.h"

#include <span>

namespace kv {

namespace {

struct RangeDefault {
    const char16_t* key;
    const char16_t* comma;
    const char16_t* point;
};

// The view ranges of the 2D graph window, in the order they are written.
constexpr RangeDefault kRanges[] = {
    {u"XL-Koord", u"-30,000", u"-30.000"},          {u"XR-Koord", u"30,000", u"30.000"},
    {u"YO-Koord", u"5,000", u"5.000"},              {u"YU-Koord", u"-5,000", u"-5.000"},
    {u"XL-Gleich", u"-20,000", u"-20.000"},         {u"XR-Gleich", u"20,000", u"20.000"},
    {u"YU-Gleich", u"-12,000", u"-12.000"},         {u"YO-Gleich", u"20,000", u"20.000"},
    {u"YOPAR-Gleich", u"12,000", u"12.000"},        {u"XLPAR-Gleich", u"-26,666666", u"-26.666666"},
};

struct TextDefault {
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
};

// The text entries of [Objekt], in the order they are written (each flag
// entry follows the text entry before it).
constexpr TextDefault kObjekt[] = {
    {u"Objekt", u"HelplineCol", u"0"},
    {u"Objekt", u"HelplineStyle", u"2"},
    {u"Objekt", u"HelpMirrCol", u"16711680"},
    {u"Objekt", u"HelpMirrStyle", u"0"},
    {u"Objekt", u"RefpktCol", u"32768"},
};

// The [Graph] and other entries written after the ranges.
constexpr TextDefault kAfterRanges[] = {
    {u"Formeleditor", u"Darstellung", u"2"},
    {u"Aufloesung", u"Typ", u"STANDARD"},
    {u"Graph", u"SW", u"3"},
    {u"Graph", u"FangSchnitt", u"8"},
    {u"Graph", u"FangDreieck", u"7"},
    {u"Graph", u"YText", u"Y"},
    {u"Graph", u"XText", u"X"},
    {u"Graph", u"Fontsize", u"8"},
    {u"Graph", u"Fontname", u"MS Sans Serif"},
    {u"Graph", u"Fontcolor", u"0"},
    {u"Graph", u"Penstyle", u"2"},
    {u"Graph", u"Pencolor", u"8421504"},
    {u"Graph", u"Axiscolor", u"255"},
    {u"Graph", u"Maincolor", u"16777215"},
};

QString S(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

void WriteGlobalIniDefaults(IniFile& ini, std::uint8_t highColourDisplay, std::uint8_t decimalComma,
                            const QString& programFolder) {
    const QString objekt = QStringLiteral("Objekt");
    const QString graph = QStringLiteral("Graph");
    const auto writeObjekt = [&ini](const TextDefault& entry) {
        IniWriteString(&ini, S(entry.section), S(entry.key), S(entry.value));
    };
    writeObjekt(kObjekt[0]);
    writeObjekt(kObjekt[1]);
    ini.WriteBool(objekt, QStringLiteral("HelplineBold"), false);
    writeObjekt(kObjekt[2]);
    writeObjekt(kObjekt[3]);
    ini.WriteBool(objekt, QStringLiteral("HelpMirrBold"), false);
    ini.WriteBool(objekt, QStringLiteral("Refpkt"), true);
    writeObjekt(kObjekt[4]);
    ini.WriteBool(QStringLiteral("Text"), QStringLiteral("Bold"), true);
    ini.WriteBool(QStringLiteral("Image"), QStringLiteral("Show"), true);
    IniWriteString(&ini, QStringLiteral("Anfasser"), QStringLiteral("Art"), QStringLiteral("RE"));
    ini.WriteBool(QStringLiteral("Anfasser"), QStringLiteral("Fill"), false);
    ini.WriteBool(graph, QStringLiteral("Screen"), highColourDisplay != 0);
    WriteStandardViewRange(&ini, decimalComma);
    for (const TextDefault& entry : kAfterRanges) IniWriteString(&ini, S(entry.section), S(entry.key), S(entry.value));
    ini.WriteBool(QStringLiteral("MFI"), QStringLiteral("All"), false);
    ini.WriteBool(QStringLiteral("MFII"), QStringLiteral("All"), false);
    ini.WriteBool(graph, QStringLiteral("Zoomexakt"), false);
    IniWriteString(&ini, QStringLiteral("Formelbibliothek"), QStringLiteral("Datei 1"),
                   programFolder + QStringLiteral("/Formulas/Formbibl.fmv"));
}

void WriteStandardViewRange(IniFile* ini, std::uint8_t decimalComma) {
    for (const RangeDefault& range : kRanges) {
        IniWriteString(ini, QStringLiteral("Graph"), S(range.key), S(decimalComma == 1 ? range.comma : range.point));
    }
}

QString GlobalIniDefault(const QString& section, const QString& key) {
    for (const std::span<const TextDefault> table : {std::span<const TextDefault>(kObjekt),
                                                     std::span<const TextDefault>(kAfterRanges)}) {
        for (const TextDefault& entry : table) {
            if (section.compare(S(entry.section), Qt::CaseInsensitive) == 0 &&
                key.compare(S(entry.key), Qt::CaseInsensitive) == 0) {
                return S(entry.value);
            }
        }
    }
    return QString();
}

}  // namespace kv
