// The 3D options: which object colours the options form offers for a scene,
// which variable each of its colour buttons edits, the copy of the settings
// that "Cancel" puts back, and what "Save" and the two resets write into
// Graph.ini and load again.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "platform/gfx/Color.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

// What the topic window that opened the 3D window tells the options about
// its own controls (asked of the record of the current scene kind).
struct SceneOptionsTopic {
    bool FunctionDesignations = false;   // the options offer "Function designations"
    bool Filled = false;                 // the topic's fill box is ticked
    int Choice = 0;                      // the solids of rotation: 1, 2 or 3 (both functions)
    // Sphere and plane: sphere points, plumb point, external point shown;
    // sphere and line: Marks[0], its points shown.
    std::array<bool, 3> Marks{};
    // The regular polyhedra ticked: tetrahedron, octahedron, hexahedron,
    // icosahedron, dodecahedron.
    std::array<bool, 5> Bodies{};
    bool LocalResetShowsScaling = true;   // Textshow the local reset writes for a line with a plane
};

// One object colour button of the options form.
struct OptionColourButton {
    bool Visible = true;
    QString Caption;
    bool SwatchVisible = true;
    TColor* Colour = nullptr;   // the variable it edits; nullptr: it changes nothing
};

// The object colour group of the options form for one scene.
struct OptionColourGroup {
    bool Visible = true;
    bool Hatch = true;          // "Plane hatched" and "Plane unhatched"
    int Width = 241;
    bool SixthAtFirst = false;  // button 6 and its swatch take the places of button 1 and swatch 1
    std::array<OptionColourButton, 6> Buttons{};
};

// The group and its buttons' variables for the scene kind and the topic.
OptionColourGroup Graph3DOptionColours(TSceneKind kind, const SceneOptionsTopic& topic);

// The settings "Cancel" takes back, copied when the form opens.
struct Graph3DOptionsCopy {
    TColor FrameColor = 0, FrameColor2 = 0, ScaleColor = 0, BackColor1 = 0, BackColor2 = 0;
    std::array<TColor, 5> Objects{};
    TColor FillColor = 0, FillLineColor = 0, TextColor = 0, FrameFillColor = 0;
    std::uint8_t ShowScaling = 0, Fill = 0, ShowMainAxes = 0, ShowCoordAxes = 0, FrameStyle = 0, FrameOn = 0;
};
Graph3DOptionsCopy TakeGraph3DOptionsCopy(TSceneKind kind, const SceneOptionsTopic& topic);
// Puts the copy back; object colour 6, the second fill pair, the hatching and
// the function designations keep the values chosen in the form.
void RestoreGraph3DOptionsCopy(const Graph3DOptionsCopy& copy, TSceneKind kind, const SceneOptionsTopic& topic);

// The form's switches as "Save" writes them.
struct Graph3DOptionsBoxes {
    bool MainAxes = false;      // "Show main axes"
    bool CoordAxes = false;     // "Show coordinate axes"
    bool Scaling = false;       // "Show scaling"
    bool Hatched = false;       // "Plane hatched"
    std::uint8_t FrameStyle = 0;   // the frame radio button ticked, 0..3
};
// "Save": the section of the kind, with the object colour and fill keys of
// the kind, and Raster in Ebene_Pkt for the plane scenes; the switches go
// into the display variables. A save that fails is reported once and leaves
// the old file.
void SaveGraph3DOptions(TSceneKind kind, const SceneOptionsTopic& topic, const Graph3DOptionsBoxes& boxes);

// The section the resets write and reload for the open topic, or empty.
QString Graph3DOptionsSection(TSceneKind kind);

// Loads a section again after a reset. A colour or Rahmenart entry that is
// missing or no integer loads the values of a new file for that section
// instead; the text of the conversion error is returned for the message,
// empty when the section was read as it stands.
QString ReloadGraph3DSection(const QString& section, bool global);

// "Get global base options" after the question: writes the sections of the
// global reset. "Get local base options": writes the section of the open
// topic. Both report a failed save once and leave the old file.
void WriteGlobalGraph3DReset();
void WriteLocalGraph3DReset(const QString& section, const SceneOptionsTopic& topic);

}  // namespace kv
