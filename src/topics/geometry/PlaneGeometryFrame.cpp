#include "topics/geometry/PlaneGeometryFrame.h"

#include <QApplication>
#include <memory>

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/forms/WindowCapture.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayouts.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/Unit2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {

constexpr int kEscape = 27;

// Only the windows built so far are listed.
constexpr PlaneGeometryWindowValues kWindows[] = {
    {68, u" Right-angled triangle", StatusTextMoment::FormCreate, 2910, kReportRightTriangle, 1, 16, false},
    {69, u" General triangle", StatusTextMoment::FormPaint, 2900, kReportGeneralTriangle, 1, 15, true},
    {70, u" Ellipse - Regular polygon", StatusTextMoment::FormPaint, 3000, kReportEllipsePolygon, 1, 17, true},
};

}  // namespace

const PlaneGeometryWindowValues* FindPlaneGeometryWindow(int unit) {
    for (const PlaneGeometryWindowValues& v : kWindows) {
        if (v.Unit == unit) return &v;
    }
    return nullptr;
}

PlaneGeometryForm::PlaneGeometryForm(QWidget* parent, int unit)
    : Form(parent),
      values_(FindPlaneGeometryWindow(unit) ? *FindPlaneGeometryWindow(unit)
                                            : PlaneGeometryWindowValues{unit, u"", StatusTextMoment::FormPaint, 0,
                                                                        kNoReport, 1, -1, false}) {
    HelpContext = values_.HelpContext;
    KeyPreview = true;
    SetPosition(FormPosition::ScreenCenter);
    SetBorderStyle(BorderStyle::Single);
    SetBorderIcons(false, false, false);
}

void PlaneGeometryForm::BuildStandardMenu(const QString& examplesCaption, const QString& examplesIICaption) {
    PlaneGeometryMenu& m = *this;
    m.MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    m.Beenden1 = Make<MenuItem>(m.MainMenu1, "Beenden1", {}, QStringLiteral("&Close"));
    m.Beispiele1 = Make<MenuItem>(m.MainMenu1, "Beispiele1", {}, examplesCaption);
    m.BeispieleII1 = Make<MenuItem>(m.MainMenu1, "BeispieleII1", {}, examplesIICaption);
    static constexpr const char* kLayoutNames[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31",
                                                   "GraphLayout41"};
    for (int k = 0; k < 4; ++k) {
        m.GraphLayouts[static_cast<std::size_t>(k)] = Make<MenuItem>(
            m.BeispieleII1, kLayoutNames[k], {}, QStringLiteral("Graph - Layout &") + QChar(u'1' + k));
    }
    m.Drucken1 = Make<MenuItem>(m.MainMenu1, "Drucken1", {}, QStringLiteral("&Print"));
    m.Ausdrucken1 = Make<MenuItem>(m.Drucken1, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    m.N2 = Make<MenuItem>(m.Drucken1, "N2", {}, QStringLiteral("-"));
    m.InZwischenablagekopieren1 =
        Make<MenuItem>(m.Drucken1, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    m.Fensterausdrucken1 = Make<MenuItem>(m.Drucken1, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    m.Hilfe1 = Make<MenuItem>(m.MainMenu1, "Hilfe1", {}, QStringLiteral("&Help"));

    m.Beenden1->OnClick = [this](QObject* Sender) { Beenden1Click(Sender); };
    m.Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
    m.Ausdrucken1->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    for (MenuItem* item : m.GraphLayouts) item->OnClick = [this](QObject* Sender) { GraphLayout11Click(Sender); };
    m.InZwischenablagekopieren1->OnClick = [this](QObject* Sender) { InZwischenablagekopieren1Click(Sender); };
    m.Fensterausdrucken1->OnClick = [this](QObject* Sender) { Fensterausdrucken1Click(Sender); };

    m.Ausdrucken1->SetEnabled(values_.ReportKind != kNoReport);
    layoutItems_ = m.GraphLayouts;
}

void PlaneGeometryForm::BuildPanels(int width, int topHeight, int bottomHeight, Panel*& top, Panel*& bottom) {
    BuildTopicPanels(*this, width, topHeight, bottomHeight, top, bottom);
}

void PlaneGeometryForm::EnableGraphLayouts() {
    // The layouts exist for the windows the layout table lists; it finds a
    // window's items through its form variable, so this runs once that is set.
    bool listed = false;
    for (const GraphLayoutTopic& topic : GraphLayoutTopics()) {
        if (topic.items && topic.items()[0] == layoutItems_[0]) listed = true;
    }
    for (MenuItem* item : layoutItems_) {
        if (item) item->SetEnabled(listed);
    }
}

void PlaneGeometryForm::Beenden1Click(QObject* Sender) {
    (void)Sender;
    Close();
}

void PlaneGeometryForm::Hilfe1Click(QObject* Sender) {
    (void)Sender;
    HelpSystem::ShowContext(values_.HelpContext);
}

void PlaneGeometryForm::Drucken1Click(QObject* Sender) {
    (void)Sender;
    if (values_.ReportKind == kNoReport) return;
    PrintReport({ReportForm::Results, values_.ReportKind, values_.Report});
}

void PlaneGeometryForm::GraphLayout11Click(QObject* Sender) {
    ApplyGraphLayout(Sender);
    if (values_.RestoreStyleAfterLayout) RestoreTopicStyle();
}

void PlaneGeometryForm::InZwischenablagekopieren1Click(QObject* Sender) {
    (void)Sender;
    CopyWindowToClipboard(*this);
}

void PlaneGeometryForm::Fensterausdrucken1Click(QObject* Sender) {
    (void)Sender;
    PrintWindow(*this);
}

void PlaneGeometryForm::WriteStatusText() const {
    ShowTopicStatus(QString::fromUtf16(values_.StatusText));
}

void PlaneGeometryForm::FocusTopPanel() const {
    QWidget* panel = TopPanel();
    if (panel && panel->isVisible() && panel->isEnabled()) panel->setFocus(Qt::OtherFocusReason);
}

void PlaneGeometryForm::FormActivate() {
    if (values_.StatusWritten == StatusTextMoment::FormActivate) WriteStatusText();
    FocusTopPanel();
}

void PlaneGeometryForm::FormPaint() {
    if (values_.StatusWritten == StatusTextMoment::FormPaint) WriteStatusText();
}

void PlaneGeometryForm::FormClose(CloseAction& action) { action = CloseAction::Free; }

void PlaneGeometryForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key != kEscape) return;
    key = 0;
    Close();
}

void MeasureEditEnter(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) {
        SetEditMasks({edit}, QString::fromUtf16(kMeasureEditMask));
        edit->selectAll();
    }
}

void MeasureEditClick(QObject* Sender, QWidget* graphButton) {
    SelectAllMaskEditWithMask(Sender);
    if (graphButton) graphButton->setEnabled(false);
}

void MeasureEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbersOrClear({edit});
}

void CoordinateEditClick(QObject* Sender) { SelectAllMaskEdit(Sender); }

void CoordinateEditExit(QObject* Sender) {
    if (auto* edit = qobject_cast<MaskEdit*>(Sender)) AlignMaskEditNumbers({edit});
}

void BuildTriangleDisplayRows(GroupBox* group, const TriangleDisplayRows& rows, std::array<Image*, 8>& previews,
                              const std::array<CheckBox**, 7>& boxes) {
    static constexpr const char* kBoxNames[] = {"Chb_W", "Chb_S", "Chb_In", "Chb_Um", "Chb_H", "Chb_M", "Chb_Ankreise"};
    static constexpr const char* kBoxCaptions[] = {"Bisectors", "Medians",       "Incircle", "Circumcircle",
                                                   "Altitudes", "Perpendiculars", "Excircles"};
    const char* previewNames[] = {"Image1", "Image2", "Image3", "Image4",
                                  "Image5", "Image6", "Image7", rows.lastPreviewName};
    for (int k = 0; k < 8; ++k) {
        const int top = 20 + rows.rowHeight * k;
        previews[static_cast<std::size_t>(k)] = Make<Image>(group, previewNames[k], {rows.width - 52, top + 3, 42, 12});
        if (k == 0) continue;
        *boxes[static_cast<std::size_t>(k - 1)] = Make<CheckBox>(group, kBoxNames[k - 1], {8, top - 2, rows.boxWidth, 20},
                                                                 QString::fromLatin1(kBoxCaptions[k - 1]));
    }
}

void MoveOnEnter(QObject* Sender, std::uint16_t& key, const std::vector<QWidget*>& group, bool consume) {
    auto* from = qobject_cast<QWidget*>(Sender);
    if (key != 13 || !from || group.empty()) return;
    if (from == group.back()) group.front()->setFocus(Qt::TabFocusReason);
    else if (auto* form = dynamic_cast<Form*>(from->window())) form->SelectNext(from);
    if (consume) key = 0;
}


}  // namespace kv
