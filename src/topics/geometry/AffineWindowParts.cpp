/*
 * Builds controls shared by two windows and wires their number edits; the new pointers go back to
 * the caller in a struct, through reference parameters or through the addresses in the menu rows.
 */
#include "topics/geometry/AffineWindowParts.h"

#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Make.h"
#include "topics/geometry/PlaneGeometryFrame.h"

namespace kv {

AffineDisplayBoxes MakeAffineDisplayBoxes(QWidget* group, int top, int right, const QString& contourCaption) {
    AffineDisplayBoxes boxes;
    boxes.Hilfslinie = Make<CheckBox>(group, "Chb_Hilfslinie", {10, top, 160, 20}, QStringLiteral("Show auxiliary lines"));
    boxes.Punkt = Make<CheckBox>(group, "Chb_Punkt", {10, top + 24, 160, 20}, QStringLiteral("Show point inscription"));
    boxes.Fuell = Make<CheckBox>(group, "Chb_Fuell", {right, top, 150, 20}, QStringLiteral("Fill"));
    boxes.Kontur = Make<CheckBox>(group, "Chb_Kontur", {right, top + 24, 150, 20}, contourCaption);
    boxes.Hilfslinie->SetChecked(true);
    boxes.Punkt->SetChecked(true);
    boxes.Kontur->SetChecked(true);
    return boxes;
}

void MakeCloseAndHelp(QWidget* panel, int left, const QString& caption, BitBtn*& close, Image*& help) {
    close = Make<BitBtn>(panel, "Btn_Fertig", {left, 10, 110, 28}, caption);
    close->SetModalResult(mrAbort);
    // The button ends at left + 110, so the picture starts 12 pixels clear of it: with left = 300
    // it stands at 422.
    help = Make<Image>(panel, "Img_Hilfe", {left + 122, 13, 22, 22});
    help->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*help);
}

void MakeExampleItems(MenuItem* menu, std::initializer_list<AffineMenuRow> rows) {
    // row.item is the address of the caller's pointer, so the new item lands in the window's own
    // member; captions are read as Latin-1.
    for (const AffineMenuRow& row : rows) *row.item = Make<MenuItem>(menu, row.name, {}, QString::fromLatin1(row.caption));
}

// Assignment replaces the click, exit and key handlers an edit had before.
void BindAffineNumberEdits(const std::vector<MaskEdit*>& edits, const KeyEvent& keyDown) {
    for (MaskEdit* edit : edits) {
        edit->OnClick = [](QObject* Sender) { CoordinateEditClick(Sender); };
        edit->OnExit = [](QObject* Sender) { CoordinateEditExit(Sender); };
        edit->OnKeyDown = keyDown;
    }
}

}  // namespace kv
