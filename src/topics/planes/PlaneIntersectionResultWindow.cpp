// The result box of the two-plane windows.
#include "topics/planes/PlaneIntersectionResultWindow.h"

#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

constexpr std::uint16_t kKeyEscape = 27;

// The bracket of a column vector of three rows, 24 pixels apart.
void Bracket(QWidget* parent, QRect bounds, bool left) {
    // Upper, middle and lower piece of a square bracket, one for each row. Only x and y of the
    // bounds are used; width and height are fixed at 10 and 24 per piece.
    static constexpr char16_t kLeft[] = u"\u23A1\u23A2\u23A3", kRight[] = u"\u23A4\u23A5\u23A6";
    for (int r = 0; r < 3; ++r) {
        const QRect piece(bounds.x(), bounds.y() + 24 * r, 10, 24);
        Label* l = Make<Label>(parent, "", piece, QString(QChar((left ? kLeft : kRight)[r])));
        QFont f = l->font();
        f.setPixelSize(24);
        l->setFont(f);
        l->SetAutoSize(false);
        // The cell is set again once auto-size is off, so that the piece keeps its full 24 pixels
        // and the three pieces join without gaps.
        l->setGeometry(piece);
    }
}

// The caption starts as the label's own name, so a value must be written before the box or the 3D
// description shows it. The fixed width with right alignment keeps the numbers of a column flush
// against the right bracket.
Label* ValueLabel(QWidget* parent, const char* name, QRect bounds) {
    Label* l = Make<Label>(parent, name, bounds, QString::fromLatin1(name));
    l->SetAutoSize(false);
    l->setGeometry(bounds);
    l->SetAlignment(Qt::AlignRight);
    return l;
}

}  // namespace

PlaneIntersectionResultWindow::PlaneIntersectionResultWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form66"));
    SetCaption(QStringLiteral("Angle of intersection / Line of intersection of two planes"));
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
    SetPosition(FormPosition::ScreenCenter);
    // Lets the form see keys before the focused control does, which FormKeyDown needs to catch
    // Escape while the button has the focus.
    KeyPreview = true;
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Beenden1 = Make<MenuItem>(MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    Drucken12 = Make<MenuItem>(MainMenu1, "Drucken12", {}, QStringLiteral("&Print"));
    InZwischenablagekopieren1 =
        Make<MenuItem>(Drucken12, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    Fensterausdrucken1 = Make<MenuItem>(Drucken12, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    Beenden1->OnClick = [this](QObject*) { Close(); };
    InZwischenablagekopieren1->OnClick = [this](QObject*) { CopyWindowToClipboard(*this); };
    Fensterausdrucken1->OnClick = [this](QObject*) { PrintWindow(*this); };
    SetClientSize(480, 350);

    QWidget* c = Client();
    GroupBox1 = Make<GroupBox>(c, "GroupBox1", {8, 6, 464, 64}, QStringLiteral("Definition intersection line"));
    Make<Label>(GroupBox1, "Lbl_Def", {16, 28, 440, 18},
                QStringLiteral("s:   r\u20D7(\u03BB) = r\u20D71 + \u03BB * a\u20D7        (P-D-Form)"));
    // Each value has room for a number of ten digits in exponent form with
    // its sign ("-1.234567891E15"), the longest the format writes.
    GroupBox2 = Make<GroupBox>(c, "GroupBox2", {8, 76, 464, 118}, QStringLiteral("Intersection line"));
    Make<Label>(GroupBox2, "", {16, 52, 60, 16}, QStringLiteral("s:  r\u20D7(\u03BB) ="));
    // A column is bracket, values, bracket: the left one ends at 84 + 10 = 94 where the values
    // start, these end at 224, and the right one follows at 226. The value rows 28, 52 and 76 lie
    // 4 pixels below the tops of the bracket pieces at 24, 48 and 72, so a change of row spacing
    // must be made in Bracket as well.
    Bracket(GroupBox2, {84, 24, 10, 72}, true);
    Lbl_X1 = ValueLabel(GroupBox2, "Lbl_X1", {94, 28, 130, 16});
    Lbl_Y1 = ValueLabel(GroupBox2, "Lbl_Y1", {94, 52, 130, 16});
    Lbl_Z1 = ValueLabel(GroupBox2, "Lbl_Z1", {94, 76, 130, 16});
    Bracket(GroupBox2, {226, 24, 10, 72}, false);
    Make<Label>(GroupBox2, "", {240, 52, 40, 16}, QStringLiteral("+ \u03BB *"));
    Bracket(GroupBox2, {280, 24, 10, 72}, true);
    Lbl_X2 = ValueLabel(GroupBox2, "Lbl_X2", {290, 28, 130, 16});
    Lbl_Y2 = ValueLabel(GroupBox2, "Lbl_Y2", {290, 52, 130, 16});
    Lbl_Z2 = ValueLabel(GroupBox2, "Lbl_Z2", {290, 76, 130, 16});
    Bracket(GroupBox2, {422, 24, 10, 72}, false);
    GroupBox3 = Make<GroupBox>(c, "GroupBox3", {8, 200, 464, 78}, QStringLiteral("Intersection angle"));
    Make<Label>(GroupBox3, "", {16, 32, 230, 16}, QStringLiteral("Angle of intersection of the planes:"));
    Lbl_Winkel = Make<Label>(GroupBox3, "Lbl_Winkel", {250, 32, 140, 16}, QStringLiteral("Lbl_Winkel"));
    Pan_Unten = Make<Panel>(c, "Pan_Unten", {0, 290, 480, 60});
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {185, 16, 110, 25}, QStringLiteral("&OK"));
    // The button has no click handler of its own; the modal result is what ends a modal showing.
    Btn_Fertig->SetModalResult(mrOk);
}

void PlaneIntersectionResultWindow::FormCreate() {
    // The menu bar lies above the client area here, so the groups keep their places.
    LayoutTopicForm(this, 0, 0, 0, {"Groupbox1", "Groupbox2", "Groupbox3"});
}

// The window is freed on closing, so the global pointer has to go with it, or the 3D description
// would read captions of a dead window. The comparison keeps the pointer when it already belongs
// to another box.
void PlaneIntersectionResultWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (gPlaneIntersectionResultWindow == this) gPlaneIntersectionResultWindow = nullptr;
}

void PlaneIntersectionResultWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    // Zero marks the key as handled, so that the focused control does not get it as well.
    key = 0;
    Close();
}

void ReleasePlaneResultBox() {
    if (!gPlaneIntersectionResultWindow) return;
    PlaneIntersectionResultWindow* box = gPlaneIntersectionResultWindow;
    // Cleared before the release, so that no reader finds the box through the pointer while it is
    // going away. A second call finds null and does nothing.
    gPlaneIntersectionResultWindow = nullptr;
    box->Release();
}

}  // namespace kv
