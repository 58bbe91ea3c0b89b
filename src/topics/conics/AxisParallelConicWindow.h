// "Conic sections in axis-parallel position" topic window: a hyperbola, an
// ellipse or a parabola about the centre or vertex (c, d), in explicit or
// parametric form, analysed at a position X; "&Graph" hands the conic to the
// 2D graph window as curves in parameter form.
#pragma once
#include <cstdint>
#include <vector>

#include "topics/conics/ConicSectionWindow.h"

namespace kv {

class AxisParallelConicWindow : public ConicSectionWindow {
public:
    explicit AxisParallelConicWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_oben = nullptr;   // the input area; the bottom panel with the buttons
    MaskEdit *Ed_C = nullptr, *Ed_D = nullptr;
    // The equation as a row of captions around the edits.
    Label *Lbl_Klamm1 = nullptr, *Lbl_Minus1 = nullptr, *Lbl_Klamm2 = nullptr, *Lbl_Klamm3 = nullptr,
          *Lbl_Minus2 = nullptr, *Lbl_Klamm4 = nullptr;

    void PageControl1Change(QObject* Sender) override;
    void Rb_Parab1Click(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender) override;
    void Btn_GraphClick(QObject* Sender) override;
    void ExampleClick(QObject* Sender) override;
    void Hilfe1Click(QObject* Sender) override;

    std::vector<MaskEdit*> Edits() const override { return {Ed_A, Ed_B, Ed_Zahl, Ed_C, Ed_D, Ed_P1X}; }

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildInputs();
    void BuildResults();
    void BuildDisplay();
    void BindHandlers();
    void RunNumericExample(int example);
    // The input group, masks and captions of the active page; the conic edits become 0.
    void LayOutPage();
};

inline constinit AxisParallelConicWindow* gAxisParallelConicWindow = nullptr;

// The mouse-driven topic creates the window without showing it and releases
// it when the graph window has closed.
void CreateForm185Hidden();
void ReleaseForm185();

}  // namespace kv
