// The rules of the 3D window's controls apart from the window: the stretch
// factor of a scroll bar position, the steps of the parameter bar, the view
// commands the rotation loop applies, and the captions by scene kind.
#pragma once
#include <QString>
#include <cstdint>

#include "view3d/state/SceneKinds.h"

namespace kv {

// The stretch factor of a stretch bar position 0..200: P/100 up to 100,
// (P-100)/5+1 up to 139, (P-100)/4+1 above.
double StretchFactor(int position);

// The number of parameter steps from `from` while below `to`, added up in
// steps of `step` as the bar's set-up does; 0 when the step cannot reach the
// end (a step of 0 or less, or a count that would run past kMaxParameterSteps).
int ParameterStepCount(double from, double to, double step);
inline constexpr int kMaxParameterSteps = 100000;

// p at a parameter bar position.
double ParameterValue(int position, double step, double start);

// What the rotation loop does with a view command.
enum class ViewOperation : std::uint8_t { None, Scale, Rotate, Translate };
struct ViewCommand {
    ViewOperation Operation = ViewOperation::None;
    double Factor = 1;                 // Scale
    int StepX = 0, StepY = 0, StepZ = 0;   // Rotate: table steps; Translate: the move
};
// Absolute commands 1..14 (zoom, turn, move); any other code does nothing.
ViewCommand AbsoluteViewCommand(std::int32_t code);
// Relative rotation commands 1..6.
ViewCommand RelativeViewCommand(std::int32_t code);

// The command a key sets on the panel: Ctrl or Alt alone with X, Y or Z. With
// the relative buttons shown it is a relative command; `integrals` permutes
// the rows as the integrals scene labels them. 0 for any other key.
std::int32_t KeyRotationCommand(std::uint16_t key, std::uint8_t shift, bool relative, bool integrals);

// The panel caption of a scene kind.
QString PanelCaption(TSceneKind kind);

// The picture caption of a scene kind whose caption needs no topic window:
// stem + R + " <= X, Y, Z <= " + R + "    1 unit = " + U with the axes shown,
// the frame stem with the frame only, else the plain text. An empty text for
// a kind without such a caption.
QString PictureCaption(TSceneKind kind, double range, bool axesShown, bool frameShown);

// Whether the picture caption of a kind shows AxisExtent as its range (the
// line, plane, self-built, grid and paraboloid scenes); otherwise it shows
// AxisLabelRange.
bool CaptionRangeIsAxisExtent(TSceneKind kind);

// A range as captions write it: fixed-point with three decimals.
QString CaptionNumber(double value);

}  // namespace kv
