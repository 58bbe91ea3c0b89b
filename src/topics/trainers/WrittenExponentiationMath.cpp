/*
 * Builds its texts by plain repetition; PowerLine joins what the other two functions return.
 */
#include "topics/trainers/WrittenExponentiationMath.h"

#include <QStringList>

#include "platform/base/NumberText.h"

namespace kv {

QString PowerText(std::int32_t Base, std::int32_t Exponent) {
    std::int64_t value = 1;
    // For exponent 0 no pass runs and the value stays 1; 13^13 is 302875106592253, well within 64
    // bits.
    for (std::int32_t i = 0; i < Exponent; ++i) value *= Base;
    return IntToStr(value);
}

QString PowerChain(std::int32_t Base, std::int32_t Exponent) {
    QStringList factors;
    for (std::int32_t i = 0; i < Exponent; ++i) factors << IntToStr(Base);
    return factors.join(u'*');
}

QString PowerLine(std::int32_t Base, std::int32_t Exponent) {
    // PowerChain would return an empty text here, so the base is written with ^0 instead.
    if (Exponent <= 0) return IntToStr(Base) + QStringLiteral("^0 = ") + PowerText(Base, 0);
    return PowerChain(Base, Exponent) + QStringLiteral(" = ") + PowerText(Base, Exponent);
}

}  // namespace kv
