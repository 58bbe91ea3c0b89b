// Taking back the last object operation in the store: the arrays of the
// operable kinds return to the copies the operations hub took when it
// opened, and the names of the objects the operation added leave ObjectNames.
#pragma once

namespace kv {

// For every operable kind: Objects<KIND> becomes Objects<KIND>Undo (length
// and records), Objects<KIND>Undo is emptied, and the entries of ObjectNames
// with an index above LastIndex<KIND>Undo are removed, LastIndex<KIND>
// falling back to LastIndex<KIND>Undo. The other entries keep their names
// and places. TEE, TME, GPE and GTE are not touched.
void UndoOperationInStore();

}  // namespace kv
