// "Theorem of intersecting lines" window: the figure, the fifteen length
// edits, the examples and the completion of a missing length.
#include "topics/numbers/InterceptTheoremWindow.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 447;
constexpr int kClientHeight = 372;
constexpr int kBottomHeight = 48;
// Room for five digits before the comma and three after it, with a blank for each place not
// filled. These blanks are why the text goes through StripBlanks before it is read as a number.
constexpr char16_t kLengthMask[] = u"99999,999;1; ";
constexpr int kEditWidth = 78;
constexpr int kRowHeight = 34;

// The captions in tab order, with their column and row.
struct SegmentPlace {
    const char* caption;
    int column, row;
};
// The index in this table is also the index into Edits, Captions and kSegmentEditNames, and the
// one IntersectingSegment stands for. A row moved here without the others would put a caption
// beside the wrong length.
constexpr SegmentPlace kPlaces[kSegmentCount] = {
    {"S-A1:", 0, 0},  {"S-A2:", 0, 1},  {"S-B1:", 0, 2},  {"S-B2:", 0, 3},  {"S-C1:", 0, 4},
    {"S-C2:", 0, 5},  {"A1-B1:", 0, 6}, {"A1-C1:", 0, 7}, {"A2-B2:", 1, 0}, {"A2-C2:", 1, 1},
    {"C1-C2:", 1, 2}, {"B1-B2:", 1, 3}, {"A1-A2:", 1, 4}, {"B1-C1:", 1, 5}, {"B2-C2:", 1, 6},
};

// Three rays from S, the upper one through A1 and A2, the middle one through
// B1 and B2, the lower one through C1 and C2, cut by two vertical parallels.
QImage IntersectingLinesFigure(const QFont& font) {
    // Drawn on a transparent ground in fixed pixel measures. The size matches the 146 by 153 label
    // that shows it, so a change to one needs the other changed too.
    QImage figure(146, 153, QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    QPainter p(&figure);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(10, 76);
    const double x1 = 62, x2 = 126, end = 142;
    // Height of a ray at x, with y growing downwards, so a negative slope rises. For A1 the slope
    // is -0.5 and x is 62: 76 - 0.5 * 52 = 50. C1 mirrors it at 102.
    const auto rayY = [&](double slope, double x) { return s.y() + slope * (x - s.x()); };
    const double slopes[] = {-0.5, 0.0, 0.5};
    p.setPen(QPen(Qt::black, 1));
    for (double k : slopes) p.drawLine(s, QPointF(end, rayY(k, end)));
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1.5));
    // Runs 8 pixels past the outer rays at both ends, from 42 to 110, so that the parallel visibly
    // crosses them.
    p.drawLine(QPointF(x1, rayY(-0.5, x1) - 8), QPointF(x1, rayY(0.5, x1) + 8));
    p.drawLine(QPointF(x2, 4), QPointF(x2, 149));
    QFont small = font;
    small.setPointSizeF(7);
    small.setBold(true);
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(QPointF(s.x() - 8, s.y() + 4), QStringLiteral("S"));
    const char* names[2][3] = {{"A1", "B1", "C1"}, {"A2", "B2", "C2"}};
    const double xs[] = {x1, x2};
    for (int line = 0; line < 2; ++line) {
        for (int ray = 0; ray < 3; ++ray) {
            const QPointF at(xs[line], rayY(slopes[ray], xs[line]));
            p.setBrush(Qt::black);
            p.drawEllipse(at, 1.8, 1.8);
            // Names on the upper and middle rays sit above their points. On the lower ray the name
            // goes below, since the ray comes from the upper left and a name above would stand
            // inside the figure.
            const double dy = ray == 0 ? -4 : (ray == 1 ? -4 : 11);
            p.drawText(QPointF(at.x() + 3, at.y() + dy), QString::fromLatin1(names[line][ray]));
        }
    }
    return figure;
}

}  // namespace

InterceptTheoremWindow::InterceptTheoremWindow(QWidget* parent) : TopicWindow(parent, 3300, u" Theorem on intersecting lines") {
    setObjectName(QStringLiteral("Form95"));
    SetCaption(QStringLiteral("Theorem of intersecting lines"));
    // The callback makes the example items during the menu build. It must have run by the time the
    // OnClick assignments below use the two pointers.
    BuildStandardMenu([this] {
        Beispiele1 = Make<MenuItem>(MainMenu1, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
    });
    Beispiell11->OnClick = [this](QObject* s) { Beispiell11Click(s); };
    Beispiel21->OnClick = [this](QObject* s) { Beispiel21Click(s); };

    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    constexpr int kGroupLeft = 8, kGroupTop = 8;
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {kGroupLeft, kGroupTop, 431, 306},
                               QStringLiteral("Theorem of intersecting lines"));
    GroupBox1->SetFontColor(clNavy);
    MakeBold(GroupBox1);
    // a label shows the figure over the group's face, which its transparent pixels let through
    Image2 = Make<Label>(GroupBox1, "Image2", {138, 74, 146, 153});
    Image2->SetAutoSize(false);
    Image2->setPixmap(QPixmap::fromImage(IntersectingLinesFigure(font())));

    // Captions are children of the group but edits are children of the panel, so the group's own
    // offset is added for the edits only. For A2-B2, in column 1 and row 0, the caption stands at
    // 288, 29 in the group and the edit at 344, 34 on the panel.
    for (int i = 0; i < kSegmentCount; ++i) {
        const SegmentPlace& place = kPlaces[i];
        const int captionLeft = place.column == 0 ? 8 : 288;
        const int top = 26 + place.row * kRowHeight;
        Captions[i] = Make<Label>(GroupBox1, (QByteArray("Label") + QByteArray::number(i + 1)).constData(),
                                  {captionLeft, top + 3, 48, 16}, QString::fromLatin1(place.caption));
        MakeBold(Captions[i]);
        Edits[i] = Make<MaskEdit>(Pan_Oben, kSegmentEditNames[i],
                                  {kGroupLeft + captionLeft + 48, kGroupTop + top, kEditWidth, 22});
        MaskEdit* edit = Edits[i];
        edit->OnEnter = [this](QObject* s) { SegmentEditEnter(s); };
        edit->OnClick = [](QObject* s) { SelectAllMaskEditWithMask(s); };
        edit->OnExit = [this](QObject* s) { SegmentEditExit(s); };
        edit->OnKeyDown = [this](QObject* s, std::uint16_t& key, ShiftState shift) { NumberEditKeyDown(s, key, shift); };
    }
    // Chains the edits in index order, each to its follower. The loop starts at 1 because every
    // step links an edit to the one before it.
    for (int i = 1; i < kSegmentCount; ++i) setTabOrder(Edits[i - 1], Edits[i]);
    // Leads from the last edit back to the first, a link the chain above does not make.
    AddEnterJump(Edits[kB2C2], Edits[kSA1]);

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image1",
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); },
                                            .Clear = [this](QObject* s) { Btn_LoeschenClick(s); },
                                            .Close = CloseClick::UnlessModal});
    Btn_Loeschen = foot.Delete;
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    Image1 = foot.Help;
}

// A fresh vector of the same pointers in index order; the edits themselves are not copied and stay
// with their parent widget.
std::vector<MaskEdit*> InterceptTheoremWindow::EditList() const { return {Edits.begin(), Edits.end()}; }

// The edits are not inside the group, so the layout call must be given their names besides that of
// the group. Masks and alignment follow once the layout is done.
void InterceptTheoremWindow::FormCreate() {
    QStringList names{QStringLiteral("Groupbox1")};
    for (const char* name : kSegmentEditNames) names << QString::fromLatin1(name);
    LayoutTopicForm(this, 0, 20, 0, names);
    ResetEdits();
}

// Gives the focus to the panel and not to an edit, and only if the panel can take it.
void InterceptTheoremWindow::FormActivate() {
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

void InterceptTheoremWindow::FormPaint() { WriteStatusText(); }

void InterceptTheoremWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    if (gInterceptTheoremWindow == this) gInterceptTheoremWindow = nullptr;
}

// Puts all fifteen edits into the same state: first the mask, then the alignment, which works on
// the text under that mask.
void InterceptTheoremWindow::ResetEdits() {
    SetEditMasks(EditList(), QString::fromUtf16(kLengthMask));
    AlignMaskEditNumbersOrClear(EditList());
}

// Sets the mask anew for the edit being entered and selects its text, so that typing replaces the
// old number. A sender that is no MaskEdit is ignored.
void InterceptTheoremWindow::SegmentEditEnter(QObject* Sender) {
    auto* edit = qobject_cast<MaskEdit*>(Sender);
    if (!edit) return;
    SetEditMasks({edit}, QString::fromUtf16(kLengthMask));
    edit->SelectAll();
}

void InterceptTheoremWindow::SegmentEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbersOrClear({edit});
}

// ClearFields takes plain widgets, hence the copy into a vector of another pointer type. The reset
// afterwards restores masks and alignment on the emptied edits.
void InterceptTheoremWindow::Btn_LoeschenClick(QObject*) {
    std::vector<QWidget*> fields(Edits.begin(), Edits.end());
    ClearFields(this, fields);
    ResetEdits();
}

// Collects the lengths given, lets CompleteSegment work out the missing one and writes it into its
// own edit. Every other outcome ends in a message and leaves the lengths as they are.
void InterceptTheoremWindow::Btn_BerechnenClick(QObject*) {
    // An edit still being typed in counts as its leaving does: zero is no value.
    AlignMaskEditNumbersOrClear(EditList());
    int given = 0;
    // Starts at zero throughout, so an empty edit, or one whose text is no number, reaches
    // CompleteSegment as 0.
    std::array<double, kSegmentCount> values{};
    for (int i = 0; i < kSegmentCount; ++i) {
        const QString text = Edits[i]->Text();
        if (text.isEmpty()) continue;
        // Counted before the conversion, so any text left in an edit counts as given, whether or
        // not it can be read as a number.
        ++given;
        long double value = 0;
        if (TryStrToFloat(StripBlanks(text), value)) values[i] = static_cast<double>(value);
    }
    // A result written earlier counts as well. After two lengths have been completed by a third,
    // another click ends here until one of the three is emptied.
    if (given >= 3) {
        ShowCatalogueMessage(95, {QStringLiteral("2")}, MsgDlgType::Information);
        return;
    }
    const SegmentCompletion completion = CompleteSegment(values);
    switch (completion.Outcome) {
    case SegmentOutcome::Result: {
        MaskEdit* edit = Edits[completion.Segment];
        SetEditMasks({edit}, QString::fromUtf16(kLengthMask));
        // Three decimals, as many as the mask has places for. The mask is set first so that the
        // text is laid out under it.
        edit->SetText(FloatToStrF(completion.Value, ffFixed, 15, 3));
        AlignFilledMaskEditNumbers({edit});
        break;
    }
    // Shares its message with NoRule; only the kind of message box differs.
    case SegmentOutcome::NotPositive: ShowCatalogueMessage(101, {}, MsgDlgType::Information); break;
    case SegmentOutcome::TooLarge: ShowCatalogueMessage(81, {}, MsgDlgType::Error); break;
    case SegmentOutcome::NoRule: ShowCatalogueMessage(101, {}, MsgDlgType::Error); break;
    }
}

// Enters two lengths and calculates as if the user had done so. Clearing comes first, because
// lengths left over would push the count to three or more and Btn_BerechnenClick would refuse.
void InterceptTheoremWindow::LoadExample(IntersectingSegment first, const QString& a, IntersectingSegment second, const QString& b) {
    Btn_LoeschenClick(Btn_Loeschen);
    Edits[first]->SetText(a);
    Edits[second]->SetText(b);
    Btn_BerechnenClick(Btn_Berechnen);
    // Masks and aligns the two inputs once more after the calculation, which itself does this only
    // for the edit of the result.
    SetEditMasks({Edits[first], Edits[second]}, QString::fromUtf16(kLengthMask));
    AlignFilledMaskEditNumbers({Edits[first], Edits[second]});
    if (Pan_Oben->isVisible() && Pan_Oben->isEnabled()) Pan_Oben->setFocus(Qt::OtherFocusReason);
}

// Both lengths lie on the middle ray, where B1 stands between S and B2, so B1-B2 measures 3 - 2 =
// 1.
void InterceptTheoremWindow::Beispiell11Click(QObject*) { LoadExample(kSB1, QStringLiteral("2"), kSB2, QStringLiteral("3")); }

// The same on the upper ray: S-A1 is 1 and S-A2 is 5, which makes A1-A2 equal to 4.
void InterceptTheoremWindow::Beispiel21Click(QObject*) { LoadExample(kSA1, QStringLiteral("1"), kSA2, QStringLiteral("5")); }

}  // namespace kv
