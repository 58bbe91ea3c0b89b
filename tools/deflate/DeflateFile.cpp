// Compresses one file into a zlib stream at the best level. The build uses it
// to store the programs' style sheet compressed in their resources.
//   kv_deflate <input> <output>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kv {

bool DeflateFile(const char* inputPath, const char* outputPath) {
    std::ifstream input(inputPath, std::ios::binary);
    if (!input) {
        std::fprintf(stderr, "kv_deflate: cannot read %s\n", inputPath);
        return false;
    }
    const std::vector<unsigned char> plain{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    uLongf packedSize = compressBound(static_cast<uLong>(plain.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, plain.data(), static_cast<uLong>(plain.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        std::fprintf(stderr, "kv_deflate: cannot compress %s\n", inputPath);
        return false;
    }
    // Written beside the target and renamed, so a failed run leaves no half file.
    const std::string temporary = std::string(outputPath) + ".part";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packedSize));
        if (!output.flush()) {
            std::fprintf(stderr, "kv_deflate: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), outputPath) != 0) {
        std::fprintf(stderr, "kv_deflate: cannot write %s\n", outputPath);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace kv

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kv_deflate <input> <output>\n");
        return 2;
    }
    return kv::DeflateFile(argv[1], argv[2]) ? 0 : 1;
}
