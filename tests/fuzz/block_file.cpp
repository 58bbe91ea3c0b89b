// Opens arbitrary bytes as a block file (.blk) of the plane construction in
// the graph window opened from the main menu's Construction command: "Load
// block", which draws what it appended, then "Save block", a translation of
// every block through "Blo&ck operation", "Extract block" on all blocks and
// "Save block" once more. Only the window's own handling stands between an
// error and the program's end; the target catches nothing.
//
// What the window wrote must append to an empty construction and write
// again unchanged: checked on the program's object store after the window
// has closed.
#include <QFile>
#include <cstdint>

#include "BlockFileCheck.h"
#include "FuzzProgram.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MoreControls.h"

namespace {

void TickAll(kv::Form& form) {
    if (auto* list = form.findChild<kv::CheckListBox*>(QStringLiteral("ChLb_Objekte")))
        for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
}

void Press(kv::Form& form, const char* name) {
    if (auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        if (button->isEnabled()) button->click();
}


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::StartProgram();
    kv::fuzz::ChooseInOpenDialogs(
        kv::fuzz::WriteProgramFile(QStringLiteral("Graphics/input.blk"), kv::fuzz::InputBytes(data, size)));
    const QString saved = kv::fuzz::ProgramPath(QStringLiteral("Graphics/saved.blk"));
    QFile::remove(saved);
    kv::fuzz::RunInWindow("M_Konstruktion1", QStringLiteral("Form2"), [&saved](kv::Form& window) {
        kv::fuzz::Trigger(window, "M_Blockladen");
        (void)window.grab();
        kv::fuzz::ChooseInSaveDialogs(saved);
        kv::fuzz::Trigger(window, "M_Blockspeichern");
        kv::fuzz::TriggerWithSteps(window, "M_BlockOperation", QStringLiteral("Form219"), [](kv::Form& blocks) {
            auto* list = blocks.findChild<kv::CheckListBox*>(QStringLiteral("ChLb_Objekte"));
            if (list && list->count() > 0) {
                TickAll(blocks);
                kv::fuzz::WhenShown(QStringLiteral("Form166"), [](kv::Form& translation) {
                    if (auto* edit = translation.findChild<kv::MaskEdit*>(QStringLiteral("Ed_A")))
                        edit->SetText(QStringLiteral("1"));
                    Press(translation, "Btn_Ok");
                });
            }
            Press(blocks, "Btn_Verschieb");
            Press(blocks, "Btn_Ok");
        });
        kv::fuzz::TriggerWithSteps(window, "M_Blockloesen", QStringLiteral("Form54"), [](kv::Form& form) {
            Press(form, "Btn_AlleLoesen");
        });
        (void)window.grab();
        kv::fuzz::AnswerQuestions(kv::mrYes);   // the file of the first save is overwritten
        kv::fuzz::Trigger(window, "M_Blockspeichern");
        kv::fuzz::AnswerQuestions(kv::mrNo);
        kv::fuzz::ChooseInSaveDialogs(QString());
    });
    QFile file(saved);
    if (file.open(QIODevice::ReadOnly)) kv::fuzz::CheckWrittenBlockFile(file.readAll(), false);
    return 0;
}
