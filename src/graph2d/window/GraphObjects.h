// What the 2D graph window asks of the objects of the plane construction.
// The objects live above the window (objects2d): they fill one set of hooks
// at load (GraphObjectRegistration), and the window, its mouse handlers and
// its painters call GraphObjects() where they hand a paint, a click or a drag
// to the objects or ask whether there are any. Every hook is set: while no
// objects are registered the window sees an empty construction (no object
// list, nothing grabbed, nothing drawn, no palette).
#pragma once
#include "platform/ui/Events.h"

namespace kv {

class Canvas;
class Form;
class GraphWindow;

struct GraphObjectHooks {
    // The number of objects in the construction, or -1 while the program
    // holds no object list.
    int (*Count)() = [] { return -1; };
    // Whether an object changed since the construction was loaded or saved.
    bool (*Modified)() = [] { return false; };
    // Empties the construction. With refresh false it touches no window; with
    // refresh true it also commits the undo marks, puts the graph window into
    // the no-object command state and repaints it.
    void (*ClearAll)(bool refresh) = [](bool) {};

    // The object palette of the construction with objects, which the window
    // creates, places and releases with the parameter forms: the palette
    // while it exists (else nullptr), creating it unless it exists, and
    // releasing it.
    Form* (*Palette)() = [] { return static_cast<Form*>(nullptr); };
    void (*CreatePalette)() = [] {};
    void (*ReleasePalette)() = [] {};

    // The context menu of the paint box (PopupMenu1): builds its items when
    // the window builds its menus; after a right press that grabbed an
    // object picker, shows the items for the grabbed object's kind; and at
    // the right release of that press opens the menu at paint-box pixel
    // (X, Y) and returns true, or returns false when no object is grabbed.
    void (*BuildContextMenu)(GraphWindow& form) = [](GraphWindow&) {};
    void (*ShowContextItems)(GraphWindow& form) = [](GraphWindow&) {};
    bool (*OpenContextMenu)(GraphWindow& form, int X, int Y) = [](GraphWindow&, int, int) { return false; };

    // The object pickers: lets every grabbed picker go; grabs the first
    // picker within the snap range of a press at picker pixel (px, py), x
    // counted from the plot's left edge, and returns whether one was hit;
    // recomputes their pixel positions for the view of the current paint.
    void (*ResetPickers)() = [] {};
    bool (*HitTestPickers)(int px, int py) = [](int, int) { return false; };
    void (*UpdatePickerPositions)() = [] {};
    // One mouse move at paint-box pixel (X, Y) with the object layer W by H
    // pixels: drags the grabbed object picker and returns true (the caller
    // redraws the object layer), or returns false when none is grabbed.
    bool (*DragPicker)(int X, int Y, int W, int H) = [](int, int, int, int) { return false; };
    // The objects' end of a mouse release: a left release writes a dragged
    // picker back into its object and redraws (true when one was grabbed),
    // and every release keeps, marks or dismantles the object snap range.
    bool (*FinishMouseOperation)(GraphWindow& form, MouseButton button) = [](GraphWindow&, MouseButton) { return false; };
    // The pickers of every visible object on the object layer, in the
    // kinds' order (the topic redraw, while the object pickers are shown).
    void (*DrawPickers)() = [] {};

    // The construction pass of the illustration painter on the canvas of
    // the object layer.
    void (*Paint)(Canvas& layer) = [](Canvas&) {};
};

// The hooks the objects registered, or the empty construction's.
const GraphObjectHooks& GraphObjects();

// Registers the objects' hooks; defined once, at namespace scope, beside
// the hooks:
//     const GraphObjectRegistration kGraphObjectRegistration{kGraphObjectHooks};
// The hooks must outlive every call.
class GraphObjectRegistration {
public:
    explicit GraphObjectRegistration(const GraphObjectHooks& hooks);
};

}  // namespace kv
