// "Polynomials I": the polynomial of order 1 to 5 that satisfies as many
// conditions as it has coefficients (values, slopes and curvatures at
// positions, or coefficients), its zeros, extrema and inflection points over
// a range, and its graph with its derivatives, the condition points, the
// analysis range and the points found.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/PolynomialsIAnalysis.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

class PolynomialsIWindow : public TopicForm {
public:
    explicit PolynomialsIWindow(QWidget* parent);

    SpinEdit* Spin_Grad = nullptr;   // the order of the polynomial, 1 to 5
    Label* Lbl_Funktion = nullptr;   // the polynomial found
    Label* Label30 = nullptr;        // "Analysed function f(x) ="
    CheckBox* Chb_Ableit1 = nullptr;   // "1st derivative"
    CheckBox* Chb_Ableit2 = nullptr;   // "2nd derivative"
    CheckBox *Chb_0 = nullptr, *Chb_Mark = nullptr, *Chb_Pkt = nullptr, *Chb_Beding = nullptr;
    // RadioButton1 .. RadioButton24: condition j is chosen by the four buttons
    // 4 (j - 1) .. 4 (j - 1) + 3 ("f(x)", "f'(x)", "f''(x)", "a(n)").
    std::array<RadioButton*, 24> RadioButtons{};
    std::array<Label*, 6> Lbl{};   // Lbl_1 .. Lbl_6, "f(", "f'(", "f''(" or "a(n)" of condition j
    // Ed_1 .. Ed_12: position and value of condition j at 2 (j - 1) and 2 (j - 1) + 1.
    std::array<MaskEdit*, 12> Ed{};
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr;
    RadioButton *Rb_Grob = nullptr, *Rb_Mittel = nullptr, *Rb_Fein = nullptr, *Rb_Sehrfein = nullptr;
    ListBox *Lb_Nullstellen = nullptr, *Lb_Hochpunkte = nullptr, *Lb_Wendepunkte = nullptr;
    std::array<Label*, 6> Lbl_Koeff{};
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    Panel *Pan_Oben = nullptr, *Panel2 = nullptr;
    BitBtn *Btn_Graph = nullptr, *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    MenuItem *Beispiel1 = nullptr, *Beispiel3 = nullptr, *Beispiel2 = nullptr, *Beispiel4 = nullptr;

    // c1 .. c6 of the last calculation in falling powers (0 beyond the order).
    std::array<long double, 6> Coefficients{};
    // True while the last calculation found no unique polynomial.
    bool Singular = false;

    void Btn_BerechnenClick(QObject* Sender);
    void Btn_GraphClick(QObject* Sender);
    void Spin_Grad_xChange();
    void ConditionRowClick(int row);
    void Beispiel1Click(QObject* Sender);
    void Beispiel3Click(QObject* Sender);
    void Beispiel2Click(QObject* Sender);
    void Beispiel4Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

private:
    struct Row {
        Label *Number = nullptr, *Close = nullptr, *Equals = nullptr;
        kv::Panel* Box = nullptr;
    };
    std::array<Row, 6> rows_{};

    PolyConditionKind Kind(int row) const;
    void SetKind(int row, PolyConditionKind kind);
    void ShowRow(int row, bool shown);
    void SetExample(int order, const std::array<PolyConditionKind, 5>& kinds, const std::array<const char*, 10>& texts,
                    int count);
    void SetDisplay(bool beding, bool first, bool second);
};

inline constinit PolynomialsIWindow* gPolynomialsIWindow = nullptr;

}  // namespace kv
