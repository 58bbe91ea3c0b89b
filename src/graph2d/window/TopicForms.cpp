// Reading the topic forms for the view presets.
#include "graph2d/window/TopicForms.h"

#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

ViewPresetForms CurrentViewPresetForms() {
    ViewPresetForms forms;
    forms.Form11 = Form11;
    forms.Form22 = Form22;
    forms.Form26 = Form26;
    forms.Form28 = Form28;
    forms.Form29 = Form29;
    forms.Form30 = Form30;
    forms.Form32 = Form32;
    forms.Form71 = Form71;
    forms.Form87 = Form87;
    forms.Form99 = Form99;
    forms.Form108 = Form108;
    forms.Form115 = Form115;
    forms.Form220 = Form220;
    if (Form115 && Form115->Ed_Analyse) forms.Form115Analyse = Trim(Form115->Ed_Analyse->Text());
    if (Form108 && Form108->Ed_Darst_Von && Form108->Ed_Darst_Bis) {
        long double from = 0, to = 0;
        forms.Form108RangeValid = TryStrToFloat(Trim(Form108->Ed_Darst_Von->Text()), from) &&
                                  TryStrToFloat(Trim(Form108->Ed_Darst_Bis->Text()), to);
        forms.Form108From = static_cast<double>(from);
        forms.Form108To = static_cast<double>(to);
    }
    return forms;
}

}  // namespace kv
