// The four circle dialogs of the plane construction: centre and radius
// (TForm152), vector form (TForm146), three points (TForm151) and
// coordinate form (TForm153). All store a TKreis drawn from its centre and
// radius; they differ in how the user defines the circle.
#pragma once
#include <cstdint>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

enum class CircleDialogKind : std::uint8_t { CentreRadius, VectorForm, ThreePoints, CoordinateForm };

class TCircleDialog : public TObjectDialogOf<TKreis> {
public:
    // Centre and radius, centre and r^2, or A, B and C of the equation.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr;
    // The three points of the three-point circle.
    MaskEdit *Ed_Ax = nullptr, *Ed_Ay = nullptr, *Ed_Bx = nullptr, *Ed_By = nullptr, *Ed_Cx = nullptr,
             *Ed_Cy = nullptr;

protected:
    TCircleDialog(QWidget* parent, CircleDialogKind kind);

    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;

private:
    // The steps every circle's OK ends with once its values are accepted.
    void StoreCircle(double centreX, double centreY, double radius);
    CircleDialogKind kind_;
};

#define KV_CIRCLE_DIALOG(N, KIND)                                                                \
    class TForm##N : public TCircleDialog {                                                      \
    public:                                                                                      \
        explicit TForm##N(QWidget* parent = nullptr) : TCircleDialog(parent, CircleDialogKind::KIND) {} \
    };                                                                                           \
    inline constinit TForm##N* Form##N = nullptr;
KV_CIRCLE_DIALOG(152, CentreRadius)
KV_CIRCLE_DIALOG(146, VectorForm)
KV_CIRCLE_DIALOG(151, ThreePoints)
KV_CIRCLE_DIALOG(153, CoordinateForm)
#undef KV_CIRCLE_DIALOG

}  // namespace kv
