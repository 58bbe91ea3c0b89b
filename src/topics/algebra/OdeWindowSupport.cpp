#include "topics/algebra/OdeWindowSupport.h"

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/calculus/Unit23.h"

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

}  // namespace kv
