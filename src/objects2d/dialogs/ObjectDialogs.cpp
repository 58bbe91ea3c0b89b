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
#include "objects2d/dialogs/Unit141.h"
#include "objects2d/dialogs/Unit142.h"
#include "objects2d/dialogs/Unit143.h"
#include "objects2d/dialogs/Unit147.h"
#include "objects2d/dialogs/SeriesDialogs.h"
#include "objects2d/dialogs/Unit148.h"

namespace kv {

namespace {

template <class F>
void OpenModal(F*& form) {
    CreateFormIfNeeded(form);
    ShowFormModal(form, 1);
}

}  // namespace

void ShowPointDialog() { OpenModal(Form148); }

void ShowLineDialog(QStringView kind) {
    if (kind == u"GPE") OpenModal(Form135);
    else if (kind == u"GHE") OpenModal(Form136);
    else if (kind == u"GVE") OpenModal(Form137);
    else if (kind == u"GSE") OpenModal(Form138);
    else if (kind == u"GTE") OpenModal(Form139);
}

void ShowCircleDialog(QStringView kind) {
    if (kind == u"KRE") OpenModal(Form152);
    else if (kind == u"KRV") OpenModal(Form146);
    else if (kind == u"KDP") OpenModal(Form151);
    else if (kind == u"KKO") OpenModal(Form153);
}

void ShowCirclePartDialog(QStringView kind) {
    if (kind == u"KRA") OpenModal(Form150);
    else if (kind == u"KRB") OpenModal(Form165);
    else if (kind == u"KRS") OpenModal(Form155);
}

void ShowRectangleDialog() { OpenModal(Form141); }

void ShowTriangleDialog() { OpenModal(Form142); }

void ShowEllipseDialog() { OpenModal(Form147); }

void ShowRegularPolygonDialog() { OpenModal(Form143); }

void ShowArrowDialog(QStringView kind) {
    if (kind == u"PFE") OpenModal(Form154);
    else if (kind == u"PFD") OpenModal(Form163);
    else if (kind == u"STR") OpenModal(Form161);
}

void ShowRangeDialog(QStringView kind) {
    if (kind == u"BHO") OpenModal(Form140);
    else if (kind == u"BVE") OpenModal(Form160);
}

void ShowTextDialog(QStringView kind) {
    if (kind == u"TEE") OpenModal(Form149);
    else if (kind == u"TME") OpenModal(Form156);
}

void ShowSeriesDialog(QStringView kind) {
    if (kind == u"LFO") OpenModal(Form144);
    else if (kind == u"PFO") OpenModal(Form162);
    else if (kind == u"POL") OpenModal(Form145);
    else if (kind == u"PLY") OpenModal(Form164);
    else if (kind == u"PUF") OpenModal(Form158);
}

bool HasObjectDialog(QStringView kind) {
    for (const char16_t* code : {u"PKT", u"GPE", u"GHE", u"GVE", u"GSE", u"GTE", u"KRE", u"KRV", u"KDP", u"KKO",
                                 u"KRA", u"KRB", u"KRS", u"DRE", u"REC", u"ELL", u"VIE", u"BHO", u"BVE",
                                 u"PFD", u"PFE", u"STR", u"TEE", u"TME",
                                 u"LFO", u"PFO", u"PLY", u"POL", u"PUF"})
        if (kind == QStringView(code)) return true;
    return false;
}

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
