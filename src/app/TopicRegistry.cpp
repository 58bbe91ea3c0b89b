// The table of the built topic windows and graph topic commands.
#include "app/TopicRegistry.h"

#include <cstring>

#include "graph2d/modes/Unit1.h"
#include "graph2d/window/SectionTopicCommands.h"
#include "topics/forms3d/Unit110.h"
#include "topics/geometry/Unit70.h"

namespace kv {

namespace {

struct BuiltTopic {
    int form;
    TopicOpener open;
};

// Topic windows the menu can open, by number.
constexpr BuiltTopic kBuiltTopics[] = {
    {0, nullptr},   // (keeps the table non-empty)
    {1, &OpenTopic<TForm1, Form1>},
    {70, &OpenTopic<TForm70, Form70>},
    {110, &OpenTopic<TForm110, Form110>},
};

struct BuiltGraphCommand {
    const char* item;
    GraphCommand run;
};

// Graph topic commands, by menu item name.
constexpr BuiltGraphCommand kBuiltGraphCommands[] = {
    {"", nullptr},   // (keeps the table non-empty)
    {"M_KegelschnittGraph", &RunConicSectionGraph},
    {"M_PyramidenschnittGraph", &RunPyramidSectionGraph},
};

inline constinit TopicLookup* gLookup = nullptr;

TopicOpener BuiltTopicOpener(int form) {
    for (const BuiltTopic& t : kBuiltTopics) {
        if (t.open && t.form == form) return t.open;
    }
    return nullptr;
}

}  // namespace

TopicOpener FindTopicOpener(int form) {
    if (gLookup && *gLookup) return (*gLookup)(form);
    return BuiltTopicOpener(form);
}

GraphCommand FindGraphCommand(const char* itemName) {
    for (const BuiltGraphCommand& c : kBuiltGraphCommands) {
        if (c.run && std::strcmp(c.item, itemName) == 0) return c.run;
    }
    return nullptr;
}

TopicLookup SetTopicLookup(TopicLookup lookup) {
    static TopicLookup current;
    TopicLookup previous = current;
    current = std::move(lookup);
    gLookup = &current;
    return previous;
}

}  // namespace kv
