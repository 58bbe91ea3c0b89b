// "Number line" window.
#include "topics/trainers/NumberLineTrainerWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "topics/trainers/NumberLineTrainerMath.h"
#include "topics/trainers/WrittenTrainerFrame.h"

namespace kv {

namespace {

constexpr int kHelpContext = 30081;

}  // namespace

// The controls must exist before FinishTrainerGroups runs over the form. Numbers and card colours
// follow later, in FormCreate.
NumberLineTrainerWindow::NumberLineTrainerWindow(QWidget* parent)
    : TrainerForm(parent, "Form352", u"Number line", u" Number line", kHelpContext) {
    BuildTrainerMenu();
    SetClientSize(624, 312);
    BuildControls();
    FinishTrainerGroups(this);
}

void NumberLineTrainerWindow::BuildControls() {
    GroupBox1 = MakeTrainerGroup(this, "GroupBox1", {16, 8, 369, 170}, QStringLiteral("Task"));
    // The boxes and the cards have the same parent, GroupBox1, so their geometries share one
    // coordinate system and can be compared directly when a drop is judged.
    Shape1 = Make<Shape>(GroupBox1, "Shape1", {72, 88, 89, 65});
    Shape2 = Make<Shape>(GroupBox1, "Shape2", {168, 88, 89, 65});
    Shape3 = Make<Shape>(GroupBox1, "Shape3", {264, 88, 89, 65});
    for (Shape* s : {Shape1, Shape2, Shape3}) {
        s->SetBrushColor(clYellow);
        s->SetPen(clBlack);
    }
    static constexpr const char* kNames[] = {"Panel1", "Panel2", "Panel3"};
    // Holds the addresses of the member pointers, so the loop can store each new card in its own
    // member.
    Panel** cards[] = {&Panel1, &Panel2, &Panel3};
    QFont font = TrainerDigitFont();
    for (int i = 0; i < 3; ++i) {
        // Cards are spaced 96 pixels apart like the boxes, each starting 8 pixels to the right of
        // its box's left edge. A card of 73 by 41 in a box of 89 by 65 leaves room for a drop: it
        // counts as inside when its offset is 1 to 15 pixels across and 1 to 23 down.
        Panel* card = Make<Panel>(GroupBox1, kNames[i], {80 + 96 * i, 24, 73, 41});
        card->SetFont(font);
        card->OnMouseDown = [this](QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
            Panel1MouseDown(Sender, Button, Shift, X, Y);
        };
        card->OnMouseMove = [this](QObject* Sender, ShiftState Shift, int X, int Y) {
            Panel1MouseMove(Sender, Shift, X, Y);
        };
        card->OnMouseUp = [this](QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
            Panel1MouseUp(Sender, Button, Shift, X, Y);
        };
        *cards[i] = card;
    }
    Image1 = Make<Image>(this, "Image1", {16, 186, 369, 56});
    DrawNumberLine();

    Memo1 = Make<Memo>(this, "Memo1", {400, 28, 208, 76});
    Memo1->SetReadOnly(true);
    Memo1->SetWordWrap(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->SetText(QStringLiteral("The numbers have to be positioned in the boxes in ascending order by \n"
                                  "left clicking on the number and drag and drop"));
    GroupBox2 = MakeTrainerGroup(this, "GroupBox2", {400, 110, 208, 56}, QStringLiteral("Result"));
    Label1 = Make<Label>(GroupBox2, "Label1", {12, 24, 180, 20});
    QFont bold = TrainerLineFont();
    bold.setPixelSize(15);
    Label1->SetFont(bold);

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 257, 624, 55});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    Pan_Unten->SetColor(kTopicFaceColor);
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {16, 14, 110, 28}, QStringLiteral("&New task"));
    BitBtn1 = Make<BitBtn>(Pan_Unten, "BitBtn1", {134, 14, 110, 28}, QStringLiteral("&Repeat"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {498, 14, 110, 28}, QStringLiteral("&Close"));
    Btn_Fertig->SetModalResult(mrCancel);
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Button1Click(Sender); };
    BitBtn1->OnClick = [this](QObject* Sender) { Button2Click(Sender); };
}

// Paints a fixed scale from 0 to 18 that does not depend on the numbers of the task. Mark k stands
// at 12 + 18 * k, so the last one is at 336 and the arrow tip at 352, within the image's width of
// 369.
void NumberLineTrainerWindow::DrawNumberLine() {
    Canvas& c = Image1->Canvas();
    const int w = Image1->Width(), h = Image1->Height();
    c.Brush.SetColor(kTopicFaceColor);
    c.Brush.SetStyle(BrushStyle::Solid);
    c.FillRect(0, 0, w, h);
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    const int y = 20, left = 12, step = 18;
    c.MoveTo(left - 6, y);
    c.LineTo(left + 18 * step + 12, y);
    c.Pen.Width = 1;
    const int tip = left + 18 * step + 16;
    c.MoveTo(tip - 8, y - 5);
    c.LineTo(tip, y);
    c.LineTo(tip - 9, y + 6);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.SetSize(7);
    for (int k = 0; k <= 18; ++k) {
        const int x = left + k * step;
        // Each fifth mark is longer.
        c.MoveTo(x, y - (k % 5 == 0 ? 6 : 3));
        c.LineTo(x, y + (k % 5 == 0 ? 7 : 4));
        const QString label = IntToStr(k);
        // Half the text width is subtracted to centre the label under its mark, whether it has one
        // digit or two.
        c.TextOut(x - c.TextWidth(label) / 2, y + 10, label);
    }
    c.End();
}

// The order matters: the layout pass comes first because it changes colours, then the home
// positions are recorded, and only then is the first task set, since that moves the cards to those
// positions.
void NumberLineTrainerWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Image1")});
    // The layout pass gives every panel the face colour; the cards keep their own.
    const TColor colours[] = {clSkyBlue, clRed, clFuchsia};
    for (std::size_t i = 0; i < 3; ++i) Cards()[i]->SetColor(colours[i]);
    Dragging = false;
    Label1->SetCaption(QString());
    for (std::size_t i = 0; i < 3; ++i) {
        CardHomeLeft[i] = Cards()[i]->Left();
        CardHomeTop[i] = Cards()[i]->Top();
    }
    // The handler ignores its sender, so null is fine here.
    Button1Click(nullptr);
}

void NumberLineTrainerWindow::FormClose(CloseAction& action) {
    TrainerForm::FormClose(action);
    // Leaves the pointer alone if it refers to another instance.
    if (gNumberLineTrainerWindow == this) gNumberLineTrainerWindow = nullptr;
}

void NumberLineTrainerWindow::PutCardsHome() {
    // Uses the positions saved in FormCreate; before that they are 0 and the cards would land in
    // the corner of the group box. The size repeats the one given in BuildControls, so change both
    // together.
    for (std::size_t i = 0; i < 3; ++i) Cards()[i]->SetBounds(CardHomeLeft[i], CardHomeTop[i], 73, 41);
}

void NumberLineTrainerWindow::Button1Click(QObject* Sender) {
    (void)Sender;
    // With the cards at home there is nothing to repeat; the first drag movement enables the
    // button again.
    BitBtn1->SetEnabled(false);
    PutCardsHome();
    Label1->SetCaption(QString());
    Randomize();
    const std::array<std::int32_t, 3> numbers = DrawNumberLineTask();
    // The captions are the only place where the numbers are kept; Panel1MouseUp reads them back
    // from there.
    for (std::size_t i = 0; i < 3; ++i) Cards()[i]->SetCaption(IntToStr(numbers[i]));
}

// Returns the cards without touching their captions, so the same three numbers can be tried again.
void NumberLineTrainerWindow::Button2Click(QObject* Sender) {
    (void)Sender;
    PutCardsHome();
    Label1->SetCaption(QString());
    BitBtn1->SetEnabled(false);
}

void NumberLineTrainerWindow::Panel1MouseDown(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
    (void)Sender, (void)Button, (void)Shift;
    Dragging = true;
    // Remembers the point at which the card was gripped, so it does not jump to the pointer on the
    // first movement.
    GrabX = X;
    GrabY = Y;
}

void NumberLineTrainerWindow::Panel1MouseMove(QObject* Sender, ShiftState Shift, int X, int Y) {
    (void)Shift;
    auto* card = qobject_cast<Panel*>(Sender);
    // Movements without a pressed button arrive here too and must not shift the card.
    if (!Dragging || !card) return;
    BitBtn1->SetEnabled(true);
    // Shifts the card by the distance from the grip point: gripped at 10 with the pointer now at
    // 15, a card at 80 moves to 85.
    card->SetLeft(card->Left() + X - GrabX);
    card->SetTop(card->Top() + Y - GrabY);
}

// Judges all three cards after each release, even when the card was only clicked. While a card
// lies outside the boxes the verdict is empty and the label stays blank.
void NumberLineTrainerWindow::Panel1MouseUp(QObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y) {
    (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
    Dragging = false;
    Label1->SetCaption(QString());
    std::array<std::int32_t, 3> numbers{};
    std::array<QRect, 3> cards{};
    for (std::size_t i = 0; i < 3; ++i) {
        numbers[i] = StrToIntDef(Cards()[i]->Caption(), 0);
        cards[i] = Cards()[i]->geometry();
    }
    Label1->SetCaption(JudgeNumberLine(numbers, cards, {Shape1->geometry(), Shape2->geometry(), Shape3->geometry()}));
}

}  // namespace kv
