/*
 * Edits the two point texts held in PointLabel1 and PointLabel2. FormCreate copies them into the
 * edits, and only Btn_OkClick copies them back, so leaving by another way changes nothing.
 */
#include "graph2d/styles/PointLabelsDialog.h"

#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/FunctionMarkers.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Make.h"
#include "platform/ui/TextControls.h"

namespace kv {

PointLabelsDialog::PointLabelsDialog(QWidget* parent)
    : GraphDialogForm(parent, "Form13", QStringLiteral("Point inscription"), 292, 148, "Beenden1") {
    Beenden1 = CloseItem();
    Label1 = Make<Label>(this, "Label1", {12, 15, 100, 16}, QStringLiteral("Text point 1:"));
    Edit1 = Make<Edit>(this, "Edit1", {116, 12, 164, 22});
    // P1 and P2 are just the first contents of the edits; FormCreate overwrites them with the
    // stored texts.
    Edit1->SetText(QStringLiteral("P1"));
    Label2 = Make<Label>(this, "Label2", {12, 51, 100, 16}, QStringLiteral("Text point 2:"));
    Edit2 = Make<Edit>(this, "Edit2", {116, 48, 164, 22});
    Edit2->SetText(QStringLiteral("P2"));
    Panel* bottom = BuildBottomPanel(88, 60);
    Btn_Ok = Make<Button>(bottom, "Btn_Ok", {36, 16, 100, 28}, QStringLiteral("&OK"));
    Btn_Ok->SetModalResult(mrOk);
    Btn_Fertig = Make<Button>(bottom, "Btn_Fertig", {156, 16, 100, 28}, QStringLiteral("&Cancel"));
    Btn_Fertig->SetModalResult(mrCancel);
    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
}

void PointLabelsDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Label1"), QStringLiteral("Label2")});
    Edit1->SetText(PointLabel1);
    Edit2->SetText(PointLabel2);
}

// The edits get no length limit here, so the cut happens on storing: a text of 25 characters loses
// its last five, a shorter one is kept whole, and an empty one is stored empty.
void PointLabelsDialog::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    PointLabel1 = Edit1->Text().left(20);
    PointLabel2 = Edit2->Text().left(20);
}

}  // namespace kv
