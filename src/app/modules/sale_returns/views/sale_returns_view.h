#pragma once

#include "app/widgets/screen_base.h"

class CardListBinding;

// "/sale-returns": the page of returns as cards (two a row from 768, one small card a row
// below), the pager under them, "Refresh", "Filter" and, on a large window, "Add New" in the
// title bar.
class SaleReturnsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SaleReturnsView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards;
};
