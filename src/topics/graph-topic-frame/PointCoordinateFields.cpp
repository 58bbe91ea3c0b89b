/*
 * Keeps a coordinate aside when its field comes out empty after being set. Kept, Typed and Value
 * all ask KeptValue, so they agree on which source counts.
 */
#include "topics/graph-topic-frame/PointCoordinateFields.h"

#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/ui/MaskEdit.h"

namespace kv {

void PointCoordinateFields::Show(MaskEdit* field, double value) {
    // Removing the old entry first leaves at most one per field, so an earlier value cannot come
    // back.
    std::erase_if(kept_, [field](const auto& k) { return k.first == field; });
    field->SetText(FloatToStr(value));
    if (field->Text().isEmpty()) kept_.emplace_back(field, value);
}

const double* PointCoordinateFields::KeptValue(const MaskEdit* field) const {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [field](const auto& k) { return k.first == field; });
    // Typing does not erase the entry, so clearing the digits again revives it.
    if (found == kept_.end() || !field->HoldsNoDigit()) return nullptr;
    return &found->second;
}

bool PointCoordinateFields::Kept(const MaskEdit* field) const { return KeptValue(field) != nullptr; }

QString PointCoordinateFields::Typed(const MaskEdit* field) const {
    if (const double* kept = KeptValue(field)) return FloatToStr(*kept);
    return StripBlanks(field->Text());
}

double PointCoordinateFields::Value(const MaskEdit* field) const {
    if (const double* kept = KeptValue(field)) return *kept;
    return static_cast<double>(StrToFloat(StripBlanks(field->Text())));
}

}  // namespace kv
