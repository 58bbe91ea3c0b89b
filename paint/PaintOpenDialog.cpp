// Paint program open dialog: drive, folder and bitmap file lists with a
// preview of the file clicked. Also serves "Insert from".
#include "paint/PaintOpenDialog.h"

#include <QDir>
#include <QFileIconProvider>
#include <QGuiApplication>
#include <QScrollArea>

#include "paint/FolderLists.h"
#include "paint/PaintFiles.h"
#include "paint/PaintState.h"
#include "paint/PaintWindow.h"
#include "platform/ui/Controls.h"

namespace kv::paint {

// Builds the controls and wires their events, but fills no list; that is left to FormCreate.
// Geometry given to a control counts from the parent it is made in, so the lists are placed within
// their group boxes.
TLadenDialog::TLadenDialog(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("LadenDialog"));
    SetCaption(QStringLiteral("Open file"));
    SetClientSize(596, 390);
    SetBorderStyle(BorderStyle::Dialog);
    SetPosition(FormPosition::ScreenCenter);

    GroupBox1 = Make<GroupBox>(this, "GroupBox1", {8, 4, 217, 338}, QStringLiteral("File"));
    DriveComboBox1 = Make<ComboBox>(GroupBox1, "DriveComboBox1", {10, 20, 197, 21});
    DriveComboBox1->SetStyle(ComboStyle::DropDownList);
    DirectoryListBox1 = Make<ListBox>(GroupBox1, "DirectoryListBox1", {10, 48, 197, 280});
    GroupBox2 = Make<GroupBox>(this, "GroupBox2", {232, 4, 356, 338}, QStringLiteral("Image"));
    FileListBox1 = Make<ListBox>(GroupBox2, "FileListBox1", {10, 20, 140, 308});
    ScrollBox1 = new QScrollArea(GroupBox2);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(158, 20, 188, 308);
    Image1 = new Image(nullptr);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetAutoSize(true);
    // Image1 is made without a parent; setWidget makes the scroll area its owner, which also frees
    // it. With auto size on, the scroll bars follow the size of the picture.
    ScrollBox1->setWidget(Image1);
    ScrollBox1->show();
    BtnOK = Make<BitBtn>(this, "BtnOK", {400, 354, 90, 28}, QStringLiteral("&OK"));
    Btn_Fertig = Make<BitBtn>(this, "Btn_Fertig", {498, 354, 90, 28}, QStringLiteral("&Abort"));

    DriveComboBox1->OnChange = [this](QObject* s) { DriveComboBox1Change(s); };
    DirectoryListBox1->OnDblClick = [this](QObject* s) { DirectoryListBox1DblClick(s); };
    FileListBox1->OnClick = [this](QObject* s) { FileListBox1Click(s); };
    BtnOK->OnClick = [this](QObject* s) { BitBtn1Click(s); };
    Btn_Fertig->OnClick = [this](QObject* s) { BitBtn2Click(s); };
}

void TLadenDialog::FormCreate() {
    // A path left by an earlier dialog must not pass for a choice made in this one.
    ChosenPath.clear();
    // The drives have to be known before SetDirectory runs, because it looks up the folder's drive
    // in drives_.
    drives_ = DriveRoots();
    for (const QString& drive : drives_) DriveComboBox1->Items().Add(drive);
    SetDirectory(QDir::currentPath());
    LayoutPaintForms(*this);
}

// Refills both lists for a folder and brings the drive box in line. The start, a drive change and
// a double click on a folder all come through here, so directory_ and the lists stay in step.
void TLadenDialog::SetDirectory(const QString& folder) {
    // A relative folder is resolved against the current one and dots are removed: "a/../b" below
    // /home becomes /home/b.
    directory_ = QDir::cleanPath(QDir(folder).absolutePath());
    const int drive = static_cast<int>(drives_.indexOf(DriveOfFolder(directory_, drives_)));
    // A folder on no listed drive gives -1 and leaves the box as it is. An index already shown is
    // not set again, as when the call comes from the drive box itself.
    if (drive >= 0 && drive != DriveComboBox1->ItemIndex()) DriveComboBox1->SetItemIndex(drive);

    QFileIconProvider icons;
    DirectoryListBox1->Clear();
    for (const FolderRow& row : FolderRows(directory_)) {
        auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::Folder), row.Label);
        // The full path travels with the row, since the visible text is indented and cannot serve
        // as a folder name.
        item->setData(Qt::UserRole, row.Path);
        item->setData(Qt::UserRole + 1, row.Indent);
        // Two spaces for each level: an indent of 3 puts six spaces before the label.
        item->setText(QString(row.Indent * 2, u' ') + row.Label);
        DirectoryListBox1->addItem(item);
        if (row.Current) DirectoryListBox1->setCurrentItem(item);
    }
    FileListBox1->Clear();
    for (const QString& file : BitmapFilesIn(directory_)) {
        auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::File), file);
        FileListBox1->addItem(item);
    }
}

void TLadenDialog::DriveComboBox1Change(QObject*) {
    const int index = DriveComboBox1->ItemIndex();
    // With no drive selected the index is -1, and the lists stay as they are.
    if (index >= 0 && index < drives_.size()) SetDirectory(drives_.at(index));
}

void TLadenDialog::DirectoryListBox1DblClick(QObject*) {
    const QListWidgetItem* item = DirectoryListBox1->currentItem();
    // toString yields a string of its own, which outlives the row when SetDirectory clears the
    // list.
    if (item) SetDirectory(item->data(Qt::UserRole).toString());
}

void TLadenDialog::FileListBox1Click(QObject*) {
    const QListWidgetItem* item = FileListBox1->currentItem();
    if (!item) return;
    const QString path = directory_ + u'/' + item->text();
    QString problem;
    std::unique_ptr<Bitmap> preview;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        preview = LoadBmpPicture(path, problem);
        // Override cursors stack, so this call must match the one above, and it comes before the
        // message box can open under a wait cursor.
        QGuiApplication::restoreOverrideCursor();
    }
    if (!preview) {
        // The picture clicked before must not stand beside the name of this one.
        ClearPreview();
        // The file and why it was refused, as the Open command says them.
        MessageBoxRequest request;
        request.Text = QStringLiteral("The picture \"%1\" could not be read!\n%2").arg(path, problem);
        request.Caption = QStringLiteral("Problem");
        request.Type = MsgDlgType::Error;
        request.Buttons = mbOK;
        ShowMessageBox(request);
        return;
    }
    Image1->SetPicture(preview->Image());
}

void TLadenDialog::ClearPreview() {
    Image1->SetPicture(QImage());
    Image1->resize(0, 0);   // no picture, so no scroll bars
}

// Swaps the preview for a single white pixel, so that a closed dialog does not keep a large
// picture on display in Image1. Both buttons call it before they set the result.
void TLadenDialog::ReleasePreview() {
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    Image1->SetPicture(tiny);
}

void TLadenDialog::BitBtn1Click(QObject*) {
    const QListWidgetItem* item = FileListBox1->currentItem();
    // Takes the current row, whether or not its preview could be read. Without a row the path is
    // empty and the result is still mrOk, so a caller has to test ChosenPath too.
    ChosenPath = item ? directory_ + u'/' + item->text() : QString();
    ReleasePreview();
    SetModalResult(mrOk);
}

void TLadenDialog::BitBtn2Click(QObject*) {
    ChosenPath.clear();
    ReleasePreview();
    SetModalResult(mrAbort);
}

}  // namespace kv::paint
