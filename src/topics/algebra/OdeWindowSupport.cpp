/*
 * Supplies the differential equation windows with common building blocks: the formula group and
 * its menus, capital letters in edits, number reading, and the decision on how a formula is saved.
 * The menu builders return the created items unbound, and the window attaches the handlers.
 * PlanListFileSave only reads the list file and returns steps, leaving messages about the formula
 * and the writing to its caller.
 */
#include "topics/algebra/OdeWindowSupport.h"

#include <QFileInfo>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/OdeFormulaPicker.h"

namespace kv {

// Links neighbours pairwise: a, b, c gives a to b, then b to c. Fewer than two widgets change
// nothing.
void ChainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* const* w = widgets.begin();
    for (std::size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(w[i - 1], w[i]);
}

Edit* BuildFormulaGroup(Panel* panel, GroupBox*& group, int width, int height, const QString& caption,
                        const QString& label, int labelWidth, const char* editName, PopupMenu* popup) {
    group = Make<GroupBox>(panel, "Groupbox1", {8, 4, width, height}, caption);
    Make<Label>(group, "Label1", {12, 26, labelWidth, 16}, label);
    // The edit is a child of the panel, so the group's offset 8, 4 is added. For width 400 it
    // spans 60 to 396, inside the group's right edge at 408.
    Edit* edit = Make<Edit>(panel, editName, {8 + 52, 4 + 22, width - 64, 22});
    edit->SetPopupMenu(popup);
    return edit;
}

void ShowInCapitals(Edit* edit) {
    edit->OnChange = [edit](QObject*) {
        const QString text = edit->Text();
        const QString upper = UpperCase(text);
        // Setting the text can raise OnChange again; this test ends that second pass. The cursor
        // is restored because replacing the text may move it.
        if (upper == text) return;
        const int cursor = edit->cursorPosition();
        edit->SetText(upper);
        edit->setCursorPosition(cursor);
    };
}

long double FieldNumber(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

// An empty plan means there is nothing to do. A missing file counts as an empty list, so the
// formula is appended. Duplicates are found by exact, case-sensitive comparison.
SavePlan PlanListFileSave(const QString& formula, bool valid, const QString& name, const QString& path) {
    if (formula.isEmpty() || !valid)
        return {{SaveStep::Kind::Message, kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error, {}}};
    QStringList lines;
    // A list that is there but refused (its message shown) is not added to.
    if (!ReadFormulaFile(path, lines) && QFileInfo::exists(ExistingPath(path))) return {};
    if (lines.contains(formula))
        return {{SaveStep::Kind::Message, kMessageFormulaAlreadySaved, {}, MsgDlgType::Information, {}}};
    return {{SaveStep::Kind::Append, 0, {}, MsgDlgType::Information, formula}};
}

QStringList ListBoxLines(ListBox& list) {
    QStringList lines;
    for (int i = 0; i < list.Items().Count(); ++i) lines << list.Items()[i];
    return lines;
}

void OpenDifferentialEquationFormulas() {
    CreateFormIfNeeded(gOdeFormulaPicker);
    ShowFormModal(gOdeFormulaPicker, 1);
}

FormulaMenuItems AddFormulaMenu(MainMenu* bar) {
    MenuItem* menu = Make<MenuItem>(bar, "Formel1", {}, QStringLiteral("&Formula"));
    return {menu, Make<MenuItem>(menu, "Formelholen1", {}, QStringLiteral("Get formula")),
            Make<MenuItem>(menu, "Formelspeichern1", {}, QStringLiteral("Save formula"))};
}

// A popup has no menu entry of its own, so the first member returned is null.
FormulaMenuItems AddFormulaPopup(QWidget* window, PopupMenu*& popup) {
    popup = Make<PopupMenu>(window, "Pop_Speichern");
    return {nullptr, Make<MenuItem>(popup, "Getformula1", {}, QStringLiteral("Get formula")),
            Make<MenuItem>(popup, "Saveformula1", {}, QStringLiteral("Save formula"))};
}

}  // namespace kv
