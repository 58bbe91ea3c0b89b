// Monte-Carlo estimate of pi window: the runs, the picture and the results.
#include "topics/stochastics/MonteCarloPiWindow.h"

#include <QDateTime>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/MonteCarloPi.h"

namespace kv {

namespace {

constexpr TopicWindowValues kValues238{
    .Unit = 238,
    .Caption = u"Calculation of Pi (Monte-Carlo method)",
    .StatusText = u" Calculation of Pi (Monte-Carlo method)",
    .StatusWritten = TopicStatusMoment::FormPaint,
    .HelpContext = 5940,
    .HasBusy = true,
    .LayoutNames = u"Groupbox1 Groupbox2",
    .DefaultCursorAfterBusy = true,
};

constexpr int kWidth = 520, kTopHeight = 248, kBottomHeight = 48, kPicture = 200;
// A TColor holds red in its lowest byte and blue in its third.
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000;

}  // namespace

MonteCarloPiWindow::MonteCarloPiWindow(QWidget* parent) : TopicForm(parent, kValues238) {
    setObjectName(QStringLiteral("Form238"));
    TopicMenuOptions menu;
    menu.Examples = false;
    BuildStandardMenu(menu);
    SetClientSize(kWidth, kTopHeight + kBottomHeight);
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kWidth, kTopHeight});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    Pan_Oben->SetAlign(Align::Client);
    // Lets the panel take the keyboard focus by click or Tab, which a plain widget does not.
    Pan_Oben->setFocusPolicy(Qt::StrongFocus);
    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, kPicture + 24, kPicture + 36}, QStringLiteral("Graphic"));
    PaintBox1 = Make<PaintBox>(Groupbox1, "PaintBox1", {12, 24, kPicture, kPicture});
    PaintBox1->OnPaint = [this](QObject* s) { PaintBox1Paint(s); };
    Groupbox2 = Make<GroupBox>(Pan_Oben, "Groupbox2", {kPicture + 40, 4, kWidth - kPicture - 48, 180},
                               QStringLiteral("Numerical results"));
    // Puts a fixed caption on the left and returns the empty value label beside it. The joined
    // name is a temporary that lives until the end of the statement, long enough for the call.
    const auto row = [&](const char* caption, const char* name, int top) {
        Make<Label>(Groupbox2, (QByteArray("Cap_") + name).constData(), {12, top, 120, 16}, QString::fromLatin1(caption));
        return Make<Label>(Groupbox2, name, {136, top, 120, 16});
    };
    Label3 = row("Number of tries:", "Label3", 28);
    Label4 = row("Number of hits:", "Label4", 56);
    Label6 = row("Approximation Pi:", "Label6", 84);
    Label8 = row("Deviation:", "Label8", 112);
    Label9 = row("Hit rate:", "Label9", 140);

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, kTopHeight, kWidth, kBottomHeight});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 110, 28}, QStringLiteral("&Calculate"));
    Btn_Neu = Make<BitBtn>(Pan_Unten, "Btn_Neu", {126, 10, 110, 28}, QStringLiteral("&Reset"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {244, 10, 110, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
    BindHelpPicture(Image3);
    BindCloseButton(Btn_Fertig);
    Btn_Berechnen->OnClick = [this](QObject* s) { Btn_BerechnenClick(s); };
    Btn_Neu->OnClick = [this](QObject* s) { Btn_NeuClick(s); };
}

void MonteCarloPiWindow::FormCreate() {
    TopicForm::FormCreate();
    // Both indices are globals that outlive the window; without this a reopened window would go on
    // at the size reached before.
    RunIndex = LastRunIndex = -1;
    PaintBox1->SetBounds(PaintBox1->Left(), PaintBox1->Top(), kPicture, kPicture);
    Picture = std::make_unique<Bitmap>(kPicture, kPicture);
    Picture->Canvas().FillSolid(0, 0, kPicture, kPicture, Pan_Oben->Color());
    Picture->Canvas().End();
}

// With Picture null, CopyPicture and RunExperiment return at once, so a late repaint does nothing.
void MonteCarloPiWindow::FormClose(CloseAction& action) {
    Picture.reset();
    TopicForm::FormClose(action);
}

void MonteCarloPiWindow::CopyPicture() {
    if (!Picture) return;
    Canvas& canvas = PaintBox1->Canvas();
    canvas.Draw(0, 0, *Picture);
    PaintBox1->EndCanvas();
    PaintBox1->PixelsChanged();
}

// Makes one run at the size given by RunIndex, draws it into Picture, fills the labels and copies
// the picture to the paint box. Calculate, Reset and repaints all come through here; running_
// keeps a second run from starting inside the first.
void MonteCarloPiWindow::RunExperiment(bool stoppable) {
    if (!Picture || running_) return;
    running_ = true;
    // The index is kept before it moves on, so that a repaint can return to this size. From -1 the
    // run has 0 tries and leaves LastRunIndex -1 and RunIndex 0; the next press then makes 10000
    // tries. A stopped run moves the index on as well.
    LastRunIndex = RunIndex;
    const std::int64_t n = 10000LL * (RunIndex + 1);
    ++RunIndex;
    Label3->SetCaption(IntToStr(n));
    Canvas& canvas = Picture->Canvas();
    // The background and frame are drawn anew, so points of the previous run don't remain.
    canvas.Brush.SetColor(clWhite);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Pen = CanvasPen{.Color = clBlack, .Width = 2};
    canvas.Rectangle(0, 0, 201, 201);
    // The clock in milliseconds is the seed, so runs of equal size normally differ in their points
    // and counts.
    const auto seed = static_cast<std::uint64_t>(Now().toMSecsSinceEpoch());
    const MonteCarloPlot plot = [&canvas](int x, int y, bool hit) { canvas.SetPixel(x, y, hit ? kRed : kBlue); };
    MonteCarloOutcome out;
    if (stoppable) {
        // The busy state covers the run alone; it ends with this block, before the results are
        // written.
        BusyScope busy(*this, true);
        out = RunMonteCarlo(seed, n, plot, [this] { return AbortPolled(); });
    } else {
        // An empty stop function is never asked, so this run goes through to its end.
        out = RunMonteCarlo(seed, n, plot, {});
    }
    canvas.End();
    // The label already shows the planned number; a stopped run replaces it with the tries made,
    // which the hit rate refers to.
    if (out.Stopped) Label3->SetCaption(IntToStr(out.Tries));
    Label4->SetCaption(IntToStr(out.Hits));
    Label6->SetCaption(out.Estimate);
    Label8->SetCaption(out.Deviation);
    Label9->SetCaption(out.HitRate);
    running_ = false;
    CopyPicture();
}

void MonteCarloPiWindow::Btn_BerechnenClick(QObject*) {
    if (Busy) return;
    // RunIndex 49 gives 500000 tries and still runs; at 50 the press has no effect until a reset.
    if (10000LL * (RunIndex + 1) <= kMonteCarloMaxTries) RunExperiment(true);
}

void MonteCarloPiWindow::Btn_NeuClick(QObject*) {
    if (Busy) return;
    // Starting from -1 makes a run of zero tries, which empties the picture, sets the result
    // labels to "0" and leaves RunIndex at 0 for the next press.
    RunIndex = LastRunIndex = -1;
    RunExperiment(false);
}

void MonteCarloPiWindow::PaintBox1Paint(QObject*) {
    // A repaint while a run pumps the events only shows its picture so far.
    if (running_) return CopyPicture();
    // Going back one step repeats the last size instead of growing with each repaint: after a run
    // of 20000 tries RunIndex is 2 and LastRunIndex 1, so 20000 are made again and RunIndex ends
    // at 2.
    RunIndex = LastRunIndex;
    RunExperiment(false);
}

}  // namespace kv
