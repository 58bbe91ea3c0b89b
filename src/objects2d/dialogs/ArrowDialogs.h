// The dialogs of the objects defined by a start and an end point, all stored
// in a TPfeil: the arrow (ArrowDialog), the double arrow (DoubleArrowDialog) and the line
// segment (SegmentDialog). One design; the arrows add "Fill" and the brush colour
// of their heads, the segment has neither.
#pragma once
#include <cstdint>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

enum class ArrowDialogKind : std::uint8_t { Arrow, DoubleArrow, Segment };

class TArrowDialog : public TObjectDialogOf<TPfeil> {
public:
    // Start point x ; y and end point x ; y.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr, *Ed_C = nullptr, *Ed_D = nullptr;

protected:
    TArrowDialog(QWidget* parent, ArrowDialogKind kind);

    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
    // "Fill" starts checked for a new arrow and shows the record's heads when editing.
    bool RecordFilled() override;

private:
    ArrowDialogKind kind_;
};

#define KV_ARROW_DIALOG(NAME, KIND)                                                                  \
    class NAME : public TArrowDialog {                                                        \
    public:                                                                                       \
        explicit NAME(QWidget* parent = nullptr) : TArrowDialog(parent, ArrowDialogKind::KIND) {} \
    };                                                                                            \
    inline constinit NAME* g##NAME = nullptr;
KV_ARROW_DIALOG(ArrowDialog, Arrow)
KV_ARROW_DIALOG(DoubleArrowDialog, DoubleArrow)
KV_ARROW_DIALOG(SegmentDialog, Segment)
#undef KV_ARROW_DIALOG

}  // namespace kv
