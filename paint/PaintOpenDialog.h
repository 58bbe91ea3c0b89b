// Paint program open dialog: drive, folder and bitmap file lists with a
// preview of the file clicked. Also serves "Insert from".
#pragma once
#include "platform/ui/Form.h"

class QScrollArea;

namespace kv {

class BitBtn;
class ComboBox;
class GroupBox;
class Image;
class ListBox;

namespace paint {

class TLadenDialog : public Form {
public:
    explicit TLadenDialog(QWidget* parent = nullptr);

    GroupBox* GroupBox1;
    ComboBox* DriveComboBox1;
    ListBox* DirectoryListBox1;
    GroupBox* GroupBox2;
    ListBox* FileListBox1;
    QScrollArea* ScrollBox1;
    Image* Image1;
    BitBtn* BtnOK;
    BitBtn* Btn_Fertig;

    // The folder the lists show.
    QString Directory() const { return directory_; }
    void SetDirectory(const QString& folder);

    void DriveComboBox1Change(QObject* Sender);
    void DirectoryListBox1DblClick(QObject* Sender);
    void FileListBox1Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);

protected:
    void FormCreate() override;

private:
    void ClearPreview();     // the preview shows nothing, as in a new dialog
    void ReleasePreview();
    QString directory_;
    QStringList drives_;
};

inline constinit TLadenDialog* LadenDialog = nullptr;

}  // namespace paint
}  // namespace kv
