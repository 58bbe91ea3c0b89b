// Reading the topic forms for the view presets.
#include "graph2d/window/TopicForms.h"

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// The number in a display-interval edit, or the message of the conversion
// error the layout reports for it.
void ReadBound(const Edit* edit, double& value, QString& error) {
    try {
        value = static_cast<double>(StrToFloat(Trim(edit->Text())));
    } catch (const ConvertError& e) {
        value = 0;
        error = e.Message();
    }
}

}  // namespace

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
        forms.Form108RangeEdits = true;
        ReadBound(Form108->Ed_Darst_Von, forms.Form108From, forms.Form108FromError);
        ReadBound(Form108->Ed_Darst_Bis, forms.Form108To, forms.Form108ToError);
        forms.Form108RangeValid = forms.Form108FromError.isEmpty() && forms.Form108ToError.isEmpty();
    }
    return forms;
}

}  // namespace kv
