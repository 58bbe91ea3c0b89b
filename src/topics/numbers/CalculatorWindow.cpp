// "Calculator" window: the display with its indicators, the key panels, the
// keyboard and the window's life cycle around the key engine.
#include "topics/numbers/CalculatorWindow.h"

#include <QFont>
#include <QKeyEvent>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// The 690 pixels of the content panels plus a margin of 8 on either side.
constexpr int kClientWidth = 706;
constexpr int kClientHeight = 340;
constexpr int kBottomHeight = 50;
constexpr int kKeyHeight = 36;
// Keys of 36 pixels every 40 leave gaps of 4, and four rows fill 4 + 4 * 40 = 164, the height of
// the key panels built below. A change here needs new panel heights too.
constexpr int kRowStride = 40;

// Common look of the key panels. BuildKeys changes the bevel of Panel2 afterwards, since that one
// is the tray holding the other five.
Panel* KeyPanel(QWidget* parent, const char* name, QRect bounds) {
    Panel* panel = Make<Panel>(parent, name, bounds);
    panel->SetBevelOuter(BevelCut::Raised);
    panel->SetColor(kTopicFaceColor);
    return panel;
}

// Four thin bars around `box`: the frame pictures of the display and the indicators.
std::array<Image*, 4> FramePictures(QWidget* parent, QRect box, const char* const names[4]) {
    // Each bar is 2 pixels thick and stands 1 pixel clear of the box. QRect::bottom() and right()
    // name the last pixel inside, hence + 2 there against - 3 on the other sides: for the display
    // box, covering rows 8 to 39, the horizontal bars begin at 5 and 41.
    const QRect bars[4] = {{box.left() - 3, box.top() - 3, box.width() + 6, 2},
                           {box.left() - 3, box.bottom() + 2, box.width() + 6, 2},
                           {box.left() - 3, box.top() - 3, 2, box.height() + 6},
                           {box.right() + 2, box.top() - 3, 2, box.height() + 6}};
    std::array<Image*, 4> images{};
    for (int k = 0; k < 4; ++k) {
        images[static_cast<std::size_t>(k)] = Make<Image>(parent, names[k], bars[k]);
        Canvas& canvas = images[static_cast<std::size_t>(k)]->Canvas();
        canvas.Brush.SetColor(clNavy);
        canvas.FillRect(0, 0, bars[k].width(), bars[k].height());
        canvas.End();
    }
    return images;
}

// An indicator letter centred in its frame.
void FitIndicator(Label& label, QRect box, const QFont& font) {
    label.setFont(font);
    // Switched off before the geometry is set, so that the label keeps the whole box and the
    // letter is centred in the frame, not in a label shrunk to the letter.
    label.SetAutoSize(false);
    label.setGeometry(box);
    label.setAlignment(Qt::AlignCenter);
}

}  // namespace

// The panels come first because the three build steps hang their controls on Pan_Oben and
// Pan_Unten. ShowEngine comes last because it writes to labels, bevels and pictures that must
// exist by then. The separator of the locale is settled later, in FormCreate.
CalculatorWindow::CalculatorWindow(QWidget* parent) : TopicWindow(parent, 5000, u" Calculator") {
    setObjectName(QStringLiteral("Form12"));
    SetCaption(QStringLiteral("Calculator"));
    BuildStandardMenu();
    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten, false);
    BuildDisplay();
    BuildKeys();
    BuildBottomPanel();
    ShowEngine();
}

void CalculatorWindow::BuildDisplay() {
    Panel1 = Make<Panel>(Pan_Oben, "Panel1", {8, 6, 690, 48});
    Panel1->SetBevelOuter(BevelCut::None);
    Panel1->SetColor(kTopicFaceColor);
    const QRect display{8, 8, 560, 32};
    // The bevel, the frame and the label are placed from one rectangle, so they move together.
    // Siblings created later lie on top in Qt, which keeps the number above the bevel.
    Bevel1 = Make<Bevel>(Panel1, "Bevel1", display);
    static constexpr const char* kDisplayFrame[] = {"Image1", "Image2", "Image3", "Image4"};
    DisplayFrame = FramePictures(Panel1, display, kDisplayFrame);
    Lbl_Anzeig = Make<Label>(Panel1, "Lbl_Anzeig", display.adjusted(4, 2, -8, -2), QStringLiteral("0"));
    QFont big = Lbl_Anzeig->font();
    big.setBold(true);
    big.setPointSize(16);
    Lbl_Anzeig->setFont(big);
    // With automatic sizing off, the geometry is set again after the large font, so that numbers
    // of any length stay aligned to the right edge of a fixed box.
    Lbl_Anzeig->SetAutoSize(false);
    Lbl_Anzeig->setGeometry(display.adjusted(4, 2, -8, -2));
    Lbl_Anzeig->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The bracket and memory indicators: a bevel, its frame pictures and the sign over them.
    const auto indicator = [&](const QRect& box, const char* bevelName, Bevel*& bevel, const char* const frameNames[4],
                               std::array<Image*, 4>& frame, const char* labelName, Label*& label,
                               const QString& sign) {
        // The reference parameters let one routine fill the members of either indicator, which
        // ShowEngine later shows and hides as a group.
        bevel = Make<Bevel>(Panel1, bevelName, box);
        frame = FramePictures(Panel1, box, frameNames);
        label = Make<Label>(Panel1, labelName, box, sign);
        FitIndicator(*label, box, big);
    };
    static constexpr const char* kBracketFrame[] = {"Im_1", "Im_2", "Im_3", "Im_4"};
    indicator({586, 8, 32, 32}, "Bev_Klamm", Bev_Klamm, kBracketFrame, BracketFrame, "Lbl_Klamm", Lbl_Klamm,
              QStringLiteral("("));
    static constexpr const char* kMemoryFrame[] = {"Im_5", "Im_6", "Im_7", "Im_8"};
    indicator({644, 8, 32, 32}, "Bev_M", Bev_M, kMemoryFrame, MemoryFrame, "Lbl_M", Lbl_M, QStringLiteral("M"));

    // Mirrors the exact text of the engine without being shown; ShowEngine updates it together
    // with the display.
    Lbl_Exakt = Make<Label>(Pan_Oben, "Lbl_Exakt", {8, 0, 200, 14}, QStringLiteral("0"));
    Lbl_Exakt->SetVisible(false);
}

void CalculatorWindow::BuildKeys() {
    Panel2 = KeyPanel(Pan_Oben, "Panel2", {8, 58, 690, 172});
    Panel2->SetBevelOuter(BevelCut::Lowered);
    // key grids: digits and operators, powers and brackets, constants and
    // clear keys with a stride of 46 pixels; functions 56; memory one column
    Panel3 = KeyPanel(Panel2, "Panel3", {4, 4, 188, 164});
    // Panel widths follow from the key strides: two columns of 46 need 4 + 2 * 46 = 96, the four
    // of Panel3 need 188, and the four of 56 in Panel6 need 228. Each panel begins 4 pixels after
    // the one before it ends, here at 4 + 188 + 4 = 196.
    Panel4 = KeyPanel(Panel2, "Panel4", {196, 4, 96, 164});
    Panel5 = KeyPanel(Panel2, "Panel5", {296, 4, 96, 164});
    Panel6 = KeyPanel(Panel2, "Panel6", {396, 4, 228, 164});
    Panel7 = KeyPanel(Panel2, "Panel7", {628, 4, 58, 164});
    QFont keyFont = Panel2->font();
    keyFont.setPointSize(8);
    keyFont.setBold(true);

    auto key = [&](Panel* panel, const char* name, int column, int row, int stride, int span, const QString& caption,
                   std::function<void(QObject*)> handler) {
        // A key is its stride less the gap of 4, and a wider key also takes in the gap it covers:
        // at stride 46 one column gives 42 and two give 42 + 46 = 88.
        const int width = (panel == Panel7 ? 50 : stride - 4) + (span - 1) * stride;
        SpeedButton* button =
            Make<SpeedButton>(panel, name, {4 + column * stride, 4 + row * kRowStride, width, kKeyHeight}, caption);
        button->setFont(keyFont);
        button->OnClick = std::move(handler);
        return button;
    };
    // One handler serves the ten digit keys and reads the digit from the caption of the button
    // pressed, so the caption of a digit key must begin with its digit.
    auto digit = [this](QObject* Sender) { Btn_Zahl_7Click(Sender); };
    static constexpr const char* kDigitNames[] = {"Btn_Zahl_0", "Btn_Zahl_1", "Btn_Zahl_2", "Btn_Zahl_3",
                                                  "Btn_Zahl_4", "Btn_Zahl_5", "Btn_Zahl_6", "Btn_Zahl_7",
                                                  "Btn_Zahl_8", "Btn_Zahl_9"};
    for (int d = 1; d <= 9; ++d) {
        // Places the digits from the bottom up: 1 lands in row 2, column 0, and 9 in row 0, column
        // 2. Row 3 is left for the wide 0 and the separator.
        const int row = 2 - (d - 1) / 3, column = (d - 1) % 3;
        Btn_Zahl[static_cast<std::size_t>(d)] =
            key(Panel3, kDigitNames[d], column, row, 46, 1, QString(QChar(u'0' + d)), digit);
    }
    Btn_Zahl[0] = key(Panel3, kDigitNames[0], 0, 3, 46, 2, QStringLiteral("0"), digit);
    // The comma is provisional; FormCreate replaces it with the character the locale calls for.
    Btn_Komma = key(Panel3, "Btn_Komma", 2, 3, 46, 1, QStringLiteral(","), [this](QObject* s) { Btn_KommaClick(s); });
    // The operator keys start without a caption and get a drawn symbol from the table further
    // down.
    Btn_Addi = key(Panel3, "Btn_Addi", 3, 0, 46, 1, QString(), [this](QObject* s) { Btn_AddiClick(s); });
    Btn_Sub = key(Panel3, "Btn_Sub", 3, 1, 46, 1, QString(), [this](QObject* s) { Btn_SubClick(s); });
    Btn_Multi = key(Panel3, "Btn_Multi", 3, 2, 46, 1, QString(), [this](QObject* s) { Btn_MultiClick(s); });
    Btn_Divi = key(Panel3, "Btn_Divi", 3, 3, 46, 1, QString(), [this](QObject* s) { Btn_DiviClick(s); });

    using F = CalculatorFunction;
    // Returns a handler with its own copy of the function code, which it needs because it runs
    // long after BuildKeys has returned.
    auto function = [this](F f) { return [this, f](QObject*) { FunctionKeyClick(f); }; };
    Btn_Quadrat = key(Panel4, "Btn_Quadrat", 0, 0, 46, 1, QString(), function(F::Square));
    Btn_Exponent = key(Panel4, "Btn_Exponent", 1, 0, 46, 1, QString(), [this](QObject* s) { Btn_ExponentClick(s); });
    Btn_Wurzel = key(Panel4, "Btn_Wurzel", 0, 1, 46, 1, QString(), function(F::Root));
    Btn_Fakultaet = key(Panel4, "Btn_Fakultaet", 1, 1, 46, 1, QStringLiteral("!"), function(F::Factorial));
    Btn_Klamm_Auf = key(Panel4, "Btn_Klamm_Auf", 0, 2, 46, 1, QStringLiteral("("),
                        [this](QObject* s) { Btn_Klamm_AufClick(s); });
    Btn_Klamm_Zu = key(Panel4, "Btn_Klamm_Zu", 1, 2, 46, 1, QStringLiteral(")"),
                       [this](QObject* s) { Btn_Klamm_ZuClick(s); });
    Btn_Invert = key(Panel4, "Btn_Invert", 0, 3, 46, 1, QStringLiteral("1/X"), function(F::Invert));
    Btn_Pos_Neg = key(Panel4, "Btn_Pos_Neg", 1, 3, 46, 1, QStringLiteral("+/-"),
                      [this](QObject* s) { Btn_Pos_NegClick(s); });
    const QFont symbolFont = keyFont;
    // Copies the button pointers, so it must stand after the keys it names have been made.
    const std::pair<SpeedButton*, const char16_t*> glyphs[] = {
        {Btn_Addi, u"+"}, {Btn_Sub, u"\u2212"}, {Btn_Multi, u"\u00D7"}, {Btn_Divi, u"\u00F7"},
        {Btn_Quadrat, u"x\u00B2"}, {Btn_Exponent, u"x\u02B8"}, {Btn_Wurzel, u"\u221A"}};
    for (const auto& [button, symbol] : glyphs) {
        button->SetGlyph(KeySymbolGlyph(QString::fromUtf16(symbol), symbolFont, 11));
        button->setIconSize(QSize(28, 22));
    }

    Btn_Pi = key(Panel5, "Btn_Pi", 0, 0, 46, 1, QStringLiteral("\u03C0"), [this](QObject* s) { Btn_PiClick(s); });
    Btn_E = key(Panel5, "Btn_E", 1, 0, 46, 1, QStringLiteral("E"), [this](QObject* s) { Btn_EClick(s); });
    SpeedButton1 = key(Panel5, "SpeedButton1", 0, 1, 46, 1, QStringLiteral("10^x"), function(F::TenPower));
    SpeedButton2 = key(Panel5, "SpeedButton2", 1, 1, 46, 1, QStringLiteral("E^x"), function(F::ExpPower));
    Btn_Loesch_Alles = key(Panel5, "Btn_Loesch_Alles", 0, 2, 46, 2, QStringLiteral("C"),
                           [this](QObject* s) { Btn_Loesch_AllesClick(s); });
    Btn_Loesch_Eingabe = key(Panel5, "Btn_Loesch_Eingabe", 0, 3, 46, 2, QStringLiteral("CE"),
                             [this](QObject* s) { Btn_Loesch_AllesClick(s); });

    // Holds the address of the member, not its value, because the buttons do not exist yet when
    // the table is set up; the loop below stores each new button through it.
    struct FunctionKey {
        SpeedButton** button;
        const char* name;
        const char* caption;
        F function;
    };
    const FunctionKey functions[] = {
        {&Btn_SIN, "Btn_SIN", "SIN", F::Sin},             {&Btn_COS, "Btn_COS", "COS", F::Cos},
        {&Btn_TAN, "Btn_TAN", "TAN", F::Tan},             {&Btn_Ln, "Btn_Ln", "LN", F::Ln},
        {&Btn_SINH, "Btn_SINH", "SINH", F::Sinh},         {&Btn_COSH, "Btn_COSH", "COSH", F::Cosh},
        {&Btn_TANH, "Btn_TANH", "TANH", F::Tanh},         {&Btn_LOG, "Btn_LOG", "LOG", F::Log},
        {&Btn_ARCSIN, "Btn_ARCSIN", "ARCSIN", F::ArcSin}, {&Btn_ARCCOS, "Btn_ARCCOS", "ARCCOS", F::ArcCos},
        {&Btn_ARCTAN, "Btn_ARCTAN", "ARCTAN", F::ArcTan}, {&SpeedButton3, "SpeedButton3", "COT", F::Cot},
        {&Btn_ARSINH, "Btn_ARSINH", "ARSINH", F::ArSinh}, {&Btn_ARCOSH, "Btn_ARCOSH", "ARCOSH", F::ArCosh},
        {&Btn_ARTANH, "Btn_ARTANH", "ARTANH", F::ArTanh},
    };
    // The table order is the grid order, four to a row: COT with k = 11 lands in column 3, row 2.
    // The bound must match the table, and a sixteenth entry would land on the cell that the RAD
    // box takes.
    for (int k = 0; k < 15; ++k) {
        const FunctionKey& f = functions[k];
        *f.button = key(Panel6, f.name, k % 4, k / 4, 56, 1, QString::fromLatin1(f.caption), function(f.function));
    }
    Chb_Rad = Make<CheckBox>(Panel6, "Chb_Rad", {4 + 3 * 56 + 4, 4 + 3 * kRowStride + 8, 46, 20},
                             QStringLiteral("RAD"));
    Chb_Rad->setFont(keyFont);
    Chb_Rad->OnClick = [this](QObject* s) { Chb_RadClick(s); };

    Btn_Mem_In = key(Panel7, "Btn_Mem_In", 0, 0, 54, 1, QStringLiteral("M in"), [this](QObject* s) { Btn_Mem_InClick(s); });
    Btn_Mem_R = key(Panel7, "Btn_Mem_R", 0, 1, 54, 1, QStringLiteral("MR"), [this](QObject* s) { Btn_Mem_RClick(s); });
    Btn_Mem_Clear =
        key(Panel7, "Btn_Mem_Clear", 0, 2, 54, 1, QStringLiteral("MC"), [this](QObject* s) { Btn_Mem_ClearClick(s); });
    Btn_Mem_Add = key(Panel7, "Btn_Mem_Add", 0, 3, 54, 1, QStringLiteral("M+"), [this](QObject* s) { Btn_Mem_AddClick(s); });

    Btn_Gleich = Make<SpeedButton>(Pan_Oben, "Btn_Gleich", {8, 236, 690, 44}, QStringLiteral("="));
    QFont equals = keyFont;
    equals.setPointSize(16);
    Btn_Gleich->setFont(equals);
    Btn_Gleich->OnClick = [this](QObject* s) { Btn_GleichClick(s); };
}

void CalculatorWindow::BuildBottomPanel() {
    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image5",
                                            .CloseCaption = u"&Close",
                                            .ButtonTop = 11,
                                            .HelpTop = 14});
    Btn_Fertig = foot.Close;
    Image5 = foot.Help;
}

void CalculatorWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {});
    // the locale decides the separator: a decimal comma when "1,5" reads as a number
    long double probe = 0;
    const bool comma = TryStrToFloat(QStringLiteral("1,5"), probe);
    // The engine types the separator chosen here, while its number conversion follows the locale.
    // Both have to agree, or a typed fraction could not be read back.
    Engine.CommaMode = comma;
    Btn_Komma->SetCaption(comma ? QStringLiteral(",") : QStringLiteral("."));
    ShowEngine();
}

// Each activation starts a new calculation at 0, but the memory, its indicator and the angle unit
// last, because ClearAll does not touch them.
void CalculatorWindow::FormActivate() {
    WriteStatusText();
    Engine.ClearAll();
    ShowEngine();
}

void CalculatorWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // Cleared only while it still points here, so that closing this window cannot drop a pointer
    // to another one.
    if (gCalculatorWindow == this) gCalculatorWindow = nullptr;
}

// The engine sends no notice of a change, so a handler that may alter its texts or indicators
// calls this afterwards. The visible state is copied as a whole, not as a difference, so an extra
// call changes nothing.
void CalculatorWindow::ShowEngine() {
    Lbl_Anzeig->SetCaption(Engine.DisplayText());
    Lbl_Exakt->SetCaption(Engine.ExactText());
    const bool bracket = Engine.BracketShown();
    Lbl_Klamm->SetVisible(bracket);
    Bev_Klamm->SetVisible(bracket);
    for (Image* image : BracketFrame) image->SetVisible(bracket);
    const bool memory = Engine.MemoryShown();
    Lbl_M->SetVisible(memory);
    Bev_M->SetVisible(memory);
    for (Image* image : MemoryFrame) image->SetVisible(memory);
}

void CalculatorWindow::Btn_Zahl_7Click(QObject* Sender) {
    auto* button = qobject_cast<SpeedButton*>(Sender);
    // at(0) needs a caption that is not empty, and the cast gives null for a sender of another
    // type.
    if (!button || button->Caption().isEmpty()) return;
    Engine.Digit(button->Caption().at(0));
    ShowEngine();
}

// These handlers share one pattern: pass the key to the engine, then show the outcome. They catch
// nothing, because the engine turns a failed calculation into its ERROR text.
void CalculatorWindow::Btn_KommaClick(QObject*) { Engine.Separator(); ShowEngine(); }
void CalculatorWindow::Btn_AddiClick(QObject*) { Engine.Plus(); ShowEngine(); }
void CalculatorWindow::Btn_SubClick(QObject*) { Engine.Minus(); ShowEngine(); }
void CalculatorWindow::Btn_MultiClick(QObject*) { Engine.Multiply(); ShowEngine(); }
void CalculatorWindow::Btn_DiviClick(QObject*) { Engine.Divide(); ShowEngine(); }
void CalculatorWindow::Btn_ExponentClick(QObject*) { Engine.Power(); ShowEngine(); }
void CalculatorWindow::Btn_GleichClick(QObject*) { Engine.Equals(); ShowEngine(); }
void CalculatorWindow::Btn_Klamm_AufClick(QObject*) { Engine.OpenBracket(); ShowEngine(); }
void CalculatorWindow::Btn_Klamm_ZuClick(QObject*) { Engine.CloseBracket(); ShowEngine(); }
void CalculatorWindow::Btn_Loesch_AllesClick(QObject*) { Engine.ClearAll(); ShowEngine(); }
void CalculatorWindow::Btn_PiClick(QObject*) { Engine.Pi(); ShowEngine(); }
void CalculatorWindow::Btn_EClick(QObject*) { Engine.E(); ShowEngine(); }
void CalculatorWindow::Btn_Pos_NegClick(QObject*) { Engine.ChangeSign(); ShowEngine(); }
void CalculatorWindow::Btn_Mem_InClick(QObject*) { Engine.MemoryIn(); ShowEngine(); }
void CalculatorWindow::Btn_Mem_AddClick(QObject*) { Engine.MemoryAdd(); ShowEngine(); }
void CalculatorWindow::Btn_Mem_RClick(QObject*) { Engine.MemoryRecall(); ShowEngine(); }
void CalculatorWindow::Btn_Mem_ClearClick(QObject*) { Engine.MemoryClear(); ShowEngine(); }
// Nothing is redrawn, as the angle unit affects later function keys and leaves the shown value
// alone.
void CalculatorWindow::Chb_RadClick(QObject*) { Engine.SetAngleRadians(Chb_Rad->Checked()); }
void CalculatorWindow::Btn_FertigClick(QObject*) {
    // shown modally, the button's cancel result closes the window
    if (!Modal()) Close();
}

void CalculatorWindow::FunctionKeyClick(CalculatorFunction function) {
    Engine.Function(function);
    ShowEngine();
}

// Translates the key through CalculatorKeyAction and ends in the same engine calls as the buttons,
// so keyboard and mouse can be mixed within one calculation.
void CalculatorWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    // F1 alone is the help key: it goes on to the window, which opens its page.
    if (key == VK_F1 && !(shift & (ssShift | ssAlt | ssCtrl))) return;
    // The character typed decides, whatever the layout; the circumflex of a
    // layout where it is a dead key types none until the next key, yet it is
    // the power key there.
    QChar typed;
    // Without a previewed event the typed character stays null, and then only Esc and Enter,
    // recognised by key code, have an effect.
    if (const QKeyEvent* event = PreviewedKey()) {
        if (!event->text().isEmpty()) typed = event->text().at(0);
        else if (event->key() == Qt::Key_Dead_Circumflex) typed = u'^';
    }
    QChar digit;
    const CalculatorKey action = CalculatorKeyAction(key, typed, digit);
    // Must follow CalculatorKeyAction, which still needs the code to tell Esc and Enter.
    key = 0;   // no key reaches a control
    switch (action) {
    case CalculatorKey::Close: Close(); return;
    case CalculatorKey::Equals: Engine.Equals(); break;
    case CalculatorKey::Digit: Engine.Digit(digit); break;
    case CalculatorKey::Multiply: Engine.Multiply(); break;
    case CalculatorKey::Divide: Engine.Divide(); break;
    case CalculatorKey::Plus: Engine.Plus(); break;
    case CalculatorKey::Minus: Engine.Minus(); break;
    case CalculatorKey::Separator: Engine.Separator(); break;
    case CalculatorKey::Power: Engine.Power(); break;
    case CalculatorKey::OpenBracket: Engine.OpenBracket(); break;
    case CalculatorKey::CloseBracket: Engine.CloseBracket(); break;
    case CalculatorKey::None: return;
    }
    ShowEngine();
}

}  // namespace kv
