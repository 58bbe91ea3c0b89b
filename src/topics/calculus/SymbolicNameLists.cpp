/*
 * Creates three invisible controls on a given parent and returns them through the reference
 * parameters, which are overwritten. The two lists are filled at once from the symbolic passes'
 * name functions; the memo is left empty for its window to fill.
 */
#include "topics/calculus/SymbolicNameLists.h"

#include "core/symbolic/SymbolicPasses.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Make.h"

namespace kv {

void BuildSymbolicNameLists(QWidget* parent, Memo*& printLines, ListBox*& programNames, ListBox*& libraryNames) {
    printLines = Make<Memo>(parent, "Memo_Druck", {0, 0, 10, 10});
    printLines->SetVisible(false);
    programNames = Make<ListBox>(parent, "Lb_Variable", {0, 0, 10, 10});
    libraryNames = Make<ListBox>(parent, "Lb_Variable2", {0, 0, 10, 10});
    for (const QString& name : SymbolicProgramNames()) programNames->Items().Add(name);
    for (const QString& name : SymbolicLibraryNames()) libraryNames->Items().Add(name);
    programNames->SetVisible(false);
    libraryNames->SetVisible(false);
}

}  // namespace kv
