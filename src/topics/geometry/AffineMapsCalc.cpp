// "Affine maps": the calculation behind "&Calculate" and the standard maps,
// Delete, the swatches, "Multiple transformation" and the hand-off to the
// graph window.
#include <QFont>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/geometry/AffineMapState.h"
#include "topics/geometry/AffineWindowParts.h"
#include "topics/geometry/AffineOperationsWindow.h"
#include "topics/geometry/AffineMapsWindow.h"

namespace kv {

namespace {

// Reads the edits as an affine map and twelve points, applies the map and lists the points in use
// with their images. Btn_BerechnenClick is the centre: choosing a standard map, opening the
// composition window and drawing the graph all run it first, and the last two go on only if it
// leaves AffineMapValid at 1. Its results stay in the shared state of AffineMapState.h, where the
// graph topic and the composition find them.
constexpr char16_t kNumberMask[] = u"#99999,999;1; ";

// Blanks are removed inside the text as well as at its ends, because the mask fills unused
// positions with them. A text that is still no number ends in the ConvertError that
// Btn_BerechnenClick catches.
long double EditNumber(const MaskEdit* edit) { return StrToFloat(StripBlanks(Trim(edit->Text()))); }

void FillSwatch(Image* image, int top, TColor colour) {
    image->SetTop(top);
    image->PictureBitmap().Transparent = false;
    Canvas& canvas = image->Canvas();
    canvas.Brush.SetColor(colour);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(-1, -1, image->Width() + 1, image->Height() + 1);
    canvas.End();
}

}  // namespace

PlaneAffineMap AffineMapsWindow::ReadMap() const {
    PlaneAffineMap map;
    // The letter in an edit's name is the column and the digit the row, so B1 is a12 and A2 is
    // a21. In rotation mode the four numbers stand behind COS and SIN labels, so they go through
    // RotationModeEntries instead of being entries themselves. The column vector is read the same
    // way in both modes.
    if (RotationMode()) {
        const std::array<double, 4> r = RotationModeEntries(EditNumber(Ed_Matrix_A1), EditNumber(Ed_Matrix_B1),
                                                            EditNumber(Ed_Matrix_A2), EditNumber(Ed_Matrix_B2));
        map.A11 = r[0];
        map.A12 = r[1];
        map.A21 = r[2];
        map.A22 = r[3];
    } else {
        map.A11 = static_cast<double>(EditNumber(Ed_Matrix_A1));
        map.A12 = static_cast<double>(EditNumber(Ed_Matrix_B1));
        map.A21 = static_cast<double>(EditNumber(Ed_Matrix_A2));
        map.A22 = static_cast<double>(EditNumber(Ed_Matrix_B2));
    }
    map.C1 = static_cast<double>(EditNumber(Ed_Vektor_C1));
    map.C2 = static_cast<double>(EditNumber(Ed_Vektor_C2));
    return map;
}

void AffineMapsWindow::Lb_Trans_artClick(QObject* Sender) {
    SetEditMasks(NumberEdits(), QString::fromUtf16(kNumberMask));
    const int index = Lb_Trans_art->ItemIndex();
    // RotationMode reads the visibility of these labels, so they must be switched before the
    // calculation below; otherwise the new texts would be read in the mode of the previous choice.
    SetControlsVisible(index == kAffineRotationIndex, {LbL_Li_Ob, LbL_Re_Ob, LbL_Li_Un, LbL_Re_Un});
    // An index outside the table, such as -1 for no selection, leaves the six texts as they are,
    // and the calculation uses what the edits hold.
    if (index >= 0 && index < kStandardAffineMapCount) {
        const StandardAffineMap& m = kStandardAffineMaps[static_cast<std::size_t>(index)];
        MaskEdit* edits[] = {Ed_Matrix_A1, Ed_Matrix_B1, Ed_Matrix_A2, Ed_Matrix_B2, Ed_Vektor_C1, Ed_Vektor_C2};
        for (std::size_t k = 0; k < 6; ++k) edits[k]->SetText(QString::fromUtf16(m.Texts[k]));
    }
    AlignMaskEditNumbers(NumberEdits());
    Btn_BerechnenClick(Sender);
}

void AffineMapsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    AffineMapValid = 1;
    if (Lb_Trans_art->ItemIndex() < 0) Lb_Trans_art->SetItemIndex(0);
    PlaneAffineMap map;
    std::array<PlanePoint, kAffinePoints> points{};
    // Everything is read into locals first, so a text that fails leaves the shared figure and map
    // untouched. All twelve rows are read, including those beyond the chosen number, so each of
    // them must hold a number.
    try {
        map = ReadMap();
        for (std::size_t k = 0; k < kAffinePoints; ++k)
            points[k] = {static_cast<double>(EditNumber(Ed_X[k])), static_cast<double>(EditNumber(Ed_Y[k]))};
    } catch (const ConvertError& error) {
        // The click is abandoned: nothing opens after it, the list keeps its lines.
        AffineMapValid = 0;
        ShowErrorMessage(error.Message());
        return;
    }
    AffineMapCoefficients = map.Coefficients();
    for (std::size_t k = 0; k < kAffinePoints; ++k) {
        AffineFigureX[k] = points[k].X;
        AffineFigureY[k] = points[k].Y;
    }
    // The numbers in the pair start at 1, so first = 3 means points[2], point C. The figure and
    // the coefficients are already stored by now, but the images are not; AffineMapValid = 0 tells
    // the callers to stop.
    if (const auto twice = FindPointGivenTwice(points, Sp_Punktezahl->Value())) {
        AffineMapValid = 0;
        Lb_Ausgabe->Clear();
        ShowCatalogueMessage(117, {AffinePointGivenTwiceText(points[static_cast<std::size_t>(twice->first - 1)])},
                             MsgDlgType::Error, 0);
        return;
    }
    for (std::size_t k = 0; k < kAffinePoints; ++k) {
        // With the window's first map (1, -1 / 1, 1 and vector 1, 0) the point (0.5, 0.5) goes to
        // x = 0.5 - 0.5 + 1 = 1 and y = 0.5 + 0.5 + 0 = 1.
        const PlanePoint image = ApplyAffineMap(map, points[k]);
        AffineImageX[k] = image.X;
        AffineImageY[k] = image.Y;
    }
    Lb_Ausgabe->Clear();
    for (int k = 1; k <= AffinePointCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        Lb_Ausgabe->Items().Add(AffinePointLine(k, points[i], {AffineImageX[i], AffineImageY[i]}));
    }
    SetListBoxScrollWidth(true, {Lb_Ausgabe});
}

void AffineMapsWindow::Sp_PunktezahlChange(QObject* Sender) {
    (void)Sender;
    AffinePointCount = static_cast<std::uint8_t>(Sp_Punktezahl->Value());
}

void AffineMapsWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    std::vector<QWidget*> fields;
    for (MaskEdit* edit : PointEdits()) fields.push_back(edit);
    // Just the coordinate edits are handed over; the matrix, the vector and the number of points
    // are not part of Delete here.
    ClearFields(this, fields);
    AlignMaskEditNumbers(PointEdits());
    Lb_Ausgabe->Clear();
}

void AffineMapsWindow::PaintSwatches() {
    // Contours count as filling, so either box switches both swatches from pen lines to colour
    // blocks. Blocks sit 4 pixels lower than lines, which is why the tops are set again on each
    // change.
    if (Chb_Kontur->Checked() || Chb_Fuell->Checked()) {
        FillSwatch(Image3, 12 + kDisplayDrop, FillColours[6]);
        FillSwatch(Image4, 28 + kDisplayDrop, FillColours[7]);
    } else {
        Image3->SetTop(8 + kDisplayDrop);
        Image4->SetTop(24 + kDisplayDrop);
        DrawPenPreview(*Image3, 1);
        DrawPenPreview(*Image4, 3);
    }
}

void AffineMapsWindow::Btn_MehrfachClick(QObject* Sender) {
    Btn_BerechnenClick(Sender);
    if (AffineMapValid != 1) return;
    CreateFormIfNeeded(gAffineOperationsWindow);
    ShowFormModal(gAffineOperationsWindow, 1);
    WriteStatusText();
}

void AffineMapsWindow::Btn_GraphClick(QObject* Sender) {
    Btn_BerechnenClick(Sender);
    if (AffineMapValid != 1) return;
    AffineMapGraph = 1;
    // Raised only around the graph call: ReadAffineMapsCurves takes it as the sign for the single
    // map. Left at 1, it would make later graphs of the composition steps show the single map.
    AffineMapFromForm99 = 1;
    SetLinearScalingForGraph();
    const bool filled = Chb_Kontur->Checked() || Chb_Fuell->Checked();
    const QStringList items = filled ? QStringList{QStringLiteral("1")}
                                     : QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    ShowFigureInGraphWindow(AffineMapPlot, items);
    AffineMapFromForm99 = 0;
}

}  // namespace kv
