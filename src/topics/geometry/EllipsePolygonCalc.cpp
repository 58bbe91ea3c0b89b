// "Ellipse - Regular polygon": the two calculations as the window runs them,
// reading its edits and writing its results.
#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/EllipsePolygonMath.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {

namespace {

constexpr int kTooFewValues = 95;
constexpr int kTooManyValues = 96;
constexpr int kNoOrInfiniteResults = 99;
constexpr int kNoResult = 101;
constexpr int kTooFewCorners = 102;
constexpr int kZeroRadius = 166;
constexpr int kLastEllipseTag = 6;

// Mask blanks are stripped first, since they are no part of the number. A text that still does not
// parse ends in ConvertError, which both calculations catch around this call.
long double EditNumber(const MaskEdit* edit) { return StrToFloat(StripBlanks(edit->Text())); }

QString Degrees(long double value) { return FormatResultNumber(true, value) + QStringLiteral(" \u00B0"); }

}  // namespace

// Walks the window's MaskEdit descendants and lets the tag separate the ellipse's edits from the
// others: a tag above kLastEllipseTag is not counted. The text is tested for emptiness unstripped,
// as in the reading loop of Btn_EllipseClick, so the count and the `given` flags go by the same
// test.
std::uint16_t EllipsePolygonWindow::CountEllipseInputs() const {
    std::uint16_t count = 0;
    for (const MaskEdit* edit : findChildren<MaskEdit*>()) {
        if (!edit->Text().isEmpty() && edit->Tag() <= kLastEllipseTag) ++count;
    }
    return count;
}

// Common exit for refused input: the graph is locked through both the button and the flag before
// the message appears. The two messages about the number of values get "2" as their argument, the
// others an empty one. Results already on display stay as they are.
void EllipsePolygonWindow::RefuseEllipse(int message) {
    Btn_Graph->SetEnabled(false);
    EllipsePolygonValid = 0;
    ShowCatalogueMessage(message, {message == kTooFewValues || message == kTooManyValues ? QStringLiteral("2")
                                                                                         : QString()},
                         MsgDlgType::Information, 0);
}

// Shares the ellipse's route because both calculations use the same graph button and valid flag.
// The "2" of kTooFewValues fits here too, as a polygon needs n and R.
void EllipsePolygonWindow::RefusePolygon(int message) { RefuseEllipse(message); }

void EllipsePolygonWindow::Btn_EllipseClick(QObject* Sender) {
    // The count is checked only for a fresh calculation. After a solved one ShowEllipseResults has
    // filled the other edits as well, so a call from the graph button would be refused for having
    // more than two.
    if (Sender != Btn_Graph) {
        const std::uint16_t given = CountEllipseInputs();
        if (given > 2) return RefuseEllipse(kTooManyValues);
        if (given < 2) return RefuseEllipse(kTooFewValues);
    }
    Btn_Graph->SetEnabled(true);
    EllipsePolygonValid = 1;

    // Starts from the last stored measures, so a field left empty keeps its old number in
    // `values`. Only `given` tells the solver which entries were read from the edits in this run.
    EllipseMeasures values{EllipseHalfAxisA, EllipseHalfAxisB, EllipseEccentricities[0], EllipseEccentricities[1],
                           EllipseEccentricities[2], EllipseArea, EllipseCircumference};
    std::array<bool, kEllipseMeasureCount> given{};
    const std::vector<MaskEdit*> edits = EllipseEdits();
    auto store = [&values] {
        EllipseHalfAxisA = values.A;
        EllipseHalfAxisB = values.B;
        EllipseEccentricities = {values.LinearEcc, values.NumericEcc, values.HalfParameter};
        EllipseArea = values.Area;
        EllipseCircumference = values.Perimeter;
    };
    // One index serves the edits, `given` and EllipseMeasure, so the order of EllipseEdits must
    // match the enumeration, and it may not return more than kEllipseMeasureCount edits.
    for (std::size_t k = 0; k < edits.size(); ++k) {
        if (edits[k]->Text().isEmpty()) continue;
        given[k] = true;
        try {
            values[static_cast<EllipseMeasure>(k)] = static_cast<double>(EditNumber(edits[k]));
        } catch (const ConvertError& error) {
            // A text that is no number stops the calculation and the graph.
            store();
            Btn_Graph->SetEnabled(false);
            EllipsePolygonValid = 0;
            ShowErrorMessage(error.Message());
            return;
        }
    }

    // The members are written before the switch because ShowEllipseResults reads them and not
    // `values`.
    const EllipseOutcome outcome = SolveEllipse(given, values);
    store();
    switch (outcome) {
    case EllipseOutcome::Solved:
        ShowEllipseResults();
        break;
    case EllipseOutcome::NoPair:
        break;
    case EllipseOutcome::NotAnEllipse:
        Btn_Graph->SetEnabled(false);
        EllipsePolygonValid = 0;
        Lbl_Umfang_Ellipse->SetCaption(QString());
        ShowCatalogueMessage(kNoResult, {QString()}, MsgDlgType::Information, 0);
        break;
    case EllipseOutcome::NoResult:
        RefuseEllipse(kNoOrInfiniteResults);
        break;
    }
}

void EllipsePolygonWindow::ShowEllipseResults() {
    // The perimeter is recomputed from the half axes and replaces the one just stored, so the
    // label agrees with the axes shown.
    EllipseCircumference = static_cast<double>(EllipsePerimeter(EllipseHalfAxisA, EllipseHalfAxisB));
    // The masks are set before the texts, and the alignment runs last because it works on the
    // numbers already in the edits.
    SetEditMasks(RealignedEdits(), QString::fromUtf16(kMeasureEditMask));
    Ed_Halb_A->SetText(FloatToStr(EllipseHalfAxisA));
    Ed_Halb_B->SetText(FloatToStr(EllipseHalfAxisB));
    Ed_Lin_Exz->SetText(FloatToStr(EllipseEccentricities[0]));
    Ed_Num_Exz->SetText(FloatToStr(EllipseEccentricities[1]));
    Ed_HalbParam->SetText(FloatToStr(EllipseEccentricities[2]));
    Ed_Flaeche_Ellipse->SetText(FloatToStr(EllipseArea));
    Lbl_Umfang_Ellipse->SetCaption(FormatResultNumber(true, EllipseCircumference));
    // A linear eccentricity of 0 means equal half axes, for example a = b = 5. The two
    // eccentricity edits then go through the aligning call that does not clear, while the
    // remaining ones are treated as usual.
    if (EllipseEccentricities[0] != 0) {
        AlignMaskEditNumbersOrClear(RealignedEdits());
    } else {
        // a circle: the eccentricities show their zeros
        AlignMaskEditNumbersOrClear({Ed_Halb_A, Ed_Halb_B, Ed_Flaeche_Ellipse, Ed_HalbParam, Ed_Ru});
        AlignMaskEditNumbers({Ed_Lin_Exz, Ed_Num_Exz});
    }
}

// Empties result labels only, among them the ellipse's perimeter; the typed edits keep their text.
void EllipsePolygonWindow::ClearEllipsePolygonResults() {
    ClearFields(this, {Lbl_Umfang_Ellipse, Lbl_ri, Lbl_Seite, Lbl_Zentri, Lbl_Flaeche, LbL_Innenwinkelsumme,
                       Lbl_Diag_Zahl, Lbl_Umfang});
}

void EllipsePolygonWindow::Btn_VieleckClick(QObject* Sender) {
    (void)Sender;
    Btn_Graph->SetEnabled(true);
    if (Trim(Ed_Ecken_n->Text()).isEmpty() || StripBlanks(Ed_Ru->Text()).isEmpty()) {
        ClearEllipsePolygonResults();
        return RefusePolygon(kTooFewValues);
    }
    long double n = 0, R = 0;
    try {
        n = EditNumber(Ed_Ecken_n);
        R = EditNumber(Ed_Ru);
    } catch (const ConvertError& error) {
        Btn_Graph->SetEnabled(false);
        EllipsePolygonValid = 0;
        ShowErrorMessage(error.Message());
        return;
    }
    RegularPolygonMeasures m;
    // Both refusals return before any label or edit is written, so an earlier result remains
    // visible beside the message.
    switch (SolveRegularPolygon(n, R, m)) {
    case RegularPolygonOutcome::ZeroRadius: return RefusePolygon(kZeroRadius);
    case RegularPolygonOutcome::TooFewCorners: return RefusePolygon(kTooFewCorners);
    case RegularPolygonOutcome::Solved: break;
    }
    SetEditMasks(RealignedEdits(), QString::fromUtf16(kMeasureEditMask));
    Lbl_ri->SetCaption(FormatResultNumber(true, m.Inradius));
    Ed_Ru->SetText(FloatToStr(R));
    Lbl_Seite->SetCaption(FormatResultNumber(true, m.Side));
    Ed_Ecken_n->SetText(FloatToStr(n));
    Lbl_Flaeche->SetCaption(FormatResultNumber(true, m.Area));
    // Despite its name, Lbl_Zentri receives the interior angle. For a hexagon that is 120 degrees,
    // with an angle sum of 720 degrees and 9 diagonals.
    Lbl_Zentri->SetCaption(Degrees(m.InteriorAngle));
    LbL_Innenwinkelsumme->SetCaption(Degrees(m.AngleSum));
    Lbl_Diag_Zahl->SetCaption(FormatResultNumber(true, m.Diagonals));
    Lbl_Umfang->SetCaption(FormatResultNumber(true, m.Perimeter));
    AlignMaskEditNumbersOrClear(RealignedEdits());
}

}  // namespace kv
