// The frame's values of the "Taylor series" window, ready for the window that
// is still to come on the calculus frame.
#include "topics/calculus/Unit240.h"

#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

namespace {

constexpr EditMaskRow kMasks240[] = {{u"Ed_Start", u"#9999,999;1; "}};
constexpr EnterJump kJumps240[] = {{"Ed_Start", "Ed_Formel"}};
constexpr CalculusWindowValues kValues240{
    {.Unit = 240, .Caption = u"Taylor Series", .StatusText = u" Taylor Series",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2740, .StyleIndex = 51,
     .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4 Memo1", .Masks = kMasks240, .EnterJumps = kJumps240}};
const CalculusWindowRegistration kValues240Registration{kValues240};

}  // namespace

}  // namespace kv
