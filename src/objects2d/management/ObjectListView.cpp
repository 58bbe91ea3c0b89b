// Owner-drawn object lists of the management windows.
#include "objects2d/management/ObjectListView.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/ChoiceControls.h"

namespace kv {

namespace {

constexpr int kItemHeight = 20;
constexpr int kListWidth = 1500;

// Paints each item of a list into a bitmap as high as the item, filled with
// the list's background or selection colour and set to the bold list font,
// and lets `draw` paint the entry on it.
class OwnerDrawnEntryDelegate : public QStyledItemDelegate {
public:
    OwnerDrawnEntryDelegate(QObject* parent, int itemWidth, ListEntryPainter draw)
        : QStyledItemDelegate(parent), itemWidth_(itemWidth), draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The list draws the background, the selection and a check list's box;
        // the entry is painted right of the box.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        int left = 0;
        if (style && (opt.features & QStyleOptionViewItem::HasCheckIndicator))
            left = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget).right() + 1 -
                   option.rect.left();
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        const QPalette& palette = opt.palette;
        const int width = option.rect.width();
        Bitmap bitmap(std::max(1, width), kItemHeight);
        Canvas& canvas = bitmap.Canvas();
        canvas.Brush.SetColor(FromQColor(selected ? palette.highlight().color() : palette.base().color()));
        canvas.Font.Name = QStringLiteral("MS Sans Serif");
        canvas.Font.Style = fsBold;
        canvas.Font.SetHeight(-11);
        canvas.Font.Color = FromQColor(selected ? palette.highlightedText().color() : palette.text().color());
        draw_(canvas, left, width, index.row());
        const QImage& image = bitmap.Image();
        painter->drawImage(QPoint(option.rect.left() + left, option.rect.top()), image,
                           QRect(left, 0, width - left, kItemHeight));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        (void)option;
        (void)index;
        return {itemWidth_, kItemHeight};
    }

private:
    int itemWidth_;
    ListEntryPainter draw_;
};

}  // namespace

void MakeOwnerDrawnList(ListBox* list, int itemWidth, ListEntryPainter draw) {
    QFont f = list->font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setBold(true);
    f.setPixelSize(11);
    list->setFont(f);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new OwnerDrawnEntryDelegate(list, itemWidth, std::move(draw)));
}

void MakeObjectList(ListBox* list, ObjectListVariant variant, std::function<QString(int row)> names) {
    // The list scrolls sideways over the whole line.
    MakeOwnerDrawnList(list, kListWidth,
                       [variant, names = std::move(names)](Canvas& canvas, int left, int width, int row) {
                           DrawObjectListEntry(canvas, QRect(left, 0, width - left, kItemHeight), names(row),
                                               variant);
                       });
}

}  // namespace kv
