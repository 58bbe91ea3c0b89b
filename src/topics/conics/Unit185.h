// "Conic sections in axis-parallel position" topic window: a hyperbola, an
// ellipse or a parabola about the centre or vertex (c, d), in explicit or
// parametric form, analysed at a position X; "&Graph" hands the conic to the
// 2D graph window as curves in parameter form.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"

namespace kv {

class TForm185 : public Form {
public:
    explicit TForm185(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Beispiele1 = nullptr, *BeispieleII1 = nullptr, *Drucken = nullptr,
             *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr, *Fensterausdrucken1 = nullptr,
             *Hilfe1 = nullptr;
    std::array<MenuItem*, 12> Examples{};   // "Example &1" .. "Example &12"
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    Panel *Pan_Oben = nullptr, *Pan_oben = nullptr;   // the input area; the bottom panel with the buttons
    PageControl* PageControl1 = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet5 = nullptr, *TabSheet3 = nullptr,
             *TabSheet4 = nullptr, *TabSheet6 = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_Zahl = nullptr, *Ed_C = nullptr, *Ed_D = nullptr,
             *Ed_P1X = nullptr;
    // The equation as a row of captions around the edits.
    Label *Lbl_Klamm1 = nullptr, *Lbl_X = nullptr, *Lbl_Minus1 = nullptr, *Lbl_Klamm2 = nullptr, *Lbl_X2 = nullptr,
          *Lbl_Add = nullptr, *Lbl_Klamm3 = nullptr, *Lbl_Y = nullptr, *Lbl_Minus2 = nullptr, *Lbl_Klamm4 = nullptr,
          *Lbl_Y2 = nullptr, *Lbl_Gleich = nullptr, *Lbl_Ellipse = nullptr;
    Image *Image4 = nullptr, *Image16 = nullptr;   // the fraction bars
    RadioButton *Rb_Parab1 = nullptr, *Rb_Parab2 = nullptr;

    // Results: captions and value labels.
    Label *Label10 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
          *Label20 = nullptr, *Lbl_Asympt = nullptr;
    Label *Lbl_Halb_a = nullptr, *Lbl_Halb_b = nullptr, *Lbl_Param = nullptr, *Lbl_Exz = nullptr,
          *Lbl_Num_Exz = nullptr, *Lbl_Asympt_1 = nullptr, *Lbl_Asympt_2 = nullptr;
    // Label1, Label3, Label4, Label5, Label6, Label13, Label29, Label15, Label30, Label31
    std::array<Label*, 10> AnalysisCaptions{};
    Label *Label32 = nullptr, *Label33 = nullptr, *Label49 = nullptr, *Label50 = nullptr;
    std::array<Label*, 12> Values{};             // Label36 .. Label47
    Label *Lbl_Punkt1 = nullptr, *Lbl_Punkt2 = nullptr;

    Label* Lbl_Darstell = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image7 = nullptr;
    CheckBox *Chb_Asypmptoten = nullptr, *Chb_Werte = nullptr, *Chb_Norm = nullptr, *Chb_Tang = nullptr,
             *Chb_Ubereich = nullptr, *Chb_PunktText = nullptr, *Chb_Sub = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // Label36 + k.
    Label* Value(int number) const { return Values[number - 36]; }

    void PageControl1Change(QObject* Sender);
    void Rb_Parab1Click(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void ExampleClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

    std::vector<MaskEdit*> Edits() const { return {Ed_A, Ed_B, Ed_Zahl, Ed_C, Ed_D, Ed_P1X}; }

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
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

inline constinit TForm185* Form185 = nullptr;

// The mouse-driven topic creates the window without showing it and releases
// it when the graph window has closed.
void CreateForm185Hidden();
void ReleaseForm185();

}  // namespace kv
