// The "Ellipse - Regular polygon" window on a temporary program folder with
// the settings, the message catalogue and the picture layers of the graph
// window; message boxes are recorded, modal windows fail unless scripted.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "core/forms/NumberFieldText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv::test {

class EllipsePolygonTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempProgramFolder>();
        QDir().mkpath(folder_->Path() + QStringLiteral("/IniFiles"));
        GlobalIni = std::make_unique<IniFile>(folder_->Path() + QStringLiteral("/IniFiles/Global.ini"));
        WriteGlobalIniDefaults(*GlobalIni, 1, 0, folder_->Path());
        GraphMainColor = 0xFFFFFF;
        GraphAxisColor = 0x0000FF;
        BuildMessageCatalogue();
        CreateGraphPictureLayers();
        ObjectNames = std::make_unique<QStringList>();
        boxes_ = std::make_unique<MessageBoxScript>();
        EllipsePolygonValid = 0;
        EllipseHalfAxisA = EllipseHalfAxisB = EllipseArea = EllipseCircumference = 0;
        EllipseEccentricities = {};
    }
    void TearDown() override {
        if (gEllipsePolygonWindow) gEllipsePolygonWindow->Free();
        if (gGraphWindow) gGraphWindow->Free();
        ProcessDeferredDeletes();
        boxes_.reset();
        FreeGraphPictureLayers();
        ObjectNames.reset();
        MessageCatalogue.reset();
        GlobalIni.reset();
        folder_.reset();
    }
    // Creates and shows the window as the main menu would, but not modally, so
    // that the test can drive it.
    EllipsePolygonWindow& Open() {
        CreateFormIfNeeded(gEllipsePolygonWindow);
        gEllipsePolygonWindow->Show();
        return *gEllipsePolygonWindow;
    }
    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_->Shown(); }
    // The number an edit or label shows.
    static double Shown(const QString& text) { return static_cast<double>(StrToFloat(StripBlanks(text))); }

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<MessageBoxScript> boxes_;
};

}  // namespace kv::test
