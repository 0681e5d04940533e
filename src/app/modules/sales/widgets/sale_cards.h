#pragma once

#include "app/data/models/sale_model.h"

#include <QWidget>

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

    const SaleModel &sale() const { return m_sale; }
    // The "more" menu's entries, in order.
    static QStringList menuTitles();
    void openMenu();

private:
    SaleModel m_sale;
    SalesController *m_controller;
    QWidget *m_more = nullptr;
};

class SaleCardMobile : public QWidget
{
    Q_OBJECT
public:
    SaleCardMobile(SaleModel sale, SalesController *controller, QWidget *parent = nullptr);

    const SaleModel &sale() const { return m_sale; }
    static QStringList sheetTitles();
    void openSheet();

private:
    SaleModel m_sale;
    SalesController *m_controller;
};
