// The five straight line dialogs of the plane construction: two-point form
// (TwoPointLineDialog), horizontal (HorizontalLineDialog), vertical (VerticalLineDialog), line through
// points (PointsLineDialog) and slope form (SlopeLineDialog). All store a TGerade.
#pragma once
#include <cstdint>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

enum class LineDialogKind : std::uint8_t { TwoPoint, Horizontal, Vertical, ThroughPoints, SlopeForm };

class TLineDialog : public TObjectDialogOf<TGerade> {
public:
    // x1, y1, x2, y2 of the two-point dialogs; the value of the horizontal
    // and vertical ones (Ed_A); m and b of the slope form (Ed_A, Ed_B).
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr;

protected:
    TLineDialog(QWidget* parent, LineDialogKind kind);

    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
    bool HasEditLock() const override { return kind_ == LineDialogKind::ThroughPoints; }
    bool KeepsOldTexts() const override;
    bool EnterMovesFocus() const override;

private:
    bool StoreTwoPoints(int message, const QString& argument);
    // Stores the line's two points in the record, names it and puts its
    // pickers on the points.
    void StoreEnds(double x1, double y1, double x2, double y2);
    LineDialogKind kind_;
};

#define KV_LINE_DIALOG(NAME, KIND)                                                              \
    class NAME : public TLineDialog {                                                    \
    public:                                                                                  \
        explicit NAME(QWidget* parent = nullptr) : TLineDialog(parent, LineDialogKind::KIND) {} \
    };                                                                                       \
    inline constinit NAME* g##NAME = nullptr;
KV_LINE_DIALOG(TwoPointLineDialog, TwoPoint)
KV_LINE_DIALOG(HorizontalLineDialog, Horizontal)
KV_LINE_DIALOG(VerticalLineDialog, Vertical)
KV_LINE_DIALOG(PointsLineDialog, ThroughPoints)
KV_LINE_DIALOG(SlopeLineDialog, SlopeForm)
#undef KV_LINE_DIALOG

}  // namespace kv
