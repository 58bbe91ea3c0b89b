// The scaling settings dialogs: which groups, choosers and swatches a topic
// gets. The topics' rules run in the order of their places; a later rule
// overrides an earlier one.
#include <QTabWidget>
#include <initializer_list>

#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/TextControls.h"

namespace kv {

namespace {

// The linear dialog folds its lines group for an interactive topic that has
// no lines of its own to style; the topics with lines say so by their mode.
void ModesWithoutLinesLayout(ScalingDialogLayout& dialog, const StyleTopics&, bool linear) {
    // Mode none and the non-linear dialog keep their layout. Otherwise a single topic whose
    // ModeOffersLines answers true is enough to keep the lines group open; a topic without that
    // callback has no say.
    if (!linear || GraphMode == kModeNone) return;
    for (const GraphTopicRecord* topic : RegisteredGraphTopics())
        if (topic->Scaling.ModeOffersLines && topic->Scaling.ModeOffersLines()) return;
    dialog.Compact();
}

}  // namespace

extern const GraphTopicRecord kModesWithoutLinesStep{
    .Name = "Interactive topics without lines of their own",
    .Scaling = {.Layout = {60, ModesWithoutLinesLayout}},
};
const GraphTopicRegistration kModesWithoutLinesStepRegistration{kModesWithoutLinesStep};

// The given height includes kFrameAllowance, which is taken off before the window is sized. The
// resize has to come first, because the button row is placed 36 pixels above the bottom of the new
// client area.
void ScalingSettingsForm::SetFormHeight(int height) {
    formHeight_ = height;
    SetHeight(height - kFrameAllowance);
    const int top = ClientHeight() - 36;
    Btn_Ok->move(Btn_Ok->x(), top);
    Btn_Abbruch->move(Btn_Abbruch->x(), top);
    Image3->move(Image3->x(), top + 1);
}

// The two lists and the three captions are children of the form, not of GroupBox5, so shrinking
// the group does not cover them and each has to be hidden by itself.
void ScalingSettingsForm::LinesOff() {
    GroupBox5->resize(GroupBox5->width(), 0);
    // The line list itself stays: the group of height 0 hides it.
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, ListBox2, St_Linie, St_Farbe, St_Text}) w->hide();
}

void ScalingSettingsForm::LinesOn() {
    GroupBox5->resize(GroupBox5->width(), 161);
    ListBox1->show();
    ListBox2->show();
}

void ScalingSettingsForm::BrushRowOn() {
    GroupBox6->resize(GroupBox6->width(), 50);
    GroupBox3->move(GroupBox3->x(), 396);
    SetFormHeight(548);
}

void ScalingSettingsForm::BrushRowOff() {
    GroupBox6->resize(GroupBox6->width(), 0);
    GroupBox3->move(GroupBox3->x(), 345);
    SetFormHeight(498);
}

// Lines and brush groups both collapse, and the save group moves up to 180, the top that
// FormCreate gives the lines group.
void ScalingSettingsForm::Compact() {
    LinesOff();
    GroupBox6->resize(GroupBox6->width(), 0);
    GroupBox3->move(GroupBox3->x(), 180);
    SetFormHeight(337);
}

// The brush row takes the room of the collapsed lines group: it reaches from 160 to 210, and the
// save group follows at 237.
void ScalingSettingsForm::BrushAtTop() {
    LinesOff();
    GroupBox6->setGeometry(GroupBox6->x(), 160, GroupBox6->width(), 50);
    GroupBox3->move(GroupBox3->x(), 237);
    SetFormHeight(394);
    ObjectBrushShown();
}

void ScalingSettingsForm::ObjectBrushShown() {
    Btn_Objekt->show();
    Pan_Objekt->show();
}

// The fill button and swatch take over the places of the object brush pair, which is hidden in
// exchange. The entries are added to whatever Cb_Color already holds. The swatch is recoloured
// only if the first entry's text belongs to a fill entry with a slot of 0 or more.
void ScalingSettingsForm::FillChooser(const QStringList& entries) {
    Btn_Fuell->move(Btn_Objekt->pos());
    Pan_Fuell->move(Pan_Objekt->pos());
    St_Fuell->move(185, St_Fuell->y());
    Cb_Color->move(240, Cb_Color->y());
    Btn_Objekt->hide();
    Pan_Objekt->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Cb_Color, Pan_Fuell, St_Fuell, Btn_Fuell}) w->show();
    for (const QString& entry : entries) Cb_Color->Items().Add(entry);
    Cb_Color->SetItemIndex(0);
    const int slot = FillSlotOfShownEntry();
    if (slot >= 0) ShowSlot(Pan_Fuell, slot);
}

// The slot must be a valid index into FillColours; a negative one would turn into a huge
// std::size_t in the cast. Callers using FillSlotOfShownEntry test for -1 first, while
// ShowObjectSlot and ShowFillSlot pass on what they are given.
void ScalingSettingsForm::ShowSlot(Panel* swatch, int slot) {
    swatch->SetFillColor(FillColours[static_cast<std::size_t>(slot)]);
    swatch->update();
}

// Unlike LinesOn, this restores only the height and leaves the visibility of the lists alone.
void ScalingSettingsForm::LinesGroupOn() { GroupBox5->resize(GroupBox5->width(), 161); }

void ScalingSettingsForm::ShowObjectSlot(int slot) { ShowSlot(Pan_Objekt, slot); }

void ScalingSettingsForm::ShowFillSlot(int slot) { ShowSlot(Pan_Fuell, slot); }

void ScalingSettingsForm::SetObjectBrushCaption(const QString& caption) { Btn_Objekt->SetCaption(caption); }

void ScalingSettingsForm::ShowPart(Part part, bool shown) {
    QWidget* widgets[2] = {nullptr, nullptr};
    switch (part) {
    case Part::ColourList: widgets[0] = ListBox1; break;
    case Part::ColourCaption: widgets[0] = St_Farbe; break;
    case Part::LineTypeList: widgets[0] = ListBox2; break;
    case Part::LineTypeCaption: widgets[0] = St_Text; break;
    case Part::FillButton:
        widgets[0] = Btn_Fuell;
        widgets[1] = Pan_Fuell;
        break;
    }
    for (QWidget* w : widgets)
        if (w) w->setVisible(shown);
}

// The phases build on each other. BrushRowOn sets the form height to 548 and the save group to 396
// even if a layout rule had just made the dialog compact, so the brush rules run after it to
// adjust that result. The list rules come last and see the final arrangement.
void ScalingSettingsForm::ApplyLayoutRules() {
    const bool lin = linear_;
    const StyleTopics& t = topics_;
    for (const GraphTopicRecord* topic : ScalingLayoutTopics()) topic->Scaling.Layout.Run(*this, t, lin);
    // The object brush row, when a topic's figure has a brush.
    bool objectBrush = false;
    for (const GraphTopicRecord* topic : RegisteredGraphTopics())
        if (topic->Scaling.ObjectBrush && topic->Scaling.ObjectBrush(t, lin)) objectBrush = true;
    if (objectBrush) {
        ObjectBrushShown();
        BrushRowOn();
        for (const GraphTopicRecord* topic : ScalingBrushLayoutTopics()) topic->Scaling.BrushLayout.Run(*this, t, lin);
    }
    for (const GraphTopicRecord* topic : ScalingListLayoutTopics()) topic->Scaling.ListLayout.Run(*this, t, lin);
}

}  // namespace kv
