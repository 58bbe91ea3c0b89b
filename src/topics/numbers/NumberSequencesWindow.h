// Sequences of numbers window: the terms of an explicit or a recursive
// sequence with their running sums, its limit, a partial sum, the report of
// the table and the terms as points in the 2D graph window.
#pragma once
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TermTableForm.h"

namespace kv {

inline constinit std::uint8_t RecursiveSequenceMode = 0;   // the recursive sequences are shown

// The style record of the window (section "U124"), also the legend's of the series.
inline constexpr std::uint8_t kStyleSequences = 12;

// What the graph window draws: k and a(k) of every defined term of the
// convergence pass, and the epsilon strip around the limit.
inline std::unique_ptr<QStringList> SequenceIndexList, SequenceValueList;
inline constinit std::uint8_t SequenceComputed = 0;   // 1: the last calculation found a limit
inline constinit long double SequenceBandHigh = 0, SequenceBandLow = 0;

class NumberSequencesWindow : public TermTableForm {
public:
    explicit NumberSequencesWindow(QWidget* parent = nullptr);

    long double SequenceLastTerm = 0;   // the limit estimate the strip is centred on

    GroupBox *GroupBox3 = nullptr, *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr,
             *GroupBox5 = nullptr;
    Edit* Ed_Formel = nullptr;
    MaskEdit *Ed_A1 = nullptr, *Ed_Start = nullptr, *Ed_Eta = nullptr;
    Label* Lbl_Lim = nullptr;

    void Btn_Ebene_BerechnenClick(QObject* Sender) override;
    void Btn_GraphClick(QObject* Sender) override;
    void Ed_StartClick(QObject* Sender);
    void Ed_FormelClick(QObject* Sender);
    void Ed_StartExit(QObject* Sender);
    void Ed_Ausg_MaxExit(QObject* Sender);
    void Ed_K_1Exit(QObject* Sender);

    int CurrentHelpContext() const override;

protected:
    void FormCreate() override;
    void FormPaint() override;
    void LoadNumericExample(int number) override;
    bool FocusAfterNumericExample() const override { return false; }

private:
    void BuildControls();
    void ResetEta();
    void Calculate();
};

inline constinit NumberSequencesWindow* gNumberSequencesWindow = nullptr;

}  // namespace kv
