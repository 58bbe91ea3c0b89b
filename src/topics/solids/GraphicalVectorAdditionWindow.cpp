// "Graphical vector addition (3D)" topic window: controls, creation, Add,
// Delete and Delete all.
#include "topics/solids/GraphicalVectorAdditionWindow.h"

#include <algorithm>

#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "view3d/builders/VectorAddition.h"

namespace kv {

namespace {

constexpr int kHelpContext = 6100;
constexpr int kMsgZeroVector = 93;   // "With the input of this value no vector addition can be performed !"
constexpr int kMsgTooMany = 62;      // "Maximally 100 vectors can be added !"
const QString kMask = QStringLiteral("#999999,999;1; ");

// Zero with three decimals and the current separator, for example 0,000 or 0.000, to match the
// three decimals of the list's numbers.
QString ZeroText() { return QStringLiteral("0") + NumberSeparator() + QStringLiteral("000"); }

// Adds one point of the chain to the three parallel text lists. These hold the running end points,
// not the single vectors: after example 1 the X list reads 0, -3, -1, -4. Each list must stay as
// long as chain_.
void AppendComponents(const VectorPoint& p) {
    VectorComponentsX << FloatToStr(p[0]);
    VectorComponentsY << FloatToStr(p[1]);
    VectorComponentsZ << FloatToStr(p[2]);
}

void ClearComponents() {
    VectorComponentsX.clear();
    VectorComponentsY.clear();
    VectorComponentsZ.clear();
}

}  // namespace

// The order of the build steps matters: the menu must exist before the example items can be hung
// into it, and BindHandlers comes last because it dereferences the edits, buttons and menu items
// made before it.
GraphicalVectorAdditionWindow::GraphicalVectorAdditionWindow(QWidget* parent)
    : SpaceTopicForm(parent, {.Caption = u"Graphical vector addition (3D)",
                              .StatusText = u" Graphical vector addition (3D)",
                              .StatusWritten = StatusMoment::FormPaint,
                              .HelpContext = kHelpContext,
                              .Name = "Form57"}) {
    BuildSpaceTopicMenu(false);
    Beispiel1 = Make<MenuItem>(Menu.Beispiele1, "Beispiel1", {}, QStringLiteral("Example &1 numerically"));
    Beispiel3 = Make<MenuItem>(Menu.Beispiele1, "Beispiel3", {}, QStringLiteral("Example &2 numerically"));
    Beispiel2 = Make<MenuItem>(Menu.Beispiele1, "Beispiel2", {}, QStringLiteral("Example 1 &graphically"));
    Beispiel4 = Make<MenuItem>(Menu.Beispiele1, "Beispiel4", {}, QStringLiteral("Example 2 g&raphically"));
    Menu.Ausdrucken1->SetEnabled(true);
    Menu.Ausdrucken1->OnClick = [](QObject*) { PrintReport({ReportForm::Results, kReportGraphicalVectorAddition, 3}); };
    SetClientSize(568, 372);
    BuildControls();
    BuildSpaceTopicButtons(false);
    BindHandlers();
}

void GraphicalVectorAdditionWindow::BuildControls() {
    Pan_Oben = MakeTopicPanel(Client(), "Pan_Oben", {0, 0, 568, 324});

    Groupbox1 = Make<GroupBox>(Pan_Oben, "Groupbox1", {8, 4, 272, 314}, QStringLiteral("Vector coordinate values"));
    const char* names[3] = {"Ed_X", "Ed_Y", "Ed_Z"};
    const char* captions[3] = {"X :", "Y :", "Z :"};
    // Addresses of the member pointers, so that one loop can create the edits and store each in
    // its own field. The later tables of this kind work the same way.
    MaskEdit** edits[3] = {&Ed_X, &Ed_Y, &Ed_Z};
    for (int k = 0; k < 3; ++k) {
        Make<Label>(Groupbox1, (QByteArray("Label") + QByteArray::number(k + 1)).constData(), {12, 28 + 30 * k, 24, 16},
                    QString::fromLatin1(captions[k]));
        *edits[k] = Make<MaskEdit>(Groupbox1, names[k], {40, 24 + 30 * k, 100, 22});
    }
    Btn_Uebernehmen = Make<BitBtn>(Groupbox1, "Btn_Uebernehmen", {152, 22, 108, 26}, QStringLiteral("&Add"));
    Btn_Loeschen = Make<BitBtn>(Groupbox1, "Btn_Loeschen", {152, 52, 108, 26}, QStringLiteral("&Delete"));
    // Stays off until a vector has been accepted, as there is nothing to take back before that.
    Btn_Loeschen->SetEnabled(false);
    Btn_Alles_Loesch = Make<BitBtn>(Groupbox1, "Btn_Alles_Loesch", {152, 82, 108, 26}, QStringLiteral("D&elete all"));
    Lb_Werte = Make<ListBox>(Groupbox1, "Lb_Werte", {12, 118, 248, 160});
    // Takes the focus by mouse click but is left out of the Tab order; the OnEnter handler then
    // passes the focus on to Ed_X.
    Lb_Werte->setFocusPolicy(Qt::ClickFocus);
    Make<Label>(Groupbox1, "Label4", {12, 288, 120, 16}, QStringLiteral("Number of points:"));
    Lbl_Anz = Make<Label>(Groupbox1, "Lbl_Anz", {136, 288, 60, 16}, QStringLiteral("0"));

    Groupbox3 = Make<GroupBox>(Pan_Oben, "Groupbox3", {288, 4, 272, 240}, QStringLiteral("Results"));
    Lbl_Betrag = Make<Label>(Groupbox3, "Lbl_Betrag", {12, 22, 250, 16},
                             QStringLiteral("Absolute value of resulting vector:"));
    Lbl_Res = Make<Label>(Groupbox3, "Lbl_Res", {28, 42, 200, 16});
    Lbl_Winkel = Make<Label>(Groupbox3, "Lbl_Winkel", {12, 66, 250, 16}, QStringLiteral("Angles of the resulting vector:"));
    const char* angleNames[3] = {"Lbl_alpha", "Lbl_beta", "Lbl_gamma"};
    const char* valueNames[3] = {"Lbl_Res_Alpha", "Lbl_Res_Beta", "Lbl_Res_Gamma"};
    const char16_t* greek[3] = {u"\u03B1 :", u"\u03B2 :", u"\u03B3 :"};
    Label** angleCaptions[3] = {&Lbl_alpha, &Lbl_beta, &Lbl_gamma};
    Label** angleValues[3] = {&Lbl_Res_Alpha, &Lbl_Res_Beta, &Lbl_Res_Gamma};
    for (int k = 0; k < 3; ++k) {
        *angleCaptions[k] = Make<Label>(Groupbox3, angleNames[k], {28, 86 + 20 * k, 30, 16}, QString::fromUtf16(greek[k]));
        *angleValues[k] = Make<Label>(Groupbox3, valueNames[k], {60, 86 + 20 * k, 180, 16});
    }
    Lbl_Num = Make<Label>(Groupbox3, "Lbl_Num", {12, 152, 250, 16}, QStringLiteral("Numerical Sum:"));
    const char* axisNames[3] = {"Lbl_X", "Lbl_Y", "Lbl_Z"};
    const char* axisCaptions[3] = {"X", "Y", "Z"};
    const char* sumNames[3] = {"Lbl_X_Wert", "Lbl_Y_Wert", "Lbl_Z_Wert"};
    Label** axes[3] = {&Lbl_X, &Lbl_Y, &Lbl_Z};
    Label** sums[3] = {&Lbl_X_Wert, &Lbl_Y_Wert, &Lbl_Z_Wert};
    QFont small = font();
    small.setPointSize(7);
    for (int k = 0; k < 3; ++k) {
        const int top = 172 + 20 * k;
        *axes[k] = Make<Label>(Groupbox3, axisNames[k], {28, top, 12, 16}, QString::fromLatin1(axisCaptions[k]));
        Lbl_Ges[static_cast<std::size_t>(k)] =
            Make<Label>(Groupbox3, (QByteArray("Lbl_Ges_") + QByteArray::number(k + 1)).constData(),
                        {40, top + 4, 30, 14}, QStringLiteral("com."));
        Lbl_Ges[static_cast<std::size_t>(k)]->SetFont(small);
        Lbl_Dopp_Pkt[static_cast<std::size_t>(k)] =
            Make<Label>(Groupbox3, (QByteArray("Lbl_Dopp_Pkt_") + QByteArray::number(k + 1)).constData(),
                        {72, top, 8, 16}, QStringLiteral(":"));
        *sums[k] = Make<Label>(Groupbox3, sumNames[k], {86, top, 170, 16});
    }

    Groupbox4 = Make<GroupBox>(Pan_Oben, "Groupbox4", {288, 250, 272, 68}, QStringLiteral("Graph - Options"));
    Chb_Rahmen = Make<CheckBox>(Groupbox4, "Chb_Rahmen", {12, 28, 250, 20}, QStringLiteral("Show auxiliary lines"));
    Chb_Rahmen->SetChecked(true);

    // Lies on exactly the same rectangle as Groupbox4 and is hidden below, so only the graph
    // options are seen. Its check box is still set and enabled by the other methods, so it has to
    // exist.
    Groupbox7 = Make<GroupBox>(Pan_Oben, "Groupbox7", {288, 250, 272, 68}, QStringLiteral("Option"));
    Cb_Ursprung = Make<CheckBox>(Groupbox7, "Cb_Ursprung", {12, 28, 250, 20}, QStringLiteral("Addition ab Punkt (0/0/0)"));
    Cb_Ursprung->SetChecked(true);
    Groupbox7->SetVisible(false);
    // Must come after all result labels have been created, because ResultLabels reads their
    // pointers.
    ShowResults(false);
}

// Collects captions as well as values, so that the whole result block appears and disappears
// together. A new result label has to be added here, or ShowResults will not reach it.
std::vector<Label*> GraphicalVectorAdditionWindow::ResultLabels() const {
    std::vector<Label*> labels = {Lbl_Betrag, Lbl_Winkel, Lbl_alpha,  Lbl_beta,   Lbl_gamma,  Lbl_Num,
                                  Lbl_X,      Lbl_Y,      Lbl_Z,      Lbl_X_Wert, Lbl_Y_Wert, Lbl_Z_Wert,
                                  Lbl_Res,    Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma};
    labels.insert(labels.end(), Lbl_Ges.begin(), Lbl_Ges.end());
    labels.insert(labels.end(), Lbl_Dopp_Pkt.begin(), Lbl_Dopp_Pkt.end());
    return labels;
}

void GraphicalVectorAdditionWindow::ShowResults(bool shown) {
    for (Label* l : ResultLabels()) l->SetVisible(shown);
}

void GraphicalVectorAdditionWindow::BindHandlers() {
    for (MaskEdit* e : Edits()) {
        e->OnClick = [](QObject* s) { SelectAllMaskEdit(s); };
        // Captures the edit pointer by value; the loop variable itself is gone by the time the
        // handler runs.
        e->OnExit = [e](QObject*) { AlignMaskEditNumbers({e}); };
    }
    Ed_X->OnKeyDown = Ed_Y->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) {
        NumberEditKeyDown(s, k, sh);
    };
    // Enter in the last edit adds the vector; the focus goes back to the first edit.
    Ed_Z->OnKeyDown = [this](QObject* s, std::uint16_t& k, ShiftState sh) {
        // The vector is added before NumberEditKeyDown gets the key, because that call receives k
        // by reference and could change it.
        if (k == 13) Btn_UebernehmenClick(s);
        NumberEditKeyDown(s, k, sh);
    };
    AddEnterJump(Ed_Z, Ed_X);
    Lb_Werte->OnEnter = [this](QObject*) {
        if (Ed_X->isEnabled() && Ed_X->isVisible()) Ed_X->SetFocus();
    };
    Btn_Uebernehmen->OnClick = [this](QObject* s) { Btn_UebernehmenClick(s); };
    Btn_Loeschen->OnClick = [this](QObject* s) { Btn_LoeschenClick(s); };
    Btn_Alles_Loesch->OnClick = [this](QObject* s) { Btn_Alles_LoeschClick(s); };
    Buttons.Btn_Graph->OnClick = [this](QObject* s) { Btn_GraphClick(s); };
    Beispiel1->OnClick = [this](QObject* s) { Beispiel1Click(s); };
    Beispiel2->OnClick = [this](QObject* s) { Beispiel2Click(s); };
    Beispiel3->OnClick = [this](QObject* s) { Beispiel3Click(s); };
    Beispiel4->OnClick = [this](QObject* s) { Beispiel4Click(s); };
    Menu.GraphAutosimulation1->OnClick = [this](QObject* s) { GraphAutosimulation1Click(s); };
    for (MenuItem* item : Menu.GraphLayouts) item->OnClick = [this](QObject* s) { GraphLayoutClick(s); };
}

// Puts the window into its empty state: masks set, edits aligned, no chain and blank result texts.
// LayoutChoice 0 means that the Graph command loads the topic's own settings.
void GraphicalVectorAdditionWindow::FormCreate() {
    // The menu bar lies above the client area here, so nothing moves down.
    LayoutTopicForm(this, 0, 0, 0, {"Groupbox1", "Groupbox3", "Groupbox4", "Groupbox7", "Ed_X", "Ed_Y", "Ed_Z", "Lb_Werte"});
    LayoutChoice = BlackBackground = 0;
    SetEditMasks(Edits(), kMask);
    AlignMaskEditNumbers(Edits());
    ClearChain();
    for (Label* l : {Lbl_Res, Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma}) l->SetCaption(QString());
}

// The component lists live outside the window object and would keep their points after closing, so
// they are emptied here before the base class handles the close.
void GraphicalVectorAdditionWindow::FormClose(CloseAction& action) {
    ClearComponents();
    SpaceTopicForm::FormClose(action);
}

// Empties everything that describes the chain in one go, since points, history, sum and component
// lists must agree. The list box is not touched; callers bring its lines into step themselves.
void GraphicalVectorAdditionWindow::ClearChain() {
    chain_.clear();
    history_.clear();
    sum_ = {};
    ClearComponents();
}

void GraphicalVectorAdditionWindow::ShowSum(const VectorPoint& sum) {
    Lbl_X_Wert->SetCaption(VectorValueText(sum[0]));
    Lbl_Y_Wert->SetCaption(VectorValueText(sum[1]));
    Lbl_Z_Wert->SetCaption(VectorValueText(sum[2]));
}

void GraphicalVectorAdditionWindow::ZeroResultTexts() {
    Lbl_Res->SetCaption(ZeroText());
    for (Label* l : {Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma}) l->SetCaption(ZeroText() + QStringLiteral(" \u00B0"));
}

// Adds the vector in the edits to the end of the chain. The input is converted and checked first,
// and only then are chain, component lists, list box, labels and history extended, each by one
// step. Enter in Ed_Z and the numeric examples come through here too.
void GraphicalVectorAdditionWindow::Btn_UebernehmenClick(QObject* Sender) {
    (void)Sender;
    // Leaving the edit aligns its text.
    AlignMaskEditNumbers(Edits());
    VectorPoint v{};
    try {
        // Converts into a local vector, so a text that fails in any of the three edits leaves the
        // chain as it was. The blanks are taken out of the masked text before StrToFloat sees it.
        for (std::size_t k = 0; k < 3; ++k) v[k] = StrToFloat(StripBlanks(Edits()[k]->Text()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        Ed_X->SetFocus();
        return;
    }
    // A zero vector is refused before anything changes. This is also what happens right after
    // Delete all, which sets the edits to 0.
    if (v[0] == 0 && v[1] == 0 && v[2] == 0) {
        ShowCatalogueMessage(kMsgZeroVector, {}, MsgDlgType::Information);
        return;
    }
    Buttons.Btn_Graph->SetEnabled(true);
    Btn_Loeschen->SetEnabled(true);
    ShowResults(true);
    // Tested before the first push, so at the limit the chain, the list and the history keep their
    // contents.
    if (AddedVectorCount() == kMaxVectors) {
        ShowCatalogueMessage(kMsgTooMany, {}, MsgDlgType::Error);
        return;
    }
    // The first vector also brings the start point (0/0/0): one point in chain_ and three zero
    // lines in the list. The list then holds 3 + 1 + 3 = 7 lines, a number that Btn_LoeschenClick
    // relies on.
    if (chain_.empty()) {
        chain_.push_back({0, 0, 0});
        AppendComponents(chain_.front());
        for (int k = 0; k < 3; ++k) Lb_Werte->Items().Add(ZeroText());
    }
    // Refers into chain_ and is invalid once push_back makes the vector grow. The new point is
    // computed before that happens; afterwards chain_.back() has to be read afresh. In example 1
    // the third step gives (-1, -5, 4) + (-3, -5, -10) = (-4, -10, -6).
    const VectorPoint& end = chain_.back();
    chain_.push_back({end[0] + v[0], end[1] + v[1], end[2] + v[2]});
    AppendComponents(chain_.back());
    // The sign line opens each vector's block; with the three component lines it makes the four
    // lines that Delete takes away again.
    Lb_Werte->Items().Add(QStringLiteral("+"));
    // The vector's lines from its value, so that every text that converted gives its line.
    for (long double c : v) AddAlignedNumber(Lb_Werte, 0, FloatToStrF(c, ffFixed, 18, 3), 8, 3);
    // The label counts points, so the start point is included as well as the end point of each
    // vector.
    Lbl_Anz->SetCaption(IntToStr(AddedVectorCount() + 2));
    sum_ = {sum_[0] + v[0], sum_[1] + v[1], sum_[2] + v[2]};
    ShowSum(sum_);
    // The chain starts at the origin, so its last point is itself the resulting vector. For
    // example 1 that is (-4, -10, -6), with the length sqrt(152), about 12.329.
    const VectorResultant r = ResultantOf(chain_.back());
    Lbl_Res->SetCaption(VectorValueText(r.Length));
    Lbl_Res_Alpha->SetCaption(VectorAngleText(r.Alpha));
    Lbl_Res_Beta->SetCaption(VectorAngleText(r.Beta));
    Lbl_Res_Gamma->SetCaption(VectorAngleText(r.Gamma));
    // Keeps the finished texts, one entry per vector, so that Delete can show the previous result
    // without calculating it again. history_ is therefore always one shorter than a chain that is
    // not empty.
    history_.push_back({Lbl_Res->Caption(), Lbl_Res_Alpha->Caption(), Lbl_Res_Beta->Caption(), Lbl_Res_Gamma->Caption()});
    Cb_Ursprung->SetEnabled(Lb_Werte->Items().Count() == 0);
    Ed_X->SetFocus();
}

// Takes back the last vector: removes one entry from chain, history and component lists, restores
// the texts of the step before, and then cuts the matching lines from the list box.
void GraphicalVectorAdditionWindow::Btn_LoeschenClick(QObject* Sender) {
    (void)Sender;
    Ed_X->SetFocus();
    // No history means no vector, and pop_back on an empty container is undefined, so nothing
    // below may run in that case.
    if (history_.empty()) return;
    chain_.pop_back();
    history_.pop_back();
    VectorComponentsX.removeLast();
    VectorComponentsY.removeLast();
    VectorComponentsZ.removeLast();
    // After the only vector is gone, chain_ still holds the start point. Clearing it makes the
    // next Add see an empty chain and write the start point and its three zero lines again.
    if (history_.empty()) ClearChain();
    // The last point equals the sum of the remaining vectors, so the sum is read from there
    // instead of subtracting, which could leave rounding remainders.
    sum_ = chain_.empty() ? VectorPoint{} : chain_.back();
    ShowSum(sum_);
    if (!history_.empty()) {
        const std::array<QString, 4>& last = history_.back();
        Lbl_Res->SetCaption(last[0]);
        Lbl_Res_Alpha->SetCaption(last[1]);
        Lbl_Res_Beta->SetCaption(last[2]);
        Lbl_Res_Gamma->SetCaption(last[3]);
    } else {
        ZeroResultTexts();
    }
    Strings& lines = Lb_Werte->Items();
    // The list has 7, 11, 15 and so on lines. At 7 only the first vector is left, and the three
    // lines of the start point go with it; otherwise four lines go, such as 11 to 7. The number is
    // fixed before the loop because Count() shrinks with each deletion.
    const int drop = lines.Count() == 7 ? 7 : std::min(4, lines.Count());
    for (int k = 0; k < drop; ++k) lines.Delete(lines.Count() - 1);
    const bool empty = lines.Count() == 0;
    // Without lines there is no chain to draw or shorten, so both buttons go off and the result
    // block is hidden until the next Add.
    if (empty) {
        Buttons.Btn_Graph->SetEnabled(false);
        Btn_Loeschen->SetEnabled(false);
        for (Label* l : {Lbl_Res, Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma}) l->SetCaption(QString());
        ShowResults(false);
    }
    Cb_Ursprung->SetEnabled(empty);
    // With the last vector the start point disappears too, so an empty list counts 0 points and
    // not 1.
    Lbl_Anz->SetCaption(empty ? QStringLiteral("0") : IntToStr(AddedVectorCount() + 1));
}

// Returns to the state without vectors in one step. Chain and list box must be emptied together,
// since Add writes the start point's lines only when the chain is empty and Delete works out its
// cut from the number of lines.
void GraphicalVectorAdditionWindow::Btn_Alles_LoeschClick(QObject* Sender) {
    (void)Sender;
    Cb_Ursprung->SetEnabled(true);
    ClearChain();
    Lb_Werte->Clear();
    SetEditMasks(Edits(), kMask);
    for (Label* l : {Lbl_Res, Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma, Lbl_X_Wert, Lbl_Y_Wert, Lbl_Z_Wert})
        l->SetCaption(QString());
    // The texts are set after the mask and aligned afterwards, the same order as in the examples.
    for (MaskEdit* e : Edits()) e->SetText(QStringLiteral("0"));
    AlignMaskEditNumbers(Edits());
    Lbl_Anz->SetCaption(QStringLiteral("0"));
    // Graph would only report an error on an empty chain, so it stays off until Add enables it
    // again.
    Buttons.Btn_Graph->SetEnabled(false);
    Btn_Loeschen->SetEnabled(false);
}

}  // namespace kv
