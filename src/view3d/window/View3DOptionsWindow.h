// 3D options: the modeless form of the 3D window's "Options" button. It edits
// the colours, frame, axes and hatching of the open scene, shows every change
// at once by a repaint of the scene, and saves or resets the Graph.ini
// settings.
#pragma once
#include <array>
#include <memory>

#include "platform/ui/Form.h"
#include "view3d/state/Graph3DOptions.h"

namespace kv {

class Bitmap;
class Button;
class CheckBox;
class ColorDialog;
class GroupBox;
class Image;
class MainMenu;
class MenuItem;
class Panel;
class RadioButton;

class View3DOptionsWindow : public Form {
public:
    explicit View3DOptionsWindow(QWidget* parent = nullptr);
    ~View3DOptionsWindow() override;

    // --- controls ------------------------------------------------------------------------
    Panel *Panel1 = nullptr, *Panel2 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GB_Objekt = nullptr;
    Button *Btn_Skal = nullptr, *Btn_Hintergrund = nullptr, *Btn_Hintergrund2 = nullptr, *Btn_Hintergrund3 = nullptr,
           *BtnRahmenLinie = nullptr, *Btn_Rahmenfarbe = nullptr, *Btn_RahmenFuell = nullptr, *Btn_Text = nullptr;
    Panel *PanColScal = nullptr, *PanColHinten = nullptr, *PanColHinten2 = nullptr, *PanColRahmen = nullptr,
          *PanColRahmen2 = nullptr, *Pan_ColRahmenFuell = nullptr, *Pan_ColText = nullptr;
    std::array<Button*, 6> Btn_Objekt{};   // Btn_Objekt1 .. Btn_Objekt6
    std::array<Panel*, 6> PanCol{};        // PanCol1 .. PanCol6
    RadioButton *Rb_EbeneMit = nullptr, *Rb_EbeneOhne = nullptr;
    CheckBox *Chb_Haupt = nullptr, *Chb_Scal = nullptr, *Chb_text = nullptr, *Chb_Titel = nullptr;
    RadioButton *Rb_0 = nullptr, *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;
    Image* Image3 = nullptr;
    Button *Btn_Speichern = nullptr, *Btn_Uebernehmen = nullptr, *Btn_Abbruch = nullptr;
    MainMenu* MainMenu1 = nullptr;
    MenuItem *Optionen1 = nullptr, *Speichern1 = nullptr, *LokaleEinstellungen = nullptr,
             *GlobaleEinstellungen = nullptr, *Abbruch1 = nullptr, *Hilfe1 = nullptr;
    ColorDialog* ColorDialog1 = nullptr;

    // --- commands ---------------------------------------------------------------------------
    void Button1Click();                 // "&Use"
    void Btn_AbbruchClick();             // "C&ancel"
    void Btn_SpeichernClick();           // "&Save"
    void GlobaleEinstellungenClick();    // "Get global base options"
    void LokaleEinstellungenClick();     // "Get local base options"
    void ObjectColourClick(int button);  // Btn_Objekt1 .. 6 (0-based) and its swatch
    void FrameClick(RadioButton* sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildControls();
    void BindHandlers();
    void LayOutObjectColours();
    // Asks the colour dialog for a colour; false when the user cancels.
    bool PickColour(TColor& colour);
    void PickMainColour(TColor& colour, Panel* swatch);
    void ShowFrameButtons(RadioButton* sender);
    void Repaint3D();
    void PutPictureBack();
    // Reloads a section after a reset; a damaged one is reported and replaced by the defaults.
    void Reload(const QString& section, bool global);

    SceneOptionsTopic topic_{};
    OptionColourGroup group_{};
    Graph3DOptionsCopy copy_{};
    std::unique_ptr<Bitmap> OptionsPictureSnapshot;
};

inline constinit View3DOptionsWindow* gView3DOptionsWindow = nullptr;

}  // namespace kv
