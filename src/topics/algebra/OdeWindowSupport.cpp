#include "topics/algebra/OdeWindowSupport.h"

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/Unit23.h"

namespace kv {

void ShowInCapitals(Edit* edit) {
    edit->OnChange = [edit](QObject*) {
        const QString text = edit->Text();
        const QString upper = UpperCase(text);
        if (upper == text) return;
        const int cursor = edit->cursorPosition();
        edit->SetText(upper);
        edit->setCursorPosition(cursor);
    };
}

long double FieldNumber(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

SavePlan PlanListFileSave(const QString& formula, bool valid, const QString& name, const QString& path) {
    if (formula.isEmpty() || !valid)
        return {{SaveStep::Kind::Message, kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error, {}}};
    QStringList lines;
    ReadFormulaFile(path, lines);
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
    CreateFormIfNeeded(Form23);
    ShowFormModal(Form23, 1);
}

FormulaMenuItems AddFormulaMenu(MainMenu* bar) {
    MenuItem* menu = Make<MenuItem>(bar, "Formel1", {}, QStringLiteral("&Formula"));
    return {menu, Make<MenuItem>(menu, "Formelholen1", {}, QStringLiteral("Get formula")),
            Make<MenuItem>(menu, "Formelspeichern1", {}, QStringLiteral("Save formula"))};
}

FormulaMenuItems AddFormulaPopup(QWidget* window, PopupMenu*& popup) {
    popup = Make<PopupMenu>(window, "Pop_Speichern");
    return {nullptr, Make<MenuItem>(popup, "Getformula1", {}, QStringLiteral("Get formula")),
            Make<MenuItem>(popup, "Saveformula1", {}, QStringLiteral("Save formula"))};
}

std::array<MenuItem*, 5> AddNumericAndGraphicExamples(MenuItem* examples) {
    static constexpr std::pair<const char*, const char*> kItems[] = {
        {"Beispiel1numerisch1", "Example &1 numerically"}, {"Beispiel2numerisch1", "Example &2 numerically"},
        {"N1", "-"}, {"Beispiel1graphisch1", "Example 1 &graphically"},
        {"Beispiel2graphisch1", "Example 2 g&raphically"}};
    std::array<MenuItem*, 5> made{};
    for (std::size_t i = 0; i < made.size(); ++i)
        made[i] = Make<MenuItem>(examples, kItems[i].first, {}, QString::fromLatin1(kItems[i].second));
    return made;
}

}  // namespace kv
