// "Options": the pens of the auxiliary lines and of the reflection line, the
// reference points and their brush colour, as the construction draws them.
// OK applies the choices (and stores them with "Save options"), "&Origin
// state" stores and applies the factory values, Cancel changes nothing.
#pragma once
#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

inline constexpr int kConstructionOptionsHelpContext = 1972;

class ConstructionOptionsDialog : public Form {
public:
    explicit ConstructionOptionsDialog(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox *GroupBox3 = nullptr, *GroupBox2 = nullptr;
    Label *Lbl_Hilfslinie = nullptr, *Lbl_Spiegel = nullptr, *Lbl_Fuell = nullptr;
    ComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    BitBtn *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    Panel *Pan_Col = nullptr, *Pan_Col_Spiegel = nullptr, *Pan_Hilfspkt = nullptr, *Panel1 = nullptr;
    CheckBox *Chb_Refpkt = nullptr, *Chb_Speichern = nullptr;
    BitBtn *Btn_Ok = nullptr, *Btn_Abbruch = nullptr, *Btn_Urzustand = nullptr;
    ColorDialog* ColorDialog1 = nullptr;

    void Combo1Exit(QObject* Sender);
    void Combo2Exit(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void Btn_OkClick(QObject* Sender);
    void Btn_UrzustandClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    // Closes the window with a modal result (or closes it when not modal).
    void CloseWith(int result);
    // Runs the colour dialog; true and the colour when it was confirmed.
    bool ChooseColour(TColor& colour);

    TColor NewHelplineColor = 0, NewMirrorLineColor = 0, NewReferencePointColor = 0;
    std::uint8_t NewHelplinePenStyle = 0, NewHelplineWidth = 1, NewMirrorLinePenStyle = 0, NewMirrorLineWidth = 1;
};

inline constinit ConstructionOptionsDialog* gConstructionOptionsDialog = nullptr;

}  // namespace kv
