// "Conic sections with midpoint formula" topic window: a hyperbola, an
// ellipse or a parabola about the origin, in explicit or parametric form,
// with a straight line (first variant) or analysed at a position X (second
// variant); "&Graph" hands the conic to the 2D graph window as curves in
// parameter form.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/conics/ConicSectionMath.h"
#include "topics/conics/ConicSectionWindow.h"

namespace kv {

class MidpointConicWindow : public ConicSectionWindow {
public:
    explicit MidpointConicWindow(QWidget* parent = nullptr);

    Panel *Pan_Inputs = nullptr, *Pan_Oben = nullptr;   // the input area; the bottom panel with the buttons
    RadioButton *Rb_Parab3 = nullptr, *Rb_Parab4 = nullptr;

    // The straight line: slope form, or through two points (the first point's
    // x is the analysis position of the second variant).
    GroupBox* GroupBox6 = nullptr;
    MaskEdit *Ed_Ger_X = nullptr, *Ed_Ger_B = nullptr;
    MaskEdit *Ed_P1Y = nullptr, *Ed_P2X = nullptr, *Ed_P2Y = nullptr;
    Label *Label8 = nullptr, *Label9 = nullptr, *Label21 = nullptr, *Label28 = nullptr;
    Label *Label2 = nullptr, *Label12 = nullptr, *Label7 = nullptr, *Label14 = nullptr;
    RadioButton *Rb_Steigung = nullptr, *Rb_Zweipkt = nullptr;

    // The rho and colon after "Radius of curv.".
    Label *Label34 = nullptr, *Label35 = nullptr;

    // The intersection points.
    GroupBox* GroupBox5 = nullptr;
    Label *Label11 = nullptr, *Lbl_Schnittp_1 = nullptr, *Lbl_Schnittp_2 = nullptr;

    Image *Image5 = nullptr, *Image6 = nullptr;
    CheckBox *Chb_Gerade = nullptr, *Chb_Punkte = nullptr;

    void PageControl1Change(QObject* Sender) override;
    void Rb_ParabClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender) override;
    void Btn_GraphClick(QObject* Sender) override;
    void ExampleClick(QObject* Sender) override;
    // Example 7 .. 12 (index 6 .. 11); Sender takes the example colours when it is the example's item.
    void RunGraphicalExample(int index, QObject* Sender);
    void Hilfe1Click(QObject* Sender) override;

    std::vector<MaskEdit*> Edits() const override {
        return {Ed_A, Ed_B, Ed_Zahl, Ed_Ger_X, Ed_Ger_B, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y};
    }
    bool HyperbolaPage() const;
    bool EllipsePage() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildInputs();
    void BuildLine();
    void BuildResults();
    void BuildDisplay();
    void BindHandlers();
    void ArrangeVariant();
    void RunNumericExample(int example);
    // The input group, masks and captions of the active page; the conic edits become 0.
    void LayOutPage();
    void RelabelParabola();
    // The two jobs of the calculation.
    void IntersectWithLine(const AxisConic& conic, const ConicCharacteristics& ch);
    void AnalysePosition(const AxisConic& conic, const ConicCharacteristics& ch);
    void ShowCharacteristics(const AxisConic& conic, const ConicCharacteristics& ch);
    // Hides and empties every result label (a refused input shows none).
    void ClearResults();
    // Two equal points: no straight line.
    void RefuseLine();

    AxisConic lastConic_{};   // the conic of the last calculation that was not refused
};

inline constinit MidpointConicWindow* gMidpointConicWindow = nullptr;

// The mouse-driven topics create the window without showing it and release
// it when the graph window has closed.
void CreateForm104Hidden();
void ReleaseForm104();

}  // namespace kv
