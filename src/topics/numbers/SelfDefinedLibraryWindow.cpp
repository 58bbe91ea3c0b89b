// "Formula library for self-defined functions" window: its controls and
// menus, creation, activation and closing, and the seven layouts of its lists.
#include "topics/numbers/SelfDefinedLibraryWindow.h"

#include <QFileInfo>
#include <QFont>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/NumberText.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/FormulaLibrary.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// The bottom buttons and the help image take their places from this width, so changing it moves
// them too. The group boxes have fixed numbers of their own, here and in the layout tables, and do
// not follow it.
constexpr int kClientWidth = 791;
constexpr int kTopHeight = 450;   // 20 more after the topic layout
constexpr int kBottomHeight = 45;
// Layout 2 hides the formula texts, the values and the variable texts, and leaves the formulae
// beside the variable names. FormCreate falls back to it when the settings hold no usable number.
constexpr int kDefaultLayout = 2;

// One place or width of a layout; a caption when Caption is set.
enum class LayoutProperty : std::uint8_t { Left, Width, Caption };
// ApplyLayout looks Control up by object name and skips a name it does not find, so a misspelt
// name changes nothing and gives no message. A Caption setting carries 0 as Value, which is not
// read; Left and Width settings leave Caption null.
struct LayoutSetting {
    const char* Control;   // a control name, or "VariableButtons" for the three variable buttons
    LayoutProperty Property;
    int Value;
    const char16_t* Caption = nullptr;
};
// An initializer_list does not own its elements. The entries stay valid because the static table
// kLayouts is brace-initialised in place, which gives their backing arrays the life of the table.
// An entry built in a function and returned from it would point to dead elements.
struct LayoutEntry {
    std::initializer_list<const char*> Hidden;
    std::initializer_list<LayoutSetting> Settings;
};

using enum LayoutProperty;
// Layouts 4 and 5 both start from these numbers, so a change here shows in both. They must fit
// together: the formula list starts at 104 and with width 240 ends at 344, 8 before the texts at
// 352. On the right the variable names end at 8 + 93 = 101, the values run from 112 to 202, and
// the buttons from 207 to 291, inside the box width of 298.
constexpr LayoutSetting kLayout4Settings[] = {
    {"Lb_Wert", Left, 112}, {"Lb_Wert", Width, 90}, {"Lb_Formel", Width, 240}, {"Lb_Variable", Width, 93},
    {"Gb_Links", Width, 465}, {"Gb_Rechts", Left, 480}, {"Gb_Rechts", Width, 298}, {"VariableButtons", Left, 207},
    {"Lb_Formel_Text", Left, 352}, {"Lb_Formel_Text", Width, 103}, {"Lbl_4", Left, 112},
    {"Lbl_4", Caption, 0, u"Value"}, {"Lbl_2", Left, 352}};

// The layouts by number: what is hidden and where the rest stands.
const LayoutEntry kLayouts[] = {
    {{"Gb_Rechts", "Lbl_2", "Lb_Formel_Text"},
     {{"Gb_Links", Width, 779}, {"Lb_Formel", Width, 665}, {"Lbl_4", Left, 112}, {"Lbl_2", Left, 352},
      {"Lb_Formel_Text", Left, 352}, {"Lb_Formel_Text", Width, 103}}},
    {{"Gb_Rechts"},
     {{"Gb_Links", Width, 779}, {"Lb_Formel", Width, 505}, {"Lb_Formel_Text", Left, 624},
      {"Lb_Formel_Text", Width, 145}, {"Lbl_2", Left, 624}, {"VariableButtons", Left, 197}, {"Lbl_4", Left, 112}}},
    {{"Lb_Formel_Text", "Lbl_2", "Lb_Variable_Text", "Lb_Wert", "Lbl_4", "Lbl_5"},
     {{"Lb_Formel", Width, 349}, {"Lb_Variable", Width, 185}, {"Gb_Links", Width, 465}, {"Gb_Rechts", Left, 480},
      {"Gb_Rechts", Width, 298}, {"VariableButtons", Left, 197}, {"Lb_Formel_Text", Left, 352},
      {"Lb_Formel_Text", Width, 103}, {"Lbl_4", Left, 112}, {"Lbl_2", Left, 352}}},
    {{"Lb_Variable_Text", "Lb_Wert", "Lbl_4", "Lbl_5"},
     {{"Lb_Formel", Width, 240}, {"Lb_Variable", Width, 185}, {"Gb_Links", Width, 465}, {"Gb_Rechts", Left, 480},
      {"Gb_Rechts", Width, 298}, {"VariableButtons", Left, 197}, {"Lb_Formel_Text", Left, 352},
      {"Lb_Formel_Text", Width, 103}, {"Lbl_4", Left, 112}, {"Lbl_2", Left, 352}}},
    {{"Lb_Variable_Text", "Lbl_5"}, {}},
    {{"Lb_Wert", "Lbl_5"}, {{"Lb_Variable_Text", Left, 112}, {"Lbl_4", Caption, 0, u"Text"}}},
    {{"Lb_Formel_Text", "Lbl_2", "Lb_Variable_Text", "Lbl_5"},
     {{"Gb_Rechts", Left, 388}, {"Gb_Rechts", Width, 392}, {"Lbl_4", Caption, 0, u"Value"}, {"Lbl_4", Left, 154},
      {"Lb_Formel", Width, 254}, {"Lb_Wert", Left, 156}, {"Lb_Wert", Width, 136}, {"Lb_Variable", Left, 12},
      {"Lb_Variable", Width, 136}, {"Gb_Links", Width, 370}, {"VariableButtons", Left, 295},
      {"Lb_Formel_Text", Left, 352}, {"Lb_Formel_Text", Width, 103}, {"Lbl_2", Left, 352}}},
};

}  // namespace

// The trimmed text serves for the test alone: "   " gives the dashes, while " area " comes back
// with its spaces.
QString DesignationText(const QString& designation) {
    return Trim(designation).isEmpty() ? QStringLiteral("------------") : designation;
}

// The order of the steps matters. BuildControls puts its controls on the two panels,
// BuildPopupMenus attaches menus to controls, and BindHandlers dereferences the menu entries and
// controls of all the steps before it. The library is not read here but in FormCreate.
SelfDefinedLibraryWindow::SelfDefinedLibraryWindow(QWidget* parent) : TopicWindow(parent, 2830, u" Formula library for self-defined functions") {
    setObjectName(QStringLiteral("Form125"));
    SetCaption(QStringLiteral(" Formula library for self-defined functions"));
    BuildMenus();
    BuildTopicPanels(*this, kClientWidth, kTopHeight, kBottomHeight, Pan_Oben, Pan_Unten);
    // BindHandlers passes the focus of the display-only fields on to this panel. StrongFocus lets
    // it take the focus by click and by Tab as well.
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    BuildControls();
    BuildPopupMenus();
    BindHandlers();
}

// The entries get no action here; BindHandlers connects them once the controls exist. The first
// argument of Make is the menu an entry belongs to, and the order of the calls is the order of
// creation within that menu.
void SelfDefinedLibraryWindow::BuildMenus() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Datei1 = Make<MenuItem>(MainMenu1, "Datei1", {}, QStringLiteral("&File"));
    Neu1 = Make<MenuItem>(Datei1, "Neu1", {}, QStringLiteral("New"));
    Oeffnen1 = Make<MenuItem>(Datei1, "Oeffnen1", {}, QStringLiteral("Open"));
    Speichernunter1 = Make<MenuItem>(Datei1, "Speichernunter1", {}, QStringLiteral("Save as ..."));
    // This separator is the last fixed entry of the File menu. The recent libraries and "&Exit"
    // are kept apart in RecentItems, and BuildRecentLibraryMenu is first called from FormCreate,
    // when the name of the library is known.
    N1 = Make<MenuItem>(Datei1, "N1", {}, QStringLiteral("-"));
    Formel1 = Make<MenuItem>(MainMenu1, "Formel1", {}, QStringLiteral("F&ormula"));
    Formeldefinieren1 = Make<MenuItem>(Formel1, "Formeldefinieren1", {}, QStringLiteral("Define formula"));
    Formelbearbeiten1 = Make<MenuItem>(Formel1, "Formelbearbeiten1", {}, QStringLiteral("Edit formula"));
    Formelloeschen1 = Make<MenuItem>(Formel1, "Formelloeschen1", {}, QStringLiteral("Delete formula"));
    Formelspeichern1 = Make<MenuItem>(Formel1, "Formelspeichern1", {}, QStringLiteral("Save formula"));
    N2 = Make<MenuItem>(Formel1, "N2", {}, QStringLiteral("-"));
    Formelbezeichnung1 = Make<MenuItem>(Formel1, "Formelbezeichnung1", {}, QStringLiteral("F&ormula designation"));
    Variable1 = Make<MenuItem>(MainMenu1, "Variable1", {}, QStringLiteral("&Variable"));
    Variabledefinieren1 = Make<MenuItem>(Variable1, "Variabledefinieren1", {}, QStringLiteral("Define variable"));
    Variablendern1 = Make<MenuItem>(Variable1, "Variablendern1", {}, QStringLiteral("Change variable"));
    Variableloeschen1 = Make<MenuItem>(Variable1, "Variableloeschen1", {}, QStringLiteral("Delete variable"));
    Einstellungen1 = Make<MenuItem>(MainMenu1, "Einstellungen1", {}, QStringLiteral("Op&tions"));
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
    BeispielMathe1 = Make<MenuItem>(Beispiele1, "BeispielMathe1", {}, QStringLiteral("Load example file mathematics"));
    BeispielPhysik1 = Make<MenuItem>(Beispiele1, "BeispielPhysik1", {}, QStringLiteral("Load example file physics"));
    Drucken12 = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    Formelausdrucken1 = Make<MenuItem>(Drucken12, "Formelausdrucken1", {}, QStringLiteral("Print formulae"));
    Variablenausdrucken1 = Make<MenuItem>(Drucken12, "Variablenausdrucken1", {}, QStringLiteral("Print variables"));
    N3 = Make<MenuItem>(Drucken12, "N3", {}, QStringLiteral("-"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));
}

// Rectangles are left, top, width and height within the parent. Those of the lists are starting
// places: some overlap on purpose, and ApplyLayout then decides which lists are shown and how wide
// they are. The object names given here are the keys by which the layout tables find the controls,
// so renaming one means changing the tables too.
void SelfDefinedLibraryWindow::BuildControls() {
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {8, 4, 470, 52}, QStringLiteral("Formula"));
    // The name of a stored formula stands where the name field is; the field
    // lies over it while both are shown.
    Lbl_Links = Make<Label>(GroupBox4, "Lbl_Links", {10, 23, 64, 16});
    Lbl_Links->SetCaption(QString());
    Ed_Links = Make<MaskEdit>(GroupBox4, "Ed_Links", {10, 20, 64, 22});
    // The mask has six character positions, which limits the length of a name typed here.
    Ed_Links->SetEditMask(QStringLiteral("aaaaaa;0; "));
    label12 = Make<Label>(GroupBox4, "label12", {82, 23, 10, 16}, QStringLiteral("="));
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Links, Lbl_Links, label12}) w->setFont(BoldFont(w->font()));
    // The formula line is a child of the panel and not of GroupBox4, so the offset of the box, 8
    // and 4, is added to its place by hand. It is created after the box and therefore lies above
    // it. If the box is moved, these numbers must be changed with it.
    Ed_Formel = Make<Edit>(Pan_Oben, "Ed_Formel", {8 + 96, 4 + 20, 362, 22});
    Ed_Formel->setFont(BoldFont(Ed_Formel->font()));

    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {486, 4, 297, 52}, QStringLiteral("Result"));
    // The bevel is the visible frame of the result field and stands 2 pixels outside it on all
    // sides: it runs from 8 to 228 across, the field from 10 to 226. Both have to be moved or
    // resized together.
    Bevel1 = Make<Bevel>(GroupBox5, "Bevel1", {8, 18, 220, 26});
    Ed_Erg = Make<Edit>(GroupBox5, "Ed_Erg", {10, 20, 216, 22});
    Ed_Erg->setFrame(false);
    Ed_Erg->SetReadOnly(true);
    Ed_Erg->setFont(BoldFont(Ed_Erg->font()));
    Chb_rad = Make<CheckBox>(GroupBox5, "Chb_rad", {238, 22, 52, 18}, QStringLiteral("RAD"));

    Gb_Links = Make<GroupBox>(Pan_Oben, "Gb_Links", {8, 64, 465, 378}, QStringLiteral("Formula administration"));
    // Each row holds the address of a member pointer, so that the loop can store the new button in
    // the member itself. The captions are read as Latin-1, so other characters would come out
    // wrong.
    struct ButtonRow {
        Button** button;
        const char* name;
        const char* caption;
    };
    const ButtonRow formulaButtons[] = {{&Btn_Def_Formel, "Btn_Def_Formel", "&Define"},
                                        {&Btn_Bearbeiten, "Btn_Bearbeiten", "&Edit"},
                                        {&Btn_Form_Loeschen, "Btn_Form_Loeschen", "De&lete"},
                                        {&Btn_Form_Speichern, "Btn_Form_Speichern", "&Save"},
                                        {&Btn_Formel_Text, "Btn_Formel_Text", "Des&ignation"}};
    // With a height of 25 and a step of 30 the five buttons stand at 36, 66, 96, 126 and 156, the
    // first level with the top of the lists. They take no focus, so a click leaves it where it
    // was, for instance in the formula line, whose OnExit would clear the result.
    int top = 36;
    for (const ButtonRow& b : formulaButtons) {
        *b.button = Make<Button>(Gb_Links, b.name, {8, top, 88, 25}, QString::fromLatin1(b.caption));
        (*b.button)->setFocusPolicy(Qt::NoFocus);
        top += 30;
    }
    Lbl_1 = Make<Label>(Gb_Links, "Lbl_1", {104, 18, 80, 16}, QStringLiteral("Formula"));
    Lbl_2 = Make<Label>(Gb_Links, "Lbl_2", {352, 18, 80, 16}, QStringLiteral("Text"));
    // At this starting width the list ends at 453 and covers part of Lb_Formel_Text, which begins
    // at 352. The layouts that show both give this list a smaller width or move the texts to the
    // right.
    Lb_Formel = Make<ListBox>(Gb_Links, "Lb_Formel", {104, 36, 349, 300});
    Lb_Formel->SetTabWidth(55);
    Lb_Formel_Text = Make<ListBox>(Gb_Links, "Lb_Formel_Text", {352, 36, 103, 300});
    Lbl_Text_Unten = Make<Label>(Gb_Links, "Lbl_Text_Unten", {8, 348, 448, 16});
    Lbl_Text_Unten->SetCaption(QString());

    Gb_Rechts = Make<GroupBox>(Pan_Oben, "Gb_Rechts", {480, 64, 298, 378}, QStringLiteral("Defined variables"));
    Lbl_3 = Make<Label>(Gb_Rechts, "Lbl_3", {8, 18, 80, 16}, QStringLiteral("Variable"));
    Lbl_4 = Make<Label>(Gb_Rechts, "Lbl_4", {112, 18, 80, 16}, QStringLiteral("Value"));
    // Lbl_5 lies exactly on Lbl_4. The layouts that show this group box all hide Lbl_5; layout 5,
    // which lists the designations, changes the caption of Lbl_4 to "Text" instead.
    Lbl_5 = Make<Label>(Gb_Rechts, "Lbl_5", {112, 18, 80, 16}, QStringLiteral("Designation"));
    Lb_Variable = Make<ListBox>(Gb_Rechts, "Lb_Variable", {8, 36, 185, 274});
    // Values and variable texts have the same rectangle. No layout that shows Gb_Rechts shows both
    // lists: 4 and 6 keep the values, 5 keeps the texts, 2 and 3 hide both. A new layout with both
    // must give one of them another place.
    Lb_Wert = Make<ListBox>(Gb_Rechts, "Lb_Wert", {112, 36, 90, 274});
    Lb_Variable_Text = Make<ListBox>(Gb_Rechts, "Lb_Variable_Text", {112, 36, 90, 274});
    // The layout tables move these three buttons together under the one name "VariableButtons". A
    // fourth button would also have to be added to that group in ApplyLayout.
    const ButtonRow variableButtons[] = {{&Btn_Def, "Btn_Def", "Defi&ne"},
                                         {&Btn_Aendern, "Btn_Aendern", "C&hange"},
                                         {&Btn_Var_Loeschen, "Btn_Var_Loeschen", "Dele&te"}};
    top = 36;
    for (const ButtonRow& b : variableButtons) {
        *b.button = Make<Button>(Gb_Rechts, b.name, {197, top, 84, 25}, QString::fromLatin1(b.caption));
        (*b.button)->setFocusPolicy(Qt::NoFocus);
        top += 30;
    }
    // No layout hides these lines by themselves, so value and designation have a place below the
    // names even in layouts 2 and 3, where both lists are hidden.
    Label1 = Make<Label>(Gb_Rechts, "Label1", {8, 322, 70, 16}, QStringLiteral("Value:"));
    Lbl_Wert = Make<Label>(Gb_Rechts, "Lbl_Wert", {94, 322, 196, 16});
    Label2 = Make<Label>(Gb_Rechts, "Label2", {8, 346, 70, 16}, QStringLiteral("Designation:"));
    Lbl_Text = Make<Label>(Gb_Rechts, "Lbl_Text", {94, 346, 196, 16});
    for (Label* l : {Lbl_Wert, Lbl_Text, Lbl_Text_Unten}) {
        l->SetCaption(QString());
        l->setFont(BoldFont(l->font()));
    }
    for (ListBox* list : {Lb_Formel, Lb_Formel_Text, Lb_Variable, Lb_Wert, Lb_Variable_Text})
        list->setFont(BoldFont(list->font()));
    // The lists that only show values are grey.
    for (ListBox* list : {Lb_Formel_Text, Lb_Wert, Lb_Variable_Text})
        list->setStyleSheet(QStringLiteral("QListWidget { background-color: %1; }").arg(ToQColor(kTopicFaceColor).name()));

    // Integer division makes the middle 395. This button runs from 285 to 385 and the Close button
    // from 405 to 505, 10 pixels to either side of the middle.
    Btn_Berechnen = Make<Button>(Pan_Unten, "Btn_Berechnen", {kClientWidth / 2 - 110, 9, 100, 28},
                                 QStringLiteral("&Calculate"));
    Btn_Fertig = Make<Button>(Pan_Unten, "Btn_Fertig", {kClientWidth / 2 + 10, 9, 100, 28}, QStringLiteral("Cl&ose"));
    // This result ends a modal showing; the OnClick handler set in BindHandlers covers the case
    // where the window is not modal. Both are needed for the button to work in either case.
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 36, 11, 22, 22});
    Image3->SetHint(QStringLiteral("Help"));
    DrawTopicHelpGlyph(*Image3);
}

// Runs after BuildControls, because the menus are attached to the variable list, the formula list
// and the formula line. The window is passed as parent to all three menus.
void SelfDefinedLibraryWindow::BuildPopupMenus() {
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopVariable = Make<MenuItem>(PopupMenu1, "PopVariable", {}, QStringLiteral("Y"));
    PopVarSep = Make<MenuItem>(PopupMenu1, "PopVarSep", {}, QStringLiteral("-"));
    PopVarAendern = Make<MenuItem>(PopupMenu1, "PopVarAendern", {}, QStringLiteral("Change"));
    PopVarLoeschen = Make<MenuItem>(PopupMenu1, "PopVarLoeschen", {}, QStringLiteral("Delete"));
    Lb_Variable->SetPopupMenu(PopupMenu1);
    PopupMenu2 = new PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopFormText = Make<MenuItem>(PopupMenu2, "PopFormText", {}, QStringLiteral("Show text"));
    PopFormSep = Make<MenuItem>(PopupMenu2, "PopFormSep", {}, QStringLiteral("-"));
    PopFormBearbeiten = Make<MenuItem>(PopupMenu2, "PopFormBearbeiten", {}, QStringLiteral("Edit"));
    PopFormLoeschen = Make<MenuItem>(PopupMenu2, "PopFormLoeschen", {}, QStringLiteral("Delete"));
    Lb_Formel->SetPopupMenu(PopupMenu2);
    PopupMenu3 = new PopupMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    PopFormelSpeichern = Make<MenuItem>(PopupMenu3, "PopFormelSpeichern", {}, QStringLiteral("Save"));
    Ed_Formel->SetPopupMenu(PopupMenu3);
}

// Buttons, menu entries and popup entries for the same command share one handler, so a command
// behaves alike wherever it is started. An entry added to a menu does nothing until its event is
// named here. The recent libraries are not bound here, as their entries do not exist yet at this
// time.
void SelfDefinedLibraryWindow::BindHandlers() {
    using Handler = void (SelfDefinedLibraryWindow::*)(QObject*);
    // Stores in each listed event a small function that calls the member on this window and passes
    // the sender on, so a shared handler can still tell what was clicked. An event holds one
    // function: binding it a second time replaces the first.
    auto bind = [this](std::initializer_list<NotifyEvent*> events, Handler handler) {
        for (NotifyEvent* e : events) *e = [this, handler](QObject* s) { (this->*handler)(s); };
    };
    bind({&Btn_Berechnen->OnClick}, &SelfDefinedLibraryWindow::Btn_BerechnenClick);
    bind({&Btn_Def_Formel->OnClick, &Formeldefinieren1->OnClick}, &SelfDefinedLibraryWindow::Btn_Def_FormelClick);
    // The menu entry "Edit formula" edits as the Edit button does, so that no
    // enabled entry is without an action.
    bind({&Btn_Bearbeiten->OnClick, &Formelbearbeiten1->OnClick, &PopFormBearbeiten->OnClick},
         &SelfDefinedLibraryWindow::Btn_BearbeitenClick);
    bind({&Btn_Form_Loeschen->OnClick, &Formelloeschen1->OnClick, &PopFormLoeschen->OnClick},
         &SelfDefinedLibraryWindow::Btn_Form_LoeschenClick);
    bind({&Btn_Form_Speichern->OnClick, &Formelspeichern1->OnClick, &PopFormelSpeichern->OnClick},
         &SelfDefinedLibraryWindow::Btn_Form_SpeichernClick);
    bind({&Btn_Formel_Text->OnClick, &Formelbezeichnung1->OnClick, &PopFormText->OnClick},
         &SelfDefinedLibraryWindow::Btn_Formel_TextClick);
    bind({&Btn_Def->OnClick, &Variabledefinieren1->OnClick}, &SelfDefinedLibraryWindow::Btn_DefClick);
    bind({&Btn_Aendern->OnClick, &Variablendern1->OnClick, &PopVariable->OnClick, &PopVarAendern->OnClick},
         &SelfDefinedLibraryWindow::Btn_AendernClick);
    bind({&Btn_Var_Loeschen->OnClick, &Variableloeschen1->OnClick, &PopVarLoeschen->OnClick},
         &SelfDefinedLibraryWindow::Btn_Var_LoeschenClick);
    bind({&Einstellungen1->OnClick}, &SelfDefinedLibraryWindow::Einstellungen1Click);
    bind({&Lb_Formel->OnClick}, &SelfDefinedLibraryWindow::Lb_FormelClick);
    bind({&Lb_Variable->OnClick}, &SelfDefinedLibraryWindow::Lb_VariableClick);
    bind({&Lb_Variable->OnDblClick}, &SelfDefinedLibraryWindow::Lb_VariableDblClick);
    bind({&PopupMenu1->OnPopup}, &SelfDefinedLibraryWindow::PopupMenu1Popup);
    bind({&PopupMenu2->OnPopup}, &SelfDefinedLibraryWindow::PopupMenu2Popup);
    bind({&BeispielMathe1->OnClick}, &SelfDefinedLibraryWindow::BeispielMathe1Click);
    bind({&BeispielPhysik1->OnClick}, &SelfDefinedLibraryWindow::BeispielPhysik1Click);
    bind({&Formelausdrucken1->OnClick}, &SelfDefinedLibraryWindow::Formelausdrucken1Click);
    bind({&Variablenausdrucken1->OnClick}, &SelfDefinedLibraryWindow::Variablenausdrucken1Click);
    bind({&Neu1->OnClick}, &SelfDefinedLibraryWindow::Neu1Click);
    bind({&Oeffnen1->OnClick}, &SelfDefinedLibraryWindow::Oeffnen1Click);
    bind({&Speichernunter1->OnClick}, &SelfDefinedLibraryWindow::Speichernunter1Click);
    bind({&InZwischenablagekopieren1->OnClick}, &SelfDefinedLibraryWindow::InZwischenablagekopieren1Click);
    bind({&Fensterausdrucken1->OnClick}, &SelfDefinedLibraryWindow::Fensterausdrucken1Click);
    bind({&Hilfe1->OnClick, &Image3->OnClick}, &SelfDefinedLibraryWindow::Hilfe1Click);
    Btn_Fertig->OnClick = [this](QObject*) {
        // shown modally, the button's cancel result closes the window
        if (!Modal()) Close();
    };

    // The formula line: capitals, and a point for a typed comma while the
    // locale uses the point.
    Ed_Formel->OnChange = [this](QObject*) {
        // Setting the text can raise OnChange again; that second pass finds the text already in
        // capitals and returns, which ends the recursion. The cursor is saved because setting the
        // text moves it to the end: typing "a" in the middle of "2*+B" would otherwise throw the
        // user behind the B.
        const QString text = Ed_Formel->Text(), upper = UpperCase(text);
        if (upper == text) return;
        const int cursor = Ed_Formel->cursorPosition();
        Ed_Formel->SetText(upper);
        Ed_Formel->setCursorPosition(cursor);
    };
    Ed_Formel->OnKeyPress = [](QObject*, char16_t& key) {
        // The key is passed by reference, so the comma is exchanged before it is entered. While
        // DecimalComma is not 0, the comma stays as typed.
        if (key == u',' && DecimalComma == 0) key = u'.';
    };
    // Leaving the formula line empties the result, so an old result does not stay beside a formula
    // the user has turned away from.
    Ed_Formel->OnExit = [this](QObject*) { Ed_Erg->Clear(); };
    Ed_Links->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
    // These show values only and never keep the focus.
    const auto toTopPanel = [this](QObject*) {
        if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
    };
    Ed_Erg->OnEnter = toTopPanel;
    Lb_Wert->OnEnter = toTopPanel;
    Lb_Variable_Text->OnEnter = toTopPanel;
    Lb_Formel_Text->OnEnter = toTopPanel;
}

// The steps build on each other: the file name gives the five paths, the paths give the lists, and
// the lists must be in their boxes before the counts at the end decide which commands are enabled.
void SelfDefinedLibraryWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Gb_Links"), QStringLiteral("Gb_Rechts"), QStringLiteral("Groupbox4"),
                     QStringLiteral("Groupbox5"), QStringLiteral("Ed_Formel")});
    // The result field has no border of its own: its frame is around it.
    Ed_Erg->setStyleSheet(QStringLiteral("QLineEdit { border: none; }"));
    // "Datei 1" is the first of the four recent libraries FormClose writes, so the window opens
    // with the library used last. A blank entry, as on a first start, leads to the library in the
    // program folder. The name is shared state of the whole topic and must be set before the paths
    // are derived from it.
    FormulaLibraryFile = IniReadString(GlobalIni, QStringLiteral("Formelbibliothek"), QStringLiteral("Datei 1"));
    if (Trim(FormulaLibraryFile).isEmpty()) FormulaLibraryFile = ProgramFolder + QStringLiteral("/Formulas/Formbibl.fmv");
    SetLibraryCaption(FormulaLibraryFile);
    // A missing file is written anew from its empty list, so that a library
    // whose files were deleted is made again; a file that is there but is
    // refused as damaged stays as it is until the library is next written.
    // A file that cannot be made is told once; the others are still read.
    const std::array<QString, 5> paths = LibraryFilePaths(FormulaLibraryFile);
    LibraryLists lists;
    // Once set, this stops further attempts to write, not the reading. If the second and fourth
    // files are missing in a folder that cannot be written, the second gives the message, while
    // the fourth is still tried for reading and then passed over. The read must therefore stay
    // first in the condition below.
    bool makingFailed = false;
    for (std::size_t k = 0; k < paths.size(); ++k)
        if (!ReadLibraryFile(paths[k], lists[k]) && !QFileInfo::exists(ExistingPath(paths[k])) && !makingFailed)
            makingFailed = !SaveListFileChecked(paths[k], lists[k]);
    // The files are read one by one and may differ in length, but the lists belong together row by
    // row: a name, its value and its text share one index. They are padded before anything is
    // shown or selected by that index.
    PadLibraryLists(lists);
    SetLists(lists);
    BuildRecentLibraryMenu();
    // A layout number that is missing or not one of the seven shows the
    // layout written when the settings are made.
    std::int32_t layout = kDefaultLayout;
    // Examples: "5" and " 5 " give layout 5, while an empty entry, "x", "-1" and "7" give layout
    // 2. The default is assigned again in the failing case because a number out of range has
    // already replaced it. The upper limit 6 is written out here, so another entry in kLayouts
    // needs it raised as well.
    if (!TryStrToInt(Trim(IniReadString(GlobalIni, QStringLiteral("Formeleditor"), QStringLiteral("Darstellung"))),
                     layout) ||
        layout < 0 || layout > 6)
        layout = kDefaultLayout;
    ApplyLayout(layout);
    // An empty library leaves the commands for existing formulae or variables disabled; the two
    // lists are judged separately, so a library with variables but no formula enables the variable
    // commands alone.
    EnableFormulaCommands(Lb_Formel->Items().Count() > 0);
    EnableVariableCommands(Lb_Variable->Items().Count() > 0);
}

// Done at activation and not just once at creation, so the display and the scroll widths are
// renewed when the window becomes active again.
void SelfDefinedLibraryWindow::FormActivate() {
    ResetLibraryDisplay();
    UpdateScrollWidths();
}

void SelfDefinedLibraryWindow::FormPaint() { WriteStatusText(); }

void SelfDefinedLibraryWindow::FormClose(CloseAction& action) {
    // The keys count from 1 and the array from 0: "Datei 1" receives RecentLibraries[0], "Datei 4"
    // receives RecentLibraries[3]. Unused places are written as empty texts, which overwrites
    // older entries. The first key decides which library FormCreate opens next time.
    for (int n = 1; n <= 4; ++n)
        IniWriteString(GlobalIni, QStringLiteral("Formelbibliothek"), QStringLiteral("Datei ") + IntToStr(n),
                       RecentLibraries[std::size_t(n - 1)]);
    TopicWindow::FormClose(action);
    // The global pointer is cleared only if it still means this window, so closing one window does
    // not lose the pointer to another.
    if (gSelfDefinedLibraryWindow == this) gSelfDefinedLibraryWindow = nullptr;
}

LibraryLists SelfDefinedLibraryWindow::Lists() const {
    LibraryLists lists;
    // The order must match the indices kLibNames, kLibValues, kLibVariableTexts, kLibFormulae and
    // kLibFormulaTexts used in SetLists. With two boxes exchanged, reading the lists and putting
    // them back would swap their contents.
    ListBox* const boxes[] = {Lb_Variable, Lb_Wert, Lb_Variable_Text, Lb_Formel, Lb_Formel_Text};
    for (std::size_t k = 0; k < lists.size(); ++k) lists[k] = boxes[k]->Items().ToStringList();
    return lists;
}

// Replaces the contents of the five boxes and nothing more: no file is written, and commands and
// scroll widths stay as they were. The caller has to see to those, as FormCreate does with the two
// enabling calls.
void SelfDefinedLibraryWindow::SetLists(const LibraryLists& lists) {
    Lb_Variable->Items().Assign(SortedNames(lists[kLibNames]));
    Lb_Wert->Items().Assign(lists[kLibValues]);
    Lb_Variable_Text->Items().Assign(lists[kLibVariableTexts]);
    Lb_Formel->Items().Assign(lists[kLibFormulae]);
    Lb_Formel_Text->Items().Assign(lists[kLibFormulaTexts]);
}

void SelfDefinedLibraryWindow::ApplyLayout(int layout) {
    // The check comes before any change, so a wrong number leaves the present layout whole.
    if (layout < 0 || layout >= static_cast<int>(std::size(kLayouts))) return;
    // Shows again whatever the previous layout had hidden; the new entry then hides its own
    // controls. Only visibility is reset this way. Places, widths and captions stay from the
    // layout before until a setting replaces them, which is why layouts 4 and 6 set the caption
    // "Value" that layout 5 had changed to "Text".
    SetControlsVisible(true, {Gb_Links, Gb_Rechts, Lbl_1, Lbl_2, Lbl_3, Lbl_4, Lbl_5, Lb_Formel, Lb_Formel_Text,
                              Lb_Variable, Lb_Wert, Lb_Variable_Text, Btn_Def, Btn_Aendern, Btn_Var_Loeschen});
    auto apply = [this](const LayoutSetting& s) {
        std::vector<QWidget*> targets;
        // The string_view compares the characters; comparing the two pointers would depend on
        // where the compiler puts the literals. "VariableButtons" is no object name but stands for
        // three controls, so it has to be caught before the search by name.
        if (std::string_view(s.Control) == "VariableButtons") targets = {Btn_Def, Btn_Aendern, Btn_Var_Loeschen};
        else if (QWidget* w = Pan_Oben->findChild<QWidget*>(QString::fromLatin1(s.Control))) targets = {w};
        for (QWidget* w : targets) {
            // A setting changes one horizontal measure and keeps the present top or height, so the
            // vertical arrangement made by LayoutTopicForm survives a change of layout.
            if (s.Property == LayoutProperty::Left) w->move(s.Value, w->y());
            if (s.Property == LayoutProperty::Width) w->resize(s.Value, w->height());
            if (s.Property == LayoutProperty::Caption)
                if (auto* label = qobject_cast<Label*>(w)) label->SetCaption(QString::fromUtf16(s.Caption));
        }
    };
    const LayoutEntry& entry = kLayouts[layout];
    for (const char* name : entry.Hidden)
        if (QWidget* w = Pan_Oben->findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(false);
    // Layout 5 is layout 4 with the texts in place of the values.
    if (layout == 4 || layout == 5)
        for (const LayoutSetting& s : kLayout4Settings) apply(s);
    // The entry's own settings come last and so win over the shared ones. In layout 5, Lbl_4 first
    // gets "Value" from kLayout4Settings and then "Text" from its entry; in the reverse order the
    // heading would be wrong. Layout 4 has no settings of its own, so nothing more happens there.
    for (const LayoutSetting& s : entry.Settings) apply(s);
}

}  // namespace kv
