// The parameter form of the theorems on the right triangle in a semicircle:
// a scroll bar for the size of the figure, switches for its point labels,
// "&Point" for typed coordinates and "&Hide". A tool window that stays on
// top beside the graph; every change redraws the topic through the graph
// window and then writes the size into Label2.
#pragma once
#include <QString>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

struct TheoremFormDesign {
    const char* name;          // object name, "Form254"
    const char16_t* caption;
    const char16_t* sizeLabel;   // caption of Label1
    int min, max, position;      // Scr_Radius
    const char16_t* coordinates;   // caption of Chb_Koord
    const char16_t* sides;         // caption of Chb_Seiten; nullptr: the form has none
    bool diameter;                 // Label2 shows AB = 2 r instead of r
};

class TheoremParameterForm : public Form {
public:
    TheoremParameterForm(QWidget* parent, const TheoremFormDesign& design);

    Panel* Panel1 = nullptr;
    Bevel* Bevel1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr;
    ScrollBar* Scr_Radius = nullptr;
    CheckBox *Chb_Punkte = nullptr, *Chb_Koord = nullptr, *Chb_Seiten = nullptr;
    SpeedButton* bsSkinSpeedButton1 = nullptr;   // "&Point"
    SpeedButton* bsSkinSpeedButton2 = nullptr;   // "&Hide"

    // The size of the figure the scroll bar sets, as Label2 shows it.
    QString SizeText() const;

    void Scr_RadiusChange(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);   // "&Hide"
    void Button1Click(QObject* Sender);        // "&Point"

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    bool diameter_;
};

}  // namespace kv
