#include "app/modules/orders/views/kot_view.h"

#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/widgets/kot_cards.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/screen_layouts.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QBoxLayout *kotTabs(OrdersController *c, int width, QWidget *context)
{
    auto *row = ui::row({}, ui::space::normal);
    QList<QPointer<MainTabButton>> buttons;
    const QStringList titles{u"Ongoing"_s, u"Past"_s};
    for (int i = 0; i < titles.size(); ++i) {
        auto *tab = new MainTabButton({.title = titles.at(i),
                                       .isSelected = c->selectedKotTab() == i,
                                       .height = 40,
                                       .width = width,
                                       .fontSize = 14,
                                       .isFirst = true,
                                       .isLast = true});
        tab->setObjectName(u"kotTab"_s + titles.at(i));
        QObject::connect(tab, &QAbstractButton::clicked, context,
                         [c, i] { c->kotFilterHandle(i); });
        buttons.append(tab);
        row->addWidget(tab);
    }
    QObject::connect(&c->selectedKotTab, &RxBase::changed, context, [c, buttons] {
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i))
                buttons.at(i)->setSelected(c->selectedKotTab() == i);
        }
    });
    return row;
}

QWidget *largeKotHeader(OrdersController *c, QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *search = new CustomInputFormField(
        {.initialValue = c->kotSearchController(),
         .hintText = c->kotSearchController.hint(),
         .textAlign = Qt::AlignLeft,
         .maxLine = 1,
         .onChanged = [c](const QString &text) { c->kotSearchController = text; }});
    search->setObjectName(u"kotSearch"_s);
    search->setFixedWidth(300);
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options look;
    look.title = u"Search"_s;
    look.showBorder = false;
    auto *find = new IconButtonTo(
        roles.primary, roles.onPrimary, roles.onPrimary, [c] { c->searchKotHandler(); }, look);
    find->setObjectName(u"kotSearchButton"_s);
    find->setFixedHeight(40);
    auto *row = kotTabs(c, 150, header);
    ui::addItems(row, {ui::stretch(), search, find});
    ui::setLayout(header, row, {0, 0, 0, 4});
    return header;
}

QWidget *smallKotHeader(OrdersController *c, QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *row = kotTabs(c, 100, header);
    row->addStretch(1);
    ui::setLayout(header, row, {0, 0, 0, 4});
    return header;
}

} // namespace

KotView::KotView(QWidget *parent)
    : ScreenBase(u"Kot"_s, parent)
{
    setObjectName(u"kotView"_s);
    setTitleBarVisible(false);
    auto *c = controller<OrdersController>();
    setHeader(screenLayouts([c](QWidget *parent) { return largeKotHeader(c, parent); },
                            [c](QWidget *parent) { return smallKotHeader(c, parent); }));
    m_cards = bindCards(
        this, &c->kots,
        CardMakers<KotModel>{
            [c](const KotModel &kot, qsizetype) { return new KotDetailsCard(kot, c); },
            [c](const KotModel &kot, qsizetype) { return new KotDetailsCardSmall(kot, c); },
            &KotDetailsCard::shapeOf},
        {.refresh = [c] { c->refreshHandler(); }, .largeColumns = 4, .mediumColumns = 2});
}
