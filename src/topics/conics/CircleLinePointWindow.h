// "Circle - Straight line - Point" topic window: a circle C1 in one of three
// forms, a point P with its tangents, a straight line g and a second circle
// C2, computed on "&Calculate" and handed to the 2D graph window on "&Graph".
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "topics/conics/CircleLineMath.h"
#include "topics/conics/CircleLineState.h"

namespace kv {

class CircleLinePointWindow : public Form {
public:
    explicit CircleLinePointWindow(QWidget* parent = nullptr);

    // --- menu ---------------------------------------------------------------------------
    MainMenu* MainMenu1 = nullptr;
    MenuItem* Beenden1 = nullptr;
    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *N1 = nullptr, *Beispiel1G = nullptr, *Beispiel2G = nullptr, *Beispiel3G = nullptr;
    MenuItem* BeispieleII1 = nullptr;
    MenuItem *GraphLayout11 = nullptr, *GraphLayout21 = nullptr, *GraphLayout31 = nullptr, *GraphLayout41 = nullptr;
    MenuItem *Drucken = nullptr, *Drucken1 = nullptr, *N2 = nullptr, *InZwischenablagekopieren1 = nullptr,
             *Fensterausdrucken1 = nullptr;
    MenuItem* Hilfe1 = nullptr;

    // --- controls -----------------------------------------------------------------------
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    // "1st circle C1", "Point P", its "Result", "Straight line g", "2nd circle C2", "Display"
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr, *GroupBox6 = nullptr;
    RadioButton *Rb_Vektorform = nullptr, *Rb_Koord = nullptr, *Rb_3Punkte = nullptr;
    MaskEdit *Ed_Koord_X = nullptr, *Ed_Koord_Y = nullptr, *Ed_Koord_Rad = nullptr;
    MaskEdit *Ed_Vek_X = nullptr, *Ed_Vek_Y = nullptr, *Ed_Vek_Zahl = nullptr;
    MaskEdit *Ed_AX = nullptr, *Ed_AY = nullptr, *Ed_BX = nullptr, *Ed_BY = nullptr, *Ed_CX = nullptr,
             *Ed_CY = nullptr;

    CheckBox* Chb_OP_Punkt = nullptr;
    MaskEdit *Ed_Punkt_X = nullptr, *Ed_Punkt_Y = nullptr;
    Label *Lbl_Punkt = nullptr, *Lbl_KreisTang = nullptr, *Lbl_Tangenten1 = nullptr, *Lbl_Tangenten2 = nullptr,
          *Lbl_Ber_Pkt = nullptr, *Lbl_Beruehrpkt1 = nullptr, *Lbl_Beruehrpkt2 = nullptr;

    CheckBox *Chb_OP_Gerade = nullptr, *Chb_2Punkte = nullptr;
    MaskEdit *Ed_Ger_X_L = nullptr, *Ed_Ger_Y_L = nullptr, *Ed_Ger_X_R = nullptr, *Ed_Ger_Y_R = nullptr;
    // the brackets of the two columns, shown with the point-direction form
    Image *Image4 = nullptr, *Image5 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    Label *Lbl_1 = nullptr, *Lbl_2 = nullptr, *Lbl_3 = nullptr, *Lbl_P1 = nullptr, *Lbl_P2 = nullptr;
    Label* Lbl_Schnittpunkt = nullptr;

    CheckBox* Chb_OP_Kreis = nullptr;
    MaskEdit *Ed_Kreis_X = nullptr, *Ed_Kreis_Y = nullptr, *Ed_Kreis_Rad = nullptr;
    Label* Label19 = nullptr;   // "Intersection point(s) C1/C2:", printed before Lbl_SP_KK
    Label* Lbl_SP_KK = nullptr;

    CheckBox *Chb_Punkte = nullptr, *Chb_Pkt = nullptr, *Chb_Werte = nullptr, *Chb_Chordale = nullptr;
    // pen previews of slots 1 to 5: 1st circle, 2nd circle, straight line, tangent, chordale
    Image *Image6 = nullptr, *Image9 = nullptr, *Image10 = nullptr, *Image11 = nullptr, *Image1 = nullptr;

    BitBtn *Btn_Loeschen = nullptr, *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image2 = nullptr;   // the help picture

    // --- handlers -----------------------------------------------------------------------
    void Ed_AXClick(QObject* Sender);
    void Ed_AXEnter(QObject* Sender);
    void Ed_Vek_XEnter(QObject* Sender);
    void Ed_Koord_XEnter(QObject* Sender);
    void Ed_AXExit(QObject* Sender);
    void Ed_AXKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Chb_OP_PunktClick(QObject* Sender);
    void Chb_OP_KreisClick(QObject* Sender);
    void Chb_OP_GeradeClick(QObject* Sender);
    void Chb_2PunkteClick(QObject* Sender);
    void Chb_PunkteClick(QObject* Sender);
    void Chb_PktClick(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Beispiel1GClick(QObject* Sender);
    void Beispiel2GClick(QObject* Sender);
    void Beispiel3GClick(QObject* Sender);
    void GraphLayout11Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void InZwischenablagekopieren1Click(QObject* Sender);
    void Fensterausdrucken1Click(QObject* Sender);
    void Hilfe1Click(QObject* Sender);
    void Beenden1Click(QObject* Sender);

    // The 21 number fields in tab order (the order of CircleLineField).
    std::vector<MaskEdit*> NumberFields() const;
    // The numbers of the last calculation that their fields could not hold
    // (left empty, message 81), by field: the next calculation takes them
    // for their fields, and the sheet and the legend print them, while the
    // fields hold no digit. Delete and the examples forget them.
    std::array<std::optional<long double>, kCircleLineFieldCount> Unshown{};
    // The text of a field as the sheet and the legend print it: what it
    // shows, or the number it could not hold at its three decimals.
    QString FieldText(std::size_t field) const;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;
    void FormClose(CloseAction& action) override;

private:
    void BuildMenu();
    void BuildCircleGroup();
    void BuildPointGroup();
    void BuildLineGroup();
    void BuildCircle2Group();
    void BuildDisplayGroup();
    void BuildBottomPanel();
    void BindHandlers();
    // The masks of the 21 fields: signed, except the two r² fields.
    void SetFieldMasks();
    // The field's mask: the squared radii take no sign.
    void SetFieldMask(MaskEdit* edit);
    // Whether the field (by its index in NumberFields) was left empty for a
    // number too big for it and has no digit typed into it since.
    bool HoldsUnshown(std::size_t field) const;
    void ApplyOutcome(const CircleLineOutcome& outcome);
    // One numeric example; the graphical one when Sender is a graphical item.
    void RunExample(QObject* Sender, int example);
    std::array<Label*, kCircleLineLabelCount> ResultLabels() const;
};

inline constinit CircleLinePointWindow* gCircleLinePointWindow = nullptr;

// While the graph topics of modes 47 and 66 run, the main window creates the
// window without showing it, so their figures can read and write it, and
// releases it when the graph window has closed.
void CreateForm97Hidden();
void ReleaseForm97();

}  // namespace kv
