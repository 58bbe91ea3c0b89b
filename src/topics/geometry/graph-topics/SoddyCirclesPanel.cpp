/*
 * Extends the common points form by a fill box, making room for it below the coordinates box, and
 * reads the three boxes back as figure options.
 */
#include "topics/geometry/graph-topics/SoddyCirclesPanel.h"

#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kSoddy{"Form261", u"Soddy circles", u"Coordinates", false, u"&Points", 0};
// The room the third box takes under the other two.
constexpr int kBoxRow = 22;
}  // namespace

SoddyCirclesPanel::SoddyCirclesPanel(QWidget* parent) : PointsParameterForm(parent, kSoddy) {
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {16, Chb_Koord->Top() + kBoxRow, 200, 18},
                                 QStringLiteral("Fill circles"));
    // Checked before OnClick is assigned, so this initial state does not run the handler set
    // below.
    Chb_Fuellen->SetChecked(true);
    for (SpeedButton* button : {bsSkinSpeedButton1, bsSkinSpeedButton2}) button->SetTop(button->Top() + kBoxRow);
    SetClientSize(ClientWidth(), ClientHeight() + kBoxRow);
    Chb_Fuellen->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
}

SoddyFigureOptions CurrentSoddyFigureOptions() {
    // Painting can ask for options while no form exists; the defaults of SoddyFigureOptions then
    // apply.
    if (!gSoddyCirclesPanel) return {};
    return {gSoddyCirclesPanel->Chb_Punkte->Checked(), gSoddyCirclesPanel->Chb_Koord->Checked(), gSoddyCirclesPanel->Chb_Fuellen->Checked()};
}

}  // namespace kv
