// Combinatorial analysis window: for n elements and k selected ones the
// permutations, variations and combinations without and with repetition;
// for n elements in groups of equal elements the permutations with
// repetition.
#pragma once
#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

// Catalogue messages of the calculation.
inline constexpr int kMsgArrangementNoResult = 101;
inline constexpr int kMsgGroupListFormat = 116;

class CombinatoricsWindow : public TopicForm {
public:
    explicit CombinatoricsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    RadioButton *Rb_Oben = nullptr, *Rb_Unten = nullptr;
    MaskEdit *Ed_N_Oben = nullptr, *Ed_K = nullptr, *Ed_N_Unten = nullptr;
    Edit* Ed_Gruppen = nullptr;   // the group sizes, separated by semicolons
    Label *Lbl_Fak = nullptr, *Lbl_Var_Ohne = nullptr, *Lbl_Var_Mit = nullptr, *Lbl_Kom_Ohne = nullptr,
          *Lbl_Kom_Mit = nullptr, *Lbl_Per_Unten = nullptr;
    Button *Btn_Loeschen = nullptr, *Btn_Berechnen = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    Image* Image2 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *N3 = nullptr, *Beispiel31 = nullptr,
             *Beispiel2PermutationmitWiederholung1 = nullptr;

    // --- handlers ---------------------------------------------------------------------
    void Ed_N_ObenClick(QObject* Sender);
    void Ed_N_ObenEnter(QObject* Sender);
    void Ed_N_UntenEnter(QObject* Sender);
    void Ed_N_UntenClick(QObject* Sender);
    void Ed_GruppenClick(QObject* Sender);
    void Ed_N_ObenKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_LoeschenClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Beispiel2PermutationmitWiederholung1Click(QObject* Sender);

protected:
    void FormCreate() override;

private:
    void BuildMenus();
    void BuildUpperGroup();
    void BuildLowerGroup();
    void BuildBottomPanel();
    void BindHandlers();
    void CountArrangementsShown();
    void CountPermutationsWithRepetitionShown();
    // The examples of the first group: Delete, the upper group, n and k, Calculate.
    void RunUpperExample(const char* n, const char* k);
    void RunLowerExample(const char* n, const char* groups);
};

inline constinit CombinatoricsWindow* gCombinatoricsWindow = nullptr;

}  // namespace kv
