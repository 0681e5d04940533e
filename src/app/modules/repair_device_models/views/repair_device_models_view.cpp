#include "app/modules/repair_device_models/views/repair_device_models_view.h"

#include "app/core/container.h"
#include "app/modules/repair_device_models/controllers/repair_device_models_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/floating_add_button.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Controller = RepairDeviceModelsController;

QWidget *fileArea(Controller *c, QWidget *parent)
{
    auto *area = new QWidget(parent);
    area->setObjectName(u"importFileArea"_s);
    auto *name = new CustomText(QString(), CustomText::style(13, 500, Qt::AlignCenter, 2), area);
    name->setObjectName(u"pickedFileName"_s);
    IconButtonV2Options look;
    look.title = u"Select a file"_s;
    auto *select = new IconButtonV2(look, area);
    select->setObjectName(u"selectFile"_s);
    auto *clear = new QPushButton(u"Clear"_s, area);
    clear->setObjectName(u"clearFile"_s);
    auto *supported = new CustomText(u"Supported files: xlsx, xls, csv"_s,
                                     CustomText::style(12, 400, Qt::AlignCenter), area);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(name);
    column->addWidget(select, 0, Qt::AlignHCenter);
    column->addWidget(clear, 0, Qt::AlignHCenter);
    column->addWidget(supported);
    const QPointer<Controller> guarded(c);
    const auto show = [guarded, name, select, clear] {
        if (!guarded)
            return;
        const QString picked = guarded->pickedFile();
        name->setText(picked.isEmpty() ? QString() : QFileInfo(picked).fileName());
        name->setVisible(!picked.isEmpty());
        select->setVisible(picked.isEmpty());
        clear->setVisible(!picked.isEmpty());
    };
    QObject::connect(&c->pickedFile, &RxBase::changed, area, show);
    show();
    const QPointer<QWidget> where(area);
    ActionBinding::bind(select, c, [guarded, where] { return guarded->importStep2Handler(where); });
    QObject::connect(clear, &QPushButton::clicked, area, [guarded] {
        if (guarded)
            guarded->clearPickedFile();
    });
    QWidget *box = ui::bordered(area);
    box->setMinimumSize(200, 180);
    return box;
}

} // namespace

namespace repair_device_models {

CustomDialogue *openFilter(Controller *c, QWidget *context)
{
    c->offerCheckLists();
    bindPicker<DeviceDropDownSearch>(c->filterDevice, PickerOptions{}, false);
    auto *body = new FormView(c->filterForm);
    body->setMaxColumns(1);
    const QPointer<Controller> guarded(c);
    const QPointer<QWidget> form(body);
    return DialogFrame::show(u"Filter"_s, body, DialogFrame::atOnce([guarded] {
                                 if (guarded)
                                     guarded->loadModels(true);
                                 return true;
                             }),
                             {.saveTitle = u"Filter"_s,
                              .dockedRight = true,
                              .buttons = {{u"Reset"_s,
                                           [guarded, form] {
                                               if (form)
                                                   ui::closeSurface(form);
                                               if (guarded)
                                                   guarded->resetFilter();
                                           },
                                           u"resetFilter"_s}}},
                             context);
}

CustomDialogue *openBatchUpdate(Controller *c, QWidget *context)
{
    if (!c->canBatchUpdate())
        return nullptr;
    c->offerCheckLists();
    bindPicker<DeviceDropDownSearch>(c->batchDevice, PickerOptions{}, false);
    auto *body = new FormView(c->batchForm);
    body->setMaxColumns(1);
    const QPointer<Controller> guarded(c);
    return DialogFrame::show(
        u"Batch Update"_s, ui::scrolling(body),
        [guarded]() -> QCoro::Task<bool> {
            if (!guarded)
                co_return true;
            co_return co_await guarded->batchUpdateHandler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}

CustomDialogue *openImport(Controller *c, QWidget *context)
{
    c->offerCheckLists();
    bindPicker<DeviceDropDownSearch>(c->importDevice, PickerOptions{}, false);
    auto *body = new QWidget;
    body->setObjectName(u"importModels"_s);
    auto *choices = new FormView(c->importForm, body);
    choices->setMaxColumns(1);
    auto *columns = new FormView(c->columnsForm, body);
    columns->setMaxColumns(1);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(choices);
    layout->addWidget(fileArea(c, body), 0, Qt::AlignHCenter);
    layout->addWidget(ui::divider());
    layout->addWidget(columns);
    layout->addStretch(1);
    const QPointer<Controller> guarded(c);
    return DialogFrame::show(
        u"Import Models"_s, ui::scrolling(body),
        [guarded]() -> QCoro::Task<bool> {
            if (!guarded)
                co_return true;
            co_return co_await guarded->importStep3Handler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}

CustomDialogue *openModelDialog(const std::optional<RepairDeviceModelModel> &model,
                                QWidget *context)
{
    auto *models = Container::find<AddModelController>();
    auto *list = Container::find<Controller>();
    if (!models && list)
        models = list->findChild<AddModelController *>(QString(), Qt::FindDirectChildrenOnly);
    if (!models) {
        models = new AddModelController;
        models->setParent(list);
    }
    if (model)
        models->setEditData(*model);
    CustomDialogue *dialog = models->addNewModel(context);
    if (dialog && list) {
        const QPointer<Controller> guarded(list);
        const QPointer<CustomDialogue> surface(dialog);
        QObject::connect(dialog, &QDialog::finished, list, [guarded, surface] {
            if (guarded && surface && surface->closeValue().toBool())
                guarded->loadModels(false);
        });
    }
    return dialog;
}

} // namespace repair_device_models

RepairDeviceModelsView::RepairDeviceModelsView(QWidget *parent)
    : ScreenBase(u"Models"_s, parent)
{
    auto *c = controller<Controller>();
    if (!c)
        return;
    const QPointer<Controller> guarded(c);
    m_grid = new MasterGrid<RepairDeviceModelModel>(Controller::columns(guarded), &c->dataList,
                                                    &c->pageSize);
    m_grid->setObjectName(u"modelsGrid"_s);
    addAction(u"Batch Update"_s, QString(), [this, guarded] {
        if (guarded)
            repair_device_models::openBatchUpdate(guarded, this);
    });
    addAction(u"Filter"_s, u"filter"_s, [this, guarded] {
        if (guarded)
            repair_device_models::openFilter(guarded, this);
    });
    addAction(
        u"Add New Models"_s, u"plus"_s,
        [this] { repair_device_models::openModelDialog(std::nullopt, this); },
        SmallLook{.onSmall = false});
    addAction(u"Import"_s, u":/assets/icons/excel.svg"_s, [this, guarded] {
        if (guarded)
            repair_device_models::openImport(guarded, this);
    });
    bindList(this, m_grid, &c->dataList, {.exports = false});
    static const Rx<bool> ticksShown{true};
    m_grid->bindChecks(
        u"sn"_s, ticksShown, c->selectedIds,
        [guarded](const RepairDeviceModelModel &m) {
            return guarded && guarded->selectedIds().contains(m.id.value_or(QString()));
        },
        [guarded](const RepairDeviceModelModel &m) {
            if (guarded)
                guarded->toggleModel(m.id.value_or(QString()));
        });
    m_grid->onAction(u"edit"_s, this, [this](const RepairDeviceModelModel &row) {
        repair_device_models::openModelDialog(row, this);
    });
    m_footer = new CustomText(QString(), CustomText::style(13, 600, Qt::AlignLeft, 1));
    m_footer->setObjectName(u"selectedCount"_s);
    setFooter(ui::widget(ui::row({m_footer}), {12, 4, 12, 4}));
    connect(m_grid, &DataGrid::pageShown, this, &RepairDeviceModelsView::showSelection);
    connect(&c->selectedIds, &RxBase::changed, this, &RepairDeviceModelsView::showSelection);
    showSelection();

    auto *add = new FloatingAddButton(this);
    add->setObjectName(u"addModelFab"_s);
    add->setAccessibleName(u"Add New Models"_s);
    connect(add, &QAbstractButton::clicked, this,
            [this] { repair_device_models::openModelDialog(std::nullopt, this); });
    // Clear of "Show:" and its list, which stand at the foot's right end where the button would
    // otherwise float.
    if (CustomDropDownList *sizes = m_grid->sizeList())
        add->keepAbove(sizes->parentWidget());
    add->setVisible(isSmall());
    connect(this, &ScreenBase::smallChanged, add, &QWidget::setVisible);
}

void RepairDeviceModelsView::showSelection()
{
    auto *c = controller<Controller>();
    if (!c || !m_grid)
        return;
    QStringList pageIds;
    for (int row = 0; row < m_grid->model()->rowCount(); ++row) {
        if (const RepairDeviceModelModel *m = m_grid->recordAt(row))
            pageIds.append(m->id.value_or(QString()));
    }
    m_footer->setText(c->footerText(pageIds));
}
