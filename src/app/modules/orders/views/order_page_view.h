#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class CardListBinding;
class CustomText;

// The board's orders page: the five tabs, the number of orders on the page ("Total Orders: "),
// the orders as cards over the pager. A user who may see only their own orders sees only the
// cards of the orders they took or serve, while the count is the page's.
class OrderPageView : public ScreenBase
{
    Q_OBJECT
public:
    explicit OrderPageView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards = nullptr;
};
