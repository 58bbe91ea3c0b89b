/*
 * Puts the 2D graph settings back to fixed values, in memory and in two ini files.
 * ResetGraphSettingsToInstallation runs WriteGlobalPart, then WriteColourPart when there is a
 * colour file, and last switches linear scaling off. The colour part joins two tables:
 * kResetSections gives the order, the switches and the axis colour, while kStyleSections, searched
 * by name, gives the lines and, unless a row brings its own, the fills. SectionWriter hides the
 * choice between throwing and reporting writes, so that both kinds of section share one key
 * layout.
 */
#include "graph2d/styles/InstallationState.h"

#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyleTable.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }
QString Numbered(const char* key, int n) { return QString::fromLatin1(key) + IntToStr(n); }

// One style section as the reset writes it. Colours, pen styles, bold flags
// and fill keys are those of a new file, except where ownFills is set.
struct ResetSection {
    // Must match a name in kStyleSections; a row whose name is not found there writes nothing.
    const char16_t* name;
    // Digit i belongs to kSwitchKeys[i]: "1000100" turns on KoordZeig and RasterZeig and turns the
    // other five off.
    const char16_t* switches;   // KoordZeig .. Koordinnen as seven digits
    std::int32_t axisColour;    // KoordCol
    // When set, fills replaces the fills of kStyleSections altogether: U70 takes its two colours
    // from here, and U108, which lists none, gets no fill key.
    bool ownFills = false;
    FillDefault fills[2] = {};
};

// The 60 sections after BF1..BF62, in the order the reset writes them.
constexpr ResetSection kResetSections[] = {
    {u"BF65", u"1110000", 0},  {u"BF66", u"1110000", 0},  {u"BF67", u"1110000", 0},  {u"BF68", u"1110000", 0},
    {u"BGZ", u"1000100", 255}, {u"U1", u"1110100", 0},    {u"U10", u"1110100", 0},   {u"U20", u"1110100", 0},
    {u"U117", u"1110100", 0},  {u"U25", u"1110100", 0},   {u"UKD", u"1110100", 0},   {u"U297", u"1110100", 0},
    {u"U304", u"1110100", 0},  {u"U80", u"1110100", 0},   {u"U22", u"1110100", 0},   {u"U87", u"1110100", 0},
    {u"U86", u"1110100", 0},   {u"U55", u"1110100", 0},   {u"U115", u"1110100", 0},  {u"U240", u"1110100", 0},
    {u"U241", u"1110100", 0},  {u"U124", u"1110100", 0},  {u"U222", u"1110100", 0},  {u"U32", u"1110100", 0},
    {u"U39", u"1110100", 0},   {u"U69", u"1110100", 0},   {u"U68", u"1110100", 0},
    {u"U70", u"1110100", 0, true, {{u"Fill1", 16711680}, {u"Fill2", 16711680}}},
    {u"U76", u"1110100", 0},   {u"U74", u"1110100", 0},   {u"U71", u"1110100", 0},   {u"U99", u"1111100", 0},
    {u"U96", u"1110000", 0},   {u"UD", u"1110000", 0},    {u"UV", u"1110000", 0},    {u"UK", u"1010000", 0},
    {u"UP", u"1010000", 0},    {u"U97", u"1110000", 0},   {u"U104", u"1110000", 0},  {u"U107", u"1110100", 0},
    {u"U75", u"1110100", 0},   {u"U94", u"1110100", 0},   {u"U116", u"1110100", 0},  {u"U132", u"1110100", 0},
    {u"U133", u"1110100", 0},  {u"U11", u"1110000", 0},   {u"U26", u"1110100", 0},   {u"U28", u"1110100", 255},
    {u"U29", u"1110100", 255}, {u"U220", u"1110100", 0},  {u"U223", u"1110100", 0},  {u"U224", u"1110100", 0},
    {u"U30", u"1110100", 0},   {u"U91", u"1110100", 0},   {u"U37", u"1110100", 0},   {u"U129", u"1110100", 0},
    {u"U108", u"1110100", 0, true},
    {u"OBO", u"1000100", 0},   {u"OBM", u"1000100", 0},   {u"U179", u"1110100", 0},
};
static_assert(std::size(kResetSections) == 60);

// The digit strings of the rows above rely on this order; moving a key would hand its digit to
// another switch.
constexpr const char* kSwitchKeys[7] = {"KoordZeig", "KoordSkal",  "KoordBeschr", "TextZeig",
                                        "RasterZeig", "Koordvorn", "Koordinnen"};

// Gives the new-file defaults of a section, or null when the table has no such name;
// WriteColourPart tests for that.
const StyleSectionDefault* NewFileSection(const QString& name) {
    for (const StyleSectionDefault& s : kStyleSections) {
        if (name == S(s.name)) return &s;
    }
    return nullptr;
}

// Writes one section either through the file's own writes (which throw) or
// through the reporting writes of the settings files.
class SectionWriter {
public:
    SectionWriter(IniFile& ini, QString section, bool own) : ini_(ini), section_(std::move(section)), own_(own) {}
    void Text(const QString& key, const QString& value) {
        if (own_)
            ini_.WriteString(section_, key, value);
        else
            IniWriteString(&ini_, section_, key, value);
    }
    void Flag(const QString& key, bool value) {
        if (own_)
            ini_.WriteBool(section_, key, value);
        else
            IniWriteBool(&ini_, section_, key, value);
    }
    // Colours, pen styles and bold flags of n slots, then the switches and KoordCol.
    void Lines(int n, const std::int32_t* colours, std::uint32_t dashed, std::uint32_t bold, const char16_t* switches,
               std::int32_t axisColour) {
        // Keys count from 1, the array from 0, so colours needs at least n entries. With the
        // colours of BF1, Color1 becomes 0, Color2 16711680 and Color3 32768.
        for (int k = 1; k <= n; ++k) Text(Numbered("Color", k), IntToStr(colours[k - 1]));
        // The bit Slot(k) of the mask decides. Only the codes 1 and 0 can come out, so a section
        // that needs another pen style cannot be written through this method.
        for (int k = 1; k <= n; ++k) Text(Numbered("Style", k), (dashed & Slot(k)) ? QStringLiteral("1") : QStringLiteral("0"));
        for (int k = 1; k <= n; ++k) Flag(Numbered("Bold", k), (bold & Slot(k)) != 0);
        // Reads seven characters without asking for the length, so a switch string must not be
        // shorter.
        for (int i = 0; i < 7; ++i) Flag(QString::fromLatin1(kSwitchKeys[i]), switches[i] == u'1');
        Text(QStringLiteral("KoordCol"), IntToStr(axisColour));
    }

private:
    IniFile& ini_;
    QString section_;
    bool own_;
};

// The assignments to memory do not depend on the file: look, captions, resolution mode and shown
// axes are reset even when global is null.
void WriteGlobalPart(IniFile* global, std::uint8_t decimalComma) {
    const QString objekt = QStringLiteral("Objekt"), graph = QStringLiteral("Graph"), text = QStringLiteral("Text");
    IniWriteString(global, objekt, QStringLiteral("HelplineCol"), QStringLiteral("0"));
    IniWriteString(global, objekt, QStringLiteral("HelplineStyle"), QStringLiteral("2"));
    IniWriteBool(global, objekt, QStringLiteral("HelplineBold"), false);
    IniWriteString(global, objekt, QStringLiteral("HelpMirrCol"), QStringLiteral("16711680"));
    IniWriteString(global, objekt, QStringLiteral("HelpMirrStyle"), QStringLiteral("0"));
    IniWriteBool(global, objekt, QStringLiteral("HelpMirrBold"), false);
    IniWriteBool(global, objekt, QStringLiteral("Refpkt"), true);
    IniWriteString(global, objekt, QStringLiteral("RefpktCol"), QStringLiteral("32768"));
    IniWriteBool(global, text, QStringLiteral("Bold"), true);
    // Font, pen, axis and main colour repeat the values of SetInstalledGraphLook; change both
    // together, or file and memory disagree after a reset. Fillcolor goes to the file only.
    constexpr const char16_t* kAppearance[][2] = {
        {u"Fontsize", u"8"},       {u"Fontname", u"MS Sans Serif"}, {u"Fontcolor", u"0"},
        {u"Penstyle", u"2"},       {u"Pencolor", u"8421504"},       {u"Axiscolor", u"255"},
        {u"Maincolor", u"16777215"}, {u"Fillcolor", u"16711680"},
    };
    for (const auto& entry : kAppearance) IniWriteString(global, graph, S(entry[0]), S(entry[1]));
    SetInstalledGraphLook();
    GraphXAxisText = QStringLiteral("X");
    GraphYAxisText = QStringLiteral("Y");
    IniWriteString(global, QStringLiteral("Aufloesung"), QStringLiteral("Typ"), QStringLiteral("STANDARD"));
    WriteStandardViewRange(global, decimalComma);
    AxisResolutionMode = 3;
    IniWriteString(global, graph, QStringLiteral("SW"), QStringLiteral("3"));
    IniWriteBool(global, QStringLiteral("Koordachs"), QStringLiteral("Show"), true);
    IniWriteBool(global, text, QStringLiteral("Show"), false);
    IniWriteString(global, graph, QStringLiteral("XText"), QStringLiteral("X"));
    IniWriteString(global, graph, QStringLiteral("YText"), QStringLiteral("Y"));
    IniWriteString(global, QStringLiteral("Anfasser"), QStringLiteral("Art"), QStringLiteral("RE"));
    // A direct write, hence the null test. If it throws, the axes flag below, the colour part and
    // the clearing of LinearScaling are not reached.
    if (global) global->WriteBool(QStringLiteral("Anfasser"), QStringLiteral("Fill"), false);
    GraphShowAxes = 1;
}

void WriteColourPart(IniFile& col) {
    // Opened before the first write and committed after the last, so writes for a further section
    // belong between the two.
    IniUpdate update(col);
    constexpr std::int32_t kBfColours[3] = {0, 16711680, 32768};
    for (int n = 1; n <= 62; ++n) {
        // BF47 takes the reporting writes; for the other sections of this loop a failed write
        // throws and ends the reset.
        SectionWriter bf(col, QStringLiteral("BF") + IntToStr(n), n != 47);
        bf.Lines(3, kBfColours, 0, 0, u"1110000", 0);
    }
    const QString black = QStringLiteral("0");
    // These keys replace values the loop has just written, so they must come after it: Color2 of
    // BF22 goes from 16711680 to 0.
    col.WriteString(QStringLiteral("BF22"), QStringLiteral("Color2"), black);
    col.WriteString(QStringLiteral("BF22"), QStringLiteral("Fill"), QStringLiteral("16711680"));
    for (const char* name : {"BF23", "BF24"}) {
        const QString section = QString::fromLatin1(name);
        col.WriteString(section, QStringLiteral("Color2"), black);
        // Color1 is already 0 from the loop, so all three lines of BF23 and BF24 end up black.
        col.WriteString(section, QStringLiteral("Color3"), black);
        col.WriteString(section, QStringLiteral("Fill1"), QStringLiteral("16711680"));
        col.WriteString(section, QStringLiteral("Fill2"), QStringLiteral("8421504"));
    }
    IniWriteString(&col, QStringLiteral("BF47"), QStringLiteral("Fill1"), QStringLiteral("65535"));
    IniWriteString(&col, QStringLiteral("BF47"), QStringLiteral("Fill2"), QStringLiteral("12632256"));

    for (const ResetSection& reset : kResetSections) {
        const QString name = S(reset.name);
        const StyleSectionDefault* lines = NewFileSection(name);
        if (!lines) continue;
        // BF65 to BF68 and BGZ use the throwing writes; for the U and OB sections a failure is
        // reported and the remaining sections are still written.
        SectionWriter section(col, name, name.startsWith(QStringLiteral("BF")) || name == QStringLiteral("BGZ"));
        section.Lines(lines->slotCount, lines->colours.data(), lines->dashed, lines->bold, reset.switches,
                      reset.axisColour);
        if (reset.ownFills) {
            for (const FillDefault& fill : reset.fills)
                if (fill.key) section.Text(S(fill.key), IntToStr(fill.colour));
        } else {
            for (const FillDefault& fill : lines->fills)
                if (fill.key) section.Text(S(fill.key), IntToStr(fill.colour));
        }
    }
    update.Commit();
}

}  // namespace

// Changes memory only. The captions are not part of the look, so WriteGlobalPart sets them itself.
void SetInstalledGraphLook() {
    GraphFontSize = 8;
    GraphFontName = QStringLiteral("MS Sans Serif");
    GraphFontColor = 0;
    GraphPenStyle = 2;
    GraphPenColor = 8421504;
    GraphAxisColor = 255;
    GraphMainColor = 16777215;
}

// LinearScaling is cleared even when both files are null, but an exception from either part leaves
// it as it was. decimalComma affects the view range alone.
void ResetGraphSettingsToInstallation(IniFile* global, IniFile* col, std::uint8_t decimalComma) {
    WriteGlobalPart(global, decimalComma);
    if (col) WriteColourPart(*col);
    LinearScaling = 0;
}

}  // namespace kv
