/*
 * Lays out twelve check boxes from a table, with pen samples beside the line and circle boxes, and
 * turns their state into what the figure draws. A click passes through one handler: it first
 * settles the controls that depend on the sender, then rebuilds GraphItemList, and last triggers
 * the redraw, which so finds the new list in place. Typed corners come from the same dialog object
 * that the quadrilateral panel opens.
 */
#include "topics/geometry/graph-topics/DraggedTrianglePanel.h"

#include <QStringList>
#include <memory>

#include "core/forms/StylePreviews.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/geometry/graph-topics/MouseTriangleFigure.h"
#include "topics/geometry/graph-topics/DraggedPolygonPointsDialog.h"

namespace kv {

namespace {
// A box that does not exist counts as not ticked.
bool On(const CheckBox* box) { return box && box->Checked(); }
}  // namespace

DraggedTrianglePanel::DraggedTrianglePanel(QWidget* parent)
    : TopicSidePanel(parent, "Form245", QStringLiteral("Triangle graphically"), 190, 318, Escape::ClosesGraphWindow) {
    ClearOnClose(gDraggedTrianglePanel);

    Label1 = Make<Label>(Panel1, "Label1", {14, 10, 110, 16}, QStringLiteral("Triangle"));
    Image11 = Make<Image>(Panel1, "Image11", {136, 12, 40, 12});
    struct Row {
        CheckBox** box;
        const char* name;
        const char16_t* caption;
        Image** sample;
        const char* sampleName;
    };
    const Row rows[] = {
        {&Chb_SH, "Chb_SH", u"Perpendiculars", &Image12, "Image12"},
        {&Chb_WH, "Chb_WH", u"Angle bisectors", &Image13, "Image13"},
        {&Chb_Kreise, "Chb_Kreise", u"Circumcircle", &Image14, "Image14"},
        {&Chb_Hoehen, "Chb_Hoehen", u"Altitudes", &Image15, "Image15"},
        {&Chb_Mittel, "Chb_Mittel", u"Medians", &Image16, "Image16"},
        {&Chb_Inkreis, "Chb_Inkreis", u"Incircle", &Image1, "Image1"},
        {&Chb_Ankreise, "Chb_Ankreise", u"Excircles", &Image2, "Image2"},
        {&Chb_HL, "Chb_HL", u"with al", nullptr, nullptr},
        {&Chb_Koord, "Chb_Koord", u"Coordinates", nullptr, nullptr},
        {&Chb_Punkte, "Chb_Punkte", u"Points", nullptr, nullptr},
        {&Chb_Werte, "Chb_Werte", u"Values", nullptr, nullptr},
        {&Chb_Fuell, "Chb_Fuell", u"Fill", nullptr, nullptr},
    };
    int top = 32;
    for (const Row& row : rows) {
        // Compares the address of the member, not its value, because the box is created only in
        // the next statement. The indent sets this box under "Excircles", on which it depends.
        const bool indented = row.box == &Chb_HL;
        *row.box = Make<CheckBox>(Panel1, row.name, {indented ? 34 : 14, top, indented ? 100 : 120, 19},
                                  QString::fromUtf16(row.caption));
        if (row.sample) *row.sample = Make<Image>(Panel1, row.sampleName, {136, top + 4, 40, 12});
        top += 21;
    }
    // Hidden until the excircles are ticked. Its row at 179 stays reserved, so the boxes below do
    // not move when it appears.
    Chb_HL->SetVisible(false);
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, top + 8, 78, 25}, QStringLiteral("&Points"));
    MakeHideButton({98, top + 8, 78, 25});

    for (CheckBox* box : {Chb_SH, Chb_WH, Chb_Kreise, Chb_Hoehen, Chb_Mittel, Chb_Inkreis, Chb_Ankreise, Chb_HL,
                          Chb_Koord, Chb_Punkte, Chb_Werte, Chb_Fuell})
        box->OnClick = [this](QObject* s) { Chb_SHClick(s); };
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

void DraggedTrianglePanel::FormCreate() {
    // The slots run one above the item numbers that Chb_SHClick lists: Image12 shows slot 2 and
    // its box lists item 1. Image14 and Image1 share slot 4, so circumcircle and incircle have the
    // same sample.
    const std::pair<Image*, std::uint8_t> samples[] = {{Image11, 1}, {Image12, 2}, {Image13, 3}, {Image14, 4},
                                                       {Image1, 4},  {Image15, 5}, {Image16, 6}, {Image2, 7}};
    for (const auto& [image, slot] : samples) DrawPenPreview(*image, slot);
}

MouseTriangleOptions DraggedTrianglePanel::Options() const {
    MouseTriangleOptions o;
    o.Fill = On(Chb_Fuell);
    o.Altitudes = On(Chb_Hoehen);
    o.Medians = On(Chb_SH);
    o.Bisectors = On(Chb_WH);
    o.Incircle = On(Chb_Inkreis);
    o.Perpendiculars = On(Chb_Mittel);
    o.Circumcircle = On(Chb_Kreise);
    o.Excircles = On(Chb_Ankreise);
    o.AuxiliaryLines = On(Chb_HL);
    o.Points = On(Chb_Punkte);
    o.Coordinates = On(Chb_Koord);
    o.Values = On(Chb_Werte);
    return o;
}

void DraggedTrianglePanel::Chb_SHClick(QObject* Sender) {
    // The auxiliary lines belong to the excircles. Unticking those also unticks the hidden box,
    // otherwise Options() would go on reporting AuxiliaryLines.
    if (Sender == Chb_Ankreise) {
        Chb_HL->SetVisible(Chb_Ankreise->Checked());
        if (!Chb_Ankreise->Checked()) Chb_HL->SetChecked(false);
    }
    // The figure's values replace the window's text: ticking clears GraphShowText and locks its
    // button, unticking only unlocks the button.
    if (Sender == Chb_Werte && gGraphWindow) {
        if (Chb_Werte->Checked()) GraphShowText = 0;
        gGraphWindow->Btn_Text->SetEnabled(!Chb_Werte->Checked());
    }
    // Item 0 is always listed, and the others follow in table order, not in the order of the
    // clicks: Chb_Hoehen and Chb_WH ticked give 0, 2, 4.
    QStringList items{QStringLiteral("0")};
    const std::pair<CheckBox*, const char*> keyed[] = {{Chb_SH, "1"},     {Chb_WH, "2"},     {Chb_Kreise, "3"},
                                                       {Chb_Hoehen, "4"}, {Chb_Mittel, "5"}, {Chb_Ankreise, "6"}};
    for (const auto& [box, item] : keyed)
        if (box->Checked()) items << QString::fromLatin1(item);
    if (GraphItemList) *GraphItemList = items;
    else GraphItemList = std::make_unique<QStringList>(items);
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

void DraggedTrianglePanel::Btn_PunkteClick(QObject* Sender) {
    // Cleared first, so that after the modal call a value other than 0 comes from this showing and
    // skips the redraw.
    DialogCancelled = 0;
    CreateFormIfNeeded(gDraggedPolygonPointsDialog);
    ShowFormModal(gDraggedPolygonPointsDialog, 1);
    if (DialogCancelled == 0 && gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

}  // namespace kv
