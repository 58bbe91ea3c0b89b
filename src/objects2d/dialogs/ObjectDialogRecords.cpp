// The record-type layer of the object dialogs: the kind's arrays and the
// pen, brush and derivation fields of the point, line, circle, ellipse and
// regular polygon records.
#include <algorithm>

#include "objects2d/dialogs/ObjectDialogFrame.h"
#include "objects2d/dialogs/ObjectDialogMath.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

template <class R>
R& TObjectDialogOf<R>::Record() {
    return (*live_)[static_cast<std::size_t>(*lastIndex_)];
}

template <class R>
void TObjectDialogOf<R>::BindKind(std::vector<R>& live, std::int32_t& lastIndex, int kind) {
    live_ = &live;
    lastIndex_ = &lastIndex;
    kind_ = kind;
}

template <class R>
void TObjectDialogOf<R>::BeginNewRecord() {
    // Live and saved arrays grow to the new last index + 2; the new record
    // starts zero-filled as a dialog-made object.
    BeginNewObject(kind_);
    InitialiseRecord();
}

template <class R>
void TObjectDialogOf<R>::DropNewRecord() {
    CancelNewObject(kind_);
}

template <class R>
bool TObjectDialogOf<R>::RecordLocked() {
    const std::int32_t index = *lastIndex_;
    if (index < 0 || static_cast<std::size_t>(index) >= live_->size()) return false;
    // Kinds without a source object (the ranges) are never derived.
    if constexpr (requires(const R& r) { r.ParentIndex; }) {
        const std::int32_t last =
            std::min<std::int32_t>(EditSavedLastIndex, static_cast<std::int32_t>(live_->size()) - 1);
        return DefiningValuesLocked(live_->data(), index, last);
    } else {
        return false;
    }
}

template <class R>
TColor TObjectDialogOf<R>::BrushColor() {
    if constexpr (requires(R r) { r.FillColor; }) {
        if (HasRecord()) return Record().FillColor;
    }
    return clBlack;
}

template <class R>
void TObjectDialogOf<R>::SetBrushColor(TColor colour) {
    if constexpr (requires(R r) { r.FillColor; }) Record().FillColor = colour;
    else (void)colour;
}

template <class R>
std::uint8_t TObjectDialogOf<R>::BrushStyleOfRecord() {
    if constexpr (requires(R r) { r.FillStyle; }) return Record().FillStyle;
    else return 0;
}

template <class R>
void TObjectDialogOf<R>::SetBrushStyleOfRecord(std::uint8_t style) {
    if constexpr (requires(R r) { r.FillStyle; }) Record().FillStyle = style;
    else (void)style;
}

template <class R>
bool TObjectDialogOf<R>::RecordFilled() {
    if constexpr (requires(R r) { r.Filled; }) return Record().Filled == 1;
    else return false;
}

template class TObjectDialogOf<TPunkt>;
template class TObjectDialogOf<TGerade>;
template class TObjectDialogOf<TKreis>;
template class TObjectDialogOf<TKreisAbschnitt>;
template class TObjectDialogOf<TKreisAusschnitt>;
template class TObjectDialogOf<TRechteck>;
template class TObjectDialogOf<TDreieck>;
template class TObjectDialogOf<TEllipse>;
template class TObjectDialogOf<TVieleck>;
template class TObjectDialogOf<TPfeil>;
template class TObjectDialogOf<TBereich>;
template class TObjectDialogOf<TLinienfolge>;
template class TObjectDialogOf<TPfeilfolge>;
template class TObjectDialogOf<TPoly>;
template class TObjectDialogOf<TPolygon>;
template class TObjectDialogOf<TPunktFolge>;

}  // namespace kv
