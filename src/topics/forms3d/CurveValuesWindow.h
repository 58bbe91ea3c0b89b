// "Function values" of the parametric curves window: the values x(k), y(k),
// z(k) in fixed steps of k over a range, stopped by any key.
#pragma once
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

// The four printed columns of the table (k, x, y, z), created with the window
// and freed when it closes.
inline constinit std::array<std::unique_ptr<QStringList>, 4> ParamCurveValueColumns{};

class CurveValuesWindow : public Form {
public:
    explicit CurveValuesWindow(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *Druckvorschau1 = nullptr, *N1 = nullptr,
             *InZwischenablagekopieren1 = nullptr, *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    PopupMenu* PopupPi = nullptr;
    MenuItem *NPi1 = nullptr, *NPi2 = nullptr, *NPi3 = nullptr, *NPi4 = nullptr, *NPi5 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Lbl_Oben = nullptr, *Lbl_Y_Text = nullptr, *Lbl_Z_Text = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_Z = nullptr;
    MaskEdit *Ed_Von_X = nullptr, *Ed_Bis_X = nullptr;
    ComboBox* Cb_Schrittweite = nullptr;
    Label *Lbl_Links = nullptr, *Lbl_Klammer = nullptr, *Lbl_Rechts = nullptr, *Lbl_Z = nullptr;
    ListBox* Lb_Werte_Param = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    std::uint8_t ValueTableBusy = 0;    // 1 while Calculate fills the table
    std::uint8_t ValueTableAbort = 0;   // asks a running calculation to end

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_FertigClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void NPi2Click(QObject* Sender);
    void Ed_Von_XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Ed_Von_XExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildControls();
    bool closeRequested_ = false;
};

inline constinit CurveValuesWindow* gCurveValuesWindow = nullptr;

}  // namespace kv
