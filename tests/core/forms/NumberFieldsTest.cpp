// Number fields on real masked edits, grids and list boxes, with both separators.
#include <gtest/gtest.h>

#include "core/forms/NumberFields.h"
#include "platform/ui/Controls.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// Drives the number field helpers on real controls of a form, once with the comma and once with
// the point. The fixture sets the separator, then builds the form with one masked edit; tests add
// further edits, a grid or a list box as they need them. Expected texts are written with the comma
// and pass through S(), which turns them into the separator of the run. Several results depend on
// a mask set earlier in the same test, so the order of the calls matters.
class NumberFields : public ::testing::TestWithParam<char> {
protected:
    NumberFields() : separator_(QChar(GetParam())) {
        form_.SetClientSize(400, 300);
        edit_ = Make<MaskEdit>(&form_, "Ed_1", {10, 10, 120, 21});
    }
    QString S(const char* text) const {
        QString s = QString::fromLatin1(text);
        if (GetParam() == '.') s.replace(u',', u'.');
        return s;
    }
    // Declared before form_, so the separator is set before the controls exist and is reset only
    // after they are destroyed.
    test::ScopedDecimalSeparator separator_;
    Form form_;
    MaskEdit* edit_;
};

// Both masked fields hold zero and differ only in their decimals: the field of three loses mask
// and text, the one of five is aligned and keeps its zero.
TEST_P(NumberFields, MasksFollowTheSeparatorAndZeroFieldsOfThreeDecimalsClear) {
    auto* wide = Make<MaskEdit>(&form_, "Ed_2", {10, 40, 120, 21});
    auto* plain = Make<MaskEdit>(&form_, "Ed_3", {10, 70, 120, 21});
    SetEditMasks({edit_}, QStringLiteral("#99999,999;1; "));
    SetEditMasks({wide}, QStringLiteral("#99999,99999;1; "));
    EXPECT_EQ(edit_->EditMask(), S("#99999,999;1; "));
    edit_->SetText(QStringLiteral("0"));
    wide->SetText(QStringLiteral("0"));
    AlignMaskEditNumbersOrClear({edit_, wide, plain});
    EXPECT_EQ(edit_->EditMask(), QString());
    EXPECT_EQ(edit_->Text(), QString());
    EXPECT_EQ(wide->Text(), S("     0,00000"));
    EXPECT_EQ(plain->Text(), QString());   // an empty field is left alone
}

TEST_P(NumberFields, RemovingTheMaskEmptiesFieldsWithoutDigitsAndKeepsNumbers) {
    auto* number = Make<MaskEdit>(&form_, "Ed_2", {10, 40, 120, 21});
    SetEditMasks({edit_, number}, QStringLiteral("999999,999;1; "));
    number->SetText(S("12,5"));
    // Read back after the mask has laid out the text with its blanks, because removing the mask
    // must keep exactly this text and not the "12,5" put in.
    const QString numberText = number->Text();
    ASSERT_FALSE(edit_->Text().isEmpty());   // the mask's blanks and separator
    SetEditMasks({edit_, number}, QString());
    EXPECT_EQ(edit_->EditMask(), QString());
    EXPECT_EQ(edit_->Text(), QString());
    EXPECT_EQ(number->Text(), numberText);
}

// The mask has six places before the separator and three after it, so 12,5 becomes four blanks,
// 12, the separator and 500: ten characters.
TEST_P(NumberFields, AlignFilledSkipsEmptyTextsOnly) {
    SetEditMasks({edit_}, QStringLiteral("#99999,999;1; "));
    edit_->SetText(S("12,5"));
    auto* plain = Make<MaskEdit>(&form_, "Ed_2", {10, 40, 120, 21});
    AlignFilledMaskEditNumbers({edit_, plain});
    EXPECT_EQ(edit_->Text(), S("    12,500"));
    EXPECT_EQ(plain->Text(), QString());
    AlignMaskEditNumbers({plain});          // no separator: nothing to align
    EXPECT_EQ(plain->Text(), QString());
}

// The preset is picked by the object name of the menu item, from -2 pi to 2 pi in steps of pi. The
// name Other gives the same text as NPi5.
TEST_P(NumberFields, PiPresetsOfTheMenu) {
    struct Case { const char* item; const char* text; };
    constexpr Case kCases[] = {
        {"NPi1", "    -6,28319"}, {"NPi2", "    -3,14159"}, {"NPi3", "     0,00000"},
        {"NPi4", "     3,14159"}, {"NPi5", "     6,28319"}, {"Other", "     6,28319"},
    };
    QObject item;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        item.setObjectName(QString::fromLatin1(c.item));
        SetPiRangeFromMenu(edit_, &item);
        EXPECT_EQ(edit_->Text(), S(c.text));
    }
    // The edit had no mask at the start, so the preset itself must have set this one with five
    // decimals.
    EXPECT_EQ(edit_->EditMask(), S("#99999,99999;1; "));
}

// Cells takes the column first, but the helpers take the list of first rows before the list of
// first columns. Swapping them would go unnoticed in the align call, where both are 1.
TEST_P(NumberFields, GridCellsAlignAndResetFromTheirFirstRowAndColumn) {
    auto* grid = Make<StringGrid>(&form_, "Sg_1", {10, 100, 300, 150});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetCells(0, 1, S("  2,5 "));   // header column: stays
    grid->SetCells(1, 1, S("  2,5 "));
    // The leading zero goes and the separator stays at index 3, so -01,25 becomes a blank and
    // -1,25.
    grid->SetCells(2, 2, S("-01,25"));
    AlignGridNumbers({1}, {1}, {grid});
    EXPECT_EQ(grid->Cells(0, 1), S("  2,5 "));
    EXPECT_EQ(grid->Cells(1, 1), S("  2,50"));
    EXPECT_EQ(grid->Cells(2, 2), S(" -1,25"));
    // Starts at row 2 and column 1, so the aligned number in row 1 must survive.
    ResetGridNumbersShort({2}, {1}, {grid});
    EXPECT_EQ(grid->Cells(1, 1), S("  2,50"));
    EXPECT_EQ(grid->Cells(1, 2), S("   0   ,000"));
    // Starts at row 0 and column 2: the top cell of column 2 is filled while its neighbour in
    // column 1 stays empty.
    ResetGridNumbers({0}, {2}, {grid});
    EXPECT_EQ(grid->Cells(2, 0), S("   0   ,000000"));
    EXPECT_EQ(grid->Cells(1, 0), QString());
}

TEST_P(NumberFields, AddAlignedNumberAppendsOrReplaces) {
    auto* list = Make<ListBox>(&form_, "Lb_1", {10, 100, 200, 100});
    AddAlignedNumber(list, 0, S("12,5"), 5, 3);
    AddAlignedNumber(list, 0, S("7,0"), 5, 3);
    // Mode 1 replaces the selected line, so a line must be selected first. Here -3,25 takes the
    // place of 12,5, and 7,000 stays second.
    list->SetItemIndex(0);
    AddAlignedNumber(list, 1, S("-3,25"), 5, 3);
    AddAlignedNumber(list, 2, S("1,5"), 5, 3);   // other modes do nothing
    EXPECT_EQ(list->Items().ToStringList(), (QStringList{S("     -3,25"), S("      7,000")}));
}

TEST_P(NumberFields, SelectAllGivesAnEmptyFieldItsMask) {
    SelectAllMaskEditWithMask(edit_);
    EXPECT_EQ(edit_->EditMask(), S("999999,9999;1; "));
    EXPECT_EQ(edit_->selectedText(), edit_->Text());
    // Six places, the separator and four decimals make 11 characters, all of them selected
    // although no digit was entered.
    EXPECT_EQ(edit_->Text().size(), 11);
    // The blanks and the separator of this mask already make the text non-empty, which is enough
    // for the handler to keep the mask.
    edit_->SetEditMask(S("99,9;1; "));
    SelectAllMaskEditWithMask(edit_);            // not empty: the mask stays
    EXPECT_EQ(edit_->EditMask(), S("99,9;1; "));
    SelectAllMaskEditWithMask(&form_);           // not a masked edit: nothing
    // Clears the earlier selection, so the check below can pass only if SelectAllMaskEdit selects
    // the text itself.
    edit_->deselect();
    SelectAllMaskEdit(edit_);                    // the plain handler only selects
    EXPECT_EQ(edit_->EditMask(), S("99,9;1; "));
    EXPECT_EQ(edit_->selectedText(), edit_->Text());
    SelectAllMaskEdit(&form_);
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberFields, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
}  // namespace kv
