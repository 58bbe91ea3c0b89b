/*
 * Ranks the paths of a source tree by their first folders and gathers the includes that run
 * against that ranking. ReadIncludes turns the tree into a sorted list of pairs, the two list
 * readers parse the exceptions, and Check weighs one against the other in both directions:
 * includes without an entry, and entries without their include. Topic folders share one layer, so
 * the ranking can't order them among themselves; TopicCycles searches them as a graph instead. All
 * matching is on text, with paths relative to the source folder and written with forward slashes.
 */
#include "IncludeLayers.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <regex>

namespace kv::layers {

namespace {

struct Folder {
    std::string_view Prefix;
    int Layer;
};

// Longer prefixes first: core/forms sits above the rest of core.
constexpr Folder kFolders[] = {
    {"platform/base/", 0},
    {"platform/gfx/", 1},
    {"platform/ui/", 2}, {"platform/print/", 2}, {"platform/chart/", 2}, {"platform/plot3d/", 2},
    {"platform/richtext/", 2},
    {"core/forms/", 4},
    {"core/", 3},
    {"reports/", 5},
    {"graph2d/", 6}, {"view3d/", 6},
    {"objects2d/", 7}, {"construction3d/", 7},
    {"topics/", 8},
    {"app/", 9},
};

// Folder needs its closing slash: "core" alone would also match "core2/x.h". A path shorter than
// the folder just compares unequal, since substr cuts the length to what is there.
bool Below(std::string_view path, std::string_view folder) {
    return path.substr(0, folder.size()) == folder;
}

// "\r" is cut too, so a list with Windows line ends reads the same where getline leaves it on the
// line.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

// The first matching prefix wins: "core/forms/A.h" gives 4 and not the 3 of "core/". The -1 ranks
// below every real layer, so callers must rule it out before comparing.
int LayerOf(std::string_view path) {
    for (const Folder& f : kFolders) {
        if (Below(path, f.Prefix)) return f.Layer;
    }
    return -1;
}

// Both paths must have a layer. Folders of equal rank may include each other, as objects2d and
// construction3d (both 7) do; graph2d and view3d (both 6) are the exception and need the test of
// their own.
bool BreaksLayers(const Include& include) {
    if (LayerOf(include.Included) > LayerOf(include.File)) return true;
    const bool fromGraph = Below(include.File, "graph2d/"), fromView = Below(include.File, "view3d/");
    return (fromGraph && Below(include.Included, "view3d/")) || (fromView && Below(include.Included, "graph2d/"));
}

bool ReachesReportWindow(const Include& include) {
    // The report windows' headers stand in reports/ itself: ListingReportForm.h,
    // ResultsReportForm.h.
    constexpr std::string_view kReports = "reports/", kWindow = "ReportForm.h";
    if (Below(include.File, kReports) || !Below(include.Included, kReports)) return false;
    const std::string_view name = std::string_view(include.Included).substr(kReports.size());
    // Only a header directly in reports/ counts, and something must stand before the ending:
    // "reports/ReportForm.h" itself doesn't match.
    return name.find('/') == std::string_view::npos && name.size() > kWindow.size() && name.ends_with(kWindow);
}

// Writes the form ReadAllowList parses, so a printed line can serve as an entry.
std::string AllowListLine(const Include& include) {
    return include.File + " -> " + include.Included;
}

std::vector<Include> ReadIncludes(const std::filesystem::path& src) {
    // Takes quoted includes only; those in angle brackets are passed over. The anchor at the line
    // start keeps out an include behind "//".
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string file = entry.path().lexically_relative(src).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (std::regex_search(line, m, kInclude)) includes.push_back({file, m[1].str()});
        }
    }
    // Directory iteration has no fixed order, so sorting makes the output repeatable. It also
    // brings duplicates together, which unique needs: a file that includes a header twice counts
    // once.
    std::sort(includes.begin(), includes.end());
    includes.erase(std::unique(includes.begin(), includes.end()), includes.end());
    return includes;
}

std::set<Include> ReadAllowList(const std::filesystem::path& file, std::vector<std::string>& malformed) {
    std::set<Include> entries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = Trimmed(line);
        if (t.empty() || t[0] == '#') continue;
        const auto arrow = t.find(" -> ");
        // The line is already trimmed, so one with a side missing ("a.h ->") has lost a blank of
        // the arrow and ends up here as well.
        if (arrow == std::string::npos) {
            malformed.push_back(t);
            continue;
        }
        entries.insert({Trimmed(t.substr(0, arrow)), Trimmed(t.substr(arrow + 4))});
    }
    return entries;
}

// "topics/circle/sub/A.h" gives "circle"; a file directly in topics/ gives an empty name, which
// StepsBetweenFolders skips.
std::string TopicFolderOf(std::string_view path) {
    constexpr std::string_view kTopics = "topics/";
    if (!Below(path, kTopics)) return {};
    const std::string_view rest = path.substr(kTopics.size());
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos || slash == 0) return {};
    return std::string(rest.substr(0, slash));
}

// The smaller name goes first, so a pair is the same set element whichever way round it was
// written.
FolderPair PairOf(std::string_view one, std::string_view other) {
    return one < other ? FolderPair{std::string(one), std::string(other)}
                       : FolderPair{std::string(other), std::string(one)};
}

namespace {

// The steps between topic folders, each with its first include.
using FolderSteps = std::map<std::pair<std::string, std::string>, Include>;

FolderSteps StepsBetweenFolders(const std::vector<Include>& includes) {
    FolderSteps steps;
    for (const Include& i : includes) {
        std::string from = TopicFolderOf(i.File), into = TopicFolderOf(i.Included);
        if (from.empty() || into.empty() || from == into) continue;
        const auto key = std::make_pair(std::move(from), std::move(into));
        const auto found = steps.find(key);
        // Keeps the smallest include as the example, whatever the order of the input.
        if (found == steps.end() || i < found->second) steps[key] = i;
    }
    return steps;
}

}  // namespace

// Reports one shortest round for each group of folders that all reach each other, not every round
// in it. Both steps of an allowed pair are dropped first, so no reported round runs along them.
std::vector<TopicCycle> TopicCycles(const std::vector<Include>& includes, const std::set<FolderPair>& allowed) {
    FolderSteps steps = StepsBetweenFolders(includes);
    std::erase_if(steps, [&](const auto& step) { return allowed.contains(PairOf(step.first.first, step.first.second)); });
    std::map<std::string, std::set<std::string>> next;
    for (const auto& [key, example] : steps) {
        next[key.first].insert(key.second);
        // Gives a folder without steps of its own an empty entry, so the lookups below add nothing
        // to the map while it is being iterated.
        next[key.second];
    }
    // The start isn't marked as seen, so it is in its own result only if some path leads back to
    // it. That is the test for lying on a cycle.
    const auto reachable = [&](const std::string& start) {
        std::set<std::string> seen;
        std::vector<std::string> todo{start};
        while (!todo.empty()) {
            const std::string folder = todo.back();
            todo.pop_back();
            for (const std::string& n : next[folder])
                if (seen.insert(n).second) todo.push_back(n);
        }
        return seen;
    };
    std::map<std::string, std::set<std::string>> reaches;
    for (const auto& [folder, targets] : next) reaches[folder] = reachable(folder);

    std::vector<TopicCycle> cycles;
    std::set<std::string> grouped;
    for (const auto& [first, targets] : next) {
        if (grouped.contains(first) || !reaches[first].contains(first)) continue;
        // The group: the folders that the first one reaches and that reach it back.
        std::set<std::string> group;
        for (const std::string& f : reaches[first])
            if (reaches[f].contains(first)) group.insert(f);
        grouped.insert(group.begin(), group.end());
        // A shortest way round, breadth first within the group.
        std::map<std::string, std::string> cameFrom;
        std::deque<std::string> queue{first};
        std::string last;
        while (!queue.empty() && last.empty()) {
            const std::string folder = queue.front();
            queue.pop_front();
            for (const std::string& n : next[folder]) {
                if (!group.contains(n)) continue;
                if (n == first) {
                    last = folder;
                    break;
                }
                // emplace keeps the first way a folder was found, which breadth first is a
                // shortest one.
                if (cameFrom.emplace(n, folder).second) queue.push_back(n);
            }
        }
        std::vector<std::string> round{first};
        // Walks back from the folder that closes the round, inserting behind the first. For a -> b
        // -> c -> a, last is c, and round grows from {a} to {a, c} to {a, b, c}.
        for (std::string f = last; f != first; f = cameFrom.at(f)) round.insert(round.begin() + 1, f);
        TopicCycle cycle;
        for (std::size_t k = 0; k < round.size(); ++k) {
            const std::string& from = round[k];
            // The remainder leads the last folder back to the first: with three folders, k = 2
            // takes round[0].
            const std::string& into = round[(k + 1) % round.size()];
            cycle.push_back({from, into, steps.at({from, into})});
        }
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

std::string CycleLine(const TopicCycle& cycle) {
    std::string line;
    for (const CycleStep& step : cycle) line += step.From + " -> ";
    return cycle.empty() ? line : line + cycle.front().From;
}

std::set<FolderPair> ReadAllowedCycles(const std::filesystem::path& file, std::vector<std::string>& malformed) {
    std::set<FolderPair> entries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = Trimmed(line);
        if (t.empty() || t[0] == '#') continue;
        const auto arrows = t.find(" <-> ");
        const std::string one = arrows == std::string::npos ? std::string() : Trimmed(t.substr(0, arrows));
        const std::string other = arrows == std::string::npos ? std::string() : Trimmed(t.substr(arrows + 5));
        // A folder paired with itself is malformed too, since steps within one folder are never
        // recorded.
        if (one.empty() || other.empty() || one == other) {
            malformed.push_back(t);
            continue;
        }
        entries.insert(PairOf(one, other));
    }
    return entries;
}

Verdict Check(const std::vector<Include>& includes, const std::set<Include>& allowed,
              const std::set<FolderPair>& allowedCycles) {
    Verdict v;
    std::set<Include> breaking;
    std::set<std::string> unplaced;
    for (const Include& i : includes) {
        if (LayerOf(i.File) < 0) unplaced.insert(i.File);
        if (LayerOf(i.Included) < 0) unplaced.insert(i.Included);
        if (LayerOf(i.File) < 0 || LayerOf(i.Included) < 0) continue;
        // Stands before the layer test because such an include usually runs downwards, from topics
        // (8) to reports (5), and would be skipped there. The allow-list isn't asked.
        if (ReachesReportWindow(i)) v.IntoReportWindows.push_back(i);
        if (!BreaksLayers(i)) continue;
        breaking.insert(i);
        if (!allowed.contains(i)) v.NotAllowed.push_back(i);
    }
    for (const Include& a : allowed) {
        // An entry is stale when its include is gone, and also when it remains but no longer
        // breaks a layer.
        if (!breaking.contains(a)) v.Stale.push_back(a);
    }
    v.Unplaced.assign(unplaced.begin(), unplaced.end());
    v.Breaking = breaking.size();
    v.Cycles = TopicCycles(includes, allowedCycles);
    // Built again from all includes, because TopicCycles leaves out the allowed pairs, the very
    // ones looked up here. A pair with just one direction left is stale.
    const FolderSteps steps = StepsBetweenFolders(includes);
    for (const FolderPair& pair : allowedCycles) {
        if (!steps.contains({pair.first, pair.second}) || !steps.contains({pair.second, pair.first}))
            v.StaleCycles.push_back(pair);
    }
    return v;
}

// Counts every include between the two folders, whether or not it breaks the layers.
std::size_t CountBetween(const std::vector<Include>& includes, std::string_view from, std::string_view into) {
    return static_cast<std::size_t>(std::count_if(includes.begin(), includes.end(), [&](const Include& i) {
        return Below(i.File, from) && Below(i.Included, into);
    }));
}

}  // namespace kv::layers
