#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/widgets/screen_base.h"

#include <QColor>
#include <QPointer>

class CustomDialogue;
class CustomFilterBox;
class DataGrid;
class ProductReportController;
class QScrollArea;
class QVBoxLayout;
class ScrollJumpButton;

namespace product_report {

// The small window's card of one document: its date and "To:" party, "SALE #12" (with "RETURN "
// for a return) in the card's colour, its lines in the item grid (55 a line and 50 more high)
// and its total. A tap opens the purchase, or the sale for every other kind.
class SaleWidgetMobile : public QWidget
{
    Q_OBJECT
public:
    SaleWidgetMobile(const LedgerAioItemModel &document, const QString &label, const QColor &colour,
                     QWidget *parent = nullptr);

    DataGrid *lines() const { return m_lines; }
    // "SALE RETURN #7": the label, "RETURN " when the document's reference names a return.
    static QString heading(const QString &label, const LedgerAioItemModel &document);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_id;
    bool m_purchase;
    DataGrid *m_lines;
};

// The card a document is shown as: on a large window the ledger's sale card ("SALE" green,
// "PURCHASE" in the primary colour, the chosen product's lines marked), its stock journal card
// (violet) or its voucher card, and "No Data Found" for any other kind; on a small one the
// voucher card or this report's own sale card.
QWidget *cardFor(const LedgerAioItemModel &document, bool small,
                 const std::optional<QString> &productId);

} // namespace product_report

// "/product-report": the filter ("Item", "Variation", the period) open above the cards on a large
// window and behind "Filter" on a small one, the documents as cards in a page that scrolls, and
// the button that jumps to its end and back.
class ProductReportView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProductReportView(bool small, QWidget *parent = nullptr);

    CustomDialogue *openFilterMenuHandler();
    QScrollArea *scrollArea() const { return m_scroll; }
    // The large window's filter, open above the cards; none on a small one.
    CustomFilterBox *filterBox() const { return m_filterBox; }
    ScrollJumpButton *jumpButton() const { return m_jump; }
    // The cards on show, in order.
    QList<QWidget *> cards() const;

private:
    void showDocuments();

    QPointer<ProductReportController> m_controller;
    bool m_small;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_cards = nullptr;
    ScrollJumpButton *m_jump = nullptr;
    CustomFilterBox *m_filterBox = nullptr;
};
