#pragma once

#include "app/data/models/sale_model.h"

#include <QWidget>

class SaleReturnsController;

// One return of "/sale-returns": its day, number, customer, labels and what is paid or due, with
// view, print (a long press: the print dialog), edit, delete and "more" in its strip. The large
// card (two a row from 768) opens the menu of six entries, the small one (one a row below) the
// sheet of the same six.
class ReturnCard : public QWidget
{
    Q_OBJECT
public:
    const SaleModel &sale() const { return m_sale; }
    // The menu's and the sheet's entries, in order.
    static QStringList menuTitles();
    void openMenu();

protected:
    ReturnCard(SaleModel sale, SaleReturnsController *controller, bool small, QWidget *parent);

private:
    SaleModel m_sale;
    SaleReturnsController *m_controller;
    bool m_small;
    QWidget *m_more = nullptr;
};

class ReturnCardLarge : public ReturnCard
{
    Q_OBJECT
public:
    ReturnCardLarge(SaleModel sale, SaleReturnsController *controller, QWidget *parent = nullptr)
        : ReturnCard(std::move(sale), controller, false, parent)
    {}
};

class ReturnCardMobile : public ReturnCard
{
    Q_OBJECT
public:
    ReturnCardMobile(SaleModel sale, SaleReturnsController *controller, QWidget *parent = nullptr)
        : ReturnCard(std::move(sale), controller, true, parent)
    {}
};
