// "Calendar": a month calendar, the count of days between two dates and the
// difference between two times of day in hours, minutes and seconds.
#pragma once
#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TopicWindow.h"

class QCalendarWidget;

namespace kv {

class CalendarWindow : public TopicWindow {
public:
    explicit CalendarWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    MaskEdit *Ed_Datum_Von = nullptr, *Ed_Datum_Bis = nullptr;
    TimePicker *DateTimePicker3 = nullptr, *DateTimePicker4 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
          *Label6 = nullptr;
    Label *Lbl_Tage = nullptr, *Lbl_Zeit1 = nullptr, *Lbl_Zeit2 = nullptr, *Lbl_Zeit3 = nullptr;
    Label *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image1 = nullptr;

    void Btn_BerechnenClick(QObject* Sender);

protected:
    void FormCreate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    void ClearResults();
};

inline constinit CalendarWindow* gCalendarWindow = nullptr;

}  // namespace kv
