#include "platform/base/NumberTooBig.h"

namespace kv {

namespace {
NumberTooBigHandler& CurrentHandler() {
    static NumberTooBigHandler handler;
    return handler;
}
}  // namespace

void TellNumberTooBigForField() {
    if (const NumberTooBigHandler& handler = CurrentHandler()) handler();
}

NumberTooBigHandler SetNumberTooBigHandler(NumberTooBigHandler handler) {
    NumberTooBigHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

}  // namespace kv
