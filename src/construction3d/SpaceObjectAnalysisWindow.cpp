// "Numerical analysis of object characters" window of the spatial construction.
#include "construction3d/SpaceObjectAnalysisWindow.h"

#include "construction3d/ObjectCharacters3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "core/forms/TopicFormLayout.h"
#include "objects2d/analysis/ListingPrintMenu.h"
#include "platform/ui/Controls.h"

namespace kv {

SpaceObjectAnalysisWindow::SpaceObjectAnalysisWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form188"));
    SetCaption(QStringLiteral("Numerical analysis of object characters"));
    UseDialogFont3D(*this);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(true, false, false);
    SetPosition(FormPosition::ScreenCenter);
    SetColor(kTopicFaceColor);
    SetClientSize(600, 390);

    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Abbrechen1 = Make<MenuItem>(MainMenu1, "Abbrechen1", {}, QStringLiteral("&Cancel"));
    PrintMenu = AddListingPrintMenu(*this, MainMenu1, {ReportForm::Listing, kListingObjectProperties, 1});
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    MainMenu1->OnMenuLeave = [this](QObject* s) { bsSkinMainMenuBar1MouseLeave(s); };

    // The places before the layout pass, which moves the group box and the
    // list down by 20 pixels.
    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 8, 584, 322},
                               QStringLiteral("Numerical analysis of object characters"));
    QFont bold = GroupBox1->font();
    bold.setBold(true);
    GroupBox1->setFont(bold);
    Lb_Objekte = Make<ListBox>(GroupBox1, "Lb_Objekte", {8, 4, 568, 290});
    Lb_Objekte->setUniformItemSizes(true);   // rows of one height
    QFont plain = bold;
    plain.setBold(false);   // only the caption is bold
    Lb_Objekte->setFont(plain);
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {245, 360, 110, 25}, QStringLiteral("&OK"));
    Btn_Ok->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
}

void SpaceObjectAnalysisWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Lb_Objekte")});
    Lb_Objekte->Items().Assign(ObjectCharacterLines3D(AnalysisObjectKind3D, AnalysisObjectIndex3D));
}

void SpaceObjectAnalysisWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (gSpaceObjectAnalysisWindow == this) gSpaceObjectAnalysisWindow = nullptr;
}

void SpaceObjectAnalysisWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    Close();
}

void SpaceObjectAnalysisWindow::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    Close();
}

void SpaceObjectAnalysisWindow::bsSkinMainMenuBar1MouseLeave(QObject* Sender) {
    (void)Sender;
    // Qt's menu bar drops its highlight itself; repaint it as the skin did.
    MainMenu1->update();
}

}  // namespace kv
