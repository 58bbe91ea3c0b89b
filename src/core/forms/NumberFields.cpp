/*
 * Applies the number text rules to widgets: the text of masked edits and grid cells is read,
 * passed through AlignNumberText and written back. Null entries in the lists of edits and grids
 * are skipped. Where a mask and a text both change, the mask is set first.
 * AlignMaskEditNumbersOrClear and SelectAllMaskEditWithMask are counterparts: one takes the mask
 * from a field holding zero, the other gives an empty field a mask again.
 */
#include "core/forms/NumberFields.h"

#include <algorithm>

#include "core/formula/FormulaState.h"
#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MoreControls.h"

namespace kv {

namespace {
// Calls cell once per grid, not once per cell; the callback does the looping from the start row
// and column it is given. Where a start list is shorter than grids, the start is 0. A skipped null
// grid still uses up its index, so the starts of later grids keep matching.
template <class Cell>
void ForEachGridCell(const std::vector<std::uint8_t>& firstRows, const std::vector<std::uint8_t>& firstCols,
                     const std::vector<StringGrid*>& grids, Cell cell) {
    for (std::size_t k = 0; k < grids.size(); ++k) {
        StringGrid* grid = grids[k];
        if (!grid) continue;
        const int firstRow = k < firstRows.size() ? firstRows[k] : 0;
        const int firstCol = k < firstCols.size() ? firstCols[k] : 0;
        cell(*grid, firstRow, firstCol);
    }
}

void ResetCells(const std::vector<std::uint8_t>& firstRows, const std::vector<std::uint8_t>& firstCols,
                const std::vector<StringGrid*>& grids, const QString& fraction) {
    // The zero stands apart from the separator here. A later AlignGridNumbers closes the gap: "
    // 0   ,000" becomes "      0,000", with the separator in the same place.
    const QString text = QStringLiteral("   0   ") + NumberSeparator() + fraction;
    ForEachGridCell(firstRows, firstCols, grids, [&text](StringGrid& grid, int firstRow, int firstCol) {
        for (int c = firstCol; c < grid.ColCount(); ++c) {
            for (int r = firstRow; r < grid.RowCount(); ++r) grid.SetCells(c, r, text);
        }
    });
}
}  // namespace

void SetEditMasks(const std::vector<MaskEdit*>& Edits, const QString& Mask) {
    const QString mask = MaskForSeparator(Mask);
    for (MaskEdit* edit : Edits) {
        if (!edit) continue;
        edit->SetEditMask(mask);
        // Without a mask the blanks and separator the mask kept are no value:
        // an edit that holds no digit is then empty.
        if (!mask.isEmpty()) continue;
        const QString text = edit->Text();
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) edit->SetText(QString());
    }
}

void AlignMaskEditNumbers(const std::vector<MaskEdit*>& Edits) {
    for (MaskEdit* edit : Edits) {
        if (edit) edit->SetText(AlignNumberText(edit->Text()));
    }
}

void AlignFilledMaskEditNumbers(const std::vector<MaskEdit*>& Edits) {
    for (MaskEdit* edit : Edits) {
        if (edit && !edit->Text().isEmpty()) edit->SetText(AlignNumberText(edit->Text()));
    }
}

void AlignMaskEditNumbersOrClear(const std::vector<MaskEdit*>& Edits) {
    // Aligning comes first because it turns a field of blanks and separator into a zero, "   ,   "
    // into "  0,000", which the comparison below then finds. That comparison is exact: a zero with
    // four decimals, "0,0000", keeps its mask and text.
    AlignFilledMaskEditNumbers(Edits);
    const QString zero = QStringLiteral("0") + NumberSeparator() + QStringLiteral("000");
    for (MaskEdit* edit : Edits) {
        if (!edit || Trim(edit->Text()) != zero) continue;
        edit->SetEditMask(QString());
        edit->SetText(QString());
    }
}

void AlignGridNumbers(const std::vector<std::uint8_t>& FirstRows, const std::vector<std::uint8_t>& FirstCols,
                      const std::vector<StringGrid*>& Grids) {
    ForEachGridCell(FirstRows, FirstCols, Grids, [](StringGrid& grid, int firstRow, int firstCol) {
        const std::uint8_t rows = static_cast<std::uint8_t>(grid.RowCount());
        const std::uint8_t cols = static_cast<std::uint8_t>(grid.ColCount());
        for (int r = firstRow; r < rows; ++r) {
            // A cell without a separator comes back unchanged, so words and empty cells within the
            // range survive.
            for (int c = firstCol; c < cols; ++c) grid.SetCells(c, r, AlignNumberText(grid.Cells(c, r)));
        }
    });
}

void ResetGridNumbers(const std::vector<std::uint8_t>& FirstRows, const std::vector<std::uint8_t>& FirstCols,
                      const std::vector<StringGrid*>& Grids) {
    ResetCells(FirstRows, FirstCols, Grids, QStringLiteral("000000"));
}

void ResetGridNumbersShort(const std::vector<std::uint8_t>& FirstRows, const std::vector<std::uint8_t>& FirstCols,
                           const std::vector<StringGrid*>& Grids) {
    ResetCells(FirstRows, FirstCols, Grids, QStringLiteral("000"));
}

void SelectAllMaskEdit(QObject* Sender) {
    // The cast gives null for a null sender or an object of another class, and the call then does
    // nothing.
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) edit->selectAll();
}

void SelectAllMaskEditWithMask(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    // Only an empty edit gets this mask; one that holds text keeps the mask it has.
    if (edit->Text().isEmpty()) edit->SetEditMask(MaskForSeparator(QStringLiteral("999999,9999;1; ")));
    edit->selectAll();
}

void SetPiRangeFromMenu(MaskEdit* Edit, QObject* Sender) {
    SetEditMasks({Edit}, QStringLiteral("#99999,99999;1; "));
    struct Preset { const char* name; const char* text; };
    static constexpr Preset kPresets[] = {
        {"NPi1", "-6,28319"}, {"NPi2", "-3,14159"}, {"NPi3", "0"}, {"NPi4", "3,14159"}, {"NPi5", "6,28319"},
    };
    const QString name = Sender ? Sender->objectName() : QString();
    // A sender with another name, or none, changes no value; the edit still gets the mask above
    // and the alignment below.
    for (const Preset& p : kPresets) {
        if (name != QLatin1String(p.name)) continue;
        QString text = QString::fromLatin1(p.text);
        // The presets are written with a comma and must take the current separator, or
        // AlignNumberText would not find it.
        text.replace(u',', NumberSeparator());
        Edit->SetText(text);
    }
    AlignMaskEditNumbers({Edit});
}

void AddAlignedNumber(ListBox* List, std::uint8_t Mode, const QString& Value, int Width, int Decimals) {
    // Testing the mode before the line is built keeps other modes from throwing on a bad value.
    // The line is then finished before the list is touched, so a ConvertError leaves the items as
    // they were.
    if (Mode != 0 && Mode != 1) return;
    const QString line = AlignedNumberLine(Value, Width, Decimals);
    if (Mode == 0)
        List->Items().Add(line);
    else
        List->Items().Put(List->ItemIndex(), line);
}

}  // namespace kv
