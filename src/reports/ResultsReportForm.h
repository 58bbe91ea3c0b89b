// The results report form: never shown itself, it holds the three reports that
// print what a topic window has computed (the list report Rep_1, the sheet
// report Rep_2 and the wide list report Rep_3) and the handlers they share.
// A print command stores the report kind, creates the form (which collects the
// open topic windows' texts into the work lists) and previews one report;
// closing the preview releases the form. The sheets and page headers of the
// topics draw on the form through its page surface (ReportSurface.h).
#pragma once
#include <array>
#include <cstdint>

#include "platform/print/report/Report.h"
#include "platform/ui/Form.h"
#include "reports/ReportSurface.h"

namespace kv {

class ResultsReportForm : public Form, public ReportSurface {
public:
    explicit ResultsReportForm(QWidget* parent = nullptr);
    ~ResultsReportForm() override;

    Report Rep_1;   // the list report: a title block and rows of up to four columns
    Report Rep_2;   // the sheet report: one page of labelled values
    Report Rep_3;   // the wide list report: a taller title block, four or six columns

    // Rep_1: page header, detail, page footer
    Band *QRBand1 = nullptr, *QRBand2 = nullptr, *QRBand3 = nullptr;
    // Rep_3: page header, detail, page footer
    Band *QRBand4 = nullptr, *QRBand5 = nullptr, *QRBand6 = nullptr;
    // Rep_2: title (the whole sheet), page footer
    Band *QRBand7 = nullptr, *QRBand9 = nullptr;
    ReportSysData *QRSysData3 = nullptr, *QRSysData4 = nullptr, *QRSysData6 = nullptr;

    // The labels by the number in their name: QRLabel[1] is "QRLabel1".
    // Numbers that name no label stay nullptr.
    static constexpr int kLabelCount = 169;
    std::array<ReportLabel*, kLabelCount> QRLabel{};

    // Handlers shared by the three reports.
    void Rep_1BeforePrint(QObject* Sender, bool& PrintReport);
    void Rep_1NeedData(QObject* Sender, bool& MoreData);
    void Rep_1AfterPreview(QObject* Sender);
    void QRBand1BeforePrint(QObject* Sender, bool& PrintBand);
    void QRBand7BeforePrint(QObject* Sender, bool& PrintBand);
    // The detail cells: column 1 to 4, and columns 5 and 6 of the wide list report.
    void QRLabel2Print(QObject* Sender, QString& Value);
    void QRLabel4Print(QObject* Sender, QString& Value);
    void QRLabel5Print(QObject* Sender, QString& Value);
    void QRLabel10Print(QObject* Sender, QString& Value);
    void QRLabel154Print(QObject* Sender, QString& Value);
    void QRLabel155Print(QObject* Sender, QString& Value);

    // The page surface: the labels by their numbers, the list reports' header
    // heights and the list report's page number.
    void PlaceLabel(int number, int left, int top, const QString& text) override;
    void MoveLabel(int number, int left, int top) override;
    void SetLabelText(int number, const QString& text) override;
    void SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) override;
    void CentreLabel(int number) override;
    void SetLabelLeft(int number, int left) override;
    void SetLabelTop(int number, int top) override;
    void AddLabelFontStyle(int number, FontStyles style) override;
    void SetLabelFontSize(int number, int size) override;
    QPoint LabelPosition(int number) const override;
    void SetPageHeaderHeight(int height) override;
    void SetWidePageHeaderHeight(int height) override;
    int ListPageNumber() const override;

protected:
    void FormCreate() override;
    void FormKeyDown(std::uint16_t& Key, ShiftState Shift) override;

private:
    void BuildListReport();
    void BuildWideListReport();
    void BuildSheetReport();
    void BindHandlers();
    ReportLabel* AddLabel(Band* band, int number, int left, int top, const ReportFont& font);
};

inline constinit ResultsReportForm* gResultsReportForm = nullptr;

}  // namespace kv
