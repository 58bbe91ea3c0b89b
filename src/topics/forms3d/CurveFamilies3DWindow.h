// "3D - Curve families of parametric curves": the space curves x, y, z =
// f(p,k) for p running from a start value in steps up to an end value, at
// most 20 of them, shown together in the 3D window, with the stored formula
// list, examples and layouts.
#pragma once
#include <vector>

#include "topics/forms3d/CurveFamilyChecks.h"
#include "topics/forms3d/SpaceCurveWindow.h"

namespace kv {

class CurveFamilies3DWindow : public SpaceCurveWindow {
public:
    explicit CurveFamilies3DWindow(QWidget* parent = nullptr);
    ~CurveFamilies3DWindow() override;

    // --- menus (the frame holds the standard ones) -----------------------------------------
    // "Example &1 ", "Example &2 " (handler Beispiel3Click), "Example &3" (Beispiel2Click), "Example &4"
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr;

    // --- controls -----------------------------------------------------------------------------
    GroupBox *Groupbox2 = nullptr, *Groupbox3 = nullptr, *Groupbox4 = nullptr;
    Label* StaticText1 = nullptr;   // "Coordinate range:"
    MaskEdit* Ed_Faktor = nullptr;
    RadioButton *Rb_1 = nullptr, *Rb_2 = nullptr;
    MaskEdit *Ed_Von_Norm = nullptr, *Ed_Bis_Norm = nullptr, *Ed_SW = nullptr;

    // --- handlers ---------------------------------------------------------------------------
    void Btn_GraphClick(QObject* Sender) override;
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
    bool ListsFormulaLine(const QString& line) const override;
    CurveRefusal CheckFormulaToSave(const QString& formula, int row) const override;
};

inline constinit CurveFamilies3DWindow* gCurveFamilies3DWindow = nullptr;

}  // namespace kv
