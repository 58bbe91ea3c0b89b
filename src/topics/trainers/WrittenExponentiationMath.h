// The arithmetic of the written exponentiation trainer: the power as text
// and the power written out as a repeated product.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// Base to the power Exponent as a whole-number text (any number to the
// power 0 is 1); exact for the trainer's range up to 13^13.
QString PowerText(std::int32_t Base, std::int32_t Exponent);

// The base's text Exponent times, joined by "*": "5*5".
QString PowerChain(std::int32_t Base, std::int32_t Exponent);

// The written-out power: for Exponent >= 1 the chain, " = " and the value
// ("5*5 = 25"); for Exponent 0 the base and "^0 = 1".
QString PowerLine(std::int32_t Base, std::int32_t Exponent);

}  // namespace kv
