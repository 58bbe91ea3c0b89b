// "Numerical analysis of object characters" window of the spatial construction.
#include "construction3d/Unit188.h"

#include "construction3d/ObjectCharacters3D.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "platform/ui/Controls.h"

namespace kv {

// Shows the computed properties of one 3D object as lines of a list box, with menu commands to
// preview them as a report, copy the window or print it. The constructor only builds the controls;
// FormCreate then lays them out and fetches the lines for the object named by AnalysisObjectKind3D
// and AnalysisObjectIndex3D, so both must be set before the form is created. No method here
// changes the object, which is why OK and Cancel both just close the window.
TForm188::TForm188(QWidget* parent) : Form(parent) {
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
    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    Ausdrucken1 = Make<MenuItem>(Drucken1, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    N1 = Make<MenuItem>(Drucken1, "N1", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken1, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken1, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Ausdrucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
    InZwischenablagekopieren1->OnClick = [this](QObject* s) { InZwischenablagekopieren1Click(s); };
    Fensterausdrucken1->OnClick = [this](QObject* s) { Fensterausdrucken1Click(s); };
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
    // Qt passes a parent's font on to its children, so the list needs a font of its own or its
    // lines would turn bold with the caption.
    QFont plain = bold;
    plain.setBold(false);   // only the caption is bold
    Lb_Objekte->setFont(plain);
    Btn_Ok = Make<BitBtn>(c, "Btn_Ok", {245, 360, 110, 25}, QStringLiteral("&OK"));
    Btn_Ok->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
}

void TForm188::FormCreate() {
    // With the shift of 20 the group box ends at 8 + 322 + 20 = 350, just above the OK button at
    // 360, and the list starts at 24, clear of the caption.
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Lb_Objekte")});
    // The lines are fetched once; a later change to the object doesn't reach an open window.
    Lb_Objekte->Items().Assign(ObjectCharacterLines3D(AnalysisObjectKind3D, AnalysisObjectIndex3D));
}

void TForm188::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // Cleared only if it still points to this window, so closing an older one can't wipe the
    // pointer to a newer one.
    if (Form188 == this) Form188 = nullptr;
}

// Handler of the OK button; despite its name it deletes nothing.
void TForm188::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    Close();
}

void TForm188::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    Close();
}

void TForm188::Drucken1Click(QObject* Sender) {
    (void)Sender;
    // Only the listing is named here, no lines are passed along.
    PrintReport({ReportForm::Listing, kListingObjectProperties, 1});
}

void TForm188::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void TForm188::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void TForm188::bsSkinMainMenuBar1MouseLeave(QObject* Sender) {
    (void)Sender;
    // Qt's menu bar drops its highlight itself; repaint it as the skin did.
    MainMenu1->update();
}

}  // namespace kv
