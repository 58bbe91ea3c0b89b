// Binomial coefficients window: the exact coefficients C(n, k) of one n as a
// table, or one value C(n, k), with all their digits.
#pragma once
#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class Memo;

// n not bigger than k.
inline constexpr int kMsgBinomialNNotBigger = 232;
inline constexpr int kMsgBinomialValuesMissing = 128;   // "Value inputs are missing !"
// A single value at least this wide in the window's font goes to the memo.
inline constexpr int kBinomialLabelWidth = 230;

class BinomialCoefficientsWindow : public TopicForm {
public:
    explicit BinomialCoefficientsWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    MaskEdit* Ed_n = nullptr;                               // n of the table
    MaskEdit *Ed_N_Einzel = nullptr, *Ed_K = nullptr;       // n and k of the single value
    Button *Btn_Tabelle = nullptr, *Btn_Einzelwert = nullptr;
    ListBox* ListBox1 = nullptr;                            // "k = " k, tab, C(n, k)
    Label* Lbl_Erg = nullptr;                               // the single value
    Memo* Memo1 = nullptr;                                  // a single value too wide for the label
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    MenuItem *Beispiell11 = nullptr, *N3 = nullptr, *Beispiel21 = nullptr;
    MenuItem* InZwischenablagekopieren2 = nullptr;          // "Print window"

    void Ed_nClick(QObject* Sender);
    void Ed_nKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);
    // "&Table" and "&Separate value", told apart by Sender.
    void Btn_TabelleClick(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

protected:
    void FormCreate() override;

private:
    void BuildMenus();
    void BuildTableGroup();
    void BuildSingleGroup();
    void BuildFormulaGroup();
    void BuildBottomPanel();
    void ShowTable();
    void ShowSingleValue();
    void ClearForExample();
};

inline constinit BinomialCoefficientsWindow* gBinomialCoefficientsWindow = nullptr;

}  // namespace kv
