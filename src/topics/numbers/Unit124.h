// Sequences of numbers window: the terms of an explicit or a recursive
// sequence with their running sums, its limit, a partial sum, the report of
// the table and the terms as points in the 2D graph window.
#pragma once
#include <QStringList>
#include <cstdint>
#include <memory>

#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class BitBtn;
class CheckBox;
class Edit;
class GroupBox;
class Image;
class Label;
class ListBox;
class MaskEdit;
class Panel;

inline constinit std::uint8_t RecursiveSequenceMode = 0;   // the recursive sequences are shown

// The style record of the window (section "U124"), also the legend's of the series.
inline constexpr std::uint8_t kStyleSequences = 12;

// What the graph window draws: k and a(k) of every defined term of the
// convergence pass, and the epsilon strip around the limit.
inline std::unique_ptr<QStringList> SequenceIndexList, SequenceValueList;
inline constinit std::uint8_t SequenceComputed = 0;   // 1: the last calculation found a limit
inline constinit long double SequenceBandHigh = 0, SequenceBandLow = 0;

class TForm124 : public TopicForm {
public:
    explicit TForm124(QWidget* parent = nullptr);

    long double SequenceLastTerm = 0;   // the limit estimate the strip is centred on

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox3 = nullptr, *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    Edit* Ed_Formel = nullptr;
    MaskEdit *Ed_A1 = nullptr, *Ed_Start = nullptr, *Ed_Ausg_Max = nullptr, *Ed_Von = nullptr, *Ed_Bis = nullptr,
             *Ed_Eta = nullptr;
    CheckBox *Chb_Part = nullptr, *Chb_Fuell = nullptr;
    Label *Lbl_Part = nullptr, *Lbl_Lim = nullptr;
    ListBox* Lb_Folgen = nullptr;
    Image *Image1 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Ebene_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    MenuItem *M_Bsp1_Num = nullptr, *M_Bsp2_Num = nullptr, *N1 = nullptr, *Beispiel1graphisch1 = nullptr,
             *Beispiel2graphisch1 = nullptr;

    void Btn_Ebene_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void M_Bsp1_NumClick(QObject* Sender);
    void M_Bsp2_NumClick(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel2graphisch1Click(QObject* Sender);
    void Ed_StartClick(QObject* Sender);
    void Ed_FormelClick(QObject* Sender);
    void Ed_StartExit(QObject* Sender);
    void Ed_Ausg_MaxExit(QObject* Sender);
    void Ed_VonExit(QObject* Sender);
    void Ed_K_1Exit(QObject* Sender);

    int CurrentHelpContext() const override;

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    void BuildControls();
    void LoadNumericExample(int number);
    void ResetEta();
    void Calculate();
};

inline constinit TForm124* Form124 = nullptr;

}  // namespace kv
