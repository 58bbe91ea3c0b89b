// The listing report form: never shown itself, it holds the three reports that
// print listings a topic window already keeps in its list boxes, memo or print
// columns: the listing Rep (up to three columns), the truth table Rep1 and the
// landscape column report Rep2. A print command stores the report kind,
// creates the form and previews one report; closing the preview releases the
// form. Unlike the results report form it collects nothing when it is made:
// its cells read the topic window's lists while the pages are made. The page
// headers of the topics draw on the form through its page surface
// (ListingSurface.h).
#pragma once
#include <array>
#include <cstdint>

#include "platform/print/report/Report.h"
#include "platform/ui/Form.h"
#include "reports/ListingSurface.h"

namespace kv {

// 0 when a generation starts, one more after every data request: row r
// prints while ListingRow is r.
inline constinit std::int32_t ListingRow = 0;

class ListingReportForm : public Form, public ListingSurface {
public:
    explicit ListingReportForm(QWidget* parent = nullptr);
    ~ListingReportForm() override;

    Report Rep;    // the listing: a header with title and headings, up to three cells a row
    Report Rep1;   // the truth table: formula line, up to six columns
    Report Rep2;   // the column report, A4 landscape: a title and ten cells a row

    // Rep: page header, detail, page footer
    Band *QRBand1 = nullptr, *QRBand2 = nullptr, *QRBand3 = nullptr;
    // Rep1: page header, detail, page footer
    Band *QRBand6 = nullptr, *QRBand4 = nullptr, *QRBand5 = nullptr;
    // Rep2: title, detail
    Band *QRBand7 = nullptr, *QRBand8 = nullptr;
    // Date and time of printing (2 and 4), page numbers (3 and 1).
    ReportSysData *QRSysData1 = nullptr, *QRSysData2 = nullptr, *QRSysData3 = nullptr, *QRSysData4 = nullptr;

    // The labels by the number in their name: QRLabel[1] is "QRLabel1".
    static constexpr int kLabelCount = 37;
    std::array<ReportLabel*, kLabelCount> QRLabel{};

    void Rep1BeforePrint(QObject* Sender, bool& PrintReport);
    void Rep2BeforePrint(QObject* Sender, bool& PrintReport);
    void RepNeedData(QObject* Sender, bool& MoreData);
    void Rep2NeedData(QObject* Sender, bool& MoreData);
    void RepAfterPreview(QObject* Sender);
    void QRBand1BeforePrint(QObject* Sender, bool& PrintBand);
    void QRBand6BeforePrint(QObject* Sender, bool& PrintBand);
    void QRBand7BeforePrint(QObject* Sender, bool& PrintBand);
    void QRBand8BeforePrint(QObject* Sender, bool& PrintBand);
    // The cells of Rep: QRLabel2 has the handler of the label it was copied from.
    void QRLabel1Print(QObject* Sender, QString& Value);
    void QRLabel4Print(QObject* Sender, QString& Value);
    void QRLabel5Print(QObject* Sender, QString& Value);
    // The cells of Rep1: columns A to F.
    void QRLabel12Print(QObject* Sender, QString& Value);
    void QRLabel13Print(QObject* Sender, QString& Value);
    void QRLabel14Print(QObject* Sender, QString& Value);
    void QRLabel15Print(QObject* Sender, QString& Value);
    void QRLabel24Print(QObject* Sender, QString& Value);
    void QRLabel25Print(QObject* Sender, QString& Value);
    // The ten cells of Rep2.
    void QRLabel26Print(QObject* Sender, QString& Value);
    void QRLabel27Print(QObject* Sender, QString& Value);
    void QRLabel28Print(QObject* Sender, QString& Value);
    void QRLabel29Print(QObject* Sender, QString& Value);
    void QRLabel30Print(QObject* Sender, QString& Value);
    void QRLabel31Print(QObject* Sender, QString& Value);
    void QRLabel32Print(QObject* Sender, QString& Value);
    void QRLabel33Print(QObject* Sender, QString& Value);
    void QRLabel34Print(QObject* Sender, QString& Value);
    void QRLabel35Print(QObject* Sender, QString& Value);

    // The page surface: the labels by their numbers.
    void SetLabelText(int number, const QString& text) override;
    void SetLabelsEnabled(std::initializer_list<int> numbers, bool enabled) override;
    void RemoveLabelFontStyle(int number, FontStyles style) override;

protected:
    void FormKeyDown(std::uint16_t& Key, ShiftState Shift) override;

private:
    void BuildListing();
    void BuildTruthTable();
    void BuildColumnReport();
    void BindHandlers();
    void PrintTruthTableCell(int column, QString& value);
    void ColumnCell(int column, QString& value);
    ReportLabel* AddLabel(Band* band, int number, int left, int top, const ReportFont& font);
};

inline constinit ListingReportForm* gListingReportForm = nullptr;

}  // namespace kv
