// "Triple product": the two vector triple products (a x b) x c and
// (a x c) x b of vectors in space.
#pragma once
#include "topics/lines-in-space/VectorCalculatorFrame.h"

namespace kv {

class TripleProductWindow : public VectorCalculatorFrame {
public:
    explicit TripleProductWindow(QWidget* parent = nullptr);

    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_9 = nullptr, *Ed_10 = nullptr, *Ed_11 = nullptr;
    Label *Lbl_X_1 = nullptr, *Lbl_Y_1 = nullptr, *Lbl_Z_1 = nullptr, *Lbl_X_2 = nullptr, *Lbl_Y_2 = nullptr,
          *Lbl_Z_2 = nullptr;

    void Btn_TripelClick(QObject* Sender);

protected:
    void Calculate() override { Btn_TripelClick(nullptr); }
    std::span<const int> ExampleNumbers(int example) const override;
    void ResetFormVariable() override;
};

inline constinit TripleProductWindow* gTripleProductWindow = nullptr;

}  // namespace kv
