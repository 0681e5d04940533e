#include "app/modules/repair_bundle_details/views/repair_bundle_details_view.h"

#include "app/core/container.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_bundle_details/controllers/repair_bundle_details_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/widgets/job_sheet_cards.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

RepairsController *repairs()
{
    return Container::isRegistered<RepairsController>() ? Container::find<RepairsController>()
                                                        : nullptr;
}

// A caption over its value.
QWidget *pair(const QString &caption, const QString &value)
{
    CustomText::Style grey = CustomText::style(13, 400);
    grey.color = ThemeHelper::roles().muted;
    auto *box = new QWidget;
    auto *shown = new CustomText(value, CustomText::style(15, 500), box);
    shown->setObjectName(u"value:"_s + caption);
    ui::setLayout(box, ui::column({new CustomText(caption, grey, box), shown}, 4));
    return box;
}

} // namespace

RepairBundleDetailsLargeScreenView::RepairBundleDetailsLargeScreenView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"repairBundleDetails"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RepairsController *r = repairs();
    setTitle((r ? r->getJobSheetLabel() : u"Job Sheet"_s) + u" Bundle Details"_s);
    m_c = controller<RepairBundleDetailsController>();
    if (!m_c)
        return;
    const QPointer<RepairBundleDetailsController> c = m_c;
    addAction(u"Preview PDF"_s, u"pdf"_s, [c] {
        if (c && c->bundle())
            PrintJobSheetBundle(*c->bundle());
    });
    connect(&m_c->bundle, &RxBase::changed, this, [this] { showBundle(); });
    connect(&m_c->isLoading, &RxBase::changed, this, [this] { showBundle(); });
    showBundle();
}

void RepairBundleDetailsLargeScreenView::showBundle()
{
    if (!m_c)
        return;
    if (m_c->isLoading()) {
        showLoading();
        return;
    }
    setActionShown(u"Preview PDF"_s, m_c->bundle().has_value());
    if (!m_c->bundle()) {
        showEmpty();
        return;
    }
    const JobSheetBundleModel &bundle = *m_c->bundle();
    auto *card = new QWidget;
    card->setObjectName(u"bundleCard"_s);
    QString date;
    if (bundle.createdAt) {
        const QDateTime at = bundle.createdAt->toLocal().dateTime();
        date = at.toString(u"dd-MM-yyyy"_s) + u" ("_s + getDateTimeDuration(at) + u")"_s;
    }
    const QString addedBy = bundle.addedBy ? bundle.addedBy->name.value_or(QString()) : QString();
    const AccountModel customer = bundle.customer.value_or(AccountModel{});
    auto *sheets = new QWidget;
    auto *grid = new QGridLayout(sheets);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    RepairsController *r = repairs();
    for (int i = 0; i < bundle.itemLines.size(); ++i) {
        auto *sheet = ui::bordered(new JobSheetCardV2(r, bundle.itemLines.at(i), true));
        sheet->setObjectName(u"bundleSheet"_s);
        grid->addWidget(sheet, i / 2, i % 2);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto *number = new CustomText(u"Job Sheet Bundle No: "_s + bundle.bundleNo.value_or(QString()),
                                  CustomText::style(20, 600), card);
    number->setObjectName(u"bundleNo"_s);
    ui::setLayout(
        card,
        ui::column(
            {number,
             ui::row({ui::Item(pair(u"Added By:"_s, addedBy)).grow(1),
                      ui::Item(pair(u"Service Type:"_s, bundle.serviceType.value_or(QString())))
                          .grow(1),
                      ui::Item(pair(u"Date:"_s, date)).grow(1)}),
             ui::divider(),
             ui::row(
                 {ui::Item(pair(u"Customer Name:"_s, customer.name.value_or(QString()))).grow(1),
                  ui::Item(pair(u"Customer Phone Number:"_s,
                                customer.phone ? QString::number(*customer.phone) : QString()))
                      .grow(1),
                  ui::stretch(1)}),
             ui::divider(), new CustomText(u"Job Sheets:"_s, CustomText::style(15, 600), card),
             sheets},
            14),
        {20, 20, 20, 20});
    auto *content = new QWidget;
    ui::setLayout(content, ui::column({ui::bordered(card), ui::stretch()}), {20, 20, 20, 20});
    setBody(ui::scrolling(content));
    showContent();
}
