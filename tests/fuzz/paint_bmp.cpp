// Opens arbitrary bytes as a bitmap in the paint program, through its File >
// Open command: the program's load dialog lists the folder's pictures, the
// input's file is chosen in the list (which shows its preview) and OK
// pressed; the picture read replaces the one painted, or a message says why
// it cannot be read. Only the program's own handling stands between an
// error and the program's end; the target catches nothing. What the program
// accepted has the size its headers declare.
#include <cstdint>

#include <QListWidget>

#include "FuzzWindow.h"
#include "paint/BmpCheck.h"
#include "paint/PaintState.h"
#include "paint/PaintWindow.h"
#include "paint/PaintOpenDialog.h"
#include "paint/PaintNewPictureDialog.h"
#include "platform/gfx/Bitmap.h"

namespace {

// The dialog lists the files when it is made: the input's file is there
// from the first run on.
const QString kInputName = QStringLiteral("input.bmp");

void ChooseInput(kv::Form& dialog) {
    auto* files = dialog.findChild<QListWidget*>(QStringLiteral("FileListBox1"));
    if (!files) kv::fuzz::SetupFailed("FileListBox1");
    const QList<QListWidgetItem*> found = files->findItems(kInputName, Qt::MatchExactly);
    if (found.isEmpty()) kv::fuzz::SetupFailed("the input is not listed");
    kv::fuzz::ChooseListRow(dialog, "FileListBox1", files->row(found.front()));
    kv::fuzz::Click(dialog, "BtnOK");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareProgramFolder();
    const QByteArray bytes = kv::fuzz::InputBytes(data, size);
    kv::fuzz::WriteProgramFile(kInputName, bytes);
    if (!kv::paint::Hauptformular) {
        kv::CreateFormIfNeeded(kv::paint::Hauptformular);
        kv::CreateFormIfNeeded(kv::paint::DateiNeu);
        kv::paint::Hauptformular->Show();
        kv::fuzz::ProcessEvents();
    }
    kv::paint::PictureFileName.clear();
    kv::fuzz::TriggerWithSteps(*kv::paint::Hauptformular, "Laden1", QStringLiteral("LadenDialog"), ChooseInput);
    if (kv::paint::PictureFileName == kv::fuzz::ProgramPath(kInputName)) {
        kv::paint::BmpInfo info;
        if (!kv::paint::CheckBmpData(bytes, &info).isEmpty()) __builtin_trap();   // it accepted what it refuses
        const kv::Bitmap& picture = *kv::paint::Picture;
        if (picture.Width() != info.Width || picture.Height() != info.Height) __builtin_trap();
    }
    return 0;
}
