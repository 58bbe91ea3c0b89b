#include "topics/graph-topic-frame/PointCoordinateFields.h"

#include <algorithm>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/ui/MaskEdit.h"

namespace kv {

void PointCoordinateFields::Show(MaskEdit* field, double value) {
    std::erase_if(kept_, [field](const auto& k) { return k.first == field; });
    field->SetText(FloatToStr(value));
    if (field->Text().isEmpty()) kept_.emplace_back(field, value);
}

bool PointCoordinateFields::Kept(const MaskEdit* field) const {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [field](const auto& k) { return k.first == field; });
    if (found == kept_.end()) return false;
    const QString text = field->Text();
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString PointCoordinateFields::Typed(const MaskEdit* field) const {
    if (Kept(field)) return FloatToStr(Value(field));
    return StripBlanks(field->Text());
}

double PointCoordinateFields::Value(const MaskEdit* field) const {
    if (Kept(field)) {
        const auto found =
            std::find_if(kept_.begin(), kept_.end(), [field](const auto& k) { return k.first == field; });
        return found->second;
    }
    return static_cast<double>(StrToFloat(StripBlanks(field->Text())));
}

}  // namespace kv
