// The rows of a list box as the user reads them, top to bottom.
#pragma once
#include <QStringList>

#include "platform/ui/ChoiceControls.h"

namespace kv::test {

inline QStringList Lines(const ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

}  // namespace kv::test
