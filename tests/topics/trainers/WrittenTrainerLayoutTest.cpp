// How the written-arithmetic windows lay out what the user reads: every line
// and control inside the frame of its group, the multiplication scheme on one
// grid of columns with no gap inside a number, and the answer cells in the
// digits' font also under the program's style sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <functional>

#include "TrainerFixture.h"
#include "platform/ui/Skin.h"
#include "topics/trainers/WrittenAdditionWindow.h"
#include "topics/trainers/WrittenDivisionWindow.h"
#include "topics/trainers/WrittenMultiplicationWindow.h"
#include "topics/trainers/WrittenExponentiationWindow.h"
#include "topics/trainers/WrittenArithmeticState.h"

namespace kv {
namespace {

class WrittenTrainerLayout : public test::TrainerTest {
protected:
    void TearDown() override {
        for (Form* f : {static_cast<Form*>(gWrittenAdditionWindow), static_cast<Form*>(gWrittenDivisionWindow), static_cast<Form*>(gWrittenMultiplicationWindow),
                        static_cast<Form*>(gWrittenExponentiationWindow)})
            if (f) f->Free();
        TrainerTest::TearDown();
    }
    // Opens each written-arithmetic window in turn and hands it to the check.
    void ForEachWindow(const std::function<void(Form&)>& check) {
        for (int subtraction : {0, 1}) {
            WrittenAdditionMode = static_cast<std::uint8_t>(1 - subtraction);
            WrittenSubtractionMode = static_cast<std::uint8_t>(subtraction);
            SCOPED_TRACE(subtraction ? "Written subtraction" : "Written addition");
            check(Open(gWrittenAdditionWindow));
            gWrittenAdditionWindow->Free();
        }
        {
            SCOPED_TRACE("Written division");
            check(Open(gWrittenDivisionWindow));
            gWrittenDivisionWindow->Free();
        }
        {
            SCOPED_TRACE("Written multiplication");
            check(Open(gWrittenMultiplicationWindow));
            gWrittenMultiplicationWindow->Free();
        }
        {
            SCOPED_TRACE("Written exponentiation");
            check(Open(gWrittenExponentiationWindow));
            gWrittenExponentiationWindow->Free();
        }
    }
};

// The row of a group's top frame line, found in the group's picture: going up
// from the middle of its left edge, the first row clearly darker than the
// area inside the frame.
int FrameTopRow(GroupBox& group) {
    const QImage picture = group.grab().toImage();
    const int x = 4;   // left of every control of the group
    const int inside = qRed(picture.pixel(x, group.height() / 2));
    for (int y = group.height() / 2; y >= 0; --y)
        if (qRed(picture.pixel(x, y)) <= inside - 10) return y;
    return -1;
}

TEST_F(WrittenTrainerLayout, EveryLineAndControlStandsInsideTheFrameOfItsGroup) {
    ForEachWindow([](Form& form) {
        for (GroupBox* group : form.findChildren<GroupBox*>()) {
            SCOPED_TRACE(group->objectName().toStdString());
            const int frameTop = FrameTopRow(*group);
            ASSERT_GT(frameTop, 0);
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                SCOPED_TRACE(child->objectName().toStdString());
                EXPECT_GT(child->y(), frameTop);
                EXPECT_LT(child->geometry().bottom(), group->height() - 1);
            }
        }
    });
}

// The centre of a digit label's text.
int TextCentre(const Label& label) {
    return label.x() + QFontMetrics(label.font()).horizontalAdvance(label.Caption()) / 2;
}
int CellCentre(const Edit& cell) { return cell.x() + cell.width() / 2; }

TEST_F(WrittenTrainerLayout, TheMultiplicationSchemeStandsOnOneGridOfColumns) {
    WrittenMultiplicationWindow& form = Open(gWrittenMultiplicationWindow);
    test::Click(form, "RadioButton4");
    test::Click(form, "Ed_Wert1");
    test::SetText(form, "Ed_Wert1", QStringLiteral("2393"));
    test::SetText(form, "Ed_Wert2", QStringLiteral("521"));
    test::Click(form, "BitBtn1");
    test::Click(form, "bsSkinButton1");   // Result: 11965, 4786, 2393 and 1246753
    // The cells of a number stand one column apart, with no empty column
    // inside it: 11965 fills columns 2 to 6, 4786 columns 4 to 7, 2393
    // columns 5 to 8, the sum 1246753 columns 2 to 8.
    const struct {
        int row;
        int first, last;   // grid columns
        const char* digits;
    } rows[] = {{1, 2, 6, "11965"}, {2, 4, 7, "4786"}, {3, 5, 8, "2393"}, {5, 2, 8, "1246753"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.digits);
        QString shown;
        for (int column = r.first; column <= r.last; ++column) {
            const Edit* cell = form.Cell((r.row - 1) * 9 + column);
            ASSERT_TRUE(cell->Visible()) << column;
            shown += cell->Text();
            if (column > r.first) {
                const Edit* left = form.Cell((r.row - 1) * 9 + column - 1);
                EXPECT_EQ(cell->x() - left->x(), 32) << "between columns " << column - 1 << " and " << column;
            }
        }
        EXPECT_EQ(shown, QString::fromLatin1(r.digits));
    }
    // The task line on the same grid: 2393 over columns 1 to 4, the sign
    // over column 5, 521 over columns 6 to 8; each text centred over its
    // column within 3 pixels.
    const struct {
        const Label* label;
        int column;
    } task[] = {{form.FirstDigitLabels[0], 1}, {form.FirstDigitLabels[1], 2}, {form.FirstDigitLabels[2], 3},
                {form.FirstDigitLabels[3], 4}, {form.Label44, 5},           {form.SecondDigitLabels[0], 6},
                {form.SecondDigitLabels[1], 7}, {form.SecondDigitLabels[2], 8}};
    for (const auto& t : task) {
        SCOPED_TRACE(t.label->objectName().toStdString());
        EXPECT_NEAR(TextCentre(*t.label), CellCentre(*form.Cell(t.column)), 3);
    }
    // A fourth digit of the second factor stands over column 9.
    test::Click(form, "Ed_Wert1");
    test::SetText(form, "Ed_Wert2", QStringLiteral("5211"));
    test::Click(form, "BitBtn1");
    EXPECT_NEAR(TextCentre(*form.SecondDigitLabels[3]), CellCentre(*form.Cell(9)), 3);
}

// Under the program's style sheet, as in the running program, an answer cell
// keeps the bold 19-pixel face of the digits it stands under.
TEST_F(WrittenTrainerLayout, AnswerCellsKeepTheDigitFontUnderTheStyleSheet) {
    ASSERT_TRUE(ApplySkin(*qApp));
    ForEachWindow([](Form& form) {
        int cells = 0;
        for (const Edit* cell : form.findChildren<Edit*>()) {
            if (!cell->isReadOnly()) continue;   // the number inputs
            ++cells;
            SCOPED_TRACE(cell->objectName().toStdString());
            EXPECT_EQ(cell->font().pixelSize(), 19);
            EXPECT_TRUE(cell->font().bold());
        }
        EXPECT_GT(cells, 0);
    });
    qApp->setStyleSheet(QString());
}

}  // namespace
}  // namespace kv
