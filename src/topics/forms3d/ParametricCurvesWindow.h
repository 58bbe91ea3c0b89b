// "3D - Parametric curves": a space curve x(k), y(k), z(k), or a curve
// x, y, z = f(p,k) with the parameter p moved in the 3D window, shown in the
// 3D window, with the stored formula list, the value table, examples and layouts.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/forms3d/ParamCurveChecks.h"
#include "topics/forms3d/SpaceCurveWindow.h"

namespace kv {

inline constinit std::uint8_t ParamCurveValueExample = 0;   // 1 while an example opens the value table

class ParametricCurvesWindow : public SpaceCurveWindow {
public:
    explicit ParametricCurvesWindow(QWidget* parent = nullptr);
    ~ParametricCurvesWindow() override;

    // --- menus (the frame holds the standard ones) -----------------------------------------
    MenuItem* M_Werte = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel2 = nullptr, *Beispiel3 = nullptr, *Beispiel4 = nullptr,
             *Beispiel_Par1 = nullptr, *Beispiel_Par2 = nullptr, *Beispiel_Par3 = nullptr,
             *BeispielFunktionswerte1 = nullptr;
    MenuItem* RelRotation1 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr, *Groupbox5 = nullptr;
    Label* StaticText1 = nullptr;   // "Coordinate range:"
    MaskEdit* Ed_Faktor = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr, *Rb_3 = nullptr, *Rb_4 = nullptr;
    MaskEdit *Ed_Von_Par = nullptr, *Ed_Bis_Par = nullptr, *Ed_Sw = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
    void M_WerteClick(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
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
    bool ListsFormulaLine(const QString& line) const override;
    CurveRefusal CheckFormulaToSave(const QString& formula, int row) const override;
    bool ParameterMode() const;
};

inline constinit ParametricCurvesWindow* gParametricCurvesWindow = nullptr;

}  // namespace kv
