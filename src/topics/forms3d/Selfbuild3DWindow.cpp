// "3D-Selfbuild" topic window: controls, menus, its two modes and the entry
// commands Add, Replace, Delete, Delete all and New numbering.
#include "topics/forms3d/Selfbuild3DWindow.h"

#include <QLineEdit>
#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/SelfbuildState.h"

namespace kv {

namespace {

// Builds the Selfbuild window, fits it to lines or points and carries out the commands that edit
// its entries. An entry lives in three places under one index: the shared coordinate lists, the
// rows of the list box and EntryNumbers, and a command that adds or removes one must change all
// three together. The constructor makes the controls and binds the handlers; FormCreate then
// creates the lists and calls SetUpMode, which needs them. FormClose frees the lists after
// offering to save. The scene and the examples work on the same lists through Entries and
// SetEntries.
constexpr int kHelpContext = 5300;
constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
constexpr int kMsgDefined = 205, kMsgMaximum = 138;
// The argument of message 205 ("With these input values %s is defined !"):
// the message says that the input defines no segment.
const QString kNoSegment = QStringLiteral("no straight line segment");
// The message in Btn_UebernehmenClick spells this limit out as a text of its own, so the two must
// be changed together.
constexpr int kMaxEntries = 1000;
constexpr int kTabWidth = 170;
// Points need no second coordinate triple and no wide rows: 700 less 150 leaves a client width of
// 550.
constexpr int kLinesWidth = 700, kPointsNarrower = 150;
// RunExample sets the same two masks from its own literals, so a change here belongs there too.
// The leading # leaves room for a sign, which the range mask does not offer.
constexpr char16_t kCoordinateMask[] = u"#9999,999;1; ";
constexpr char16_t kRangeMask[] = u"9999,99;1; ";

// Addresses of the shared pointers rather than of the lists, because FormCreate creates the lists
// and FormClose frees them. The order is that of CoordinateEdits and of SelfbuildLists::Values: 0
// to 2 hold the start point or the single point, 3 to 5 the end point.
std::unique_ptr<QStringList>* const kLists[6] = {&SelfbuildX1, &SelfbuildY1, &SelfbuildZ1,
                                                 &SelfbuildX2, &SelfbuildY2, &SelfbuildZ2};

}  // namespace

// The order counts: BindHandlers follows pointers that BuildMenus and BuildInputs fill. Everything
// is laid out for lines here; the adaptation to points waits for SetUpMode.
Selfbuild3DWindow::Selfbuild3DWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form3"));
    SetCaption(QStringLiteral("3D - Selfbuild  I"));
    SetUpTopicWindow(*this, kHelpContext);
    BuildMenus();
    SetClientSize(kLinesWidth, 470);
    BuildInputs();
    BindHandlers();
}

// The object names are more than labels: ExampleClick recognises the six example items by them.
void Selfbuild3DWindow::BuildMenus() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Datei1 = Make<MenuItem>(MainMenu1, "Datei1", {}, QStringLiteral("&File"));
    Neu1 = Make<MenuItem>(Datei1, "Neu1", {}, QStringLiteral("New"));
    Oeffnen1 = Make<MenuItem>(Datei1, "Oeffnen1", {}, QStringLiteral("Open"));
    Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
    N1 = Make<MenuItem>(Datei1, "N1", {}, QStringLiteral("-"));
    Beenden1 = Make<MenuItem>(Datei1, "Beenden1", {}, QStringLiteral("Exit"));
    Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
    Beispiel11 = Make<MenuItem>(Beispiele1, "Beispiel11", {}, QStringLiteral("Example &1"));
    Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
    Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example &3"));
    // Stands between the line examples and the point examples. SetUpMode hides one of the groups,
    // and this separator with it.
    N3 = Make<MenuItem>(Beispiele1, "N3", {}, QStringLiteral("-"));
    Beispiel41 = Make<MenuItem>(Beispiele1, "Beispiel41", {}, QStringLiteral("Example &1"));
    Beispiel51 = Make<MenuItem>(Beispiele1, "Beispiel51", {}, QStringLiteral("Example &2"));
    Beispiel61 = Make<MenuItem>(Beispiele1, "Beispiel61", {}, QStringLiteral("Example &3"));
    BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, QStringLiteral("E&xamples II"));
    GraphAutosimulation1 =
        Make<MenuItem>(BeispieleII1, "GraphAutosimulation1", {}, QStringLiteral("Graph - &Simulation"));
    // The numbers in these names skip some values, so LayoutClick goes by the position in
    // GraphLayouts and not by the name.
    static constexpr const char* kLayoutNames[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                                    "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
    // Must make as many items as kLayouts has rows, because LayoutClick uses the position as an
    // index into that table.
    for (int k = 0; k < 8; ++k)
        GraphLayouts.push_back(Make<MenuItem>(BeispieleII1, kLayoutNames[k], {},
                                              QStringLiteral("Graph - Layout &") + QString::number(k + 1)));
    Drucken1 = Make<MenuItem>(MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    Ausdrucken1 = Make<MenuItem>(Drucken1, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    Kopieren1 = Make<MenuItem>(Drucken1, "Kopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterdrucken1 = Make<MenuItem>(Drucken1, "Fensterdrucken1", {}, QStringLiteral("Print window"));
    Hilfe1 = Make<MenuItem>(MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));

    // Serves open and save dialogs alike, as both have a Filter. The extension sbf gives
    // "Selfbuild files *.sbf|*.sbf": the shown text, a bar, then the pattern.
    const auto fileDialog = [this](auto* dialog, const char* ext) {
        const QString e = QString::fromLatin1(ext);
        dialog->Filter = QStringLiteral("Selfbuild files *.") + e + QStringLiteral("|*.") + e;
        return dialog;
    };
    // The dialogs numbered 1 are for line files, those numbered 2 for point files.
    OpenDialog1 = fileDialog(new OpenDialog(this), "sbf");
    OpenDialog2 = fileDialog(new OpenDialog(this), "sbp");
    SaveDialog1 = fileDialog(new SaveDialog(this), "sbf");
    SaveDialog2 = fileDialog(new SaveDialog(this), "sbp");
    OpenDialog1->Title = OpenDialog2->Title = QStringLiteral("Open Selfbuild file");
    SaveDialog1->FileName = QStringLiteral("*.sbf");
    SaveDialog2->FileName = QStringLiteral("*.sbp");
}

// Places the controls for the wide lines window with both coordinate rows and the point controls.
// SetUpMode then takes away what its mode does not use.
void Selfbuild3DWindow::BuildInputs() {
    QWidget* c = Client();
    Pan_Oben = Make<Panel>(c, "Pan_Oben", {0, 0, kLinesWidth, 416});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetColor(kTopicFaceColor);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 684, 84}, QStringLiteral("Coordinates"));
    // Pointers to the member pointers, so that one loop can create the controls and store them in
    // their members. The arrays must keep the same order.
    Label** labels[6] = {&Lbl_X1, &Lbl_Y1, &Lbl_Z1, &Lbl_X2, &Lbl_Y2, &Lbl_Z2};
    MaskEdit** edits[6] = {&Ed_X_1, &Ed_Y_1, &Ed_Z_1, &Ed_X_2, &Ed_Y_2, &Ed_Z_2};
    static constexpr const char* kLabelNames[6] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1", "Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
    static constexpr const char* kEditNames[6] = {"Ed_X_1", "Ed_Y_1", "Ed_Z_1", "Ed_X_2", "Ed_Y_2", "Ed_Z_2"};
    for (int k = 0; k < 6; ++k) {
        // Three columns and two rows: k = 4 is column 1, row 1, which gives left 160 and top 52
        // for Y2, with its edit at 192.
        const int left = 10 + 150 * (k % 3), top = 22 + 30 * (k / 3);
        *labels[k] = Make<Label>(GroupBox1, kLabelNames[k], {left, top + 4, 30, 16});
        *edits[k] = Make<MaskEdit>(GroupBox1, kEditNames[k], {left + 32, top, 90, 22});
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 92, 684, 84}, QStringLiteral("Display"));
    Chb_Koord_Selbstdef =
        Make<CheckBox>(GroupBox2, "Chb_Koord_Selbstdef", {10, 24, 124, 20}, QStringLiteral("Coordinate range"));
    Ed_Koordmax = Make<MaskEdit>(GroupBox2, "Ed_Koordmax", {136, 22, 70, 22});
    Chb_NeuNum = Make<CheckBox>(GroupBox2, "Chb_NeuNum", {230, 24, 200, 20},
                                QStringLiteral("New numbering automatically"));
    Lbl_Punkt = Make<Label>(GroupBox2, "Lbl_Punkt", {12, 56, 62, 16}, QStringLiteral("Point size:"));
    Sp_Punkt = Make<SpinEdit>(GroupBox2, "Sp_Punkt", {76, 52, 44, 22});
    Sp_Punkt->SetMinValue(1);
    Sp_Punkt->SetMaxValue(5);
    Sp_Punkt->SetIncrement(1);
    Sp_Punkt->SetValue(3);
    // The spin box wraps a line edit; the search guards against finding none.
    if (auto* text = Sp_Punkt->findChild<QLineEdit*>()) text->setReadOnly(true);   // changed by its arrows only
    Chb_Text = Make<CheckBox>(GroupBox2, "Chb_Text", {136, 54, 110, 20}, QStringLiteral("Mark points"));
    Chb_Koord = Make<CheckBox>(GroupBox2, "Chb_Koord", {256, 54, 140, 20}, QStringLiteral("Show coordinates"));

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 180, 684, 232}, QStringLiteral("Entries"));
    Lb_Koord = Make<ListBox>(GroupBox3, "Lb_Koord", {8, 20, 545, 204});
    Button** buttons[5] = {&Btn_Uebernehmen, &Btn_Ersetzen, &Btn_Loeschen, &Btn_Alles_Loesch, &Btn_NeuNUm};
    static constexpr const char* kButtonNames[5] = {"Btn_Uebernehmen", "Btn_Ersetzen", "Btn_Loeschen",
                                                    "Btn_Alles_Loesch", "Btn_NeuNUm"};
    static constexpr const char16_t* kButtonCaptions[5] = {u"&Add", u"&Replace", u"&Delete", u"Delete &all",
                                                           u"&New numbering"};
    // The buttons stand 34 apart: the first has its top at 20, the fifth at 156.
    for (int k = 0; k < 5; ++k)
        *buttons[k] = Make<Button>(GroupBox3, kButtonNames[k], {576, 20 + 34 * k, 100, 26},
                                   QString::fromUtf16(kButtonCaptions[k]));
    // These two are hidden at once and serve only as the store of the mode: SetUpMode and the
    // examples check one of them, and LinesMode reads it.
    Rb_Linien = Make<RadioButton>(GroupBox3, "Rb_Linien", {0, 0, 10, 10}, QStringLiteral("Lines"));
    Rb_Punkte = Make<RadioButton>(GroupBox3, "Rb_Punkte", {0, 0, 10, 10}, QStringLiteral("Points"));
    Rb_Linien->hide();
    Rb_Punkte->hide();

    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, 422, kLinesWidth, 48});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetColor(kTopicFaceColor);
    Btn_Graph = Make<BitBtn>(Pan_Unten, "Btn_Graph", {316, 10, 110, 28}, QStringLiteral("&Graph"));
    Btn_Abbruch = Make<BitBtn>(Pan_Unten, "Btn_Abbruch", {461, 10, 110, 28}, QStringLiteral("Cl&ose"));
    // This button has no click handler; its modal result is what ends the window.
    Btn_Abbruch->SetModalResult(mrAbort);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kLinesWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
}

// Runs last in the constructor. The handlers capture this, which is fine for controls owned by the
// window itself.
void Selfbuild3DWindow::BindHandlers() {
    Neu1->OnClick = [this](QObject* s) { Neu1Click(s); };
    Oeffnen1->OnClick = [this](QObject* s) { Oeffnen1Click(s); };
    Speichern1->OnClick = [this](QObject* s) { Speichern1Click(s); };
    // Goes through FormClose like the other ways out, so changed entries are still offered for
    // saving.
    Beenden1->OnClick = [this](QObject*) { Close(); };
    for (MenuItem* item : {Beispiel11, Beispiel21, Beispiel31, Beispiel41, Beispiel51, Beispiel61})
        item->OnClick = [this](QObject* s) { ExampleClick(s); };
    GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    for (MenuItem* item : GraphLayouts) item->OnClick = [this](QObject* s) { LayoutClick(s); };
    Ausdrucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
    Kopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Image3->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
    Btn_Ersetzen->OnClick = [this](QObject* s) { Btn_ErsetzenClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Alles_Loesch->OnClick = [this](QObject* s) { Btn_Alles_LoeschClick(s); };
    Btn_NeuNUm->OnClick = [this](QObject* s) { Btn_NeuNUmClick(s); };
    Chb_NeuNum->OnClick = [this](QObject* s) { Chb_NeuNumClick(s); };
    Chb_Text->OnClick = [this](QObject* s) { Chb_TextClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    // The range field shares the handlers of the six coordinate fields: align on leaving, select
    // all on a click, move on with Enter.
    std::vector<MaskEdit*> numbers = CoordinateEdits();
    numbers.push_back(Ed_Koordmax);
    for (MaskEdit* e : numbers) {
        e->OnExit = [this](QObject* s) { NumberEditExit(s); };
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { EditKeyDown(s, k, sh); };
    }
}

// The order is a contract: EditValues numbers its texts by it, and the commands store text k in
// kLists[k].
std::vector<MaskEdit*> Selfbuild3DWindow::CoordinateEdits() const { return {Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_X_2, Ed_Y_2, Ed_Z_2}; }

bool Selfbuild3DWindow::LinesMode() const { return Rb_Linien->Checked(); }

// Puts the window into its starting state. The coordinate lists are shared globals, so fresh ones
// replace whatever an earlier window left.
void Selfbuild3DWindow::FormCreate() {
    LayoutTopicForm(this, 0, 0, 0,
                    {"GroupBox1", "GroupBox2", "GroupBox3", "Chb_NeuNum", "Ed_X_1", "Ed_Y_1", "Ed_Z_1", "Ed_X_2",
                     "Ed_Y_2", "Ed_Z_2", "Lb_Koord"});
    SelfbuildFileName.clear();
    SelfbuildModified = SelfbuildFileKnown = ExampleScaling = LayoutVariant = BlackBackground = 0;
    SelfbuildBaseCircleOnly = 0;
    // Must come before SetUpMode, which clears the lists through these pointers without testing
    // them.
    for (std::unique_ptr<QStringList>* list : kLists) *list = std::make_unique<QStringList>();
    SetEditMasks(CoordinateEdits(), QString::fromUtf16(kCoordinateMask));
    // The mask goes in before the text, and the alignment follows once the text is there.
    SetEditMasks({Ed_Koordmax}, QString::fromUtf16(kRangeMask));
    Ed_Koordmax->SetText(QStringLiteral("5"));
    AlignMaskEditNumbers({Ed_Koordmax});
    Chb_Koord->Hide();
    SetUpMode();
}

// Fits the window to SelfbuildPoints3D. Most sizes are changed relative to the current ones, so it
// may run only once on a freshly built window: a second run would shrink the window again.
void Selfbuild3DWindow::SetUpMode() {
    const bool points = SelfbuildPoints3D != 0;
    (points ? Rb_Punkte : Rb_Linien)->SetChecked(true);
    if (points) {
        Lb_Koord->SetWidth(345);
        for (Button* b : {Btn_Uebernehmen, Btn_Ersetzen, Btn_Loeschen, Btn_Alles_Loesch, Btn_NeuNUm}) b->SetLeft(396);
        // The client area shrinks before Image3 is placed, since that position is taken from the
        // new width: 550 gives a left edge of 510.
        SetClientSize(ClientWidth() - kPointsNarrower, ClientHeight());
        for (QWidget* w : std::initializer_list<QWidget*>{Pan_Oben, Pan_Unten})
            w->resize(w->width() - kPointsNarrower, w->height());
        for (GroupBox* g : {GroupBox1, GroupBox2, GroupBox3}) g->SetWidth(g->Width() - kPointsNarrower);
        Btn_Graph->SetLeft(166);
        Btn_Abbruch->SetLeft(311);
        Image3->SetLeft(ClientWidth() - 40);
        // no end point row: the boxes below move up into its room
        constexpr int kEndRow = 28;
        // With the sizes from BuildInputs, the first box goes from 84 to 56 high and the third
        // moves up from 180 to 152. The third box grows from 232 to 260, so its lower edge stays
        // at 412.
        GroupBox1->SetHeight(GroupBox1->Height() - kEndRow);
        GroupBox2->SetTop(GroupBox2->Top() - kEndRow);
        GroupBox3->SetTop(GroupBox3->Top() - kEndRow);
        GroupBox3->SetHeight(GroupBox3->Height() + kEndRow);
        Lb_Koord->SetHeight(Lb_Koord->Height() + kEndRow);
        // The line examples go, and so does the whole second examples menu, because the layouts
        // and the simulation in it show the house, which is built of lines.
        SetMenuItemsVisible(false, {Beispiel11, Beispiel21, Beispiel31, N3});
        BeispieleII1->SetVisible(false);
    } else {
        SetMenuItemsVisible(false, {Beispiel41, Beispiel51, Beispiel61, N3});
        // no point controls: the list takes the room of their row
        constexpr int kPointRow = 28;
        // The same exchange as for points, but the room comes from the second box: it drops to 56
        // high, and the entries box again ends at 412.
        GroupBox2->SetHeight(GroupBox2->Height() - kPointRow);
        GroupBox3->SetTop(GroupBox3->Top() - kPointRow);
        GroupBox3->SetHeight(GroupBox3->Height() + kPointRow);
        Lb_Koord->SetHeight(Lb_Koord->Height() + kPointRow);
    }
    // List box, numbers and lists are emptied together, so that no row is without its coordinates.
    Lb_Koord->Clear();
    EntryNumbers.clear();
    for (std::unique_ptr<QStringList>* list : kLists) (*list)->clear();
    for (MaskEdit* e : CoordinateEdits()) e->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers(CoordinateEdits());
    const QStringList pointLabels{QStringLiteral("X:"), QStringLiteral("Y:"), QStringLiteral("Z:")};
    const QStringList lineLabels{QStringLiteral("X1:"), QStringLiteral("Y1:"), QStringLiteral("Z1:"),
                                 QStringLiteral("X2:"), QStringLiteral("Y2:"), QStringLiteral("Z2:")};
    Label* labels[6] = {Lbl_X1, Lbl_Y1, Lbl_Z1, Lbl_X2, Lbl_Y2, Lbl_Z2};
    // There are only three point labels. For k from 3 on, value() returns an empty text where the
    // index operator would reach past the end.
    for (int k = 0; k < 6; ++k) labels[k]->SetCaption(points ? pointLabels.value(k) : lineLabels[k]);
    SetControlsVisible(!points, {Lbl_X2, Lbl_Y2, Lbl_Z2, Ed_X_2, Ed_Y_2, Ed_Z_2});
    SetControlsVisible(points, {Lbl_Punkt, Sp_Punkt, Chb_Text});
    // Showing coordinates is offered only for points, and only while marking is ticked;
    // Chb_TextClick keeps to the same rule afterwards.
    Chb_Koord->SetVisible(points && Chb_Text->Checked());
    // There are no entries yet, so only Add stays usable of the entry buttons.
    SetControlsEnabled({Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_NeuNUm}, {}, false);
}

void Selfbuild3DWindow::FormActivate() {
    ShowTopicStatus(QStringLiteral(" 3D - Selfbuild"));
    Lb_Koord->SetTabWidth(kTabWidth);
    // The panel can take the focus because BuildInputs gave it a focus policy, so no number field
    // is selected at the start.
    if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// Never objects here: whether the window may close is decided in FormClose, where a failed save
// can still stop it.
bool Selfbuild3DWindow::FormCloseQuery() { return true; }

// The offer to save must come before the lists are freed, since the entries to be written are in
// them.
void Selfbuild3DWindow::FormClose(CloseAction& action) {
    // Entries the user wanted to keep stay in the open window when their
    // save failed.
    if (!OfferSaveChanges()) {
        action = CloseAction::None;
        return;
    }
    for (std::unique_ptr<QStringList>* list : kLists) list->reset();
    action = CloseAction::Free;
}

void Selfbuild3DWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    // Marks the key as used before the window closes.
    key = 0;
    Close();
}

// Enter moves to the next control, and from the last end coordinate back to the first field, so
// that segments can be typed one after the other.
void Selfbuild3DWindow::EditKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift) {
    (void)Shift;
    if (Key != kKeyEnter) return;
    // the key goes on to the edit
    if (Sender == Ed_Z_2) Ed_X_1->SetFocus();
    else if (auto* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

void Selfbuild3DWindow::NumberEditExit(QObject* Sender) {
    if (auto* e = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({e});
}

void Selfbuild3DWindow::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(kHelpContext);
}

// --- the entries ----------------------------------------------------------------------

SelfbuildLists Selfbuild3DWindow::Entries() const {
    // Returns the six lists as one value. A list that does not exist, as after FormClose, is left
    // empty in the result instead of being followed.
    SelfbuildLists lists;
    for (std::size_t k = 0; k < 6; ++k) {
        if (*kLists[k]) lists.Values[k] = **kLists[k];
    }
    return lists;
}

// Replaces the coordinates only, creating missing lists. The list box and EntryNumbers still show
// the old entries until ShowEntries is called.
void Selfbuild3DWindow::SetEntries(const SelfbuildLists& lists) {
    for (std::size_t k = 0; k < 6; ++k) {
        if (!*kLists[k]) *kLists[k] = std::make_unique<QStringList>();
        **kLists[k] = lists.Values[k];
    }
}

// Rebuilds the rows and EntryNumbers from the lists, so that numbers and positions agree again:
// three entries get 0, 1, 2. It sets no selection; callers that need one set it afterwards.
void Selfbuild3DWindow::ShowEntries(SelfbuildTextKind kind) {
    const SelfbuildLists lists = Entries();
    Lb_Koord->Items().Assign(SelfbuildEntryTexts(lists, LinesMode(), kind));
    EntryNumbers.clear();
    for (int k = 0; k < lists.Count(); ++k) EntryNumbers.append(k);
}

// Brings the buttons into line with the list box. New numbering is offered only while the
// automatic one is off, and the first entry becomes the selected one.
void Selfbuild3DWindow::UpdateEntryButtons() {
    if (Lb_Koord->Items().Count() == 0) {
        SetControlsEnabled({Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_NeuNUm}, {}, false);
        return;
    }
    SetControlsEnabled({Btn_Uebernehmen, Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}, {}, true);
    Btn_NeuNUm->SetEnabled(!Chb_NeuNum->Checked());
    Lb_Koord->SetItemIndex(0);
}

// Reads six texts for a segment and three for a point, stripped of the blanks the mask leaves. For
// points the last three lists therefore never receive anything from Add or Replace.
QStringList Selfbuild3DWindow::EditValues() const {
    QStringList values;
    const std::size_t used = LinesMode() ? 6 : 3;
    const std::vector<MaskEdit*> edits = CoordinateEdits();
    for (std::size_t k = 0; k < used; ++k) values.append(StripBlanks(edits[k]->Text()));
    return values;
}

// A segment whose end point is its start point defines no line, whatever
// the three coordinates are: (1|2|3) to (1|2|3) is refused as well as
// (2|2|2) to (2|2|2). The coordinates are compared as numbers, so that
// texts of one value compare equal.
bool Selfbuild3DWindow::SameStartAndEnd() const {
    const MaskEdit* const start[] = {Ed_X_1, Ed_Y_1, Ed_Z_1};
    const MaskEdit* const end[] = {Ed_X_2, Ed_Y_2, Ed_Z_2};
    for (std::size_t k = 0; k < 3; ++k) {
        const QString a = StripBlanks(start[k]->Text()), b = StripBlanks(end[k]->Text());
        long double va = 0, vb = 0;
        // Only if both texts convert are the values compared; otherwise the texts themselves are.
        // So 01 and 1 count as equal, though the texts differ.
        const bool numbers = TryStrToFloat(a, va) && TryStrToFloat(b, vb);
        // One differing coordinate is enough for a valid segment, so (1|2|3) to (1|2|4) passes at
        // the third step.
        if (numbers ? va != vb : a != b) return false;
    }
    return true;
}

// Checks first and changes afterwards: a refused segment or a full list leaves entries, numbers
// and the modified mark untouched.
void Selfbuild3DWindow::Btn_UebernehmenClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(CoordinateEdits());
    if (LinesMode() && SameStartAndEnd()) {
        ShowCatalogueMessage(kMsgDefined, {kNoSegment}, MsgDlgType::Error);
        return;
    }
    const int before = Lb_Koord->Items().Count();
    // With 999 entries one more is accepted; with 1000 it is refused.
    if (before >= kMaxEntries) {
        ShowCatalogueMessage(kMsgMaximum, {QStringLiteral("1000")}, MsgDlgType::Error);
        return;
    }
    SelfbuildModified = 1;
    SetControlsEnabled({Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch}, {}, true);
    // Renumbering makes sense from the second entry on, so the count before the addition is
    // tested.
    if (!Chb_NeuNum->Checked() && before > 0) Btn_NeuNUm->SetEnabled(true);
    const QStringList values = EditValues();
    SelfbuildLists entry;
    // A list set holding just the new entry, which is why the text is built for index 0 while the
    // number passed on is the count before: the third entry gets number 2.
    entry.Append(values);
    Lb_Koord->Items().Add(SelfbuildEntryText(entry, 0, before, LinesMode(), SelfbuildTextKind::Numbered));
    EntryNumbers.append(before);
    // Runs over the values and not over the lists, so a point touches only the first three.
    for (qsizetype k = 0; k < values.size(); ++k) (*kLists[static_cast<std::size_t>(k)])->append(values[k]);
    Lb_Koord->SetItemIndex(Lb_Koord->Items().Count() - 1);
    Pan_Oben->setFocus();
}

// Overwrites the selected entry in place with the values of the fields. Position and number stay,
// and the other rows are not rebuilt.
void Selfbuild3DWindow::Btn_ErsetzenClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(CoordinateEdits());
    if (LinesMode() && SameStartAndEnd()) {
        ShowCatalogueMessage(kMsgDefined, {kNoSegment}, MsgDlgType::Error);
        return;
    }
    SelfbuildModified = 1;
    const int index = Lb_Koord->ItemIndex();
    if (index < 0 || index >= Lb_Koord->Items().Count()) return;
    const QStringList values = EditValues();
    SelfbuildLists entry;
    entry.Append(values);
    // The number comes from EntryNumbers and not from the row, as the two can differ after a
    // deletion: row 1 may carry number 2 and keeps it.
    Lb_Koord->Items().Put(index, SelfbuildEntryText(entry, 0, EntryNumbers.value(index), LinesMode(),
                                                    SelfbuildTextKind::Numbered));
    for (qsizetype k = 0; k < values.size(); ++k) {
        QStringList& list = **kLists[static_cast<std::size_t>(k)];
        if (index < list.size()) list[index] = values[k];
    }
    Lb_Koord->SetItemIndex(index);
}

void Selfbuild3DWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    SelfbuildModified = 1;
    AlignMaskEditNumbers(CoordinateEdits());
    const int count = Lb_Koord->Items().Count();
    if (count == 1) SetControlsEnabled({Btn_Loeschen, Btn_Ersetzen, Btn_Alles_Loesch, Btn_NeuNUm}, {}, false);
    const int index = Lb_Koord->ItemIndex();
    if (count == 0 || index < 0 || index >= count) return;
    // For points the last three lists are empty, so the size is tested before each removal.
    for (std::unique_ptr<QStringList>* list : kLists) {
        if (index < (*list)->size()) (*list)->removeAt(index);
    }
    Lb_Koord->Items().Delete(index);
    // The remaining rows keep their numbers: 0, 1, 2 without the middle one leaves 0, 2. With
    // automatic numbering ticked, ShowEntries then makes that 0, 1.
    EntryNumbers.removeAt(index);
    if (Chb_NeuNum->Checked()) ShowEntries(SelfbuildTextKind::Renumbered);
    // Selects the entry before the deleted one: after row 3 that is row 2, and after row 0 it is
    // the new row 0.
    if (Lb_Koord->Items().Count() > 0) Lb_Koord->SetItemIndex(std::max(0, index - 1));
}

// Also the first step of loading an example. It expects the lists to exist, and it marks the
// entries as modified even when called from there.
void Selfbuild3DWindow::Btn_Alles_LoeschClick(QObject* Sender) {
    (void)Sender;
    SelfbuildModified = 1;
    for (std::unique_ptr<QStringList>* list : kLists) (*list)->clear();
    Lb_Koord->Clear();
    EntryNumbers.clear();
    SetControlsEnabled({Btn_NeuNUm, Btn_Loeschen, Btn_Alles_Loesch, Btn_Ersetzen}, {}, false);
}

void Selfbuild3DWindow::Btn_NeuNUmClick(QObject* Sender) {
    (void)Sender;
    // The selection is remembered because the rows are replaced below, and it is set again
    // afterwards. Without a selection nothing is renumbered.
    const int index = Lb_Koord->ItemIndex();
    if (index < 0) return;
    ShowEntries(SelfbuildTextKind::Numbered);
    Lb_Koord->SetItemIndex(index);
}

void Selfbuild3DWindow::Chb_NeuNumClick(QObject* Sender) {
    (void)Sender;
    // Ticking the box does not renumber by itself: the rows keep their numbers until the next
    // deletion or another rebuild.
    Btn_NeuNUm->SetEnabled(!Chb_NeuNum->Checked() && Lb_Koord->Items().Count() > 0);
}

void Selfbuild3DWindow::Chb_TextClick(QObject* Sender) {
    (void)Sender;
    // Changes only the visibility. The tick of the hidden box stays, and HandOverScene passes it
    // on beside the mark setting.
    Chb_Koord->SetVisible(Chb_Text->Checked());
}

}  // namespace kv
