// The result file of the windows that put two methods side by side (the
// zeros and the integration methods windows): two aligned columns with the
// function, the interval, then under each method box's name the two result
// lists of its method.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace kv {

class ComboBox;

// The two result lists of a method; nullptr for a method without lists.
using MethodResultLists = std::function<std::pair<const QStringList*, const QStringList*>(int method)>;

// `intervalText` is the whole interval line (each window words it its own
// way). A method box without a chosen method, or whose method has no lists,
// writes its name alone. A failed write shows its message.
void SaveMethodComparisonFile(const QString& fileName, const QString& formula, const QString& intervalText,
                              const ComboBox* left, const ComboBox* right, const MethodResultLists& lists);

}  // namespace kv
