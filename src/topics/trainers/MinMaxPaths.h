// The number diamond of the min-max paths window and the walk through every
// path from S to E, one column to the right per step.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

inline constexpr std::int32_t kStartEndCell = 999;

// Columns and rows 1..Size form the field inside a border of zeros; a cell
// outside the diamond holds 0, S and E hold 999.
struct MinMaxGrid {
    int Size = 13;
    std::vector<std::vector<std::int32_t>> Cells;   // [column][row]
    std::int32_t At(int col, int row) const {
        return Cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
    }
};

// The grid size of the track bar's value: 2 * value - 4, raised to odd.
int GridSizeOfTrackValue(int value);

// A new diamond of Size (raised to odd) with numbers drawn by number(): 1..24.
MinMaxGrid NewMinMaxGrid(int size, const std::function<int()>& number);

// What the walk calls while it runs; any hook may be empty.
struct MinMaxWalkHooks {
    std::function<void(int col, int row)> Enter, Leave;   // a cell of the path (1-based)
    std::function<bool()> Animating;                      // the visited path is shown
    std::function<void(std::int64_t paths)> Progress;     // every ProgressEvery paths, or each step while animated
    std::function<void()> BestChanged;                    // the maximum or the minimum changed
    int ProgressEvery = 1000;
};

struct MinMaxResult {
    std::int64_t PathCount = 0;
    // The numbers of columns 2..Size-1, then the sum at index Size.
    std::vector<std::int32_t> MaxPath, MinPath;
};

// Every path from S, upper branch first; ties keep the path found first.
// Result is filled as the walk runs, so that the hooks can show it.
void WalkMinMaxPaths(const MinMaxGrid& grid, MinMaxResult& result, const MinMaxWalkHooks& hooks = {});

// " n1 n2 ... (Sum = s)" of a path; empty for a minimum not found yet.
QString PathText(const std::vector<std::int32_t>& path, int size);

// "%2.2D" of a cell: at least two digits.
QString CellText(std::int32_t value);

}  // namespace kv
