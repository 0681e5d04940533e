#pragma once

#include "app/data/models/sale_model.h"

#include <QWidget>

class DraftSalesController;

// One draft of "/draft-sales": its day, number ("N/A" before the server numbers it), customer,
// labels and what is paid or due, with print (a long press: the print dialog), carry on at the
// point of sale, delete and "more" in its strip; the view control is shown dimmed, as a draft
// has no page of its own. The large card (two a row from 768) opens a menu, the small one (one a
// row below) a sheet of the same actions in its own words and order.
class DraftCard : public QWidget
{
    Q_OBJECT
public:
    const SaleModel &sale() const { return m_sale; }
    // The entries of the large card's menu and of the small card's sheet, in order.
    static QStringList menuTitles(bool small);
    void openMenu();

protected:
    DraftCard(SaleModel sale, DraftSalesController *controller, bool small, QWidget *parent);

private:
    SaleModel m_sale;
    DraftSalesController *m_controller;
    bool m_small;
    QWidget *m_more = nullptr;
};

class DraftCardLarge : public DraftCard
{
    Q_OBJECT
public:
    DraftCardLarge(SaleModel sale, DraftSalesController *controller, QWidget *parent = nullptr)
        : DraftCard(std::move(sale), controller, false, parent)
    {}
};

class DraftCardMobile : public DraftCard
{
    Q_OBJECT
public:
    DraftCardMobile(SaleModel sale, DraftSalesController *controller, QWidget *parent = nullptr)
        : DraftCard(std::move(sale), controller, true, parent)
    {}
};
