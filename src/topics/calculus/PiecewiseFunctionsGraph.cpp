// "Piecewise defined functions": the graph command that hands the pieces to
// the 2D graph window, and the examples.
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "topics/calculus/PiecewisePieces.h"
#include "topics/calculus/PiecewiseState.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/FormulaListGraph.h"

namespace kv {

// Turns the input fields into the global lists and modes that the graph window reads, shows the
// graph, and clears the temporary state again. Nothing global is changed until the pieces have
// passed the check, so a refused input leaves the previous lists in place. The examples fill the
// same fields and then call this command, so they pass through the same check and hand-over.
void PiecewiseFunctionsWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    PiecewisePieceTexts pieces;
    for (int n = 0; n < kPiecewisePieces; ++n)
        pieces[static_cast<std::size_t>(n)] = {Formula(n)->Text(), Left(n)->Text(), Right(n)->Text()};
    const bool parameterMode = Rb_Variabel->Checked();
    PiecewiseRefusal refusal;
    try {
        refusal = CheckPiecewisePieces(pieces, parameterMode);
    } catch (const ConvertError& error) {
        // A bound that is no number ends the command with the reader's message.
        ShowErrorMessage(error.Message());
        return;
    }
    // A refusal comes either as a catalogue number with arguments or as finished text; 0 and an
    // empty text together mean that the pieces are accepted.
    if (refusal.Message != 0) {
        ShowCatalogueMessage(refusal.Message, refusal.Args, MsgDlgType::Error);
        return;
    }
    if (!refusal.Text.isEmpty()) {
        MessageBoxRequest box;
        box.Text = refusal.Text;
        box.Type = MsgDlgType::Error;
        ShowMessageBox(box);
        return;
    }

    PiecewiseHandOver handOver = CollectPiecewisePieces(pieces);
    // Each assignment frees the list of the previous graph. The item list carries the style slot
    // of each piece, which the figure uses for pens and legend.
    GraphFormulaList = std::make_unique<QStringList>(std::move(handOver.Formulas));
    GraphItemList = std::make_unique<QStringList>(std::move(handOver.Items));
    PiecewiseLeftBounds = std::make_unique<QStringList>(std::move(handOver.Left));
    PiecewiseRightBounds = std::make_unique<QStringList>(std::move(handOver.Right));
    // Must stay ahead of the parameter branch, which sets LinearScaling to 1 whatever the axis
    // mode is.
    if (AxisResolutionMode == 0 || AxisResolutionMode == 3) LinearScaling = 0;
    TopicRedrawByMausOperation = 0;
    if (parameterMode) {
        // The graph window opens the piecewise panel, whose slider moves P.
        LinearScaling = 1;
        TopicFormOpen = 1;
        GraphMode = kModePiecewiseFunctions;
        GraphShowText = 1;
    } else {
        TopicFormOpen = 0;
        GraphMode = kModeNone;
    }
    // The bound lists have to outlive this call, since the figure reads and rewrites them while
    // drawing. Once they are reset, PieceBounds returns false and no piece would be plotted.
    ShowFormulaListGraph();
    PiecewiseLeftBounds.reset();
    PiecewiseRightBounds.reset();
    GraphMode = kModeNone;
}

// --- examples --------------------------------------------------------------------------

// An example of the menu "&Examples I": the mode, the switches and up to four
// pieces (formula, left and right bound).
struct PiecewiseExample {
    bool parameterMode;
    // Only switches the text on; false leaves GraphShowText as it was.
    bool showText;
    bool markRanges;
    struct Piece {
        // Null marks an unused row, which stays empty after ClearFields.
        const char* formula;
        // Bounds are written with a decimal point and converted to the local separator when the
        // fields are filled.
        const char* left;
        const char* right;
    } pieces[4];
};

void PiecewiseFunctionsWindow::RunPieceExample(QObject* Sender, const PiecewiseExample& example) {
    RunExample(Sender, true, [&] {
        RB_Fix->SetChecked(!example.parameterMode);
        Rb_Variabel->SetChecked(example.parameterMode);
        Chb_Markier->SetChecked(example.markRanges);
        if (example.showText) GraphShowText = 1;
        ClearFields();
        // Holds pointers to the edits, all left bounds before all right ones, so the mask, the
        // zeros and the alignment reach both groups.
        std::vector<MaskEdit*> bounds(lefts_.begin(), lefts_.end());
        bounds.insert(bounds.end(), rights_.begin(), rights_.end());
        SetEditMasks(bounds, QStringLiteral("#99999,999;1; "));
        for (std::size_t n = 0; n < 4; ++n) {
            const PiecewiseExample::Piece& piece = example.pieces[n];
            if (!piece.formula) continue;
            formulas_[n]->SetText(QString::fromLatin1(piece.formula));
            lefts_[n]->SetText(DecimalToLocale(QString::fromLatin1(piece.left)));
            rights_[n]->SetText(DecimalToLocale(QString::fromLatin1(piece.right)));
        }
        // Runs after the loop so that the zeros replace the bounds just set, also in rows without
        // a formula. In this mode the figure takes its intervals from the topic points.
        if (example.parameterMode) {
            // The bounds are not used in the parameter mode: all ten read 0.
            for (MaskEdit* edit : bounds) edit->SetText(QStringLiteral("0"));
        }
        AlignMaskEditNumbers(bounds);
        Btn_GraphClick(Sender);
        // Pan_Oben is touched only while the global pointer still names this window, as the graph
        // command has run in between.
        if (gPiecewiseFunctionsWindow == this) Pan_Oben->setFocus(Qt::OtherFocusReason);
    });
}

void PiecewiseFunctionsWindow::Beispiell11Click(QObject* Sender) {
    // The rows are not in order along x: the second covers -30 to -2, left of the first.
    // Neighbours meet at their shared bounds, for instance at 20.716, where both formulas give
    // about -4.29.
    static constexpr PiecewiseExample kExample{false, true, true,
                                      {{"ABS(X)", "-2", "0"},
                                       {"2", "-30", "-2"},
                                       {"-X^2/100", "0", "20.716"},
                                       {"COS(X)-4", "20.716", "30"}}};
    RunPieceExample(Sender, kExample);
}

void PiecewiseFunctionsWindow::Beispiel21Click(QObject* Sender) {
    // -9999.999 stands in for an interval open to the left. The bounds 4.712 and 14.137 are close
    // to 1.5 pi and 4.5 pi, where the outer formulas reach 1 and join the constant piece.
    static constexpr PiecewiseExample kExample{false, false, false,
                                      {{"SIN(X)", "14.137", "30"},
                                       {"-2*COS(X)^2+1", "-9999.999", "4.712"},
                                       {"1", "4.712", "14.137"},
                                       {nullptr, nullptr, nullptr}}};
    RunPieceExample(Sender, kExample);
}

void PiecewiseFunctionsWindow::Beispiel31Click(QObject* Sender) {
    // At P = 0 the formula reduces to 5*SIN(X), and other values bend that wave. The bounds "0"
    // are overwritten with the same text.
    static constexpr PiecewiseExample kExample{
        true, true, false, {{"5*SIN(X-P*COS(X-P))", "0", "0"}, {}, {}, {}}};
    RunPieceExample(Sender, kExample);
}

void PiecewiseFunctionsWindow::Beispiel41Click(QObject* Sender) {
    // Both pieces share the one parameter, so the slider moves them together: P = 0 flattens both
    // to zero, and P = 2 gives the second -5 at X = 5.
    static constexpr PiecewiseExample kExample{
        true, true, false, {{"P*SIN(X-SIN((X^2)/45))", "0", "0"}, {"-P*X^2/10", "0", "0"}, {}, {}}};
    RunPieceExample(Sender, kExample);
}

}  // namespace kv
