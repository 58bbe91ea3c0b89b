// "Vectorial linear combination": the side panel of the topic. Its edits hold
// the vectors a and b, its two sliders the factors lambda and mu; moving a
// slider or leaving an edit repaints the figure, and the panel's labels show
// the factors and the sum. A given sum vector (hidden edits) can be solved
// for its factors instead. Esc closes the graph window, which releases the
// panel.
#pragma once
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/vectors/LinearCombinationFigure.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class LinearCombinationPanel : public TopicSidePanel {
public:
    explicit LinearCombinationPanel(QWidget* parent = nullptr);

    GroupBox* GroupBox1 = nullptr;   // "Vectors"
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;   // "a =", "b =", "c ="
    MaskEdit *Ed_AX = nullptr, *Ed_AY = nullptr, *Ed_BX = nullptr, *Ed_BY = nullptr;
    MaskEdit *Ed_CX = nullptr, *Ed_CY = nullptr;   // a given sum, hidden unless it is asked for
    GroupBox* GroupBox2 = nullptr;   // "Factors"
    Label *Lbl_Scr_R_1 = nullptr, *Lbl_Scr_R_2 = nullptr, *Lbl_Scr_R_3 = nullptr;
    ScrollBar* Scr_Faktor_R = nullptr;   // lambda = (position - 200) / 10
    Label *Lbl_Scr_S_1 = nullptr, *Lbl_Scr_S_2 = nullptr, *Lbl_Scr_S_3 = nullptr;
    ScrollBar* Scr_Faktor_S = nullptr;   // mu = (position - 200) / 10
    // The combination: "s = " lambda "a" "+" mu "b" and the sum's components.
    Label *Lbl_S = nullptr, *Lbl_Fakt_a = nullptr, *Label4 = nullptr, *Lbl_Plus = nullptr, *Lbl_Fakt_b = nullptr,
          *Label5 = nullptr, *Lbl_Pfeil = nullptr, *Lbl_Vekt_CX = nullptr, *Lbl_Vekt_CY = nullptr;
    CheckBox* Chb_Lin_Auswahl = nullptr;   // "Mit vorgeg. Summenvektor", hidden
    Button* Btn_Vekt_Darst = nullptr;      // "&Darstellen", hidden

    void Scr_Faktor_RChange(QObject* Sender);
    void Scr_Faktor_SChange(QObject* Sender);
    void Ed_AXClick(QObject* Sender);
    void Ed_AXExit(QObject* Sender);
    void Ed_AXKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    // Switches between the factor sliders and a given sum vector.
    void Chb_Lin_AuswahlClick(QObject* Sender);
    void Btn_Vekt_DarstClick(QObject* Sender);

    // The vectors of the edits and the factors of the sliders; throws
    // ConvertError for an edit that holds no number.
    CombinationFigure Figure() const;
    // The given sum of the hidden edits; throws ConvertError likewise.
    void GivenSum(long double& cx, long double& cy) const;
    // The texts of a paint: the factor labels, the sum and the values beside
    // the sliders.
    void ShowTexts(const CombinationTexts& texts);

private:
    std::vector<MaskEdit*> Edits() const { return {Ed_AX, Ed_AY, Ed_BX, Ed_BY, Ed_CX, Ed_CY}; }
};

inline constinit LinearCombinationPanel* gLinearCombinationPanel = nullptr;

}  // namespace kv
