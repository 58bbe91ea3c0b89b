// The include layers of src/: which folder may include which. A file may
// include files of its own layer and of the layers below it, lowest first:
//   platform/base; platform/gfx; platform/ui, print, chart, plot3d,
//   richtext; core (formula, messages, settings, files, numeric, symbolic);
//   core/forms; reports; graph2d and view3d; objects2d and construction3d;
//   topics; app.
// The two engines graph2d and view3d do not include each other either.
// A report window's header (reports/<Name>ReportForm.h) is the report engine's
// own: no file outside src/reports includes it, allow-list or not; a topic
// registers its rows through reports/ReportRegistry.h and draws its sheet on
// reports/ReportSurface.h.
// An include that breaks these rules is allowed only while it stands on the
// allow-list, and the list may only shrink: an entry that no longer names
// such an include is a fault of its own.
// The topic folders (src/topics/<folder>) include one another without a
// cycle: no folder includes one that, directly or through others, includes
// it back. Two folders that include each other are allowed only while their
// pair stands on the cycle allow-list, which shrinks the same way.
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::layers {

// One #include "..." line: the including file and the included path, both
// relative to src/.
struct Include {
    std::string File;
    std::string Included;
    bool operator<(const Include& other) const {
        return File != other.File ? File < other.File : Included < other.Included;
    }
    bool operator==(const Include& other) const = default;
};

// The layer of a path relative to src/, lowest 0; -1 when no layer holds it.
int LayerOf(std::string_view path);

// Whether the include runs up the layers or between the two engines.
// LayerOf must know both paths.
bool BreaksLayers(const Include& include);

// Whether the include reaches a report window's header from outside
// src/reports.
bool ReachesReportWindow(const Include& include);

// An include as its allow-list line reads: "file -> included".
std::string AllowListLine(const Include& include);

// Every #include "..." of the .h and .cpp files below Src, sorted.
std::vector<Include> ReadIncludes(const std::filesystem::path& src);

// The entries of an allow-list file: one "file -> included" a line; blank
// lines and lines starting with # are left out. Lines that are no entry go to
// Malformed.
std::set<Include> ReadAllowList(const std::filesystem::path& file, std::vector<std::string>& malformed);

// The topic folder a path relative to src/ lies in ("planes" for
// topics/planes/PlanePointDirectionWindow.h); empty for a path outside a topic folder.
std::string TopicFolderOf(std::string_view path);

// Two topic folders that may include each other for now, the lower name
// first.
using FolderPair = std::pair<std::string, std::string>;

// The pair of two topic folders, the lower name first.
FolderPair PairOf(std::string_view one, std::string_view other);

// One step of a cycle of topic folders: the folder, the folder it includes,
// and one include that makes the step (the first in sorted order).
struct CycleStep {
    std::string From;
    std::string Into;
    Include Example;
    bool operator==(const CycleStep& other) const = default;
};

// A cycle of topic folders: its steps, the last one back into the first
// folder.
using TopicCycle = std::vector<CycleStep>;

// The cycles among the topic folders, with the includes between two folders
// of an allowed pair left out: for each group of folders that reach each
// other, one shortest cycle through the group's first folder. Sorted by that
// folder.
std::vector<TopicCycle> TopicCycles(const std::vector<Include>& includes, const std::set<FolderPair>& allowed);

// The cycle as one line of folders: "a -> b -> a".
std::string CycleLine(const TopicCycle& cycle);

// The entries of a cycle allow-list file: one "folder <-> folder" a line;
// blank lines and lines starting with # are left out. Lines that are no entry
// go to Malformed.
std::set<FolderPair> ReadAllowedCycles(const std::filesystem::path& file, std::vector<std::string>& malformed);

struct Verdict {
    std::vector<std::string> Unplaced;   // paths no layer holds
    std::vector<Include> NotAllowed;     // breaking includes missing from the allow-list
    std::vector<Include> Stale;          // allow-list entries that name no breaking include
    std::vector<Include> IntoReportWindows;  // includes of a report window's header from outside src/reports
    std::size_t Breaking = 0;            // breaking includes, allowed or not
    std::vector<TopicCycle> Cycles;      // cycles of topic folders outside the allowed pairs
    std::vector<FolderPair> StaleCycles;  // allowed pairs that no longer include each other both ways
    bool Passed() const {
        return Unplaced.empty() && NotAllowed.empty() && Stale.empty() && IntoReportWindows.empty() &&
               Cycles.empty() && StaleCycles.empty();
    }
};

Verdict Check(const std::vector<Include>& includes, const std::set<Include>& allowed,
              const std::set<FolderPair>& allowedCycles = {});

// The number of includes from files below one folder into another.
std::size_t CountBetween(const std::vector<Include>& includes, std::string_view from, std::string_view into);

}  // namespace kv::layers
