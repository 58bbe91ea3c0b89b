// Path rule: the paths of a two-way experiment (red with probability p,
// green with 1 - p) repeated 1 to 4 times and their probabilities, the
// product along each path. Widget-free.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kv {

// The paths of one level (1 .. 4) in their order: r before g at every step,
// as words over r and g ("rrg").
QStringList PathRuleWords(int level);
// A path written with hyphens ("r-r-g").
QString PathRuleName(const QString& word);
// The probability of a path when p is `position` / 100 (1 .. 99).
long double PathRuleProbability(const QString& word, int position);
// The lines of the results list for a depth: entries "rg: " + probability
// joined by tab characters, four entries a line from depth 3 on.
QStringList PathRuleListLines(int depth, int position);

// A branch of the drawn tree, in the coordinates of the picture.
struct PathTreeBranch {
    int X1, Y1, X2, Y2;
    bool Red;
};
// The branches of a tree of `depth` levels (1 .. 4) in a picture `width`
// and `height` wide and high whose tree starts `left` pixels from the left;
// the levels from the deepest up, red before green.
std::vector<PathTreeBranch> PathTreeBranches(int depth, int width, int height, int left);

}  // namespace kv
