// Entry points of the object dialogs: create the kind's form when needed
// and show it modally.
#include "objects2d/dialogs/ObjectDialogs.h"

#include "objects2d/dialogs/ArrowDialogs.h"
#include "objects2d/dialogs/CircleDialogs.h"
#include "objects2d/dialogs/CircleSectionDialogs.h"
#include "objects2d/dialogs/CircleSegmentDialog.h"
#include "objects2d/dialogs/LineDialogs.h"
#include "objects2d/dialogs/RangeDialogs.h"
#include "objects2d/dialogs/TextDialogs.h"
#include "objects2d/dialogs/RectangleObjectDialog.h"
#include "objects2d/dialogs/TriangleObjectDialog.h"
#include "objects2d/dialogs/RegularPolygonObjectDialog.h"
#include "objects2d/dialogs/EllipseObjectDialog.h"
#include "objects2d/dialogs/SeriesDialogs.h"
#include "objects2d/dialogs/PointObjectDialog.h"

namespace kv {

namespace {

// Takes the form variable by reference, so a form made by CreateFormIfNeeded is stored in the
// global the caller named, and the next call finds it there if it is still set. The template lets
// one body serve every form class. Nothing here touches the form after ShowFormModal returns, and
// nothing should: the form releases itself on closing.
template <class F>
void OpenModal(F*& form) {
    CreateFormIfNeeded(form);
    ShowFormModal(form, 1);
}

}  // namespace

void ShowPointDialog() { OpenModal(gPointObjectDialog); }

void ShowLineDialog(QStringView kind) {
    if (kind == u"GPE") OpenModal(gTwoPointLineDialog);
    else if (kind == u"GHE") OpenModal(gHorizontalLineDialog);
    else if (kind == u"GVE") OpenModal(gVerticalLineDialog);
    else if (kind == u"GSE") OpenModal(gPointsLineDialog);
    else if (kind == u"GTE") OpenModal(gSlopeLineDialog);
}

// Shares the first letter K with ShowCirclePartDialog, and KRE and KRV even share KR with its
// codes, so the full code decides which of the two functions can open a form.
void ShowCircleDialog(QStringView kind) {
    if (kind == u"KRE") OpenModal(gCentreRadiusCircleDialog);
    else if (kind == u"KRV") OpenModal(gVectorCircleDialog);
    else if (kind == u"KDP") OpenModal(gThreePointCircleDialog);
    else if (kind == u"KKO") OpenModal(gCoordinateCircleDialog);
}

void ShowCirclePartDialog(QStringView kind) {
    if (kind == u"KRA") OpenModal(gCircleSectionObjectDialog);
    else if (kind == u"KRB") OpenModal(gCircularArcObjectDialog);
    else if (kind == u"KRS") OpenModal(gCircleSegmentObjectDialog);
}

void ShowRectangleDialog() { OpenModal(gRectangleObjectDialog); }

void ShowTriangleDialog() { OpenModal(gTriangleObjectDialog); }

void ShowEllipseDialog() { OpenModal(gEllipseObjectDialog); }

void ShowRegularPolygonDialog() { OpenModal(gRegularPolygonObjectDialog); }

// STR, the line segment, belongs here and not in ShowLineDialog, whose codes begin with G.
void ShowArrowDialog(QStringView kind) {
    if (kind == u"PFE") OpenModal(gArrowDialog);
    else if (kind == u"PFD") OpenModal(gDoubleArrowDialog);
    else if (kind == u"STR") OpenModal(gSegmentDialog);
}

void ShowRangeDialog(QStringView kind) {
    if (kind == u"BHO") OpenModal(gHorizontalRangeDialog);
    else if (kind == u"BVE") OpenModal(gVerticalRangeDialog);
}

void ShowTextDialog(QStringView kind) {
    if (kind == u"TEE") OpenModal(gTextObjectDialog);
    else if (kind == u"TME") OpenModal(gTextFieldObjectDialog);
}

// POL and PLY are easily swapped: POL opens the polyline, PLY the polygon. The regular polygon is
// a separate kind, VIE, with its own function.
void ShowSeriesDialog(QStringView kind) {
    if (kind == u"LFO") OpenModal(gLineSeriesDialog);
    else if (kind == u"PFO") OpenModal(gArrowSeriesDialog);
    else if (kind == u"POL") OpenModal(gPolylineDialog);
    else if (kind == u"PLY") OpenModal(gPolygonObjectDialog);
    else if (kind == u"PUF") OpenModal(gPointSeriesDialog);
}

// Compares whole codes, case included, so "gpe" or an empty kind gives false. The list repeats the
// codes spread over the Show functions: a new kind needs an entry here, a branch in
// ShowObjectDialog and, for a grouped kind, one in its group's function. With an entry here alone,
// the kind counts as available but its command opens nothing.
bool HasObjectDialog(QStringView kind) {
    for (const char16_t* code : {u"PKT", u"GPE", u"GHE", u"GVE", u"GSE", u"GTE", u"KRE", u"KRV", u"KDP", u"KKO",
                                 u"KRA", u"KRB", u"KRS", u"DRE", u"REC", u"ELL", u"VIE", u"BHO", u"BVE",
                                 u"PFD", u"PFE", u"STR", u"TEE", u"TME",
                                 u"LFO", u"PFO", u"PLY", u"POL", u"PUF"})
        if (kind == QStringView(code)) return true;
    return false;
}

// The order of the tests matters for K: the three circle parts must be caught before the general K
// test. Otherwise KRA would reach ShowCircleDialog, match none of its four codes and open nothing.
// The P codes are compared in full because they fan out to different functions: PKT to the point,
// PFE to the arrows, PFO to the series. An unknown code such as GXX still goes to ShowLineDialog,
// which ignores it.
void ShowObjectDialog(QStringView kind) {
    if (kind == u"PKT") ShowPointDialog();
    else if (kind == u"ELL") ShowEllipseDialog();
    else if (kind == u"VIE") ShowRegularPolygonDialog();
    else if (kind.startsWith(u'G')) ShowLineDialog(kind);
    else if (kind == u"KRA" || kind == u"KRB" || kind == u"KRS") ShowCirclePartDialog(kind);
    else if (kind.startsWith(u'K')) ShowCircleDialog(kind);
    else if (kind == u"DRE") ShowTriangleDialog();
    else if (kind == u"REC") ShowRectangleDialog();
    else if (kind == u"BHO" || kind == u"BVE") ShowRangeDialog(kind);
    else if (kind == u"PFD" || kind == u"PFE" || kind == u"STR") ShowArrowDialog(kind);
    else if (kind == u"TEE" || kind == u"TME") ShowTextDialog(kind);
    else if (kind == u"LFO" || kind == u"PFO" || kind == u"POL" || kind == u"PLY" || kind == u"PUF")
        ShowSeriesDialog(kind);
}

}  // namespace kv
