#include "reports/ReportTextRules.h"

#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/TextControls.h"

namespace kv {

QString ComputedLabelText(const Label& label) {
    const QString text = label.Caption();
    return UpperCase(text) == UpperCase(label.objectName()) ? QString() : text;
}

QString FormatPolynomialTerm(const QString& Coefficient, std::uint8_t Power) {
    QString term = Trim(Coefficient);
    if (Power >= 2) term += QStringLiteral("*X^") + IntToStr(Power);
    else if (Power == 1) term += QStringLiteral("*X");
    if (!Coefficient.contains(u'-')) term.prepend(u'+');
    if (StrToFloat(Coefficient) == 0) term.clear();
    return term;
}

}  // namespace kv
