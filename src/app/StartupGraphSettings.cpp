// Start-up reading of the 2D graph settings from Global.ini and of the style
// records and fill colours from Col.ini.
#include "app/StartupGraphSettings.h"

#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyleTable.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/InstallationState.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Records in the order of their sections at start: BF1 .. BF68 first, then the topics.
constexpr int kFirstSectionRecord = 53;

QString L(const char* text) { return QString::fromLatin1(text); }

// A value that is missing or not an integer takes the start default of the
// key, so one damaged entry does not spoil the settings read after it.
std::int32_t Integer(const IniFile* ini, const QString& section, const QString& key) {
    return IniReadInteger(ini, section, key, StrToIntDef(GlobalIniDefault(section, key), 0));
}

std::uint8_t Flag(const IniFile* ini, const QString& section, const QString& key) {
    return IniReadBool(ini, section, key) ? 1 : 0;
}

}  // namespace

void ReadStartupGraphSettings() {
    const IniFile* global = GlobalIni.get();
    GraphTextBold = Flag(global, L("Text"), L("Bold"));

    const QString objekt = L("Objekt");
    HelplineColor = Integer(global, objekt, L("HelplineCol"));
    ApplyStoredPenStyle(Integer(global, objekt, L("HelplineStyle")), HelplinePenStyle);
    HelplineWidth = IniReadBool(global, objekt, L("HelplineBold")) ? 2 : 1;
    MirrorLineColor = Integer(global, objekt, L("HelpMirrCol"));
    ApplyStoredPenStyle(Integer(global, objekt, L("HelpMirrStyle")), MirrorLinePenStyle);
    MirrorLineWidth = IniReadBool(global, objekt, L("HelpMirrBold")) ? 2 : 1;
    ReferencePointsOption = Flag(global, objekt, L("Refpkt"));
    ReferencePointColor = Integer(global, objekt, L("RefpktCol"));

    // Without a colour file object (its binding failed) the records keep their
    // start values and the rest of the reading goes on.
    if (ColIni) {
        for (int record = kFirstSectionRecord; record < kFileGraphStyleCount; ++record) {
            LoadGraphStyleRecord(*ColIni, record);
        }
        for (int record = 0; record < kFirstSectionRecord; ++record) LoadGraphStyleRecord(*ColIni, record);
        for (int index = 0; index < kFileFillColourCount; ++index) LoadFillColour(*ColIni, index);
        GraphFillColor = FillColours[kFileFillColourCount - 1];
    }

    const QString graph = L("Graph");
    GraphXAxisText = IniReadString(global, graph, L("XText")).left(20);
    GraphYAxisText = IniReadString(global, graph, L("YText")).left(20);

    ShowAllFunctionsI = Flag(global, L("MFI"), L("All"));
    ShowAllFunctionsII = Flag(global, L("MFII"), L("All"));

    SetInstalledGraphLook();
    GraphFontSize = static_cast<std::uint8_t>(Integer(global, graph, L("Fontsize")));
    GraphFontName = IniReadString(global, graph, L("Fontname"));
    GraphFontColor = Integer(global, graph, L("Fontcolor"));
    const std::int32_t penStyle = Integer(global, graph, L("Penstyle"));
    if ((penStyle & 0xFF) <= 3) GraphPenStyle = static_cast<std::uint8_t>(penStyle & 0xFF);
    GraphPenColor = Integer(global, graph, L("Pencolor"));
    GraphAxisColor = Integer(global, graph, L("Axiscolor"));
    GraphMainColor = Integer(global, graph, L("Maincolor"));

    const QString type = IniReadString(global, L("Aufloesung"), L("Typ")).left(10);
    if (type == L("LIN"))
        AxisResolutionMode = 0;
    else if (type == L("NOTLIN-X"))
        AxisResolutionMode = 1;
    else if (type == L("NOTLIN-Y"))
        AxisResolutionMode = 2;
    else if (type == L("STANDARD"))
        AxisResolutionMode = 3;
}

}  // namespace kv
