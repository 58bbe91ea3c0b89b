// Straight line details sheet: its window, the fill from the line windows and
// its print preview.
#include "topics/lines-in-space/LineDetailsWindow.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

using L = LineLabel;

// The list lives inside the function so that it is constructed on the first call. The registration
// constants of other source files may run before this file's own statics are initialised, and a
// namespace-scope vector might not exist yet.
std::vector<LineDetailsCaller>& Callers() {
    static std::vector<LineDetailsCaller> callers;
    return callers;
}

// A pixelSize of 0 keeps the label's own font. The label is returned so that a caller can restyle
// it further, such as underlining a heading.
Label* Static(QWidget* parent, QRect bounds, const QString& text, int pixelSize = 0) {
    Label* label = Make<Label>(parent, "", bounds, text);
    if (pixelSize) {
        QFont f = label->font();
        f.setPixelSize(pixelSize);
        label->setFont(f);
    }
    return label;
}

void ReportCreationFailure(const std::exception& e) {
    MessageBoxRequest request;
    request.Text = QString::fromUtf8(e.what());
    request.Type = MsgDlgType::Error;
    request.Buttons = mbOK;
    ShowMessageBox(request);
}

}  // namespace

LineDetailsCallerRegistration::LineDetailsCallerRegistration(const LineDetailsCaller& caller) {
    auto& callers = Callers();
    // Inserting at the upper bound keeps the list sorted by Place whatever order the registrations
    // run in; equal places stay in registration order. With 30, 40 and 60 present, a caller of
    // place 50 lands before 60. FormCreate depends on this order.
    callers.insert(std::upper_bound(callers.begin(), callers.end(), caller,
                                    [](const LineDetailsCaller& a, const LineDetailsCaller& b) {
                                        return a.Place < b.Place;
                                    }),
                   caller);
}

LineDetailsWindow::LineDetailsWindow(QWidget* parent, bool firstLineSheet)
    : DetailsSheet(parent, firstLineSheet ? QStringLiteral("Form243") : QStringLiteral("Form180"),
                   QStringLiteral("Details Straight line"), 726, 380),
      firstLineSheet_(firstLineSheet) {
    Ausdrucken1->OnClick = [this](QObject* s) { Drucken1Click(s); };
    BuildControls();
}

// Creates the label and files it in labels_ under its enum value. FormCreate and LabelText use all
// kLineLabelCount entries without a null check, so BuildControls must create a label for every
// LineLabel.
Label* LineDetailsWindow::ValueLabel(QWidget* parent, LineLabel label, QRect bounds, bool right) {
    const QString name = LineLabelName(label);
    // Empty until the creation fills it: a value that could not be computed
    // shows nothing rather than the label's name.
    Label* l = Make<Label>(parent, name.toLatin1().constData(), bounds);
    // Right alignment needs a fixed width: automatic sizing goes off first, then the bounds are
    // set again in case the empty caption has already shrunk the label.
    if (right) {
        l->SetAutoSize(false);
        l->setGeometry(bounds);
        l->SetAlignment(Qt::AlignRight);
    }
    labels_[static_cast<std::size_t>(label)] = l;
    return l;
}

void LineDetailsWindow::BuildControls() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 8, 385, 113},
                               QStringLiteral("Point-Direction-Form of this straight line"));
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 128, 385, 97},
                               QStringLiteral("Two-Point-Form of this straight line"));
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 232, 385, 121},
                               QStringLiteral("Vector angle of this straight line"));
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {408, 8, 305, 113},
                               QStringLiteral("Distance of this straight line from origin"));
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {408, 128, 305, 97},
                               QStringLiteral("Points of intersection with the x-,y-,z-plane"));
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {408, 232, 305, 121}, QStringLiteral("Length of straight line"));

    // s : (X1, Y1, Z1) + lambda * (X2, Y2, Z2), each a column.
    Static(GroupBox2, {10, 46, 30, 20}, QStringLiteral("s :"), 16);
    const L cols[2][3] = {{L::X1, L::Y1, L::Z1}, {L::X2, L::Y2, L::Z2}};
    for (int k = 0; k < 2; ++k) {
        // The columns start at x = 56 and 246. Their brackets stand 10 to the left and 104 to the
        // right, at 46 and 160 for the point, 236 and 350 for the direction.
        const int x = 56 + 190 * k;
        BracketColumn(GroupBox2, x - 10, 24, true);
        for (int r = 0; r < 3; ++r) ValueLabel(GroupBox2, cols[k][r], {x, 24 + 24 * r, 100, 16}, true);
        BracketColumn(GroupBox2, x + 104, 24, false);
    }
    Static(GroupBox2, {172, 46, 60, 20}, QStringLiteral("+ \u03BB *"), 16);

    // P1 ( A_X / A_Y / A_Z ), P2 ( B_X / B_Y / B_Z ).
    const L rows[2][3] = {{L::A_X, L::A_Y, L::A_Z}, {L::B_X, L::B_Y, L::B_Z}};
    for (int r = 0; r < 2; ++r) {
        const int y = 30 + 32 * r;
        Static(GroupBox1, {12, y, 24, 16}, QStringLiteral("P") + QChar(u'1' + r));
        Static(GroupBox1, {40, y, 8, 16}, QStringLiteral("("));
        for (int k = 0; k < 3; ++k) {
            // Values start at 50, 158 and 266, with the separators at 148, 256 and 364; the last
            // separator is the closing bracket.
            ValueLabel(GroupBox1, rows[r][k], {50 + 108 * k, y, 96, 16});
            Static(GroupBox1, {148 + 108 * k, y, 8, 16}, k < 2 ? QStringLiteral("/") : QStringLiteral(")"));
        }
    }

    // Vector angle alpha, beta, gamma.
    static constexpr char16_t kGreek[] = u"\u03B1\u03B2\u03B3";
    const L angles[] = {L::Alpha, L::Beta, L::Gamma};
    for (int k = 0; k < 3; ++k) {
        const int y = 26 + 30 * k;
        Label* head = Static(GroupBox3, {12, y, 90, 16}, QStringLiteral("Vector angle "));
        QFont f = head->font();
        f.setUnderline(true);
        head->setFont(f);
        Static(GroupBox3, {110, y, 30, 16}, QString(QChar(kGreek[k])) + QStringLiteral(" :"));
        ValueLabel(GroupBox3, angles[k], {150, y, 200, 16});
    }

    // Distance from the origin.
    Label* distance = Static(GroupBox5, {12, 30, 280, 16}, QStringLiteral("Distance of this straight line from origin:"));
    QFont underlined = distance->font();
    underlined.setUnderline(true);
    distance->setFont(underlined);
    ValueLabel(GroupBox5, L::Ursprung, {12, 62, 280, 16});

    // Trace points S_x, S_y, S_z.
    const L traces[] = {L::SX, L::SY, L::SZ};
    static constexpr const char* kAxis[] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k) {
        const int y = 22 + 24 * k;
        Static(GroupBox4, {12, y, 12, 16}, QStringLiteral("S"));
        Static(GroupBox4, {22, y + 5, 10, 14}, QString::fromLatin1(kAxis[k]), 9);   // the lowered index
        Static(GroupBox4, {34, y, 8, 16}, QStringLiteral(":"));
        ValueLabel(GroupBox4, traces[k], {46, y, 250, 16});
    }

    // Length of P1P2.
    Label* length = Static(GroupBox6, {12, 30, 280, 16}, QStringLiteral("Length of straight line P1-P2:"));
    length->setFont(underlined);
    ValueLabel(GroupBox6, L::Strecke, {12, 62, 280, 16});
}

void LineDetailsWindow::FormCreate() {
    // The menu bar lies above the client area here, so the group boxes keep
    // their places: the layout only gives the controls the topic look.
    if (!firstLineSheet_)
        LayoutTopicForm(this, 0, 0, 0,
                        {"Groupbox1", "Groupbox2", "Groupbox3", "Groupbox4", "Groupbox6", "Groupbox5"});
    // Compact stays false here, which selects the three-decimal texts. Starting from the present
    // captions means a label that no caller fills is written back unchanged.
    LineTexts visible;
    for (std::size_t k = 0; k < kLineLabelCount; ++k) {
        visible.Texts[k] = labels_[k]->Caption();
        hidden_.Texts[k].clear();
    }
    LineFillState state;
    try {
        // Pass 1 fills the visible labels, pass 2 their hidden twins; the
        // distance and the trace point carry over from block to block.
        for (LineTexts* texts : {&visible, &hidden_}) {
            // The dashes go in before any caller is read, so the trace labels show them even when
            // no window supplies a line.
            for (L l : {L::SX, L::SY, L::SZ}) (*texts)[l] = kNoTracePoint;
            // Callers run by ascending Place and FillLineTexts overwrites every label, so the last
            // one with a line wins: with places 30 and 50 both open, the sheet shows the line of
            // 50. A caller whose window does not exist returns nothing and is skipped.
            for (const LineDetailsCaller& caller : Callers()) {
                if (const std::optional<LineInput> line = caller.Read()) FillLineTexts(*texts, *line, state);
            }
        }
    } catch (const std::exception& e) {
        // Texts set before the failure are still shown. A coordinate that is no number throws
        // after the distance text is written, and a throw in the first pass leaves the hidden
        // twins empty.
        for (std::size_t k = 0; k < kLineLabelCount; ++k) labels_[k]->SetCaption(visible.Texts[k]);
        ReportCreationFailure(e);
        return;
    }
    for (std::size_t k = 0; k < kLineLabelCount; ++k) labels_[k]->SetCaption(visible.Texts[k]);
    // FillLineTexts tries the planes x, z, y, so the y-plane point wins if there is one. For P =
    // (1, 2, 3) and u = (1, 1, 1) the points are (0, 1, 2), (-2, -1, 0) and (-1, 0, 1), and the
    // last is stored. Without a trace point the old value stays.
    if (state.TracePoint) LineIntersectionPoint = *state.TracePoint;
}

// "Lbl_X1" gives the caption on the sheet, "Lbl_X1Graph" its hidden twin. The comparison is
// case-sensitive, so the length needs "LbL_Strecke"; an unknown name gives an empty string.
QString LineDetailsWindow::LabelText(const QString& name) const {
    for (std::size_t k = 0; k < kLineLabelCount; ++k) {
        const QString visible = LineLabelName(static_cast<LineLabel>(k));
        if (visible == name) return labels_[k]->Caption();
        if (visible + QStringLiteral("Graph") == name) return hidden_.Texts[k];
    }
    return QString();
}

void LineDetailsWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // Each global is cleared only if it points to this window, so closing one sheet leaves the
    // pointer to the other intact.
    if (gLineDetailsWindow == this) gLineDetailsWindow = nullptr;
    if (gFirstLineDetailsWindow == this) gFirstLineDetailsWindow = nullptr;
}

void LineDetailsWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    PrintReport({ReportForm::Results, kReportLineDetails, 2});
}

void ReleaseLineDetails() {
    if (!gLineDetailsWindow) return;
    LineDetailsWindow* sheet = gLineDetailsWindow;
    // The global is cleared before the release, so code that runs during it finds no sheet and a
    // repeated call returns at once.
    gLineDetailsWindow = nullptr;
    sheet->Release();
}

void ReleaseFirstLineDetails() {
    if (!gFirstLineDetailsWindow) return;
    FirstLineDetailsWindow* sheet = gFirstLineDetailsWindow;
    gFirstLineDetailsWindow = nullptr;
    sheet->Release();
}

}  // namespace kv
