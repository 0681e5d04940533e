#pragma once

#include "app/data/models/sale_model.h"

#include <QWidget>

#include <memory>

class SalesController;

// One sale of the "/sales" page: invoice number, date, customer, labels and what is paid or
// due, with every action on the sale in its strip and its menu. Large windows (and medium ones)
// show SaleCardLarge in the card grid, small ones SaleCardMobile in one column; both carry the
// same actions, the large one's extras in a popup menu, the small one's in a sheet.
class SaleCardLarge : public QWidget
{
    Q_OBJECT
public:
    SaleCardLarge(SaleModel sale, SalesController *controller, QWidget *parent = nullptr);

    const SaleModel &sale() const { return *m_sale; }
    // Shows `sale` (and acts on it) as a card newly made for it would.
    bool refill(const SaleModel &sale);
    // The "more" menu's entries, in order.
    static QStringList menuTitles();
    void openMenu();

private:
    // Shared with the strip's buttons, which act on the sale shown at the time of the tap.
    std::shared_ptr<SaleModel> m_sale;
    SalesController *m_controller;
    QWidget *m_more = nullptr;
};

class SaleCardMobile : public QWidget
{
    Q_OBJECT
public:
    SaleCardMobile(SaleModel sale, SalesController *controller, QWidget *parent = nullptr);

    const SaleModel &sale() const { return *m_sale; }
    // Shows `sale` (and acts on it) as a card newly made for it would.
    bool refill(const SaleModel &sale);
    static QStringList sheetTitles();
    void openSheet();

private:
    // Shared with the strip's buttons, which act on the sale shown at the time of the tap.
    std::shared_ptr<SaleModel> m_sale;
    SalesController *m_controller;
};

namespace sale_cards {
// Refills a sale's card of either size with `sale`; false for any other widget.
bool refillCard(QWidget *card, const SaleModel &sale);
} // namespace sale_cards
