#include "app/modules/add_job_sheet/views/add_job_sheet_view.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/custom_field_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/modules/add_job_sheet/views/job_sheet_dialogs.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/Repair/devicemodel_dropdown_search.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/check_line_widget.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_beside.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/user_dropdown_search.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The business's service staff (`advisors`: its service advisors) a staff picker offers.
QList<UserModel> staff(bool advisors)
{
    const UserListSource *users = provided::find<UserListSource>();
    if (!users)
        return {};
    return advisors ? users->serviceAdvisors() : users->serviceStaff();
}

// A business's custom fields laid out `columns` a row, each under its caption.
QWidget *customFieldsGrid(const QList<CustomFieldWidgetModel> &fields, QList<DataLine> *lines,
                          int columns)
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(20);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const CustomFieldWidgetModel &field = fields.at(i);
        // The input brings its own caption.
        grid->addWidget(getCustomFieldWidgetForm(field, lines), int(i / columns), int(i % columns),
                        Qt::AlignTop);
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    box->setVisible(!fields.isEmpty());
    return box;
}

ContainerWrapper *card(QWidget *body, const QString &title, const QString &note, bool optional,
                       bool border = true)
{
    ContainerWrapper::Options options;
    options.title = title;
    options.subTitle = note;
    options.badgeColor = optional ? ThemeHelper::roles().warning : ThemeHelper::roles().success;
    options.showBorder = border;
    return new ContainerWrapper(body, options);
}

// The calendar button of the delivery date: a day from 1900 to 2101, then a time of day; either
// cancelled leaves the field as it was.
QCoro::Task<> selectDateAndTime(QPointer<QWidget> parent, QPointer<AddJobSheetController> c)
{
    const std::optional<QDate> day =
        co_await pickDate(parent, QDate::currentDate(), QDate(1900, 1, 1), QDate(2101, 1, 1));
    if (!day || !c)
        co_return;
    const std::optional<QTime> time = co_await pickTime(parent, QTime::currentTime());
    if (!time || !c)
        co_return;
    c->deliveryDateController = QDateTime(*day, *time).toString(u"dd-MM-yyyy HH:mm"_s);
}

} // namespace

AddJobSheetView::AddJobSheetView(QWidget *parent)
    : ScreenGate(parent)
{
    AddJobSheetController *c = Container::find<AddJobSheetController>();
    if (!c)
        return;
    const QPointer<AddJobSheetController> guarded(c);
    guard({&c->isEdit},
          [guarded] {
              return guarded ? AddJobSheetController::getPermissions(guarded->isEdit())
                             : QStringList{};
          },
          {.large = [guarded](QWidget *parent) -> QWidget * {
               return guarded ? new AddJobSheetLargeScreenView(*guarded, false, parent) : nullptr;
           },
           .small = [guarded](QWidget *parent) -> QWidget * {
               return guarded ? new AddJobSheetMobile(*guarded, parent) : nullptr;
           }});
}

AddJobSheetLargeScreenView::AddJobSheetLargeScreenView(AddJobSheetController &controller,
                                                       bool small, QWidget *parent)
    : FormScreen(controller.title(), parent)
    , m_c(&controller)
    , m_small(small)
{
    AddJobSheetController *c = &controller;
    const QPointer<AddJobSheetController> guard(c);
    c->context = this;
    connect(&c->isEdit, &RxBase::changed, this, [this, guard] {
        if (guard)
            setTitle(guard->title());
    });

    // The title bar: the customer dialogs.
    addAction(small ? QString() : u"Search Customer"_s, u"search"_s,
              [this] { openCustomerSearch(); });
    addAction(small ? QString() : u"Add Customer"_s, u":/assets/icons/person_add.svg"_s,
              [this, guard] {
                  addAccountDialog(
                      u"sundry-debtors"_s,
                      [guard](std::optional<AccountModel> account) {
                          if (guard && account)
                              guard->chooseCustomer(*account);
                      },
                      this);
              });

    // The repair card.
    bindPicker<DeviceDropDownSearch>(c->deviceController, PickerOptions{}, true);
    bindPicker<DeviceModelDropDownSearch>(
        c->deviceModelController, std::function<api::Query()>([guard] {
            const QString device = guard && guard->jobSheet().device
                                       ? guard->jobSheet().device->id.value_or(QString())
                                       : QString();
            return api::Query{{u"device"_s, device}};
        }),
        true, PickerOptions{});
    m_repairForm = new FormView(c->repairForm());
    m_repairForm->setObjectName(u"repairForm"_s);
    m_repairForm->setMaxColumns(3);
    m_repairForm->setSmallScreenLook(true);
    ui::addBeside(m_repairForm, &c->phoneController,
                  ui::besideButton(u"phoneSearch"_s, u":/assets/icons/search.svg"_s, [guard] {
                      if (guard)
                          startTask(guard->handlePhoneNumberSearch());
                  }));
    ui::addBeside(m_repairForm, &c->deviceController,
                  ui::besideButton(u"addDevice"_s, u":/assets/icons/plus.svg"_s, [this] {
                      auto *devices = Container::find<AddDevicesController>();
                      if (!devices) {
                          devices = new AddDevicesController;
                          devices->setParent(this);
                      }
                      devices->addDevice(this);
                  }));
    ui::addBeside(m_repairForm, &c->deviceModelController,
                  ui::besideButton(u"addModel"_s, u":/assets/icons/plus.svg"_s, [this] {
                      auto *models = Container::find<AddModelController>();
                      if (!models) {
                          models = new AddModelController;
                          models->setParent(this);
                      }
                      models->addNewModel(this);
                  }));
    ui::addBeside(m_repairForm, &c->complaintController,
                  ui::besideButton(u"complaintSuggestions"_s, u":/assets/icons/plus.svg"_s,
                                   [this] { openSuggestions(u"complaints"_s); }));
    const auto inputOf = [this](const FieldBase *field) {
        return QPointer<QWidget>(m_repairForm->inputOf(field));
    };
    c->focusService = [service = inputOf(&c->serviceTypeController)] {
        if (service)
            service->setFocus();
    };
    c->focusName = [name = inputOf(&c->nameController)] {
        if (name)
            name->setFocus();
    };
    if (auto *devices = dynamic_cast<SearchPicker<RepairDeviceModel> *>(
            m_repairForm->editorOf(&c->deviceController))) {
        devices->onSelected(
            [guard, model = inputOf(&c->deviceModelController)](const RepairDeviceModel &device) {
                if (!guard)
                    return;
                guard->chooseDevice(device);
                if (model)
                    model->setFocus();
            });
    }
    if (auto *models = dynamic_cast<SearchPicker<RepairDeviceModelModel> *>(
            m_repairForm->editorOf(&c->deviceModelController))) {
        models->onSelected([guard, serial = inputOf(&c->serialNumberController)](
                               const RepairDeviceModelModel &model) {
            if (!guard)
                return;
            guard->chooseModel(model);
            if (serial)
                serial->setFocus();
        });
    }
    const QString repair = c->label(u"repair"_s, u"Repair"_s);
    auto *repairBody = new QWidget;
    auto *repairColumn = new QVBoxLayout(repairBody);
    repairColumn->setContentsMargins(0, 0, 0, 0);
    repairColumn->setSpacing(20);
    repairColumn->addWidget(m_repairForm);
    repairColumn->addWidget(
        customFieldsGrid(c->customFields(u"general"_s), &c->dataLines, small ? 1 : 3));
    auto *repairCard = card(repairBody, repair + u" Information"_s,
                            u"Please Fill "_s + repair + u" Information, Required *"_s, false);
    repairCard->setObjectName(u"repairCard"_s);
    setForm(repairCard);
    onSave(c, &AddJobSheetController::saveHandler);
    m_repairForm->setSubmitAction(saveAction());
    bindBusy(c->isLoading);
    setDefaultFocus(m_repairForm->inputOf(&c->phoneController));

    // The accessories of the device chosen.
    auto *accessoriesBody = new QWidget;
    m_accessoriesGrid = new QGridLayout(accessoriesBody);
    m_accessoriesGrid->setContentsMargins(0, 0, 0, 0);
    m_accessoriesGrid->setHorizontalSpacing(20);
    m_accessoriesGrid->setVerticalSpacing(12);
    m_accessoriesCard = card(accessoriesBody, u"Accessories"_s, u"Optional Informations"_s, true);
    m_accessoriesCard->setObjectName(u"accessoriesCard"_s);
    addBelowForm(m_accessoriesCard);
    c->openAccessoryDialog = [self = QPointer(this)](const QString &title, qsizetype index,
                                                     bool isEdit) {
        if (self)
            self->openAccessoryDialog(title, index, isEdit);
    };

    // The additional card, laid out once its fields are known.
    auto *additionalBody = new QWidget;
    m_additionalColumn = new QVBoxLayout(additionalBody);
    m_additionalColumn->setContentsMargins(0, 0, 0, 0);
    m_additionalColumn->setSpacing(20);
    m_additionalCard =
        card(additionalBody, small ? u"Additional Information's"_s : u"Additional Informations"_s,
             small ? u"Optional Information's"_s : u"Optional Informations"_s, true);
    m_additionalCard->setObjectName(u"additionalCard"_s);
    // Hidden until an edit's sheet has come (and for good when it never does).
    m_additionalCard->setVisible(false);
    addBelowForm(m_additionalCard);
    if (c->dynamicFormsBuilt() > 0)
        buildAdditional();
    else
        connect(&c->dynamicFormsBuilt, &RxBase::changed, this, [this] { buildAdditional(); });

    if (!small) {
        auto *legend =
            new CustomText(u"Keyboard Shortcuts: (Alt + Enter) => Save    Esc => Back / Cancel"_s,
                           CustomText::style(12, 400));
        legend->setObjectName(u"shortcutLegend"_s);
        addBelowForm(legend);
        dialog_keys::onSave(this, [this] {
            if (saveAction())
                saveAction()->trigger();
        });
        ArrowFocus::install(this);
    } else {
        setCancelHandler([this, guard] {
            if (guard)
                guard->resetHandler();
            goBack();
        });
    }
    // Save waits while its request runs.
    connect(&c->isSaving, &RxBase::changed, this, [this, guard] {
        if (guard && saveButton())
            saveButton()->setEnabled(!guard->isSaving());
    });

    connect(&c->deviceAccessories, &RxBase::changed, this, [this] { showAccessories(); });
    connect(&c->jobSheet, &RxBase::changed, this, [this] {
        showAccessories();
        showCheckList();
        showAttachments();
    });
    m_columns = gridCount();
    showAccessories();
}

int AddJobSheetLargeScreenView::gridCount() const
{
    return m_small ? 1
                   : AddJobSheetController::getGridCount(window() ? window()->width() : width());
}

void AddJobSheetLargeScreenView::resizeEvent(QResizeEvent *event)
{
    FormScreen::resizeEvent(event);
    if (const int columns = gridCount(); columns != m_columns) {
        m_columns = columns;
        showAccessories();
        showCheckList();
    }
}

void AddJobSheetLargeScreenView::buildAdditional()
{
    if (!m_c || m_additionalForm)
        return;
    AddJobSheetController *c = m_c;
    const QPointer<AddJobSheetController> guard(c);
    bindPicker<UserDropDownSearch>(c->servicerController, staff(false));
    bindPicker<UserDropDownSearch>(c->advisorController, staff(true));
    m_additionalForm = new FormView(c->additionalForm());
    m_additionalForm->setObjectName(u"additionalForm"_s);
    m_additionalForm->setMaxColumns(m_small ? 1 : 3);
    m_additionalForm->setSmallScreenLook(true);
    m_additionalForm->setSubmitAction(saveAction());
    if (m_additionalForm->frameOf(&c->conditionController))
        ui::addBeside(m_additionalForm, &c->conditionController,
                      ui::besideButton(u"conditionSuggestions"_s, u":/assets/icons/plus.svg"_s,
                                       [this] { openSuggestions(u"conditions"_s); }));
    if (m_additionalForm->frameOf(&c->deliveryDateController))
        ui::addBeside(m_additionalForm, &c->deliveryDateController,
                      ui::besideButton(
                          u"pickDeliveryDate"_s, u":/assets/icons/calendar.svg"_s, [this, guard] {
                              startTask(selectDateAndTime(QPointer<QWidget>(this), guard));
                          }));
    m_additionalColumn->addWidget(m_additionalForm);
    m_additionalColumn->addWidget(
        customFieldsGrid(c->customFields(u"additional"_s), &c->dataLines, m_small ? 1 : 3));

    if (c->isFeatureEnabledChecker(u"preRepairCheckList"_s)) {
        const QString checkList = c->label(u"preRepairCheckList"_s, u"Check List"_s);
        m_checkListBox = new QWidget;
        m_checkListBox->setObjectName(u"checkListBox"_s);
        auto *grid = new QGridLayout(m_checkListBox);
        grid->setContentsMargins(0, 0, 0, 0);
        m_checkListCard =
            card(m_checkListBox, checkList, u"Model Specific "_s + checkList, true, m_small);
        m_checkListCard->setObjectName(u"checkListCard"_s);
        m_additionalColumn->addWidget(m_checkListCard);
        showCheckList();
    }
    if (c->isFeatureEnabledChecker(u"attachments"_s)) {
        m_attachments = new QWidget;
        m_attachments->setObjectName(u"attachmentsStrip"_s);
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(m_attachments);
        scroll->setFixedHeight(m_small ? 240 : 170);
        m_attachmentsBlock =
            new FormChildWithTitle(scroll, c->label(u"attachments"_s, u"Attachments"_s));
        m_additionalColumn->addWidget(m_attachmentsBlock);
        showAttachments();
    }
    m_additionalCard->setVisible(!c->additionalForm().fields().isEmpty() ||
                                 !c->customFields(u"additional"_s).isEmpty() || m_checkListBox ||
                                 m_attachments);
}

void AddJobSheetLargeScreenView::showAccessories()
{
    if (!m_c || !m_accessoriesGrid)
        return;
    AddJobSheetController *c = m_c;
    while (QLayoutItem *item = m_accessoriesGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<RepairAccessoriesModel> &offered = c->deviceAccessories();
    m_accessoriesCard->setVisible(!offered.isEmpty());
    const int columns = std::max(1, m_small ? 1 : m_columns);
    const QPointer<AddJobSheetController> guard(c);
    for (qsizetype i = 0; i < offered.size(); ++i) {
        const RepairAccessoriesModel &master = offered.at(i);
        const QString id = master.id.value_or(QString());
        const job_sheet_model::Accessories *held = c->accessoryOf(id);
        auto *entry = new QWidget;
        entry->setObjectName(u"accessory_"_s + id);
        auto *column = new QVBoxLayout(entry);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        const bool ticked = held != nullptr;
        auto *tick = new CustomCheckboxMobile(master.name.value_or(QString()), ticked,
                                              [guard, i, ticked](bool) {
                                                  if (guard)
                                                      guard->selectAccessoriesHandler(ticked, i);
                                              });
        tick->setObjectName(u"accessoryTick"_s);
        column->addWidget(tick);
        if (held) {
            auto *lines = new TapArea;
            lines->setObjectName(u"accessoryLines"_s);
            auto *linesColumn = new QVBoxLayout(lines);
            linesColumn->setContentsMargins(8, 0, 8, 0);
            linesColumn->addWidget(new CustomText(u"SN: "_s + held->sn.value_or(QString()),
                                                  CustomText::style(12, 500)));
            const QString note = held->note.value_or(QString());
            CustomText::Style noteLook = CustomText::style(note.isEmpty() ? 10 : 12, 400);
            if (note.isEmpty())
                noteLook.color = ThemeHelper::roles().muted;
            linesColumn->addWidget(
                new CustomText(note.isEmpty() ? u"Add Note.."_s : note, noteLook));
            connect(lines, &TapArea::tapped, this, [guard, i] {
                if (guard)
                    guard->selectAccessoriesHandler(true, i, true);
            });
            column->addWidget(lines);
        }
        m_accessoriesGrid->addWidget(entry, int(i / columns), int(i % columns), Qt::AlignTop);
    }
}

void AddJobSheetLargeScreenView::showCheckList()
{
    if (!m_c || !m_checkListBox)
        return;
    auto *grid = static_cast<QGridLayout *>(m_checkListBox->layout());
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const JobSheetModel &sheet = m_c->jobSheet();
    const QList<job_sheet_model::CheckList> lines =
        sheet.checkList.value_or(QList<job_sheet_model::CheckList>{});
    const int columns = std::max(1, m_small ? 1 : m_columns);
    const int rows = int((lines.size() + columns - 1) / columns);
    m_checkListBox->setFixedHeight(rows * (m_small ? 86 : 125));
    if (!sheet.deviceModel || !sheet.deviceModel->checkList)
        return;
    const QPointer<AddJobSheetController> guard(m_c);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const job_sheet_model::CheckList &line = lines.at(i);
        auto *widget = new CheckLineWidget(
            line.title.value_or(m_small ? u"N/A"_s : QString()), int(i), line.value,
            [guard](int index, std::optional<bool> value) {
                if (guard)
                    guard->setCheckValue(index, value);
            },
            m_small);
        grid->addWidget(widget, int(i / columns), int(i % columns), Qt::AlignTop);
    }
}

void AddJobSheetLargeScreenView::showAttachments()
{
    if (!m_c || !m_attachments)
        return;
    delete m_attachments->layout();
    for (QWidget *child : m_attachments->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
    const QPointer<AddJobSheetController> guard(m_c);
    const auto addTile = [this, guard] {
        auto *add = new TapArea;
        add->setObjectName(u"addPhoto"_s);
        add->setFixedSize(150, 100);
        add->setFocusPolicy(Qt::StrongFocus);
        auto *icon =
            ui::besideButton(u"addPhotoIcon"_s, u":/assets/icons/add_photo.svg"_s, [guard] {
                if (guard)
                    startTask(guard->pickImage());
            });
        ui::setLayout(
            add, ui::column({ui::stretch(), ui::aligned(icon, Qt::AlignCenter), ui::stretch()}));
        connect(add, &TapArea::tapped, this, [guard] {
            if (guard)
                startTask(guard->pickImage());
        });
        return add;
    };
    const auto photoTile = [guard](const QString &path) {
        auto *tile = new QWidget;
        tile->setObjectName(u"photo"_s);
        tile->setFixedSize(150, 150);
        auto *picture = new NetworkImage(path, u":/assets/icons/broken_image.svg"_s, tile);
        picture->setGeometry(0, 0, 150, 150);
        IconButtonV2Options look;
        look.icon = u":/assets/icons/close.svg"_s;
        look.iconColor = ThemeHelper::roles().onPrimary;
        look.bgColor = ThemeHelper::roles().danger;
        look.onTap = [guard, path] {
            if (guard)
                startTask(guard->imageRemoveHandler(path));
        };
        auto *remove = new IconButtonV2(look, tile);
        remove->setObjectName(u"removePhoto"_s);
        remove->setFixedSize(28, 28);
        remove->move(150 - 32, 4);
        return tile;
    };
    const QList<QString> paths = m_c->jobSheet().attachments.value_or(QList<QString>{});
    if (m_small) {
        auto *grid = new QGridLayout(m_attachments);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(addTile(), 0, 0);
        for (qsizetype i = 0; i < paths.size(); ++i)
            grid->addWidget(photoTile(paths.at(i)), int((i + 1) / 2), int((i + 1) % 2));
    } else {
        auto *row = new QHBoxLayout(m_attachments);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(addTile(), 0, Qt::AlignTop);
        for (const QString &path : paths)
            row->addWidget(photoTile(path), 0, Qt::AlignTop);
        row->addStretch(1);
    }
}

void AddJobSheetLargeScreenView::openAccessoryDialog(const QString &title, qsizetype index,
                                                     bool isEdit)
{
    if (!m_c)
        return;
    const QPointer<AddJobSheetController> guard(m_c);
    DialogFrame::show(title, new FormView(m_c->accessoryForm()),
                      DialogFrame::atOnce([guard, index, isEdit] {
                          return !guard || guard->saveAccessory(index, isEdit);
                      }),
                      {.dismissible = false, .dockedRight = true}, this);
}

void AddJobSheetLargeScreenView::openCustomerSearch()
{
    if (!m_c)
        return;
    job_sheet_dialogs::searchCustomers(*m_c, this);
}

void AddJobSheetLargeScreenView::openSuggestions(const QString &type)
{
    if (!m_c)
        return;
    job_sheet_dialogs::suggestions(*m_c, type, this);
}

AddJobSheetMobile::AddJobSheetMobile(AddJobSheetController &controller, QWidget *parent)
    : AddJobSheetLargeScreenView(controller, true, parent)
{}
