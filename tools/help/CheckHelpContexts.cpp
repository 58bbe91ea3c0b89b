// The help contexts the sources ask for, against the committed table:
//   kv_help_contexts --list <repository root>
//       every place a context is written: context, file:line, rule
//   kv_help_contexts --check <repository root> <table>
//       fails when the table (tools/help/contexts.tsv) misses a context the
//       sources ask for, lists one they do not, or names other files
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "HelpContextScan.h"

using namespace kv::help_contexts;

int main(int argc, char** argv) {
    const bool list = argc == 3 && std::strcmp(argv[1], "--list") == 0;
    const bool check = argc == 4 && std::strcmp(argv[1], "--check") == 0;
    if (!list && !check) {
        std::fprintf(stderr, "usage: %s --list <root> | --check <root> <table>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[2];
    if (!std::filesystem::is_directory(root / "src")) {
        std::fprintf(stderr, "no folder %s/src\n", argv[2]);
        return 2;
    }
    const std::vector<ContextSite> sites = ScanSources(ReadProgramSources(root));
    if (list) {
        for (const ContextSite& s : sites) std::printf("%d\t%s:%d\t%s\n", s.Context, s.File.c_str(), s.Line, s.Rule.c_str());
        return 0;
    }
    std::ifstream in(argv[3], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> problems;
    const std::vector<ContextRow> rows = ParseContextTable(text, problems);
    const std::vector<std::string> more = CheckContextTable(rows, sites);
    problems.insert(problems.end(), more.begin(), more.end());
    if (problems.empty()) {
        std::printf("%s is current: %zu contexts\n", argv[3], rows.size());
        return 0;
    }
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%s does not match the sources. List the places with\n"
                "    build/tools/kv_help_contexts --list .\n"
                "and mend the rows (tools/help/WRITING.md says how).\n",
                argv[3]);
    return 1;
}
