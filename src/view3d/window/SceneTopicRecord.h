// What the 3D window asks of a topic, as one record the topic defines in its
// own folder and registers beside its definition (SceneTopicRegistration).
// The window names no topic window: it asks the record of the current scene
// kind for the scene (its build, drawing, arrays, panel height, its bars'
// quiet start), and it runs the rules that depend on which topic window is
// open (help, relative rotation, the panel's bars, the start view) over the
// registered records in the order of their places (SceneTopicPlaces).
#pragma once
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "view3d/engine/Segment3D.h"
#include "view3d/state/Graph3DOptions.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

class Bitmap;
struct ScenePicture;

// What the panel's bars give a build at the moment it runs.
struct ScenePanelValues {
    int FirstBar = 100;    // ScrollBar1: stretch, zoom or coordinates, position / 100
    int SecondBar = 100;   // ScrollBar2: the second stretch, or the parameter p's step
    int ThirdBar = 20;     // ScrollBar3: the number of cylinders of the rotation paraboloid
};

// What a build leaves for the window.
struct SceneBuildOutcome {
    QString Caption;                 // the picture window's caption; empty: the caption stays
    bool NotRepresentable = false;   // nothing could be evaluated: the window, while opening, closes with a message
};

// The lower panel a topic asks for while its window is open.
enum class ScenePanelLayout : std::uint8_t {
    Design,        // as built: the two stretch bars
    Coordinates,   // the coordinates bar alone
    Parameter,     // the coordinates bar and the parameter bar of p
    Range,         // the range bar of the space-geometry topics; laid out once however many ask for it
    Cylinders,     // the three bars "Height:", "Width:" and "Cylinders:" of the rotation paraboloid
    Stretching,    // the size bar alone, "Stretching:", at 160
    NoStretchBars, // neither stretch bar nor its label: the scene reads neither bar
};

struct ScenePanelRequest {
    ScenePanelLayout Layout = ScenePanelLayout::Design;
    // The parameter bar: "p = " + ParameterText beside it, and a bar of as
    // many steps as ParameterStep takes from ParameterFrom to ParameterTo.
    QString ParameterText;
    double ParameterStep = 0, ParameterFrom = 0, ParameterTo = 0;
};

// A request of a lower panel without the parameter bar.
inline ScenePanelRequest PanelRequestOf(ScenePanelLayout layout) {
    ScenePanelRequest request;
    request.Layout = layout;
    return request;
}

// The function picker of the panel's "f" button: the stored formulas that
// suit the open topic window, tried in the scene without leaving it.
struct SceneFunctionPicker {
    bool (*Offered)() = nullptr;   // the topic's window is open and offers formulas now
    void (*Open)() = nullptr;      // opens the picker, unless it is open
    void (*Close)() = nullptr;     // closes an open picker
};

// Where a record stands in each cascade that runs over every record. A
// cascade runs its records in rising order of these numbers (leave gaps:
// today's places are multiples of 10); 0 leaves the record out of it; two
// records never share a place in one cascade.
struct SceneTopicPlaces {
    int Help = 0;        // HelpContext: the last page that answers stays
    int Layout = 0;      // PanelLayout: each request is laid out after the one before
    int StartView = 0;   // StartView: each turns and zooms after the one before
};

// Every member but Name may be empty: the topic then takes no part in it.
struct SceneTopicRecord {
    const char* Name;   // the topic, for people reading the lists
    SceneTopicPlaces Places{};
    // The scene kinds the topic shows. The window asks the record whose kinds
    // hold SceneKind for the members of the scene below; no two records share
    // a kind.
    std::span<const TSceneKind> Kinds{};

    // --- rules by the open topic window, asked of every record ----------------------------
    // The help page of the panel while the topic's window is open, or 0.
    int (*HelpContext)() = nullptr;
    // Whether the panel offers "Rel. rotation" (any record that answers yes shows it).
    bool (*OffersRelativeRotation)() = nullptr;
    // The lower panel the topic's window asks for, laid out when the panel is created.
    ScenePanelRequest (*PanelLayout)() = nullptr;
    // The start view of a relative rotation: turns and zooms the arrays on
    // the first paint of a window opened to turn relatively.
    void (*StartView)() = nullptr;
    // Whether the relative rotation started with the window turns about the
    // vertical axis from the start (any record that answers yes).
    bool (*TurnsRelativelyAtStart)() = nullptr;
    // The range bar moved: the topic fits its scene to the new range.
    void (*RangeChanged)() = nullptr;
    // The function picker the topic's window offers (the first record that
    // offers one shows the panel's "f" button).
    const SceneFunctionPicker* FunctionPicker = nullptr;

    // --- the scene, asked of the record of the current kind --------------------------------
    int ClientHeight = 0;            // the panel's client height; 0: the window's own
    bool HidesStretchBars = false;   // the panel shows neither stretch bar nor its label (the build reads neither)
    bool IntegralAxes = false;       // the axes are those of the 3D integrals
    // Whether a change of bar 1 or 2 while the window opens leaves the scene alone.
    bool (*QuietWhileOpening)(int bar) = nullptr;
    // The panel's caption; empty or no member: the caption of the kind.
    QString (*PanelCaption)() = nullptr;
    // Whether the second bar sets the parameter p (its label then shows p).
    bool (*ParameterBar)() = nullptr;
    // The window created (before its layout), shown, and closing.
    void (*WindowCreated)() = nullptr;
    void (*WindowShown)() = nullptr;
    void (*WindowClosing)() = nullptr;
    // "Show tools" of the panel.
    void (*ShowTools)() = nullptr;
    // Builds the scene's arrays after the frame and the axes.
    SceneBuildOutcome (*Build)(const ScenePicture& picture, const ScenePanelValues& panel) = nullptr;
    // Draws the scene with its renderers and colours.
    void (*Draw)(Bitmap& picture) = nullptr;
    // The arrays the rotation loop moves after the frame and the axes, in order.
    void (*AddArrays)(std::vector<SegmentSpan>& arrays) = nullptr;
    // The full redraw draws the scene before the axes, not after them.
    bool DrawnBeneathAxes = false;
    // Whether the scene is filled now: the redraw then draws the frame
    // through the scene renderer before the line frame, and the axes once
    // more over the scene; each frame of the rotation loop draws the
    // rendered frame before the scene and the frame edges in front and the
    // axes over it (the cover pass).
    bool (*Filled)() = nullptr;
    // While filled, the rotation loop leaves out the line frame before the scene.
    bool LoopSkipsLineFrameWhenFilled = false;
    // What the 3D options ask of the topic's window: its fill box, its
    // choices and marks, the polyhedra ticked (the object colours offered).
    SceneOptionsTopic (*OptionsTopic)() = nullptr;
    // Turns the scene, frame and axes before the frame is drawn on the
    // redraw that opens the window (the frame is then drawn after it).
    void (*OpeningTurn)() = nullptr;
};

// Lists a record in the window's cascades. Each record file defines one
// beside every record, at namespace scope:
//     const SceneTopicRegistration kXSceneRegistration{kXScene};
class SceneTopicRegistration {
public:
    explicit SceneTopicRegistration(const SceneTopicRecord& record);
};

}  // namespace kv
