// Makes the example constructions of data/Graphics with the program itself:
// opens the graph window of "Construction with objects" (or of "Construction
// with objects and auxiliary lines") offscreen once per example, creates each
// object through its menu command and dialog and carries out the operations
// through the operations hub, as a user would, and saves the construction
// with the window's own writer.
//   kv_make_object_examples data/Graphics
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <span>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Controls.h"

namespace {

// An operation of the hub: the objects ticked, the operation's button, its
// dialog with the texts of its edits, and whether the originals are kept.
struct Operation {
    std::initializer_list<const char*> ticks;
    const char* button;
    const char* dialog;
    std::initializer_list<std::pair<const char*, const char*>> edits;
    bool keep;
};

// One object: the menu item of its kind, its dialog and the texts of the
// dialog's edits; or, with an operation, the hub's menu item and the hub.
struct Step {
    const char* item;
    const char* dialog;
    std::initializer_list<std::pair<const char*, const char*>> edits;
    const Operation* operation = nullptr;
};

// Example 1 of "Construction with objects", shown with its labels: the
// triangle A(-15 / -3), B(3 / -3), C(-3 / 9), the perpendicular bisectors
// of its sides, which meet at M(-6 / 0), and the circumcircle about M
// through the three corners (radius 3 * sqrt(10)).
const Step kExample1[] = {
    {"M10", "Form142", {{"Ed_A", "-15"}, {"Ed_B", "-3"}, {"Ed_C", "3"}, {"Ed_D", "-3"}, {"Ed_E", "-3"}, {"Ed_F", "9"}}},
    {"M4", "Form137", {{"Ed_A", "-6"}}},
    {"M1", "Form135", {{"Ed_A", "-6"}, {"Ed_B", "0"}, {"Ed_C", "0"}, {"Ed_D", "3"}}},
    {"M1", "Form135", {{"Ed_A", "-6"}, {"Ed_B", "0"}, {"Ed_C", "-9"}, {"Ed_D", "3"}}},
    {"M23", "Form148", {{"Ed_A", "-6"}, {"Ed_B", "0"}}},
    {"M15", "Form152", {{"Ed_A", "-6"}, {"Ed_B", "0"}, {"Ed_C", "9.48683298"}}},
};

// Example 2: the sum of the vectors a = (4 / 1) and b = (1 / 4), drawn from
// O(-4 / -2.5), as the diagonal of their parallelogram, whose other two
// sides are line segments.
const Step kExample2[] = {
    {"M25", "Form154", {{"Ed_A", "-4"}, {"Ed_B", "-2.5"}, {"Ed_C", "0"}, {"Ed_D", "-1.5"}}},
    {"M25", "Form154", {{"Ed_A", "-4"}, {"Ed_B", "-2.5"}, {"Ed_C", "-3"}, {"Ed_D", "1.5"}}},
    {"M7", "Form161", {{"Ed_A", "0"}, {"Ed_B", "-1.5"}, {"Ed_C", "1"}, {"Ed_D", "2.5"}}},
    {"M7", "Form161", {{"Ed_A", "-3"}, {"Ed_B", "1.5"}, {"Ed_C", "1"}, {"Ed_D", "2.5"}}},
    {"M25", "Form154", {{"Ed_A", "-4"}, {"Ed_B", "-2.5"}, {"Ed_C", "1"}, {"Ed_D", "2.5"}}},
};

// Example 3, shown without axes and pickers: a circle of radius 1.4 about
// the origin and six circles of the same radius about the corners of its
// inscribed regular hexagon, each passing through the centre.
const Step kExample3[] = {
    {"M15", "Form152", {{"Ed_A", "0"}, {"Ed_B", "0"}, {"Ed_C", "1.4"}}},
    {"M15", "Form152", {{"Ed_A", "1.4"}, {"Ed_B", "0"}, {"Ed_C", "1.4"}}},
    {"M15", "Form152", {{"Ed_A", "0.7"}, {"Ed_B", "1.21243557"}, {"Ed_C", "1.4"}}},
    {"M15", "Form152", {{"Ed_A", "-0.7"}, {"Ed_B", "1.21243557"}, {"Ed_C", "1.4"}}},
    {"M15", "Form152", {{"Ed_A", "-1.4"}, {"Ed_B", "0"}, {"Ed_C", "1.4"}}},
    {"M15", "Form152", {{"Ed_A", "-0.7"}, {"Ed_B", "-1.21243557"}, {"Ed_C", "1.4"}}},
    {"M15", "Form152", {{"Ed_A", "0.7"}, {"Ed_B", "-1.21243557"}, {"Ed_C", "1.4"}}},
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

// Example 1 of "Construction with objects and auxiliary lines": the
// triangle A(-4 / -2), B(-1 / -2), C(-3 / 1) moved by the vector (5 / 1)
// to A'(1 / -1), B'(4 / -1), C'(2 / 2), the original kept.
const Operation kTranslateTriangle{{"DRE-0"}, "Btn_Verschieb", "Form166", {{"Ed_A", "5"}, {"Ed_B", "1"}}, true};
const Step kAuxExample1[] = {
    {"M10", "Form142", {{"Ed_A", "-4"}, {"Ed_B", "-2"}, {"Ed_C", "-1"}, {"Ed_D", "-2"}, {"Ed_E", "-3"}, {"Ed_F", "1"}}},
    {"M_Operation_Ausfuehren", "Form168", {}, &kTranslateTriangle},
};

// Example 2: the circle about M(-2 / 1) of radius 1 and the line segment
// from M to (-1 / 1), turned by 90 degrees about (0 / 1): the image circle
// about (0 / -1), the image segment from there to (0 / 0).
const Operation kTurnCircleAndSegment{
    {"KRE-0", "STR-0"}, "Btn_Drehung", "Form167", {{"Ed_A", "0"}, {"Ed_B", "1"}, {"Ed_C", "90"}}, true};
const Step kAuxExample2[] = {
    {"M15", "Form152", {{"Ed_A", "-2"}, {"Ed_B", "1"}, {"Ed_C", "1"}}},
    {"M7", "Form161", {{"Ed_A", "-2"}, {"Ed_B", "1"}, {"Ed_C", "-1"}, {"Ed_D", "1"}}},
    {"M_Operation_Ausfuehren", "Form168", {}, &kTurnCircleAndSegment},
};

// Example 3, shown in its own view: the triangle (-4 / -1), (-1 / -1),
// (-1 / 2) reflected at the y-axis, the line through (0 / -3) and (0 / 2),
// and the point (-3 / -2) reflected at the point (0 / -1) to (3 / 0).
const Operation kReflectTriangle{{"DRE-0"},
                                 "Btn_Ger_Spiegel",
                                 "Form170",
                                 {{"Ed_A", "0"}, {"Ed_B", "-3"}, {"Ed_C", "0"}, {"Ed_D", "2"}},
                                 true};
const Operation kReflectPoint{{"PKT-0"}, "Btn_PunktSpiegel", "Form169", {{"Ed_A", "0"}, {"Ed_B", "-1"}}, true};
const Step kAuxExample3[] = {
    {"M10", "Form142", {{"Ed_A", "-4"}, {"Ed_B", "-1"}, {"Ed_C", "-1"}, {"Ed_D", "-1"}, {"Ed_E", "-1"}, {"Ed_F", "2"}}},
    {"M23", "Form148", {{"Ed_A", "-3"}, {"Ed_B", "-2"}}},
    {"M_Operation_Ausfuehren", "Form168", {}, &kReflectTriangle},
    {"M_Operation_Ausfuehren", "Form168", {}, &kReflectPoint},
};

struct Example {
    const char* file;
    std::span<const Step> steps;
    bool auxLines;   // made in the construction with auxiliary lines
};

const Example kExamples[] = {
    {"Example4.obo", kExample4, false},    {"Example1.obo", kExample1, false},
    {"Example2.obo", kExample2, false},    {"Example3.obo", kExample3, false},
    {"Example1.obm", kAuxExample1, true}, {"Example2.obm", kAuxExample2, true},
    {"Example3.obm", kAuxExample3, true},
};

// Answers the operations hub: ticks the step's objects and clicks the
// operation's button, whose dialog the modal hook answers meanwhile through
// `current`, then keeps the result with OK.
bool RunHub(kv::Form& hub, const Operation& operation, const Operation*& current) {
    auto* names = hub.findChild<kv::ListBox*>(QStringLiteral("Lb_Ident"));
    auto* list = hub.findChild<kv::CheckListBox*>(QStringLiteral("CheckLb_Objekte"));
    auto* button = hub.findChild<kv::SpeedButton*>(QString::fromLatin1(operation.button));
    auto* ok = hub.findChild<kv::BitBtn*>(QStringLiteral("Btn_Ok"));
    if (!names || !list || !button || !ok) return false;
    for (const char* tick : operation.ticks) {
        const int row = names->Items().IndexOf(QString::fromLatin1(tick));
        if (row < 0) return false;
        list->SetChecked(row, true);
    }
    if (!button->Enabled()) return false;
    current = &operation;
    button->Click();
    if (current) return false;   // the operation's dialog did not come
    ok->Click();
    return true;
}

bool FillOperation(kv::Form& dialog, const Operation& operation) {
    for (const auto& [name, text] : operation.edits) {
        auto* edit = dialog.findChild<kv::MaskEdit*>(QString::fromLatin1(name));
        if (!edit) return false;
        edit->SetText(QString::fromLatin1(text));
    }
    auto* keep = dialog.findChild<kv::CheckBox*>(QStringLiteral("Chb_Objekt_Neu"));
    auto* ok = dialog.findChild<kv::BitBtn*>(QStringLiteral("Btn_Ok"));
    if (!keep || !ok) return false;
    keep->SetChecked(operation.keep);
    ok->Click();
    return true;
}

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
    for (const Example& example : kExamples) {
        if (example.auxLines) {
            // The construction with auxiliary lines as its menu command sets it.
            kv::ObjectConstructionMode = 0;
            kv::AuxConstructionMode = kv::AuxObjectsMode = 1;
            kv::GraphStyleIndex = kv::kStyleAuxConstruction;
            kv::GraphMarginLayout = 1;
        }
        const Operation* current = nullptr;
        std::deque<const Step*> pending;
        for (const Step& step : example.steps) pending.push_back(&step);
        const QString file = target + QStringLiteral("/") + QString::fromLatin1(example.file);
        kv::SetModalHook([&](kv::Form& form) {
            if (form.objectName() == QStringLiteral("Form2")) {
                auto& graph = static_cast<kv::GraphWindow&>(form);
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
                ok = ok && graph.SaveObjectFile(file);
                kv::ObjectsModified = 0;
                form.Close();
                return;
            }
            if (current && form.objectName() == QString::fromLatin1(current->dialog)) {
                const Operation* operation = current;
                current = nullptr;
                if (!FillOperation(form, *operation)) {
                    ok = false;
                    form.Close();
                }
                return;
            }
            if (!pending.empty() && pending.front()->operation && form.objectName() == QStringLiteral("Form168")) {
                const Operation* operation = pending.front()->operation;
                pending.pop_front();
                if (!RunHub(form, *operation, current)) {
                    ok = false;
                    form.Close();
                }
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
        kv::CreateFormIfNeeded(kv::gGraphWindow);
        kv::ShowFormModal(kv::gGraphWindow, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kv::GraphObjects().ClearAll(false);
        if (!ok) {
            std::fprintf(stderr, "%s could not be made\n", example.file);
            return 1;
        }
    }
    return 0;
}
