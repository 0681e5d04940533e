#include "app/modules/pos_v2/widgets/payments/payment_lines.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLayoutItem>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

IconButtonV2 *paymentIconButton(const QString &icon, const QColor &ink)
{
    IconButtonV2::Options o;
    o.icon = icon;
    o.iconsize = 20;
    o.showBorder = false;
    o.horizontalPadding = 4;
    o.verticalPadding = 4;
    return new IconButtonTo(QColor(Qt::transparent), ink, ink, {}, o);
}

} // namespace

PaymentLines::PaymentLines(PosV2Controller &controller, bool isMobile, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_isMobile(isMobile)
{
    setObjectName(u"paymentLines"_s);
    auto *rows = new QWidget;
    m_list = ui::column({}, 0);
    ui::setLayout(rows, m_list, {8, 4, 8, 4});
    auto *box = ui::bordered(ui::scrolling(rows));

    auto *column = ui::column({new CustomText(u"Payment Lines"_s, CustomText::style(15, 600)),
                               ui::gap(ui::space::tight), ui::Item(box).grow(1)},
                              0);
    if (!isMobile) {
        // The clear-all button stands under the list and does nothing yet: clearing every
        // payment at once is left to removing them one by one.
        m_clearAll = paymentIconButton(u":/assets/icons/delete.svg"_s, ThemeHelper::roles().muted);
        m_clearAll->setObjectName(u"clearAllPayments"_s);
        ui::addItems(column, {ui::aligned(m_clearAll, Qt::AlignRight)});
    }
    ui::setLayout(this, column);
    rx::observe(this, {&controller.paymentLines}, &PaymentLines::showLines);
    showLines();
}

void PaymentLines::showLines()
{
    if (!m_controller)
        return;
    while (QLayoutItem *item = m_list->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_rows.clear();
    const int size = m_isMobile ? 13 : 16;
    const QColor orange = ThemeHelper::roles().warning;
    const QList<TransactionModel> &lines = m_controller->paymentLines();
    for (qsizetype position = 0; position < lines.size(); ++position) {
        const TransactionModel &line = lines[position];
        Row row;
        row.name = new CustomText(line.name.value_or(QString()), CustomText::style(size, 500));
        row.amount = new CustomText(formatting::amount(line.amount.value_or(0)),
                                    CustomText::style(size, 600, Qt::AlignRight));
        row.remove = paymentIconButton(u":/assets/icons/close.svg"_s, orange);
        QPointer<PosV2Controller> owner = m_controller;
        connect(row.remove, &IconButtonV2::tapped, this, [owner, position] {
            if (owner)
                owner->removePaymentLineHandler(position);
        });
        if (position > 0)
            ui::addItems(m_list, {ui::divider()});
        ui::addItems(m_list,
                     {ui::widget(ui::row({ui::Item(row.name).grow(1), row.amount, row.remove}),
                                 {0, 6, 0, 6})});
        m_rows.append(row);
    }
    m_list->addStretch(1);
}
