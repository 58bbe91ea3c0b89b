// "Properties of groups": asks for one set of drawing properties (pen,
// fill, point diameter or text font) for every object of one kind. It
// changes no object: it leaves the values in the Group* variables and a
// cancel in GroupPropsCancelled; the opener writes them. It shows only the
// controls that matter for the kind in GroupKind.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "platform/ui/Form.h"

namespace kv {

inline constexpr int kGroupPropertiesHelpContext = 1968;

class GroupPropertiesDialog : public Form {
public:
    explicit GroupPropertiesDialog(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    GroupBox* GroupBox3 = nullptr;
    Label *Lbl_Art = nullptr, *Lbl_Durchmesser = nullptr;
    ComboBox *Combo1 = nullptr, *CbBoxBer = nullptr;
    BitBtn *BitBtn1 = nullptr, *Btn_Fuell = nullptr, *Btn_Col1 = nullptr, *Btn_Ok = nullptr, *Btn_Abbruch = nullptr;
    Panel *Pan_Col = nullptr, *Pan_ColFuell = nullptr;
    CheckBox* Chb_Fuell = nullptr;
    SpinEdit* Sp_DM = nullptr;
    ColorDialog* ColorDialog1 = nullptr;
    FontDialog* FontDialog1 = nullptr;

    void Btn_OkClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void Btn_FuellClick(QObject* Sender);
    void Btn_Col1Click(QObject* Sender);
    void Combo1Exit(QObject* Sender);
    void CbBoxBerExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    // Hides the controls that the kind does not use.
    void AdaptToKind(const QString& kind);
};

inline constinit GroupPropertiesDialog* gGroupPropertiesDialog = nullptr;

}  // namespace kv
