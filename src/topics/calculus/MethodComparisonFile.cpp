/*
 * Collects the comparison as two string lists and saves them as aligned columns. Each row goes
 * through one helper that appends to both lists, which keeps them equally long.
 */
#include "topics/calculus/MethodComparisonFile.h"

#include "core/files/ListFiles.h"
#include "platform/ui/ChoiceControls.h"

namespace kv {

void SaveMethodComparisonFile(const QString& fileName, const QString& formula, const QString& intervalText,
                              const ComboBox* left, const ComboBox* right, const MethodResultLists& lists) {
    const QString blank = QStringLiteral(" ");
    QStringList a, b;
    const auto add = [&a, &b](const QString& first, const QString& second) {
        a << first;
        b << second;
    };
    add(QStringLiteral("f(x) = ") + formula, blank);
    add(blank, blank);
    add(intervalText, QString());
    for (const ComboBox* box : {left, right}) {
        add(blank, blank);
        add(box->Text(), blank);
        add(blank, blank);
        // The index is passed on unchecked, so the callback must also accept that of a box without
        // a choice.
        const auto [xs, ys] = lists(box->ItemIndex());
        if (!xs || !ys) continue;
        // Stops at the shorter list: five x and four y values give four rows.
        for (qsizetype k = 0; k < xs->size() && k < ys->size(); ++k) add(xs->at(k), ys->at(k));
    }
    SaveAlignedColumnFileChecked(2, fileName, {&a, &b});
}

}  // namespace kv
