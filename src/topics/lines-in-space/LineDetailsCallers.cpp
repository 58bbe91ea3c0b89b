// The windows that hand the line details sheet their line: the line windows
// (the point-direction window its point and direction, the two-point window
// its points) and the dialogs of a second line or of a line beside a plane,
// which come after them so that a sheet opened while such a dialog is open
// shows the dialog's line. "&Details" of those dialogs.
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "core/numeric/GeometryRoutines.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/SecondLineDialog.h"
#include "topics/lines-in-space/PlaneLinePointDirectionWindow.h"

namespace kv {

namespace {

constexpr int kMsgNoLine = 60;

std::optional<LineInput> LineOfEdits(const std::vector<MaskEdit*>& e, bool twoPoints) {
    return LineInput{twoPoints, {e[0]->Text(), e[1]->Text(), e[2]->Text()}, {e[3]->Text(), e[4]->Text(), e[5]->Text()}};
}

template <typename Window>
std::optional<LineInput> LineOf(const Window* window, bool twoPoints) {
    if (!window) return std::nullopt;
    return LineOfEdits(window->LineEdits(), twoPoints);
}

const LineDetailsCallerRegistration kPointDirection{
    LineDetailsCaller{"Operations with straight lines in P-D-Form (Form44)", 30, [] { return LineOf(gLinePointDirectionWindow, false); }}};
const LineDetailsCallerRegistration kTwoPoints{
    LineDetailsCaller{"Operations with straight lines in 2-P-Form (Form46)", 40, [] { return LineOf(gLineTwoPointWindow, true); }}};
const LineDetailsCallerRegistration kSecondLine{
    LineDetailsCaller{"Second straight line in P-D-Form (Form50)", 50, [] { return LineOf(gSecondLineDialog, false); }}};
const LineDetailsCallerRegistration kLineOfPointDirection{
    LineDetailsCaller{"Straight line in P-D-Form beside a plane (Form52)", 60, [] { return LineOf(gPlaneLinePointDirectionWindow, false); }}};
const LineDetailsCallerRegistration kLineOfTwoPoints{
    LineDetailsCaller{"Straight line in 2-P-Form (Form49)", 70, [] { return LineOf(gPlaneLineTwoPointWindow, true); }}};

}  // namespace

void ShowDialogLineDetails(const std::vector<MaskEdit*>& edits, bool twoPoints) {
    AlignMaskEditNumbers(edits);
    bool defined = false;
    if (twoPoints) {
        for (std::size_t k = 0; k < 3 && !defined; ++k)
            defined = StripBlanks(edits[k + 3]->Text()) != StripBlanks(edits[k]->Text());
    }
    double a[6] = {};
    try {
        // The sheet reads all six fields as numbers, as they stand.
        if (defined || !twoPoints)
            for (std::size_t k = 0; k < 6; ++k) a[k] = static_cast<double>(StrToFloat(edits[k]->Text().trimmed()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    if (!twoPoints) {
        const double u[] = {a[3], a[4], a[5]};
        defined = AnyNonZero(u);
    }
    if (!defined) {
        ShowCatalogueMessage(kMsgNoLine, {QString()}, MsgDlgType::Error);
        return;
    }
    CreateFormIfNeeded(gLineDetailsWindow);
    ShowFormModal(gLineDetailsWindow, 1);
}

}  // namespace kv
