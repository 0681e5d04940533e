#pragma once

#include "app/widgets/screen_base.h"

#include <QList>
#include <QString>

class QBoxLayout;
class QGridLayout;

// The page of one document (a sale, a purchase, a voucher, a job sheet): its header fields, its
// lines in a grid, and the tax summary under them, with the document's actions (print, share,
// edit, delete) in the title bar, which fold into one button on a small window. The header
// flows into four columns on a large window and two on a small one; the summary stands to the
// right under the lines on a large window and across the page on a small one.
//
//     auto *page = new DetailPage(u"Sale S-12"_s);
//     page->setFields({{u"Invoice No"_s, sale.voucherNo}, {u"Customer"_s, customer}, ...});
//     page->setLines(new RecordGrid<SaleItemModel>(itemColumns()));
//     page->setSummary({{u"Taxable"_s, taxable}, {u"GST"_s, tax}, {u"Total"_s, total}});
//     page->addAction(u"Print"_s, u"print"_s, c, &SaleDetailController::printHandler);
class DetailPage : public ScreenBase
{
    Q_OBJECT
public:
    struct Field
    {
        QString label;
        QString value;
    };

    explicit DetailPage(const QString &title = {}, QWidget *parent = nullptr);

    void setFields(QList<Field> fields);
    void setLines(QWidget *lines);
    // The last row is the document's total and stands out.
    void setSummary(QList<Field> rows);

    // The value shown under a header label, or beside a summary label; empty when there is none.
    QString fieldText(const QString &label) const;
    QWidget *lines() const { return m_lines; }
    QWidget *summary() const { return m_summary; }
    int headerColumns() const { return m_columns; }

private:
    void arrange(bool small);

    QList<Field> m_fields;
    QList<Field> m_summaryRows;
    QGridLayout *m_header;
    QWidget *m_lines = nullptr;
    QWidget *m_summary = nullptr;
    QBoxLayout *m_summaryRow;
    QVBoxLayout *m_column;
    int m_columns = 0;
};
