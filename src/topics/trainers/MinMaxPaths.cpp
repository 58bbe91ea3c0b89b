/*
 * Builds a diamond of numbers inside a border of zeros and tries its paths by recursion, one
 * column per level. The zeros do the bounds checking: the walk enters only cells above 0, so it
 * needs no test for the edge of the field. Totals and best paths go straight into the caller's
 * result, and the hooks are called in between, so a hook sees a result that is still growing.
 */
#include "topics/trainers/MinMaxPaths.h"

namespace kv {

namespace {

struct Walk {
    const MinMaxGrid& grid;
    const MinMaxWalkHooks& hooks;
    MinMaxResult& result;

    bool Animating() const { return hooks.Animating && hooks.Animating(); }

    // The path is passed by value, so sibling branches work on separate copies. Index x - 1 holds
    // column x, and index size is reserved for the sum.
    void Step(int x, int y, std::vector<std::int32_t> path) {
        const int size = grid.Size;
        path[static_cast<std::size_t>(x - 1)] = grid.At(x, y);
        if (Animating() && hooks.Enter) hooks.Enter(x, y);
        if (x < size) {
            for (const int dy : {-1, 0, 1}) {
                if (grid.At(x + 1, y + dy) > 0) Step(x + 1, y + dy, path);
            }
        }
        if (Animating() && hooks.Leave) hooks.Leave(x, y);
        const int every = hooks.ProgressEvery > 0 ? hooks.ProgressEvery : 1000;
        // Runs before the current path is counted, so the last count reported can lag behind the
        // final PathCount.
        if ((Animating() || result.PathCount % every == 0) && hooks.Progress) hooks.Progress(result.PathCount);
        if (x != size) return;
        ++result.PathCount;
        std::int32_t sum = 0;
        // Skips indices 0 and size - 1, which hold the 999 of S and E.
        for (int k = 1; k <= size - 2; ++k) sum += path[static_cast<std::size_t>(k)];
        path[static_cast<std::size_t>(size)] = sum;
        bool changed = false;
        if (sum > result.MaxPath[static_cast<std::size_t>(size)]) {
            result.MaxPath = path;
            changed = true;
        }
        if (sum < result.MinPath[static_cast<std::size_t>(size)]) {
            result.MinPath = path;
            changed = true;
        }
        if (changed && hooks.BestChanged) hooks.BestChanged();
    }
};

}  // namespace

int GridSizeOfTrackValue(int value) {
    // Doubling makes this even, so one is added: 8 gives 12, then 13.
    const int size = 2 * value - 4;
    return size % 2 == 0 ? size + 1 : size;
}

MinMaxGrid NewMinMaxGrid(int size, const std::function<int()>& number) {
    MinMaxGrid grid;
    grid.Size = size % 2 == 0 ? size + 1 : size;
    const int n = grid.Size;
    grid.Cells.assign(static_cast<std::size_t>(n + 2), std::vector<std::int32_t>(static_cast<std::size_t>(n + 2), 0));
    const int middle = (n + 1) / 2, half = n / 2;
    for (int i = 1; i <= n; ++i) {
        // d is half the column's height, rounded up. With n = 5 it runs 1, 2, 3, 2, 1, so column 2
        // fills rows 2 to 4.
        const int d = i <= half + 1 ? i : n + 1 - i;
        for (int j = middle - d + 1; j <= middle + d - 1; ++j)
            grid.Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = number();
    }
    grid.Cells[1][static_cast<std::size_t>(middle)] = kStartEndCell;
    grid.Cells[static_cast<std::size_t>(n)][static_cast<std::size_t>(middle)] = kStartEndCell;
    return grid;
}

void WalkMinMaxPaths(const MinMaxGrid& grid, MinMaxResult& result, const MinMaxWalkHooks& hooks) {
    result = {};
    const auto length = static_cast<std::size_t>(grid.Size + 1);
    result.MaxPath.assign(length, 0);
    // Starts at 999 so that the first path, with a smaller sum, replaces it.
    result.MinPath.assign(length, kStartEndCell);
    Walk walk{grid, hooks, result};
    walk.Step(1, grid.Size / 2 + 1, std::vector<std::int32_t>(length, 0));
}

QString PathText(const std::vector<std::int32_t>& path, int size) {
    QString text;
    for (int i = 1; i <= size - 2; ++i) text += QStringLiteral(" ") + QString::number(path[static_cast<std::size_t>(i)]);
    text += QStringLiteral(" (Sum = ") + QString::number(path[static_cast<std::size_t>(size)]) + QStringLiteral(")");
    return text;
}

QString CellText(std::int32_t value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); }

}  // namespace kv
