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

class ObjectEntryDelegate : public QStyledItemDelegate {
public:
    ObjectEntryDelegate(QObject* parent, ObjectListVariant variant, std::function<QString(int)> names)
        : QStyledItemDelegate(parent), variant_(variant), names_(std::move(names)) {}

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
        DrawObjectListEntry(canvas, QRect(left, 0, width - left, kItemHeight), names_(index.row()), variant_);
        const QImage& image = bitmap.Image();
        painter->drawImage(QPoint(option.rect.left() + left, option.rect.top()), image,
                           QRect(left, 0, width - left, kItemHeight));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        (void)option;
        (void)index;
        return {kListWidth, kItemHeight};   // the list scrolls sideways over the whole line
    }

private:
    ObjectListVariant variant_;
    std::function<QString(int)> names_;
};

}  // namespace

void MakeObjectList(ListBox* list, ObjectListVariant variant, std::function<QString(int row)> names) {
    QFont f = list->font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setBold(true);
    f.setPixelSize(11);
    list->setFont(f);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new ObjectEntryDelegate(list, variant, std::move(names)));
}

}  // namespace kv
