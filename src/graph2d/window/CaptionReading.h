// Small readers the topics' caption rules share: the controls they consult
// may be missing, which reads as unchecked or empty.
#pragma once
#include <QString>
#include <QTabWidget>

#include "core/forms/NumberFieldText.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/TextControls.h"

namespace kv::captions {

inline bool Checked(const CheckBox* box) {
    return box && box->Checked();
}

inline bool Checked(const RadioButton* button) {
    return button && button->Checked();
}

// The trimmed text of an edit.
inline QString T(const Edit* edit) {
    return edit ? Trim(edit->Text()) : QString();
}

// The text of an edit without its blanks.
inline QString S(const Edit* edit) {
    return edit ? StripBlanks(edit->Text()) : QString();
}

// A line of the formula list handed to the window; empty past its end.
inline QString Line(int index) {
    if (!GraphFormulaList || index >= GraphFormulaList->size()) return QString();
    return GraphFormulaList->at(index);
}

inline qsizetype LineCount() {
    return GraphFormulaList ? GraphFormulaList->size() : 0;
}

// The object name of the page a page control shows.
inline QString ActivePage(const QTabWidget* pages) {
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

// The first item kind handed to the window.
inline QString ItemKind() {
    return GraphItemKinds && !GraphItemKinds->isEmpty() ? GraphItemKinds->first() : QString();
}

}  // namespace kv::captions
