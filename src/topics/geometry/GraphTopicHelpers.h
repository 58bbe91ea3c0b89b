// The helpers the graph topic records of this folder share.
#pragma once

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/TriangleLegends.h"
#include "topics/geometry/RightTriangleWindow.h"
#include "topics/geometry/GeneralTriangleWindow.h"

namespace kv {

// A triangle window offers the text toggle while one of its construction
// lines is shown.
template <class F>
bool TriangleLinesShown(const F& form) {
    using captions::Checked;
    return Checked(form.Chb_W) || Checked(form.Chb_S) || Checked(form.Chb_Ankreise) || Checked(form.Chb_In) ||
           Checked(form.Chb_Um) || Checked(form.Chb_M);
}

// What the legends take from the windows.
inline bool BoxChecked(const Form& form, const char* name) {
    if (auto* box = form.findChild<CheckBox*>(QString::fromLatin1(name))) return box->Checked();
    if (auto* radio = form.findChild<RadioButton*>(QString::fromLatin1(name))) return radio->Checked();
    return false;
}

// A triangle window's switches and the texts of all its edits and labels.
inline TriangleLegendWindow ReadTriangleLegendWindow(const Form& form) {
    TriangleLegendWindow w;
    w.Open = true;
    w.Fill = BoxChecked(form, "Chb_Color");
    w.Values = BoxChecked(form, "Chb_Werte");
    w.Excircles = BoxChecked(form, "Chb_Ankreise");
    w.ThreePoints = BoxChecked(form, "Rg_Drei_Punkte");
    w.ByElements = BoxChecked(form, "Rg_Linie_Winkel");
    const char* lines[] = {"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H", "Chb_M"};
    for (std::size_t k = 0; k < w.Lines.size(); ++k) w.Lines[k] = BoxChecked(form, lines[k]);
    for (const Edit* edit : form.findChildren<Edit*>()) w.Texts.insert(edit->objectName(), edit->Text());
    for (const Label* label : form.findChildren<Label*>()) w.Texts.insert(label->objectName(), label->Caption());
    return w;
}

// The excircle centres both triangle windows list.
inline void ReadExcentres(TriangleLegendValues& v) {
    v.ExcentreX = {ExcircleCentreAX, ExcircleCentreCX, ExcircleCentreBX};
    v.ExcentreY = {ExcircleCentreAY, ExcircleCentreCY, ExcircleCentreBY};
}

}  // namespace kv
