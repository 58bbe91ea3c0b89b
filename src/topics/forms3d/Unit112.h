// "3D - Implicit functions": the part of the plane where f(x,y) >= 0, shown
// as a lattice model in the 3D window, with the stored formula list,
// examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"

namespace kv {

// Forward declarations are enough here because the class holds these types only through pointers.
// A source file that calls their members has to include the full definitions itself.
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
class Shape;

// Derives from Form directly, unlike TForm118 and TForm221. The menus, list controls and state
// bytes below are its own members, so a change to the same names in Topic3DForm does not reach
// this window.
class TForm112 : public Form {
public:
    explicit TForm112(QWidget* parent = nullptr);
    ~TForm112() override;

    // --- menus ------------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Schliessen1 = nullptr;
    MenuItem *Formeln1 = nullptr, *FormelSpeichern1 = nullptr, *FormelLoeschen1 = nullptr;
    MenuItem* Beispiele1 = nullptr;
    MenuItem *BeispielGitter1 = nullptr, *BeispielGitter2 = nullptr, *BeispielGitter3 = nullptr, *N3 = nullptr;
    MenuItem *BeispielGefuellt1 = nullptr, *BeispielGefuellt2 = nullptr, *BeispielGefuellt3 = nullptr, *N1 = nullptr;
    MenuItem *BibliothekLaden1 = nullptr, *BibliothekSpeichern1 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *Simulation1 = nullptr;
    // Starts empty rather than null, so indexing it before the menu items are added is out of
    // range.
    std::vector<MenuItem*> GraphLayouts;   // "Graph - Layout &1" .. "&8"
    MenuItem *Drucken1 = nullptr, *Druckvorschau1 = nullptr, *Kopieren1 = nullptr, *Fensterdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
    PopupMenu* Pop_Loeschen = nullptr;
    MenuItem *FormelVerwenden1 = nullptr, *N2 = nullptr, *FormelLoeschen2 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* FormelSpeichern2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox1 = nullptr, *GroupBox5 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr,
             *GroupBox3 = nullptr, *Gb_AlleFormeln = nullptr;
    Label* Lbl_Oben = nullptr;
    Edit* Ed_Formel = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    MaskEdit* Ed_1 = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr, *Rb_4 = nullptr;
    CheckBox* Chb_Einfach = nullptr;
    // Both are MaskEdit despite their names; Ed_Formel is the one plain Edit of this window.
    MaskEdit *Edit3 = nullptr, *Edit2 = nullptr;
    RadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    ListBox* Lb_Formeln = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // HandOverTo3DWindow takes a value of this kind: 0 makes it load the Graph.ini section first,
    // while a value such as 3 skips that load and keeps the look already set.
    std::uint8_t LayoutVariant = 0;
    std::uint8_t ExampleScaling = 0;
    std::uint8_t LibraryShown = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void RangeEditExit(QObject* Sender);
    // Key is passed by reference, so a value written to it reaches the caller; Shift is only a
    // copy.
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Ed_FormelKeyPress(QObject* Sender, char16_t& Key);
    void Lb_FormelnDblClick(QObject* Sender);
    void FormelSpeichern1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender);
    void BibliothekLaden1Click(QObject* Sender);
    void BibliothekSpeichern1Click(QObject* Sender);
    void Formeln1Popup(QObject* Sender);
    void Pop_LoeschenPopup(QObject* Sender);
    // The signature carries no index, so Sender is what tells the example items apart;
    // RunLatticeExample counts from 0.
    void LatticeExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender);
    void Simulation1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

    // The range edits of the lattice and of the filled view.
    std::vector<MaskEdit*> RangeEdits() const;
    // Runs "Example &1 Lattice model" .. "&3" by its index (0 .. 2).
    void RunLatticeExample(int index);

protected:
    void FormCreate() override;
    void FormActivate() override;
    // The action is a reference through which the override can change what the caller does on
    // close.
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildInputs();
    // Needs the menu items and controls to exist, since their pointers are null until they are
    // built.
    void BindHandlers();
    void LoadFormulaList();
    void LoadExampleLibraryList();
};

// As an inline variable this is one pointer shared by every source file that includes the header,
// and constinit makes it null before any dynamic initialisation runs. Test it before use.
inline constinit TForm112* Form112 = nullptr;

}  // namespace kv
