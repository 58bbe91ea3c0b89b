// The frame of the five vector calculators of Vector algebra (vector,
// scalar, parallelepipedal and triple products, projection), on the topic
// frame: the menu ("&Close", "&Examples" with two examples, "&Print" with
// the print preview of the window's sheet, "Copy to clipboard", "Print
// window", "&Help"), the panels with "&Calculate", "Cl&ose" and the help
// picture, the number edits of the vectors and the result labels, which stay
// hidden and carry their own name until the first calculation.
#pragma once
#include <initializer_list>
#include <span>
#include <vector>

#include "core/forms/TopicFrame.h"
#include "topics/lines-in-space/VectorProductMath.h"

namespace kv {

class GroupBox;
class Label;

struct VectorCalculatorMember {
    int Unit;
    const char* FormName;
    const char16_t* Caption;
    const char16_t* StatusText;   // nullptr: the window leaves the status bar alone
    int HelpContext;
    std::span<const PrintCommand> Print;
    const char16_t* LayoutNames;  // the group boxes and the edits
    const char16_t* EditNames;    // the edits in tab order
    int Width, Height;            // the client area
    bool SelectFirstOnActivate;   // activation selects the text of Ed_1
    const char* HelpPicture;      // the name of the help picture
};

class VectorCalculatorFrame : public TopicFrame {
public:
    VectorCalculatorFrame(const VectorCalculatorMember& member, QWidget* parent);

    MenuItem *Beispiele1 = nullptr, *Beispiell11 = nullptr, *Beispiel21 = nullptr;
    MenuItem*& Drucken12 = PrintMenu;
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* HelpPicture = nullptr;

    // The window's edits in tab order.
    const std::vector<MaskEdit*>& Edits() const { return edits_; }
    // Example 1 and 2: the numbers, in tab order, into the edits; then the calculation.
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    // Closing releases the window and clears its form variable at once.
    void FormClose(CloseAction& action) override;
    virtual void ResetFormVariable() = 0;
    // The window's "&Calculate".
    virtual void Calculate() = 0;
    // The two examples' numbers, one per edit in tab order.
    virtual std::span<const int> ExampleNumbers(int example) const = 0;

    // The edits of one vector at (left, top), 32 pixels apart, under a
    // heading; their names in order x, y, z.
    void MakeVectorColumn(QWidget* parent, int left, int top, const QString& heading,
                          std::initializer_list<MaskEdit**> edits, std::initializer_list<const char*> names);
    MaskEdit* MakeEdit(QWidget* parent, const char* name, int left, int top);
    // A result label: hidden, its caption its own name.
    Label* MakeResult(QWidget* parent, const char* name, QRect bounds);
    // A bold formula or caption text.
    Label* MakeText(QWidget* parent, QRect bounds, const QString& text, bool bold = true);
    // Finishes the window once its edits exist: tab order, edit handlers,
    // Enter from the last edit to the first.
    void FinishEdits();
    // The numbers of the edits given, converted as they read.
    static Vector3 VectorOf(MaskEdit* x, MaskEdit* y, MaskEdit* z);
    static double NumberOf(MaskEdit* edit);

private:
    void RunExample(int example);
    const VectorCalculatorMember& member_;
    std::vector<MaskEdit*> edits_;
    std::vector<Panel*> brackets_;
};

// The vector name with its arrow above, as the formulas write it.
QString VectorName(const char* name);

}  // namespace kv
