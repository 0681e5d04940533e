#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/repair_device_model.h"
#include "app/widgets/grid/record_grid.h"
#include "platform/spreadsheet/spreadsheet.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

// The device models of "/repair-device-models", for as long as the screen is open: the list
// (filtered on the server by device and check list), the ticked models by id across pages and
// reloads, the batch update's choices and the import's.
class RepairDeviceModelsController : public QObject
{
    Q_OBJECT
public:
    explicit RepairDeviceModelsController(QObject *parent = nullptr);

    using Model = RepairDeviceModelModel;

    // GET "repair/model?" and the filter's keys; the list tells a failure, then what failed.
    api::RecordList<Model> dataList;
    Rx<QString> pageSize{QStringLiteral("25")};
    // The ticked models' ids, each once; only a kept batch update empties it.
    RxList<QString> selectedIds;

    // The filter panel's choices: kept between openings until "Reset".
    PickerField<RepairDeviceModel> filterDevice;
    ChoiceField filterCheckList;
    FormGroup filterForm{filterDevice, filterCheckList};

    // The batch update's: the device is asked for, the check list not.
    ChoiceField batchCheckList;
    PickerField<RepairDeviceModel> batchDevice;
    FormGroup batchForm{batchCheckList, batchDevice};

    // The import's, kept between openings of its dialog.
    Rx<QString> pickedFile;
    Rx<QStringList> sheetColumns;
    ChoiceField importCheckList;
    PickerField<RepairDeviceModel> importDevice;
    ChoiceField nameColumn;
    ChoiceField brandColumn;
    ChoiceField descriptionColumn;
    FormGroup importForm{importCheckList, importDevice};
    FormGroup columnsForm{nameColumn, brandColumn, descriptionColumn};

    // "S/n" with the row's tick, the texts of each model, the row's edit button.
    static grid::RecordColumns<Model> columns(QPointer<RepairDeviceModelsController> self);
    static QString tickKey();
    // The check list's lines joined with ","; "N/A" without a check list.
    static QString checkListText(const Model &model);

    // Loads the list, with the filter's choices when `filtered`; completes once it is over.
    QCoro::Task<> getModelsHandler(bool filtered);
    // The same, not awaited (the filter panel closes at once).
    void loadModels(bool filtered);
    // "Reset": clears the filter's choices and loads every model.
    void resetFilter();
    // "device=<id>" and "checkList=<id>", each only when chosen, the device first.
    api::Query filterQuery() const;

    void multiSelectModelHandler(bool on, const QString &id);
    void toggleModel(const QString &id);
    // "Selected : <n>": the ticked ones among `pageIds` (the page on screen).
    QString footerText(const QStringList &pageIds) const;

    // False, with "Please Select Models", while nothing is ticked.
    bool canBatchUpdate() const;
    // {"ids":[…],"checkList":…,"device":…}; a check list or device not chosen is left out, so the
    // models keep theirs.
    QByteArray batchBody() const;
    // Checks the device, sends the batch; on success "Batch Update Success", the list reloaded
    // and the ticks and choices cleared. True when the server kept it.
    QCoro::Task<bool> batchUpdateHandler();

    // The file picker, then the letters of the file picked.
    QCoro::Task<> importStep2Handler(QPointer<QWidget> context);
    // Reads the picked file's column letters off the UI thread; a file that is no workbook or
    // csv is named in the message and changes nothing.
    QCoro::Task<> getHeadersFromExcel();
    // Checks the choices, reads every row and sends the models; true when they were imported.
    QCoro::Task<bool> importStep3Handler();
    void clearPickedFile();

    // The check lists the session holds, for the dialogs' choices.
    void offerCheckLists();

private:
    QCoro::Task<std::optional<spreadsheet::Workbook>> readPicked(bool tell);
};
