// "3D - Surfaces in parametric form": a surface x = x(u,v), y = y(u,v),
// z = z(u,v) over two parameter ranges, shown as its parameter lines in the
// 3D window, with the stored formula list, examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"
#include "topics/forms3d/SurfaceTopicRules.h"

namespace kv {

class BitBtn;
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
class RadioGroup;

inline constinit std::uint8_t ParamSurfaceValueFunction = 0;   // value table of 1 x(u,v), 2 y(u,v), 3 z(u,v)
inline constinit std::uint8_t ParamSurfaceValueExample = 0;    // 1 while an example opens the value table

class TForm201 : public Form {
public:
    explicit TForm201(QWidget* parent = nullptr);
    ~TForm201() override;

    // --- menus ------------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Schliessen1 = nullptr;
    MenuItem *Formeln1 = nullptr, *FormelSpeichern1 = nullptr, *M_normal1 = nullptr, *N3 = nullptr,
             *M_Param1 = nullptr, *FormelLoeschen1 = nullptr, *AlleFormelnLoeschen1 = nullptr;
    MenuItem *M_Werte = nullptr, *M_WerteX = nullptr, *M_WerteY = nullptr, *M_WerteZ = nullptr;
    MenuItem* Beispiele1 = nullptr;
    std::vector<MenuItem*> Examples;   // "Example &1 " .. "Example &6"
    MenuItem *BeispielWerte = nullptr, *N1 = nullptr, *BibliothekLaden1 = nullptr, *BibliothekSpeichern1 = nullptr;
    MenuItem *BeispieleII1 = nullptr, *Simulation1 = nullptr;
    std::vector<MenuItem*> GraphLayouts;   // "Graph - Layout &1" .. "&8"
    MenuItem *Drucken1 = nullptr, *Druckvorschau1 = nullptr, *Kopieren1 = nullptr, *Fensterdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;
    PopupMenu* Pop_Loeschen = nullptr;
    MenuItem *FormelVerwenden1 = nullptr, *N2 = nullptr, *FormelLoeschen2 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;
    MenuItem *FormelSpeichern2 = nullptr, *M_normal2 = nullptr, *M_Param2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox3 = nullptr, *GroupBox2 = nullptr, *GroupBox1 = nullptr, *Gb_AlleFormeln = nullptr;
    RadioGroup* Rg_Param = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_z = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;
    MaskEdit *Ed_VonA = nullptr, *Ed_BisA = nullptr, *Ed_VonB = nullptr, *Ed_BisB = nullptr;
    Label* StaticText1 = nullptr;
    ListBox* Lb_Formeln = nullptr;
    Panel* Pan_Unten = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    std::uint8_t LayoutVariant = 0;
    std::uint8_t ExampleScaling = 0;
    std::uint8_t LibraryShown = 0;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender);
    void FormulaEditEnter(QObject* Sender);
    void NumberEditExit(QObject* Sender);
    void EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void FormulaKeyPress(QObject* Sender, char16_t& Key);
    void Lb_FormelnDblClick(QObject* Sender);
    void M_normal1Click(QObject* Sender);
    void M_Param1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender);
    void AlleFormelnLoeschen1Click(QObject* Sender);
    void BibliothekLaden1Click(QObject* Sender);
    void BibliothekSpeichern1Click(QObject* Sender);
    void Formeln1Popup(QObject* Sender);
    void Pop_LoeschenPopup(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender);
    void Simulation1Click(QObject* Sender);
    void M_WerteClick(QObject* Sender);
    void BeispielWerteClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

    // The three formula edits, x first.
    std::vector<Edit*> FormulaEdits() const;
    // The parameter edits: u from, u to, v from, v to.
    std::vector<MaskEdit*> NumberEdits() const;
    // The inputs of the Graph command as the checks read them.
    ParametricSurfaceInput Input() const;
    // Runs one example of the table by its index (0 .. 5).
    void RunExample(int index);
    // The lattice lines per direction of the checked resolution.
    int LatticeLines() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void LoadFormulaList();
    void LoadExampleLibraryList();
    void SetListScrollWidth();
    // The formula of the current Rg_Param item in U and V, or empty after a
    // refusal (the message is shown).
    QString FormulaToSave();
};

inline constinit TForm201* Form201 = nullptr;

}  // namespace kv
