// What the 2D graph window asks of the topic Defined pairs (Form129).
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/numbers/Unit129.h"

namespace kv {

using namespace captions;

namespace {

void DefinedPairsCaption(QString& caption) {
    if (!Form129) return;
    QString representation;
    for (const RadioButton* b : {Form129->Rb_1, Form129->Rb_2, Form129->Rb_3, Form129->Rb_4, Form129->Rb_5,
                                 Form129->Rb_6, Form129->Rb_7, Form129->Rb_8, Form129->Rb_9, Form129->Rb_10})
        if (Checked(b)) representation = b->Caption();
    caption = QStringLiteral("Defined pairs - ") + representation;
}

// Pairs drawn as arrows.
void ReadDefinedPairsWindow(WindowTopics& topics) {
    if (Form129 && (Checked(Form129->Rb_4) || Checked(Form129->Rb_5))) topics.NoScalingCommand = true;
}

void ReadDefinedPairsStyles(StyleTopics& topics) {
    topics.DefinedPairs = Form129 != nullptr;
    if (!Form129) return;
    const RadioButton* buttons[] = {Form129->Rb_1, Form129->Rb_2, Form129->Rb_3, Form129->Rb_4, Form129->Rb_5,
                                    Form129->Rb_6, Form129->Rb_7, Form129->Rb_8, Form129->Rb_9, Form129->Rb_10};
    for (std::size_t i = 0; i < topics.PairsRepresentation.size(); ++i)
        topics.PairsRepresentation[i] = Checked(buttons[i]);
}

int DefinedPairsHelp() { return Form129 ? 1067 : 0; }

}  // namespace


extern const GraphTopicRecord kDefinedPairsTopic{
    .Name = "Defined pairs (Form129)",
    .Places = {.Readers = 570, .Caption = 10, .Help = 480},
    .Caption = DefinedPairsCaption,
    .ReadWindowTopics = ReadDefinedPairsWindow,
    .ReadStyleTopics = ReadDefinedPairsStyles,
    .HelpContext = DefinedPairsHelp,
};
const GraphTopicRegistration kDefinedPairsTopicRegistration{kDefinedPairsTopic};

}  // namespace kv
