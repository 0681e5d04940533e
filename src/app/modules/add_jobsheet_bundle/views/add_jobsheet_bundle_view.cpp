#include "app/modules/add_jobsheet_bundle/views/add_jobsheet_bundle_view.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_job_sheet/controllers/repair_suggestion_search.h"
#include "app/modules/add_job_sheet/views/job_sheet_dialogs.h"
#include "app/modules/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/Repair/devicemodel_dropdown_search.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_beside.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/user_dropdown_search.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using C = AddJobsheetBundleController;

RepairsController *repairs()
{
    return Container::isRegistered<RepairsController>() ? Container::find<RepairsController>()
                                                        : nullptr;
}

QList<UserModel> users()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->userList()() : QList<UserModel>{};
}

QWidget *section(const QString &title, QWidget *body)
{
    RepairsController *r = repairs();
    CustomText::Style grey = CustomText::style(12, 400);
    grey.color = ThemeHelper::roles().muted;
    auto *box = new QWidget;
    ui::setLayout(
        box,
        ui::column({new CustomText(title, CustomText::style(16, 600), box),
                    new CustomText(u"Please Fill "_s + (r ? r->getRepairLabel() : u"Repair"_s) +
                                       u" Information, Required *"_s,
                                   grey, box),
                    body},
                   8),
        {16, 14, 16, 14});
    return ui::bordered(box);
}

job_sheet_dialogs::CustomerSearch customerSearch(C *c)
{
    return {.owner = c,
            .customers = &c->customers,
            .search = [c](const QString &text) { c->searchCustomersHandler(text); },
            .choose = [c](const AccountModel &account) { c->takeCustomer(account); }};
}

job_sheet_dialogs::SuggestionPick suggestionPick(C *c)
{
    return {.owner = c,
            .find = &matchingRepairSuggestions,
            .add = [c](const QString &type, const QString &title) {
                c->appendSuggestion(type, title);
            }};
}

// The suggestion dialog once the masters' lists are there (the first opening asks for them).
QCoro::Task<> openSuggestions(QPointer<C> c, QString type, QPointer<QWidget> context)
{
    if (!c)
        co_return;
    co_await c->loadSuggestions();
    if (c && context)
        job_sheet_dialogs::suggestions(suggestionPick(c), type, context);
}

// A field with its suggestion button beside it.
QWidget *withSuggestions(QWidget *field, IconButtonV2 *button)
{
    return ui::widget(ui::row({ui::Item(field).grow(1), ui::aligned(button, Qt::AlignTop)}, 4));
}

// A Rx text and its field kept together.
void bind(CustomInputFormField *field, Rx<QString> &value, QObject *context)
{
    QObject::connect(field, &CustomInputFormField::textChanged, context,
                     [&value](const QString &text) { value = text; });
    QObject::connect(&value, &RxBase::changed, field, [field, &value] {
        if (field->text() != value())
            field->setText(value());
    });
}

} // namespace

CustomInputFormField *AddJobsheetBundleLargeScreenView::field(const QString &hint, int lines)
{
    CustomInputFormFieldOptions options;
    options.hintText = hint;
    options.textAlign = Qt::AlignLeft;
    options.maxLine = lines;
    options.required = false;
    auto *input = new CustomInputFormField(options);
    input->setAccessibleName(hint);
    return input;
}

AddJobsheetBundleLargeScreenView::AddJobsheetBundleLargeScreenView(QWidget *parent)
    : ScreenBase(u"Add Jobsheet Bundle"_s, parent)
{
    setObjectName(u"addJobsheetBundle"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_c = controller<C>();
    const QPointer<C> c = m_c;
    if (!c)
        return;
    RepairsController *r = repairs();

    addAction(u"Search Customer"_s, u"search"_s, [this, c] {
        if (c)
            job_sheet_dialogs::searchCustomers(customerSearch(c), this);
    });
    addAction(u"Add Customer"_s, u"person_add"_s, [this, c] {
        addAccountDialog(
            u"sundry-debtors"_s,
            [c](std::optional<AccountModel> account) {
                if (c && account)
                    c->takeCustomer(*account);
            },
            this);
    });

    m_phone = field(u"Enter Phone"_s);
    m_phone->setObjectName(u"bundlePhone"_s);
    bind(m_phone, c->phoneController, this);
    auto *search = new QToolButton;
    search->setObjectName(u"phoneSearch"_s);
    search->setIcon(QIcon(u":/assets/icons/search.svg"_s));
    search->setAccessibleName(u"Search"_s);
    connect(search, &QToolButton::clicked, this, [c] {
        if (c)
            startTask(c->handlePhoneNumberSearch());
    });
    m_name = field(u"Enter Name"_s);
    m_name->setObjectName(u"bundleName"_s);
    bind(m_name, c->nameController, this);
    auto *service = new CustomDropDownList(
        u"Service type"_s,
        {{u"Carry in"_s, u"Carry in"_s},
         {u"Pick up"_s, u"Pick up"_s},
         {u"On site"_s, u"On site"_s}},
        [c](const QString &kind, QWidget *next) {
            if (c)
                c->jobSheet.update([&kind](JobSheetModel &line) { line.serviceType = kind; });
            if (next)
                next->setFocus();
        },
        {.initialvalue = u"Carry in"_s});
    service->setObjectName(u"bundleServiceType"_s);
    c->focusName = [this] { m_name->setFocus(); };
    c->focusService = [service] { service->setFocus(); };

    auto *device = new DeviceDropDownSearch;
    device->setObjectName(u"bundleDevice"_s);
    auto *model = new DeviceModelDropDownSearch(api::Query{}, false);
    service->setNextFocus(device);
    model->setObjectName(u"bundleModel"_s);
    device->onSelected([c, model](const RepairDeviceModel &chosen) {
        if (!c)
            return;
        c->chooseDevice(chosen);
        model->clearChosen();
        model->setEnabled(true);
    });
    model->onSelected([c](const RepairDeviceModelModel &chosen) {
        if (c)
            c->chooseModel(chosen);
    });
    m_serial = field(u"SN / IMEI"_s);
    bind(m_serial, c->serialNumberController, this);
    m_complaint = field(u"Complaints"_s, 3);
    bind(m_complaint, c->complaintController, this);
    m_condition = field(u"Condition"_s, 3);
    bind(m_condition, c->conditionController, this);
    const auto suggestionButton = [this, c](const QString &name, const QString &type) {
        return ui::besideButton(name, u":/assets/icons/plus.svg"_s,
                                [this, c, type] { startTask(openSuggestions(c, type, this)); });
    };
    QWidget *complaints =
        withSuggestions(m_complaint, suggestionButton(u"complaintSuggestions"_s, u"complaints"_s));
    QWidget *conditions =
        withSuggestions(m_condition, suggestionButton(u"conditionSuggestions"_s, u"conditions"_s));
    auto *servicer = new UserDropDownSearch(users());
    servicer->setObjectName(u"bundleServicer"_s);
    servicer->onSelected([c](const UserModel &user) {
        if (c)
            c->servicer = user;
    });
    connect(&c->deviceController, &RxBase::changed, device, [device, c] {
        if (c && c->deviceController().isEmpty())
            device->clearChosen();
    });
    connect(&c->servicer, &RxBase::changed, servicer, [servicer, c] {
        if (c && !c->servicer().id)
            servicer->clearChosen();
    });
    m_add = new SaveButton({.title = u"Add"_s, .onTap = [c] {
                                if (c)
                                    c->itemLineAddHandler();
                            }});
    m_add->setObjectName(u"addBundleLine"_s);

    auto *customerRow = ui::widget(ui::row(
        {ui::Item(ui::formRow(u"Customer Phone Number"_s,
                              ui::widget(ui::row({ui::Item(m_phone).grow(1), search}, 4)), true))
             .grow(1),
         ui::Item(ui::formRow(u"Customer Name"_s, m_name, true)).grow(1),
         ui::Item(ui::formRow(u"Service type"_s, service, true)).grow(1)},
        16));
    auto *repairRows = ui::widget(ui::column(
        {ui::row({ui::Item(ui::formRow(u"Device"_s, device, true)).grow(1),
                  ui::Item(ui::formRow(u"Model"_s, model, true)).grow(1),
                  ui::Item(ui::formRow(u"Serial No / IMEI"_s, m_serial)).grow(1)},
                 16),
         ui::row(
             {ui::Item(ui::formRow(r ? r->getProblemReportedByCustomerLabel()
                                     : u"Problem Reported By Customer"_s,
                                   complaints))
                  .grow(1),
              ui::Item(
                  ui::formRow(r ? r->getProductConditionLabel() : u"Condition Of The Product"_s,
                              conditions))
                  .grow(1),
              ui::Item(ui::formRow(r ? r->getServicerLabel() : u"Servicer"_s, servicer)).grow(1)},
             16),
         ui::aligned(m_add, Qt::AlignRight)},
        12));

    m_table = new QTableWidget(0, 8);
    m_table->setObjectName(u"bundleLines"_s);
    m_table->setHorizontalHeaderLabels({u"S/n"_s, u"Device"_s, u"Model"_s, u"Serial No/IMEI"_s,
                                        u"Complaint"_s, u"Condition"_s, u"Servicer"_s, QString()});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setMinimumHeight(220);
    auto *empty = new CustomText(u"Add Job Sheets"_s, [] {
        CustomText::Style grey = CustomText::style(14, 500, Qt::AlignCenter);
        grey.color = ThemeHelper::roles().muted;
        return grey;
    }());
    empty->setObjectName(u"bundleEmpty"_s);
    auto *tableBox = ui::widget(ui::column({m_table, empty}, 6));

    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }});
    m_save = new SaveButton({.title = u"Save"_s, .onTap = [c] {
                                 if (c)
                                     c->saveHandler();
                             }});
    m_save->setObjectName(u"saveBundle"_s);

    auto *content = new QWidget;
    ui::setLayout(content,
                  ui::column({section(u"Customer Information"_s, customerRow),
                              section(u"Repair Information"_s, repairRows), tableBox,
                              ui::row({ui::stretch(), cancel, m_save}), ui::stretch()},
                             14),
                  {20, 20, 20, 20});
    setBody(ui::scrolling(content));
    setDefaultFocus(m_phone);
    connect(&c->bundle, &RxBase::changed, this, [this] { showLines(); });
    showLines();
}

void AddJobsheetBundleLargeScreenView::showLines()
{
    if (!m_c)
        return;
    const QList<JobSheetModel> lines = m_c->bundle().itemLines;
    m_table->setRowCount(int(lines.size()));
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    for (int i = 0; i < lines.size(); ++i) {
        const JobSheetModel &line = lines.at(i);
        const QStringList cells{QString::number(i + 1),
                                line.device ? text(line.device->name) : QString(),
                                line.deviceModel ? text(line.deviceModel->name) : QString(),
                                text(line.serialNumber),
                                text(line.problemReportedByTheCustomer),
                                text(line.conditionOfTheProduct),
                                line.servicer ? text(line.servicer->name) : QString()};
        for (int col = 0; col < cells.size(); ++col)
            m_table->setItem(i, col, new QTableWidgetItem(cells.at(col)));
        auto *remove = new QToolButton;
        remove->setObjectName(u"removeBundleLine"_s);
        remove->setIcon(QIcon(u":/assets/icons/delete.svg"_s));
        remove->setAccessibleName(u"Remove"_s);
        const QPointer<C> c = m_c;
        connect(remove, &QToolButton::clicked, this, [c, i] {
            if (c)
                c->itemLineRemoveHandler(i);
        });
        m_table->setCellWidget(i, 7, remove);
    }
    if (QWidget *empty = findChild<QWidget *>(u"bundleEmpty"_s))
        empty->setVisible(lines.isEmpty());
}
