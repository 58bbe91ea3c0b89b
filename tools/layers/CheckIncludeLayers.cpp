// Checks the include layers of src/ against the allow-list:
//   kv_check_include_layers <src folder> <allow-list file> [<cycle allow-list file>]
// Fails on an include that runs up the layers (IncludeLayers.h) and is not
// on the list, on a list entry that names no such include any more, and on
// a file or include no layer holds; on an include of a report window's
// header from outside src/reports, which no list entry allows; and on a
// cycle of topic folders outside the pairs of the cycle allow-list, or on a
// pair there that no longer includes each other both ways.
#include <cstdio>

#include "IncludeLayers.h"

using namespace kv::layers;

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <src folder> <allow-list file> [<cycle allow-list file>]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path src = argv[1], list = argv[2];
    const std::filesystem::path cycleList = argc == 4 ? argv[3] : "";
    if (!std::filesystem::is_directory(src) || !std::filesystem::is_regular_file(list) ||
        (argc == 4 && !std::filesystem::is_regular_file(cycleList))) {
        std::fprintf(stderr, "no folder %s or no file %s%s%s\n", argv[1], argv[2], argc == 4 ? " or " : "",
                     argc == 4 ? argv[3] : "");
        return 2;
    }
    const std::vector<Include> includes = ReadIncludes(src);
    std::vector<std::string> malformed;
    const std::set<Include> allowed = ReadAllowList(list, malformed);
    const std::set<FolderPair> allowedCycles =
        argc == 4 ? ReadAllowedCycles(cycleList, malformed) : std::set<FolderPair>{};
    const Verdict v = Check(includes, allowed, allowedCycles);

    std::printf("includes read: %zu\n", includes.size());
    std::printf("includes from src/graph2d into src/topics: %zu\n", CountBetween(includes, "graph2d/", "topics/"));
    std::printf("includes from src/graph2d into src/objects2d: %zu\n", CountBetween(includes, "graph2d/", "objects2d/"));
    std::printf("includes from src/view3d into src/topics: %zu\n", CountBetween(includes, "view3d/", "topics/"));
    std::printf("includes from src/view3d into src/construction3d: %zu\n",
                CountBetween(includes, "view3d/", "construction3d/"));
    std::printf("includes that break the layers: %zu\n", v.Breaking);
    std::printf("allow-list entries: %zu\n", allowed.size());
    std::printf("topic folder pairs allowed to include each other: %zu\n", allowedCycles.size());

    for (const std::string& line : malformed) std::printf("not an entry (file -> included): %s\n", line.c_str());
    for (const std::string& path : v.Unplaced) std::printf("no layer holds: %s\n", path.c_str());
    for (const Include& i : v.NotAllowed) std::printf("not allowed: %s\n", AllowListLine(i).c_str());
    for (const Include& i : v.Stale) std::printf("no longer breaks the layers, remove: %s\n", AllowListLine(i).c_str());
    for (const Include& i : v.IntoReportWindows)
        std::printf("reaches into a report window: %s\n", AllowListLine(i).c_str());
    for (const TopicCycle& cycle : v.Cycles) {
        std::printf("topic folders include each other in a cycle: %s\n", CycleLine(cycle).c_str());
        for (const CycleStep& step : cycle)
            std::printf("  %s -> %s: %s\n", step.From.c_str(), step.Into.c_str(), AllowListLine(step.Example).c_str());
    }
    for (const FolderPair& pair : v.StaleCycles)
        std::printf("no longer include each other, remove: %s <-> %s\n", pair.first.c_str(), pair.second.c_str());
    if (includes.empty()) std::printf("no include read below %s\n", argv[1]);
    const bool passed = v.Passed() && malformed.empty() && !includes.empty();
    if (!v.NotAllowed.empty()) {
        std::printf("An include above runs up the layers (tools/layers/IncludeLayers.h): include a lower layer,\n"
                    "or hand the value over where the higher layer calls in.\n");
    }
    if (!v.Stale.empty()) std::printf("Delete the entries above from %s: the list only shrinks.\n", argv[2]);
    if (!v.Cycles.empty()) {
        std::printf("A topic folder above includes one that includes it back: move what both need into the\n"
                    "folder that owns it, or into a shared topic folder below both.\n");
    }
    if (!v.StaleCycles.empty())
        std::printf("Delete the pairs above from %s: the list only shrinks.\n", argc == 4 ? argv[3] : "");
    if (!v.IntoReportWindows.empty()) {
        std::printf("A report window's header is the report engine's own: register report rows through\n"
                    "reports/ReportRegistry.h and draw a sheet on reports/ReportSurface.h.\n");
    }
    return passed ? 0 : 1;
}
