// The four circle dialogs of the plane construction: centre and radius
// (CentreRadiusCircleDialog), vector form (VectorCircleDialog), three points (ThreePointCircleDialog) and
// coordinate form (CoordinateCircleDialog). All store a TKreis drawn from its centre and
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

#define KV_CIRCLE_DIALOG(NAME, KIND)                                                                \
    class NAME : public TCircleDialog {                                                      \
    public:                                                                                      \
        explicit NAME(QWidget* parent = nullptr) : TCircleDialog(parent, CircleDialogKind::KIND) {} \
    };                                                                                           \
    inline constinit NAME* g##NAME = nullptr;
KV_CIRCLE_DIALOG(CentreRadiusCircleDialog, CentreRadius)
KV_CIRCLE_DIALOG(VectorCircleDialog, VectorForm)
KV_CIRCLE_DIALOG(ThreePointCircleDialog, ThreePoints)
KV_CIRCLE_DIALOG(CoordinateCircleDialog, CoordinateForm)
#undef KV_CIRCLE_DIALOG

}  // namespace kv
