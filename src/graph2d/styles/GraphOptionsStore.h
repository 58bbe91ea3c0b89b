// Puts what the user set in a scaling settings dialog into effect for the
// graph on show: the topic's style record and its backup, the colour swatches
// of the open topic windows, Col.ini (only when the user asks to keep the
// options), the visible range and scales, and the graph window's switches.
#pragma once
#include <QString>
#include <cstdint>

#include "core/settings/GraphStyles.h"
#include "platform/gfx/Color.h"

namespace kv {

class Image;
class IniFile;

// The two scaling settings dialogs share the store; they differ in how the
// range edits are read and in a few sections and swatches.
enum class ScalingDialogKind : std::uint8_t { Linear, NonLinear };

// What the OK button of a scaling settings dialog hands over. The check boxes
// are updated in place where the store checks them on its own ("Scale" needs
// shown axes, "Inside" needs scale, labels and axes), so the dialog can show
// them as stored.
struct GraphOptionsChoice {
    ScalingDialogKind dialog = ScalingDialogKind::Linear;
    TopicGraphStyle working{};        // the dialog's working copy of the current record
    TColor rememberedAxisColour = 0;  // the last colour chosen with "A&xis colour"
    TColor insideAxisColour = 0;      // the colour of the axis swatch, used with "Inside"
    bool showValues = false;          // "Show values" of "Scale values"
    bool showAxes = false;            // "Show values" of the axis row
    bool scale = false;               // "Scale"
    bool mark = false;                // "Mark"
    bool grid = false;                // "Show grid"
    bool axesInFront = false;         // "In front"
    bool savePermanently = false;     // "Save options permanently"
    bool inside = false;              // "Inside"
    // The range edits as typed; an edit the user left alone gives the value
    // it was opened with in full. Linear: left, right and the third value
    // (their meaning follows AxisResolutionMode); non-linear: the four limits.
    QString edLi, edRe, edPar, edOb, edUnt;
};

enum class GraphOptionsOutcome : std::uint8_t {
    Stored,          // everything stored; the dialog closes and the graph repaints
    RangeRefused,    // a lower limit was not below its upper one: the dialog stays open
    NotANumber,      // a range edit holds no number: the dialog stays open
};

// Runs the OK of a scaling settings dialog. The style part (record, backup,
// swatches, Col.ini) is stored before the range is checked, so a refused range
// keeps it; the range, scales and switches change only when the range is
// accepted. Refusals show their message and return without closing anything.
GraphOptionsOutcome StoreGraphOptions(GraphOptionsChoice& choice);

// Writes a style record into a section of the ini file: "Color"n, "Style"n
// (the stored pen style code; a byte outside 0..3 writes no key) and "Bold"n
// for slots 1..slotCount, then the seven switches ("KoordInnen" for the last) and
// "KoordCol". Write errors are dropped.
void WriteStyleSection(IniFile* ini, const QString& section, const TopicGraphStyle& record, int slotCount);

// The swatches a topic window shows of its style: fill colour `entry` of
// FillColours over the whole image, and the pen of slot 1..24 of the current
// style record. A missing image is left alone.
void PaintFillSwatch(Image* image, int entry);
void PaintPenSwatch(Image* image, std::uint8_t slot);

// The stored pen style code of a pen style byte (0 solid, 1 dashed, 2 dotted,
// 3 dash-dot); -1 for a byte outside 0..3.
int StoredPenStyleCode(std::uint8_t style);

}  // namespace kv
