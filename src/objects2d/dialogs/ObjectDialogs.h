// Entry points of the object dialogs of the plane construction: one modal
// dialog per object kind that creates a new object or, with ObjectEditMode
// set by the opener, edits the object at the kind's LastIndex<KIND>.
//
// The opener owns the hand-shake: it clears ObjectDialogCancelled (and, for
// an edit, sets ObjectEditMode, ChooseForProperties, EditSavedLastIndex and
// points LastIndex<KIND> at the object) before the call, and reads
// ObjectDialogCancelled, ObjectDataChanged and the last entry of ObjectNames
// after it. Each call creates the kind's form when its form variable is
// null and shows it modally; the form releases itself when it closes.
#pragma once
#include <QStringView>

namespace kv {

// The point dialog (kind PKT).
void ShowPointDialog();
// The straight line dialogs: kind "GPE", "GHE", "GVE", "GSE" or "GTE".
// Any other code opens nothing.
void ShowLineDialog(QStringView kind);
// The circle dialogs: kind "KRE", "KRV", "KDP" or "KKO". Any other code
// opens nothing.
void ShowCircleDialog(QStringView kind);
// The circle section, circular arc and circle segment dialogs: kind "KRA",
// "KRB" or "KRS". Any other code opens nothing.
void ShowCirclePartDialog(QStringView kind);
// The rectangle dialog (kind REC).
void ShowRectangleDialog();
// The triangle dialog (kind DRE).
void ShowTriangleDialog();
// The ellipse dialog (kind ELL).
void ShowEllipseDialog();
// The regular polygon dialog (kind VIE).
void ShowRegularPolygonDialog();
// The arrow, double arrow and line segment dialogs: kind "PFE", "PFD" or
// "STR". Any other code opens nothing.
void ShowArrowDialog(QStringView kind);
// The range dialogs: kind "BHO" or "BVE". Any other code opens nothing.
void ShowRangeDialog(QStringView kind);
// The text dialogs: kind "TEE" (text) or "TME" (text field). Any other code
// opens nothing.
void ShowTextDialog(QStringView kind);
// The series dialogs: kind "LFO", "PFO", "POL", "PLY" or "PUF". Any other
// code opens nothing.
void ShowSeriesDialog(QStringView kind);

// True when the dialog of the three-letter kind code is built; the graph
// window keeps the creation and property commands of the other kinds
// disabled.
bool HasObjectDialog(QStringView kind);
// Opens the dialog of any kind for which HasObjectDialog is true; nothing
// for the others.
void ShowObjectDialog(QStringView kind);

}  // namespace kv
