/*
 * Builds and serves the controls that both triangle windows share. The deriving window sets
 * Pan_Oben and Pan_Unten before calling the Build methods, because these panels are the parents of
 * what is built. BindSharedHandlers comes after them, since it goes through the pointers they
 * fill. Clicks then reach the window through virtual handlers, and typed measures come back
 * through ReadGivenMeasures.
 */
#include "topics/geometry/TriangleForm.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/settings/GraphStyles.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

TriangleForm::TriangleForm(QWidget* parent, int unit, const QString& name, const QString& caption)
    : PlaneGeometryForm(parent, unit) {
    setObjectName(name);
    SetCaption(caption);
    SetColor(kTopicFaceColor);
    BuildStandardMenu();
    GraphLayout11 = GraphLayouts[0];
    GraphLayout21 = GraphLayouts[1];
    GraphLayout31 = GraphLayouts[2];
    GraphLayout41 = GraphLayouts[3];
    // Beispiele1 is the parent of these items, so the menu has to stand before they are made. The
    // access keys are 1, 2 and g, since both numerical examples already use the digits.
    Beispiel1 = Make<MenuItem>(Beispiele1, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
    Beispiel2 = Make<MenuItem>(Beispiele1, "Beispiel2", {}, QStringLiteral("Example &2 numerically"));
    N1 = Make<MenuItem>(Beispiele1, "N1", {}, QStringLiteral("-"));
    Beispiel3 = Make<MenuItem>(Beispiele1, "Beispiel3", {}, QStringLiteral("Example 1 &graphically"));
}

GroupBox* TriangleForm::BuildDisplayGroups(const DisplayPlaces& places, GroupBox*& options, Image*& fill) {
    GroupBox* display = Make<GroupBox>(Pan_Oben, places.Name, places.Group, QStringLiteral("Display"));
    Make<Label>(display, places.LabelName, {8, 20, 120, 16}, QString::fromUtf16(places.Label));
    // The addresses follow the pen order of the figure, pens 1 to 7: bisectors, medians, incircle,
    // circumcircle, altitudes, perpendicular bisectors, excircles. Pen 0, the outline, has a
    // sample but no check box.
    BuildTriangleDisplayRows(display, places.Rows, PenPreviews,
                             {&Chb_W, &Chb_S, &Chb_In, &Chb_Um, &Chb_H, &Chb_M, &Chb_Ankreise});
    options = Make<GroupBox>(Pan_Oben, "GroupBox5", places.Options, QStringLiteral("Graph - Options"));
    Chb_Text = Make<CheckBox>(options, "Chb_Text", places.Text, QStringLiteral("Text"));
    Chb_Text->SetChecked(true);
    Chb_Color = Make<CheckBox>(options, "Chb_Color", places.Color, QStringLiteral("Fill triangle"));
    fill = Make<Image>(options, places.FillName, places.Fill);
    Chb_Werte = Make<CheckBox>(options, "Chb_Werte", places.Values, QStringLiteral("Show values"));
    Chb_HL = Make<CheckBox>(options, "Chb_HL", places.Ledgers, QStringLiteral("Ledgers"));
    Chb_HL->SetVisible(false);
    return display;
}

GroupBox* TriangleForm::BuildResultGroup(QRect bounds, const QString& caption, const std::array<int, 3>& columns) {
    GroupBox* group = Make<GroupBox>(Pan_Oben, "GroupBox3", bounds, caption);
    static constexpr const char* kNames[] = {"Label20", "Label21", "Label22"};
    static constexpr const char* kHeads[] = {"of side a", "of side b", "of side c"};
    // kNames and kHeads need an entry for each column, as the loop runs over columns alone.
    for (std::size_t k = 0; k < columns.size(); ++k)
        Make<Label>(group, kNames[k], {columns[k], 18, 112, 16}, QString::fromLatin1(kHeads[k]));
    return group;
}

void TriangleForm::BuildDeleteAndGraphButtons() {
    Btn_Loeschen = Make<BitBtn>(Pan_Unten, "Btn_Loeschen", {8, 10, 110, 28}, QStringLiteral("&Delete"));
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {126, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Graph->SetEnabled(false);
}

void TriangleForm::BuildCloseButtonAndHelp(int left, const QString& caption) {
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {left, 10, 110, 28}, caption);
    Btn_Fertig->SetModalResult(mrAbort);
    // The picture stands 12 pixels right of the 110 wide button and is centred on its height: 13 +
    // 11 and 10 + 14 both give 24.
    Img_Hilfe = Make<Image>(Pan_Unten, "Img_Hilfe", {left + 122, 13, 22, 22});
    Img_Hilfe->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Img_Hilfe);
}

// Each pointer is used without a null test, so all shared controls must have been built.
void TriangleForm::BindSharedHandlers() {
    Btn_Loeschen->OnClick = [this](QObject* Sender) { Btn_LeerenClick(Sender); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_GraphClick(Sender); };
    Chb_Ankreise->OnClick = [this](QObject* Sender) { Chb_AnkreiseClick(Sender); };
    Img_Hilfe->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
    Beispiel3->OnClick = [this](QObject* Sender) { Beispiel3Click(Sender); };
}

void TriangleForm::Chb_AnkreiseClick(QObject* Sender) {
    if (Sender != Chb_Ankreise) return;
    if (Chb_Ankreise->Checked()) {
        Chb_HL->SetVisible(true);
    } else {
        Chb_HL->SetVisible(false);
        // The figure reads Chb_HL by itself, so a tick left on the hidden box would still ask for
        // the ledgers.
        Chb_HL->SetChecked(false);
    }
}

void TriangleForm::DrawDisplaySamples(Image& fill, std::size_t fillEntry) {
    // The window's style index is set before SaveTopicStyle and before the samples are drawn.
    GraphStyleIndex = static_cast<std::uint8_t>(Values().GraphStyleIndex);
    SaveTopicStyle();
    // Samples are numbered from 1: PenPreviews[0] shows pen 1, PenPreviews[7] pen 8.
    for (std::size_t k = 0; k < PenPreviews.size(); ++k) DrawPenPreview(*PenPreviews[k], static_cast<std::uint8_t>(k + 1));
    fill.PictureBitmap().Transparent = false;
    Canvas& canvas = fill.Canvas();
    canvas.Brush.SetColor(FillColours[fillEntry]);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(-1, -1, fill.Width() + 1, fill.Height() + 1);
    canvas.End();
}

// Entry k of `given` belongs to edit k, so `given` must be at least as long as `edits`. An empty
// edit leaves its entry as the caller set it. After a failure the entries read before the bad text
// stay filled, so the caller has to stop on false.
bool TriangleForm::ReadGivenMeasures(const std::vector<MaskEdit*>& edits, std::span<std::optional<double>> given,
                                     bool (*empty)(const MaskEdit*)) {
    for (std::size_t k = 0; k < edits.size(); ++k) {
        if (empty(edits[k])) continue;
        try {
            given[k] = static_cast<double>(StrToFloat(StripBlanks(edits[k]->Text())));
        } catch (const ConvertError& error) {
            // The masks let only digits and the separator through; a text
            // that still is no number stops the calculation.
            Btn_Graph->SetEnabled(false);
            ShowErrorMessage(error.Message());
            return false;
        }
    }
    return true;
}

}  // namespace kv
