// Writes the index of topics, or checks that the committed one is current:
//   kv_make_topic_index <src folder> <index file>
//   kv_make_topic_index --check <src folder> <index file>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "TopicIndex.h"

using namespace kv::topic_index;

// Builds the whole index in memory from the source folder and the menu tables linked into the
// program, then replaces the index file or, with --check, compares the two byte for byte and
// leaves the file alone. The exit status is 0 when written or current, 1 when writing fails or the
// texts differ, 2 for wrong arguments or no source folder.
int main(int argc, char** argv) {
    const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: %s [--check] <src folder> <index file>\n", argv[0]);
        return 2;
    }
    const char* src = argv[check ? 2 : 1];
    const char* index = argv[check ? 3 : 2];
    if (!std::filesystem::is_directory(src)) {
        std::fprintf(stderr, "no folder %s\n", src);
        return 2;
    }
    const std::vector<TopicRow> rows = TopicRows(src);
    const std::string text = IndexText(rows);
    if (!check) {
        std::ofstream out(index, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a late write error, such as a full disk, shows in the
        // test below.
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", index);
            return 1;
        }
        std::printf("%zu commands written to %s\n", rows.size(), index);
        return 0;
    }
    // An index that cannot be opened reads as empty and so counts as out of date.
    std::ifstream in(index, std::ios::binary);
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (committed == text) {
        std::printf("%s is current: %zu commands\n", index, rows.size());
        return 0;
    }
    std::istringstream a(committed), b(text);
    std::string la, lb;
    int line = 1;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
        // Texts that differ only in a final line break end here with no line reported, yet still
        // return 1.
        if (!ha && !hb) break;
        if (!ha || !hb || la != lb) {
            std::printf("line %d differs\n  index:     %s\n  generated: %s\n", line, ha ? la.c_str() : "(none)",
                        hb ? lb.c_str() : "(none)");
            break;
        }
        ++line;
    }
    std::printf("%s is out of date. Regenerate it from the repository root with\n"
                "    cmake --build build --target kv_make_topic_index\n"
                "    build/tools/kv_make_topic_index src src/topics/INDEX.md\n",
                index);
    return 1;
}
