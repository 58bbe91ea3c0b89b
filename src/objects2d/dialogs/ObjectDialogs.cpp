// Entry points of the object dialogs: create the kind's form when needed
// and show it modally.
#include "objects2d/dialogs/ObjectDialogs.h"

#include "objects2d/dialogs/CircleDialogs.h"
#include "objects2d/dialogs/LineDialogs.h"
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

void ShowSeriesDialog(QStringView kind) {
    if (kind == u"LFO") OpenModal(Form144);
    else if (kind == u"PFO") OpenModal(Form162);
    else if (kind == u"POL") OpenModal(Form145);
    else if (kind == u"PLY") OpenModal(Form164);
    else if (kind == u"PUF") OpenModal(Form158);
}

bool HasObjectDialog(QStringView kind) {
    for (const char16_t* code : {u"PKT", u"GPE", u"GHE", u"GVE", u"GSE", u"GTE", u"KRE", u"KRV", u"KDP", u"KKO",
                                 u"LFO", u"PFO", u"PLY", u"POL", u"PUF"})
        if (kind == QStringView(code)) return true;
    return false;
}

void ShowObjectDialog(QStringView kind) {
    if (kind == u"PKT") ShowPointDialog();
    else if (kind.startsWith(u'G')) ShowLineDialog(kind);
    else if (kind.startsWith(u'K')) ShowCircleDialog(kind);
    else if (kind == u"LFO" || kind == u"PFO" || kind == u"POL" || kind == u"PLY" || kind == u"PUF")
        ShowSeriesDialog(kind);
}

}  // namespace kv
