/*
 * Turns a scene kind into its Graph.ini section, the section into an ordered list of keys, and
 * each key into the display variable behind it, then moves values between the file and the
 * variables. Graph3DSection picks the section; Graph3DTopicKeys or Graph3DReloadKeys builds a list
 * that the loaders and SaveGraph3DSettings walk from front to back. Two tables describe kinds and
 * sections, and TargetOf alone ties a key to a variable, so loading and saving agree. The
 * variables themselves are globals shared with the rest of the 3D window.
 */
#include "view3d/state/Graph3DSettings.h"

#include <array>

#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The sections of the scene kinds and what they hold beyond the common keys.
struct SectionRow {
    // Must match the section name used in kKinds, apart from case; otherwise a kind gets a section
    // whose own keys come out empty.
    const char16_t* name;
    int objects;                    // ObjektColor1 .. ObjektColorN
    // Slots not initialised stay null and are skipped by Graph3DKeysOf; Kugel_Kugel uses four of
    // the five.
    std::array<const char16_t*, 5> fill;
    bool raster;
};

// The size has to equal the number of rows: one row too many does not compile, one too few leaves
// a row with a null name for FindSection to read.
constexpr std::array<SectionRow, 25> kSections{{
    {u"VektAdd", 2, {}, false},
    {u"Pyra", 2, {u"FillColor", u"FillColorLinie"}, false},
    {u"Vek_Einf", 2, {}, false},
    {u"Gerade_Pkt", 2, {}, false},
    {u"Vek_Zweif", 4, {}, false},
    {u"Ebene_Einf", 1, {}, true},
    {u"Ebene_Pkt", 2, {}, true},
    {u"Ebene_Mehrf", 3, {}, true},
    {u"Ebene_Gerade", 3, {}, true},
    {u"Integ", 2, {u"Fill", u"FillColor", u"FillColorLinie"}, false},
    {u"Flaech", 2, {}, false},
    {u"Param", 1, {}, false},
    {u"FlaechParam", 1, {}, false},
    {u"Kugel_Ebene", 5, {u"FillColor", u"FillColorLinie"}, true},
    {u"Kugel_Gerade", 3, {u"FillColor", u"FillColorLinie"}, false},
    {u"Kugel_Kugel", 2, {u"FillColor", u"FillColorLinie", u"FillColor2", u"FillColorLinie2"}, false},
    {u"Poly", 5, {}, false},
    {u"Self", 1, {}, false},
    {u"Krumm", 1, {u"FillColor", u"FillColorLinie"}, false},
    {u"FlaechOrd", 1, {}, false},
    {u"Implizit", 1, {}, false},
    {u"PolySpez", 6, {}, false},
    {u"Gitter", 1, {}, false},
    {u"IntPrinzip", 2, {}, false},
    {u"Self_Objekt", 0, {}, false},
}};

// Scene kinds with a section, as ranges of kinds.
struct KindRange {
    // Both ends belong to the range; a single kind is written with the same value twice.
    TSceneKind from, to;
    const char16_t* section;
};

// The ranges do not overlap, so their order does not matter to the search. A kind in a gap has no
// section: 14 finds Ebene_Pkt, 15 finds nothing.
constexpr KindRange kKinds[] = {
    {kSceneVectorChain, kSceneVectorPath, u"VektAdd"},
    {kSceneTriangle, kScenePyramid, u"Pyra"},
    {kSceneFigureLine, kSceneParallelepiped, u"Pyra"},
    {kSceneLinePointDirection, kSceneLinePointDirection, u"Vek_Einf"},
    {kSceneLineTwoPoints, kSceneLineTwoPoints, u"Vek_Einf"},
    {kScenePointLinePointDirection, kScenePointLinePointDirection, u"Gerade_Pkt"},
    {kScenePointLineTwoPoints, kScenePointLineTwoPoints, u"Gerade_Pkt"},
    {kSceneSecondLinePointDirection, kSceneLineWithLinePointDirection, u"Vek_Zweif"},
    {kSceneLineWithLineTwoPoints, kSceneSecondLineTwoPoints, u"Vek_Zweif"},
    {kScenePlanePointDirection, kScenePlanePointDirection, u"Ebene_Einf"},
    {kScenePlaneThreePoints, kScenePlaneThreePoints, u"Ebene_Einf"},
    {kScenePlaneNormal, kScenePlaneNormal, u"Ebene_Einf"},
    {kScenePlaneCoordinate, kScenePlaneCoordinate, u"Ebene_Einf"},
    {kScenePointPlanePointDirection, kScenePointPlanePointDirection, u"Ebene_Pkt"},
    {kScenePointPlaneThreePoints, kScenePointPlaneThreePoints, u"Ebene_Pkt"},
    {kScenePointPlaneNormal, kScenePointPlaneNormal, u"Ebene_Pkt"},
    {kScenePointPlaneCoordinate, kScenePointPlaneCoordinate, u"Ebene_Pkt"},
    {kSceneTwoPlanesFirst, kSceneTwoPlanesLast, u"Ebene_Mehrf"},
    // each pair of a line with a plane: the kind without and the one with the point
    {kSceneLinePlaneTwoPoints[0], kSceneLinePlaneTwoPoints[0] + 1, u"Ebene_Gerade"},
    {kSceneLinePlanePointDirection[0], kSceneLinePlanePointDirection[0] + 1, u"Ebene_Gerade"},
    {kSceneLinePlanePointDirection[1], kSceneLinePlanePointDirection[1] + 1, u"Ebene_Gerade"},
    {kSceneLinePlaneTwoPoints[1], kSceneLinePlaneTwoPoints[1] + 1, u"Ebene_Gerade"},
    {kSceneLinePlanePointDirection[2], kSceneLinePlanePointDirection[2] + 1, u"Ebene_Gerade"},
    {kSceneLinePlaneTwoPoints[2], kSceneLinePlaneTwoPoints[2] + 1, u"Ebene_Gerade"},
    {kSceneLinePlanePointDirection[3], kSceneLinePlanePointDirection[3] + 1, u"Ebene_Gerade"},
    {kSceneLinePlaneTwoPoints[3], kSceneLinePlaneTwoPoints[3] + 1, u"Ebene_Gerade"},
    {kSceneIntegrals, kSceneIntegrals, u"Integ"},
    {kSceneExplicitSurface, kSceneExplicitSurface, u"Flaech"},
    {kSceneParametricCurves, kSceneParametricCurves, u"Param"},
    {kSceneParametricSurface, kSceneParametricSurface, u"FlaechParam"},
    {kSceneSpherePlane, kSceneSpherePlane, u"Kugel_Ebene"},
    {kSceneSphereLine, kSceneSphereLine, u"Kugel_Gerade"},
    {kSceneSphereSphere, kSceneSphereSphere, u"Kugel_Kugel"},
    {kSceneRegularPolyhedra, kSceneRegularPolyhedra, u"Poly"},
    {kSceneSelfbuild, kSceneSelfbuildExample, u"Self"},
    {kSceneCurvedSolids, kSceneCurvedSolids, u"Krumm"},
    {kSceneSecondOrderSurfaces, kSceneSecondOrderSurfaces, u"FlaechOrd"},
    {kSceneImplicitFunction, kSceneImplicitFunction, u"Implizit"},
    {kSceneSpecialPolyhedra, kSceneSpecialPolyhedra, u"PolySpez"},
    {kSceneSpaceGrids, kSceneSpaceGrids, u"Gitter"},
    {kSceneRotationParaboloid, kSceneRotationParaboloid, u"IntPrinzip"},
    {kSceneObjects, kSceneObjects, u"Self_Objekt"},
};

// The result points into the constant table and stays valid for the whole run; it is null for an
// unknown name, which the caller has to check.
const SectionRow* FindSection(const QString& section) {
    for (const SectionRow& row : kSections) {
        if (section.compare(QString::fromUtf16(row.name), Qt::CaseInsensitive) == 0) return &row;
    }
    return nullptr;
}

// The variable behind a key.
enum class KeyKind { Colour, Switch, FrameStyle, Unknown };
// At most one pointer is set: colour for Colour, flag for Switch. FrameStyle carries neither,
// since loading it changes two variables.
struct KeyTarget {
    KeyKind kind = KeyKind::Unknown;
    TColor* colour = nullptr;
    std::uint8_t* flag = nullptr;
};

// Looks the key up without regard to case. A new setting needs a row here as well as a place in
// the key lists: without the row its key comes back as Unknown, and loading and saving pass over
// it silently.
KeyTarget TargetOf(const QString& key) {
    struct Row {
        const char16_t* key;
        TColor* colour;
        std::uint8_t* flag;
    };
    static const Row rows[] = {
        {u"HA", nullptr, &Graph3DShowMainAxes},
        {u"Scal", nullptr, &Graph3DShowCoordAxes},
        {u"Textshow", nullptr, &Graph3DShowScaling},
        {u"Fill", nullptr, &Graph3DFill},
        {u"Raster", nullptr, &Graph3DPlaneHatched},
        {u"RahmenColor", &Graph3DFrameColor, nullptr},
        {u"RahmenColor2", &Graph3DFrameColor2, nullptr},
        {u"RahmenFillColor", &Graph3DFrameFillColor, nullptr},
        {u"TextColor", &Graph3DTextColor, nullptr},
        {u"SkalColor", &Graph3DScaleColor, nullptr},
        {u"HintergrundColor1", &Graph3DBackColor1, nullptr},
        {u"HintergrundColor2", &Graph3DBackColor2, nullptr},
        {u"ObjektColor1", &Graph3DObjectColor1, nullptr},
        {u"ObjektColor2", &Graph3DObjectColor2, nullptr},
        {u"ObjektColor3", &Graph3DObjectColor3, nullptr},
        {u"ObjektColor4", &Graph3DObjectColor4, nullptr},
        {u"ObjektColor5", &Graph3DObjectColor5, nullptr},
        {u"ObjektColor6", &Graph3DObjectColor6, nullptr},
        {u"FillColor", &Graph3DFillColor, nullptr},
        {u"FillColorLinie", &Graph3DFillLineColor, nullptr},
        {u"FillColor2", &Graph3DFillColor2, nullptr},
        {u"FillColorLinie2", &Graph3DFillLineColor2, nullptr},
    };
    if (key.compare(QStringLiteral("Rahmenart"), Qt::CaseInsensitive) == 0) return {KeyKind::FrameStyle};
    for (const Row& row : rows) {
        if (key.compare(QString::fromUtf16(row.key), Qt::CaseInsensitive) != 0) continue;
        // Each row sets exactly one pointer, and that choice decides whether the value is handled
        // as a colour number or as a switch.
        return row.colour ? KeyTarget{KeyKind::Colour, row.colour, nullptr} : KeyTarget{KeyKind::Switch, nullptr, row.flag};
    }
    return {};
}

QStringList Keys(std::initializer_list<const char16_t*> keys) {
    QStringList list;
    for (const char16_t* k : keys) list << QString::fromUtf16(k);
    return list;
}

}  // namespace

QString Graph3DSection(TSceneKind sceneKind) {
    for (const KindRange& r : kKinds) {
        if (sceneKind >= r.from && sceneKind <= r.to) return QString::fromUtf16(r.section);
    }
    return QString();
}

// For Ebene_Pkt this gives ObjektColor1, ObjektColor2, no fill keys and Raster set. An unknown or
// empty section gives empty lists and no Raster, not an error.
Graph3DSectionKeys Graph3DKeysOf(const QString& section) {
    Graph3DSectionKeys keys;
    const SectionRow* row = FindSection(section);
    if (!row) return keys;
    for (int i = 1; i <= row->objects; ++i) keys.ObjectKeys << QStringLiteral("ObjektColor") + IntToStr(i);
    for (const char16_t* f : row->fill) {
        if (f) keys.FillKeys << QString::fromUtf16(f);
    }
    keys.Raster = row->raster;
    return keys;
}

// The list grows in three steps. With one further key and raster set it has 14 keys (5 + 4 + 1 + 3
// + 1), with keepLayout 10, and with fixedColors 5 whatever the other arguments are. Variables
// whose keys are left out keep their present values when the list is loaded.
QStringList Graph3DTopicKeys(const QStringList& furtherKeys, bool raster, bool fixedColors, bool keepLayout) {
    QStringList keys = Keys({u"RahmenColor", u"RahmenColor2", u"RahmenFillColor", u"TextColor", u"Textshow"});
    if (!fixedColors) {
        keys << Keys({u"SkalColor", u"HintergrundColor1", u"HintergrundColor2", u"ObjektColor1"}) << furtherKeys;
    }
    if (!fixedColors && !keepLayout) {
        keys << Keys({u"HA", u"Scal", u"Rahmenart"});
        if (raster) keys << QStringLiteral("Raster");
    }
    return keys;
}

// The order matters when a load breaks off: if ObjektColor2 of Ebene_Pkt is unreadable,
// RahmenColor to ObjektColor1 are already new, while the other frame colours, the switches and
// Rahmenart are still old. An unknown section still yields the common keys.
QStringList Graph3DReloadKeys(const QString& section) {
    const Graph3DSectionKeys own = Graph3DKeysOf(section);
    QStringList keys = Keys({u"RahmenColor", u"SkalColor", u"HintergrundColor1", u"HintergrundColor2"});
    keys << own.ObjectKeys << Keys({u"RahmenColor2", u"RahmenFillColor", u"TextColor", u"Textshow"}) << own.FillKeys
         << Keys({u"HA", u"Scal", u"Rahmenart"});
    if (own.Raster) keys << QStringLiteral("Raster");
    return keys;
}

void LoadGraph3DSettings(const QString& section, const QStringList& keys) {
    LoadGraph3DSettingsFrom(GraphIni.get(), section, keys);
}

// Values go straight into the globals, with no copy to fall back on, so a caller that catches a
// conversion error has to deal with a half-loaded set.
void LoadGraph3DSettingsFrom(const IniFile* ini, const QString& section, const QStringList& keys) {
    for (const QString& key : keys) {
        const KeyTarget target = TargetOf(key);
        switch (target.kind) {
            case KeyKind::Colour:
                *target.colour = StrToInt(IniReadString(ini, section, key));
                break;
            case KeyKind::FrameStyle:
                Graph3DFrameStyle = static_cast<std::uint8_t>(StrToInt(IniReadString(ini, section, key)));
                // The flag is derived, never read from the file: style 2 gives 1, style 0 gives 0.
                // Code that changes the style elsewhere has to keep the two in step.
                Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
                break;
            case KeyKind::Switch:
                *target.flag = IniReadBool(ini, section, key) ? 1 : 0;
                break;
            case KeyKind::Unknown:
                break;
        }
    }
}

void SaveGraph3DSettings(const QString& section, const QStringList& keys) {
    // Without an open settings file nothing is written and nothing is reported; the variables are
    // left as they are.
    if (!GraphIni) return;
    // The store replaces the file in one piece: a failed save leaves the old
    // file, every value still goes into memory for the run, and the file is
    // reported once.
    const auto reported = [](auto write) {
        // Each write is guarded on its own, so a file error at one key does not keep the later
        // keys or the closing EndUpdate from running.
        try {
            write();
        } catch (const InOutError& error) {
            ReportSettingsWriteFailure(*GraphIni, error);
        }
    };
    // Opens the group of writes that EndUpdate closes below; the two calls have to stay paired
    // around the loop.
    GraphIni->BeginUpdate();
    for (const QString& key : keys) {
        const KeyTarget target = TargetOf(key);
        switch (target.kind) {
            case KeyKind::Colour:
                // Colours are stored as decimal text, the form StrToInt reads back on loading: a
                // value of 255 becomes "255".
                reported([&] { GraphIni->WriteString(section, key, IntToStr(*target.colour)); });
                break;
            case KeyKind::FrameStyle:
                // Only the style is stored; the frame flag follows from it at the next load.
                reported([&] { GraphIni->WriteString(section, key, IntToStr(Graph3DFrameStyle)); });
                break;
            case KeyKind::Switch:
                reported([&] { GraphIni->WriteBool(section, key, *target.flag != 0); });
                break;
            case KeyKind::Unknown:
                break;
        }
    }
    // Closing the group can fail like a single write, so it runs under the same guard.
    reported([] { GraphIni->EndUpdate(); });
}

}  // namespace kv
