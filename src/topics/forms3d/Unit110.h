// "3D - Surfaces in explicit form": one or two surfaces z = f(x,y), or one
// surface z = f(p,x,y) with a parameter, shown as a lattice model in the 3D
// window, with the stored formula list, examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"
#include "topics/forms3d/SurfaceFormChecks.h"

namespace kv {

class BitBtn;
class CheckBox;
class Edit;
class GroupBox;
class Image;
class Label;
class ListBox;
class MainMenu;
class MaskEdit;
class MenuItem;
class Panel;
class PopupMenu;
class RadioButton;

inline constinit std::uint8_t SurfaceValueExample = 0;   // 1 while an example opens the value table

class TForm110 : public Form {
public:
    explicit TForm110(QWidget* parent = nullptr);
    ~TForm110() override;

    // --- menus ------------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Schliessen1 = nullptr;
    MenuItem *Formeln1 = nullptr, *FormelSpeichern1 = nullptr, *FormelLoeschen1 = nullptr,
             *AlleFormelnLoeschen1 = nullptr;
    MenuItem* M_Werte = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr,
             *BeispielZwei1 = nullptr, *BeispielZwei2 = nullptr, *BeispielSegment1 = nullptr,
             *BeispielSegment2 = nullptr, *BeispielParameter1 = nullptr, *BeispielParameter2 = nullptr,
             *BeispielWerte = nullptr, *N1 = nullptr, *BibliothekLaden1 = nullptr, *BibliothekSpeichern1 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *Simulation1 = nullptr, *RelRotation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // "Graph - Layout &1" .. "&8"
    MenuItem *Drucken1 = nullptr, *Druckvorschau1 = nullptr, *Kopieren1 = nullptr, *Fensterdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
    PopupMenu* Pop_Loeschen = nullptr;
    MenuItem *FormelVerwenden1 = nullptr, *N2 = nullptr, *FormelLoeschen2 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* FormelSpeichern2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *Gb_AlleFormeln = nullptr;
    Label *Lbl_Oben = nullptr, *Lbl_Unten = nullptr;
    Edit *Ed_Formel = nullptr, *Ed_Formel2 = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr;
    MaskEdit* Ed_1 = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr;
    CheckBox* Chb_ZweiEb = nullptr;
    MaskEdit *Ed_X_Von = nullptr, *Ed_X_Bis = nullptr, *Ed_Y_Von = nullptr, *Ed_Y_Bis = nullptr,
             *Ed_Z_Von = nullptr, *Ed_Z_Bis = nullptr;
    CheckBox *Chb_1 = nullptr, *Chb_2 = nullptr, *Chb_Seg = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    MaskEdit *Ed_Von_Par = nullptr, *Ed_Bis_Par = nullptr, *Ed_Sw = nullptr;
    ListBox* Lb_Formeln = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    std::uint8_t LayoutVariant = 0;
    std::uint8_t ExampleScaling = 0;
    std::uint8_t LibraryShown = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    // "&Function values" and its example: the value table of z = f(x,y).
    void M_WerteClick(QObject* Sender);
    void BeispielWerteClick(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void Chb_ZweiEbClick(QObject* Sender);
    void Rb_GrobClick(QObject* Sender);
    void Rb_FeinClick(QObject* Sender);
    void Chb_1Click(QObject* Sender);
    void Chb_2Click(QObject* Sender);
    void Ed_1Exit(QObject* Sender);
    void NumberEditExit(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void FormulaKeyPress(QObject* Sender, char16_t& Key);
    void Lb_FormelnDblClick(QObject* Sender);
    void FormelSpeichern1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender);
    void AlleFormelnLoeschen1Click(QObject* Sender);
    void BibliothekLaden1Click(QObject* Sender);
    void BibliothekSpeichern1Click(QObject* Sender);
    void Formeln1Popup(QObject* Sender);
    void Pop_LoeschenPopup(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender);
    void Simulation1Click(QObject* Sender);
    void RelRotation1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

    // The numeric edits in the order the window aligns them.
    std::vector<MaskEdit*> NumberEdits() const;
    // The inputs of the Graph command as the checks read them.
    SurfaceFormInput Input() const;
    // One surface or two: the captions, the second formula row and what goes with it.
    void ShowTwoSurfaces(bool two);
    // Runs one example of the table by its index.
    void RunExample(int index);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void LoadFormulaList();
    void LoadExampleLibraryList();
    void SetListScrollWidth();
    // Section load of the Graph command from the window's Graph.ini section.
    void LoadSurfaceSettings();
};

inline constinit TForm110* Form110 = nullptr;

}  // namespace kv
