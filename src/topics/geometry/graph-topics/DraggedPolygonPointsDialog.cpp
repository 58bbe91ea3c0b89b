/*
 * Lets the user type the corners of the graphically drawn triangle or quadrilateral. FormCreate
 * copies PointX and PointY into masked fields through shown_, and OK reads them back through the
 * same object, checks them and moves the pixel pickers to match. CornerCount is asked anew at each
 * of these steps, so the graph mode has to stay the same while the dialog is open. Cancel and
 * Escape leave the points alone and only raise DialogCancelled.
 */
#include "topics/geometry/graph-topics/DraggedPolygonPointsDialog.h"

#include <QStringList>

#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

// One place for a sign or digit, five more digits, the decimal comma and three decimals.
const QString kMask = QStringLiteral("#99999,999;1; ");

// The corners the dialog shows for the running topic: three for the
// triangle, four for the quadrilateral; none outside these topics.
int CornerCount() {
    if (!PickersEnabled) return 0;
    if (GraphMode == kModeTriangleGraphically) return 3;
    if (GraphMode == kModeQuadrilateralGraphically) return 4;
    return 0;
}

}  // namespace

DraggedPolygonPointsDialog::DraggedPolygonPointsDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form93"));
    SetCaption(QStringLiteral("Point coordinates"));
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    SetStayOnTop(true);
    // The form sees keys before the focused field does, which lets FormKeyDown catch Escape from
    // any field.
    KeyPreview = true;
    SetClientSize(250, 268 - 30);
    Bevel1 = Make<Bevel>(this, "Bevel1", {8, 8, 234, 145});
    // The tables below run in parallel, one entry per corner, and the loop fills the members
    // through them. A change of order in one must be made in all.
    Label** rowLabels[] = {&Lbl_A, &Lbl_B, &Lbl_C, &Lbl_D};
    Label** separators[] = {&Lbl_SepA, &Lbl_SepB, &Lbl_SepC, &Lbl_Sep};
    const char* labelNames[] = {"Lbl_A", "Lbl_B", "Lbl_C", "Lbl_D"};
    const char* separatorNames[] = {"Lbl_SepA", "Lbl_SepB", "Lbl_SepC", "Lbl_Sep"};
    const char16_t* captions[] = {u"A:", u"B:", u"C:", u"D:"};
    MaskEdit** xs[] = {&Ed_A_X, &Ed_B_X, &Ed_C_X, &Ed_D_X};
    MaskEdit** ys[] = {&Ed_A_Y, &Ed_B_Y, &Ed_C_Y, &Ed_D_Y};
    const char* xNames[] = {"Ed_A_X", "Ed_B_X", "Ed_C_X", "Ed_D_X"};
    const char* yNames[] = {"Ed_A_Y", "Ed_B_Y", "Ed_C_Y", "Ed_D_Y"};
    for (int row = 0; row < 4; ++row) {
        const int top = 22 + 32 * row;
        *rowLabels[row] = Make<Label>(this, labelNames[row], {20, top + 3, 30, 16}, QString::fromUtf16(captions[row]));
        *xs[row] = Make<MaskEdit>(this, xNames[row], {50, top, 86, 22});
        *separators[row] = Make<Label>(this, separatorNames[row], {140, top + 3, 8, 16}, QStringLiteral(";"));
        *ys[row] = Make<MaskEdit>(this, yNames[row], {150, top, 86, 22});
    }
    Btn_OK = Make<Button>(this, "Btn_OK", {40, 170, 80, 27}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<Button>(this, "Btn_Abbruch", {130, 170, 80, 27}, QStringLiteral("&Cancel"));
    Btn_Abbruch->SetModalResult(mrCancel);
    // OK has no fixed modal result, unlike Cancel: its handler decides between mrOk and mrNone,
    // which keeps the dialog open.
    Btn_OK->OnClick = [this](QObject* s) { Btn_OKClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    for (MaskEdit* edit : Edits()) {
        edit->OnEnter = [this](QObject* s) { Ed_A_XEnter(s); };
        edit->OnClick = [this](QObject* s) { Ed_A_XClick(s); };
        edit->OnExit = [this](QObject* s) { Ed_A_XExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_A_XKeyDown(s, key, shift); };
    }
}

// The order matters: x before y, corner by corner, so corner k sits at 2k - 2 and 2k - 1. C, the
// third, is at 4 and 5.
std::vector<MaskEdit*> DraggedPolygonPointsDialog::Edits() const {
    return {Ed_A_X, Ed_A_Y, Ed_B_X, Ed_B_Y, Ed_C_X, Ed_C_Y, Ed_D_X, Ed_D_Y};
}

void DraggedPolygonPointsDialog::FormCreate() {
    const int corners = CornerCount();
    // Row D is hidden for the triangle only; with no matching topic all four rows stay.
    const bool rowD = corners != 3;
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_D_X, Ed_D_Y, Lbl_D, Lbl_Sep}) w->setVisible(rowD);
    if (corners == 3) {
        SetCaption(QStringLiteral("Point coordinates - Triangle"));
        // Row C ends at 108, within the frame's lower edge of 118; row D would end at 140 and
        // needs the height of 145.
        Bevel1->SetHeight(110);
    } else if (corners == 4) {
        SetCaption(QStringLiteral("Point coordinates - Quadrilateral"));
        Bevel1->SetHeight(145);
    }
    // The window heights 230 and 268 hold the caption bar of about 30 pixels.
    const int height = corners == 3 ? 230 : 268;
    SetClientSize(ClientWidth(), height - 30);
    // The buttons follow the frame: top 132 for the triangle, 167 for the quadrilateral.
    Btn_OK->SetTop(Bevel1->Height() + 22);
    Btn_Abbruch->SetTop(Bevel1->Height() + 22);
    const std::vector<MaskEdit*> edits = Edits();
    SetEditMasks(edits, kMask);
    // The corners shown, each coordinate in full for the mask to round;
    // outside the two topics all four rows.
    const int rows = corners > 0 ? corners : 4;
    for (int k = 1; k <= rows; ++k) {
        shown_.Show(edits[static_cast<std::size_t>(2 * k - 2)], PointX[k]);
        shown_.Show(edits[static_cast<std::size_t>(2 * k - 1)], PointY[k]);
    }
    AlignFilledMaskEditNumbers(edits);
}

void DraggedPolygonPointsDialog::Btn_OKClick(QObject* Sender) {
    (void)Sender;
    // Set first and taken back to mrNone on each path that refuses the input.
    SetModalResult(mrOk);
    const int corners = CornerCount();
    if (corners > 0) {
        const std::vector<MaskEdit*> edits = Edits();
        // Converted in full before anything is stored, so a text that is no
        // number changes no point: it is told, and the dialog stays open.
        double values[8]{};
        try {
            for (int k = 0; k < 2 * corners; ++k) values[k] = shown_.Value(edits[static_cast<std::size_t>(k)]);
        } catch (const ConvertError& error) {
            SetModalResult(mrNone);
            ShowErrorMessage(error.Message());
            return;
        }
        for (int k = 1; k <= corners; ++k) {
            PointX[k] = values[2 * k - 2];
            PointY[k] = values[2 * k - 1];
        }
        // Compares each pair of corners once, 3 pairs for a triangle and 6 for a quadrilateral.
        // Only exactly equal coordinates count as the same point.
        for (int i = 1; i <= corners; ++i) {
            for (int j = i + 1; j <= corners; ++j) {
                if (PointX[j] != PointX[i] || PointY[j] != PointY[i]) continue;
                // The pickers go back to the figure last drawn.
                PickerX1 = FigureAX;
                PickerX2 = FigureBX;
                PickerX3 = FigureCX;
                PickerY1 = FigureAY;
                PickerY2 = FigureBY;
                PickerY3 = FigureCY;
                // A triangle has no fourth corner, so its fourth picker is left as it is.
                if (corners == 4) {
                    PickerX4 = FigureDX;
                    PickerY4 = FigureDY;
                }
                SetModalResult(mrNone);
                ShowCatalogueMessage(117,
                                     {QStringLiteral("[") + FloatToStrF(PointX[i], ffFixed, 10, 3) +
                                      QStringLiteral(" / ") + FloatToStrF(PointY[i], ffFixed, 10, 3) +
                                      QStringLiteral("]")},
                                     MsgDlgType::Error);
                return;
            }
        }
    }
    // Covers all points of the topic, not just the corners, and stops at the array's limit. With a
    // scale of 0.02 and an origin of 400 / 300, the point 2 / 1 gets the picker 500 / 255, the 5
    // pixels downwards included.
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) {
        PointPickers[k] = QPoint(GuardedPixel(PointX[k] / ViewScaleX + ViewOriginX),
                                 GuardedPixel(ViewOriginY - PointY[k] / ViewScaleY + 5));
    }
}

void DraggedPolygonPointsDialog::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    // The flag tells the rest of the program about the cancel; the button's modal result closes
    // the dialog.
    DialogCancelled = 1;
}

void DraggedPolygonPointsDialog::Ed_A_XEnter(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) {
        // Leaving a field may have removed its mask, so it is set again before the text is
        // selected.
        SetEditMasks({edit}, kMask);
        edit->SelectAll();
    }
}

void DraggedPolygonPointsDialog::Ed_A_XClick(QObject* Sender) {
    // The masks first: setting a mask writes the text anew, which would drop
    // the selection and leave the caret behind the last position, where
    // nothing can be typed.
    SetEditMasks(Edits(), kMask);
    SelectAllMaskEditWithMask(Sender);
}

void DraggedPolygonPointsDialog::Ed_A_XExit(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    // A field left empty for a coordinate it cannot hold shows no zero.
    if (edit && shown_.Kept(edit)) return SetEditMasks({edit}, QString());
    // A blank field is left blank instead of being aligned as a number.
    if (edit && !Trim(edit->Text()).isEmpty()) AlignMaskEditNumbers({edit});
}

void DraggedPolygonPointsDialog::Ed_A_XKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != VK_RETURN) return;
    // D is hidden for the triangle, so there the round ends at C. Enter in the last field leads
    // back to the first.
    MaskEdit* last = CornerCount() == 3 ? Ed_C_Y : Ed_D_Y;
    if (Sender == last) Ed_A_X->setFocus();
    else SelectNext(qobject_cast<QWidget*>(Sender));
    // Clearing the key marks Enter as used, so it does nothing further.
    Key = 0;
}

void DraggedPolygonPointsDialog::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    // Escape does not pass through the Cancel button, so the flag has to be set here too.
    DialogCancelled = 1;
    Close();
}

void DraggedPolygonPointsDialog::FormClose(CloseAction& action) {
    // The form is destroyed on closing, so no pointer to it may be used afterwards.
    action = CloseAction::Free;
}

}  // namespace kv
