// Fuzz target of the symbolic call: any text as the call, any buffer size
// from the first byte. The answer must be zero-terminated inside the buffer,
// and a successful answer may hold only formula-language characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/symbolic/SymbolicCalculate.h"

// The library is not instrumented: a computation it spends long on reaches
// no more of our code than a quick one, and the fuzzer, which keeps every
// input that reached something new, gathered such inputs until most of its
// time went to them. A computation stopped at this limit takes the same
// path (the library is interrupted and the call answers with an empty
// text) as one stopped at the program's limit.
constexpr int kFuzzTimeLimitMs = 50;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::SymbolicTimeLimitMs = kFuzzTimeLimitMs;
    if (size == 0 || size > 2000) return 0;
    const std::int32_t bufferSize = data[0] == 0 ? 1500 : data[0];
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<char> output(static_cast<std::size_t>(bufferSize), '#');
    const std::int32_t code = kv::symbolic_calculate(input.c_str(), output.data(), bufferSize);
    const void* end = std::memchr(output.data(), '\0', output.size());
    if (end == nullptr) std::abort();
    if (code > 0) {
        const std::string answer(output.data());
        if (answer.empty() || static_cast<std::int32_t>(answer.size()) != code) std::abort();
        for (char c : answer) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                 std::strchr("+-*/^().", c) != nullptr;
            if (!allowed) std::abort();
        }
    }
    return 0;
}
