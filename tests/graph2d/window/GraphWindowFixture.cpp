#include "GraphWindowFixture.h"

#include <QCoreApplication>
#include <QDir>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/TopicPoints.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/IniFile.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv::test {

void GraphWindowTest::SetUp() {
    GraphStateTest::SetUp();
    folder_ = std::make_unique<TempProgramFolder>();
    QDir().mkpath(folder_->Path() + QStringLiteral("/IniFiles"));
    folder_->WriteFile(QStringLiteral("Formulas/fornorm.fxx"), QByteArray());   // the empty formula store of a first start
    GlobalIni = std::make_unique<IniFile>(folder_->Path() + QStringLiteral("/IniFiles/Global.ini"));
    WriteGlobalIniDefaults(*GlobalIni, 1, 0, folder_->Path());
    // The colours the main window reads from those defaults at start.
    GraphMainColor = 0xFFFFFF;
    GraphAxisColor = 0x0000FF;
    BuildMessageCatalogue();
    CreateGraphPictureLayers();
    GraphStyleIndex = 0;
    ObjectNames = std::make_unique<QStringList>();
    ObjectsModified = 0;
    LinePickerCount = 0;
    PointCount = 0;
}

void GraphWindowTest::TearDown() {
    if (gGraphWindow) gGraphWindow->Free();
    ProcessDeferredDeletes();
    FreeGraphPictureLayers();
    ObjectNames.reset();
    MessageCatalogue.reset();
    GlobalIni.reset();
    folder_.reset();
    GraphStateTest::TearDown();
}

void GraphWindowTest::RunGraphWindow(const std::function<void(GraphWindow&)>& action) {
    ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&action](Form& form) {
        // The window settles at its shown size first, as before any user
        // action; the painter's Esc polling would deliver it half-way later.
        QCoreApplication::processEvents();
        action(static_cast<GraphWindow&>(form));
        form.Close();
    });
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    ProcessDeferredDeletes();
    EXPECT_EQ(gGraphWindow, nullptr);
}

void GraphWindowTest::SetGraphKey(const QString& key, const QString& value) {
    IniWriteString(GlobalIni, QStringLiteral("Graph"), key, value);
}

}  // namespace kv::test
