#pragma once

#include "app/data/models/quotation_model.h"

#include <QStringList>
#include <QWidget>

class QuotationsController;

// One quotation of the "/quotations" page: its day, number, customer, labels and (on the large
// card) its total, with print, edit, delete and a menu in the strip. A card keeps no state: it
// is made from its record each time it comes into view.
class QuotationCardLarge : public QWidget
{
    Q_OBJECT
public:
    QuotationCardLarge(QuotationModel quotation, QuotationsController *controller,
                       QWidget *parent = nullptr);

    const QuotationModel &quotation() const { return m_quotation; }
    // The "more" menu's entries, in order.
    static QStringList menuTitles();
    void openMenu();

private:
    QuotationModel m_quotation;
    QuotationsController *m_controller;
    QWidget *m_more = nullptr;
};

// The small window's card: the same details without the total, a "RETURN" label for a
// quotation something was returned against, and the strip across its foot.
class QuotationCardMobile : public QWidget
{
    Q_OBJECT
public:
    QuotationCardMobile(QuotationModel quotation, QuotationsController *controller,
                        QWidget *parent = nullptr);

    const QuotationModel &quotation() const { return m_quotation; }
    static QStringList sheetTitles();
    void openSheet();

private:
    QuotationModel m_quotation;
    QuotationsController *m_controller;
};

namespace quotation_cards {

// What the labels and the customer's line of a card are drawn from: the quotation's customer,
// day, tax type, order, repair and project flags and location, as the sale cards read them;
// `withReturn` adds its returned total (the small card's "RETURN").
SaleModel cardView(const QuotationModel &quotation, bool withReturn);

} // namespace quotation_cards
