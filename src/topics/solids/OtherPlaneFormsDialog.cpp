// "Other plane forms": the three forms and their conversion into the plane
// edits of "Sphere - Plane".
#include "topics/solids/OtherPlaneFormsDialog.h"

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/numeric/GeometryRoutines.h"
#include "core/numeric/VectorProduct.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/solids/SphereInputGroup.h"
#include "topics/solids/SpherePlaneWindow.h"

namespace kv {

namespace {

// Takes a plane typed in one of three forms and reduces it to a normal vector and a point, written
// as texts into the plane edits of the sphere-plane window. The radio buttons decide which group
// of edits counts, and a click into an edit checks the button of its group. The add button runs
// Convert, which works out both results completely before it writes, so a refused or unreadable
// input leaves the other window as it was. The dialog closes with mrOk only after a successful
// conversion.
constexpr int kHelpContext = 7320;
constexpr int kMsgNoPlane = 61;   // "With these input values no plane is defined !"
const QString kMask = QStringLiteral("#99999,999;1; ");

constexpr FrameButton kButtons[] = {
    {"BtnOK", u"&Add", 8, 10, 110, 28},
    {"Btn_Fertig", u"&Cancel", 126, 10, 110, 28, mrAbort},
};

// Blanks are stripped before the conversion because masked edits can hold them between or around
// the digits. A text that is still no number ends in the ConvertError that Btn_UebernehmenClick
// catches.
long double Read(const MaskEdit* e) { return StrToFloat(StripBlanks(e->Text())); }

}  // namespace

OtherPlaneFormsDialog::OtherPlaneFormsDialog(QWidget* parent)
    : TopicFrame(parent, {.Caption = u"Other plane forms",
                          .StatusText = u" Other plane forms",
                          .StatusWritten = StatusMoment::FormPaint,
                          .HelpContext = kHelpContext,
                          .Name = "Form102"}) {
    FrameMenu menu;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
        Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example &3"));
    };
    BuildFrameMenu(menu);
    BuildTopAndBottomPanels(Pan_Oben, Pan_Unten, 520, 330, 48);
    const std::vector<BitBtn*> buttons =
        BuildPanelButtons(Pan_Unten, 520, kButtons,
                          {.Name = "Image13", .Left = -40, .Top = 10, .Width = 28, .Height = 28, .Hint = true});
    BtnOK = buttons[0];
    Btn_Fertig = buttons[1];

    Rb_PR = Make<RadioButton>(Pan_Oben, "Rb_PR", {8, 6, 200, 20}, QStringLiteral("Plane in P-D-Form"));
    Rb_PR->SetChecked(true);
    Panel1 = MakeTopicPanel(Pan_Oben, "Panel1", {8, 28, 504, 96}, Align::None, true);
    Rb_3P = Make<RadioButton>(Pan_Oben, "Rb_3P", {8, 130, 200, 20}, QStringLiteral("Plane in 3-P-Form"));
    Panel2 = MakeTopicPanel(Pan_Oben, "Panel2", {8, 152, 504, 96}, Align::None, true);
    Rb_Koord = Make<RadioButton>(Pan_Oben, "Rb_Koord", {8, 254, 220, 20}, QStringLiteral("Plane in Coordinate-Form"));
    Panel3 = MakeTopicPanel(Pan_Oben, "Panel3", {8, 276, 504, 44}, Align::None, true);
    static constexpr const char* kHeads[6] = {"r1", "a", "b", "P1", "P2", "P3"};
    // One loop lays out both nine-field panels: each column is a vector, each row a coordinate.
    // For k = 13 the panel is Panel2, column 1, row 1, so Ed_14 is the second coordinate of P2 at
    // left 180, top 46. The heading is made once per column, at row 0.
    for (int k = 0; k < 18; ++k) {
        Panel* panel = k < 9 ? Panel1 : Panel2;
        const int column = (k % 9) / 3, row = k % 3;
        if (row == 0) {
            const QByteArray label = "Lbl_" + QByteArray::number(k / 3 + 1);
            Make<Label>(panel, label.constData(), {40 + 160 * column, 4, 60, 16}, QString::fromLatin1(kHeads[k / 3]));
        }
        const QByteArray name = "Ed_" + QByteArray::number(k + 1);
        Edits[static_cast<std::size_t>(k)] =
            Make<MaskEdit>(panel, name.constData(), {20 + 160 * column, 22 + 24 * row, 80, 22});
    }
    Ed_X = Make<MaskEdit>(Panel3, "Ed_X", {10, 11, 70, 22});
    Make<Label>(Panel3, "Lbl_X", {84, 14, 40, 16}, QStringLiteral("* X +"));
    Ed_Y = Make<MaskEdit>(Panel3, "Ed_Y", {128, 11, 70, 22});
    Make<Label>(Panel3, "Lbl_Y", {202, 14, 40, 16}, QStringLiteral("* Y +"));
    Ed_Z = Make<MaskEdit>(Panel3, "Ed_Z", {246, 11, 70, 22});
    Make<Label>(Panel3, "Lbl_Z", {320, 14, 40, 16}, QStringLiteral("* Z ="));
    Ed_Zahl = Make<MaskEdit>(Panel3, "Ed_Zahl", {364, 11, 70, 22});

    // Clicking into a field also chooses its form, so the values just edited are the ones Convert
    // reads. The button pointer is captured by value because the loop variable is gone when the
    // click comes.
    for (std::size_t k = 0; k < 18; ++k) {
        RadioButton* form = k < 9 ? Rb_PR : Rb_3P;
        Edits[k]->OnClick = [form](QObject* s) {
            SelectAllMaskEdit(s);
            form->SetChecked(true);
        };
    }
    for (MaskEdit* e : {Ed_X, Ed_Y, Ed_Z, Ed_Zahl}) {
        e->OnClick = [this](QObject* s) {
            SelectAllMaskEdit(s);
            Rb_Koord->SetChecked(true);
        };
    }
    for (MaskEdit* e : AllEdits()) {
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
        e->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) { NumberEditKeyDown(s, k, sh); };
    }
    AddEnterJump(Ed_Zahl, Edits[0]);
    BtnOK->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
    Beispiell11->OnClick = [this](QObject*) { ExampleClick(1); };
    Beispiel21->OnClick = [this](QObject*) { ExampleClick(2); };
    Beispiel31->OnClick = [this](QObject*) { ExampleClick(3); };
}

// The order matters: ExampleClick pairs these positions with its value table, 0 to 17 for the
// numbered edits and 18 to 21 for the coordinate equation.
std::vector<MaskEdit*> OtherPlaneFormsDialog::AllEdits() const {
    std::vector<MaskEdit*> edits(Edits.begin(), Edits.end());
    edits.insert(edits.end(), {Ed_X, Ed_Y, Ed_Z, Ed_Zahl});
    return edits;
}

void OtherPlaneFormsDialog::FormCreate() {
    TopicFrame::FormCreate();
    SetEditMasks(AllEdits(), kMask);
    AlignMaskEditNumbers(AllEdits());
}

void OtherPlaneFormsDialog::Refuse(MaskEdit* field) {
    ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
    if (field->isEnabled() && field->isVisible()) {
        field->setFocus();
        SelectAllMaskEdit(field);
    }
}

// Each branch fills normal and point as texts, and the common end writes them. Returning false
// means Refuse has already told the user.
bool OtherPlaneFormsDialog::Convert() {
    std::array<QString, 3> normal, point;
    auto cross = [](const std::array<double, 3>& u, const std::array<double, 3>& v) {
        return std::array<double, 3>{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    };
    if (Rb_PR->Checked()) {
        std::array<double, 6> ab{};
        for (std::size_t k = 0; k < 6; ++k) ab[k] = static_cast<double>(Read(Edits[3 + k]));
        // Parallel directions, or a zero one, span no plane. Example 1 has a = (1, 1, 3) and b =
        // (2, 1, 2), which gives the normal (-1, 4, -1).
        if (!VectorsNotParallel(ab)) {
            Refuse(Edits[0]);
            return false;
        }
        const auto n = cross({ab[0], ab[1], ab[2]}, {ab[3], ab[4], ab[5]});
        for (std::size_t k = 0; k < 3; ++k) {
            normal[k] = FloatToStr(n[k]);
            // The point goes over as typed, without a detour through a number.
            point[k] = Edits[k]->Text();
        }
    } else if (Rb_3P->Checked()) {
        std::array<long double, 6> uv{};
        for (std::size_t k = 0; k < 3; ++k) {
            // P1 is the base point: u = P2 - P1 and v = P3 - P1. A zero vector product means that
            // the points coincide or lie on one line. Example 2 gives u = (-2, -1, 10), v = (0, 2,
            // 4) and the normal (-24, 8, -4).
            uv[k] = Read(Edits[12 + k]) - Read(Edits[9 + k]);
            uv[3 + k] = Read(Edits[15 + k]) - Read(Edits[9 + k]);
        }
        if (Vektorprodukt(uv) == 0) {
            Refuse(Edits[9]);
            return false;
        }
        std::array<double, 3> u{}, v{};
        for (std::size_t k = 0; k < 3; ++k) {
            u[k] = static_cast<double>(Read(Edits[12 + k])) - static_cast<double>(Read(Edits[9 + k]));
            v[k] = static_cast<double>(Read(Edits[15 + k])) - static_cast<double>(Read(Edits[9 + k]));
        }
        const auto n = cross(u, v);
        for (std::size_t k = 0; k < 3; ++k) {
            normal[k] = FloatToStr(n[k]);
            point[k] = Edits[9 + k]->Text();
        }
    } else {
        const long double a = Read(Ed_X), b = Read(Ed_Y), c = Read(Ed_Z), d = Read(Ed_Zahl);
        // With all three coefficients zero the equation describes no plane, whatever d is.
        if (a == 0 && b == 0 && c == 0) {
            Refuse(Ed_X);
            return false;
        }
        // a point of the plane and two directions in it, by the first non-zero coefficient of a, c, b
        std::array<long double, 3> q{}, u{}, v{};
        // Testing for non-zero first keeps every division below defined. The resulting normal is
        // (a, b, c) divided by a: 2x + 4y + 6z = 8 gives the point (4, 0, 0) and the normal (1, 2,
        // 3).
        if (a != 0) {
            q = {d / a, 0, 0};
            u = {-b / a, 1, 0};
            v = {-c / a, 0, 1};
        } else if (c != 0) {
            // Here a is zero, so the normal becomes (0, b/c, 1).
            q = {0, 0, d / c};
            u = {1, 0, -a / c};
            v = {0, 1, -b / c};
        } else {
            // Only b is left, and the normal is (0, -1, 0) for either sign of b. For 2y = 6 the
            // point is (0, 3, 0); the reversed direction still describes the same plane.
            q = {0, d / b, 0};
            u = {1, -a / b, 0};
            v = {0, -c / b, 1};
        }
        const std::array<long double, 3> n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                              u[0] * v[1] - u[1] * v[0]};
        for (std::size_t k = 0; k < 3; ++k) {
            normal[k] = FloatToStr(n[k]);
            point[k] = FloatToStr(q[k]);
        }
    }
    // With no sphere-plane window open nothing is written, yet the result is still true and the
    // dialog closes.
    if (gSpherePlaneWindow) {
        // A plane field that a number too big for it left empty has lost its
        // mask: each field takes the new plane in its mask again, and one
        // that cannot hold its number is left empty with message 81.
        const std::vector<MaskEdit*> plane(gSpherePlaneWindow->PlaneEdits.begin(), gSpherePlaneWindow->PlaneEdits.end());
        SetEditMasks(plane, kSphereCoordinateMask);
        // The target keeps the normal in its edits 0 to 2 and the point in 3 to 5.
        for (std::size_t k = 0; k < 3; ++k) {
            gSpherePlaneWindow->PlaneEdits[k]->SetText(normal[k]);
            gSpherePlaneWindow->PlaneEdits[3 + k]->SetText(point[k]);
        }
        AlignMaskEditNumbers(plane);
    }
    return true;
}

void OtherPlaneFormsDialog::Btn_UebernehmenClick(QObject* Sender) {
    (void)Sender;
    try {
        // After a refusal no modal result is set, so the dialog stays open for a correction.
        if (Convert()) SetModalResult(mrOk);
    } catch (const ConvertError& error) {
        // every field is read before anything is written: the window's plane is unchanged
        ShowErrorMessage(error.Message());
    }
}

void OtherPlaneFormsDialog::ExampleClick(int number) {
    // number must be 1 to 3, since it also picks the table row below. Each example fills all 22
    // edits, so the other two forms get values as well, but only the checked one is converted.
    Rb_PR->SetChecked(number == 1);
    Rb_3P->SetChecked(number == 2);
    Rb_Koord->SetChecked(number == 3);
    SetEditMasks(AllEdits(), kMask);
    // Columns follow AllEdits: 0 to 8 are r1, a and b, 9 to 17 are P1 to P3, and 18 to 21 are the
    // coefficients and the right-hand side. The third row ends in 1, 0, -1, 2, the plane x - z =
    // 2.
    static constexpr const char* kValues[3][22] = {
        {"1", "2", "2", "1", "1", "3", "2", "1", "2", "1", "2", "1", "2", "1", "3", "1", "4", "1", "1", "3", "1", "2"},
        {"0", "2", "1", "1", "1", "0", "3", "3", "6", "1", "2", "-7", "-1", "1", "3", "1", "4", "-3", "1", "3", "0", "-2"},
        {"1", "1", "1", "-4", "2", "-3", "6", "1", "-1", "-5", "-2", "1", "2", "1", "3", "1", "4", "1", "1", "0", "-1", "2"},
    };
    const std::vector<MaskEdit*> edits = AllEdits();
    for (std::size_t k = 0; k < edits.size(); ++k)
        edits[k]->SetText(QString::fromLatin1(kValues[number - 1][k]));
    AlignMaskEditNumbers(edits);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

}  // namespace kv
