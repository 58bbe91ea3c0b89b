// Paint program main window: tool choice and the mouse on the view, which
// draws figures or drags the floating selection.
#include <QGuiApplication>

#include "paint/PaintGeometry.h"
#include "paint/PaintSelection.h"
#include "paint/PaintTools.h"
#include "paint/ToolCursors.h"
#include "paint/PaintWindow.h"
#include "paint/PaintTextWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv::paint {

namespace {

// The mask removes any other flags from a ShiftState before it is compared. Left with Ctrl leaves
// ssLeft | ssCtrl, which is not equal to ssLeft, so OnlyLeft is false.
constexpr ShiftState kButtonsAndKeys = ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle;

// Exactly the left button held, no other button and no modifier key.
bool OnlyLeft(ShiftState shift) { return (shift & kButtonsAndKeys) == ssLeft; }
bool OnlyRight(ShiftState shift) { return (shift & kButtonsAndKeys) == ssRight; }

}  // namespace

// Shared by the tool buttons: the Tag of a button must hold the TPaintTool value of its tool, as
// it is cast without a check.
void THauptformular::tool_schereClick(QObject* Sender) {
    auto* button = qobject_cast<SpeedButton*>(Sender);
    if (!button) return;
    CurrentTool = static_cast<TPaintTool>(button->Tag());
    SetToolCursor();
}

void THauptformular::SetToolCursor() { blatt->setCursor(ToolCursor(CurrentTool)); }

// With a selection floating, a left press inside it only starts a drag. Any other press commits it
// and goes on to begin a new figure at the same point.
void THauptformular::blattMouseDown(QObject*, MouseButton Button, ShiftState, int X, int Y) {
    if (!Picture) return;
    if (SelectionActive) {
        PictureModified = true;
        ShowSelection();
        if (Button == MouseButton::Left && IsInsideSelection(X, Y, SelectionViewRect())) {
            // The flag keeps a second press from stacking another override cursor, as blattMouseUp
            // restores just one.
            if (!sizeAllCursor_) QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
            sizeAllCursor_ = true;
            // The anchor includes the scroll position. A press at X = 40 with HPos() = 100 stores
            // 140; a move to X = 45 then gives dx = 145 - 140 = 5.
            DragAnchorX = X + HPos();
            DragAnchorY = Y + VPos();
            return;
        }
        CommitSelection(HPos(), VPos());
    }
    PictureModified = true;
    // Has to come before any drawing, and after the commit above, so the saved state already
    // contains the committed selection.
    SaveUndo();
    PreparePictureCanvas(Button == MouseButton::Right);
    StartX = PressToPicture(X, HPos(), ZoomFactor, GridSize);
    StartY = PressToPicture(Y, VPos(), ZoomFactor, GridSize);
    EndX = StartX;
    EndY = StartY;
    if (CurrentTool == TPaintTool::Text) {
        CreateFormIfNeeded(Editor);
        Editor->ShowModal();
    }
}

void THauptformular::blattMouseMove(QObject*, ShiftState Shift, int X, int Y) {
    if (!Picture) return;
    if (SelectionActive && OnlyLeft(Shift)) {
        SelectionMoved = true;
        const int dx = X + HPos() - DragAnchorX;
        const int dy = Y + VPos() - DragAnchorY;
        PaintPictureOnView(SelectionViewRect().adjusted(1, 1, -1, -1));
        SelectionLeft += dx;
        SelectionTop += dy;
        // The anchor follows the mouse, so the next move adds only the distance since this one.
        DragAnchorX = X + HPos();
        DragAnchorY = Y + VPos();
        ShowSelection();
        return;
    }
    EndX = MoveToPicture(X, HPos(), ZoomFactor, GridSize);
    EndY = MoveToPicture(Y, VPos(), ZoomFactor, GridSize);
    anzeige->SetCaption(IntToStr(EndX) + QStringLiteral(" : ") + IntToStr(EndY));
    if (SelectionActive || !(OnlyLeft(Shift) || OnlyRight(Shift))) return;
    // The figure is drawn into the picture and shown by the repaint. Stroke tools keep it and
    // start the next piece where this one ended. For the others the second DrawShape, with the
    // same points, takes the preview back; the lasting figure comes in blattMouseUp.
    DrawShape();
    blattPaint(this);
    if (ToolDrawsStrokes(CurrentTool)) {
        StartX = EndX;
        StartY = EndY;
    } else {
        DrawShape();
    }
}

void THauptformular::blattMouseUp(QObject*, MouseButton, ShiftState, int X, int Y) {
    if (!Picture) return;
    if (SelectionActive) {
        ShowSelection();
        if (sizeAllCursor_) QGuiApplication::restoreOverrideCursor();
        sizeAllCursor_ = false;
        return;
    }
    EndX = MoveToPicture(X, HPos(), ZoomFactor, GridSize);
    EndY = MoveToPicture(Y, VPos(), ZoomFactor, GridSize);
    // The lasting figure is drawn in Copy mode, so this must be set before DrawShape. The Select
    // tool draws none, or its frame would stay in the picture.
    Picture->Canvas().Pen.Mode = PenMode::Copy;
    if (CurrentTool != TPaintTool::Select) DrawShape();
    blattPaint(this);
    if (CurrentTool == TPaintTool::Select) {
        // Must follow blattPaint, which would otherwise commit the new selection immediately.
        MakeSelection(HPos(), VPos());
        ShowSelection();
    }
}

}  // namespace kv::paint
