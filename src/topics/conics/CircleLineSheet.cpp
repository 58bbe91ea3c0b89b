#include "topics/conics/CircleLineSheet.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/ui/TextControls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/conics/CircleLinePointWindow.h"

namespace kv {

namespace {

// What a field holds, without blanks; a field left empty for a number too
// big for it prints that number.
QString EditValue(const MaskEdit* edit) {
    const CircleLinePointWindow& w = *gCircleLinePointWindow;
    const std::vector<MaskEdit*> fields = w.NumberFields();
    const auto at = std::find(fields.begin(), fields.end(), edit);
    return Trim(at == fields.end() ? edit->Text() : w.FieldText(static_cast<std::size_t>(at - fields.begin())));
}

// A result label still at its own name (letter case aside) has not been
// computed yet.
bool Computed(const Label* label) { return UpperCase(label->Caption()) != UpperCase(label->objectName()); }

// One term of the cartesic equation: its coefficient with a "+" unless it
// carries a "-", joined to its variable; nothing for an empty edit.
QString CartesicTerm(const MaskEdit* edit, const char* variable) {
    const QString value = EditValue(edit);
    if (value.isEmpty()) return {};
    QString term = value.contains(u'-') ? value : u'+' + value;
    if (*variable) term += u'*' + QLatin1String(variable);
    return term;
}

QString Point(const char* prefix, const MaskEdit* x, const MaskEdit* y) {
    return QLatin1String(prefix) + EditValue(x) + u'/' + EditValue(y) + u')';
}

// The two lines of a circle's centre are as wide as the eleven hyphens.
const QString kFractionLine = QStringLiteral("-----------");

// The labels of a circle in vectorial form: the centre's x over the fraction
// line and its y under it, after the lead text; "=" and r^2 to the right.
struct CircleFormLabels {
    int X, Lead, Fraction, Equals, Radius, Y;
};

void PutCircleForm(ReportSurface& page, const CircleFormLabels& n, const QString& lead, const MaskEdit* x,
                   const MaskEdit* radius, const MaskEdit* y) {
    page.SetLabelText(n.X, EditValue(x));
    page.SetLabelText(n.Lead, lead);
    page.SetLabelText(n.Fraction, kFractionLine);
    page.SetLabelText(n.Equals, QStringLiteral("="));
    page.SetLabelText(n.Radius, EditValue(radius));
    page.SetLabelText(n.Y, EditValue(y));
}

}  // namespace

void CircleLineSheet(ReportSurface& page) {
    const CircleLinePointWindow& w = *gCircleLinePointWindow;
    auto caption = [&page](int number, const QString& text) { page.SetLabelText(number, text); };

    page.CentreLabel(21);
    caption(21, QStringLiteral("Circle - Straight line - Point"));

    caption(108, QStringLiteral("CIRCLE 1:"));
    PutCircleForm(page, {102, 75, 103, 88, 106, 104}, QStringLiteral("Vectorial form :    X  - "), w.Ed_Koord_X,
                  w.Ed_Koord_Rad, w.Ed_Koord_Y);
    caption(18, w.Rb_3Punkte->Checked() ? QStringLiteral("3-Point-Form :   ") + Point("A (", w.Ed_AX, w.Ed_AY) +
                                              QStringLiteral("  ") + Point("B (", w.Ed_BX, w.Ed_BY) +
                                              QStringLiteral("  ") + Point("C (", w.Ed_CX, w.Ed_CY)
                                        : QString());
    QStringList terms;
    for (const QString& term :
         {CartesicTerm(w.Ed_Vek_X, "X"), CartesicTerm(w.Ed_Vek_Y, "Y"), CartesicTerm(w.Ed_Vek_Zahl, "")})
        if (!term.isEmpty()) terms << term;
    caption(19, QStringLiteral("Cartesic form :   X^2 + Y^2 ") + terms.join(u' ') + QStringLiteral(" = 0"));

    caption(90, QStringLiteral("POINT:"));
    caption(94, Point("P (", w.Ed_Punkt_X, w.Ed_Punkt_Y));
    caption(58, ComputedLabelText(*w.Lbl_Punkt));
    caption(59, Computed(w.Lbl_Tangenten1) ? w.Lbl_KreisTang->Caption() + QStringLiteral("   ") +
                                                 w.Lbl_Tangenten1->Caption() + QStringLiteral("         ") +
                                                 w.Lbl_Tangenten2->Caption()
                                           : QString());
    caption(20, Computed(w.Lbl_Beruehrpkt1) ? w.Lbl_Ber_Pkt->Caption() + QStringLiteral("   ") +
                                                  w.Lbl_Beruehrpkt1->Caption() + QStringLiteral("        ") +
                                                  w.Lbl_Beruehrpkt2->Caption()
                                            : QString());

    caption(22, QStringLiteral("LINE:"));
    caption(51, Point("P1 (", w.Ed_Ger_X_L, w.Ed_Ger_Y_L) + QStringLiteral("    ") +
                    Point("P2 (", w.Ed_Ger_X_R, w.Ed_Ger_Y_R));
    const QString cuts = w.Lbl_Schnittpunkt->Caption();
    caption(101, cuts != QLatin1String("Lbl_Schnittpunkt") ? QStringLiteral("Intersection point(s) :     ") + cuts
                                                           : QString());

    caption(66, QStringLiteral("CIRCLE 2:"));
    PutCircleForm(page, {109, 77, 156, 111, 112, 110}, QStringLiteral(" X  - "), w.Ed_Kreis_X, w.Ed_Kreis_Rad,
                  w.Ed_Kreis_Y);
    caption(70, QString());
    caption(71, Computed(w.Lbl_SP_KK)
                    ? Trim(w.Label19->Caption()) + QStringLiteral("  ") + Trim(w.Lbl_SP_KK->Caption())
                    : QString());

    for (int number : {90, 22, 66}) page.AddLabelFontStyle(number, fsBold | fsUnderline);
    page.SetLabelsEnabled({21, 108, 102, 75, 103, 88, 106, 104, 18, 19, 90, 94, 58, 59, 20, 22, 51, 101, 66, 109, 77,
                           156, 111, 112, 110, 70, 71},
                          true);
}

namespace {

const ReportRegistration kKind{
    ResultsReportKind{kReportCircleLine, RowSource::OnePass, nullptr, nullptr, &CircleLineSheet}};

}  // namespace

}  // namespace kv
