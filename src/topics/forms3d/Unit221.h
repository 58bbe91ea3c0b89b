// "3D - Curve families of parametric curves": the space curves x, y, z =
// f(p,k) for p running from a start value in steps up to an end value, at
// most 20 of them, shown together in the 3D window, with the stored formula
// list, examples and layouts.
#pragma once
#include <vector>

#include "topics/forms3d/CurveFamilyChecks.h"
#include "topics/forms3d/TopicFrame3D.h"

namespace kv {

class TForm221 : public Topic3DForm {
public:
    explicit TForm221(QWidget* parent = nullptr);
    ~TForm221() override;

    // --- menus (the frame holds the standard ones) -----------------------------------------
    MenuItem *M_normal1 = nullptr, *M_Param1 = nullptr, *M_Polar1 = nullptr, *AlleFormeln1 = nullptr;
    // "Example &1 ", "Example &2 " (handler Beispiel3Click), "Example &3" (Beispiel2Click), "Example &4"
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;   // of the formula edits
    MenuItem *M_normal2 = nullptr, *M_param2 = nullptr, *M_polar2 = nullptr;
    PopupMenu* PopupPi = nullptr;         // of the k bounds
    MenuItem *NPi1 = nullptr, *NPi2 = nullptr, *NPi3 = nullptr, *NPi4 = nullptr, *NPi5 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr;
    RadioGroup* Rg_Param = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_z = nullptr;
    Label* StaticText1 = nullptr;   // "Coordinate range:"
    MaskEdit* Ed_Faktor = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    MaskEdit *Ed_Von_Norm = nullptr, *Ed_Bis_Norm = nullptr, *Ed_SW = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
    void FormulaEditClick(QObject* Sender);
    void Lb_FormelnDblClick(QObject* Sender) override;
    void Formelspeichern1Click(QObject* Sender);
    void FormelLoeschen1Click(QObject* Sender) override;
    void AlleFormeln1Click(QObject* Sender);
    void BibliothekSpeichern1Click(QObject* Sender) override;
    void NPi2Click(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void LayoutClick(QObject* Sender) override;
    void Simulation1Click(QObject* Sender) override;

    // The numeric edits in the order the window aligns them.
    std::vector<MaskEdit*> NumberEdits() const;
    CurveFamilyFormInput Input() const;
    // Example 1 .. 4 of the examples menu (index 0 .. 3).
    void RunExample(int index);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void LoadExampleLibraryList() override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void FillFormulaList();
};

inline constinit TForm221* Form221 = nullptr;

}  // namespace kv
