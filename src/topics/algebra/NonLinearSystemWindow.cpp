// "Non-linear equation system" topic window: controls, the calculation, the
// formula file and the examples. The solver itself is BroydenSolver.
#include "topics/algebra/NonLinearSystemWindow.h"

#include <QFileInfo>

#include "core/formula/FormulaCheck.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "topics/algebra/BroydenSolver.h"
#include "topics/algebra/OdeWindowSupport.h"
#include "topics/calculus/FormulaListPicker.h"
#include "topics/algebra/NonLinearFormulaPicker.h"

namespace kv {

namespace {

// Lets the user enter three equations in u, v and w, solves them and lists the result rows. The
// constructor builds menus, panels and controls and binds the handlers last. Calculate passes the
// trimmed texts to the solver and turns its outcome into a message or rows. Saving and fetching a
// formula both work on one marked equation, which hidden radio buttons remember from the last edit
// that had the focus.
constexpr int kClientWidth = 520;
constexpr int kTopHeight = 360;
constexpr int kBottomHeight = 48;
constexpr int kResultTabWidth = 100;
constexpr int kMessageVariablesMismatch = 216;
constexpr char16_t kFunctionName[] = u"Function f(u,v,w)";

constexpr PrintCommand kPrint233[] = {
    {"Ausdrucken1", u"Print preview", ReportForm::Results, kReportEquationSystem, 1},
};

constexpr TopicWindowValues kValues233{
    .Unit = 233,
    .Caption = u"Non-linear equation system",
    .StatusText = u" Non-linear equation system",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 4550,
    .LayoutNames = u"Groupbox1 Groupbox2 Lb_Ausgabe",
    .Print = kPrint233,
    .FocusPanel = "Pan_Oben",
};

// Each text is the left side of an equation "= 0", written in capitals as the edits show them.
constexpr const char16_t* kExample1[3] = {u"SIN(U+W)-V", u"W+V^2", u"V^2-2*W"};
constexpr const char16_t* kExample2[3] = {u"U^2+2*U*V-W", u"W^2-2*U", u"U+V"};

// Maps the three variables to one, so a formula can be checked as a function of X alone:
// "SIN(U+W)-V" becomes "SIN(X+X)-X". Only capital letters are replaced. The result serves the
// check; the formula is saved in its own form.
QString AsX(const QString& text) {
    QString copy = text;
    for (QChar letter : {QChar(u'U'), QChar(u'V'), QChar(u'W')}) copy.replace(letter, u'X');
    return copy;
}

// Makes a save step that only reports the formula as incorrect, with the name put into the
// message.
SaveStep Message74(const QString& name) {
    return {SaveStep::Kind::Message, kMessageFormulaIncorrect, {name, QString()}, MsgDlgType::Error, {}};
}

}  // namespace

// The one place for the path: this window saves to it, and the picker gets this function for its
// list.
QString EquationSystemFormulaFilePath() { return ProgramFolder + QStringLiteral("/Files/forglsy.fgs"); }

// The order matters. The menus come first because the edits are given Pop_Speichern, the panels
// come before their contents, and BindHandlers needs every control in place.
NonLinearSystemWindow::NonLinearSystemWindow(QWidget* parent) : TopicForm(parent, kValues233) {
    setObjectName(QStringLiteral("Form233"));
    BuildMenus();
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kClientWidth, kTopHeight, kBottomHeight);
    BuildTopPanel();
    BuildBottomButtons(Pan_Unten, kClientWidth, Btn_Berechnen, nullptr, Btn_Fertig, Image3);
    BindHandlers();
}

void NonLinearSystemWindow::BuildMenus() {
    TopicMenuOptions options;
    // The standard close and example items are switched off because the callback below adds its
    // own.
    options.CloseItem = false;
    options.Examples = false;
    options.AddMenus = [this](MainMenu* bar) {
        Abbrechen1 = Make<MenuItem>(bar, "Abbrechen1", {}, QStringLiteral("&Close"));
        Formel1 = Make<MenuItem>(bar, "Formel1", {}, QStringLiteral("&Formula"));
        Formelholen1 = Make<MenuItem>(Formel1, "Formelholen1", {}, QStringLiteral("Get formula"));
        Formelspeichern1 = Make<MenuItem>(Formel1, "Formelspeichern1", {}, QStringLiteral("Save formula"));
        Beispiele2 = Make<MenuItem>(bar, "Beispiele2", {}, QStringLiteral("&Examples"));
        Beispiel1 = Make<MenuItem>(Beispiele2, "Beispiel1", {}, QStringLiteral("Example &1"));
        Beispiel2 = Make<MenuItem>(Beispiele2, "Beispiel2", {}, QStringLiteral("Example &2"));
    };
    BuildStandardMenu(options);
    // PrintItems can be read only after the menu is built; without a print command the pointer
    // stays null.
    Ausdrucken1 = PrintItems.empty() ? nullptr : PrintItems.front();
    // The context menu of the three equation edits repeats the two formula commands of the main
    // menu.
    Pop_Speichern = Make<PopupMenu>(this, "Pop_Speichern");
    Getformula1 = Make<MenuItem>(Pop_Speichern, "Getformula1", {}, QStringLiteral("Get formula"));
    Saveformula1 = Make<MenuItem>(Pop_Speichern, "Saveformula1", {}, QStringLiteral("Save formula"));
}

void NonLinearSystemWindow::BuildTopPanel() {
    constexpr int groupWidth = kClientWidth - 16;
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, groupWidth, 112}, QStringLiteral("Equations"));
    // Addresses of the members, so one loop can create all three rows and store each control in
    // its own member.
    Edit** edits[] = {&Ed_Formel1, &Ed_Formel2, &Ed_Formel3};
    RadioButton** markers[] = {&Rb_1, &Rb_2, &Rb_3};
    static constexpr const char* kEditNames[] = {"Ed_Formel1", "Ed_Formel2", "Ed_Formel3"};
    static constexpr const char* kMarkerNames[] = {"Rb_1", "Rb_2", "Rb_3"};
    static constexpr const char* kLabelNames[] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 22, 51 and 80.
        const int top = 22 + i * 29;
        *edits[i] = Make<Edit>(Groupbox1, kEditNames[i], {12, top, groupWidth - 70, 22});
        (*edits[i])->SetPopupMenu(Pop_Speichern);
        Make<Label>(Groupbox1, kLabelNames[i], {groupWidth - 50, top + 3, 36, 16}, QStringLiteral("= 0"));
        *markers[i] = Make<RadioButton>(Groupbox1, kMarkerNames[i], {groupWidth - 16, top, 12, 20});
        (*markers[i])->SetVisible(false);
    }
    // The first equation is marked from the start, so Get and Save have a target before any edit
    // had the focus.
    Rb_1->SetChecked(true);

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 120, groupWidth, kTopHeight - 126},
                               QStringLiteral("Results"));
    static constexpr const char* kColumnNames[] = {"Label4", "Label5", "Label6"};
    static constexpr const char* kColumns[] = {"u", "v", "w"};
    // A child of the panel, not of the group box, and created after it, so it lies on top of the
    // box. The offsets 12 and 40 place it inside the frame and below the headings.
    Lb_Ausgabe = Make<ListBox>(Pan_Oben, "Lb_Ausgabe", {8 + 12, 120 + 40, groupWidth - 24, kTopHeight - 176});
    Lb_Ausgabe->setUniformItemSizes(true);   // rows of one height
    Lb_Ausgabe->SetTabWidth(kResultTabWidth);
    // Read after SetTabWidth, so the headings u, v and w stand at the same pixel steps as the
    // columns of the rows.
    const int tab = static_cast<int>(Lb_Ausgabe->TabStopPixels());
    for (int i = 0; i < 3; ++i)
        Make<Label>(Groupbox2, kColumnNames[i], {16 + i * tab, 20, 40, 16}, QString::fromLatin1(kColumns[i]));
}

void NonLinearSystemWindow::BindHandlers() {
    BindCloseButton(Btn_Fertig);
    Abbrechen1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    for (Edit* edit : {Ed_Formel1, Ed_Formel2, Ed_Formel3}) {
        edit->OnEnter = [this](QObject* Sender) { Ed_Formel1Enter(Sender); };
        ShowInCapitals(edit);
    }
    Lb_Ausgabe->OnEnter = [this](QObject* Sender) { Lb_AusgabeEnter(Sender); };
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    // The main menu item and its twin in the context menu share one handler; the same holds for
    // saving below.
    for (MenuItem* item : {Formelholen1, Getformula1})
        item->OnClick = [this](QObject* Sender) { Formelholen1Click(Sender); };
    for (MenuItem* item : {Formelspeichern1, Saveformula1})
        item->OnClick = [this](QObject* Sender) { Formelspeichern1Click(Sender); };
    Beispiel1->OnClick = [this](QObject* Sender) { Beispiel1Click(Sender); };
    Beispiel2->OnClick = [this](QObject* Sender) { Beispiel2Click(Sender); };
}

void NonLinearSystemWindow::FormClose(CloseAction& action) {
    TopicForm::FormClose(action);
    // The picker's caller entry tests this pointer, so it must be null once the window is closed.
    if (gNonLinearSystemWindow == this) gNonLinearSystemWindow = nullptr;
}

// The first equation is the answer when neither of the other two is marked, so the result does not
// depend on Rb_1.
Edit* NonLinearSystemWindow::MarkedFormulaEdit() const {
    if (Rb_2->Checked()) return Ed_Formel2;
    if (Rb_3->Checked()) return Ed_Formel3;
    return Ed_Formel1;
}

// The mark stays when the focus moves on to a menu or the picker, which is why those can still
// tell the equation meant.
void NonLinearSystemWindow::Ed_Formel1Enter(QObject* Sender) {
    if (Sender == Ed_Formel1) Rb_1->SetChecked(true);
    if (Sender == Ed_Formel2) Rb_2->SetChecked(true);
    if (Sender == Ed_Formel3) Rb_3->SetChecked(true);
}

// The result list does not keep the focus; it goes back to the top panel.
void NonLinearSystemWindow::Lb_AusgabeEnter(QObject* Sender) {
    (void)Sender;
    FocusTopPanel();
}

// A formula that cannot be read leaves the earlier results on show. The other two failures come
// after the list was cleared, so they leave it empty.
void NonLinearSystemWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    const NonlinearResult result =
        SolveNonlinearSystem({Trim(Ed_Formel1->Text()), Trim(Ed_Formel2->Text()), Trim(Ed_Formel3->Text())});
    if (result.Outcome == NonlinearOutcome::InvalidFormula) {
        ShowCatalogueMessage(kMessageFormulaIncorrect, {QString::fromUtf16(kFunctionName), QString()},
                             MsgDlgType::Error);
        return;
    }
    Lb_Ausgabe->Clear();
    Lb_Ausgabe->SetTabWidth(kResultTabWidth);
    switch (result.Outcome) {
    case NonlinearOutcome::VariableMismatch:
        ShowCatalogueMessage(kMessageVariablesMismatch, {}, MsgDlgType::Error);
        return;
    case NonlinearOutcome::ConstantNotNumber:
        // Here the solver supplies the text itself, while the other failures use the message
        // catalogue.
        ShowErrorMessage(result.Message);
        return;
    // Any other outcome goes on to the rows the solver returned.
    default:
        break;
    }
    Lb_Ausgabe->Items().AddStrings(result.Rows);
}

void NonLinearSystemWindow::Formelholen1Click(QObject* Sender) {
    (void)Sender;
    // The picker is created on first use and shown modally, so this window waits until it is
    // closed.
    CreateFormIfNeeded(gNonLinearFormulaPicker);
    ShowFormModal(gNonLinearFormulaPicker, 1);
}

// Works out what is to happen as a plan and runs it at the end. Each path that gets that far has
// exactly one step: an error, a note that the formula is already there, or the append.
void NonLinearSystemWindow::Formelspeichern1Click(QObject* Sender) {
    (void)Sender;
    const QString path = EquationSystemFormulaFilePath();
    const QString formula = Trim(MarkedFormulaEdit()->Text());
    SavePlan plan;
    // Tested before the formula check, so an empty edit gets a message naming the equation and not
    // the function.
    if (formula.isEmpty()) {
        plan.push_back(Message74(QStringLiteral("Equation ")));
    } else if (!CheckFormula({QStringLiteral("X")}, AsX(formula))) {
        plan.push_back(Message74(QString::fromUtf16(kFunctionName)));
    } else {
        // A file that does not exist yet does not stop the saving; only one that exists and cannot
        // be read does.
        QStringList lines;
        // A list that is there but refused (its message shown) is not added to.
        if (!ReadFormulaFile(path, lines) && QFileInfo::exists(ExistingPath(path))) return;
        // Compares whole lines with regard to case, so the same equation with other spacing counts
        // as new.
        if (lines.contains(formula))
            plan.push_back({SaveStep::Kind::Message, kMessageFormulaAlreadySaved, {}, MsgDlgType::Information, {}});
        else
            plan.push_back({SaveStep::Kind::Append, 0, {}, MsgDlgType::Information, formula});
    }
    RunFormulaListSavePlan(plan, path);
}

// The parameter is a reference to an array of exactly three, so a table of another size does not
// compile. The example then runs through the same handler as the button.
void NonLinearSystemWindow::FillExample(const char16_t* const (&equations)[3]) {
    Ed_Formel1->SetText(QString::fromUtf16(equations[0]));
    Ed_Formel2->SetText(QString::fromUtf16(equations[1]));
    Ed_Formel3->SetText(QString::fromUtf16(equations[2]));
    Btn_BerechnenClick(Btn_Berechnen);
}

void NonLinearSystemWindow::Beispiel1Click(QObject* Sender) {
    (void)Sender;
    FillExample(kExample1);
}

void NonLinearSystemWindow::Beispiel2Click(QObject* Sender) {
    (void)Sender;
    FillExample(kExample2);
}

}  // namespace kv
