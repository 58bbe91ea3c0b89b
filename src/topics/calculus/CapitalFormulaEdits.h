// Formula edits show their text in capitals, also text that code sets.
#pragma once

namespace kv {

class Edit;

// Binds the edit's change handler: a text with small letters is replaced
// by its capitals, the cursor staying where it was.
void ShowFormulaInCapitals(Edit* edit);

}  // namespace kv
