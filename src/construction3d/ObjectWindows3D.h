// What the windows of the spatial construction share: the rebuild of the
// objects scene in the 3D picture window, the guard against a second object
// window, the painters of the owner-drawn object lists and line-style lists,
// and the hooks through which the 3D window serves scene kind 305.
#pragma once
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>

#include "construction3d/DialogMenu3D.h"
#include "construction3d/ObjectListText.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

class Bitmap;

// BuildObjectsScene with the paint box of the 3D picture window; its caption
// becomes the picture window's.
void BuildObjectsScene();
// What every change of the construction ends with: the build, then the 3D
// window's full redraw (which builds once more).
void RebuildAndRedrawObjects3D();

// The small face every window of the construction is set in.
void UseDialogFont3D(Form& form);

// True while an object dialog, the delete objects window or the analysis
// window is open: the tools window then refuses its commands.
bool DialogOffen();

// --- the 3D window's side of scene kind 305 -----------------------------------------------
// The creation of the 3D window: an empty store.
void ConstructionWindowCreated3D();
// FormShow of the 3D window: the tools window, modeless.
void ShowConstructionTools3D();
// The 3D window's close: every construction window closed, the tools window
// released, the store emptied.
void CloseConstructionWindows3D();
// The scene drawn by the redraw and the rotation loop's frames.
void DrawObjectsScene3D(Bitmap& picture);

// --- owner-drawn lists ---------------------------------------------------------------------
// Paints the entries of an object list: the picture of the kind in the
// object's colour, the title from 90 pixels right of the entry's left edge,
// the value line from 300. The names come from `names` at paint time.
class ObjectEntryDelegate : public QStyledItemDelegate {
public:
    ObjectEntryDelegate(QObject* parent, ObjectListKind kind, std::function<QStringList()> names);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ObjectListKind kind_;
    std::function<QStringList()> names_;
};
// Draws one entry's picture and texts (without background) in rect.
void PaintObjectListEntry(QPainter& painter, const QStringList& names, int index, const QRect& rect,
                          ObjectListKind kind, const QColor& textColor);
// Owner-drawn lists of object entries: 20-pixel rows, bold, scroll extent 1500.
void MakeObjectList(ListBox* list, ObjectListKind kind, std::function<QStringList()> names);

// The line-style list of the object dialogs: five items (solid, dashed,
// dash-dotted, dotted, thick), each drawn as a preview in the colour given.
void MakePenStyleCombo(ComboBox* combo, std::function<std::int32_t()> colour);
// Item of the list <-> pen style and width.
int PenStyleItem(std::uint8_t penStyle, std::uint8_t penWidth);
void PenOfItem(int item, std::uint8_t& penStyle, std::uint8_t& penWidth);

}  // namespace kv
