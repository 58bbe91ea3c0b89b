// "Global settings 2D graph": the program-wide look of the 2D graph window
// (grid and background colours, font, grid pen style, bold texts, axis
// captions) and the stored view range, which passes through the collapsed
// resolution group unchanged. "&OK" stores the settings in Global.ini,
// "&Cancel" puts the look back as it was when the window opened, "Original
// &state" resets the 2D graph settings to their installation values.
#pragma once
#include <array>
#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/ui/Form.h"

namespace kv {

class Button;
class CheckBox;
class ColorDialog;
class Edit;
class FontDialog;
class GroupBox;
class Image;
class Label;
class MainMenu;
class MaskEdit;
class MenuItem;
class Panel;
class RadioButton;
class SpeedButton;
class SpinEdit;
struct GlobalGraphEntries;

class GlobalGraphSettingsDialog : public Form {
public:
    explicit GlobalGraphSettingsDialog(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr, *Hilfe1 = nullptr;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr, *Rb_4 = nullptr;
    std::array<MaskEdit*, 10> Ed_Auf{};   // Ed_Auf_1 .. Ed_Auf_10
    SpinEdit* Sp_Schrittweite = nullptr;
    SpeedButton *SpeedButton2 = nullptr, *bsSkinSpeedButton1 = nullptr, *Btn_FarbeHauptachsen = nullptr,
                *bsSkinSpeedButton2 = nullptr, *bsSkinSpeedButton3 = nullptr;
    Panel *PanSchraff = nullptr, *PanHintFarbe = nullptr, *PanHauptfarbe = nullptr;
    std::array<Panel*, 4> PenPanels{};    // Panel1 .. Panel4
    CheckBox* Chb_Text = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr;
    Button *Btn_Urzustand = nullptr, *BtnOK = nullptr, *Btn_Abbruch = nullptr;
    Image* Image5 = nullptr;
    ColorDialog* ColorDialog1 = nullptr;
    FontDialog* FontDialog1 = nullptr;

    void Button3Click(QObject* Sender);   // "&Grid"
    void Button4Click(QObject* Sender);   // "&Background"
    void Button2Click(QObject* Sender);   // "Hauptachsen"
    void Button1Click(QObject* Sender);   // "&Text"
    void Button5Click(QObject* Sender);   // "&Pen style"
    void BtnOKClick(QObject* Sender);
    void Btn_AbbruchClick(QObject* Sender);
    void Btn_UrzustandClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void Ed_Auf_1Click(QObject* Sender);
    void Ed_Auf_1Exit(QObject* Sender);
    void Ed_Auf_1KeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void BuildResolutionGroup();
    void BuildLookGroup();
    void BindHandlers();
    void ShowPenPicture();
    GlobalGraphEntries Entries() const;

    // The look as it was when the window opened, for "&Cancel".
    struct SavedLook {
        std::uint8_t fontSize = 0;
        QString fontName;
        std::uint8_t penStyle = 0;
        TColor penColor = 0, fontColor = 0, axisColor = 0, mainColor = 0;
        std::uint8_t bold = 0;
    } saved_;
};

inline constinit GlobalGraphSettingsDialog* gGlobalGraphSettingsDialog = nullptr;

}  // namespace kv
