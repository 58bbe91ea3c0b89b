// The display settings of the 3D window, loaded from the Graph.ini section of
// the current scene kind before the window opens and written back by the 3D
// options. The Graph.ini key of each is named after it.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/gfx/Color.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

class IniFile;

inline constinit std::uint8_t Graph3DShowMainAxes = 0;    // HA
inline constinit std::uint8_t Graph3DShowCoordAxes = 0;   // Scal
inline constinit std::uint8_t Graph3DFrameStyle = 0;      // Rahmenart, 0..3
inline constinit std::uint8_t Graph3DFrameOn = 0;         // frame shown: Rahmenart not 0
inline constinit TColor Graph3DFrameColor = 0;            // RahmenColor
inline constinit TColor Graph3DScaleColor = 0;            // SkalColor
inline constinit TColor Graph3DBackColor1 = 0;            // HintergrundColor1: gradient start
inline constinit TColor Graph3DBackColor2 = 0;            // HintergrundColor2: gradient end
inline constinit TColor Graph3DFrameFillColor = 0;        // RahmenFillColor
inline constinit TColor Graph3DObjectColor1 = 0;          // ObjektColor1 .. ObjektColor6
inline constinit TColor Graph3DObjectColor2 = 0;
inline constinit TColor Graph3DObjectColor3 = 0;
inline constinit TColor Graph3DObjectColor4 = 0;
inline constinit TColor Graph3DObjectColor5 = 0;
inline constinit TColor Graph3DObjectColor6 = 0;
inline constinit TColor Graph3DFrameColor2 = 0;           // RahmenColor2
inline constinit TColor Graph3DTextColor = 0;             // TextColor
inline constinit std::uint8_t Graph3DShowScaling = 0;     // Textshow
inline constinit std::uint8_t Graph3DPlaneHatched = 0;    // Raster
inline constinit std::uint8_t Graph3DFill = 0;            // Fill
inline constinit TColor Graph3DFillColor = 0;             // FillColor
inline constinit TColor Graph3DFillLineColor = 0;         // FillColorLinie
inline constinit TColor Graph3DFillColor2 = 0;            // FillColor2
inline constinit TColor Graph3DFillLineColor2 = 0;        // FillColorLinie2
inline constinit std::uint8_t Graph3DShowFunctionTerm = 0;   // formulas in the picture; not stored

// The Graph.ini section of a scene kind; empty for kinds without one.
QString Graph3DSection(TSceneKind sceneKind);

// The keys a section holds beyond the common ones.
struct Graph3DSectionKeys {
    QStringList ObjectKeys;   // ObjektColor1 .. ObjektColorN
    QStringList FillKeys;     // Fill, FillColor, FillColorLinie, FillColor2, FillColorLinie2 as present
    bool Raster = false;      // the section holds Raster
};
Graph3DSectionKeys Graph3DKeysOf(const QString& section);

// The keys a 3D topic's graph command loads: the frame and text keys; unless
// fixedColors, SkalColor, the background pair, ObjektColor1 and the further
// keys; unless fixedColors or keepLayout, HA, Scal, Rahmenart and Raster
// when raster.
QStringList Graph3DTopicKeys(const QStringList& furtherKeys, bool raster, bool fixedColors, bool keepLayout);
// The keys the resets of the 3D options reload, in their order.
QStringList Graph3DReloadKeys(const QString& section);

// Reads the keys of one section, in the order given, into their variables.
// A colour key or Rahmenart that is missing or no integer throws
// ConvertError; the keys before it keep their new values. Switches read as
// off when missing or malformed. Unknown keys are passed over.
void LoadGraph3DSettings(const QString& section, const QStringList& keys);
// The same from another settings file.
void LoadGraph3DSettingsFrom(const IniFile* ini, const QString& section, const QStringList& keys);
// Writes the variables of the keys into one section of GraphIni. The file is
// replaced in one piece, so a save that fails leaves the old file as it was;
// the failure is dropped, the variables keep their values.
void SaveGraph3DSettings(const QString& section, const QStringList& keys);

}  // namespace kv
