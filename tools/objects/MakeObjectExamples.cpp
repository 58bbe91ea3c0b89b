// Makes the example constructions of data/Graphics with the program itself:
// opens the graph window of "Construction with objects" offscreen, creates
// each object through its menu command and dialog, as a user would, and
// saves the construction with the window's own writer.
//   kv_make_object_examples data/Graphics
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Controls.h"

namespace {

// One object: the menu item of its kind, its dialog and the texts of the dialog's edits.
struct Step {
    const char* item;
    const char* dialog;
    std::initializer_list<std::pair<const char*, const char*>> edits;
};

// "Example 6 with objects" of "Mathematical functions I", drawn over
// 2*SIN(X+2) and 2*SIN(X): the highest and lowest points of the second
// graph, the lines through the extremes and the circle through them.
const Step kExample4[] = {
    {"M23", "Form148", {{"Ed_A", "1.571"}, {"Ed_B", "2"}}},
    {"M23", "Form148", {{"Ed_A", "-1.571"}, {"Ed_B", "-2"}}},
    {"M3", "Form136", {{"Ed_A", "2"}}},
    {"M3", "Form136", {{"Ed_A", "-2"}}},
    {"M15", "Form152", {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "2.5"}}},
};

bool Fill(kv::Form& dialog, const Step& step) {
    for (const auto& [name, text] : step.edits) {
        auto* edit = dialog.findChild<kv::MaskEdit*>(QString::fromLatin1(name));
        if (!edit) return false;
        edit->SetText(QString::fromLatin1(text));
    }
    auto* ok = dialog.findChild<kv::BitBtn*>(QStringLiteral("Btn_Ok"));
    if (!ok) return false;
    ok->Click();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_make_object_examples <Graphics folder>\n");
        return 2;
    }
    const QString target = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir folder;
    QDir().mkpath(folder.path() + QStringLiteral("/IniFiles"));
    kv::ProgramFolder = folder.path();
    kv::GlobalIni = std::make_unique<kv::IniFile>(folder.path() + QStringLiteral("/IniFiles/Global.ini"));
    kv::WriteGlobalIniDefaults(*kv::GlobalIni, 1, 0, folder.path());
    kv::GraphMainColor = 0xFFFFFF;
    kv::GraphAxisColor = 0x0000FF;
    kv::BuildMessageCatalogue();
    kv::CreateGraphPictureLayers();
    kv::ObjectNames = std::make_unique<QStringList>();
    kv::ObjectConstructionMode = 1;
    kv::GraphMode = kv::kModeObjectConstruction;
    kv::GraphStyleIndex = kv::kStyleObjectConstruction;

    bool ok = true;
    std::deque<const Step*> pending;
    for (const Step& step : kExample4) pending.push_back(&step);
    kv::SetModalHook([&](kv::Form& form) {
        if (form.objectName() == QStringLiteral("Form2")) {
            auto& graph = static_cast<kv::TForm2&>(form);
            while (ok && !pending.empty()) {
                const Step* step = pending.front();
                auto* item = graph.findChild<kv::MenuItem*>(QString::fromLatin1(step->item));
                if (!item || !item->Enabled()) {
                    ok = false;
                    break;
                }
                item->Click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            ok = ok && graph.SaveObjectFile(target + QStringLiteral("/Example4.obo"));
            kv::ObjectsModified = 0;
            form.Close();
            return;
        }
        if (pending.empty() || form.objectName() != QString::fromLatin1(pending.front()->dialog) ||
            !Fill(form, *pending.front())) {
            ok = false;
            form.Close();
            return;
        }
        pending.pop_front();
    });
    kv::CreateFormIfNeeded(kv::Form2);
    kv::ShowFormModal(kv::Form2, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!ok) std::fprintf(stderr, "the example could not be made\n");
    return ok ? 0 : 1;
}
