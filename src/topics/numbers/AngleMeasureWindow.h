// "Degree measure - Radian measure": converts an angle between the two
// measures, writes it in degrees, minutes and seconds and shows an angle of
// 0 to 360 degrees on a unit circle with a slider.
#pragma once
#include <QImage>
#include <QPoint>

#include "platform/ui/ControlClasses.h"
#include "topics/numbers/TopicWindow.h"

namespace kv {

class AngleMeasureWindow : public TopicWindow {
public:
    explicit AngleMeasureWindow(QWidget* parent = nullptr);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox* GroupBox1 = nullptr;
    Image* PaintBox1 = nullptr;   // shows the off-screen picture of the unit circle
    Bevel* Bevel1 = nullptr;
    ScrollBar* ScrollBar1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
          *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    Label* StaticText1 = nullptr;
    RadioGroup* Rg_Winkel = nullptr;
    MaskEdit *Ed_Grad = nullptr, *Ed_Bogen = nullptr;
    Edit* Ed_Grad_Minuten = nullptr;
    Button *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;

    // The picture the paint box shows.
    const QImage& Picture() const { return picture_; }

    void Btn_BerechnenClick(QObject* Sender);
    void Rg_WinkelClick(QObject* Sender);
    void ScrollBar1Change(QObject* Sender);
    void AngleEditEnter(QObject* Sender);
    void AngleEditClick(QObject* Sender);
    void AngleEditExit(QObject* Sender);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose(CloseAction& action) override;

private:
    void PrepareAngleEdits();
    void ShowCircle();
    void PickDirection(int item);

    QImage picture_;
    QPoint lastEnd_{0, 0};
};

inline constinit AngleMeasureWindow* gAngleMeasureWindow = nullptr;

}  // namespace kv
