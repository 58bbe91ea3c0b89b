// "Statistical analysis of measured values": the class-width panel of the
// histogram with a variable class width. Its scroll bar sets the class width
// (position / 100); its boxes switch the marks of the bars and the texts of
// the results. Every change redraws the graph window.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

class MeasuredValuesPanel : public Form {
public:
    explicit MeasuredValuesPanel(QWidget* parent = nullptr);

    Panel* Panel1 = nullptr;
    Label* Label2 = nullptr;   // "Class width:"
    Label* Label1 = nullptr;   // the class width, two decimals
    ScrollBar* Scr_Klassenbreite = nullptr;
    CheckBox* Chb_Werte = nullptr;    // "Mark bars"
    CheckBox* CheckBox1 = nullptr;    // "Show values"
    SpeedButton* Btn_Hide = nullptr;  // "&Hide"

    // The class width the scroll bar sets.
    double ClassWidth() const { return Scr_Klassenbreite->Position() / 100.0; }

    void Scr_KlassenbreiteChange(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void Btn_HideClick(QObject* Sender);

protected:
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
};

inline constinit MeasuredValuesPanel* gMeasuredValuesPanel = nullptr;

}  // namespace kv
