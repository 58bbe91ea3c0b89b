// "Objects": the palette of the construction with objects.
#include "objects2d/dialogs/ObjectPaletteWindow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"

namespace kv {

namespace {

constexpr TColor kFaceColour = 0xDEDFDE;

// Each value needs a case in PictogramIcon, which has no default: a value without one yields an
// empty, transparent icon.
enum class Pictogram { Line, Arrow, DoubleArrow, Text, Circle, Triangle, Rectangle, Polygon };

// A 24 x 24 picture of the kind a button makes, drawn in black on clear.
QIcon PictogramIcon(Pictogram kind) {
    QPixmap picture(24, 24);
    // A new pixmap has undefined content, so it is cleared before anything is drawn; the
    // transparent fill lets the button's face show through.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // Draws a filled arrow head from its tip and two back corners. The brush is black just for
    // this polygon and then reset, because the other shapes rely on having no brush to stay
    // outlines.
    auto head = [&p](QPointF tip, QPointF back1, QPointF back2) {
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({tip, back1, back2}));
        p.setBrush(Qt::NoBrush);
    };
    switch (kind) {
    case Pictogram::Line: p.drawLine(QPointF(3, 20), QPointF(21, 4)); break;
    case Pictogram::Arrow:
        // The shaft stops at x = 18, short of the tip at 21, so its blunt end stays hidden inside
        // the head, which spans 15 to 21.
        p.drawLine(QPointF(3, 12), QPointF(18, 12));
        head({21, 12}, {15, 8}, {15, 16});
        break;
    case Pictogram::DoubleArrow:
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        head({21, 12}, {15, 8}, {15, 16});
        // The left head is the right one mirrored about x = 12: tip 21 becomes 3, back corners 15
        // become 9.
        head({3, 12}, {9, 8}, {9, 16});
        break;
    case Pictogram::Text: {
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(16);
        p.setFont(font);
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("T"));
        break;
    }
    case Pictogram::Circle: p.drawEllipse(QPointF(12, 12), 9, 9); break;
    // y grows downwards, so the corner at y = 4 is the top of the triangle.
    case Pictogram::Triangle: p.drawPolygon(QPolygonF({QPointF(3, 20), QPointF(21, 20), QPointF(12, 4)})); break;
    case Pictogram::Rectangle: p.drawRect(QRectF(3, 6, 18, 12)); break;
    case Pictogram::Polygon:
        p.drawPolygon(QPolygonF({QPointF(4, 18), QPointF(3, 8), QPointF(12, 3), QPointF(21, 9), QPointF(17, 20)}));
        break;
    }
    return QIcon(picture);
}

}  // namespace

ObjectPaletteWindow::ObjectPaletteWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form249"));
    SetCaption(QStringLiteral("Objects"));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    // Lets the form see keys before the focused control does, so that Esc reaches FormKeyDown
    // whichever button has the focus.
    KeyPreview = true;

    QWidget* c = Client();
    // The panel covers the whole client area, so its 497 x 117 must change together with the
    // SetClientSize call below.
    Panel1 = Make<Panel>(c, "Panel1", {0, 0, 497, 117});
    Panel1->SetColor(kFaceColour);
    GroupBox1 = Make<GroupBox>(Panel1, "GroupBox1", {6, 2, 378, 110});
    GroupBox2 = Make<GroupBox>(Panel1, "GroupBox2", {390, 2, 100, 110});
    // One row describes a button completely. The member pointers say which field receives the
    // button and which method handles its click, so the table holds no object addresses and can be
    // static, shared by every palette.
    struct ButtonRow {
        SpeedButton* ObjectPaletteWindow::* button;
        const char* name;
        const char16_t* caption;
        Pictogram picture;
        void (ObjectPaletteWindow::*handler)(QObject*);
    };
    static const ButtonRow kButtons[] = {
        {&ObjectPaletteWindow::SpeedButton1, "SpeedButton1", u"Line", Pictogram::Line, &ObjectPaletteWindow::SpeedButton1Click},
        {&ObjectPaletteWindow::SpeedButton2, "SpeedButton2", u"Arrow", Pictogram::Arrow, &ObjectPaletteWindow::SpeedButton2Click},
        {&ObjectPaletteWindow::SpeedButton3, "SpeedButton3", u"D-Arrow", Pictogram::DoubleArrow, &ObjectPaletteWindow::SpeedButton3Click},
        {&ObjectPaletteWindow::SpeedButton4, "SpeedButton4", u"Text", Pictogram::Text, &ObjectPaletteWindow::SpeedButton4Click},
        {&ObjectPaletteWindow::SpeedButton5, "SpeedButton5", u"Circle", Pictogram::Circle, &ObjectPaletteWindow::SpeedButton5Click},
        {&ObjectPaletteWindow::SpeedButton6, "SpeedButton6", u"Triangle", Pictogram::Triangle, &ObjectPaletteWindow::SpeedButton6Click},
        {&ObjectPaletteWindow::SpeedButton7, "SpeedButton7", u"Rectangle", Pictogram::Rectangle, &ObjectPaletteWindow::SpeedButton7Click},
        {&ObjectPaletteWindow::SpeedButton8, "SpeedButton8", u"Polygon", Pictogram::Polygon, &ObjectPaletteWindow::SpeedButton8Click},
    };
    int i = 0;
    for (const ButtonRow& row : kButtons) {
        // Four buttons to a row, filled in table order. Triangle, with i = 5, gets column 1 and
        // row 1, so x = 8 + 91 = 99 and y = 6 + 50 = 56. A ninth row would start at y = 106 and
        // run out of the group box, which is 110 high.
        auto* b = Make<SpeedButton>(GroupBox1, row.name, {8 + (i % 4) * 91, 6 + (i / 4) * 50, 89, 48});
        const QString caption = QString::fromUtf16(row.caption);
        b->SetCaption(caption);
        b->SetHint(caption);
        b->SetFlat(true);
        b->SetGlyph(PictogramIcon(row.picture));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The handler is copied into the closure, which outlives the loop's row variable; the
        // clicked button travels on as Sender.
        b->OnClick = [this, handler = row.handler](QObject* s) { (this->*handler)(s); };
        this->*row.button = b;
        ++i;
    }
    // The click of this button runs SpeedButton9Click; there is no field SpeedButton9.
    bsSkinSpeedButton2 = Make<SpeedButton>(GroupBox2, "bsSkinSpeedButton2", {10, 40, 80, 28});
    bsSkinSpeedButton2->SetCaption(QStringLiteral("&Hide"));
    bsSkinSpeedButton2->OnClick = [this](QObject* s) { SpeedButton9Click(s); };
    SetClientSize(497, 117);
    Hide();
}

// Does nothing when there is no graph window, so the eight handlers below need no check of their
// own.
void ObjectPaletteWindow::RunGraphCommand(void (GraphWindow::*command)(QObject*), QObject* Sender) {
    if (gGraphWindow) (gGraphWindow->*command)(Sender);
}

// These handlers are the one place that ties a button to a graph command. The numbers do not
// correspond: button 1, Line, runs M6Click, while button 6, Triangle, runs M10Click. Reordering
// the table's captions without its handlers would make buttons run the wrong command.
void ObjectPaletteWindow::SpeedButton1Click(QObject* Sender) { RunGraphCommand(&GraphWindow::M6Click, Sender); }
void ObjectPaletteWindow::SpeedButton2Click(QObject* Sender) { RunGraphCommand(&GraphWindow::M25Click, Sender); }
void ObjectPaletteWindow::SpeedButton3Click(QObject* Sender) { RunGraphCommand(&GraphWindow::M26Click, Sender); }
void ObjectPaletteWindow::SpeedButton4Click(QObject* Sender) { RunGraphCommand(&GraphWindow::Textzeile2Click, Sender); }
void ObjectPaletteWindow::SpeedButton5Click(QObject* Sender) { RunGraphCommand(&GraphWindow::M15Click, Sender); }
void ObjectPaletteWindow::SpeedButton6Click(QObject* Sender) { RunGraphCommand(&GraphWindow::M10Click, Sender); }
void ObjectPaletteWindow::SpeedButton7Click(QObject* Sender) { RunGraphCommand(&GraphWindow::M9Click, Sender); }
void ObjectPaletteWindow::SpeedButton8Click(QObject* Sender) { RunGraphCommand(&GraphWindow::Polygon3Click, Sender); }

// Hides the form without closing it, so FormClose does not run, gObjectPaletteWindow stays valid
// and the same palette can be shown again. Enabling the graph window's button first gives the user
// the way back.
void ObjectPaletteWindow::SpeedButton9Click(QObject* Sender) {
    (void)Sender;
    if (gGraphWindow) gGraphWindow->Btn_Operationsformular->SetEnabled(true);
    Hide();
}

void ObjectPaletteWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != VK_ESCAPE) return;
    // A key of zero marks Esc as used up, so it is not handled a second time.
    key = 0;
    // Esc in the palette ends the whole construction window.
    if (gGraphWindow) gGraphWindow->Close();
}

// Closing, unlike hiding, frees the form, so the global pointer must be cleared or it would
// dangle. The comparison keeps a palette that is not the current one from wiping the pointer to
// another.
void ObjectPaletteWindow::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (gObjectPaletteWindow == this) gObjectPaletteWindow = nullptr;
}

}  // namespace kv
