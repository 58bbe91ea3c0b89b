// "Defined pairs" window: the forty pair edits, the display and options,
// the examples and layouts, the pair files and the hand-over to the graph
// window.
#include "topics/numbers/DefinedPairsDialog.h"

#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/StylePreviews.h"
#include "core/forms/TopicFormLayout.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresets.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/window/GraphHandOff.h"
#include "platform/base/Error.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MaskEdit.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// Builds the pair window and moves its forty texts between the edits, the pair files and the graph
// window. Typed text, the examples and opened files end in the same state: a filled edit carries
// the pair mask and an empty one has neither mask nor text. Btn_GraphClick gathers the filled
// edits, checks them, and only then fills the shared DefinedPairs lists, which the graph window's
// topic code reads until ShowInGraphWindow returns. ExampleClick fills the edits and then takes
// that same path under temporary example colours. Pen and fill colours live in the shared
// GraphStyles and FillColours, so the swatches are redrawn whenever those change.
constexpr int kClientWidth = 750;
constexpr int kClientHeight = 469;
constexpr int kBottomHeight = 48;
// The first of the six integer places takes a digit or a sign, so a negative number has room for
// one digit fewer. The separator is a literal that stays in the text: a masked edit without digits
// reads as the separator alone, which Ed_X1Exit and PairFileLines both take as empty.
constexpr char16_t kPairMask[] = u"#99999,999;1; ";
// The index of this window's record in GraphStyles. DefinedPairsGraphTopic.cpp uses the same 40
// for painting, legend and layouts, so the two files have to change together.
constexpr int kStyleRecord = 40;

// One example of exactly five pairs, written to X1, Y1 to X5, Y5. The item is the object name of
// the menu entry that starts it, and values is the state given to "Show values".
struct PairExample {
    const char* item;
    double pairs[5][2];
    PairDisplay display;
    bool values;
};
// The item texts must equal the names given to the menu items in the constructor, since
// ExampleClick finds its entry by that name. The order counts too: the second entry is the
// fallback for an unknown sender.
constexpr PairExample kExamples[] = {
    {"Beispiele11", {{4, 4}, {3.5, 8}, {5, 9.5}, {2, -5}, {6, 4}}, PairDisplay::PointsConnected, false},
    {"Beispiele21", {{12, 4}, {6.5, 7}, {4, 10.5}, {12, -7}, {-6, -3}}, PairDisplay::PositionVectors, true},
    {"Beispiele31", {{1, 4}, {5.5, 6}, {5, 8.5}, {9, -7}, {4, 6}}, PairDisplay::Bars, false},
};

QString FilesFolder() { return ProgramFolder + QStringLiteral("/Files"); }

}  // namespace

// Only creates and wires the controls; the checked display, the style record and the swatches
// follow in FormCreate. The panels must exist before the groups, labels and edits that are placed
// on them.
DefinedPairsDialog::DefinedPairsDialog(QWidget* parent) : TopicWindow(parent, 7720, nullptr) {
    setObjectName(QStringLiteral("Form129"));
    SetCaption(QStringLiteral("Defined pairs"));
    BuildStandardMenu([this] {
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples I"));
        Beispiele11 = Make<MenuItem>(Beispiele1, "Beispiele11", {}, QStringLiteral("Example &1"));
        Beispiele21 = Make<MenuItem>(Beispiele1, "Beispiele21", {}, QStringLiteral("Example &2"));
        Beispiele31 = Make<MenuItem>(Beispiele1, "Beispiele31", {}, QStringLiteral("Example &3"));
        BeispieleII1 = Make<MenuItem>(MainMenu1, "BeispieleII1", {}, QStringLiteral("E&xamples II"));
        GraphLayout11 = Make<MenuItem>(BeispieleII1, "GraphLayout11", {}, QStringLiteral("Graph - Layout &1"));
        GraphLayout21 = Make<MenuItem>(BeispieleII1, "GraphLayout21", {}, QStringLiteral("Graph - Layout &2"));
        GraphLayout31 = Make<MenuItem>(BeispieleII1, "GraphLayout31", {}, QStringLiteral("Graph - Layout &3"));
        GraphLayout41 = Make<MenuItem>(BeispieleII1, "GraphLayout41", {}, QStringLiteral("Graph - Layout &4"));
        Datei1 = Make<MenuItem>(MainMenu1, "Datei1", {}, QStringLiteral("&File"));
        ffnen1 = Make<MenuItem>(Datei1, "ffnen1", {}, QStringLiteral("Open"));
        Speichern1 = Make<MenuItem>(Datei1, "Speichern1", {}, QStringLiteral("Save"));
    });
    for (MenuItem* m : {Beispiele11, Beispiele21, Beispiele31})
        m->OnClick = [this](QObject* s) { ExampleClick(s); };
    for (MenuItem* m : {GraphLayout11, GraphLayout21, GraphLayout31, GraphLayout41})
        m->OnClick = [this](QObject* s) { GraphLayout11Click(s); };
    ffnen1->OnClick = [this](QObject* s) { ffnen1Click(s); };
    Speichern1->OnClick = [this](QObject* s) { Speichern1Click(s); };
    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.paa|*.paa");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.paa|*.paa");
    SaveDialog1->FileName = QStringLiteral("*.paa");

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten, false);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 546, 316}, QStringLiteral("Defined pairs"));
    for (int half = 0; half < 2; ++half) {
        const int left = 10 + half * 276;
        Make<Label>(GroupBox1, nullptr, {left + 34, 20, 110, 16}, QStringLiteral("Base quantity"));
        Make<Label>(GroupBox1, nullptr, {left + 156, 20, 110, 16}, QStringLiteral("Goal quantity"));
    }
    // Made in tab order: X1, Y1, X2, Y2, ...
    for (int n = 1; n <= kPairCount; ++n) {
        const int half = n > 10 ? 1 : 0;
        const int row = (n - 1) % 10;
        // The edits are children of Pan_Oben, not of GroupBox1, so the group's origin of 8, 8 is
        // added here: 18 is the column headings' 10 plus 8. For n = 13, half is 1 and row is 2,
        // which gives left 294 and top 102.
        const int left = 18 + half * 276, top = 8 + 40 + row * 27;
        const QString number = IntToStr(n);
        Make<Label>(Pan_Oben, nullptr, {left, top + 3, 32, 16}, QStringLiteral("X") + number + QStringLiteral(":"));
        MaskEdit* x = Make<MaskEdit>(Pan_Oben, ("Ed_X" + std::to_string(n)).c_str(), {left + 34, top, 94, 22});
        Make<Label>(Pan_Oben, nullptr, {left + 134, top + 3, 30, 16}, QStringLiteral("Y") + number + QStringLiteral(":"));
        MaskEdit* y = Make<MaskEdit>(Pan_Oben, ("Ed_Y" + std::to_string(n)).c_str(), {left + 164, top, 94, 22});
        x->SetTag(n);
        y->SetTag(100 + n);
        Ed_X[static_cast<std::size_t>(n - 1)] = x;
        Ed_Y[static_cast<std::size_t>(n - 1)] = y;
    }
    const std::array<MaskEdit*, kPairEditCount> edits = PairEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        MaskEdit* e = edits[i];
        // The mask is put on only by a click. An edit reached with the keyboard stays free of it,
        // and Ed_X1Exit tells the two cases apart by the empty mask.
        e->OnClick = [e](QObject* s) {
            SetEditMasks({e}, QString::fromUtf16(kPairMask));
            SelectAllMaskEdit(s);
        };
        e->OnExit = [this](QObject* s) { Ed_X1Exit(s); };
        // Return walks through the pairs as X1, Y1, X2 and so on; the remainder leads from Y20
        // (index 39) back to X1 (index 0).
        MaskEdit* next = edits[(i + 1) % edits.size()];
        e->OnKeyDown = [next](QObject*, std::uint16_t& key, ShiftState) {
            if (key == VK_RETURN) {
                // Clearing the key marks it as handled, so Return does nothing further after the
                // focus has moved.
                key = 0;
                next->setFocus();
            }
        };
    }

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {560, 8, 182, 316}, QStringLiteral("Display"));
    // Addresses of the members, so that the loop can fill them by index. Buttons and captions must
    // follow the order of PairDisplay, because Display() turns the position into the enum value.
    // The chosen caption also appears in the graph window's title.
    RadioButton** buttons[] = {&Rb_1, &Rb_2, &Rb_3, &Rb_4, &Rb_5, &Rb_6, &Rb_7, &Rb_8, &Rb_9, &Rb_10};
    const char16_t* captions[] = {u"Points",   u"Points connected", u"Arrows",  u"Points with arrows",
                                  u"Position vectors", u"Bars", u"Columns", u"Columns rel. mean value",
                                  u"Arrows rel. mean value", u"Bars rel. mean value"};
    for (int i = 0; i < 10; ++i) {
        *buttons[i] = Make<RadioButton>(GroupBox2, ("Rb_" + std::to_string(i + 1)).c_str(), {8, 24 + i * 28, 172, 22},
                                        QString::fromUtf16(captions[i]));
        (*buttons[i])->OnClick = [this](QObject*) { DisplayChanged(); };
    }

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 330, 734, 84}, QStringLiteral("Graph - Options"));
    Chb_Text = Make<CheckBox>(GroupBox3, "Chb_Text", {12, 24, 160, 20}, QStringLiteral("Point designations"));
    Chb_Mittel = Make<CheckBox>(GroupBox3, "Chb_Mittel", {12, 52, 160, 20}, QStringLiteral("Show mean value"));
    Chb_Werte = Make<CheckBox>(GroupBox3, "Chb_Werte", {190, 24, 140, 20}, QStringLiteral("Show values"));
    // Listed from left to right, which is not the order of the image numbers: Image4 shows the bar
    // fill and Image3 the point fill, as DrawSwatches paints them.
    const struct {
        Image** image;
        const char* name;
        const char16_t* caption;
        int left;
    } swatches[] = {{&Image1, "Image1", u"Columns/Bars", 350}, {&Image2, "Image2", u"Arrows", 470},
                    {&Image4, "Image4", u"Bars", 570}, {&Image3, "Image3", u"Points", 650}};
    for (const auto& s : swatches) {
        Make<Label>(GroupBox3, nullptr, {s.left, 24, 96, 16}, QString::fromUtf16(s.caption));
        *s.image = Make<Image>(GroupBox3, s.name, {s.left, 46, 60, 22});
    }

    Btn_Loeschen = Make<Button>(Pan_Unten, "Btn_Loeschen", {8, 10, 100, 28}, QStringLiteral("&Delete"));
    Btn_Graph = Make<Button>(Pan_Unten, "Btn_Graph", {116, 10, 100, 28}, QStringLiteral("&Graph"));
    Btn_Abbruch = Make<Button>(Pan_Unten, "Btn_Abbruch", {224, 10, 100, 28}, QStringLiteral("Cl&ose"));
    // The modal result closes the window, so this button needs no click handler.
    Btn_Abbruch->SetModalResult(mrCancel);
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Image5 = Make<Image>(Pan_Unten, "Image5", {kClientWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image5);
    Image5->OnClick = [this](QObject* s) { Hilfe1Click(s); };
}

// Interleaves the two arrays: pair n stands at 2(n - 1) and 2(n - 1) + 1, so X7 is index 12 and Y7
// index 13. The lines of the pair files and the Return key follow this order, so changing it would
// change how existing files are read.
std::array<MaskEdit*, kPairEditCount> DefinedPairsDialog::PairEdits() const {
    std::array<MaskEdit*, kPairEditCount> edits{};
    for (std::size_t n = 0; n < kPairCount; ++n) {
        edits[2 * n] = Ed_X[n];
        edits[2 * n + 1] = Ed_Y[n];
    }
    return edits;
}

// The enum starts at 1, hence the i + 1: Rb_6 at index 5 gives Bars. Points is the answer while no
// button is checked.
PairDisplay DefinedPairsDialog::Display() const {
    const RadioButton* buttons[] = {Rb_1, Rb_2, Rb_3, Rb_4, Rb_5, Rb_6, Rb_7, Rb_8, Rb_9, Rb_10};
    for (int i = 0; i < 10; ++i)
        if (buttons[i]->Checked()) return static_cast<PairDisplay>(i + 1);
    return PairDisplay::Points;
}

void DefinedPairsDialog::FormCreate() {
    TopicWindow::FormCreate();
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3")});
    // The edits and their labels stand over the first group.
    for (QObject* o : Pan_Oben->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->parent() == Pan_Oben && !qobject_cast<GroupBox*>(w))
            w->move(w->x(), w->y() + 20);
    // The record is selected before the style is saved. ExampleClick and GraphLayout11Click later
    // call RestoreTopicStyle, so this save has to come before either of them.
    GraphStyleIndex = kStyleRecord;
    SaveTopicStyle();
    DrawSwatches();
    Rb_1->SetChecked(true);
    // Called directly, so that the option boxes fit the display whether or not SetChecked raises
    // OnClick.
    DisplayChanged();
    // Brings the still empty edits into their resting state, without mask or text.
    for (MaskEdit* e : PairEdits()) Ed_X1Exit(e);
}

void DefinedPairsDialog::FormPaint() {
    TopicWindow::FormPaint();
    ShowTopicStatus(QStringLiteral(" Arranged pairs"));
}

void DefinedPairsDialog::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
}

// Image1 and Image2 preview pens 1 and 2; Image3 and Image4 show fill slots 31 (points) and 32
// (bars). These are the slots the graph window's picture and legend read, so a swatch must not be
// moved to another slot alone.
void DefinedPairsDialog::DrawSwatches() {
    DrawPenPreview(*Image1, 1);
    DrawPenPreview(*Image2, 2);
    for (const auto& [image, fill] : {std::pair{Image3, 31}, std::pair{Image4, 32}}) {
        Canvas& c = image->Canvas();
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(FillColours[static_cast<std::size_t>(fill)]);
        c.Pen.Color = FillColours[static_cast<std::size_t>(fill)];
        // Reaches one pixel beyond the image on each side, so the outline falls outside and the
        // colour covers the whole swatch.
        c.Rectangle(-1, -1, image->width() + 1, image->height() + 1);
        image->update();
    }
}

// Only enables or disables the boxes. A box that becomes disabled keeps its check, and the check
// comes back into view unchanged when the display fits again.
void DefinedPairsDialog::DisplayChanged() {
    const PairDisplay d = Display();
    const bool toMean = d == PairDisplay::ColumnsToMean || d == PairDisplay::ArrowsToMean || d == PairDisplay::BarsToMean;
    Chb_Mittel->setEnabled(toMean);
    Chb_Text->setEnabled(d != PairDisplay::Bars && d != PairDisplay::BarsToMean);
}

// Brings an edit into one of its two states on leaving. An empty one loses its mask, a freely
// typed number is checked and put into the mask, and an already masked one is only aligned.
void DefinedPairsDialog::Ed_X1Exit(QObject* Sender) {
    auto* e = qobject_cast<MaskEdit*>(Sender);
    if (!e) return;
    const QString s = StripBlanks(e->Text());
    if (s.isEmpty() || s == FormatSettings.DecimalSeparator) {
        // The mask goes first, because with it the separator would remain in the text.
        // Btn_GraphClick counts an edit as filled as soon as anything but blanks is left in it.
        e->SetEditMask(QString());
        e->SetText(QString());
        return;
    }
    if (e->EditMask().isEmpty()) {
        // Typed freely: kept when it is a number that fits the mask, with its
        // sign and at its three decimals (-99999.999 to 999999.999).
        long double v = 0;
        // The limit of 1e6 is only a first sieve; the mask decides on the rounded text.
        // 999999.9996 passes here but becomes 1000000.000, and -123456 needs a seventh place for
        // its sign, so both are refused by the next test.
        const bool number = TryStrToFloat(s, v) && std::fabs(static_cast<double>(v)) < 1e6;
        const QString text = number ? FloatToStrF(v, ffFixed, 15, 3) : QString();
        if (!number || EditMaskFormat(MaskForSeparator(QString::fromUtf16(kPairMask))).Place(text).tooBig) {
            ShowErrorMessage(QStringLiteral("'%1' is not a valid floating point value").arg(s));
            // The rejected text stays as typed and without a mask, so leaving the edit again
            // repeats the whole check.
            e->setFocus();
            return;
        }
        // The mask has to be there before the text is set, so that the digits are placed in it:
        // 12.5 arrives as 12.500.
        SetEditMasks({e}, QString::fromUtf16(kPairMask));
        e->SetText(text);
    }
    AlignFilledMaskEditNumbers({e});
}

// The text is emptied before the mask is removed and once more afterwards, so that neither old
// digits nor the mask's separator survive. Examples and opened files call this first; the display
// and the options stay untouched.
void DefinedPairsDialog::Btn_LoeschenClick(QObject*) {
    for (MaskEdit* e : PairEdits()) {
        e->SetText(QString());
        e->SetEditMask(QString());
        e->SetText(QString());
    }
}

// Collects the filled x and y edits separately, each with its pair number, so that half-filled
// pairs can be recognised. Nothing shared is written before all checks have passed, and a refusal
// leaves the edits as they are.
void DefinedPairsDialog::Btn_GraphClick(QObject*) {
    QStringList xs, ys, keysX, keysY;
    for (int n = 1; n <= kPairCount; ++n) {
        const MaskEdit* x = Ed_X[static_cast<std::size_t>(n - 1)];
        const MaskEdit* y = Ed_Y[static_cast<std::size_t>(n - 1)];
        if (!StripBlanks(x->Text()).isEmpty()) {
            xs << StripBlanks(x->Text());
            keysX << IntToStr(n);
        }
        if (!StripBlanks(y->Text()).isEmpty()) {
            ys << StripBlanks(y->Text());
            keysY << IntToStr(n);
        }
    }
    // The pair numbers matter as well as the counts: X1, X2 with Y1, Y3 has two of each, yet it is
    // refused. Once this passes, xs[i] and ys[i] belong to the pair keysX[i], even when pairs in
    // between are empty.
    if (const int refusal = DefinedPairsRefusal(xs, ys, keysX, keysY)) {
        ShowCatalogueMessage(refusal, {}, MsgDlgType::Error);
        return;
    }
    double mean = 0;
    try {
        // The value is not needed; the conversion is there to throw ConvertError for a bad x text
        // now and not in the middle of painting. The y texts get the same test while the mean is
        // formed.
        for (const QString& x : xs) StrToFloat(x);
        mean = DefinedPairsMeanOf(ys);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    DefinedPairsX = xs;
    DefinedPairsY = ys;
    DefinedPairsKeys = keysX;
    DefinedPairsKeysY = keysY;
    DefinedPairsMean = mean;
    SetLinearScalingForGraph();
    // Empties the shared lists on leaving the method, also by an exception. The object must
    // outlive ShowInGraphWindow, because the graph window reads the lists again for its paints.
    struct Clear {
        ~Clear() {
            DefinedPairsX.clear();
            DefinedPairsY.clear();
            DefinedPairsKeys.clear();
            DefinedPairsKeysY.clear();
        }
    } clear;
    GraphHandOff handOff;
    handOff.Items = DefinedPairsItems(Display());
    ShowInGraphWindow(handOff);
}

// Shows one of the fixed examples in the graph window and then puts the user's style back. The
// sender is recognised by object name, and any other sender, null included, gets the second
// example. The example's pairs, display and options remain in the window afterwards.
void DefinedPairsDialog::ExampleClick(QObject* Sender) {
    const PairExample* example = nullptr;
    for (const PairExample& e : kExamples)
        if (Sender && Sender->objectName() == QLatin1String(e.item)) example = &e;
    if (!example) example = &kExamples[1];
    ExampleRunning = 1;
    ApplyExampleColours(Sender);
    GraphShowText = 1;
    Chb_Werte->SetChecked(example->values);
    // An example fills only the first five pairs, so the other fifteen have to be emptied, or old
    // entries would be drawn with it.
    Btn_LoeschenClick(nullptr);
    Chb_Text->SetChecked(false);
    Chb_Mittel->SetChecked(false);
    for (int n = 0; n < 5; ++n) {
        MaskEdit* x = Ed_X[static_cast<std::size_t>(n)];
        MaskEdit* y = Ed_Y[static_cast<std::size_t>(n)];
        SetEditMasks({x, y}, QString::fromUtf16(kPairMask));
        x->SetText(FloatToStrF(example->pairs[n][0], ffFixed, 15, 3));
        y->SetText(FloatToStrF(example->pairs[n][1], ffFixed, 15, 3));
        AlignMaskEditNumbers({x, y});
    }
    RadioButton* buttons[] = {Rb_1, Rb_2, Rb_3, Rb_4, Rb_5, Rb_6, Rb_7, Rb_8, Rb_9, Rb_10};
    // The enum starts at 1 and the array at 0: Bars is 6 and checks buttons[5], which is Rb_6.
    buttons[static_cast<int>(example->display) - 1]->SetChecked(true);
    DisplayChanged();
    // Runs when the method ends, after the graph window has returned or the pairs were refused.
    // The example colours therefore hold throughout the display, and the swatches are drawn after
    // the style is restored.
    struct Restore {
        DefinedPairsDialog* form;
        ~Restore() {
            ExampleRunning = 0;
            RestoreTopicStyle();
            form->DrawSwatches();
        }
    } restore{this};
    Btn_GraphClick(nullptr);
}

// Each layout shows the second example, through RunDefinedPairsExample in the topic record. The
// style is restored before the swatches are drawn, since they read it.
void DefinedPairsDialog::GraphLayout11Click(QObject* Sender) {
    ApplyGraphLayout(Sender);
    RestoreTopicStyle();
    DrawSwatches();
}

void DefinedPairsDialog::Speichern1Click(QObject*) {
    SaveDialog1->InitialDir = FilesFolder();
    if (!SaveDialog1->Execute()) return;
    const QString path = SaveDialog1->FileName;
    // Only Yes overwrites an existing file; every other answer leaves it alone.
    if (QFileInfo::exists(path) && AskCatalogueMessage(26, {path}, MsgDlgType::Warning, mbYes | mbNo) != mrYes)
        return;
    std::array<QString, kPairEditCount> texts;
    const auto edits = PairEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) texts[i] = edits[i]->Text();
    SaveListFileChecked(path, PairFileLines(texts, FormatSettings.DecimalSeparator));
}

// The whole file is checked before the first edit is touched, so a defective one costs the user no
// typed pairs.
void DefinedPairsDialog::ffnen1Click(QObject*) {
    OpenDialog1->InitialDir = FilesFolder();
    if (!OpenDialog1->Execute()) return;
    const QString path = OpenDialog1->FileName;
    // A file that cannot be read, an empty one and one that holds no forty
    // pair lines leave the pairs as they are, with the file's message.
    QStringList lines;
    if (!LoadListFile(path, lines)) return;
    const auto entries = PairFileEntries(lines);
    if (!entries) {
        ShowListFileDefect(path);
        return;
    }
    Btn_LoeschenClick(nullptr);
    const auto edits = PairEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // An empty entry is left as Btn_LoeschenClick made it; giving it the mask would leave a
        // separator that counts as filled.
        if ((*entries)[i].isEmpty()) continue;
        SetEditMasks({edits[i]}, QString::fromUtf16(kPairMask));
        edits[i]->SetText((*entries)[i]);
        AlignMaskEditNumbers({edits[i]});
    }
}

}  // namespace kv
