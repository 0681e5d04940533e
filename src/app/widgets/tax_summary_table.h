#pragma once

#include "app/data/models/sale_model.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

// The GST summary of one document (a sale or a purchase), as its detail page shows it under
// "Tax Summary": a row per rate as the server summed it (HSN or SAC code, taxable value, central
// and state tax with their rates, the total tax), then the total row. A tax within the state is
// split into equal central and state halves; between states the whole goes under "Central Tax".
// The total row takes the document's own totals, and the sums of all its tax lines: CGST (and
// IGST) as the central tax, SGST as the state tax.
class TaxSummaryTable : public QWidget
{
    Q_OBJECT
public:
    TaxSummaryTable(const sale_model::TaxData &taxData, bool isLocal, int decimals,
                    QWidget *parent = nullptr);

    // The body's rows as shown, the total row last, seven cells each.
    const QList<QStringList> &bodyRows() const { return m_rows; }
    static QStringList headings();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QStringList> m_rows;
    QList<QWidget *> m_cells;
};

// The table of `taxData`, or nothing when the document has no tax block or no tax line.
TaxSummaryTable *getTaxSummaryTable(const std::optional<sale_model::TaxData> &taxData, bool isLocal,
                                    int decimals);
