// The calls of the catalogue message routines against the catalogue:
//   kv_message_places <repository root>
// fails when a call gives another count of arguments than the text it shows
// has places, names a message the catalogue does not hold, or names its
// message by a constant the scan cannot find.
#include <QString>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "MessagePlaces.h"
#include "core/messages/MessageTexts.h"

using namespace kv::message_places;

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> argument = kv::program_sources::RootArgument(argc, argv);
    if (!argument) return 2;
    const std::filesystem::path& root = *argument;
    std::vector<std::string> catalogue;
    for (const std::u16string_view text : kv::kMessageTexts)
        catalogue.push_back(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString());

    const Scan scan = ScanSources(ReadProgramSources(root));
    std::vector<std::string> problems = scan.Problems;
    const std::vector<std::string> mismatches = CheckCalls(scan.Calls, catalogue);
    problems.insert(problems.end(), mismatches.begin(), mismatches.end());
    if (problems.empty()) {
        std::printf("%zu calls of the message catalogue fit their texts; %d pass their message or arguments "
                    "through a variable and are not checked here\n",
                    scan.Calls.size(), scan.Unchecked);
        return 0;
    }
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("Each call gives one argument to each place (%%s) of the text it shows.\n");
    return 1;
}
