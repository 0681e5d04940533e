#include "app/modules/spare_request_manage/views/spare_request_manage_small_view.h"

#include "app/helpers/repair_helpers.h"
#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/modules/spare_request_manage/views/spare_request_manage_view.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/panel_parts.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CustomText *label(const QString &text, int size, int weight, const QColor &colour = {})
{
    CustomText::Style style = CustomText::style(size, weight);
    if (colour.isValid())
        style.color = colour;
    return new CustomText(text, style);
}

QString nameOr(const std::optional<UserModel> &user)
{
    return user && user->name ? *user->name : u"N/A"_s;
}

QWidget *infoRow(const QString &caption, const QString &value)
{
    auto *row = ui::row({}, 6);
    auto *c = label(caption, 12, 400, ThemeHelper::roles().muted);
    c->setFixedWidth(90);
    row->addWidget(c);
    row->addWidget(label(u":"_s, 12, 400, ThemeHelper::roles().muted));
    row->addWidget(label(value, 12, 500), 1);
    return ui::widget(row);
}

} // namespace

SpareRequestManageSmallView::SpareRequestManageSmallView(QWidget *parent)
    : ScreenBase(u"Spare Orders"_s, parent)
    , m_cards(new QVBoxLayout)
    , m_pager(new PaginationWidgetV2)
{
    setObjectName(u"spareRequestManageSmall"_s);
    auto *c = controller<SpareRequestManageController>();
    m_controller = c;
    const QPointer<SpareRequestManageController> held(c);
    setHeader(ui::widget(ui::column({spareStatusTabs(c, this, &m_tabs)}), {12, 8, 12, 4}));
    bindSpareFilters(c);
    addAction(u"Filter"_s, u"filter"_s, [this, held] {
        if (held)
            openFilterPanel(held->filter, this);
    });
    connect(this, &ScreenBase::refreshRequested, this, [held] {
        if (held)
            held->getData();
    });

    auto *cards = new QWidget;
    cards->setObjectName(u"spareRequestCards"_s);
    m_cards->setContentsMargins(12, 8, 12, 8);
    m_cards->setSpacing(ui::space::normal);
    cards->setLayout(m_cards);
    m_pager->setObjectName(u"spareRequestPager"_s);
    connect(m_pager, &PaginationWidgetV2::pageChange, this, [held](int page, int size) {
        if (held)
            held->getDataPagination(page, size);
    });
    auto *body = new QWidget;
    QWidget *scroll = ui::scrolling(cards);
    ui::setLayout(body, ui::column({ui::Item(scroll).grow(1), m_pager}, 0));
    setBody(body);

    rx::observe(this, {&c->spareRequestList, &c->pageIndex, &c->pageSize}, [this] { showCards(); });
    connect(&c->spareRequestList.isLoading, &RxBase::changed, this, [this] { showCards(); });
    showCards();
}

void SpareRequestManageSmallView::showCards()
{
    SpareRequestManageController *c = m_controller;
    if (!c)
        return;
    const api::RecordList<SpareRequestModel> &list = c->spareRequestList;
    if (list.isLoading() && !list.hasLoaded()) {
        showLoading();
        return;
    }
    if (list.error() && list.isEmpty()) {
        showError(u"Spare Orders Fetching Failed"_s);
        return;
    }
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<SpareRequestModel> page = c->spareRequests();
    if (list.isEmpty()) {
        showEmpty();
    } else {
        showContent();
    }
    const QPointer<SpareRequestManageController> held(c);
    const QPointer<SpareRequestManageSmallView> self(this);
    for (const SpareRequestModel &r : page) {
        auto *card = new QFrame;
        setThemeRole(card, u"card"_s);
        card->setObjectName(u"spareRequestCard"_s);
        auto *column = ui::column({}, 6);
        auto *top = ui::row({}, 6);
        auto *facts = ui::column({}, 2);
        facts->addWidget(label(u"Job No: "_s + r.jobSheetNo.value_or(QString()), 13, 700));
        facts->addWidget(label(u"Date: "_s + (r.date && r.date->isValid()
                                                  ? r.date->dateTime().toString(u"dd-MM-yyyy"_s)
                                                  : u"N/A"_s),
                               12, 400, ThemeHelper::roles().muted));
        top->addLayout(facts, 1);
        const QString status = r.status.value_or(QString());
        const QColor tone = status == u"Received By Technician"_s
                                ? ThemeHelper::roles().primary
                                : RepairHelpers().getSpareStatusColor(status);
        QColor fill = tone;
        fill.setAlphaF(0.1);
        auto *chip = ui::roundedFill([fill] { return fill; }, 6);
        ui::setLayout(chip, ui::row({label(status, 12, 500, tone)}), {8, 4, 8, 4});
        top->addWidget(chip, 0, Qt::AlignTop);
        column->addLayout(top);
        column->addWidget(
            infoRow(u"Spare Name"_s, r.item ? r.item->name.value_or(QString()) : QString()));
        column->addWidget(infoRow(u"Technician"_s, nameOr(r.servicer)));
        column->addWidget(infoRow(u"Advisor"_s, nameOr(r.advisor)));
        auto *buttons = ui::row({}, 6);
        buttons->addStretch(1);
        for (const SpareRequestManageController::Action &a :
             SpareRequestManageController::actionsFor(r)) {
            IconButtonV2::Options o;
            o.title = a.caption;
            o.bgColor = SpareRequestManageController::colourOf(a);
            o.titleColor = ThemeHelper::roles().onPrimary;
            o.showBorder = false;
            o.onTap = [held, self, r, status = a.status] {
                if (held)
                    held->sparePartsStatusUpdateHandler(r, status, self);
            };
            auto *button = new IconButtonV2(o);
            button->setObjectName(u"spareRequestAction"_s);
            buttons->addWidget(button);
        }
        column->addLayout(buttons);
        ui::setLayout(card, column, {12, 10, 12, 10});
        m_cards->addWidget(card);
    }
    m_cards->addStretch(1);
    m_pager->setValues({.from = list.isEmpty() ? 0 : c->itemStartCount(),
                        .to = c->itemEndCount(),
                        .totalDocs = list.size(),
                        .currentPage = c->pageIndex(),
                        .limit = QString::number(c->pageSize()),
                        .totalPages = c->totalPageCount()});
}
