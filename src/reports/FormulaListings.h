// Windows that keep a list of saved formulas print it one formula a row.
#pragma once
#include <QString>

namespace kv {

class ListBox;
class TForm21;

// "Mathematical functions I": its saved formulas, nullptr while it is closed,
// entry `index` of them, and the page header of its listing.
ListBox* FunctionsIFormulas();
QString FunctionsIFormula(int index);
void FunctionsIListingHeader(TForm21& form);

}  // namespace kv
