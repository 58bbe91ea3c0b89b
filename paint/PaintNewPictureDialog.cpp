// Paint program new-picture dialog: a preset size or a freely typed one.
#include "paint/PaintNewPictureDialog.h"

#include "paint/BmpCheck.h"
#include "paint/PaintGeometry.h"
#include "paint/PaintState.h"
#include "paint/PaintWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"

namespace kv::paint {

TDateiNeu::TDateiNeu(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("DateiNeu"));
    SetCaption(QStringLiteral("New file"));
    SetClientSize(269, 189);
    SetBorderStyle(BorderStyle::Dialog);
    SetPosition(FormPosition::ScreenCenter);
    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 4, 253, 137}, QStringLiteral("Image size"));
    ComboBox1 = Make<ComboBox>(GroupBox1, "ComboBox1", {16, 24, 221, 21});
    ComboBox1->SetStyle(ComboStyle::DropDownList);
    // The order is shared with other code: NewPictureSize takes 0 to 2 as these presets, and
    // ShowFreeSize tests for 3. A preset added or moved here needs both changed.
    for (const char* choice : {"640 x 480", "800 x 600", "1024 x 768", "free defined"})
        ComboBox1->Items().Add(QString::fromLatin1(choice));
    Label1 = Make<Label>(GroupBox1, "Label1", {16, 64, 60, 16}, QStringLiteral("Width"));
    Edit1 = Make<MaskEdit>(GroupBox1, "Edit1", {88, 60, 65, 21});
    Label2 = Make<Label>(GroupBox1, "Label2", {16, 98, 60, 16}, QStringLiteral("Height"));
    Edit2 = Make<MaskEdit>(GroupBox1, "Edit2", {88, 94, 65, 21});
    // Four digit places, with a space for an empty one; NewPictureSize trims the text before
    // reading it.
    for (MaskEdit* edit : {Edit1, Edit2}) edit->SetEditMask(QStringLiteral("9999;1; "));
    BtnOK = Make<BitBtn>(this, "BtnOK", {72, 152, 90, 28}, QStringLiteral("&OK"));
    Btn_Fertig = Make<BitBtn>(this, "Btn_Fertig", {170, 152, 90, 28}, QStringLiteral("&Abort"));

    ComboBox1->OnChange = [this](QObject* s) { ComboBox1Change(s); };
    Edit1->OnClick = [this](QObject* s) { Edit1Click(s); };
    Edit2->OnClick = [this](QObject* s) { Edit1Click(s); };
    BtnOK->OnClick = [this](QObject* s) { Button1Click(s); };
    Btn_Fertig->OnClick = [this](QObject* s) { Button2Click(s); };
}

void TDateiNeu::FormCreate() { LayoutPaintForms(*this); }

void TDateiNeu::FormShow() {
    // Each showing starts again at 800 x 600, whatever was chosen before. The texts of the edits
    // are not reset.
    ComboBox1->SetItemIndex(1);
    ShowFreeSize();   // as activation does, so the edits never show a stale state
}

void TDateiNeu::FormActivate() { ShowFreeSize(); }

// The labels and edits are visible only for "free defined". Hiding them keeps their texts, which
// come back with that choice.
void TDateiNeu::ShowFreeSize() {
    const bool free = ComboBox1->ItemIndex() == 3;
    // The list type is spelled out because labels and edits are different pointer types, from
    // which none could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Edit1, Label2, Edit2}) control->setVisible(free);
}

void TDateiNeu::ComboBox1Change(QObject*) { ShowFreeSize(); }

// Serves both edits: any sender other than Edit2 selects the text of Edit1.
void TDateiNeu::Edit1Click(QObject* Sender) {
    (Sender == Edit2 ? Edit2 : Edit1)->SelectAll();
}

// The size is checked before anything is replaced. A refused size leaves both bitmaps as they are
// and sets no modal result, so the user can correct the entry and try again.
void TDateiNeu::Button1Click(QObject*) {
    const QSize size = NewPictureSize(ComboBox1->ItemIndex(), Edit1->Text(), Edit2->Text());
    if (!PictureSizeAllowed(size.width(), size.height())) {
        // Too large to hold (or empty): say so and keep the picture.
        MessageBoxRequest request;
        request.Text = QStringLiteral("A picture of %1 x %2 pixels cannot be made.")
                           .arg(IntToStr(size.width()), IntToStr(size.height()));
        request.Type = MsgDlgType::Error;
        request.Buttons = mbOK;
        ShowMessageBox(request);
        return;
    }
    // Picture and undo picture are replaced together and get the same dimensions, so the earlier
    // undo content does not outlive the old picture. Both are in place before mrOk is set.
    Picture = std::make_unique<Bitmap>(size.width(), size.height());
    UndoPicture = std::make_unique<Bitmap>(size.width(), size.height());
    SetModalResult(mrOk);
}

// Leaves Picture and UndoPicture untouched.
void TDateiNeu::Button2Click(QObject*) { SetModalResult(mrCancel); }

}  // namespace kv::paint
