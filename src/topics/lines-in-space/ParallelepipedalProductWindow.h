// "Parallelepipedal product": the parallelepipedal product a * (b x c) of
// three vectors in space, the volume of their parallelepiped and a note when
// they are coplanar.
#pragma once
#include "topics/lines-in-space/VectorCalculatorFrame.h"

namespace kv {

class ParallelepipedalProductWindow : public VectorCalculatorFrame {
public:
    explicit ParallelepipedalProductWindow(QWidget* parent = nullptr);

    MaskEdit *Ed_1 = nullptr, *Ed_2 = nullptr, *Ed_3 = nullptr, *Ed_4 = nullptr, *Ed_5 = nullptr, *Ed_6 = nullptr,
             *Ed_9 = nullptr, *Ed_10 = nullptr, *Ed_11 = nullptr;
    Label *Lbl_Spat = nullptr, *Lbl_Vol = nullptr, *Lbl_Text = nullptr;

    void Btn_SpatClick(QObject* Sender);

protected:
    void Calculate() override { Btn_SpatClick(nullptr); }
    std::span<const int> ExampleNumbers(int example) const override;
    void ResetFormVariable() override;
};

inline constinit ParallelepipedalProductWindow* gParallelepipedalProductWindow = nullptr;

}  // namespace kv
