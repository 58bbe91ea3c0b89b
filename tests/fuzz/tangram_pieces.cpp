// Tangram: arbitrary bytes as the piece set that the shipped figure list of
// the medium level names, scrambled in place of both shipped piece sets (see
// TangramRun.h).
#include <cstdint>

#include "TangramRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareTangram();
    const QByteArray input = kv::fuzz::InputBytes(data, size);
    kv::fuzz::WriteScrambledList("Tang.pvv", input);
    kv::fuzz::WriteScrambledList("Soft.pvv", input);
    kv::fuzz::RunTangramWindow();
    return 0;
}
