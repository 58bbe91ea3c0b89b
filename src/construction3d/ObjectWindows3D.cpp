// Shared routines of the windows of the spatial construction.
#include <algorithm>
#include <cmath>
#include "construction3d/ObjectWindows3D.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStylePainter>

#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectTransforms.h"
#include "construction3d/ObjectsScene.h"
#include "construction3d/TransformDialogs3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "construction3d/SpaceObjectAnalysisWindow.h"
#include "construction3d/SpaceDeleteObjectsDialog.h"
#include "construction3d/SpaceObjectOperationsWindow.h"
#include "construction3d/SpaceDeleteBlocksDialog.h"
#include "construction3d/SpaceBlockOperationsWindow.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/WindowCapture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

// Connects the construction windows with the object store: it rebuilds and redraws the scene,
// clears the state when the 3D window opens or closes, and paints the object and pen lists. After
// a change to the store, RebuildAndRedrawObjects3D builds the scene into the picture window and
// then triggers the redraw of the 3D window. The list delegates hold callbacks instead of data, so
// every paint asks for the current names or colour. PenStyleItem and PenOfItem translate between a
// record's pen fields and the rows of the pen list, and have to stay inverse to each other.
void BuildObjectsScene() {
    if (!gView3DPictureWindow) return;
    const ObjectsSceneOutcome outcome = BuildObjectsSceneFor(gView3DPictureWindow->Picture());
    if (outcome.CaptionSet) gView3DPictureWindow->SetCaption(outcome.Caption);
}

void RebuildAndRedrawObjects3D() {
    try {
        BuildObjectsScene();
    } catch (const std::exception&) {
        // A damaged name stops the build; the redraw shows what was built.
    }
    // The redraw calls the handler of the 3D window's button directly, so a change to that handler
    // also changes what follows every rebuild.
    if (gView3DWindow) gView3DWindow->Button1Click(gView3DWindow->Button1);
}

void UseDialogFont3D(Form& form) {
    QFont f = form.font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    // A size in pixels keeps the text the same height whatever the font scaling of the screen,
    // while the other properties of the form's font are kept.
    f.setPixelSize(11);
    form.setFont(f);
}

void BuildDialogMenu3D(Form& form, DialogMenu3D& menu) {
    UseDialogFont3D(form);
    MainMenu* bar = menu.MainMenu1 = Make<MainMenu>(&form, "MainMenu1");
    menu.Abbrechen1 = Make<MenuItem>(bar, "Abbrechen1", {}, QStringLiteral("&Cancel"));
    MenuItem* print = menu.Drucken1 = Make<MenuItem>(bar, "Drucken1", {}, QStringLiteral("&Print"));
    menu.InZwischenablagekopieren1 =
        Make<MenuItem>(print, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    menu.Fensterausdrucken1 = Make<MenuItem>(print, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    menu.Hilfe1 = Make<MenuItem>(bar, "Hilfe1", {}, QStringLiteral("&Help"));
    // Both handlers keep a reference to the form, so they must not run after it is gone. Cancel
    // and Help get no handler here; the pointers in menu let the dialog attach its own.
    menu.InZwischenablagekopieren1->OnClick = [&form](QObject*) { CopyWindowToClipboard(form); };
    menu.Fensterausdrucken1->OnClick = [&form](QObject*) { PrintWindow(form); };
}

bool DialogOffen() {
    // Looks at the global pointers, not at visibility: a form that exists but is hidden still
    // counts as open. The five transformation dialogs and the tools window are not part of the
    // test.
    return gRectangle3DDialog || gSpaceObjectAnalysisWindow || gLineSegment3DDialog || gEllipse3DDialog || gSpaceDeleteObjectsDialog || gSphere3DDialog || gPoint3DDialog || gTriangle3DDialog || gCylinder3DDialog ||
           gCircle3DDialog || gCone3DDialog || gParallelepiped3DDialog || gPyramid3DDialog || gText3DDialog;
}

void ConstructionWindowCreated3D() {
    ResetObjectStore3D();
    // ResetObjectStore3D leaves this flag alone, so it is cleared here.
    ToolsFromGraph3D = 0;
    SolidsSceneSegments.clear();
    ObjectSegmentStyles3D.clear();
    // Written as a negated comparison so that NaN is replaced as well as zero and negative values;
    // a positive scale is kept.
    if (!(SceneScale > 0)) SceneScale = 2.0;
}

void ShowConstructionTools3D() {
    CreateFormIfNeeded(gSpaceToolsWindow);
    ShowFormModal(gSpaceToolsWindow, 0);
}

namespace {

template <class F>
void CloseIfOpen(F*& form) {
    if (form) form->Close();
}

}  // namespace

void CloseConstructionWindows3D() {
    // The windows are closed before the store is emptied below, so that none is left open over
    // records that are being cleared. A new construction window has to be added to this list.
    if (gSpaceToolsWindow) {
        CloseIfOpen(gTranslation3DDialog), CloseIfOpen(gRotation3DDialog), CloseIfOpen(gPointReflection3DDialog), CloseIfOpen(gStretching3DDialog),
            CloseIfOpen(gSimilarity3DDialog);
        CloseIfOpen(gRectangle3DDialog), CloseIfOpen(gLineSegment3DDialog), CloseIfOpen(gEllipse3DDialog), CloseIfOpen(gSphere3DDialog), CloseIfOpen(gPoint3DDialog);
        CloseIfOpen(gTriangle3DDialog), CloseIfOpen(gCylinder3DDialog), CloseIfOpen(gCircle3DDialog), CloseIfOpen(gCone3DDialog);
        CloseIfOpen(gParallelepiped3DDialog), CloseIfOpen(gPyramid3DDialog), CloseIfOpen(gText3DDialog), CloseIfOpen(gSpaceDeleteObjectsDialog);
        CloseIfOpen(gSpaceObjectAnalysisWindow);
        CloseIfOpen(gSpaceObjectOperationsWindow);
        CloseIfOpen(gSpaceDeleteBlocksDialog);
        CloseIfOpen(gSpaceBlockOperationsWindow);
        // Set before Close(), so that code running during the close already finds it.
        gSpaceToolsWindow->ReleasedBy3DWindow = true;
        gSpaceToolsWindow->Close();
    }
    // Done even if the tools window was never opened, because the store can hold objects without
    // it.
    ReleaseObjectStore3D();
    SolidsSceneSegments.clear();
    ObjectSegmentStyles3D.clear();
}

void DrawObjectsScene3D(Bitmap& picture) { DrawObjectSegments(picture, 0, SolidsSceneSegments); }

// --- object list entries --------------------------------------------------------------------

namespace {

// Shared by the size hint and the painting. The pictures use fixed offsets that reach down to
// about T + 17, so a smaller height would cut them off.
constexpr int kEntryHeight = 20;

QColor PenColour(const QString& code, std::int32_t colour) {
    // White would vanish on a white list, so it is drawn black. A text gets its real colour in
    // Picture, from the textColour argument.
    if (code == QLatin1String("TXT") || colour == 0x00FFFFFF) return Qt::black;
    return ToQColor(colour);
}

// A line from p towards q without q itself, as the lists draw their pictures.
void Line(QPainter& p, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;
    // Gives the direction on each axis as -1, 0 or 1. QPainter draws the end point too, so the end
    // is pulled back by one step: a line from x = 21 to 65 stops at 64.
    const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    p.drawLine(x1, y1, x2 - dx, y2 - dy);
}

void Triangle(QPainter& p, int T, int B) {
    // Every side starts on the corner the previous one left out, so the outline closes and the
    // lines must keep running round in one direction.
    Line(p, 17, B - 3, 27, T + 3);
    Line(p, 27, T + 3, 37, B - 3);
    Line(p, 37, B - 3, 17, B - 3);
}

void Box(QPainter& p, int x1, int x2, int T, int B) {
    Line(p, x1, T + 3, x1, B - 3);
    Line(p, x2, T + 3, x2, B - 3);
    Line(p, x1, T + 3, x2, T + 3);
    Line(p, x1, B - 3, x2, B - 3);
}

void Picture(QPainter& p, const QString& c, int T, int B, const QColor& textColour) {
    // The x values are absolute list columns and only T and B follow the row, so the painter has
    // to use the coordinates of the list. An unknown code draws nothing.
    if (c == QLatin1String("ELL")) p.drawEllipse(18, T + 2, 23, 15);
    else if (c == QLatin1String("PKT")) {
        p.setBrush(Qt::black);
        p.drawEllipse(27, T + 7, 5, 5);
        // Puts back the empty brush the caller set, so that the fill does not spread to later
        // shapes.
        p.setBrush(Qt::NoBrush);
    } else if (c == QLatin1String("TXT")) {
        QFont bold = p.font();
        bold.setBold(true);
        // The bold font and the text colour are confined to the word; without save and restore the
        // title drawn next would inherit the bold font.
        p.save();
        p.setFont(bold);
        p.setPen(textColour);
        p.drawText(QRect(20, T + 4, 60, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Text"));
        p.restore();
    } else if (c == QLatin1String("STR")) {
        Line(p, 21, T + 10, 65, T + 10);
        Line(p, 21, T + 6, 21, T + 16);
        Line(p, 64, T + 6, 64, T + 16);
    } else if (c == QLatin1String("ZYL") || c == QLatin1String("HOH")) {
        Box(p, 20, 30, T, B);
        const bool full = c == QLatin1String("ZYL");
        // A full cylinder gets all four inner lines; the hollow one gets those at 22 and 28, which
        // leaves its middle open.
        for (int x : {22, 24, 26, 28})
            if (full || x == 22 || x == 28) Line(p, x, T + 3, x, B - 3);
    } else if (c == QLatin1String("KRE") || c == QLatin1String("KUG")) {
        p.drawEllipse(17, T + 2, 15, 15);
        if (c == QLatin1String("KUG")) {
            Line(p, 21, T + 5, 29, T + 5);
            Line(p, 17, T + 9, 33, T + 9);
            Line(p, 21, T + 14, 29, T + 14);
        }
    } else if (c == QLatin1String("KEG")) {
        Triangle(p, T, B);
        Line(p, 20, B - 6, 35, B - 6);
        Line(p, 23, B - 10, 32, B - 10);
    } else if (c == QLatin1String("QUA")) {
        Box(p, 17, 37, T, B);
        Line(p, 17, T + 8, 37, T + 8);
        Line(p, 17, T + 12, 37, T + 12);
    } else if (c == QLatin1String("DRE")) {
        Triangle(p, T, B);
    } else if (c == QLatin1String("PYR")) {
        Triangle(p, T, B);
        Line(p, 27, B - 3, 27, T + 3);
    } else if (c == QLatin1String("VIE")) {
        Box(p, 17, 37, T, B);
    }
}

}  // namespace

void PaintObjectListEntry(QPainter& painter, const QStringList& names, int index, const QRect& rect,
                          ObjectListKind kind, const QColor& textColor) {
    // A row without a name, or a name whose record no longer exists, stays blank instead of
    // reading outside the list or the array.
    if (index < 0 || index >= names.size()) return;
    const QString name = names.at(index);
    const ObjectName3D parsed = ParseObjectName3D(name);
    if (!IsObjectCode3D(parsed.Code) || !ObjectExists3D(parsed.Code, parsed.Index)) return;
    painter.save();
    // The pictures are laid out pixel by pixel, and smoothing would blur their one-pixel lines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(PenColour(parsed.Code, ObjectColor3D(parsed.Code, parsed.Index)));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    Picture(painter, parsed.Code, rect.top(), rect.top() + kEntryHeight, textColor);
    painter.setPen(textColor);
    const QRect title(rect.left() + 90, rect.top(), rect.right() - rect.left() - 90, kEntryHeight);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ObjectListTitle(name, kind));
    // In an entry narrower than 300 pixels the width would turn negative, for example 250 - 300 =
    // -50, so it is held at 0.
    const QRect values(rect.left() + 300, rect.top(), std::max(0, rect.right() - rect.left() - 300), kEntryHeight);
    painter.drawText(values, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ObjectListValues(name));
    painter.restore();
}

ObjectEntryDelegate::ObjectEntryDelegate(QObject* parent, ObjectListKind kind, std::function<QStringList()> names)
    : QStyledItemDelegate(parent), kind_(kind), names_(std::move(names)) {}

QSize ObjectEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    (void)option, (void)index;
    // The same width as the horizontal extent set in MakeObjectList; change both together, or the
    // end of the values can no longer be scrolled into view.
    return {1500, kEntryHeight};
}

void ObjectEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    // The background is filled first and over the full row, because everything after it is drawn
    // on top.
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    QRect rect = option.rect;
    // The check list draws its check box at the left end; the entry begins right of it.
    if (index.flags() & Qt::ItemIsUserCheckable) {
        QStyleOptionViewItem box = option;
        // Fills in the data of the item, among them the check state and the feature flags the
        // style needs to place the check box.
        initStyleOption(&box, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, widget);
        QStyleOptionViewItem indicator = box;
        indicator.rect = check;
        // The focus frame is drawn once around the whole row at the end, so the check box must not
        // show one of its own.
        indicator.state &= ~QStyle::State_HasFocus;
        // A partially checked item is drawn as unchecked, since anything but Qt::Checked gives
        // State_Off.
        indicator.state |= box.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &indicator, painter, widget);
        rect.setLeft(check.right() + 4);
    }
    painter->save();
    // The pictures stand at fixed columns of the list, whatever the entry's left edge.
    const QColor text = selected ? option.palette.highlightedText().color() : option.palette.text().color();
    // The row number is used directly as an index into the names, so the list must hold its rows
    // in the order the callback returns them.
    PaintObjectListEntry(*painter, names_(), index.row(), rect, kind_, text);
    painter->restore();
    if (option.state & QStyle::State_HasFocus) {
        QPen dotted(text, 1, Qt::DotLine);
        painter->setPen(dotted);
        // A one-pixel outline reaches one pixel past the width and height of its rectangle, hence
        // the -1 to stay inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
}

void MakeObjectList(ListBox* list, ObjectListKind kind, std::function<QStringList()> names) {
    // setItemDelegate() does not take ownership; the delegate is deleted because the list is its
    // parent. The names callback has to stay usable for as long as the list can paint.
    list->setItemDelegate(new ObjectEntryDelegate(list, kind, std::move(names)));
    // Allowed because sizeHint() gives the same size for every row.
    list->setUniformItemSizes(true);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(11);
    bold.setBold(true);
    list->setFont(bold);
    list->SetHorizontalExtent(1500);
}

// --- the line-style list ---------------------------------------------------------------------

int PenStyleItem(std::uint8_t penStyle, std::uint8_t penWidth) {
    // Items 2 and 3 are swapped against the style numbers: style 3 is item 2, and PenOfItem turns
    // item 2 back into style 3. Width matters for style 0 alone, where 1 gives item 0 and any
    // other width item 4. An unknown style shows as item 0.
    switch (penStyle) {
    case 0: return penWidth == 1 ? 0 : 4;
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
    }
}

void PenOfItem(int item, std::uint8_t& penStyle, std::uint8_t& penWidth) {
    static constexpr std::uint8_t kStyles[] = {0, 1, 3, 2, 0};
    penWidth = item == 4 ? 2 : 1;
    // An item outside 0 to 4, such as -1 for no selection, leaves penStyle as the caller had it,
    // although penWidth has already become 1.
    if (item >= 0 && item <= 4) penStyle = kStyles[item];
}

namespace {

// One preview of a pen item: the shared style preview drawn on a bitmap.
QImage PenPreview(int item, std::int32_t colour, QSize size) {
    // A list that is not laid out yet can ask for an empty size, so each side is held at 1 or
    // more.
    Bitmap bitmap(std::max(1, size.width()), std::max(1, size.height()));
    Canvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = colour;
    // A line in the usual background colour would be invisible, so that one colour is shown on
    // white.
    const TColor background = colour == clBtnFace ? clWhite : clBtnFace;
    DrawColouredPenStyleItem(background, item, QRect(0, 0, size.width(), size.height()), canvas);
    // The bitmap is local, so a deep copy is returned that does not depend on its pixels.
    return bitmap.Image().copy();
}

// Paints a row of the opened pen list from its row number, which is the pen item, and from the
// colour the callback gives at that moment. The text of the entry is not drawn.
class PenStyleDelegate : public QStyledItemDelegate {
public:
    PenStyleDelegate(QObject* parent, std::function<std::int32_t()> colour)
        : QStyledItemDelegate(parent), colour_(std::move(colour)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->drawImage(option.rect.topLeft(), PenPreview(index.row(), colour_(), option.rect.size()));
        // The selection is shown as a frame, because a filled background would hide the preview.
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(option.palette.highlight().color(), 1));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        (void)index;
        return {option.rect.width(), 16};
    }

private:
    std::function<std::int32_t()> colour_;
};

// Paints the closed list with the preview of its selected item.
class PenComboPainter : public QObject {
public:
    PenComboPainter(ComboBox* combo, std::function<std::int32_t()> colour)
        : QObject(combo), combo_(combo), colour_(std::move(colour)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // False lets the event go on to the combo box as usual. Returning true at the end of a
        // paint replaces the box's own painting, so frame and arrow have to be drawn here as well.
        if (watched != combo_ || event->type() != QEvent::Paint) return false;
        QStylePainter painter(combo_);
        QStyleOptionComboBox option;
        option.initFrom(combo_);
        option.editable = false;
        option.frame = true;
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = combo_->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, combo_);
        // With nothing selected the field stays empty. The preview is 16 high, like a list row,
        // and is centred: a field of 20 moves it down by 2.
        if (combo_->ItemIndex() >= 0)
            painter.drawImage(field.topLeft() + QPoint(0, (field.height() - 16) / 2),
                              PenPreview(combo_->ItemIndex(), colour_(), QSize(field.width(), 16)));
        return true;
    }

private:
    // Not owned. The combo box is the parent of this object and deletes it, so the pointer holds
    // for the filter's lifetime.
    ComboBox* combo_;
    std::function<std::int32_t()> colour_;
};

}  // namespace

void MakePenStyleCombo(ComboBox* combo, std::function<std::int32_t()> colour) {
    // A closed list: a text field would cover the preview of the chosen style.
    combo->SetStyle(ComboStyle::DropDownList);
    // Adds one placeholder for each pen item 0 to 4, so that ItemIndex() can be handed straight to
    // PenOfItem. A second call on the same box would add rows that stand for no item.
    for (int i = 0; i < 5; ++i) combo->Items().Add(QStringLiteral(" "));
    // Delegate and filter each keep their own copy of the callback, so whatever it refers to must
    // live as long as the combo box.
    combo->setItemDelegate(new PenStyleDelegate(combo, colour));
    combo->installEventFilter(new PenComboPainter(combo, colour));
}

}  // namespace kv
