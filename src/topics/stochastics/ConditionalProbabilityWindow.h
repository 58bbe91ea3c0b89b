// Conditional probability window: the four counts of a two-by-two table of
// two events A and B, its sums, and the twelve probabilities that follow.
#pragma once
#include "core/forms/ReportKind.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

// A zero row or column sum leaves no probabilities.
inline constexpr int kMsgConditionalNoResult = 101;

class ConditionalProbabilityWindow : public TopicForm {
public:
    explicit ConditionalProbabilityWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    Panel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr;   // the table's lines
    // The headings: Label8 column A, Label9 and Label2 column ~A, Label10
    // the column of the row sums; Label6 row B, Label7 and Label1 row ~B,
    // Label11 the row of the column sums.
    Label *Label1 = nullptr, *Label2 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
          *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr;   // a, b, c, d
    // Sums: Lbl_5 row B, Lbl_4 row ~B, Lbl_1 column A, Lbl_2 column ~A, Lbl_3 all.
    Label *Lbl_1 = nullptr, *Lbl_2 = nullptr, *Lbl_3 = nullptr, *Lbl_4 = nullptr, *Lbl_5 = nullptr;
    ListBox* ListBox1 = nullptr;   // the probabilities as shown
    ListBox* ListBox2 = nullptr;   // hidden: label, tab, value for the report
    Button* Btn_Berechnen = nullptr;
    BitBtn* Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    MenuItem *Beispiel11 = nullptr, *Beispiel21 = nullptr;

    void Ed_1Click(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Beispiel11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

protected:
    void FormCreate() override;

private:
    void BuildMenus();
    void BuildTable();
    void BuildBottomPanel();
    void ClearSums();
    void RunExample(const char* a, const char* b, const char* c, const char* d);
};

inline constinit ConditionalProbabilityWindow* gConditionalProbabilityWindow = nullptr;

}  // namespace kv
