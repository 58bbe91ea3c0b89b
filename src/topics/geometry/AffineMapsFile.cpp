// "Affine maps": the point-list file, "Save" and "Open".
#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Paths.h"
#include "topics/geometry/AffinePointFile.h"
#include "topics/geometry/AffineMapsWindow.h"

#include <QFileInfo>

namespace kv {

namespace {

// A point-list file is a few hundred bytes; anything far beyond is no such file.
constexpr qint64 kMaxPointFileBytes = 64 * 1024;

std::array<QString, 24> CoordinateTexts(const AffineMapsWindow& w) {
    std::array<QString, 24> texts;
    for (std::size_t k = 0; k < kAffinePoints; ++k) {
        texts[k] = w.Ed_X[k]->Text();
        texts[k + 12] = w.Ed_Y[k]->Text();
    }
    return texts;
}

}  // namespace

void AffineMapsWindow::SaveAffineFile(const QString& fileName) {
    AffineFileList = AffinePointFileLines(CoordinateTexts(*this), Sp_Punktezahl->Value());
    SaveListFileChecked(fileName, AffineFileList);
}

bool AffineMapsWindow::LoadAffineFile(const QString& fileName) {
    QStringList lines;
    ListReadLimit limit{.MaxLines = 100, .MaxBytes = kMaxPointFileBytes};
    // Read quietly: a file that cannot be read and one that is no point file
    // get the same one message below.
    const bool read = LoadListFileQuiet(fileName, lines, &limit);
    const std::optional<AffinePointFileValues> values = read ? ReadAffinePointFile(lines) : std::nullopt;
    if (!values || limit.More) {
        ShowListFileDefect(fileName);
        return false;
    }
    AffineFileList = lines.mid(0, kPointFileLines);
    return true;
}

void AffineMapsWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(PointEdits());
    SaveDialog1->InitialDir = ProgramFolder + QStringLiteral("/Files");
    SaveDialog1->FileName = QStringLiteral("*.abb");
    if (!SaveDialog1->Execute()) return;
    const QString name = SaveDialog1->FileName;
    if (QFileInfo::exists(name) &&
        AskCatalogueMessage(26, {name}, MsgDlgType::Warning, mbYes | mbNo, 0) != mrYes)
        return;
    try {
        SaveAffineFile(name);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

void AffineMapsWindow::PlaceFileLines() {
    Btn_LoeschenClick(this);
    const std::optional<AffinePointFileValues> values = ReadAffinePointFile(AffineFileList);
    if (!values) return;
    for (std::size_t k = 0; k < kAffinePoints; ++k) {
        Ed_X[k]->SetText(values->Coordinates[k]);
        Ed_Y[k]->SetText(values->Coordinates[k + 12]);
    }
    Sp_Punktezahl->SetValue(std::clamp(values->Count, 1, kAffinePoints));
    AlignMaskEditNumbers(PointEdits());
}

void AffineMapsWindow::ffnen1Click(QObject* Sender) {
    (void)Sender;
    OpenDialog1->InitialDir = ProgramFolder + QStringLiteral("/Files");
    // A cancelled dialog changes nothing: the points typed stay.
    if (!OpenDialog1->Execute()) return;
    if (!LoadAffineFile(OpenDialog1->FileName)) return;
    PlaceFileLines();
}

}  // namespace kv
