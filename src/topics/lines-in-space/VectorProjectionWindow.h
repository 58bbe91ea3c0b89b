// "Vector projection": the projection of a vector b onto a vector a in space.
#pragma once
#include "topics/lines-in-space/VectorCalculatorFrame.h"

namespace kv {

class VectorProjectionWindow : public VectorCalculatorFrame {
public:
    explicit VectorProjectionWindow(QWidget* parent = nullptr);

    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr;   // b, the projected vector
    MaskEdit *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr;   // a, the vector projected onto
    Label *Lbl_X = nullptr, *Lbl_Y = nullptr, *Lbl_Z = nullptr;

    void Btn_ProjektionClick(QObject* Sender);

protected:
    void Calculate() override { Btn_ProjektionClick(nullptr); }
    std::span<const int> ExampleNumbers(int example) const override;
    void ResetFormVariable() override;
};

inline constinit VectorProjectionWindow* gVectorProjectionWindow = nullptr;

}  // namespace kv
