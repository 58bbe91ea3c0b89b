// "Conic sections with midpoint formula" topic window: a hyperbola, an
// ellipse or a parabola about the origin, in explicit or parametric form,
// with a straight line (first variant) or analysed at a position X (second
// variant); "&Graph" hands the conic to the 2D graph window as curves in
// parameter form.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "topics/conics/ConicSectionMath.h"

namespace kv {

class TForm104 : public Form {
public:
    explicit TForm104(QWidget* parent = nullptr);

    MainMenu* MainMenu1 = nullptr;
    MenuItem *Beenden1 = nullptr, *Beispiele1 = nullptr, *BeispieleII1 = nullptr, *Drucken = nullptr,
             *Drucken1 = nullptr, *InZwischenablagekopieren1 = nullptr, *Fensterausdrucken1 = nullptr,
             *Hilfe1 = nullptr;
    std::array<MenuItem*, 12> Examples{};   // "Example &1" .. "Example &12"
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;

    Panel *Pan_Inputs = nullptr, *Pan_Oben = nullptr;   // the input area; the bottom panel with the buttons
    PageControl* PageControl1 = nullptr;
    TabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet5 = nullptr, *TabSheet3 = nullptr,
             *TabSheet4 = nullptr, *TabSheet6 = nullptr;

    // The conic.
    GroupBox* GroupBox2 = nullptr;
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_Zahl = nullptr;
    Label *Lbl_X = nullptr, *Lbl_X2 = nullptr, *Lbl_Add = nullptr, *Lbl_Y = nullptr, *Lbl_Y2 = nullptr,
          *Lbl_Gleich = nullptr, *Lbl_Ellipse = nullptr;
    Image *Image4 = nullptr, *Image16 = nullptr;   // the fraction bars
    RadioButton *Rb_Parab1 = nullptr, *Rb_Parab2 = nullptr, *Rb_Parab3 = nullptr, *Rb_Parab4 = nullptr;

    // The straight line: slope form, or through two points (the first point's
    // x is the analysis position of the second variant).
    GroupBox *GroupBox1 = nullptr, *GroupBox6 = nullptr;
    MaskEdit *Ed_Ger_X = nullptr, *Ed_Ger_B = nullptr;
    MaskEdit *Ed_P1X = nullptr, *Ed_P1Y = nullptr, *Ed_P2X = nullptr, *Ed_P2Y = nullptr;
    Label *Label8 = nullptr, *Label9 = nullptr, *Label21 = nullptr, *Label28 = nullptr;
    Label *Label2 = nullptr, *Label12 = nullptr, *Label7 = nullptr, *Label14 = nullptr;
    RadioButton *Rb_Steigung = nullptr, *Rb_Zweipkt = nullptr;

    // The characteristics and the analysis.
    GroupBox* GroupBox3 = nullptr;
    Label *Label10 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
          *Label20 = nullptr, *Lbl_Asympt = nullptr;
    Label *Lbl_Halb_a = nullptr, *Lbl_Halb_b = nullptr, *Lbl_Param = nullptr, *Lbl_Exz = nullptr,
          *Lbl_Num_Exz = nullptr, *Lbl_Asympt_1 = nullptr, *Lbl_Asympt_2 = nullptr;
    // Label1, Label3, Label4, Label5, Label6, Label13, Label29, Label15, Label30, Label31
    std::array<Label*, 10> AnalysisCaptions{};
    Label *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label49 = nullptr,
          *Label50 = nullptr;
    std::array<Label*, 12> Values{};   // Label36 .. Label47
    Label *Lbl_Punkt1 = nullptr, *Lbl_Punkt2 = nullptr;

    // The intersection points.
    GroupBox* GroupBox5 = nullptr;
    Label *Label11 = nullptr, *Lbl_Schnittp_1 = nullptr, *Lbl_Schnittp_2 = nullptr;

    GroupBox* GroupBox4 = nullptr;
    Label* Lbl_Darstell = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image5 = nullptr, *Image6 = nullptr,
          *Image7 = nullptr;
    CheckBox *Chb_Asypmptoten = nullptr, *Chb_Gerade = nullptr, *Chb_Punkte = nullptr, *Chb_Werte = nullptr,
             *Chb_Tang = nullptr, *Chb_Norm = nullptr, *Chb_Ubereich = nullptr, *Chb_Sub = nullptr,
             *Chb_PunktText = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;

    // Label36 + k.
    Label* Value(int number) const { return Values[number - 36]; }

    void PageControl1Change(QObject* Sender);
    void Rb_ParabClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void ExampleClick(QObject* Sender);
    // Example 7 .. 12 (index 6 .. 11); Sender takes the example colours when it is the example's item.
    void RunGraphicalExample(int index, QObject* Sender);
    void Hilfe1Click(QObject* Sender);

    std::vector<MaskEdit*> Edits() const {
        return {Ed_A, Ed_B, Ed_Zahl, Ed_Ger_X, Ed_Ger_B, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y};
    }
    bool HyperbolaPage() const;
    bool EllipsePage() const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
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

inline constinit TForm104* Form104 = nullptr;

// The mouse-driven topics create the window without showing it and release
// it when the graph window has closed.
void CreateForm104Hidden();
void ReleaseForm104();

}  // namespace kv
