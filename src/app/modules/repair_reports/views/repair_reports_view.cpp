#include "app/modules/repair_reports/views/repair_reports_view.h"

#include "app/helpers/custom_field_helper.h"
#include "app/modules/repair_reports/controllers/repair_reports_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/Repair/devicemodel_dropdown_search.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/form_view.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/user_dropdown_search.h"

using namespace Qt::StringLiterals;

RepairReportsView::RepairReportsView(QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_table(new RecordGrid<JobSheetModel>(RepairReportsController::columns(), this))
{
    setObjectName(u"repairReportsView"_s);
    auto *c = controller<RepairReportsController>();
    m_controller = c;
    setTitle(c->title());
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); });
    // The server reads the report's filters from the panel; the grid's sort and filter row
    // order and narrow the page on screen, and are never sent.
    m_binding =
        bindList(this, m_table, &c->jobSheets,
                 {.title = u"Repair"_s,
                  .paging = {.keepsPage = true,
                             .writes = [](const grid::GridPageRequest &) { return api::Query{}; },
                             .withinPage = true}});
    // Styled before its filter row is made, the row's fields take the titles' font (as a
    // report's do: ReportFrameView::attach).
    m_table->view()->ensurePolished();
    m_table->setFilterRowVisible(true);
    m_table->onAction(u"jobSheet"_s, this, &RepairReportsController::openJobSheet);
    m_table->onAction(u"invoice"_s, this, &RepairReportsController::openInvoice);
    setDefaultFocus(m_table->view());
}

CustomDialogue *RepairReportsView::openFilterMenuHandler()
{
    RepairReportsController *c = m_controller;
    if (!c)
        return nullptr;
    bindPicker<CustomerDropDownSearch>(c->customer,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    bindPeriod(c->created);
    bindPeriod(c->statusDate);
    bindPicker<DeviceDropDownSearch>(c->device, PickerOptions{}, false);
    // The model search is narrowed by the device chosen when the panel opened.
    const auto &pickedDevice = c->device();
    const QString device = pickedDevice ? pickedDevice->id.value_or(QString()) : QString();
    bindPicker<DeviceModelDropDownSearch>(c->deviceModel, api::Query{{u"device"_s, device}}, true);
    bindPicker<UserDropDownSearch>(c->servicer, job_sheet_query::staff([](const UserModel &u) {
                                       return u.isServiceStaff.value_or(false);
                                   }));
    bindPicker<UserDropDownSearch>(c->addedBy, job_sheet_query::staff(nullptr));
    bindPicker<UserDropDownSearch>(c->advisor, job_sheet_query::staff([](const UserModel &u) {
                                       return u.isServiceAdvisor.value_or(false);
                                   }));
    c->generateDataLine();
    // The panel's fields in their groups, a divider between groups, and "OR" between the status
    // type and the status, which are offered as alternatives.
    const auto part = [](const FormGroup &group) {
        auto *form = new FormView(group);
        form->setMaxColumns(1);
        return form;
    };
    CustomText::Style orStyle = CustomText::style(13, 500, Qt::AlignCenter);
    orStyle.color = ThemeHelper::roles().warning;
    auto *orText = new CustomText(u"OR"_s, orStyle);
    orText->setObjectName(u"reportStatusOr"_s);
    QList<QWidget *> below{ui::divider(), part({c->device, c->deviceModel}),
                           ui::divider(), part({c->typeController}),
                           orText,        part({c->statusController, c->statusDate}),
                           ui::divider(), part({c->servicer, c->addedBy, c->advisor}),
                           ui::divider()};
    for (const CustomFieldWidgetModel &field : c->filterableCustomFields()) {
        below.append(getCustomFieldWidgetForm(field, &c->dataLines, false));
    }
    // Room under the last control, so that it scrolls clear of the buttons.
    auto *room = new QWidget;
    room->setFixedHeight(300);
    below.append(room);
    QPointer<RepairReportsController> guarded(c);
    return openFilterPanel(
        FormGroup{c->searchController, c->customer, c->created},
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
