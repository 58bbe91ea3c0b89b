// The transformation dialogs of the spatial construction.
#include <algorithm>
#include <cmath>
#include "construction3d/TransformDialogs3D.h"

#include "construction3d/DialogInput3D.h"
#include "construction3d/ObjectTransforms.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SpaceObjectOperationsWindow.h"
#include "construction3d/SpaceBlockOperationsWindow.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

// Builds and runs the input dialogs that translate, rotate, reflect, stretch or
// similarity-transform 3D objects. The base constructor turns a table of edit rows into labelled
// fields; each subclass brings its table, its check and its call into the object transformation
// functions. OK runs Accepted first, which reads the fields into a_, b_, c_ and, where there is a
// factor, d_; only then does the selection loop hand objects to Transform. Transform works from
// those stored numbers and not from the fields, so whatever it uses has to be filled in by
// Accepted. While a block operations window exists, objects are changed in place.
constexpr std::uint16_t kKeyEnter = 13, kKeyEscape = 27;
constexpr int kMsgUndefined = 176;

}  // namespace

// Every height follows from the number of edit rows: one row gives an input box of 60 pixels and a
// client height of 184, two rows give 90 and 214. Options and buttons are placed below the box
// from the same figure, so a further row needs no other change here.
TTransformDialog3D::TTransformDialog3D(QWidget* parent, const char* formName, const char* caption,
                                       const char* groupCaption, int helpContext, const char* mask,
                                       const std::vector<std::vector<TransformEditLayout>>& rows)
    : Form(parent), helpContext_(helpContext) {
    setObjectName(QString::fromLatin1(formName));
    SetCaption(QString::fromLatin1(caption));
    SetUpTopicWindow(*this, helpContext);
    // Has to come before the click handlers are attached below: Abbrechen1 and Hilfe1 belong to
    // the menu part of this object and are not made in this constructor.
    BuildDialogMenu3D(*this, *this);

    QWidget* c = Client();
    const int boxHeight = 30 + static_cast<int>(rows.size()) * 30;
    Pan_Oben = Make<Panel>(c, "Pan_Oben", {0, 0, 420, boxHeight + 80});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 404, boxHeight}, QString::fromUtf8(groupCaption));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int x = 8;
        const int y = 24 + static_cast<int>(r) * 30;
        for (const TransformEditLayout& e : rows[r]) {
            const QString text = QString::fromUtf8(e.Caption);
            // Six pixels a character, at least 14. The count is taken from the decoded text, so a
            // Greek letter counts once although it takes two bytes in UTF-8: "Δx =" has 4
            // characters and gets 24 pixels, which puts its edit at x = 34; a lone ";" gets the
            // minimum.
            const int w = std::max(14, static_cast<int>(text.size()) * 6);
            const QByteArray labelName = QByteArray("Lbl_") + e.Name;
            Make<Label>(GroupBox1, labelName.constData(), {x, y + 3, w, 16}, text);
            x += w + 2;
            auto* edit = Make<MaskEdit>(GroupBox1, e.Name, {x, y, 74, 22});
            SetEditMasks({edit}, QString::fromLatin1(mask));
            edit->SetText(QStringLiteral("0"));
            edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
            edit->OnExit = [edit](QObject*) { AlignMaskEditNumbers({edit}); };
            // The position in Edits is the number Value() takes. It runs on across the rows, so
            // with three edits in the first row the first edit of the second row is number 3.
            Edits.push_back(edit);
            x += 80;
        }
    }
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, boxHeight + 10, 404, 48}, QStringLiteral("Options"));
    Chb_Objekt_Neu = Make<CheckBox>(GroupBox2, "Chb_Objekt_Neu", {10, 20, 180, 20}, QStringLiteral("Keep origin object"));
    Chb_Objekt_Neu->SetChecked(true);
    Pan_Col = Make<Panel>(GroupBox2, "Pan_Col", {200, 23, 15, 15});
    Pan_Col->SetBevelOuter(BevelCut::None);
    Pan_Col->SetBorderSingle(true);
    // Hidden for all dialogs at first; a subclass that wants the colour field shown does so in its
    // FormCreate.
    Pan_Col->hide();
    Panel2 = Make<Panel>(c, "Panel2", {0, boxHeight + 80, 420, 44});
    Btn_Ok = Make<BitBtn>(Panel2, "Btn_Ok", {90, 10, 100, 25}, QStringLiteral("&OK"));
    Btn_Abbruch = Make<BitBtn>(Panel2, "Btn_Abbruch", {230, 10, 100, 25}, QStringLiteral("C&ancel"));
    SetClientSize(420, boxHeight + 124);

    Btn_Ok->OnClick = [this](QObject* s) { Btn_OkClick(s); };
    Btn_Abbruch->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Abbrechen1->OnClick = [this](QObject* s) { Btn_AbbruchClick(s); };
    Hilfe1->OnClick = [this](QObject*) { HelpSystem::ShowContext(helpContext_); };
}

void TTransformDialog3D::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0, {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2")});
    // The upper panel grows by the same 20 pixels that the layout call is given, and the button
    // panel moves down with it so that the two don't overlap.
    Pan_Oben->SetHeight(Pan_Oben->Height() + 20);
    Panel2->SetTop(Panel2->Top() + 20);
    AlignMaskEditNumbers(Edits);
    // Hiding the check box isn't enough: Btn_OkClick reads its state even when it can't be seen,
    // and a checked box would ask the loop to keep the originals.
    if (gSpaceBlockOperationsWindow) {
        // A block is always changed in place: no copies, no option.
        Chb_Objekt_Neu->SetChecked(false);
        Chb_Objekt_Neu->hide();
        GroupBox2->hide();
        // The box plus its 10 pixel gap, 58 with the height set in the constructor. Panel, buttons
        // and window all give up the same amount, so no empty strip is left.
        const int optionsHeight = GroupBox2->Height() + 10;
        Pan_Oben->SetHeight(Pan_Oben->Height() - optionsHeight);
        Panel2->SetTop(Panel2->Top() - optionsHeight);
        SetClientSize(ClientWidth(), ClientHeight() - optionsHeight);
    }
    // The colour handed to the loop on OK is that of the object selected when the dialog is
    // created; a later change of selection doesn't alter it.
    NewObjectColor = ObjectColor3D(SelectedObjectKind, SelectedObjectIndex);
    Pan_Col->SetFillColor(NewObjectColor);
}

// The masks end in a blank as their filler, so unfilled places come back as blanks and are
// stripped before the conversion. An index without an edit throws through at().
double TTransformDialog3D::Value(int edit) const {
    return static_cast<double>(StrToFloat(StripBlanks(Edits.at(static_cast<std::size_t>(edit))->Text())));
}

void TTransformDialog3D::Btn_OkClick(QObject* Sender) {
    (void)Sender;
    // A refused input leaves the dialog open with the fields as typed and no object touched, since
    // the loop below is the only place that calls Transform.
    if (!InputAccepted3D(*this, [this] { return Accepted(); })) return;
    // The second callback receives names from the loop and enters them in the list of the object
    // operations window; without that window they are dropped.
    RunTransformationLoop(
        Chb_Objekt_Neu->Checked(), NewObjectColor, [this](const QString& code, std::int32_t index) { Transform(code, index); },
        [](const QString& name) {
            if (gSpaceObjectOperationsWindow) gSpaceObjectOperationsWindow->AddListedObject(name);
        });
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

// Shared by the button, the menu item and Escape. Nothing has to be undone, because objects are
// changed only on the OK path.
void TTransformDialog3D::Btn_AbbruchClick(QObject* Sender) {
    (void)Sender;
    if (Modal()) SetModalResult(mrCancel);
    else Close();
}

void TTransformDialog3D::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TTransformDialog3D::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kKeyEscape) return;
    // Cleared before the cancel call, so the key counts as handled by the time the dialog starts
    // to close.
    key = 0;
    Btn_AbbruchClick(this);
}

// --- translation ----------------------------------------------------------------------------

Translation3DDialog::Translation3DDialog(QWidget* parent)
    : TTransformDialog3D(parent, "Form212", "Translation", "Translation", 12001, "#99999,999;1; ",
                         {{{"Ed_A", "\u0394x ="}, {"Ed_B", "\u0394y ="}, {"Ed_C", "\u0394z ="}}}) {}

// The base version comes first in every subclass, as it does the layout and the block mode. Enter
// is then wired for the first edit only, to move on to the second.
void Translation3DDialog::FormCreate() {
    TTransformDialog3D::FormCreate();
    Edits[0]->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != kKeyEnter) return;
        key = 0;
        Edits[1]->setFocus();
    };
}

// The three values are stored before the check, so on success Transform finds exactly the numbers
// that were tested.
bool Translation3DDialog::Accepted() {
    a_ = Value(0), b_ = Value(1), c_ = Value(2);
    if (TranslationAccepted(a_, b_, c_)) return true;
    ShowCatalogueMessage(kMsgUndefined, {QStringLiteral("translation")}, MsgDlgType::Error);
    return false;
}

void Translation3DDialog::Transform(const QString& code, std::int32_t index) { TranslateObject3D(code, index, a_, b_, c_); }

// --- rotation -------------------------------------------------------------------------------

Rotation3DDialog::Rotation3DDialog(QWidget* parent)
    : TTransformDialog3D(parent, "Form213", "Rotation", "Rotation around origin", 12002, "#9999,999;1; ",
                         {{{"Ed_Alpha", "Rotation angle  \u03b1:"}, {"Ed_Beta", "\u03b2:"}, {"Ed_Gamma", "\u03b3:"}}}) {}

void Rotation3DDialog::FormCreate() {
    TTransformDialog3D::FormCreate();
    Edits[0]->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != kKeyEnter) return;
        key = 0;
        Edits[1]->setFocus();
    };
}

// The three angles are judged together by RotationAngleCounts, not one by one; a refusal names the
// quantity in the message.
bool Rotation3DDialog::Accepted() {
    a_ = Value(0), b_ = Value(1), c_ = Value(2);
    if (RotationAngleCounts(a_, b_, c_)) return true;
    ShowCatalogueMessage(kMsgUndefined, {QStringLiteral("absolute rotation angle")}, MsgDlgType::Error);
    return false;
}

void Rotation3DDialog::Transform(const QString& code, std::int32_t index) { RotateObject3D(code, index, a_, b_, c_); }

// --- point reflection -----------------------------------------------------------------------

PointReflection3DDialog::PointReflection3DDialog(QWidget* parent)
    : TTransformDialog3D(parent, "Form214", "Point reflection", "Point reflection", 12004, "#9999,999;1; ",
                         {{{"Ed_A", "Reflection point P"}, {"Ed_B", ";"}, {"Ed_C", ";"}}}) {}

void PointReflection3DDialog::FormCreate() {
    TTransformDialog3D::FormCreate();
    // In block mode the colour field still stays out of sight, because its parent GroupBox2 is
    // hidden.
    Pan_Col->show();
    Edits[0]->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != kKeyEnter) return;
        key = 0;
        Edits[1]->setFocus();
    };
}

// No point is refused. Fields left at 0 simply reflect through the origin.
bool PointReflection3DDialog::Accepted() {
    a_ = Value(0), b_ = Value(1), c_ = Value(2);
    return true;
}

void PointReflection3DDialog::Transform(const QString& code, std::int32_t index) {
    ReflectObject3D(code, index, Point3D{a_, b_, c_});
}

// --- stretching -----------------------------------------------------------------------------

Stretching3DDialog::Stretching3DDialog(QWidget* parent)
    : TTransformDialog3D(parent, "Form215", "Stretching", "Stretching", 12005, "#9999,999;1; ",
                         {{{"Ed_A", "Stretching point P:"}, {"Ed_B", ";"}, {"Ed_C", ";"}},
                          {{"Ed_D", "Stretching factor:"}}}) {
    // Unlike the mask for the coordinates, this one has no "#" place, which would admit a sign:
    // the factor is typed as digits only, up to 999,999. The text is set again after the mask is
    // replaced.
    SetEditMasks({Edits[3]}, QStringLiteral("999,999;1; "));
    Edits[3]->SetText(QStringLiteral("0"));
}

void Stretching3DDialog::FormCreate() {
    TTransformDialog3D::FormCreate();
    Edits[0]->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != kKeyEnter) return;
        key = 0;
        Edits[1]->setFocus();
    };
}

bool Stretching3DDialog::Accepted() {
    d_ = Value(3);
    // A factor of 0 would collapse every object into the stretching point. As the field starts at
    // 0, OK without an entry ends here too.
    if (d_ == 0) {
        ShowCatalogueMessage(kMsgUndefined, {QStringLiteral("shearing factor")}, MsgDlgType::Error);
        return false;
    }
    a_ = Value(0), b_ = Value(1), c_ = Value(2);
    return true;
}

void Stretching3DDialog::Transform(const QString& code, std::int32_t index) {
    StretchObject3D(code, index, Point3D{a_, b_, c_}, d_);
}

// --- similarity -----------------------------------------------------------------------------

Similarity3DDialog::Similarity3DDialog(QWidget* parent)
    : TTransformDialog3D(parent, "Form216", "Similarity transformation", "Similarity transformation around origin",
                         12003, "#9999,999;1; ",
                         {{{"Ed_Alpha", "Rotation angle  \u03b1:"}, {"Ed_Beta", "\u03b2:"}, {"Ed_Gamma", "\u03b3:"}},
                          {{"Ed_D", "Stretching factor:"}}}) {}

void Similarity3DDialog::FormCreate() {
    TTransformDialog3D::FormCreate();
    // Here the Enter step starts at the factor in the second row and leads back to the first
    // angle.
    Edits[3]->OnKeyDown = [this](QObject*, std::uint16_t& key, ShiftState) {
        if (key != kKeyEnter) return;
        key = 0;
        Edits[0]->setFocus();
    };
}

bool Similarity3DDialog::Accepted() {
    d_ = Value(3);
    a_ = Value(0), b_ = Value(1), c_ = Value(2);
    // The angles are checked before the factor, so if both are refused only the message about the
    // angle appears.
    if (!RotationAngleCounts(a_, b_, c_)) {
        ShowCatalogueMessage(kMsgUndefined, {QStringLiteral("rotation angle")}, MsgDlgType::Error);
        return false;
    }
    if (d_ == 0) {
        ShowCatalogueMessage(kMsgUndefined, {QStringLiteral("shearing factor")}, MsgDlgType::Error);
        return false;
    }
    return true;
}

void Similarity3DDialog::Transform(const QString& code, std::int32_t index) {
    SimilarityObject3D(code, index, a_, b_, c_, d_);
}

}  // namespace kv
