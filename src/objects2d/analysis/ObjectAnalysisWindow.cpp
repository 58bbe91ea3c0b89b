/*
 * Shows the numerical analysis of one plane object as lines in a list box. FormCreate fills the
 * list through AnalysisLines from the global object kind, index and two mode flags, so a caller
 * has to set these before the form is created. The menu item and Escape end in Close, as does the
 * OK button outside a modal run. FormClose then has the form freed and clears the global pointer
 * to it.
 */
#include "objects2d/analysis/ObjectAnalysisWindow.h"

#include <QScrollBar>

#include "core/forms/TopicFormLayout.h"
#include "graph2d/state/GraphState.h"
#include "objects2d/analysis/ListingPrintMenu.h"
#include "objects2d/analysis/ObjectAnalysis.h"
#include "platform/ui/Controls.h"

namespace kv {

ObjectAnalysisWindow::ObjectAnalysisWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form177"));
    SetCaption(QStringLiteral("Numerical analysis of object characters"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    // Lets FormKeyDown see Escape while the list or the button has the focus.
    KeyPreview = true;
    SetClientSize(717, 358);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    PrintMenu = AddListingPrintMenu(*this, MainMenu1, {ReportForm::Listing, kListingObjectValues, 3});
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };

    QWidget* c = Client();
    Lb_Objekte = Make<ListBox>(c, "Lb_Objekte", {8, 8, 697, 265});
    Lb_Objekte->setUniformItemSizes(true);   // rows of one height
    // The lines scroll over 1500 pixels, always wider than the list: a bar
    // shown only on demand would come and go with the vertical one.
    Lb_Objekte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {300, 305, 110, 25}, QStringLiteral("&OK"));
    Btn_Ok->SetModalResult(mrOk);
    Btn_Ok->OnClick = [this](QObject*) {
        // In a modal run the result mrOk already ends the window; Close serves the non-modal one.
        if (!Modal()) Close();
    };
}

void ObjectAnalysisWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Lb_Objekte")});
    Lb_Objekte->SetHorizontalExtent(1500);
    Lb_Objekte->Clear();
    Lb_Objekte->Items().Assign(
        AnalysisLines(AnalysisObjectKind, AnalysisObjectIndex, AnalysisDetailed != 0, AuxObjectsMode != 0));
}

void ObjectAnalysisWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // Without this a later opening would find a pointer to a freed form; another instance's
    // pointer is left alone.
    if (gObjectAnalysisWindow == this) gObjectAnalysisWindow = nullptr;
}

void ObjectAnalysisWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    key = 0;
    Close();
}

void ObjectAnalysisWindow::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

}  // namespace kv
