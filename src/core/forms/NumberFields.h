// Number fields of the topic forms: masks for the current decimal separator,
// column alignment of masked edits and grid cells, the shared select-all
// handlers, the pi presets of range fields and aligned result list lines.
#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/forms/NumberFieldText.h"

namespace kv {

class ListBox;
class MaskEdit;
class StringGrid;

// Gives every edit the mask, with the point for the comma when DecimalComma is 0.
void SetEditMasks(const std::vector<MaskEdit*>& Edits, const QString& Mask);
void AlignMaskEditNumbers(const std::vector<MaskEdit*>& Edits);
// As AlignMaskEditNumbers, skipping edits whose text is empty.
void AlignFilledMaskEditNumbers(const std::vector<MaskEdit*>& Edits);
// As AlignFilledMaskEditNumbers; an edit left holding "0,000" (or "0.000")
// loses its mask and its text.
void AlignMaskEditNumbersOrClear(const std::vector<MaskEdit*>& Edits);
// Aligns the cells of grid k from row FirstRows[k] and column FirstCols[k]
// on; row and column counts are taken as bytes (grids of up to 255).
void AlignGridNumbers(const std::vector<std::uint8_t>& FirstRows, const std::vector<std::uint8_t>& FirstCols,
                      const std::vector<StringGrid*>& Grids);
// Sets those cells to "   0   ,000000" (or with a point).
void ResetGridNumbers(const std::vector<std::uint8_t>& FirstRows, const std::vector<std::uint8_t>& FirstCols,
                      const std::vector<StringGrid*>& Grids);
// Sets those cells to "   0   ,000" (or with a point).
void ResetGridNumbersShort(const std::vector<std::uint8_t>& FirstRows, const std::vector<std::uint8_t>& FirstCols,
                           const std::vector<StringGrid*>& Grids);
// Enter and click handler of number fields: selects a masked edit's whole text.
void SelectAllMaskEdit(QObject* Sender);
// The same; an empty masked edit first gets the mask "999999,9999;1; ".
void SelectAllMaskEditWithMask(QObject* Sender);
// Handler of the menu items NPi1..NPi5: -2 pi, -pi, 0, pi or 2 pi into the edit.
void SetPiRangeFromMenu(MaskEdit* Edit, QObject* Sender);
// Mode 0 appends the aligned line of Value, mode 1 replaces the selected
// item, other modes do nothing. Throws ConvertError for a value that is not
// two whole numbers around the separator.
void AddAlignedNumber(ListBox* List, std::uint8_t Mode, const QString& Value, int Width, int Decimals);

}  // namespace kv
