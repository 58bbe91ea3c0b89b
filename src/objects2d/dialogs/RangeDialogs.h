// The range dialogs: a strip of the plane between two horizontal lines
// (HorizontalRangeDialog) or two vertical lines (VerticalRangeDialog), both stored in a TBereich,
// with the pen of the border lines and an optional fill of the band.
#pragma once
#include <cstdint>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/editing/ObjectRecords.h"

namespace kv {

enum class RangeDialogKind : std::uint8_t { Horizontal, Vertical };

class TRangeDialog : public TObjectDialogOf<TBereich> {
public:
    // The two bounds: y1 and y2, or x1 and x2.
    MaskEdit *Ed_A = nullptr, *Ed_B = nullptr;

protected:
    TRangeDialog(QWidget* parent, RangeDialogKind kind);

    void FormCreate() override;
    void InitialiseRecord() override;
    void ShowRecord() override;
    bool StoreInput() override;
    bool HasEditLock() const override { return false; }

private:
    RangeDialogKind kind_;
};

#define KV_RANGE_DIALOG(NAME, KIND)                                                                  \
    class NAME : public TRangeDialog {                                                        \
    public:                                                                                       \
        explicit NAME(QWidget* parent = nullptr) : TRangeDialog(parent, RangeDialogKind::KIND) {} \
    };                                                                                            \
    inline constinit NAME* g##NAME = nullptr;
KV_RANGE_DIALOG(HorizontalRangeDialog, Horizontal)
KV_RANGE_DIALOG(VerticalRangeDialog, Vertical)
#undef KV_RANGE_DIALOG

}  // namespace kv
