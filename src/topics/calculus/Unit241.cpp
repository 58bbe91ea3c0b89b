// The frame's values of the "Harmonic synthesis" window, ready for the
// window that is still to come on the calculus frame.
#include "topics/calculus/Unit241.h"

#include "topics/calculus/CalculusTopicFrame.h"

namespace kv {

namespace {

constexpr EnterJump kJumps241[] = {{"Ed_5", "Ed_Formel"}};
constexpr CalculusWindowValues kValues241{
    {.Unit = 241, .Caption = u"Harmonic synthesis", .StatusText = u" Harmonic synthesis",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 2750, .StyleIndex = 52,
     .LayoutNames =
       u"Groupbox6 Groupbox7 Groupbox8 Ed_Formel Ed_Von Ed_Bis Rb_Gesamt Rb_Einzel Rb_Auswahl Ed_1 Ed_2 Ed_3 Ed_4 "
       u"Ed_5", .EnterJumps = kJumps241},
    u"&Formula", true, true, SaveRule::Single, "Ed_Formel", nullptr, u"Function f(x)", nullptr, u"X K", nullptr};
const CalculusWindowRegistration kValues241Registration{kValues241};

}  // namespace

}  // namespace kv
