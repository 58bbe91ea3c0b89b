// The line windows as callers of the line details sheet: the point-direction
// window hands over its point and direction, the two-point window its points.
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/Unit180.h"
#include "topics/lines-in-space/Unit44.h"
#include "topics/lines-in-space/Unit46.h"

namespace kv {

namespace {

std::optional<LineInput> LineOf(const LineFrame* window, bool twoPoints) {
    if (!window) return std::nullopt;
    const std::vector<MaskEdit*> e = window->LineEdits();
    return LineInput{twoPoints, {e[0]->Text(), e[1]->Text(), e[2]->Text()}, {e[3]->Text(), e[4]->Text(), e[5]->Text()}};
}

const LineDetailsCallerRegistration kPointDirection{
    LineDetailsCaller{"Operations with straight lines in P-D-Form (Form44)", 30, [] { return LineOf(Form44, false); }}};
const LineDetailsCallerRegistration kTwoPoints{
    LineDetailsCaller{"Operations with straight lines in 2-P-Form (Form46)", 40, [] { return LineOf(Form46, true); }}};

}  // namespace

}  // namespace kv
