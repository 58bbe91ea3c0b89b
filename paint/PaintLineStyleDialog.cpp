// Paint program line style window: the pen style and the pen width, each
// chosen from a list that shows the lines themselves.
#include "paint/PaintLineStyleDialog.h"

#include <QIcon>
#include <QPixmap>

#include "paint/PaintState.h"
#include "paint/PaintWindow.h"
#include "platform/ui/Controls.h"

namespace kv::paint {

namespace {

constexpr int kListWidth = 121;
constexpr int kStyleItemHeight = 16;
constexpr int kWidthItemHeight = 30;

// FillRect is given right and bottom edges, not a size. They are built from the width and height
// because QRect::right() is one less than left plus width.
void ClearItem(Canvas& canvas, const QRect& rect) {
    canvas.Brush.SetColor(clWhite);
    canvas.FillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

// The list items are pictures of their lines, drawn by the item painters.
void FillWithItemPictures(ComboBox* box, int count, int itemHeight,
                          void (*paint)(Canvas&, int, const QRect&)) {
    // The pictures are 97 wide, 24 less than the box.
    const QSize size(kListWidth - 24, itemHeight);
    box->setIconSize(size);
    for (int i = 0; i < count; ++i) {
        Bitmap picture(size.width(), size.height());
        paint(picture.Canvas(), i, QRect(QPoint(0, 0), size));
        // The item must exist before its icon can be set. Its text stays empty, as the picture
        // alone tells the choice.
        box->Items().Add(QString());
        box->setItemIcon(i, QIcon(QPixmap::fromImage(picture.Image())));
    }
}

}  // namespace

TLinientype::TLinientype(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Linientype"));
    SetCaption(QStringLiteral("Line style"));
    SetClientSize(219, 183);
    SetBorderStyle(BorderStyle::Dialog);
    SetStayOnTop(true);
    SetPosition(FormPosition::ScreenCenter);
    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 4, 203, 130}, QStringLiteral("Line style"));
    Label1 = Make<Label>(GroupBox1, "Label1", {10, 30, 60, 16}, QStringLiteral("Pen style"));
    linienart = Make<ComboBox>(GroupBox1, "linienart", {72, 26, kListWidth, kStyleItemHeight + 8});
    Label2 = Make<Label>(GroupBox1, "Label2", {10, 84, 60, 16}, QStringLiteral("Pen width"));
    stiftbreite = Make<ComboBox>(GroupBox1, "stiftbreite", {72, 74, kListWidth, kWidthItemHeight + 8});
    for (ComboBox* box : {linienart, stiftbreite}) box->SetStyle(ComboStyle::DropDownList);
    // The item index is cast straight to PenStyle, so the five items follow the order of that
    // enumeration from 0 to 4.
    FillWithItemPictures(linienart, 5, kStyleItemHeight, &linienartDrawItem);
    // Items 0 to 24 stand for the widths 1 to 25.
    FillWithItemPictures(stiftbreite, 25, kWidthItemHeight, &stiftbreiteDrawItem);
    stiftbreite->SetDropDownCount(5);
    BtnOK = Make<BitBtn>(this, "BtnOK", {64, 146, 90, 28}, QStringLiteral("&OK"));

    // The handlers are set after the lists are filled, so filling them cannot change DrawPen
    // through these handlers.
    linienart->OnChange = [this](QObject* s) { linienartClick(s); };
    stiftbreite->OnChange = [this](QObject* s) { stiftbreiteClick(s); };
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
}

void TLinientype::FormCreate() {
    LayoutPaintForms(*this);
    // The first entries stand for pen style 0 and width 1.
    linienart->SetItemIndex(0);
    stiftbreite->SetItemIndex(0);
}

void TLinientype::linienartDrawItem(Canvas& canvas, int index, const QRect& rect) {
    ClearItem(canvas, rect);
    canvas.Pen = CanvasPen{clBlack, static_cast<PenStyle>(index), 1, PenMode::Copy};
    canvas.MoveTo(rect.left() + 10, rect.top() + 8);
    // In a picture 97 wide the line runs from x 10 to 86, at y 8, half the item height.
    canvas.LineTo(rect.left() + rect.width() - 1 - 10, rect.top() + 8);
}

void TLinientype::stiftbreiteDrawItem(Canvas& canvas, int index, const QRect& rect) {
    ClearItem(canvas, rect);
    // Even the widest line, 25 around y 14, stays within the item height of 30.
    canvas.Pen = CanvasPen{clBlack, PenStyle::Solid, index + 1, PenMode::Copy};
    canvas.MoveTo(rect.left() + 10, rect.top() + 14);
    canvas.LineTo(rect.left() + rect.width() - 1 - 10, rect.top() + 14);
}

void TLinientype::linienartClick(QObject*) {
    // A negative index means that nothing is selected, and the pen then keeps its style. Colour
    // and width are not touched here.
    if (linienart->ItemIndex() >= 0) DrawPen.Style = static_cast<PenStyle>(linienart->ItemIndex());
}

void TLinientype::stiftbreiteClick(QObject*) {
    // The same index + 1 as in stiftbreiteDrawItem, so the width set is the width shown.
    if (stiftbreite->ItemIndex() >= 0) DrawPen.Width = stiftbreite->ItemIndex() + 1;
}

// Nothing is left to apply here, since each choice reached DrawPen when it was made.
void TLinientype::BtnOKClick(QObject*) { Close(); }

}  // namespace kv::paint
