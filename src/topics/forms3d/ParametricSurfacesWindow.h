// "3D - Surfaces in parametric form": a surface x = x(u,v), y = y(u,v),
// z = z(u,v) over two parameter ranges, shown as its parameter lines in the
// 3D window, with the stored formula list, examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/forms3d/SurfaceTopicRules.h"
#include "topics/forms3d/TopicFrame3D.h"

namespace kv {

inline constinit std::uint8_t ParamSurfaceValueFunction = 0;   // value table of 1 x(u,v), 2 y(u,v), 3 z(u,v)
inline constinit std::uint8_t ParamSurfaceValueExample = 0;    // 1 while an example opens the value table

class ParametricSurfacesWindow : public Topic3DForm {
public:
    explicit ParametricSurfacesWindow(QWidget* parent = nullptr);
    ~ParametricSurfacesWindow() override;

    // --- menus (the frame holds the standard ones) -----------------------------------------
    MenuItem *M_normal1 = nullptr, *N3 = nullptr, *M_Param1 = nullptr, *AlleFormelnLoeschen1 = nullptr;
    MenuItem *M_Werte = nullptr, *M_WerteX = nullptr, *M_WerteY = nullptr, *M_WerteZ = nullptr;
    std::vector<MenuItem*> Examples;   // "Example &1 " .. "Example &6"
    MenuItem* BeispielWerte = nullptr;
    PopupMenu* Pop_Speichern = nullptr;
    MenuItem *FormelSpeichern2 = nullptr, *M_normal2 = nullptr, *M_Param2 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *GroupBox3 = nullptr, *GroupBox2 = nullptr, *GroupBox1 = nullptr;
    RadioGroup* Rg_Param = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_z = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr;
    MaskEdit *Ed_VonA = nullptr, *Ed_BisA = nullptr, *Ed_VonB = nullptr, *Ed_BisB = nullptr;
    Label* StaticText1 = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
    void FormulaEditEnter(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender) override;
    void M_normal1Click(QObject* Sender);
    void M_Param1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender) override;
    void AlleFormelnLoeschen1Click(QObject* Sender);
    void BibliothekSpeichern1Click(QObject* Sender) override;
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender) override;
    void Simulation1Click(QObject* Sender) override;
    void M_WerteClick(QObject* Sender);
    void BeispielWerteClick(QObject* Sender);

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
    void LoadExampleLibraryList() override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void LoadFormulaList();
    // The formula of the current Rg_Param item in U and V, or empty after a
    // refusal (the message is shown).
    QString FormulaToSave();
};

inline constinit ParametricSurfacesWindow* gParametricSurfacesWindow = nullptr;

}  // namespace kv
