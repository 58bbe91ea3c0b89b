// Where a result label stands in the result group of a geometry window: the
// caption of its row (the nearest label to its left on the same line) and
// the caption of its column (the heading above it with the same left edge,
// "of side a" and the like). Tests read a value together with the texts a
// user reads beside it.
#pragma once
#include <QString>
#include <limits>
#include <ostream>

#include "platform/ui/Controls.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv::test {

// Captions are the labels that are no result labels ("Lbl_...").
inline bool IsCaptionLabel(const Label& l) {
    return !l.objectName().startsWith(QStringLiteral("Lbl_"), Qt::CaseInsensitive);
}

inline QString RowCaption(const Label& value) {
    const QWidget* group = value.parentWidget();
    const Label* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Label* l : group->findChildren<Label*>(Qt::FindDirectChildrenOnly)) {
        if (!IsCaptionLabel(*l) || l->y() != value.y() || l->x() >= value.x()) continue;
        if (value.x() - l->x() < bestDistance) {
            bestDistance = value.x() - l->x();
            best = l;
        }
    }
    return best ? best->Caption() : QString();
}

inline QString ColumnCaption(const Label& value) {
    const QWidget* group = value.parentWidget();
    const Label* heading = nullptr;
    for (const Label* l : group->findChildren<Label*>(Qt::FindDirectChildrenOnly)) {
        if (!IsCaptionLabel(*l) || l->x() != value.x() || l->y() >= value.y()) continue;
        if (!heading || l->y() < heading->y()) heading = l;
    }
    return heading ? heading->Caption() : QString();
}

}  // namespace kv::test
