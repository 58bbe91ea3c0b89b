// The scene records of the 3D window: each cascade over the records runs in
// the order the window has always tested its topics, and every scene kind
// that a topic shows finds exactly its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "view3d/window/SceneTopics.h"

namespace kv {
namespace {

std::vector<std::string> NamesAt(SceneTopicPlace place) {
    std::vector<std::string> names;
    for (const SceneTopicRecord* topic : SceneTopicsAt(place)) names.emplace_back(topic->Name);
    return names;
}

// Where rules overwrite or add to one another the last one wins, so a
// record that moves changes what the window does.
TEST(SceneTopics, EachCascadeRunsItsRecordsInTheirFixedOrder) {
    EXPECT_EQ(NamesAt(&SceneTopicPlaces::Help), (std::vector<std::string>{
                                                    "Cone - Sphere - Torus - Cylinder (Form72)",
                                                    "3D - Surfaces in explicit form (Form110)",
                                                    "3D - Second order surfaces (Form36)",
                                                    "3D - Surfaces in parametric form (Form201)",
                                                    "3D - Implicit functions (Form112)",
                                                    "3D-Selfbuild (Form3)",
                                                    "Operations with one plane (Form47, Form48, Form56, Form64)",
                                                    "Operations with two planes (Form53)",
                                                    "Operations with straight lines (Form44, Form46)",
                                                    "3D - Rotation paraboloid",
                                                    "3D - Parametric curves (Form118)",
                                                    "3D - Construction with objects",
                                                }));
    EXPECT_EQ(NamesAt(&SceneTopicPlaces::Layout), (std::vector<std::string>{
                                                      "Cone - Sphere - Torus - Cylinder (Form72)",
                                                      "Space grid structures (Form318)",
                                                      "3D - Surfaces in explicit form (Form110)",
                                                      "3D - Second order surfaces (Form36)",
                                                      "Operations with one plane (Form47, Form48, Form56, Form64)",
                                                      "Operations with straight lines (Form44, Form46)",
                                                      "3D-Selfbuild (Form3)",
                                                      "3D - Parametric curves (Form118)",
                                                      "3D - Curve families of parametric curves (Form221)",
                                                      "3D - Rotation paraboloid",
                                                  }));
    EXPECT_EQ(NamesAt(&SceneTopicPlaces::StartView), (std::vector<std::string>{
                                                         "Cone - Sphere - Torus - Cylinder (Form72)",
                                                         "3D - Parametric curves (Form118)",
                                                         "3D - Surfaces in explicit form (Form110)",
                                                     }));
}

constexpr SceneTopicPlace kPlaces[] = {&SceneTopicPlaces::Help, &SceneTopicPlaces::Layout,
                                       &SceneTopicPlaces::StartView};

// Two records at one place would run in the order they happen to register.
TEST(SceneTopics, NoTwoRecordsShareAPlaceInACascade) {
    for (SceneTopicPlace place : kPlaces) {
        std::vector<int> taken;
        for (const SceneTopicRecord* topic : RegisteredSceneTopics()) {
            const int at = topic->Places.*place;
            if (at == 0) continue;
            SCOPED_TRACE(topic->Name);
            EXPECT_EQ(std::count(taken.begin(), taken.end(), at), 0);
            taken.push_back(at);
        }
    }
}

// A rule without a place is never asked, a place without its rule asks nothing.
TEST(SceneTopics, EveryRuleHasAPlaceInItsCascade) {
    for (const SceneTopicRecord* topic : RegisteredSceneTopics()) {
        SCOPED_TRACE(topic->Name);
        EXPECT_EQ(topic->HelpContext != nullptr, topic->Places.Help != 0);
        EXPECT_EQ(topic->PanelLayout != nullptr, topic->Places.Layout != 0);
        EXPECT_EQ(topic->StartView != nullptr, topic->Places.StartView != 0);
    }
}

// The window asks the record of the current kind for its scene: every kind
// a built topic shows has one record, the window's own paraboloid too, and
// the kinds whose topics are not built have none.
TEST(SceneTopics, EachKindFindsItsRecord) {
    struct Case {
        TSceneKind kind;
        const char* name;   // nullptr: no record
    };
    const Case kCases[] = {
        {13, "Operations with one plane (Form47, Form48, Form56, Form64)"},
        {17, "Operations with one plane (Form47, Form48, Form56, Form64)"},
        {21, "Operations with one plane (Form47, Form48, Form56, Form64)"},
        {25, "Operations with one plane (Form47, Form48, Form56, Form64)"},
        {29, "Operations with two planes (Form53)"},
        {34, "Operations with two planes (Form53)"},
        {100, "3D - Integrals (Form90)"},
        {101, "3D - Surfaces in explicit form (Form110)"},
        {102, "3D - Parametric curves (Form118)"},
        {103, "Sphere - Plane (Form101)"},
        {104, "Sphere - Straight line (Form119)"},
        {105, "Sphere - Sphere (Form120)"},
        {106, "Regular polyhedrons (Form77)"},
        {109, "Cone - Sphere - Torus - Cylinder (Form72)"},
        {107, "3D-Selfbuild (Form3)"},
        {108, "3D-Selfbuild (Form3)"},
        {110, "3D - Second order surfaces (Form36)"},
        {111, "3D - Implicit functions (Form112)"},
        {112, "Archimedean solids and special polyhedrons (Form314, Form315)"},
        {114, "3D - Rotation paraboloid"},
        {305, "3D - Construction with objects"},
        {306, "3D - Surfaces in parametric form (Form201)"},
        {5, "Operations with straight lines (Form44, Form46)"},
        {9, "Operations with straight lines (Form44, Form46)"},
        {6, "Distance of a point to a straight line (Form45)"},
        {10, "Distance of a point to a straight line (Form45)"},
        {7, "Second straight line (Form50, Form49)"},
        {12, "Second straight line (Form50, Form49)"},
        {8, "Second straight line (Form50, Form49)"},
        {11, "Second straight line (Form50, Form49)"},
        {151, "Straight line and plane (Form52, Form49)"},
        {272, "Straight line and plane (Form52, Form49)"},
        {14, "Distance of a point to a plane (Form45)"},
        {18, "Distance of a point to a plane (Form45)"},
        {22, "Distance of a point to a plane (Form45)"},
        {26, "Distance of a point to a plane (Form45)"},
        {15, nullptr},
        {28, nullptr},
        {35, nullptr},
        {113, "Space grid structures (Form318)"},
        {0, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        const SceneTopicRecord* topic = SceneTopicOfKind(c.kind);
        if (!c.name) {
            EXPECT_EQ(topic, nullptr);
            continue;
        }
        ASSERT_NE(topic, nullptr);
        EXPECT_STREQ(topic->Name, c.name);
    }
}

// No kind belongs to two records: the window would ask only the first.
TEST(SceneTopics, NoTwoRecordsShareAKind) {
    std::vector<TSceneKind> taken;
    for (const SceneTopicRecord* topic : RegisteredSceneTopics()) {
        SCOPED_TRACE(topic->Name);
        for (TSceneKind kind : topic->Kinds) {
            EXPECT_EQ(std::count(taken.begin(), taken.end(), kind), 0) << kind;
            taken.push_back(kind);
        }
    }
}

}  // namespace
}  // namespace kv
