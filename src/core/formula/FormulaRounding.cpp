// Written-back values as texts. The evaluator writes a bracket value as a
// decimal text and reads it back; RoundedGeneral and RoundedFixed
// (FormulaEngine.h) give the value read back without the text.
#include "core/formula/FormulaEngine.h"
#include "platform/base/NumberText.h"

namespace kv {

QString GeneralText(long double Value) { return FloatToStr(Value); }

QString FixedText(long double Value, int Precision, int Decimals) {
    return FloatToStrF(Value, ffFixed, Precision, Decimals);
}

}  // namespace kv
