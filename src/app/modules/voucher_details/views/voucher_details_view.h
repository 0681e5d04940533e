#pragma once

#include "app/data/models/voucher_model.h"
#include "app/widgets/detail_page.h"

#include <QStringList>

class VoucherDetailsController;

// "/voucher-details": the voucher's summary in three panels, its lines in a table (each line's
// bills, projects and cost centres, then the closing entry of the paying or receiving account)
// and a journal's totals on a large window; on a small one the summary as lines and a folded
// card a line. The title bar's Edit, Print, "Print V2" (the roll receipt, large window only)
// and Delete, a small window's in its sheet.
class VoucherDetailsView : public DetailPage
{
    Q_OBJECT
public:
    explicit VoucherDetailsView(QWidget *parent = nullptr);

    // The lines table as it reads, row by row: a line's row, its cost centres' rows ("Rent >
    // 500.0", their narration), then the closing row; `bills` adds the ZOZ column.
    static QList<QStringList> lineRows(const VoucherModel &voucher, bool bills);
    // "B-1: 100.00,B-2: 50.50"; "Site A: 250.00,Site B: 50.00".
    static QString billsText(const TransactionModel &line);
    static QString projectsText(const TransactionModel &line);
    // "Payment Voucher", "Receipt Voucher", "Journal Voucher"; " Voucher" for another type.
    static QString linesHeading(const VoucherModel &voucher);

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);

    VoucherDetailsController *m_controller;
};
