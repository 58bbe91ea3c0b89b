// The include layers of src/: which folder may include which. A file may
// include files of its own layer and of the layers below it, lowest first:
//   platform/base; platform/gfx; platform/ui, print, chart, plot3d,
//   richtext; core (formula, messages, settings, files, numeric, symbolic);
//   core/forms; reports; graph2d and view3d; objects2d and construction3d;
//   topics; app.
// The two engines graph2d and view3d do not include each other either.
// A report window's header (reports/Unit<number>.h) is the report engine's
// own: no file outside src/reports includes it, allow-list or not; a topic
// registers its rows through reports/ReportRegistry.h and draws its sheet on
// reports/ReportSurface.h.
// An include that breaks these rules is allowed only while it stands on the
// allow-list, and the list may only shrink: an entry that no longer names
// such an include is a fault of its own.
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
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

struct Verdict {
    std::vector<std::string> Unplaced;   // paths no layer holds
    std::vector<Include> NotAllowed;     // breaking includes missing from the allow-list
    std::vector<Include> Stale;          // allow-list entries that name no breaking include
    std::vector<Include> IntoReportWindows;  // includes of a report window's header from outside src/reports
    std::size_t Breaking = 0;            // breaking includes, allowed or not
    bool Passed() const {
        return Unplaced.empty() && NotAllowed.empty() && Stale.empty() && IntoReportWindows.empty();
    }
};

Verdict Check(const std::vector<Include>& includes, const std::set<Include>& allowed);

// The number of includes from files below one folder into another.
std::size_t CountBetween(const std::vector<Include>& includes, std::string_view from, std::string_view into);

}  // namespace kv::layers
