#include "app/modules/spare_request_manage/views/spare_request_manage_view.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/user_dropdown_search.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

QWidget *spareStatusTabs(SpareRequestManageController *c, QWidget *owner,
                         CustomToggleButtons **tabsOut)
{
    // The tabs scroll sideways on a narrow window rather than squeezing their names.
    const QStringList tabs = SpareRequestManageController::statusList;
    const QPointer<SpareRequestManageController> held(c);
    auto *toggles = new CustomToggleButtons(
        tabs, tabs.value(c->selectedStatusIndex()),
        [held, tabs](const QString &tab) {
            if (held)
                held->selectStatus(int(tabs.indexOf(tab)));
        },
        int(tabs.size()) * 148);
    toggles->setObjectName(u"spareStatusTabs"_s);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"spareStatusTabsScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(toggles);
    scroll->setMinimumHeight(toggles->sizeHint().height() + 6);
    QObject::connect(&c->selectedStatusIndex, &RxBase::changed, owner, [toggles, held] {
        if (held)
            toggles->setValue(
                SpareRequestManageController::statusList.value(held->selectedStatusIndex()));
    });
    *tabsOut = toggles;
    return scroll;
}

void bindSpareFilters(SpareRequestManageController *c)
{
    const UserListSource *users = provided::find<UserListSource>();
    bindPicker<ProductDropDownSearch>(c->spare, PickerOptions{.hintText = u"Search Spare"_s});
    bindPicker<UserDropDownSearch>(c->servicer, users ? users->activeUsers() : QList<UserModel>{},
                                   PickerOptions{.hintText = u"Select Servicer"_s});
    bindPicker<UserDropDownSearch>(c->advisor,
                                   users ? users->serviceAdvisors() : QList<UserModel>{},
                                   PickerOptions{.hintText = u"Select Advisor"_s});
    bindPeriod(c->period);
}

SpareRequestManageView::SpareRequestManageView(QWidget *parent)
    : ScreenBase(u"Spare Orders"_s, parent)
    , m_grid(new RecordGrid<SpareRequestModel>(SpareRequestManageController::columns()))
{
    setObjectName(u"spareRequestManage"_s);
    auto *c = controller<SpareRequestManageController>();
    m_controller = c;
    m_grid->setObjectName(u"spareRequestGrid"_s);

    const QPointer<SpareRequestManageController> held(c);
    setHeader(ui::widget(ui::column({spareStatusTabs(c, this, &m_tabs)}), {15, 8, 15, 4}));

    bindSpareFilters(c);

    m_binding =
        bindList(this, m_grid, &c->spareRequestList, {.exports = false, .filter = &c->filter});
    const QPointer<SpareRequestManageView> self(this);
    for (const QString &key : SpareRequestManageController::actionKeys()) {
        // A move's key is the status it moves to; "Verify" and "View Logs" choose none.
        const bool isMove = SpareRequestManageController::statusList.contains(key);
        m_grid->onAction(key, this, [held, self, key, isMove](const SpareRequestModel &r) {
            if (held)
                held->sparePartsStatusUpdateHandler(
                    r, isMove ? std::optional<QString>(key) : std::nullopt, self);
        });
    }
}
