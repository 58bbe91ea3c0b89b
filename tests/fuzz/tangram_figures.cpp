// Tangram: arbitrary bytes as the figure list of the medium level, scrambled
// into its shipped list (see TangramRun.h).
#include <cstdint>

#include "TangramRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareTangram();
    kv::fuzz::WriteScrambledList("Mittel.tgr", kv::fuzz::InputBytes(data, size));
    kv::fuzz::RunTangramWindow();
    return 0;
}
