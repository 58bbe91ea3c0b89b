/*
 * Builds and adjusts the common parts of topic windows: frame, panels, help picture, menus,
 * colours, positions and scroll widths. LayoutTopicForm walks the controls that exist when it is
 * called, so it must run after they have been made and named. Object names, not pointers, decide
 * which controls it moves and which ones ClearFields empties. Nothing is kept here between calls;
 * the state lies in the widgets.
 */
#include "core/forms/TopicFormLayout.h"

#include <QFontMetrics>

#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

namespace kv {

void SetUpTopicWindow(Form& form, int helpContext) {
    form.HelpContext = helpContext;
    form.KeyPreview = true;
    form.SetPosition(FormPosition::ScreenCenter);
    form.SetBorderStyle(BorderStyle::Single);
    form.SetBorderIcons(false, false, false);
    form.SetColor(kTopicFaceColor);
}

void AddPrintAndHelpMenus(MainMenu* menu, MenuItem*& print, MenuItem*& copy, MenuItem*& printWindow,
                          MenuItem*& help) {
    print = Make<MenuItem>(menu, "Drucken1", {}, QStringLiteral("&Print"));
    copy = Make<MenuItem>(print, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    printWindow = Make<MenuItem>(print, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    help = Make<MenuItem>(menu, "Hilfe1", {}, QStringLiteral("&Help"));
}

namespace {
// Edits drawn flat: a thin line in place of the sunken frame.
void MakeFlat(QWidget* control) {
    control->setProperty("Ctl3D", false);
    if (qobject_cast<QLineEdit*>(control)) {
        // Under the program's own style sheet a style sheet of the edit's
        // own drops the font the edit was given: it is given again.
        const bool ownFont = control->testAttribute(Qt::WA_SetFont);
        const QFont font = control->font();
        control->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #808080; }"));
        if (ownFont) control->setFont(font);
    }
}

bool NameListed(const QString& name, const QStringList& names) {
    const QString key = UpperCase(Trim(name));
    for (const QString& n : names) {
        if (UpperCase(Trim(n)) == key) return true;
    }
    return false;
}

void ScrollWidth(bool bold, const std::vector<ListBox*>& listBoxes, int margin) {
    for (ListBox* list : listBoxes) {
        if (!list) continue;
        // Measures with a copy of the font, so asking for bold does not change the list box
        // itself. A widest item of 200 pixels with margin 70 gives 200 + 70 + 15 = 285.
        QFont font = list->font();
        font.setBold(bold);
        const QFontMetrics metrics(font);
        int widest = 0;
        const int count = list->Items().Count();
        for (int i = 0; i < count; ++i) widest = std::max(widest, metrics.horizontalAdvance(list->Items()[i]));
        list->SetHorizontalExtent((count > 0 ? widest + margin : 0) + 15);
    }
}
}  // namespace

void LayoutTopicForm(Form* form, std::uint8_t Mode, int Shift, int Extra, const QStringList& Names) {
    // Adds to the present height, as the moves below add to the present positions, so a second
    // call would grow and shift the form again.
    form->SetHeight(form->Height() + Shift + Extra);
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->isWindow()) continue;   // not a control of the form
        if (auto* c = qobject_cast<Label*>(control)) c->SetColor(kTopicFaceColor);
        else if (auto* c = qobject_cast<Panel*>(control)) c->SetColor(kTopicFaceColor);
        else if (auto* c = qobject_cast<GroupBox*>(control)) c->SetColor(kTopicFaceColor);
        else if (auto* c = qobject_cast<RadioButton*>(control)) c->SetColor(kTopicFaceColor);
        else if (auto* c = qobject_cast<CheckBox*>(control)) c->SetColor(kTopicFaceColor);
        else if (auto* c = qobject_cast<RadioGroup*>(control)) c->SetColor(kTopicFaceColor);
        else if (qobject_cast<Edit*>(control) || qobject_cast<ScrollBar*>(control)) MakeFlat(control);
        const bool listed = NameListed(control->objectName(), Names);
        // With Mode 1 and Edit1 as the only name, everything but Edit1 moves; with Mode 0, only
        // Edit1 does. y counts from the parent and the search also finds nested controls, so a
        // child of a moved panel is carried along and, if chosen itself, shifted once more.
        if ((Mode == 1 && !listed) || (Mode != 1 && listed)) control->move(control->x(), control->y() + Shift);
    }
}

void SetControlsEnabled(const std::vector<QWidget*>& Controls, const std::vector<MenuItem*>& Items, bool Enabled) {
    if (!Controls.empty() && Controls.front()) {
        for (QWidget* c : Controls) {
            // WA_ForceDisabled tells whether the widget itself was disabled, whereas isEnabled()
            // is also false below a disabled parent. The flag being equal to Enabled means that
            // the control's own state has to change.
            if (c && c->testAttribute(Qt::WA_ForceDisabled) == Enabled) c->setEnabled(Enabled);
        }
    }
    if (!Items.empty() && Items.front()) {
        for (MenuItem* item : Items) {
            if (item && item->Enabled() != Enabled) item->SetEnabled(Enabled);
        }
    }
}

void SetControlsVisible(bool Visible, const std::vector<QWidget*>& Controls) {
    for (QWidget* c : Controls) {
        if (c && !c->objectName().startsWith(QStringLiteral("TFor"), Qt::CaseInsensitive)) c->setVisible(Visible);
    }
}

void SetMenuItemsVisible(bool Visible, const std::vector<MenuItem*>& Items) {
    for (MenuItem* item : Items) {
        if (item) item->SetVisible(Visible);
    }
}

void SetListBoxScrollWidth(bool Bold, const std::vector<ListBox*>& ListBoxes) { ScrollWidth(Bold, ListBoxes, 70); }

void SetListBoxScrollWidthNarrow(bool Bold, const std::vector<ListBox*>& ListBoxes) {
    ScrollWidth(Bold, ListBoxes, 60);
}

void ClearFields(Form* form, const std::vector<QWidget*>& Fields) {
    QStringList names;
    for (QWidget* f : Fields) {
        if (f) names.append(f->objectName());
    }
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // The pointers in Fields only supply names, and each label or edit of this form with such
        // a name is emptied. A field needs an object name, since an empty one would match unnamed
        // controls too.
        if (!names.contains(control->objectName())) continue;
        if (auto* label = qobject_cast<Label*>(control)) label->SetCaption(QString());
        else if (auto* mask = qobject_cast<MaskEdit*>(control)) mask->SetText(QString());
        else if (auto* edit = qobject_cast<Edit*>(control)) edit->SetText(QString());
    }
}

void SortNumberStrings(QStringList& List) {
    const int count = static_cast<int>(List.size());
    for (int gap = (count - 1) / 2; gap > 0; gap /= 2) {
        for (int i = 0; i <= count - 1 - gap; ++i) {
            // Compares by value, so 9 goes before 10, and moves a smaller number back in steps of
            // gap; equal values are not swapped. The list 10, 9, 2 with gap 1 becomes 9, 10, 2,
            // then 9, 2, 10, then 2, 9, 10.
            for (int j = i; j >= 0 && StrToFloat(List[j]) > StrToFloat(List[j + gap]); j -= gap)
                List.swapItemsAt(j, j + gap);
        }
    }
}

void TransposeGrid(StringGrid* Grid) {
    const int cols = Grid->ColCount(), rows = Grid->RowCount();
    for (int i = 1; i < cols; ++i) {
        // Starting at the diagonal visits each pair once; starting at 1 would swap it a second
        // time and undo the first swap.
        for (int j = i; j < rows; ++j) {
            // a pair with a cell outside the grid (not square) stays as it is
            if (j == i || j >= cols || i >= rows) continue;
            const QString a = Grid->Cells(i, j);
            Grid->SetCells(i, j, Grid->Cells(j, i));
            Grid->SetCells(j, i, a);
        }
    }
}

void BuildTopicPanels(Form& form, int width, int topHeight, int bottomHeight, Panel*& top, Panel*& bottom) {
    form.SetClientSize(width, topHeight + bottomHeight);
    top = Make<Panel>(&form, "Pan_Oben", {0, 0, width, topHeight});
    bottom = Make<Panel>(&form, "Pan_Unten", {0, topHeight, width, bottomHeight});
    for (Panel* panel : {top, bottom}) {
        panel->SetBevelOuter(BevelCut::None);
        panel->SetColor(kTopicFaceColor);
    }
    // The bounds given above already fill the client area; the alignment matters once the window
    // changes its size.
    bottom->SetAlign(Align::Bottom);
    top->SetAlign(Align::Client);
}

void DrawTopicHelpGlyph(Image& image) {
    Canvas& glyph = image.Canvas();
    const int w = image.Width(), h = image.Height();
    glyph.Brush.SetColor(kTopicFaceColor);
    glyph.FillRect(0, 0, w, h);
    glyph.Brush.SetColor(clNavy);
    glyph.Pen.Color = clNavy;
    glyph.Ellipse(1, 1, w - 1, h - 1);
    // The clear brush keeps the text from painting a box over the circle. The font is set before
    // the mark is measured, because the centring depends on it: a mark 8 wide in a picture 24 wide
    // starts at x = 8.
    glyph.Brush.SetStyle(BrushStyle::Clear);
    glyph.Font.Color = clWhite;
    glyph.Font.Style = fsBold;
    glyph.Font.SetSize(10);
    const QString mark = QStringLiteral("?");
    glyph.TextOut((w - glyph.TextWidth(mark)) / 2, (h - glyph.TextHeight(mark)) / 2, mark);
    glyph.End();
}

}  // namespace kv
