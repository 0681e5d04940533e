#include "app/modules/repairs/views/repairs_view.h"

#include "app/helpers/custom_field_helper.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/jobs_list_tabs_settings.h"
#include "app/modules/repairs/views/repair_dashboard.h"
#include "app/modules/repairs/widgets/job_sheet_cards.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/Repair/devicemodel_dropdown_search.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/user_dropdown_search.h"

#include <QHBoxLayout>
#include <QScrollArea>

using namespace Qt::StringLiterals;

RepairsView::RepairsView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"repairsView"_s);
    auto *c = controller<RepairsController>();
    m_controller = c;
    setTitle(c->getJobSheetLabel());
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The bar's search: Enter looks the text up among every tab's sheets.
    auto *filterIcon = new RoundedIconButton({.icon = optionIconAsset(u"filter"_s),
                                              .iconColor = ThemeHelper::roles().muted,
                                              .bgColor = Qt::transparent,
                                              .splashColor = ThemeHelper::roles().primaryTint20,
                                              .onTap = [this] { openFilterMenuHandler(); },
                                              .iconSize = 16,
                                              .padding = 4});
    filterIcon->setObjectName(u"searchFilter"_s);
    filterIcon->setAccessibleName(u"Filter"_s);
    CustomInputFormFieldOptions search;
    search.hintText = c->globalSearchController.hint();
    search.textAlign = Qt::AlignLeft;
    search.maxLine = 1;
    search.required = false;
    search.suffix = filterIcon;
    search.onChanged = [c](const QString &text) { c->globalSearchController = text; };
    search.onFieldSubmitted = [c](const QString &text) {
        c->globalSearchController = text;
        c->selectedSection = 1;
        c->selectedPageIndex = 1;
        c->getJobsheetsHandler(false, true);
    };
    m_search = new CustomInputFormField(search);
    m_search->setObjectName(u"repairsSearch"_s);
    m_search->setMaximumWidth(520);

    m_tabsScroll = new QScrollArea;
    m_tabsScroll->setObjectName(u"jobSheetTabs"_s);
    m_tabsScroll->setFrameShape(QFrame::NoFrame);
    m_tabsScroll->setWidgetResizable(false);
    m_tabsScroll->setAlignment(Qt::AlignCenter);
    m_tabsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tabsScroll->viewport()->setAutoFillBackground(false);
    m_tabsScroll->setAutoFillBackground(false);

    auto *filter = new RoundedIconButton({.icon = optionIconAsset(u"filter"_s),
                                          .iconColor = ThemeHelper::roles().onPrimary,
                                          .bgColor = ThemeHelper::roles().primary,
                                          .splashColor = ThemeHelper::roles().primaryTint40,
                                          .onTap = [this] { openFilterMenuHandler(); },
                                          .iconSize = 18,
                                          .padding = 8});
    filter->setObjectName(u"filterButton"_s);
    filter->setAccessibleName(u"Filter"_s);
    filter->setToolTip(u"Filter"_s);
    m_filter = filter;
    CustomText::Style badgeStyle = CustomText::style(11, 600, Qt::AlignCenter, 1);
    badgeStyle.color = ThemeHelper::roles().onPrimary;
    m_badge = new CustomText(QString(), badgeStyle);
    m_badge->setObjectName(u"filterBadge"_s);

    auto *badgeHost = new QWidget;
    badgeHost->setObjectName(u"filterBadgeHost"_s);
    auto *badgeLayout = new QHBoxLayout(badgeHost);
    badgeLayout->setContentsMargins(4, 0, 4, 0);
    badgeLayout->addWidget(m_badge);
    badgeHost->setAutoFillBackground(true);
    QPalette badgePalette = badgeHost->palette();
    badgePalette.setColor(QPalette::Window, ThemeHelper::roles().danger);
    badgeHost->setPalette(badgePalette);
    badgeHost->setFixedHeight(18);
    badgeHost->setMinimumWidth(18);

    setHeader(ui::widget(ui::column({ui::row({ui::Item(m_search).grow(1)}, 8),
                                     ui::row({ui::Item(m_tabsScroll).grow(1), filter,
                                              ui::aligned(badgeHost, Qt::AlignTop)},
                                             8)},
                                    8),
                         {15, 8, 15, 4}));
    m_badge->parentWidget()->setVisible(false);

    addAction(u"Add New"_s, u"plus"_s, [] { PageStack::push(routes::addJobSheet); });
    const bool bundles =
        c->repairSettings.bundleEntry && c->repairSettings.bundleEntry->isEnabled.value_or(false);
    if (bundles)
        addAction(u"Add Bundle"_s, u"plus"_s, [] { PageStack::push(routes::addJobsheetBundle); });
    addAction(u"Spare Orders"_s, u"inventory"_s,
              [] { PageStack::push(routes::spareRequestManage); });
    addAction(u"Settings"_s, u"settings"_s, [this] { openSettingsMenu(); });

    m_cards = bindCards(this, &c->jobSheets,
                        CardMakers<JobSheetModel>{[c](const JobSheetModel &sheet, qsizetype) {
                                                      return new JobSheetCardV2(c, sheet, false);
                                                  },
                                                  [c](const JobSheetModel &sheet, qsizetype) {
                                                      return new JobSheetCardV2(c, sheet, true);
                                                  }},
                        {.refresh = [c] { c->getJobsheetsHandler(); }});

    connect(&c->jobsheetsQuickAccessTabsList, &RxBase::changed, this, &RepairsView::showTabs);
    connect(&c->selectedTabIndex, &RxBase::changed, this, [this] {
        if (m_tabs && m_controller)
            m_tabs->setValue(m_controller->jobsheetsQuickAccessTabsList().value(
                m_controller->selectedTabIndex()));
    });
    connect(&c->filterCount, &RxBase::changed, this, &RepairsView::showBadge);
    showTabs();
    showBadge();
}

QString RepairsView::badgeText() const
{
    return m_badge && m_badge->parentWidget()->isVisibleTo(this) ? m_badge->text() : QString();
}

void RepairsView::showTabs()
{
    if (!m_controller)
        return;
    delete m_tabsScroll->takeWidget();
    const QStringList tabs = m_controller->jobsheetsQuickAccessTabsList();
    QPointer<RepairsController> c = m_controller;
    m_tabs = new CustomToggleButtons(
        tabs, tabs.value(m_controller->selectedTabIndex()),
        [c, tabs](const QString &tab) {
            if (c)
                c->selectTab(int(tabs.indexOf(tab)));
        },
        int(tabs.size()) * 118);
    m_tabs->setObjectName(u"quickAccessTabs"_s);
    // A narrow window scrolls the tabs sideways rather than squeezing their names.
    m_tabsScroll->setWidget(m_tabs);
    m_tabsScroll->setMinimumHeight(m_tabs->sizeHint().height() + 6);
}

void RepairsView::showBadge()
{
    if (!m_controller)
        return;
    const int count = m_controller->filterCount();
    m_badge->setText(count > 0 ? QString::number(count) : QString());
    m_badge->parentWidget()->setVisible(count > 0);
}

CustomDialogue *RepairsView::openFilterMenuHandler()
{
    RepairsController *c = m_controller;
    if (!c)
        return nullptr;
    bindPicker<CustomerDropDownSearch>(c->customerFilter,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    bindPeriod(c->created);
    bindPeriod(c->statusDate);
    bindPicker<DeviceDropDownSearch>(c->deviceFilter, PickerOptions{}, false);
    // The model search is narrowed by the device chosen when the panel opened.
    const auto &pickedDevice = c->deviceFilter();
    const QString device = pickedDevice ? pickedDevice->id.value_or(QString()) : QString();
    bindPicker<DeviceModelDropDownSearch>(c->deviceModelFilter, api::Query{{u"device"_s, device}},
                                          true);
    bindPicker<UserDropDownSearch>(c->servicerFilter,
                                   job_sheet_query::staff([](const UserModel &u) {
                                       return u.isServiceStaff.value_or(false);
                                   }));
    bindPicker<UserDropDownSearch>(c->addedByFilter, job_sheet_query::staff(nullptr));
    bindPicker<UserDropDownSearch>(c->advisorFilter, job_sheet_query::staff([](const UserModel &u) {
                                       return u.isServiceAdvisor.value_or(false);
                                   }));
    c->generateDataLine();
    QList<QWidget *> below;
    const QList<CustomFieldWidgetModel> fields = c->filterableCustomFields();
    for (const CustomFieldWidgetModel &field : fields) {
        // The input brings its own caption.
        below.append(getCustomFieldWidgetForm(field, &c->customFieldFilters, false));
    }
    QPointer<RepairsController> guarded(c);
    return openFilterPanel(
        c->filterForm(),
        [guarded] {
            if (guarded)
                guarded->filterHandler(false);
        },
        [guarded] {
            if (!guarded)
                return;
            guarded->filterHandler(true);
            guarded->getJobsheetsHandler();
        },
        this, below);
}

CustomDialogue *RepairsView::openTabSettings()
{
    return openJobsListTabSettings(m_controller, this);
}

void RepairsView::openSettingsMenu()
{
    QPointer<RepairsView> self(this);
    QList<MenuOption> options{
        {u"Job Sheets List Tabs"_s, u"settings"_s, [this] { openTabSettings(); }},
        // The device dialogs the job-sheet entry opens, offered here for a device or model to
        // be added before any sheet names it.
        {u"Add New Device"_s, u"plus"_s,
         [self] {
             if (auto *devices = self ? self->controller<AddDevicesController>() : nullptr)
                 devices->addDevice(self);
         }},
        {u"Add New Device Model"_s, u"plus"_s, [self] {
             if (auto *models = self ? self->controller<AddModelController>() : nullptr)
                 models->addNewModel(self);
         }}};
    QWidget *anchor = smallActionButton(u"Settings"_s);
    if (width() < 768)
        openOptionSheet(this, options);
    else
        openOptionMenu(anchor ? anchor : this, options);
}
