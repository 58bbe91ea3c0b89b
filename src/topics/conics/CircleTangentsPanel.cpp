/*
 * Builds the side panel of the circle tangents topic and turns the state of its controls into
 * drawing options. A change of a radius bar or check box goes to the graph window's MausOperation,
 * and the topic's paint block fetches the options through CurrentTouchingCirclesOptions. No copy
 * of the settings is kept here: the controls hold them, and each fetch reads them again and
 * refreshes the two radius captions.
 */
#include "topics/conics/CircleTangentsPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {

CircleTangentsPanel::CircleTangentsPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form317", QStringLiteral("Circles - Tangents"), 230, 228, Escape::EndsTopic) {
    ClearOnClose(gCircleTangentsPanel);

    Label118 = Make<Label>(Panel1, "Label118", {14, 10, 100, 16}, QStringLiteral("Radius 1:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 10, 96, 16});
    Scr_Radius_1 = Make<ScrollBar>(Panel1, "Scr_Radius_1", {14, 30, 202, 17});
    Scr_Radius_2 = Make<ScrollBar>(Panel1, "Scr_Radius_2", {14, 76, 202, 17});
    Label2 = Make<Label>(Panel1, "Label2", {14, 56, 100, 16}, QStringLiteral("Radius 2:"));
    Label3 = Make<Label>(Panel1, "Label3", {120, 56, 96, 16});
    for (ScrollBar* bar : {Scr_Radius_1, Scr_Radius_2}) {
        bar->SetVertical(false);
        bar->SetSmallChange(1);
        bar->SetLargeChange(1);
    }
    // Positions are hundredths of the radius shown, so the bars start at 4 and 2 and run from 0.01
    // to 20. The minimum of 1 keeps a radius from becoming zero.
    Scr_Radius_1->SetParams(400, 1, 2000);
    Scr_Radius_2->SetParams(200, 1, 2000);

    // Each row points at the member that receives its box, so a new option needs a row here, its
    // click binding below and a line in CurrentTouchingCirclesOptions.
    const struct {
        CheckBox** box;
        const char* name;
        const char16_t* caption;
        bool checked;
    } boxes[] = {
        {&Chb_Punkte, "Chb_Punkte", u"Points", true},
        {&Chb_Bez, "Chb_Bez", u"Point coordinates", false},
        {&Chb_Fuellen, "Chb_Fuellen", u"Fill circles", true},
        {&Chb_Hilfstang, "Chb_Hilfstang", u"Auxiliary tangent", false},
    };
    int top = 104;
    for (const auto& row : boxes) {
        *row.box = Make<CheckBox>(Panel1, row.name, {14, top, 202, 19}, QString::fromUtf16(row.caption));
        (*row.box)->SetChecked(row.checked);
        // The boxes sit at 104, 125, 146 and 167, and top ends at 188, which puts the buttons at
        // 198. Another row moves them down by itself.
        top += 21;
    }
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, top + 10, 96, 25}, QStringLiteral("&Points"));
    MakeHideButton({120, top + 10, 96, 25});

    // Bound after the design state, so that building the form draws nothing.
    for (ScrollBar* bar : {Scr_Radius_1, Scr_Radius_2}) bar->OnChange = [this](QObject* s) { Scr_Radius_1Change(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Bez, Chb_Fuellen, Chb_Hilfstang})
        box->OnClick = [this](QObject* s) { Scr_Radius_1Change(s); };
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

// Shared by both bars and all four check boxes; without a graph window a change has no effect
// until the options are next read.
void CircleTangentsPanel::Scr_Radius_1Change(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

void CircleTangentsPanel::Btn_PunkteClick(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gTopicPointsDialog);
    ShowFormModal(gTopicPointsDialog, 1);
}

TouchingCirclesOptions CurrentTouchingCirclesOptions() {
    // Without the panel the figure gets the default options of the struct.
    if (!gCircleTangentsPanel) return {};
    CircleTangentsPanel& form = *gCircleTangentsPanel;
    TouchingCirclesOptions o;
    o.Radius1 = form.Scr_Radius_1->Position();
    o.Radius2 = form.Scr_Radius_2->Position();
    o.Points = form.Chb_Punkte->Checked();
    o.Coordinates = form.Chb_Bez->Checked();
    o.Fill = form.Chb_Fuellen->Checked();
    o.AuxiliaryTangent = form.Chb_Hilfstang->Checked();
    // Label1 and Label3 are created without text and get it only here, so fetching the options
    // also changes the form. Position 400 shows as 4.
    form.Label1->SetCaption(FloatToStr(o.Radius1 / 100.0L));
    form.Label3->SetCaption(FloatToStr(o.Radius2 / 100.0L));
    return o;
}

}  // namespace kv
