// "3D - Parametric curves": a space curve x(k), y(k), z(k), or a curve
// x, y, z = f(p,k) with the parameter p moved in the 3D window, shown in the
// 3D window, with the stored formula list, the value table, examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/forms3d/ParamCurveChecks.h"
#include "topics/forms3d/TopicFrame3D.h"

namespace kv {

inline constinit std::uint8_t ParamCurveValueExample = 0;   // 1 while an example opens the value table

class TForm118 : public Topic3DForm {
public:
    explicit TForm118(QWidget* parent = nullptr);
    ~TForm118() override;

    // --- menus (the frame holds the standard ones) -----------------------------------------
    MenuItem *M_normal1 = nullptr, *M_Param1 = nullptr, *M_Polar1 = nullptr, *AlleFormeln1 = nullptr;
    MenuItem* M_Werte = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr, *Beispiel4 = nullptr,
             *Beispiel_Par1 = nullptr, *Beispiel_Par2 = nullptr, *Beispiel_Par3 = nullptr,
             *BeispielFunktionswerte1 = nullptr;
    MenuItem* RelRotation1 = nullptr;
    PopupMenu* Pop_Speichern = nullptr;   // of the formula edits
    MenuItem *M_normal2 = nullptr, *M_param2 = nullptr, *M_polar2 = nullptr;
    PopupMenu* PopupPi = nullptr;         // of the k bounds
    MenuItem *NPi1 = nullptr, *NPi2 = nullptr, *NPi3 = nullptr, *NPi4 = nullptr, *NPi5 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr,
             *Groupbox5 = nullptr;
    RadioGroup* Rg_Param = nullptr;
    Edit *Ed_X = nullptr, *Ed_Y = nullptr, *Ed_z = nullptr;
    Label* StaticText1 = nullptr;   // "Coordinate range:"
    MaskEdit* Ed_Faktor = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr, *Rb_4 = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    MaskEdit *Ed_Von_Par = nullptr, *Ed_Bis_Par = nullptr, *Ed_Sw = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
    void M_WerteClick(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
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
    void RelRotation1Click(QObject* Sender);

    // The numeric edits in the order the window aligns them.
    std::vector<MaskEdit*> NumberEdits() const;
    // The inputs of the Graph and Function values commands.
    CurveFormInput Input() const;
    // The curve of "Example &2 " and the layouts, and the one the simulation item shows.
    void RunExample(int index);
    void ShowSimulationExample();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void LoadExampleLibraryList() override;

private:
    void BuildMenus();
    void BuildInputs();
    void BindHandlers();
    void FillFormulaList();
    bool ParameterMode() const;
};

inline constinit TForm118* Form118 = nullptr;

}  // namespace kv
