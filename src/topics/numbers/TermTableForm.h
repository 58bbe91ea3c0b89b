// The frame of the windows that list the terms of a sequence of numbers
// with their running sums and hand the terms to the graph window as points:
// "Sequences of numbers" (with the recursive sequences, NumberSequencesWindow) and
// "Arithmetic and geometric series" (NumberSeriesWindow). Both have the examples menu
// of two numeric and two graphic examples, the term table under its three
// headings with the partial-sum range, the bottom buttons and the graph
// hand-off; where the two windows differ on purpose, the frame asks them.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>

#include "platform/ui/ControlClasses.h"
#include "topics/stochastics/TopicFormFrame.h"

namespace kv {

// The tab stops of the term table, in dialog units.
inline constexpr int kTermTableTabWidth = 90;
// The mask of the index edits (first and last term, the partial-sum range).
inline constexpr char16_t kTermIndexMask[] = u"#99999;1; ";

// The captions of the examples menu: the two numeric examples, then the two
// graphic ones.
struct TermExampleCaptions {
    const char16_t* Numeric1;
    const char16_t* Numeric2;
    const char16_t* Graphic1;
    const char16_t* Graphic2;
};

// The two lists of the graph's points that a window fills (k and a(k) in
// general notation); they exist while the window is open.
struct TermPointLists {
    std::unique_ptr<QStringList>& Indices;
    std::unique_ptr<QStringList>& Values;
};

// The term table's headings, above the list at its columns.
struct TermTableHeadings {
    const char* Names[3];
    const char16_t* Captions[3];
};

class TermTableForm : public TopicForm {
public:
    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    ListBox* Lb_Folgen = nullptr;
    MaskEdit *Ed_Ausg_Max = nullptr, *Ed_Von = nullptr, *Ed_Bis = nullptr;
    CheckBox *Chb_Part = nullptr, *Chb_Fuell = nullptr;
    Label* Lbl_Part = nullptr;
    Image *Image1 = nullptr, *Image3 = nullptr;
    BitBtn *Btn_Ebene_Berechnen = nullptr, *Btn_Graph = nullptr, *Btn_Fertig = nullptr;
    MenuItem *M_Bsp1_Num = nullptr, *M_Bsp2_Num = nullptr, *N1 = nullptr, *Beispiel1graphisch1 = nullptr,
             *Beispiel2graphisch1 = nullptr;

    virtual void Btn_Ebene_BerechnenClick(QObject* Sender) = 0;
    virtual void Btn_GraphClick(QObject* Sender) = 0;
    void M_Bsp1_NumClick(QObject* Sender);
    void M_Bsp2_NumClick(QObject* Sender);
    void Beispiel1graphisch1Click(QObject* Sender);
    void Beispiel2graphisch1Click(QObject* Sender);
    // Leaving either partial-sum edit: when either is empty the range is 1 to 100 again.
    void Ed_VonExit(QObject* Sender);

    // A row of the table as the list shows it: k, tab, a(k), tab, the running
    // sum; a number wider than its column is written shorter, keeping its
    // size (FitNumberText), so that every column stays in its place.
    QString FittedRow(const QString& row) const;

protected:
    // The form `width` wide with a top panel `topHeight` high and the bottom
    // panel of the buttons; the examples menu with its handlers.
    TermTableForm(QWidget* parent, const TopicWindowValues& values, const TermExampleCaptions& examples,
                  TermPointLists points, int width, int topHeight);

    // The frame's part of the form events: the point lists are made at the
    // window's creation and freed when it closes.
    void FormCreate() override;
    void FormClose(CloseAction& action) override;

    // Fills the window with numeric example 1 or 2 and runs the calculation.
    virtual void LoadNumericExample(int number) = 0;
    // The series window returns the focus to its top panel after a numeric
    // example; the sequences window leaves it where it was.
    virtual bool FocusAfterNumericExample() const = 0;
    // What a graphic example sets before its numeric example (the series
    // window lists the table, which it may be told not to).
    virtual void PrepareGraphicExample() {}

    // The list of the term table at `bounds` in `parent`, its headings above
    // it at the columns of its tab stops (every 90 dialog units, closer where
    // three columns of them would not fit the list).
    void MakeTermTable(QWidget* parent, const QRect& bounds, const TermTableHeadings& headings);
    // The bottom buttons "&Calculate" and "&Graph" at the left, `more` beside
    // them, "Cl&ose" and the help picture at the right; the returned buttons
    // are those of `more`.
    std::vector<BitBtn*> MakeTermButtons(std::span<const FrameButton> more = {});
    // Replaces the table's rows, each as FittedRow shows it.
    void ListTermRows(const QStringList& rows);
    // The terms as points in the graph window, shown modally.
    void ShowTermsInGraph();
    // The graph's points: none, or those of a calculation.
    void ClearTermPoints();
    void SetTermPoints(const QStringList& indices, const QStringList& values);
    // A label of the window's controls.
    static Label* AddLabel(QWidget* parent, const char* name, const QRect& bounds, const QString& text);

private:
    // The width the list's rows are written in.
    qreal TextWidth() const;
    void NumericExample(int number);
    void GraphicExample(QObject* Sender, int number);

    TermPointLists points_;
    int width_;
};

}  // namespace kv
