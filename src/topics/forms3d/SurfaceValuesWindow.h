// "Function values" of the surfaces: a table of z = f(x,y) of the explicit
// surfaces window, or of one component of the parametric surfaces window,
// over a rectangular grid.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

class SurfaceValuesWindow : public Form {
public:
    explicit SurfaceValuesWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Schliessen1 = nullptr, *Drucken1 = nullptr, *Druckvorschau1 = nullptr, *N1 = nullptr,
             *Kopieren1 = nullptr, *Fensterdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox3 = nullptr, *GroupBox2 = nullptr;
    Label* Lbl_Oben = nullptr;
    Edit* Ed_Formel = nullptr;
    Label *Lbl_VonX = nullptr, *Lbl_BisX = nullptr, *Lbl_VonY = nullptr, *Lbl_BisY = nullptr;
    MaskEdit *Ed_Von_X = nullptr, *Ed_Bis_X = nullptr, *Ed_Von_Y = nullptr, *Ed_Bis_Y = nullptr;
    Label* Lbl_Schritt = nullptr;
    ComboBox* Cb_Schrittweite = nullptr;
    Label *Lbl_Links = nullptr, *Lbl_Mitte = nullptr, *Lbl_Rechts = nullptr;
    ListBox* Lb_Werte = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    std::uint8_t ValueTableBusy = 0;    // 1 while a calculation runs
    std::uint8_t ValueTableAbort = 0;   // a key or a close asked the calculation to stop

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_FertigClick(QObject* Sender);
    void RangeEditExit(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    std::vector<MaskEdit*> RangeEdits() const;

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    // The window belongs to the parametric surfaces (else to the explicit ones).
    bool Parametric() const;
    int HelpContextOfCaller() const;
};

inline constinit SurfaceValuesWindow* gSurfaceValuesWindow = nullptr;

}  // namespace kv
