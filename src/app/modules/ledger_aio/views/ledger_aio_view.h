#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomText;
class LedgerAioController;
class QVBoxLayout;

// The page of "/ledger-aio": the large layout from 768 logical pixels, the small one below.
QWidget *ledgerAioPage();

// Both layouts: the period (a panel on a large window, a sheet on a small one), a card per entry
// of the page shown, and the pager. The small layout shows the small cards.
class LedgerAioView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LedgerAioView(bool small, QWidget *parent = nullptr);

    CustomText *pageText() const { return m_pageText; }
    QWidget *cards() const { return m_cards; }
    CustomText *rangeText() const { return m_range; }
    void openFilter();

private:
    void showEntries();

    QPointer<LedgerAioController> m_controller;
    bool m_small;
    QWidget *m_cards = nullptr;
    QVBoxLayout *m_cardList = nullptr;
    CustomText *m_pageText = nullptr;
    CustomText *m_range = nullptr;
};

class LedgerAioLargeScreenView : public LedgerAioView
{
    Q_OBJECT
public:
    explicit LedgerAioLargeScreenView(QWidget *parent = nullptr)
        : LedgerAioView(false, parent)
    {}
};

class LedgerAioMobileScreenView : public LedgerAioView
{
    Q_OBJECT
public:
    explicit LedgerAioMobileScreenView(QWidget *parent = nullptr)
        : LedgerAioView(true, parent)
    {}
};
