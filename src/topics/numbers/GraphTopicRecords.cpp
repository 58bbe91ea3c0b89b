// What the 2D graph window asks of the number topics.
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/numbers/Unit124.h"
#include "topics/numbers/Unit129.h"
#include "topics/numbers/Unit222.h"

namespace kv {

using namespace captions;

namespace {

// Leaves the caption as it came when the window is closed. With no button checked, the text ends
// after the dash.
void DefinedPairsCaption(QString& caption) {
    if (!Form129) return;
    QString representation;
    for (const RadioButton* b : {Form129->Rb_1, Form129->Rb_2, Form129->Rb_3, Form129->Rb_4, Form129->Rb_5,
                                 Form129->Rb_6, Form129->Rb_7, Form129->Rb_8, Form129->Rb_9, Form129->Rb_10})
        if (Checked(b)) representation = b->Caption();
    caption = QStringLiteral("Defined pairs - ") + representation;
}

// The global RecursiveSequenceMode, not a control of the form, decides the wording. The formula is
// taken from the edit as it stands now.
void SequencesCaption(QString& caption) {
    if (!Form124) return;
    caption = (RecursiveSequenceMode ? QStringLiteral("Recursive sequences of numbers   a(K) = ")
                                     : QStringLiteral("Sequences of numbers     a(K) = ")) +
              T(Form124->Ed_Formel);
}

// The caption changes only if one of the two buttons is checked. A missing equation label counts
// as an empty equation.
void SeriesCaption(QString& caption) {
    if (!Form222) return;
    const QString equation = Form222->Lbl_Gleichung ? Trim(Form222->Lbl_Gleichung->Caption()) : QString();
    if (Checked(Form222->Rb_1)) caption = QStringLiteral("Arithmetic series    a(K) = ") + equation;
    if (Checked(Form222->Rb_2)) caption = QStringLiteral("Geometric series    a(K) = ") + equation;
}

// Pairs drawn as arrows.
void ReadDefinedPairsWindow(WindowTopics& topics) {
    topics.PairsWithArrows = Form129 && (Checked(Form129->Rb_4) || Checked(Form129->Rb_5));
}

// Reports whether the window is open in either case, but returns before the representation flags
// when it is not, so those keep the values they had.
void ReadDefinedPairsStyles(StyleTopics& topics) {
    topics.DefinedPairs = Form129 != nullptr;
    if (!Form129) return;
    const RadioButton* buttons[] = {Form129->Rb_1, Form129->Rb_2, Form129->Rb_3, Form129->Rb_4, Form129->Rb_5,
                                    Form129->Rb_6, Form129->Rb_7, Form129->Rb_8, Form129->Rb_9, Form129->Rb_10};
    // Entry i belongs to button i + 1, so entry 3 tells whether Rb_4 is checked. The array sets
    // the loop's length and must not grow past the ten buttons listed.
    for (std::size_t i = 0; i < topics.PairsRepresentation.size(); ++i)
        topics.PairsRepresentation[i] = Checked(buttons[i]);
}

void ReadSequencesStyles(StyleTopics& topics) {
    topics.Sequences = Form124 != nullptr;
}

void ReadSeriesStyles(StyleTopics& topics) {
    topics.Series = Form222 != nullptr;
}

// The three help functions give their number only while their window exists, and 0 otherwise. The
// sequences window has two numbers, 30005 in recursive mode and 1008 in the other.
int DefinedPairsHelp() { return Form129 ? 1067 : 0; }
int SequencesHelp() { return Form124 ? (RecursiveSequenceMode ? 30005 : 1008) : 0; }
int SeriesHelp() { return Form222 ? 1082 : 0; }

}  // namespace

// A const object at namespace scope is local to its file by default; extern makes the record
// visible to others. It stands before its registration because objects in one file are initialised
// in the order of their definition.
extern const GraphTopicRecord kDefinedPairsTopic{
    .Name = "Defined pairs (Form129)",
    .Places = {.Readers = 570, .Caption = 10, .Help = 480},
    .Caption = DefinedPairsCaption,
    .ReadWindowTopics = ReadDefinedPairsWindow,
    .ReadStyleTopics = ReadDefinedPairsStyles,
    .HelpContext = DefinedPairsHelp,
};
const GraphTopicRegistration kDefinedPairsTopicRegistration{kDefinedPairsTopic};
// No ReadWindowTopics is named here or for the series, so that member keeps its default; of the
// three topics only the defined pairs report arrows.
extern const GraphTopicRecord kSequencesTopic{
    .Name = "Sequences of numbers (Form124)",
    .Places = {.Readers = 580, .Caption = 130, .Help = 80},
    .Caption = SequencesCaption,
    .ReadStyleTopics = ReadSequencesStyles,
    .HelpContext = SequencesHelp,
};
const GraphTopicRegistration kSequencesTopicRegistration{kSequencesTopic};
extern const GraphTopicRecord kSeriesTopic{
    .Name = "Series (Form222)",
    .Places = {.Readers = 590, .Caption = 140, .Help = 510},
    .Caption = SeriesCaption,
    .ReadStyleTopics = ReadSeriesStyles,
    .HelpContext = SeriesHelp,
};
const GraphTopicRegistration kSeriesTopicRegistration{kSeriesTopic};

}  // namespace kv
