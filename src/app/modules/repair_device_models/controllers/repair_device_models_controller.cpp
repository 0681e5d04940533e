#include "app/modules/repair_device_models/controllers/repair_device_models_controller.h"

#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/helpers/import_excel/sheet_reading.h"
#include "app/helpers/master_list.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_device_models/controllers/model_import.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/snackbar.h"

#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

using namespace Qt::StringLiterals;

namespace {

QString deviceName(const RepairDeviceModel &device)
{
    return device.name.value_or(QString());
}

boost::json::string batchText(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), std::size_t(utf8.size()));
}

ChoiceField::Choices columnChoices(const QStringList &letters)
{
    ChoiceField::Choices choices;
    for (const QString &letter : letters)
        choices.append({letter, letter});
    return choices;
}

} // namespace

RepairDeviceModelsController::RepairDeviceModelsController(QObject *parent)
    : QObject(parent)
    , dataList(
          [](api::Query query, api::AfterRead<Model> after) {
              return RepairServices::getModels(std::move(query), std::move(after));
          },
          api::FailureToast::followedBy(repair_failures::modelsFetched))
    , filterDevice(u"Device"_s, &deviceName)
    , filterCheckList(u"Check List"_s, rule::hint(u"Check List"_s))
    , batchCheckList(u"Select Check List"_s, rule::hint(u"Select Check List"_s))
    , batchDevice(u"Select Device"_s, &deviceName, rule::required)
    , importCheckList(u"Select Check List"_s, rule::hint(u"Select Check List"_s))
    , importDevice(u"Select Device"_s, &deviceName)
    , nameColumn(u"Name Column"_s, rule::hint(u"Select Column"_s))
    , brandColumn(u"Brand Column"_s, rule::hint(u"Select Column"_s))
    , descriptionColumn(u"Description Column"_s, rule::hint(u"Select Column"_s))
{
    connect(&sheetColumns, &RxBase::changed, this, [this] {
        const ChoiceField::Choices choices = columnChoices(sheetColumns());
        nameColumn.setChoices(choices);
        brandColumn.setChoices(choices);
        descriptionColumn.setChoices(choices);
    });
    offerCheckLists();
    dataList.reload();
}

QString RepairDeviceModelsController::tickKey()
{
    return u"tick"_s;
}

QString RepairDeviceModelsController::checkListText(const Model &model)
{
    if (!model.checkList)
        return u"N/A"_s;
    return model.checkList->checkLines.join(u',');
}

grid::RecordColumns<RepairDeviceModelModel>
RepairDeviceModelsController::columns(QPointer<RepairDeviceModelsController> self)
{
    using M = Model;
    using namespace grid::look;
    grid::RecordColumns<M> c;
    c.id(0).serial(10);
    c.add(u"Name"_s, &M::name, 5);
    c.add(u"Device"_s, u"device"_s, 10, [](const M &m) {
        return m.device && m.device->name ? grid::gridValue(*m.device->name) : grid::GridValue{};
    });
    c.add(u"Brand"_s, u"brand"_s, 10,
          [](const M &m) { return m.brand ? m.brand->name.value_or(QString()) : QString(); });
    c.add(u"Check List"_s, u"checkList"_s, 20, &RepairDeviceModelsController::checkListText);
    c.add(u"Description"_s, u"description"_s, 10,
          [](const M &m) { return m.description.value_or(QString()); });
    // No service deletes a model: only its edit is offered.
    c.actions(10, {grid::RowAction::edit()});
    (void)self;
    return c;
}

api::Query RepairDeviceModelsController::filterQuery() const
{
    api::Query query;
    const QString device = filterDevice.chosenId();
    if (!device.isEmpty())
        query.append({u"device"_s, device});
    const QString checkList = filterCheckList();
    if (!checkList.isEmpty())
        query.append({u"checkList"_s, checkList});
    return query;
}

void RepairDeviceModelsController::loadModels(bool filtered)
{
    const api::Query query = filtered ? filterQuery() : api::Query{};
    if (query == dataList.params())
        dataList.reload();
    else
        dataList.setParams(query);
}

QCoro::Task<> RepairDeviceModelsController::getModelsHandler(bool filtered)
{
    loadModels(filtered);
    co_await master_list::detail::Settled(&dataList);
}

void RepairDeviceModelsController::resetFilter()
{
    // Reset forgets the choices too: a later "Filter" must not apply a check list the panel no
    // longer shows.
    filterDevice = std::nullopt;
    filterCheckList = QString();
    loadModels(false);
}

QCoro::Task<> RepairDeviceModelsController::importStep2Handler(QPointer<QWidget> context)
{
    QPointer self(this);
    const QStringList extensions{u"csv"_s, u"xlsx"_s, u"xls"_s};
    QCoro::Task<std::optional<QString>> picking =
        pickFile(u"Select a file"_s, extensions, context ? context.data() : nullptr);
    std::optional<QString> path = co_await std::move(picking);
    if (!self)
        co_return;
    pickedFile = path.value_or(QString());
    co_await getHeadersFromExcel();
}

void RepairDeviceModelsController::multiSelectModelHandler(bool on, const QString &id)
{
    if (id.isEmpty())
        return;
    const bool held = selectedIds().contains(id);
    if (on && !held)
        selectedIds.update([&id](QList<QString> &ids) { ids.append(id); });
    else if (!on && held)
        selectedIds.update([&id](QList<QString> &ids) { ids.removeAll(id); });
}

void RepairDeviceModelsController::toggleModel(const QString &id)
{
    multiSelectModelHandler(!selectedIds().contains(id), id);
}

QString RepairDeviceModelsController::footerText(const QStringList &pageIds) const
{
    qsizetype ticked = 0;
    for (const QString &id : pageIds)
        ticked += selectedIds().contains(id) ? 1 : 0;
    return u"Selected : "_s + QLocale(QLocale::English).toString(ticked);
}

bool RepairDeviceModelsController::canBatchUpdate() const
{
    if (selectedIds().isEmpty()) {
        snackbarV2(AlertType::warning, u"Please Select Models"_s);
        return false;
    }
    return true;
}

QByteArray RepairDeviceModelsController::batchBody() const
{
    boost::json::array ids;
    for (const QString &id : selectedIds())
        ids.emplace_back(batchText(id));
    boost::json::object json;
    json["ids"] = std::move(ids);
    // A key sent empty could clear the value on every model: one not chosen is left out.
    if (!batchCheckList().isEmpty())
        json["checkList"] = batchText(batchCheckList());
    if (!batchDevice.chosenId().isEmpty())
        json["device"] = batchText(batchDevice.chosenId());
    return codec::encodeBytes(json);
}

QCoro::Task<bool> RepairDeviceModelsController::batchUpdateHandler()
{
    if (!batchForm.validate())
        co_return false;
    QPointer self(this);
    const api::Result<bool> kept = co_await RepairServices::modelBatchUpdate(batchBody());
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::modelsBatchUpdated));
    if (!self || !kept || !*kept)
        co_return false;
    snackbarV2(AlertType::success, u"Batch Update Success"_s);
    selectedIds.clear();
    batchCheckList = QString();
    batchDevice = std::nullopt;
    co_await getModelsHandler(false);
    co_return true;
}

QCoro::Task<std::optional<spreadsheet::Workbook>>
RepairDeviceModelsController::readPicked(bool tell)
{
    const QString path = pickedFile();
    QPointer self(this);
    spreadsheet::ReadResult read = co_await sheet_reading::readFile(path);
    if (!self)
        co_return std::nullopt;
    if (!read.ok()) {
        if (tell)
            snackbarV2(AlertType::error, QFileInfo(path).fileName() + u": "_s + read.error);
        co_return std::nullopt;
    }
    co_return std::move(read.workbook);
}

QCoro::Task<> RepairDeviceModelsController::getHeadersFromExcel()
{
    if (pickedFile().isEmpty())
        co_return;
    QPointer self(this);
    std::optional<spreadsheet::Workbook> book = co_await readPicked(true);
    if (!self || !book)
        co_return;
    nameColumn = QString();
    brandColumn = QString();
    descriptionColumn = QString();
    sheetColumns = model_import::offeredColumns(*book);
}

// The letters and the columns chosen belong to the file: they go with it.
void RepairDeviceModelsController::clearPickedFile()
{
    pickedFile = QString();
    nameColumn = QString();
    brandColumn = QString();
    descriptionColumn = QString();
    sheetColumns = QStringList();
}

QCoro::Task<bool> RepairDeviceModelsController::importStep3Handler()
{
    if (pickedFile().isEmpty()) {
        snackbarV2(AlertType::error, u"Please select a file"_s);
        co_return false;
    }
    if (brandColumn().trimmed().isEmpty() || nameColumn().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, u"Please select all columns"_s);
        co_return false;
    }
    if (importDevice.chosenId().trimmed().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Device First"_s);
        co_return false;
    }
    QPointer self(this);
    std::optional<spreadsheet::Workbook> book = co_await readPicked(true);
    if (!self || !book)
        co_return false;
    // The rows are checked and the body written on a pool thread too: ten thousand rows take
    // several frames.
    struct Made
    {
        QString refused;
        bool empty = false;
        QByteArray body;
    };
    const model_import::Columns columns{
        .name = nameColumn(), .brand = brandColumn(), .description = descriptionColumn()};
    QFuture<Made> making =
        QtConcurrent::run([book = std::move(*book), columns, device = importDevice.chosenId(),
                           checkList = importCheckList()] {
            auto read = model_import::readModels(book, columns);
            if (const QString *refused = std::get_if<QString>(&read))
                return Made{*refused, false, {}};
            const auto &models = std::get<QList<Model>>(read);
            if (models.isEmpty())
                return Made{{}, true, {}};
            return Made{{}, false, model_import::body(models, device, checkList)};
        });
    const Made made = co_await making;
    if (!self)
        co_return false;
    if (!made.refused.isEmpty()) {
        snackbarV2(AlertType::error, made.refused);
        co_return false;
    }
    if (made.empty) {
        snackbarV2(AlertType::error, u"No Data Found, Empty File"_s);
        co_return false;
    }
    const api::Result<bool> kept = co_await RepairServices::bulkImportDeviceModel(made.body);
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::modelsImported));
    if (!self || !kept || !*kept)
        co_return false;
    snackbarV2(AlertType::success, u"Imported Successfully"_s);
    // The rows are stored: a second Save must not send them again.
    clearPickedFile();
    co_await getModelsHandler(false);
    co_return true;
}

void RepairDeviceModelsController::offerCheckLists()
{
    ChoiceField::Choices choices;
    if (const auto *lists = Container::find<RepairCheckListController>()) {
        for (const RepairCheckListModel &list : lists->dataList())
            choices.append({list.id.value_or(QString()), list.name.value_or(QString())});
    }
    filterCheckList.setChoices(choices);
    batchCheckList.setChoices(choices);
    importCheckList.setChoices(choices);
}
