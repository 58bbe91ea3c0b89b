// Plane details sheet: its window and the visible labels.
#include "topics/plane-details/PlaneDetailsWindow.h"

#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/ui/Controls.h"

namespace kv {

namespace {

using L = PlaneLabel;

// Makes a nameless label for literal text. The window keeps no pointer to it, so a caller that
// wants to restyle it uses the returned one, as the "= 0" label does.
Label* Static(QWidget* parent, QRect bounds, const QString& text) {
    Label* label = Make<Label>(parent, "", bounds, text);
    if (text.contains(u'\n')) {   // the bracket columns keep their height
        label->SetAutoSize(false);
        // The bounds are set again once auto-size is off, so that they and not the text decide the
        // final size.
        label->setGeometry(bounds);
    }
    return label;
}

// A value label of a column: a fixed width, the numbers aligned right.
void RightAligned(Label* label, QRect bounds) {
    // Auto-size goes off first: right alignment only lines numbers up when the label is wider than
    // its text.
    label->SetAutoSize(false);
    label->setGeometry(bounds);
    label->SetAlignment(Qt::AlignRight);
}

}  // namespace

PlaneDetailsWindow::PlaneDetailsWindow(QWidget* parent)
    : DetailsSheet(parent, QStringLiteral("Form65"), QStringLiteral("Details of plane"), 757, 425) {
    // The report reads its texts through gPlaneDetailsWindow and prints nothing when that is null,
    // so the global must point to this sheet while the button can be used. The handler itself
    // captures nothing.
    Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportPlaneDetails, 2}); };
    BuildControls();
}

// Creates a visible value label and files it under its enum index, which is how Visible,
// ShowVisible and LabelText find it. Call it once for each PlaneLabel: a second call would replace
// the pointer and the first label would no longer be filled.
Label* PlaneDetailsWindow::ValueLabel(QWidget* parent, PlaneLabel label, QRect bounds) {
    const QString name = QStringLiteral("Lbl_") + PlaneLabelBase(label);
    // Empty until the creation fills it: a value that could not be computed
    // shows nothing rather than the label's name.
    Label* l = Make<Label>(parent, name.toLatin1().constData(), bounds);
    labels_[static_cast<std::size_t>(label)] = l;
    return l;
}

// The group boxes come first because they are the parents of everything placed afterwards.
// Together with the two helpers this has to create a label for every PlaneLabel, since the printed
// report dereferences Visible(label) without a null test.
void PlaneDetailsWindow::BuildControls() {
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 8, 505, 113},
                               QStringLiteral("Point-Direction-Form of this plane"));
    GroupBox6 = Make<GroupBox>(Pan_Oben, "GroupBox6", {528, 8, 217, 113},
                               QStringLiteral("Distance of the plane from origin"));
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 128, 385, 97}, QStringLiteral("3-Point-Form of this plane"));
    GroupBox4 = Make<GroupBox>(Pan_Oben, "GroupBox4", {408, 128, 337, 97},
                               QStringLiteral("Points of intersection with the axes"));
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, 232, 385, 121}, QStringLiteral("Normal-Form of this plane"));
    GroupBox7 = Make<GroupBox>(Pan_Oben, "GroupBox7", {408, 232, 337, 121},
                               QStringLiteral("Normal vector of this plane"));
    GroupBox5 = Make<GroupBox>(Pan_Oben, "GroupBox5", {8, 360, 737, 41},
                               QStringLiteral("Coordinate-Form of this plane"));
    BuildPointDirectionGroup();
    BuildNormalGroups();

    // Three points: P1 ( A_X / A_Y / A_Z ), one point a row.
    const L rows[3][3] = {{L::A_X, L::A_Y, L::A_Z}, {L::B_X, L::B_Y, L::B_Z}, {L::C_X, L::C_Y, L::C_Z}};
    for (int r = 0; r < 3; ++r) {
        const int y = 22 + 24 * r;
        Static(GroupBox1, {12, y, 24, 16}, QStringLiteral("P") + QString::number(r + 1));
        Static(GroupBox1, {40, y, 8, 16}, QStringLiteral("("));
        for (int k = 0; k < 3; ++k) {
            // Each number cell is 96 wide and is followed by an 8 wide separator, with a step of
            // 106. For k = 1 the number spans 156 to 252 and its "/" starts at 252.
            ValueLabel(GroupBox1, rows[r][k], {50 + 106 * k, y, 96, 16});
            Static(GroupBox1, {146 + 106 * k, y, 8, 16}, k < 2 ? QStringLiteral("/") : QStringLiteral(")"));
        }
    }
    // Points on the axes.
    const L axes[] = {L::SX, L::SY, L::SZ};
    static constexpr const char* kSub[] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k) {
        const int y = 22 + 24 * k;
        Static(GroupBox4, {12, y, 30, 16}, QStringLiteral("S") + QString::fromLatin1(kSub[k]) + QStringLiteral(" :"));
        ValueLabel(GroupBox4, axes[k], {46, y, 284, 16});
    }
    // Distance from the origin.
    Static(GroupBox6, {12, 30, 200, 16}, QStringLiteral("Distance of the plane from origin:"));
    ValueLabel(GroupBox6, L::Ursprung, {12, 62, 200, 16});
    // Coordinate form.
    Static(GroupBox5, {12, 18, 20, 16}, QStringLiteral("P:"));
    ValueLabel(GroupBox5, L::Formel, {36, 18, 690, 16});
}

void PlaneDetailsWindow::BuildPointDirectionGroup() {
    // P : (X1, Y1, Z1) + l * (X2, Y2, Z2) + m * (X3, Y3, Z3), each a column.
    Static(GroupBox2, {10, 48, 24, 16}, QStringLiteral("P :"));
    const L cols[3][3] = {{L::X1, L::Y1, L::Z1}, {L::X2, L::Y2, L::Z2}, {L::X3, L::Y3, L::Z3}};
    for (int c = 0; c < 3; ++c) {
        // A column step is 158. For c = 0 the numbers start at 44, the brackets stand at 34 and
        // 136 and the parameter sign at 148. The next column's left bracket is at 192, just past
        // the 40 wide sign.
        const int x = 44 + 158 * c;
        BracketColumn(GroupBox2, x - 10, 24, true);
        for (int r = 0; r < 3; ++r) {
            // RightAligned sets the geometry anew, so both rectangles must be the same; a change
            // to one alone would move the label.
            RightAligned(ValueLabel(GroupBox2, cols[c][r], {x, 24 + 24 * r, 88, 16}), {x, 24 + 24 * r, 88, 16});
        }
        BracketColumn(GroupBox2, x + 92, 24, false);
        // Three columns need only two joining signs, so nothing follows the last one.
        if (c < 2)
            Static(GroupBox2, {x + 104, 48, 40, 16},
                   c == 0 ? QStringLiteral("+ \u03BB *") : QStringLiteral("+ \u03BC *"));
    }
}

void PlaneDetailsWindow::BuildNormalGroups() {
    // P : (NX, NY, NZ) * (RX, RY, RZ) = 0
    Static(GroupBox3, {10, 56, 24, 16}, QStringLiteral("P :"));
    const L n[] = {L::NX, L::NY, L::NZ}, r[] = {L::RX, L::RY, L::RZ};
    for (int k = 0; k < 3; ++k) {
        RightAligned(ValueLabel(GroupBox3, n[k], {44, 28 + 28 * k, 96, 16}), {44, 28 + 28 * k, 96, 16});
        ValueLabel(GroupBox3, r[k], {176, 28 + 28 * k, 140, 16});
    }
    Static(GroupBox3, {152, 56, 12, 16}, QStringLiteral("*"));
    Label* eq = Static(GroupBox3, {322, 52, 56, 24}, QStringLiteral("= 0"));
    // The size is fixed before the larger font is set, so the bigger text cannot resize the label.
    eq->SetAutoSize(false);
    eq->setGeometry(322, 52, 56, 24);
    QFont f = eq->font();
    f.setPixelSize(16);
    eq->setFont(f);
    // n = (NormX, NormY, NormZ) and its length.
    Static(GroupBox7, {12, 40, 14, 12}, QStringLiteral("\u2192"));
    Static(GroupBox7, {12, 52, 30, 16}, QStringLiteral("n ="));
    const L norm[] = {L::NormX, L::NormY, L::NormZ};
    for (int k = 0; k < 3; ++k) {
        RightAligned(ValueLabel(GroupBox7, norm[k], {48, 24 + 28 * k, 96, 16}), {48, 24 + 28 * k, 96, 16});
    }
    Static(GroupBox7, {160, 40, 170, 16}, QStringLiteral("Abs. value normal vector:"));
    ValueLabel(GroupBox7, L::Betrag_Norm, {160, 64, 160, 16});
}

// Text k goes to label k, which works because panel and window both index by PlaneLabel. A text
// that no fill step wrote is empty and clears its label.
void PlaneDetailsWindow::ShowVisible(const PlanePanel& panel) {
    for (std::size_t k = 0; k < kPlaneLabelCount; ++k)
        if (labels_[k]) labels_[k]->SetCaption(panel.Texts[k]);
}

// The three sets of names differ only in their suffix and are compared whole, so the order of the
// tests does not matter: "Lbl_SXGraph2" gives the text from Panel2, "Lbl_SXGraph" the one from
// Panel1 and "Lbl_SX" the visible caption.
QString PlaneDetailsWindow::LabelText(const QString& name) const {
    for (std::size_t k = 0; k < kPlaneLabelCount; ++k) {
        const auto label = static_cast<PlaneLabel>(k);
        if (panel1_.LabelName(label) == name) return panel1_[label];
        if (panel2_.LabelName(label) == name) return panel2_[label];
        if (labels_[k] && labels_[k]->objectName() == name) return labels_[k]->Caption();
    }
    return QString();
}

void PlaneDetailsWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // The global is cleared only if it still points here, so closing this sheet cannot drop the
    // pointer to another one.
    if (gPlaneDetailsWindow == this) gPlaneDetailsWindow = nullptr;
}

// Does nothing when there is no sheet, so it can be called repeatedly. The global is cleared
// before Release, so code that runs during the release already finds no sheet.
void ReleasePlaneDetails() {
    if (!gPlaneDetailsWindow) return;
    PlaneDetailsWindow* sheet = gPlaneDetailsWindow;
    gPlaneDetailsWindow = nullptr;
    sheet->Release();
}

}  // namespace kv
