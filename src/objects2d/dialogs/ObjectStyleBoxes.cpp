// The owner-drawn style boxes of the object dialogs.
#include "objects2d/dialogs/ObjectStyleBoxes.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

#include "core/forms/StylePreviews.h"
#include "objects2d/dialogs/ObjectDialogMath.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/ChoiceControls.h"

namespace kv {

namespace {

// Turns a plain combo box into a list of small pictures, one for each pen or brush style.
// MakeStyleBox gives the box one blank entry per style, so the row number is the style number that
// the previews draw. The open list is painted by StyleItemDelegate and the closed box by
// StyleBoxPainter; both call StylePreview, which keeps the two views alike. The colour function is
// called anew at each painting, so whatever it reads must live as long as the box.
constexpr int kItemHeight = 16;

enum class StyleBoxKind : std::uint8_t { Pen, Brush };

// One item drawn by the shared previews on a white bitmap of the item's size.
QImage StylePreview(StyleBoxKind kind, int item, TColor colour, QSize size) {
    // At least one pixel each way, so that a box squeezed to no width still gets a bitmap to draw
    // on.
    Bitmap bitmap(std::max(1, size.width()), std::max(1, size.height()));
    Canvas& canvas = bitmap.Canvas();
    const QRect rect(0, 0, size.width(), size.height());
    if (kind == StyleBoxKind::Pen) {
        canvas.Pen.Color = colour;
        DrawPenStyleItem(item, rect, canvas);
    } else {
        // The white ground is filled before the brush takes the colour: FillRect paints with the
        // current brush, so the other order would fill the item with the pattern's colour.
        canvas.Brush.SetColor(clWhite);
        canvas.FillRect(0, 0, size.width(), size.height());
        canvas.Pen.Color = clBlack;
        canvas.Brush.SetColor(colour);
        DrawBrushStyleItem(item, rect, canvas);
    }
    // The copy has pixels of its own and does not depend on the bitmap, which ends with this call.
    return bitmap.Image().copy();
}

class StyleItemDelegate : public QStyledItemDelegate {
public:
    StyleItemDelegate(QObject* parent, StyleBoxKind kind, std::function<TColor()> colour)
        : QStyledItemDelegate(parent), kind_(kind), colour_(std::move(colour)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->drawImage(option.rect.topLeft(), StylePreview(kind_, index.row(), colour_(), option.rect.size()));
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(option.palette.highlight().color(), 1));
            // A frame marks the selected row, as the picture covers its ground. A one-pixel pen
            // draws a rectangle of width 100 over 101 pixels, hence the 1 taken off each side.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        (void)index;
        return {option.rect.width(), kItemHeight};
    }

private:
    StyleBoxKind kind_;
    std::function<TColor()> colour_;
};

// Paints the closed box with the preview of its chosen item (nothing when no
// item is chosen).
class StyleBoxPainter : public QObject {
public:
    StyleBoxPainter(ComboBox* box, StyleBoxKind kind, std::function<TColor()> colour)
        : QObject(box), box_(box), kind_(kind), colour_(std::move(colour)) {}
    // Returning true for a paint event keeps the box from painting itself over the preview; other
    // events go on to the box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::Paint) return false;
        QStylePainter painter(box_);
        QStyleOptionComboBox option;
        option.initFrom(box_);
        option.editable = false;
        option.frame = true;
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field =
            box_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box_);
        // The preview is centred in height: a field 20 pixels high leaves (20 - 16) / 2 = 2 above
        // it.
        if (box_->ItemIndex() >= 0)
            painter.drawImage(field.topLeft() + QPoint(0, (field.height() - kItemHeight) / 2),
                              StylePreview(kind_, box_->ItemIndex(), colour_(), QSize(field.width(), kItemHeight)));
        return true;
    }

private:
    ComboBox* box_;
    StyleBoxKind kind_;
    std::function<TColor()> colour_;
};

void MakeStyleBox(ComboBox* box, StyleBoxKind kind, int items, std::function<TColor()> colour) {
    box->SetStyle(ComboStyle::DropDownList);   // no text field over the preview
    box->Clear();
    for (int i = 0; i < items; ++i) box->Items().Add(QStringLiteral(" "));
    // The delegate copies the colour function before the next line moves it away, so these two
    // lines keep their order. Both helpers are children of the box and are deleted with it.
    box->setItemDelegate(new StyleItemDelegate(box, kind, colour));
    box->installEventFilter(new StyleBoxPainter(box, kind, std::move(colour)));
    // The boxes are no tab stops: the keyboard reaches the number edits only.
    box->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace

void MakePenStyleBox(ComboBox* box, std::function<TColor()> colour) {
    MakeStyleBox(box, StyleBoxKind::Pen, kPenStyleBoxItems, std::move(colour));
}

void MakeBrushStyleBox(ComboBox* box, std::function<TColor()> colour) {
    MakeStyleBox(box, StyleBoxKind::Brush, kBrushStyleBoxItems, std::move(colour));
}

}  // namespace kv
