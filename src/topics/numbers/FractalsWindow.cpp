// "Mandelbrot and Julia sets" parameter window.
#include "topics/numbers/FractalsWindow.h"

#include "core/forms/NumberFields.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Make.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "topics/numbers/FractalDrawingWindow.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

// Each row ties a space-separated list of edit names to one mask, and the names must match the
// object names given in the constructor. Iterations takes at most three digits, so 999 is the
// ceiling. The resolution mask has no sign place, unlike the one for the limit and the constant,
// which must accept values such as -0.8.
constexpr EditMaskRow kMasks130[] = {
    {u"Ed_Iter", u"999;1; "},
    {u"Ed_Grenzwert Ed_Grenz_Jul_Unt Ed_Grenz_Jul_Ob", u"#999,999;1; "},
    {u"Ed_Aufloes", u"99,999;1; "},
};

constexpr TopicFrameValues kValues130{
    .Unit = 130,
    .Caption = u"Mandelbrot and Julia sets",
    .StatusText = u" Mandelbrot and Julia sets",
    .StatusWritten = StatusMoment::FormPaint,
    .HelpContext = 8000,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3",
    .Masks = kMasks130,
};

// The last group box ends at 238 + 76 = 314, just inside kTopHeight; another row of controls needs
// a larger value here.
constexpr int kWidth = 430, kTopHeight = 318, kBottomHeight = 48;

constexpr FrameButton kButtons130[] = {
    {"Btn_Graph", u"&Graph", 8, 10, 110, 28},
    {"Btn_Fertig", u"&Close", 126, 10, 110, 28, mrCancel},
};

// Blanks are stripped first because a masked field can hold them among its digits. The strict
// conversion lets Btn_GraphClick report a bad field, whereas Resolution() reads leniently and
// yields 0.
double NumberIn(const MaskEdit* edit) { return static_cast<double>(StrToFloat(StripBlanks(edit->Text()))); }

}  // namespace

FractalsWindow::FractalsWindow(QWidget* parent) : TopicFrame(parent, kValues130) {
    setObjectName(QStringLiteral("Form130"));
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        // The handler captures k by value, since it is called long after this lambda has gone.
        const auto example = [this](int k) { return [this, k](QObject*) { ExampleClick(k); }; };
        // Beispiele1 has to exist before the next call can hang the four entries under it.
        AddMenuEntries(bar, {{&Beispiele1, "Beispiele1", u"&Examples"}});
        AddMenuEntries(Beispiele1, {
            {&Beispiel11, "Beispiel11", u"Example &1", example(1)},
            {&Beispiel21, "Beispiel21", u"Example &2", example(2)},
            {&Beispiel31, "Beispiel31", u"Example &3", example(3)},
            {&Beispiel41, "Beispiel41", u"Example &4", example(4)},
        });
    };
    BuildFrameMenu(menu);
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, kWidth, kTopHeight, kBottomHeight);
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);

    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kWidth - 16, 80}, QStringLiteral("Kind"));
    Rb_Mandelbrot = Make<RadioButton>(Groupbox1, "Rb_Mandelbrot", {16, 24, 200, 20}, QStringLiteral("Mandelbrot sets"));
    Rb_Julia = Make<RadioButton>(Groupbox1, "Rb_Julia", {16, 50, 200, 20}, QStringLiteral("Julia sets"));
    // OnClick is not assigned yet, so this does not adjust the visible fields; FormCreate calls
    // the handler for that.
    Rb_Mandelbrot->SetChecked(true);

    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {8, 90, kWidth - 16, 142}, QStringLiteral("Values"));
    // Takes the member pointers by reference and fills them in, so a row's fields are null until
    // its call has run.
    const auto row = [&](Label*& label, MaskEdit*& edit, const char* labelName, const char* editName,
                         const char* caption, int top) {
        label = Make<Label>(Groupbox2, labelName, {16, top + 3, 170, 18}, QString::fromLatin1(caption));
        edit = Make<MaskEdit>(Groupbox2, editName, {196, top, 120, 24});
    };
    row(Lbl_Iter, Ed_Iter, "Lbl_Iter", "Ed_Iter", "Iterations:", 24);
    row(Lbl_Grenz1, Ed_Grenzwert, "Lbl_Grenz1", "Ed_Grenzwert", "Limit value:", 52);
    // Shares top 52 with the limit row: the two are never meant to show together, and the radio
    // button handlers switch between them.
    row(Lbl_Grenz2, Ed_Grenz_Jul_Unt, "Lbl_Grenz2", "Ed_Grenz_Jul_Unt", "Start value real:", 52);
    row(Lbl_Grenz3, Ed_Grenz_Jul_Ob, "Lbl_Grenz3", "Ed_Grenz_Jul_Ob", "Start value imaginary", 80);
    row(Lbl_Aufloes, Ed_Aufloes, "Lbl_Aufloes", "Ed_Aufloes", "Resolution:", 108);

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {8, 238, kWidth - 16, 76}, QStringLiteral("Colours"));
    // Go by the captions, not the names: Chb_Farbig checked means black and white, and Chb_SW
    // stands for the black central body. Settings() maps them that way.
    Chb_Farbig = Make<CheckBox>(Groupbox3, "Chb_Farbig", {16, 22, 260, 20}, QStringLiteral("Display black / white"));
    Chb_SW = Make<CheckBox>(Groupbox3, "Chb_SW", {16, 48, 260, 20}, QStringLiteral("Central body black"));
    Chb_SW->SetChecked(true);

    Image* help = nullptr;
    const std::vector<BitBtn*> buttons =
        BuildPanelButtons(Pan_Unten, kWidth, kButtons130, {"Image3", -40, 10, 28, 28}, &help);
    // The indices follow the order of kButtons130, so reordering that table means changing these
    // lines too.
    Btn_Graph = buttons[0];
    Btn_Fertig = buttons[1];
    BindCloseButton(Btn_Fertig);
    Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Rb_Mandelbrot->OnClick = [this](QObject* s) { Rb_MandelbrotClick(s); };
    Rb_Julia->OnClick = [this](QObject* s) { Rb_JuliaClick(s); };
    Chb_Farbig->OnClick = [this](QObject* s) { Chb_FarbigClick(s); };

    for (MaskEdit* edit : {Ed_Iter, Ed_Grenzwert, Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob, Ed_Aufloes}) {
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        edit->OnEnter = [](QObject* s) { SelectAllMaskEdit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { Ed_IterKeyDown(s, key, shift); };
    }
    // Iterations has its own exit handler because a blank there becomes 100; the other fields are
    // realigned to their mask instead.
    Ed_Iter->OnExit = [this](QObject* s) { Ed_IterExit(s); };
    for (MaskEdit* edit : {Ed_Grenzwert, Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob, Ed_Aufloes})
        edit->OnExit = [this](QObject* s) { Ed_GrenzwertExit(s); };
}

void FractalsWindow::FormCreate() {
    TopicFrame::FormCreate();
    Ed_Iter->SetText(QStringLiteral("100"));
    Ed_Grenzwert->SetText(QStringLiteral("4"));
    // The literal is written with a decimal point and converted to the locale's form, as the field
    // is later read back as user input.
    Ed_Grenz_Jul_Unt->SetText(DecimalToLocale(QStringLiteral("-0.8")));
    Ed_Grenz_Jul_Ob->SetText(DecimalToLocale(QStringLiteral("1.3")));
    Ed_Aufloes->SetText(QStringLiteral("2"));
    AlignMaskEditNumbers({Ed_Grenzwert, Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob, Ed_Aufloes});
    Rb_MandelbrotClick(Rb_Mandelbrot);
}

// Hiding the constant's fields keeps their text, so switching back to Julia brings the earlier
// values up again.
void FractalsWindow::Rb_MandelbrotClick(QObject*) {
    Lbl_Grenz1->show();
    Ed_Grenzwert->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob, Lbl_Grenz2, Lbl_Grenz3}) w->hide();
}

// The hidden limit field still counts: Btn_GraphClick reads it for both kinds, so a Julia picture
// escapes at the limit last entered there.
void FractalsWindow::Rb_JuliaClick(QObject*) {
    Lbl_Grenz1->hide();
    Ed_Grenzwert->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob, Lbl_Grenz2, Lbl_Grenz3}) w->show();
}

// FractalPixelColour returns its black or white before it looks at CentralBodyBlack, so that
// choice has no effect while this box is checked.
void FractalsWindow::Chb_FarbigClick(QObject*) { Chb_SW->SetEnabled(!Chb_Farbig->Checked()); }

void FractalsWindow::Ed_IterExit(QObject*) {
    if (Ed_Iter->Text().trimmed().isEmpty()) Ed_Iter->SetText(QStringLiteral("100"));
}

void FractalsWindow::Ed_GrenzwertExit(QObject* Sender) {
    // A resolution of 0 would give a view edge of 0 and a step of 0, putting every pixel on the
    // same point of the plane. A blank field also reads as 0 and becomes 2.
    if (Sender == Ed_Aufloes && Resolution() == 0) Ed_Aufloes->SetText(QStringLiteral("2"));
    if (MaskEdit* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void FractalsWindow::Ed_IterKeyDown(QObject* Sender, std::uint16_t& key, ShiftState) {
    if (key != VK_RETURN) return;
    key = 0;
    // The visibility of the limit field tells which kind is selected. Enter returns to Iterations
    // from the limit (Mandelbrot) or from the imaginary part (Julia), so this round does not pass
    // through Resolution.
    const bool last = (Sender == Ed_Grenzwert && Ed_Grenzwert->isVisible()) ||
                      (Sender == Ed_Grenz_Jul_Ob && !Ed_Grenzwert->isVisible());
    if (last) Ed_Iter->setFocus();
    else if (QWidget* w = qobject_cast<QWidget*>(Sender)) SelectNext(w);
}

double FractalsWindow::Resolution() const { return StrToFloatLenient(Ed_Aufloes->Text()); }

// Kind, iterations and limit come from the globals as "&Graph" last stored them, while the
// constant and the check boxes are read from the controls at each call. Btn_GraphClick must
// therefore store the globals before it calls this.
FractalSettings FractalsWindow::Settings(double viewEdge) const {
    FractalSettings s;
    s.Set = FractalKind == 2 ? FractalSet::Julia : FractalSet::Mandelbrot;
    s.Iterations = FractalIterations;
    s.Limit = FractalLimit;
    // The constant is read for a Julia set only, so unusable text in the hidden fields cannot make
    // a Mandelbrot picture fail.
    if (s.Set == FractalSet::Julia) {
        s.CRe = NumberIn(Ed_Grenz_Jul_Unt);
        s.CIm = NumberIn(Ed_Grenz_Jul_Ob);
    }
    s.BlackWhite = Chb_Farbig->Checked();
    s.CentralBodyBlack = Chb_SW->Checked();
    s.ViewEdge = viewEdge;
    return s;
}

void FractalsWindow::Btn_GraphClick(QObject*) {
    try {
        FractalKind = Rb_Julia->Checked() ? 2 : 1;
        const QString iterations = StripBlanks(Ed_Iter->Text());
        // A blank field counts as 0 steps here, because StrToInt would find no number in it.
        FractalIterations = iterations.isEmpty() ? 0 : StrToInt(iterations);
        FractalLimit = NumberIn(Ed_Grenzwert);
        (void)Settings(-Resolution());   // the constant of a Julia set is read before the window opens
    } catch (const ConvertError& error) {
        // The drawing window stays closed, but globals assigned before the failing field keep
        // their new values until the next click overwrites them.
        ShowErrorMessage(error.Message());
        return;
    }
    // The global pointer starts out null, so the form must be created before it can be shown.
    CreateFormIfNeeded(gFractalDrawingWindow);
    ShowFormModal(gFractalDrawingWindow, 1);
}

// Fills in the controls and then goes through Btn_GraphClick, so an example takes the same path as
// values typed by hand.
void FractalsWindow::ExampleClick(int example) {
    Chb_Farbig->SetChecked(false);
    Chb_SW->SetChecked(true);
    // Called directly so that Chb_SW is enabled again whether or not SetChecked runs the click
    // handler.
    Chb_FarbigClick(Chb_Farbig);
    Ed_Iter->SetText(QStringLiteral("100"));
    if (example <= 2) {
        Rb_Mandelbrot->SetChecked(true);
        Rb_MandelbrotClick(Rb_Mandelbrot);
        Ed_Grenzwert->SetText(QStringLiteral("4"));
        // Resolution 4 means a view edge of -4: with a paint box 400 high, e is 200, the step is 4
        // / 200 = 0.02, and the real axis starts at -4 - 2 - 0.35 = -6.35.
        Ed_Aufloes->SetText(QStringLiteral("4"));
        AlignMaskEditNumbers({Ed_Grenzwert, Ed_Aufloes});
    } else {
        Rb_Julia->SetChecked(true);
        Rb_JuliaClick(Rb_Julia);
        // Only the constant changes for a Julia example; limit and resolution stay as the user
        // left them.
        Ed_Grenz_Jul_Unt->SetText(DecimalToLocale(example == 3 ? QStringLiteral("-0.1") : QStringLiteral("-0.234")));
        Ed_Grenz_Jul_Ob->SetText(DecimalToLocale(example == 3 ? QStringLiteral("1") : QStringLiteral("1.123")));
        AlignMaskEditNumbers({Ed_Grenz_Jul_Unt, Ed_Grenz_Jul_Ob, Ed_Aufloes});
    }
    Btn_GraphClick(Btn_Graph);
}

}  // namespace kv
