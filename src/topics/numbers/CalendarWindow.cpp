// "Calendar" window: the month calendar, the count of days and the time difference.
#include "topics/numbers/CalendarWindow.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QDate>
#include <QFont>
#include <QTime>

#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TimePicker.h"
#include "topics/numbers/CalendarDays.h"
#include "topics/numbers/NumberWindowParts.h"

namespace kv {

namespace {

constexpr int kClientWidth = 520;
constexpr int kClientHeight = 400;
constexpr int kBottomHeight = 48;

// Used both for the message box after a calculation and for the hint beside a date field, so both
// show the same wording.
constexpr int kMessageInputFormat = 116;

void ShowInputFormatMessage(const QString& text) {
    ShowCatalogueMessage(kMessageInputFormat, {u'"' + text + u'"'}, MsgDlgType::Error);
}

// A masked field can hold separators and blanks with nothing typed, so testing for an empty text
// would not do; a digit shows that the user entered something.
bool HoldsDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString TimeFormat() {
    return FormatSettings.LongTimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : FormatSettings.LongTimeFormat;
}

}  // namespace

CalendarWindow::CalendarWindow(QWidget* parent) : TopicWindow(parent, 8100, u" Calendar") {
    setObjectName(QStringLiteral("Form229"));
    SetCaption(QStringLiteral("Calendar"));
    BuildStandardMenu();

    // Must come first: the two panels are the parents of the controls made below.
    BuildWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 8, 256, 336}, QStringLiteral("Calendar"));
    // A child of the panel, not of GroupBox1, so its geometry counts from the panel's corner. It
    // has to stay inside the box by its numbers: its right edge 16 + 240 = 256 lies within the
    // box's 8 + 256 = 264. It is made after the box because Qt stacks later siblings on top.
    MonthCalendar1 = new QCalendarWidget(Pan_Oben);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGeometry(16, 32, 240, 304);
    MonthCalendar1->setFirstDayOfWeek(Qt::Sunday);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {272, 8, 240, 132}, QStringLiteral("Count of days"));
    Label1 = Make<Label>(GroupBox2, "Label1", {12, 30, 60, 16}, QStringLiteral("From"));
    Label2 = Make<Label>(GroupBox2, "Label2", {12, 62, 60, 16}, QStringLiteral("to"));
    // The sums are the box's corner plus the place inside it: 272 + 80 = 352 and 8 + 26 = 34. If
    // GroupBox2 moves, its labels follow as children, but these fields need new numbers.
    Ed_Datum_Von = Make<MaskEdit>(Pan_Oben, "Ed_Datum_Von", {272 + 80, 8 + 26, 100, 22});
    Ed_Datum_Bis = Make<MaskEdit>(Pan_Oben, "Ed_Datum_Bis", {272 + 80, 8 + 58, 100, 22});
    for (MaskEdit* edit : {Ed_Datum_Von, Ed_Datum_Bis}) {
        edit->SetEditMask(DateEditMask());
        edit->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        // A key the date cannot take is told beside the field; the typing goes on.
        edit->OnRefuse = [edit](QObject*, const QString& refused) {
            // edit is captured by value, because the loop variable is gone by the time a key is
            // refused.
            edit->ShowHint(CatalogueMessageText(kMessageInputFormat, {u'"' + refused + u'"'}));
        };
    }
    Label3 = Make<Label>(GroupBox2, "Label3", {12, 100, 100, 16}, QStringLiteral("Count of days:"));
    Lbl_Tage = Make<Label>(GroupBox2, "Lbl_Tage", {120, 100, 110, 16});

    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {272, 148, 240, 196}, QStringLiteral("Time"));
    Label4 = Make<Label>(GroupBox3, "Label4", {12, 30, 60, 16}, QStringLiteral("From"));
    Label5 = Make<Label>(GroupBox3, "Label5", {12, 62, 60, 16}, QStringLiteral("to"));
    DateTimePicker3 = Make<TimePicker>(Pan_Oben, "DateTimePicker3", {272 + 80, 148 + 26, 100, 22});
    DateTimePicker4 = Make<TimePicker>(Pan_Oben, "DateTimePicker4", {272 + 80, 148 + 58, 100, 22});
    for (TimePicker* picker : {DateTimePicker3, DateTimePicker4}) {
        picker->setDisplayFormat(TimeFormat());
        // Both pickers start at midnight, so untouched times give a difference of 0.
        picker->setTime(QTime(0, 0));
    }
    Label6 = Make<Label>(GroupBox3, "Label6", {12, 94, 200, 16}, QStringLiteral("Time difference:"));
    MakeBold(Label6);
    // Auto-sizing goes off before the rectangle is set again, so the label keeps this size
    // whatever its font or caption.
    Label6->SetAutoSize(false);
    Label6->setGeometry(12, 94, 200, 16);
    Label7 = Make<Label>(GroupBox3, "Label7", {12, 118, 90, 16}, QStringLiteral("In hours:"));
    Label8 = Make<Label>(GroupBox3, "Label8", {12, 142, 90, 16}, QStringLiteral("In minutes:"));
    Label9 = Make<Label>(GroupBox3, "Label9", {12, 166, 90, 16}, QStringLiteral("In seconds:"));
    Lbl_Zeit1 = Make<Label>(GroupBox3, "Lbl_Zeit1", {104, 118, 128, 16});
    Lbl_Zeit2 = Make<Label>(GroupBox3, "Lbl_Zeit2", {104, 142, 128, 16});
    Lbl_Zeit3 = Make<Label>(GroupBox3, "Lbl_Zeit3", {104, 166, 128, 16});
    for (Label* result : {Lbl_Tage, Lbl_Zeit1, Lbl_Zeit2, Lbl_Zeit3}) {
        result->SetAutoSize(false);
        MakeBold(result);
        result->SetFontColor(clNavy);
    }

    const FootControls foot = BuildFootRow(*this, Pan_Unten, kClientWidth,
                                           {.HelpName = "Image1",
                                            .Calculate = [this](QObject* s) { Btn_BerechnenClick(s); },
                                            .Close = CloseClick::UnlessModal});
    Btn_Berechnen = foot.Calculate;
    Btn_Fertig = foot.Close;
    Image1 = foot.Help;
}

void CalendarWindow::FormCreate() {
    LayoutTopicForm(this, 0, 20, 0,
                    {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                     QStringLiteral("MonthCalendar1"), QStringLiteral("Ed_Datum_Von"), QStringLiteral("Ed_Datum_Bis"),
                     QStringLiteral("DateTimePicker3"), QStringLiteral("DateTimePicker4")});
    // Only a calendar to look at: the count of days reads the two date fields, not this selection.
    MonthCalendar1->setSelectedDate(QDate::currentDate());
    ClearResults();
}

void CalendarWindow::FormPaint() { WriteStatusText(); }

void CalendarWindow::FormClose(CloseAction& action) {
    TopicWindow::FormClose(action);
    // Cleared only when it points here, so closing another instance leaves the registered window
    // reachable.
    if (gCalendarWindow == this) gCalendarWindow = nullptr;
}

void CalendarWindow::ClearResults() {
    for (Label* result : {Lbl_Tage, Lbl_Zeit1, Lbl_Zeit2, Lbl_Zeit3}) result->SetCaption(QString());
}

// The old results go first, and every failure returns before anything is written. The four results
// therefore appear together or not at all: without two valid dates in the right order, the time
// difference stays blank too.
void CalendarWindow::Btn_BerechnenClick(QObject*) {
    ClearResults();
    const DayCount count = CountDays(Ed_Datum_Von->Text(), Ed_Datum_Bis->Text());
    switch (count.Outcome) {
    case DayCountOutcome::NoDate:
        // Nothing typed at all counts nothing; a date that is incomplete or
        // does not exist (31 February, month 13) is named as it stands.
        if (!HoldsDigit(Ed_Datum_Von->Text()) && !HoldsDigit(Ed_Datum_Bis->Text())) return;
        // CountDays doesn't tell which date failed, so both are read again in order. The loop
        // stops at the first bad one; if both are wrong, only the "From" date is named.
        for (MaskEdit* edit : {Ed_Datum_Von, Ed_Datum_Bis}) {
            if (!DateEditDayNumber(edit->Text())) {
                ShowInputFormatMessage(edit->Text());
                break;
            }
        }
        return;
    case DayCountOutcome::BeforeFrom: ShowCatalogueMessage(215, {}, MsgDlgType::Error); return;
    case DayCountOutcome::Days: break;
    }
    Lbl_Tage->SetCaption(IntToStr(count.Days));
    // Milliseconds become whole seconds of the day, with any fraction dropped: 01:00:00 is 3600000
    // ms, so 3600.
    const TimeDifferenceTexts times =
        TimeDifference(DateTimePicker3->time().msecsSinceStartOfDay() / 1000, DateTimePicker4->time().msecsSinceStartOfDay() / 1000);
    Lbl_Zeit1->SetCaption(times.Hours);
    Lbl_Zeit2->SetCaption(times.Minutes);
    Lbl_Zeit3->SetCaption(times.Seconds);
}

}  // namespace kv
