// "Scalar product": the scalar product of two scaled vectors in space, their
// lengths and their angle.
#pragma once
#include "topics/lines-in-space/VectorCalculatorFrame.h"

namespace kv {

class ScalarProductWindow : public VectorCalculatorFrame {
public:
    explicit ScalarProductWindow(QWidget* parent = nullptr);

    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_7 = nullptr, *Ed_8 = nullptr;   // Ed_7 and Ed_8: the factors of a and b
    Label *Lbl_Erg_Skalar = nullptr, *Lbl_Erg_Laeng_Vek_1 = nullptr, *Lbl_Erg_Laeng_Vek_2 = nullptr,
          *Lbl_Erg_Winkel = nullptr;

    void Btn_BerechnenClick(QObject* Sender);

protected:
    void Calculate() override { Btn_BerechnenClick(nullptr); }
    std::span<const int> ExampleNumbers(int example) const override;
    void ResetFormVariable() override;
};

inline constinit ScalarProductWindow* gScalarProductWindow = nullptr;

}  // namespace kv
