/*
 * Lets the user pick one of four numbered rows, each beside a picture of its line, and keeps the
 * pick in GraphPenStyle. Row numbers are not style values: FormCreate turns the style into a row
 * with PenPictureOfStyle, and BtnOKClick turns it back through kPenPictureStyles.
 */
#include "graph2d/styles/PenStyleDialog.h"

#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/styles/PenStylePictures.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Make.h"
#include "platform/ui/TextControls.h"

namespace kv {

PenStyleDialog::PenStyleDialog(QWidget* parent)
    : GraphDialogForm(parent, "Form8", QStringLiteral("Pen style"), 232, 216, "Abbrechen1") {
    Abbrechen1 = CloseItem();
    Rg = Make<RadioGroup>(this, "Rg", {8, 4, 82, 134}, QStringLiteral("Pen style"));
    for (const char* item : {"1", "2", "3", "4"}) Rg->Items().Add(QString::fromLatin1(item));
    StaticText1 = Make<Label>(this, "StaticText1", {108, 4, 100, 16}, QStringLiteral("Pen style"));
    MakePenStylePictures(this, 108, {26, 54, 82, 110});
    Panel* bottom = BuildBottomPanel(160, 56);
    // Gets no modal result, unlike the cancel button, so a click runs only the handler.
    BtnOK = Make<Button>(bottom, "BtnOK", {12, 14, 96, 28}, QStringLiteral("&Use"));
    Btn_Abbruch = Make<Button>(bottom, "Btn_Abbruch", {124, 14, 96, 28}, QStringLiteral("&Cancel"));
    Btn_Abbruch->SetModalResult(mrCancel);
    BtnOK->OnClick = [this](QObject* s) { BtnOKClick(s); };
}

// Style 2 selects row 1, the second one; a style outside 0..3 passes -1 as the row.
void PenStyleDialog::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Rg"), QStringLiteral("Panel1"), QStringLiteral("Panel2"),
                                     QStringLiteral("Panel3"), QStringLiteral("Panel4")});
    // Row k shows picture k: rows "1" .. "4" stand for solid, dotted, dashed, dash-dot.
    Rg->SetItemIndex(PenPictureOfStyle(GraphPenStyle));
}

// Row 2 stores style 1. Without a selected row the style stays as it was.
void PenStyleDialog::BtnOKClick(QObject* Sender) {
    (void)Sender;
    const int row = Rg->ItemIndex();
    if (row >= 0 && row < 4) GraphPenStyle = kPenPictureStyles[static_cast<std::size_t>(row)];
}

}  // namespace kv
