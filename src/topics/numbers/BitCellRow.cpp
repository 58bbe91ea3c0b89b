/*
 * Builds the controls of one bit cell, a square with a digit and the power of two above it, and
 * turns the digit over. The digit's caption is the state of the bit: it starts as "0", and
 * ToggleBit changes it in place. Callers read the bit from that caption and recompute whatever
 * depends on it.
 */
#include "topics/numbers/BitCellRow.h"

#include <QFont>

#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr int kCellSize = 33;
constexpr int kBitFontPixels = 19;

QByteArray Numbered(const char* stem, int n) { return QByteArray(stem) + QByteArray::number(n); }

}  // namespace

// Uses the label numbers label to label + 2, so callers must advance by three per cell to keep the
// names distinct.
BitCell MakeBitCell(QWidget* parent, int shape, int label, int left, int top, int exponent) {
    BitCell cell;
    cell.Cell = Make<Shape>(parent, Numbered("Shape", shape).constData(), {left, top, kCellSize, kCellSize});
    cell.Cell->SetBrushColor(kFaceColor);
    cell.Cell->SetPen(clGray);

    cell.Bit = Make<Label>(parent, Numbered("Label", label).constData(), {left, top + 5, kCellSize, 24},
                           QStringLiteral("0"));
    cell.Bit->SetAutoSize(false);
    cell.Bit->SetAlignment(Qt::AlignHCenter);
    QFont bold = cell.Bit->Font();
    bold.setPixelSize(kBitFontPixels);
    bold.setBold(true);
    cell.Bit->SetFont(bold);
    cell.Bit->SetFontColor(clBlack);
    // Replaces the bounds given at creation: the digit now lies inside the square's border, 31 by
    // 27 pixels.
    cell.Bit->setGeometry(left + 1, top + 3, kCellSize - 2, kCellSize - 6);

    cell.Two = Make<Label>(parent, Numbered("Label", label + 1).constData(), {left + 9, top - 20, 12, 16},
                           QStringLiteral("2"));
    cell.Two->SetFontColor(clNavy);
    cell.Power = Make<Label>(parent, Numbered("Label", label + 2).constData(), {left + 19, top - 26, 16, 12},
                             QString::number(exponent));
    cell.Power->SetFontColor(clNavy);
    QFont small = cell.Power->Font();
    small.setPixelSize(9);
    cell.Power->SetFont(small);
    cell.Power->setGeometry(left + 19, top - 26, 16, 12);
    return cell;
}

void ToggleBit(Label& bit) {
    // Any caption other than "1" becomes "1".
    bit.SetCaption(bit.Caption() == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

}  // namespace kv
