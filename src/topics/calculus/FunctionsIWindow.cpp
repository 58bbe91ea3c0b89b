// "Mathematical functions I": controls, menus, keyboard and focus.
#include "topics/calculus/FunctionsIWindow.h"

#include <QApplication>
#include <QFocusEvent>

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/styles/PointLabelsDialog.h"
#include "platform/base/Strings.h"
#include "platform/ui/HelpSystem.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/MarkerLineFields.h"
#include "topics/calculus/CapitalFormulaEdits.h"

namespace kv {

namespace {

constexpr int kHelpContext = 2100;
constexpr int kFormWidth = 776;
// Height of the window with and without the "Display" range; the frame
// above the menu is not part of it.
constexpr int kTallHeight = 548 - 31;
constexpr int kShortHeight = 408 - 31;
// The two tops of GroupBox1. The group is moved, not made invisible, so eventFilter compares its
// top with this value to learn whether the range is shown.
constexpr int kDisplayTopShown = 316;
constexpr int kDisplayTopHidden = 364;
// One mask shared by the twelve number edits; FormCreate sets it before it aligns their contents.
const QString kNumberMask = QStringLiteral("#99999,999;1; ");

// The caption names what the next click does, so callers pass the present state: true, for a range
// that is shown, gives "Hide form range".
QString DisplayCaption(bool hide) {
    return (hide ? QStringLiteral("Hide form range ") : QStringLiteral("Show form range ")) +
           QStringLiteral("\"Display\"");
}

}  // namespace

// The order of the build steps matters. The menus come first because the formula edits and the
// list box take their popup menus from them, and BindHandlers comes last because it dereferences
// the controls made before it. Whatever depends on stored settings waits for FormCreate.
FunctionsIWindow::FunctionsIWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QStringLiteral("Mathematical functions I"));
    HelpContext = kHelpContext;
    SetPosition(FormPosition::ScreenCenter);
    KeyPreview = true;
    SetColor(kTopicFaceColor);
    BuildMenus();
    // The tall height goes with the "Hide" caption that BuildMenus gives M_Darst; FormCreate then
    // sets both to the stored state through UpdateDisplayRange.
    SetBounds(0, 0, kFormWidth, kTallHeight);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    BuildFormulaControls();
    BuildDisplayControls();
    BindHandlers();
    // The first formula field is the active control when the window opens:
    // what the user types first is the first function.
    Ed_1->setFocus();
}

// Creates the main menu and the two popup menus and stores their items in the members. No handler
// is attached here; BindHandlers does that once the controls exist.
void FunctionsIWindow::BuildMenus() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    M_Schliessen = Make<MenuItem>(MainMenu1, "M_Schliessen", {}, QStringLiteral("&Close"));
    M_Formel = Make<MenuItem>(MainMenu1, "M_Formel", {}, QStringLiteral("&Formula"));
    M_Form_Speichern = Make<MenuItem>(M_Formel, "M_Form_Speichern", {}, QStringLiteral("Save formula"));
    M_Speichern_Aktuell = Make<MenuItem>(M_Form_Speichern, "M_Speichern_Aktuell", {}, QStringLiteral("in current form"));
    M_Speichern_Parameter =
        Make<MenuItem>(M_Form_Speichern, "M_Speichern_Parameter", {}, QStringLiteral("in parametric form"));
    M_Speichern_Polar = Make<MenuItem>(M_Form_Speichern, "M_Speichern_Polar", {}, QStringLiteral("in polar form"));
    M_Form_Loeschen = Make<MenuItem>(M_Formel, "M_Form_Loeschen", {}, QStringLiteral("Delete formula"));
    M_AlleFormeln = Make<MenuItem>(M_Formel, "M_AlleFormeln", {}, QStringLiteral("&All formulae"));

    M_Beispiele = Make<MenuItem>(MainMenu1, "M_Beispiele", {}, QStringLiteral("&Examples I"));
    Beispiell11 = Make<MenuItem>(M_Beispiele, "Beispiell11", {}, QStringLiteral("Example &1"));
    Beispiel21 = Make<MenuItem>(M_Beispiele, "Beispiel21", {}, QStringLiteral("Example &2"));
    Beispiel31 = Make<MenuItem>(M_Beispiele, "Beispiel31", {}, QStringLiteral("Example &3"));
    Beispiel41 = Make<MenuItem>(M_Beispiele, "Beispiel41", {}, QStringLiteral("Example &4 with marking"));
    Beispiel51 = Make<MenuItem>(M_Beispiele, "Beispiel51", {}, QStringLiteral("Example &5 coordinate values"));
    Beispiel61 = Make<MenuItem>(M_Beispiele, "Beispiel61", {}, QStringLiteral("Example &6 with objects"));
    BspBib_Laden = Make<MenuItem>(M_Beispiele, "BspBib_Laden", {}, QStringLiteral("Example - &Load formula library"));
    BspBib_LadenSpeichern = Make<MenuItem>(M_Beispiele, "BspBib_LadenSpeichern", {},
                                           QStringLiteral("Example - L&oad and save formula library"));

    M_Beispiele2 = Make<MenuItem>(MainMenu1, "M_Beispiele2", {}, QStringLiteral("E&xamples II"));
    M_Layout1 = Make<MenuItem>(M_Beispiele2, "M_Layout1", {}, QStringLiteral("Graph - Layout &1"));
    M_Layout2 = Make<MenuItem>(M_Beispiele2, "M_Layout2", {}, QStringLiteral("Graph - Layout &2"));
    M_Layout3 = Make<MenuItem>(M_Beispiele2, "M_Layout3", {}, QStringLiteral("Graph - Layout &3"));
    M_Layout4 = Make<MenuItem>(M_Beispiele2, "M_Layout4", {}, QStringLiteral("Graph - Layout &4"));

    M_Optionen = Make<MenuItem>(MainMenu1, "M_Optionen", {}, QStringLiteral("&Options"));
    // A first caption that matches the tall window of the constructor; UpdateDisplayRange replaces
    // it.
    M_Darst = Make<MenuItem>(M_Optionen, "M_Darst", {}, DisplayCaption(true));

    M_Drucken = Make<MenuItem>(MainMenu1, "M_Drucken", {}, QStringLiteral("&Print"));
    M_Vorschau = Make<MenuItem>(M_Drucken, "M_Vorschau", {}, QStringLiteral("Print preview"));
    M_Zwischenablage = Make<MenuItem>(M_Drucken, "M_Zwischenablage", {}, QStringLiteral("Copy to clipboard"));
    M_Fensterdruck = Make<MenuItem>(M_Drucken, "M_Fensterdruck", {}, QStringLiteral("Print window"));
    M_Hilfe = Make<MenuItem>(MainMenu1, "M_Hilfe", {}, QStringLiteral("&Help"));

    bsSkinPopupMenu1 = Make<PopupMenu>(this, "bsSkinPopupMenu1");
    Pop_Verwenden = Make<MenuItem>(bsSkinPopupMenu1, "Pop_Verwenden", {}, QStringLiteral("Use formula"));
    Pop_Trenner = Make<MenuItem>(bsSkinPopupMenu1, "Pop_Trenner", {}, QStringLiteral("-"));
    Pop_Loeschen = Make<MenuItem>(bsSkinPopupMenu1, "Pop_Loeschen", {}, QStringLiteral("Delete formula"));
    Pop_Speichern = Make<PopupMenu>(this, "Pop_Speichern");
    Pop_Form_Speichern = Make<MenuItem>(Pop_Speichern, "Pop_Form_Speichern", {}, QStringLiteral("Save formula"));
    Pop_Speichern_Aktuell =
        Make<MenuItem>(Pop_Form_Speichern, "Pop_Speichern_Aktuell", {}, QStringLiteral("in current form"));
    Pop_Speichern_Parameter =
        Make<MenuItem>(Pop_Form_Speichern, "Pop_Speichern_Parameter", {}, QStringLiteral("in parametric form"));
    Pop_Speichern_Polar = Make<MenuItem>(Pop_Form_Speichern, "Pop_Speichern_Polar", {}, QStringLiteral("in polar form"));

    // The save form travels in the tag of the six save items.
    for (MenuItem* item : {M_Speichern_Parameter, Pop_Speichern_Parameter})
        item->SetTag(static_cast<int>(SaveForm::Parametric));
    // The two "in current form" items are not tagged here; SaveForm::Current has the value 0.
    for (MenuItem* item : {M_Speichern_Polar, Pop_Speichern_Polar}) item->SetTag(static_cast<int>(SaveForm::Polar));
}

// Builds the upper part of the window: selector, formula edits, line samples, formula list and
// buttons. Row n of the edits and of the samples belongs to the same function, so their 31 pixel
// steps must stay equal.
void FunctionsIWindow::BuildFormulaControls() {
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, 768, 312});
    Pan_Oben->SetColor(kTopicFaceColor);
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 312, 768, 205});
    Pan_Unten->SetColor(kTopicFaceColor);
    Pan_Unten->SetBevelOuter(BevelCut::None);

    StaticText1 = Make<Label>(Pan_Oben, "StaticText1", {12, 8, 320, 16},
                              QStringLiteral("Functions that have to be displayed y = f(x)"));
    Rg_Auswahl = Make<RadioGroup>(Pan_Oben, "Rg_Auswahl", {8, 28, 84, 272}, QStringLiteral("---"));
    // The digit is made by adding n to the character '0', which works for one digit numbers only:
    // n = 8 gives "f8(x) =". More than nine edits would need a real number conversion.
    for (int n = 1; n <= kFunctionEditCount; ++n)
        Rg_Auswahl->Items().Add(u'f' + QString(QChar(u'0' + n)) + QStringLiteral("(x) ="));
    // Index 0 agrees with Ed_1, which the constructor gives the focus.
    Rg_Auswahl->SetItemIndex(0);

    // Addresses of the members, so that the loop can create an edit and store it in its named
    // member by index. This array and the names must have kFunctionEditCount entries in the same
    // order.
    Edit** edits[] = {&Ed_1, &Ed_2, &Ed_3, &Ed_4, &Ed_5, &Ed_6, &Ed_7, &Ed_8};
    static constexpr const char* kEditNames[] = {"Ed_1", "Ed_2", "Ed_3", "Ed_4", "Ed_5", "Ed_6", "Ed_7", "Ed_8"};
    // The last row, n = 7, starts at 46 + 217 = 263 and ends at 286, which still lies inside the
    // panel of height 312.
    for (int n = 0; n < kFunctionEditCount; ++n) {
        *edits[n] = Make<Edit>(Pan_Oben, kEditNames[n], {98, 46 + 31 * n, 330, 23});
        (*edits[n])->SetPopupMenu(Pop_Speichern);
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {436, 28, 66, 272}, QStringLiteral("Line"));
    Image** images[] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};
    static constexpr const char* kImageNames[] = {"Image1", "Image2", "Image3", "Image4",
                                                  "Image5", "Image6", "Image7", "Image8"};
    // The samples stay empty here; FormCreate draws the pens into them.
    for (int n = 0; n < kFunctionEditCount; ++n)
        *images[n] = Make<Image>(GroupBox2, kImageNames[n], {12, 24 + 31 * n, 42, 12});

    Gb_AlleFormeln = Make<GroupBox>(Pan_Oben, "Gb_AlleFormeln", {510, 28, 250, 226},
                                    QStringLiteral("Available functions f(x)"));
    Lb_Formeln = Make<ListBox>(Gb_AlleFormeln, "Lb_Formeln", {8, 20, 234, 198});
    Lb_Formeln->SetHint(QStringLiteral("Doubleclick to use formula"));
    // This menu acts on the stored formulas, whereas the edits carry Pop_Speichern. Its items are
    // shown or hidden each time it opens.
    Lb_Formeln->SetPopupMenu(bsSkinPopupMenu1);

    Btn_Graph = Make<Button>(Pan_Oben, "Btn_Graph", {510, 266, 120, 30}, QStringLiteral("&Graph"));
    Btn_Abbruch = Make<Button>(Pan_Oben, "Btn_Abbruch", {640, 266, 120, 30}, QStringLiteral("&Close"));
    // BindHandlers gives this button no click handler; it works through its modal result.
    Btn_Abbruch->SetModalResult(mrCancel);
    Image9 = Make<Image>(Pan_Oben, "Image9", {736, 4, 22, 22});
    Image9->SetHint(QStringLiteral("Help"));
    Canvas& glyph = Image9->Canvas();   // a question mark in a dark circle
    // The square is filled with the face colour first, so that the corners outside the circle
    // blend into the panel.
    glyph.Brush.SetColor(kTopicFaceColor);
    glyph.FillRect(0, 0, 22, 22);
    glyph.Brush.SetColor(clNavy);
    glyph.Pen.Color = clNavy;
    glyph.Ellipse(1, 1, 21, 21);
    // With a clear brush the text is drawn without a background box, which would otherwise cover
    // part of the circle.
    glyph.Brush.SetStyle(BrushStyle::Clear);
    glyph.Font.Color = clWhite;
    glyph.Font.Style = fsBold;
    glyph.Font.SetSize(10);
    // Half the text width is taken off the middle, 11, to centre the mark: a width of 8 starts it
    // at 7.
    glyph.TextOut(11 - glyph.TextWidth(QStringLiteral("?")) / 2, 3, QStringLiteral("?"));
    glyph.End();
}

// Builds the "Display" range. Its group box is a child of the window, not of Pan_Unten, so its top
// is in window coordinates, as UpdateDisplayRange and eventFilter expect.
void FunctionsIWindow::BuildDisplayControls() {
    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, kDisplayTopShown, 752, 172}, QStringLiteral("Display"));
    // Both helpers parent their control to GroupBox1, which therefore has to exist before they are
    // called.
    auto check = [this](const char* name, QRect bounds, const QString& caption) {
        CheckBox* box = Make<CheckBox>(GroupBox1, name, bounds, caption);
        box->SetColor(kTopicFaceColor);
        return box;
    };
    auto number = [this](const char* name, QRect bounds) { return Make<MaskEdit>(GroupBox1, name, bounds); };
    // Three columns: vertical lines, horizontal lines, points.
    static constexpr MarkerColumnPlaces kX{12, 150, 164, 76, {24, 56, 90}, {110, 124, 52, 16}, {164, 120, 76, 22}};
    // The horizontal positions are those of kX moved right by 242, for example 12 to 254 and 164
    // to 406; the row tops and sizes are the same.
    static constexpr MarkerColumnPlaces kY{254, 150, 406, 76, {24, 56, 90}, {352, 124, 52, 16}, {406, 120, 76, 22}};
    // The last argument group passes the addresses of the members, which receive the controls of
    // the column. NumberEdits, and with it BindHandlers, relies on these members being set.
    BuildMarkerColumn(GroupBox1, kX,
                      {{"Chb_Ger1", "Chb_Ger2", "Chb_Ger3"}, {"Line at x1 =", "Line at x2 =", "Mark range from x1 ="},
                       {"Ed_Vert1", "Ed_Vert2", "Ed_Vert3", "Ed_Vert4"}, "Lbl_Bis_X", "to x2 ="},
                      {{&Chb_Ger1, &Chb_Ger2, &Chb_Ger3}, {&Ed_Vert1, &Ed_Vert2, &Ed_Vert3, &Ed_Vert4}, &Lbl_Bis_X}, true);
    BuildMarkerColumn(GroupBox1, kY,
                      {{"Chb_Ger4", "Chb_Ger5", "Chb_Ger6"}, {"Line at y1 =", "Line at y2 =", "Mark range from y1 ="},
                       {"Ed_Hor1", "Ed_Hor2", "Ed_Hor3", "Ed_Hor4"}, "Lbl_Bis_Y", "to y2 ="},
                      {{&Chb_Ger4, &Chb_Ger5, &Chb_Ger6}, {&Ed_Hor1, &Ed_Hor2, &Ed_Hor3, &Ed_Hor4}, &Lbl_Bis_Y}, true);

    Chb_P1 = check("Chb_P1", {498, 24, 82, 20}, QStringLiteral("Point P1:"));
    Ed_P1X = number("Ed_P1X", {582, 22, 74, 22});
    Lbl_P1 = Make<Label>(GroupBox1, "Lbl_P1", {660, 25, 8, 16}, QStringLiteral(";"));
    Ed_P1Y = number("Ed_P1Y", {668, 22, 74, 22});
    Chb_P2 = check("Chb_P2", {498, 56, 82, 20}, QStringLiteral("Point P2:"));
    Ed_P2X = number("Ed_P2X", {582, 54, 74, 22});
    Lbl_P2 = Make<Label>(GroupBox1, "Lbl_P2", {660, 57, 8, 16}, QStringLiteral(";"));
    Ed_P2Y = number("Ed_P2Y", {668, 54, 74, 22});
    Chb_Werte = check("Chb_Werte", {498, 90, 200, 20}, QStringLiteral("Show coordinate values"));
    BitBtn1 = Make<BitBtn>(GroupBox1, "BitBtn1", {498, 118, 100, 28}, QStringLiteral("&Text"));
}

// Connects menus, buttons and edits to their routines. Commands offered in more than one place
// share a handler, so a change to a handler affects the main menu and the popup menu alike.
void FunctionsIWindow::BindHandlers() {
    M_Schliessen->OnClick = [this](QObject*) { Close(); };
    M_Formel->OnClick = [this](QObject* Sender) { M_FormelClick(Sender); };
    // The texts beside the marked points P1 and P2.
    BitBtn1->OnClick = [](QObject*) {
        // The dialog is reached through a global pointer, so it is created if needed before it is
        // shown.
        CreateFormIfNeeded(gPointLabelsDialog);
        ShowFormModal(gPointLabelsDialog, 1);
    };
    M_AlleFormeln->OnClick = [](QObject*) {
        // The listing of every saved formula; it brings this window's list up to date itself.
        CreateFormIfNeeded(gFormulaListingWindow);
        ShowFormModal(gFormulaListingWindow, 1);
    };
    // The six items of both menus share one handler, which receives the item as Sender and can
    // read the save form from its tag.
    for (MenuItem* item : {M_Speichern_Aktuell, M_Speichern_Parameter, M_Speichern_Polar, Pop_Speichern_Aktuell,
                           Pop_Speichern_Parameter, Pop_Speichern_Polar})
        item->OnClick = [this](QObject* Sender) { Btn_Form_SpeichernClick(Sender); };
    for (MenuItem* item : {M_Form_Loeschen, Pop_Loeschen}) {
        item->OnClick = [this](QObject* Sender) {
            Btn_Form_LoeschenClick(Sender);
            // Deleting changes the list, so the selection is put back on the first row, if there
            // is one, ready for the next command.
            SelectFirstEntry();
        };
    }
    Pop_Verwenden->OnClick = [this](QObject* Sender) { Lb_FormelnDblClick(Sender); };
    Lb_Formeln->OnDblClick = [this](QObject* Sender) { Lb_FormelnDblClick(Sender); };
    bsSkinPopupMenu1->OnPopup = [this](QObject* Sender) { bsSkinPopupMenu1Popup(Sender); };
    // Example 5 is missing from this list because it has a handler of its own, bound just below.
    for (MenuItem* item : {Beispiell11, Beispiel21, Beispiel31, Beispiel41, Beispiel61})
        item->OnClick = [this](QObject* Sender) { BeispielClick(Sender); };
    Beispiel51->OnClick = [this](QObject* Sender) { Beispiel51Click(Sender); };
    // The four layouts show example 5 in their look; the topic's styles come back afterwards.
    for (MenuItem* item : {M_Layout1, M_Layout2, M_Layout3, M_Layout4}) {
        item->OnClick = [](QObject* Sender) {
            // The order counts: the layout is applied first, and the styles are restored once that
            // call returns. FormCreate calls SaveTopicStyle beforehand.
            ApplyGraphLayout(Sender);
            RestoreTopicStyle();
        };
    }
    for (MenuItem* item : {BspBib_Laden, BspBib_LadenSpeichern})
        item->OnClick = [this](QObject* Sender) { BspBib_LadenClick(Sender); };
    M_Darst->OnClick = [this](QObject* Sender) { M_DarstClick(Sender); };
    M_Vorschau->OnClick = [](QObject*) {
        PrintReport({ReportForm::Results, kReportFunctionsIFormulas, 1});   // the report lists the saved formulas
    };
    M_Zwischenablage->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    M_Fensterdruck->OnClick = [this](QObject*) { PrintWindow(*this); };
    M_Hilfe->OnClick = [](QObject*) { HelpSystem::ShowContext(kHelpContext); };
    Image9->OnClick = [](QObject*) { HelpSystem::ShowContext(kHelpContext); };
    Btn_Graph->OnClick = [this](QObject* Sender) { Btn_DarstellenClick(Sender); };

    for (int n = 0; n < kFunctionEditCount; ++n) {
        Edit* edit = FormulaEdit(n);
        edit->OnEnter = [this](QObject* Sender) { FormulaEditEntered(Sender); };
        edit->OnClick = [this](QObject* Sender) { FormulaEditEntered(Sender); };
        // The key is passed by reference, so changing it here changes the character that reaches
        // the edit.
        edit->OnKeyPress = [](QObject*, char16_t& key) {
            // A comma becomes a point only while DecimalComma is 0; with any other value it is
            // kept as typed.
            if (key == u',' && DecimalComma == 0) key = u'.';
            // Formulas are kept in capitals, since the check knows the variable as "X" and the
            // listing rules test capital letters. The shift turns 'x' into 'X'; characters outside
            // a to z pass unchanged.
            if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - u'a' + u'A');
        };
        ShowFormulaInCapitals(edit);
    }
    for (MaskEdit* edit : NumberEdits()) {
        edit->OnEnter = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
        edit->OnClick = [](QObject* Sender) { SelectAllMaskEdit(Sender); };
        // The pointer is captured by value because the loop variable is gone by the time the edit
        // is left. Only the edit being left is aligned again.
        edit->OnExit = [edit](QObject*) { AlignMaskEditNumbers({edit}); };
    }
    // The filter sits on the single radio buttons, because they receive the focus events that
    // eventFilter looks for.
    for (int i = 0; i < Rg_Auswahl->Items().Count(); ++i) Rg_Auswahl->Buttons(i)->installEventFilter(this);
}

// Maps a function index to its edit. Callers that loop over 0 to 7 may use the result directly; an
// index from the radio group can be -1 and gives nullptr, which must be tested.
Edit* FunctionsIWindow::FormulaEdit(int n) const {
    Edit* const edits[] = {Ed_1, Ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8};
    return n >= 0 && n < kFunctionEditCount ? edits[n] : nullptr;
}

// Trimming makes an edit that holds nothing but blanks count as empty for AllFunctionsEmpty,
// FirstInvalidFunction and BuildFunctionLists, which test with isEmpty.
FunctionTexts FunctionsIWindow::FormulaTexts() const {
    FunctionTexts texts;
    for (int n = 0; n < kFunctionEditCount; ++n) texts[n] = Trim(FormulaEdit(n)->Text());
    return texts;
}

// The one list of number edits used for masks, alignment, handlers and the Enter key. A new number
// edit must be added here to get that behaviour.
std::vector<MaskEdit*> FunctionsIWindow::NumberEdits() const {
    return {Ed_Vert1, Ed_Vert2, Ed_Vert3, Ed_Vert4, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y, Ed_Hor1, Ed_Hor2, Ed_Hor3, Ed_Hor4};
}

// Sets the starting state once the controls exist. Several of these values are globals that
// outlive a window, such as ExampleObjectsLeft and the point labels, so they are set anew for each
// window.
void FunctionsIWindow::FormCreate() {
    ExampleObjectsLeft = 0;
    SetEditMasks(NumberEdits(), kNumberMask);
    AlignMaskEditNumbers(NumberEdits());
    GraphStyleIndex = 0;
    SaveTopicStyle();
    Image* const images[] = {Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8};
    // The loop index counts from 0 but the preview number from 1: Image1 gets 1 and Image8 gets 8.
    for (int n = 0; n < kFunctionEditCount; ++n) DrawPenPreview(*images[n], static_cast<std::uint8_t>(n + 1));
    // The flag is cleared before the store is loaded, so that the window starts with the user's
    // formulas and not in the example library state.
    exampleLibraryShown_ = false;
    PointLabel1 = QStringLiteral("P1");
    PointLabel2 = QStringLiteral("P2");
    // ShowAllFunctionsI is a number used as a switch: any value but 0 shows the range.
    UpdateDisplayRange(ShowAllFunctionsI != 0);
    LoadFormulaStore();
}

// Keeps caption, window height and group position in step. Changing one of them elsewhere would
// make the menu text or the focus rule in eventFilter disagree with what is seen.
void FunctionsIWindow::UpdateDisplayRange(bool shown) {
    M_Darst->SetCaption(DisplayCaption(shown));
    // The single border keeps the user from resizing the window; its height
    // changes only here.
    setFixedSize(kFormWidth, shown ? kTallHeight : kShortHeight);
    GroupBox1->SetTop(shown ? kDisplayTopShown : kDisplayTopHidden);
}

void FunctionsIWindow::FormActivate() {
    // An empty list has no row 0 to select, hence the count test. Otherwise each activation moves
    // the selection back to the first row.
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

void FunctionsIWindow::FormPaint() {
    // The main window's status bar names the topic; it is written when the
    // main window exists.
}

void FunctionsIWindow::FormClose(CloseAction& action) {
    // These switches are globals that outlive the window, so they are turned off here and do not
    // stay set after it closes.
    MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
    RunningPointMode = 0;
    // Free gives the window up instead of hiding it, so nothing may rely on its controls
    // afterwards.
    action = CloseAction::Free;
}

// Escape (27) closes the window and Enter (13) moves on from edit to edit. Setting the key to 0
// marks it as used. KeyPreview, set in the constructor, lets the window see keys ahead of the
// focused control.
void FunctionsIWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == 27) {
        key = 0;
        Close();
        // Nothing after Close may touch the window, since FormClose asks for it to be freed.
        return;
    }
    if (key != 13) return;
    QWidget* focus = QApplication::focusWidget();
    // Enter is taken over only in the formula and number edits. Elsewhere, or with no focused
    // widget, the key stays 13 and is left to the control that has the focus.
    bool inEdit = false;
    for (int n = 0; n < kFunctionEditCount; ++n) inEdit = inEdit || focus == FormulaEdit(n);
    for (MaskEdit* edit : NumberEdits()) inEdit = inEdit || focus == edit;
    if (!inEdit) return;
    key = 0;
    // The vertical order ends at Ed_Hor4, so Enter there goes round to the first formula instead
    // of on to the next control.
    if (focus == Ed_Hor4) Ed_1->SetFocus();
    else SelectNext(focus);
}

// Entering the selection group from the keyboard passes on to the first
// number edit: the group only tells which edit the formula commands use.
bool FunctionsIWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A mouse click has another focus reason and falls through, so a function can still be
        // picked with the mouse.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            // While the range is hidden the group is merely moved down and still counts as
            // visible, which is why its top is compared too. In that state the focus stays on the
            // radio button.
            if (Ed_Vert1->isVisibleTo(this) && GroupBox1->Top() == kDisplayTopShown) Ed_Vert1->SetFocus();
            // False lets the button process its own focus event as well.
            return false;
        }
    }
    return Form::eventFilter(watched, event);
}

// Makes the selector follow the edit in use, so that "Use formula" writes there. It is bound to
// both entering and clicking, because a click in an edit that already has the focus does not enter
// it again.
void FunctionsIWindow::FormulaEditEntered(QObject* Sender) {
    for (int n = 0; n < kFunctionEditCount; ++n) {
        if (Sender == FormulaEdit(n)) Rg_Auswahl->SetItemIndex(n);
    }
    UpdateEditPopups();
}

// The edits lose their save menu while the example library is shown and get it back afterwards.
// FormulaEditEntered calls this, so the menu is up to date when an edit is entered.
void FunctionsIWindow::UpdateEditPopups() {
    for (int n = 0; n < kFunctionEditCount; ++n) FormulaEdit(n)->SetPopupMenu(exampleLibraryShown_ ? nullptr : Pop_Speichern);
}

void FunctionsIWindow::M_FormelClick(QObject* Sender) {
    (void)Sender;
    // Set as the menu is opened, so the delete item follows the present number of entries without
    // the list having to report changes.
    M_Form_Loeschen->SetEnabled(Lb_Formeln->Items().Count() > 0);
}

void FunctionsIWindow::bsSkinPopupMenu1Popup(QObject* Sender) {
    (void)Sender;
    const bool entries = Lb_Formeln->Items().Count() > 0;
    if (!exampleLibraryShown_) {
        // Sets all three items in both directions, which also brings back the two that the library
        // branch hides.
        for (MenuItem* item : {Pop_Verwenden, Pop_Trenner, Pop_Loeschen}) item->SetVisible(entries);
    } else {
        // Deleting is not offered for entries of the example library, and the separator would have
        // nothing to divide.
        Pop_Trenner->SetVisible(false);
        Pop_Loeschen->SetVisible(false);
    }
}

void FunctionsIWindow::Lb_FormelnDblClick(QObject* Sender) {
    (void)Sender;
    const int index = Lb_Formeln->ItemIndex();
    // An index of -1 means no selected row; reading the list with it would be out of range.
    if (Lb_Formeln->Items().Count() == 0 || index < 0) return;
    // The stored formula replaces the whole text of the selected edit: with selector index 2 it
    // goes into Ed_3. Without a selection FormulaEdit returns nullptr and nothing happens.
    if (Edit* edit = FormulaEdit(Rg_Auswahl->ItemIndex())) edit->SetText(Lb_Formeln->Items()[index]);
}

void FunctionsIWindow::SelectFirstEntry() {
    if (Lb_Formeln->Items().Count() > 0) Lb_Formeln->SetItemIndex(0);
}

}  // namespace kv
