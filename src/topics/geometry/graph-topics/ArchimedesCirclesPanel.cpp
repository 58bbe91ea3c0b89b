#include "topics/geometry/graph-topics/ArchimedesCirclesPanel.h"

#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr TheoremFormDesign kArchimedesCircles{"Form259", u"Archimedes' circles", u"Line segment:", 10, 300, 80,
                                               u"Coordinates", nullptr, true};
}

ArchimedesCirclesPanel::ArchimedesCirclesPanel(QWidget* parent) : TheoremParameterForm(parent, kArchimedesCircles) {
    // The switch of the centres takes the row below the coordinates; the
    // buttons move down by one row with the form's lower edge.
    constexpr int kRow = 20;
    SetClientSize(ClientWidth(), ClientHeight() + kRow);
    Chb_MP = Make<CheckBox>(Panel1, "Chb_MP", {16, 112, 200, 18}, QStringLiteral("Center points"));
    Chb_MP->SetChecked(true);
    Chb_MP->OnClick = [this](QObject* s) { Scr_RadiusChange(s); };
    for (SpeedButton* button : {bsSkinSpeedButton1, bsSkinSpeedButton2}) button->SetTop(button->Top() + kRow);
}

}  // namespace kv
