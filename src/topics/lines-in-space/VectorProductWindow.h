// "Vector product": the vector product of two vectors in space, its length
// (the area of their parallelogram) and their angle.
#pragma once
#include "topics/lines-in-space/VectorCalculatorFrame.h"

namespace kv {

class VectorProductWindow : public VectorCalculatorFrame {
public:
    explicit VectorProductWindow(QWidget* parent = nullptr);

    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr;
    Label *Lbl_X = nullptr, *Lbl_Y = nullptr, *Lbl_Z = nullptr, *Lbl_A = nullptr, *Lbl_Winkel = nullptr;
    Panel *Panel22 = nullptr, *Panel24 = nullptr;   // the bars of the length

    void Btn_VektorproduktClick(QObject* Sender);

protected:
    void Calculate() override { Btn_VektorproduktClick(nullptr); }
    std::span<const int> ExampleNumbers(int example) const override;
    void ResetFormVariable() override;
    void FormCreate() override;
};

inline constinit VectorProductWindow* gVectorProductWindow = nullptr;

}  // namespace kv
