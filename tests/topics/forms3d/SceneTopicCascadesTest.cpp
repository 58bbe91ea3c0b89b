// The 3D window's rules by the open topic windows, run over the scene
// records: with two topic windows open the later record of the help cascade
// gives the page, and "Rel. rotation" and its start turn follow the windows.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "topics/solids/RegularPolyhedraWindow.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopics.h"

namespace kv {
namespace {

class SceneTopicCascades : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        SceneKind = 0;
    }
    void TearDown() override {
        for (Form* form : {static_cast<Form*>(gExplicitSurfacesWindow), static_cast<Form*>(gParametricCurvesWindow), static_cast<Form*>(gSelfbuild3DWindow),
                           static_cast<Form*>(gRegularPolyhedraWindow)})
            if (form) form->Free();
        test::ProcessDeferredDeletes();
        SceneKind = 0;
        MainWindowTest::TearDown();
    }
};

TEST_F(SceneTopicCascades, TheLaterOpenWindowGivesTheHelpPage) {
    EXPECT_EQ(SceneTopicHelpContext(), 0);
    CreateFormIfNeeded(gExplicitSurfacesWindow);
    EXPECT_EQ(SceneTopicHelpContext(), 1026);
    CreateFormIfNeeded(gSelfbuild3DWindow);
    EXPECT_EQ(SceneTopicHelpContext(), 1028);   // the self-built record comes after the surfaces
    CreateFormIfNeeded(gParametricCurvesWindow);
    EXPECT_EQ(SceneTopicHelpContext(), 1042);   // the curves after the self-built
    SceneKind = kSceneObjects;
    EXPECT_EQ(SceneTopicHelpContext(), 11000);  // the construction last of all
}

TEST_F(SceneTopicCascades, RelativeRotationFollowsTheOpenWindows) {
    CreateFormIfNeeded(gRegularPolyhedraWindow);
    EXPECT_FALSE(SceneTopicOffersRelativeRotation());
    SceneKind = kSceneObjects;
    EXPECT_TRUE(SceneTopicOffersRelativeRotation());
    SceneKind = 0;
    CreateFormIfNeeded(gSelfbuild3DWindow);
    EXPECT_TRUE(SceneTopicOffersRelativeRotation());
    EXPECT_FALSE(SceneTopicTurnsRelativelyAtStart());
    CreateFormIfNeeded(gParametricCurvesWindow);
    EXPECT_TRUE(SceneTopicTurnsRelativelyAtStart());
}

}  // namespace
}  // namespace kv
