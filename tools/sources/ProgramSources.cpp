#include "ProgramSources.h"

#include <fstream>
#include <iterator>

namespace kv::program_sources {

std::map<std::string, std::string> ReadProgramSources(const std::filesystem::path& root) {
    std::map<std::string, std::string> sources;
    for (const char* folder : {"src", "paint", "blockfall", "texteditor"}) {
        const std::filesystem::path dir = root / folder;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            sources[entry.path().lexically_relative(root).generic_string()] =
                std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    return sources;
}

}  // namespace kv::program_sources
