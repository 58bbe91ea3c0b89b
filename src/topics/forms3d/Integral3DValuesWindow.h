// "Function values" of the 3D integrals window: the radius of the solid of
// rotation along x, or the points of its circle at one x by the angle of
// rotation, in degrees or in radians.
#pragma once
#include <cstdint>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class Integral3DValuesWindow : public Form {
public:
    explicit Integral3DValuesWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Schliessen1 = nullptr, *Drucken1 = nullptr, *Druckvorschau1 = nullptr, *Kopieren1 = nullptr,
             *Fensterdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    Label* Lbl_Funktion = nullptr;
    Edit* Ed_Formel = nullptr;
    Label *Lbl_Von = nullptr, *Lbl_Bis = nullptr, *Lbl_Schritt = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    ComboBox* Cb_Schrittweite = nullptr;
    Label *Lbl_X = nullptr, *Lbl_Phi1 = nullptr, *Lbl_Phi2 = nullptr, *Lbl_Phi_Oben = nullptr, *Lbl_Klammer = nullptr;
    MaskEdit* Ed_X = nullptr;
    Label *Lbl_Links = nullptr, *Lbl_Mitte = nullptr, *Lbl_Rechts = nullptr;
    ListBox* Lb_Werte = nullptr;
    Label *Lbl_Radius = nullptr, *Lbl_Rad = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    std::uint8_t Busy = 0;
    std::uint8_t AbortRequested = 0;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_FertigClick(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void NumberEditExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildControls();
    void ShowRows(const QStringList& lines);
};

inline constinit Integral3DValuesWindow* gIntegral3DValuesWindow = nullptr;

}  // namespace kv
