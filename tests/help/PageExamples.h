// The worked examples of a help page, as the page marks them up (see
// tools/help/WRITING.md): which window to open, what to do in it, and what
// the window then shows.
//
//   <div class="example" data-open="M_Integrale" data-do="Ed_Oben=X^2; click Btn_Berechnen">
//     ... <span class="shown" data-control="Lb_Ausgabe[0]">A(a) = 9</span> ...
//     ... <span class="message">The function is not defined !</span> ...
//     ... <span class="point" data-xy="8 3" data-pen="0">(8 | 3)</span> ...
//   </div>
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace kv {
class Form;
}

namespace kv::test {

struct ExampleCheck {
    enum class Kind { Shown, Message, Point };
    Kind What = Kind::Shown;
    QString Control;      // Shown: "[Form.]Name[index]" or "[Form.]Name[col,row]"
    QString Text;         // the span's text as the reader sees it
    double X = 0, Y = 0;  // Point: the graph coordinates
    int Pen = 0;          // Point: the pen slot of the topic's style record
};

struct PageExample {
    int Line = 0;         // of the example's <div> in the page
    QStringList Open;     // a main-menu item, then what opens each further window
    QStringList Do;       // the steps in the window
    std::vector<ExampleCheck> Checks;
};

// The examples of a page; what does not follow the markup goes to Errors.
std::vector<PageExample> ParsePageExamples(const QString& html, QStringList& errors);

// One step of an example in the window it works in: "click Name" triggers
// the menu item or clicks the control of that name, "Name=value" types the
// value into it.
void PerformExampleStep(Form& form, const QString& step);

}  // namespace kv::test
