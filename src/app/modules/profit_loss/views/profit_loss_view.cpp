#include "app/modules/profit_loss/views/profit_loss_view.h"

using namespace Qt::StringLiterals;

ProfitLossView::ProfitLossView(QWidget *parent)
    : ScreenBase(u"Profit and Loss"_s, parent)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBody(new QWidget);
}
