#pragma once

#include "app/widgets/screen_base.h"

class CardListBinding;

// "/sales": the page of sales as cards (three a row from 1366, two from 768, one small card a
// row below), the pager under them, "Refresh" and "Filter" in the title bar.
class SalesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit SalesView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards;
};
