// The five straight line dialogs of the plane construction: two-point form
// (TForm135), horizontal (TForm136), vertical (TForm137), line through
// points (TForm138) and slope form (TForm139). All store a TGerade.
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

#define KV_LINE_DIALOG(N, KIND)                                                              \
    class TForm##N : public TLineDialog {                                                    \
    public:                                                                                  \
        explicit TForm##N(QWidget* parent = nullptr) : TLineDialog(parent, LineDialogKind::KIND) {} \
    };                                                                                       \
    inline constinit TForm##N* Form##N = nullptr;
KV_LINE_DIALOG(135, TwoPoint)
KV_LINE_DIALOG(136, Horizontal)
KV_LINE_DIALOG(137, Vertical)
KV_LINE_DIALOG(138, ThroughPoints)
KV_LINE_DIALOG(139, SlopeForm)
#undef KV_LINE_DIALOG

}  // namespace kv
