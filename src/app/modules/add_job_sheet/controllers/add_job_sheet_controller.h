#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_accessories_model.h"
#include "app/data/models/repair_device_model.h"
#include "app/data/models/repair_suggestion_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/custom_field_helper.h"
#include "app/routes/arguments/repairs.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <QCoroTask>

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

// "/add-job-sheet": a device taken in for repair, a new job sheet or a stored one opened for
// editing. The controller holds the whole form (the customer, the device and model, the texts,
// the accessories ticked, the check list, the photos and the custom fields' lines) and lives as
// long as the route; the screen only shows it.
//
// The save checks the form in a fixed order and sends nothing on a refusal, so whatever was
// typed stays. It runs once at a time: a second Save or Alt+Enter while the request runs is
// ignored, so one tap never stores two job sheets.
class AddJobSheetController : public QObject
{
    Q_OBJECT
public:
    explicit AddJobSheetController(QObject *parent = nullptr);
    // The route goes: the opener's callback runs, once.
    ~AddJobSheetController() override;

    // The route's start: the business's repair settings, then an edit's load or a new sheet's
    // default status, country code, voucher series and form lines.
    void onInit(const std::optional<route_args::AddJobSheet> &arguments);

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    // True while a save's request runs: Save is disabled and a second save does nothing.
    Rx<bool> isSaving{false};
    Rx<JobSheetModel> jobSheet;
    Rx<AccountModel> customer;
    Rx<UserModel> servicer;
    Rx<UserModel> advisor;
    // The customer dialog's results.
    RxList<AccountModel> customers;
    Rx<QString> voucherSeriesId;
    RepairModuleSettings repairSettings;
    // The accessory masters offered for the device chosen.
    RxList<RepairAccessoriesModel> deviceAccessories;
    // Bumped once the optional fields and custom-field lines are built (at once for a new job
    // sheet, after the load for an edit), so the screen lays out the additional card then.
    Rx<int> dynamicFormsBuilt{0};

    // The first card's fields.
    TextField phoneController;
    TextField nameController;
    ChoiceField serviceTypeController;
    PickerField<RepairDeviceModel> deviceController;
    PickerField<RepairDeviceModelModel> deviceModelController;
    TextField serialNumberController;
    MultiLineField complaintController;
    // Shown only for a new job sheet when the settings give no default status: without it such
    // a sheet could never be saved.
    ChoiceField statusController;
    // The additional card's fields, each shown when its feature is on.
    TextField passwordController;
    MultiLineField conditionController;
    PickerField<UserModel> servicerController;
    PickerField<UserModel> advisorController;
    MultiLineField commentController;
    TextField estimatedCostController;
    TextField deliveryDateController;
    TextField remarksController;
    // The accessory side dialog's fields.
    TextField accessorySerialController;
    MultiLineField accessoryNoteController;

    const FormGroup &repairForm() const { return m_repairForm; }
    // The optional fields in their order, for the features switched on (built once per opening).
    const FormGroup &additionalForm() const { return m_additionalForm; }
    const FormGroup &accessoryForm() const { return m_accessoryForm; }
    // The lines the custom fields' inputs write into; they outlive every input.
    QList<DataLine> dataLines;

    bool needsStatusChoice() const;
    bool isFeatureEnabledChecker(const QString &name) const;
    // 1 below 768 logical pixels of width, 2 below 1366, 3 below 1950, 4 from there.
    static int getGridCount(int width);
    static QStringList getPermissions(bool isEdit);
    // The business's caption for `key` ("device", "jobSheet", ...), else `fallback`.
    QString label(const QString &key, const QString &fallback) const;
    // "Add New Job Sheet" or "Edit Job Sheet", by the business's caption.
    QString title() const;
    // The custom fields of a group ("general", "additional") in the settings' order.
    QList<CustomFieldWidgetModel> customFields(const QString &group) const;
    // Every custom field the business marks required holds a value.
    bool requiredCustomFieldsFilled() const;

    QCoro::Task<> loadInitData();
    QCoro::Task<> getJobSheetData(QString id);
    void editModeHandler(const JobSheetModel &record);
    void generateDataLine();
    void addDataLineItemHandler(const CustomFieldWidgetModel &field, const QString &group);
    void resetHandler();
    void onClose();

    // "dd-MM-yyyy HH:mm", or "dd-MM-yyyy" meaning 18:00 that day, as local time; none for a
    // text that does not read (too short, "31-02-2025").
    static std::optional<QDateTime> readDeliveryDate(const QString &text);
    // The job sheet as the save would send it; none with the refusal in `refusal`.
    std::optional<JobSheetModel> built(QString *refusal) const;
    QByteArray body(const JobSheetModel &sheet) const;
    QCoro::Task<bool> addJobSheetHandler();
    QCoro::Task<> saveHandler() { co_await addJobSheetHandler(); }

    // The phone's search button: the first account with that phone becomes the customer. The
    // widget that takes the focus next is the screen's (`focusService`, `focusName`).
    QCoro::Task<> handlePhoneNumberSearch();
    std::function<void()> focusService;
    std::function<void()> focusName;
    // The customer dialog's search, 500 ms after the last change; only the latest reply applies.
    void searchCustomersHandler(const QString &text);
    void chooseCustomer(const AccountModel &account);

    // The suggestions of "complaints" or "conditions" whose title holds `text` (any case).
    QList<RepairSuggestionModel> suggestions(const QString &type, const QString &text) const;
    // Appends `title` to the complaint or condition text, after a "," when it holds text.
    void addSuggestion(const QString &type, const QString &title);

    void chooseDevice(const RepairDeviceModel &device);
    void chooseModel(const RepairDeviceModelModel &model);
    QCoro::Task<> getAccessories(QString deviceId);
    // A tick box changed (`isEdit` false) or a ticked line's serial and note tapped (`isEdit`).
    void selectAccessoriesHandler(bool isTicked, qsizetype index, bool isEdit = false);
    // The screen's side dialog for an accessory that takes a serial number and a note, titled
    // with its name; its Save calls saveAccessory.
    std::function<void(const QString &title, qsizetype index, bool isEdit)> openAccessoryDialog;
    // The side dialog's Save: false (and the form's own message) for an empty required serial.
    bool saveAccessory(qsizetype index, bool isEdit);
    bool isAccessoryTicked(const QString &id) const;
    const job_sheet_model::Accessories *accessoryOf(const QString &id) const;
    void checkListInit();
    void setCheckValue(int index, std::optional<bool> value);

    QCoro::Task<> pickImage();
    QCoro::Task<> imageUploadHandler(QString path);
    QCoro::Task<> imageRemoveHandler(QString path);

    // Swapped by tests: the file chooser, the question, the job card and the message.
    std::function<QCoro::Task<std::optional<QString>>()> pickFileHook;
    std::function<QCoro::Task<bool>(QString)> ask;
    std::function<void(const JobSheetModel &)> openJobCard;
    std::function<void(const JobSheetModel &)> sendMessage;
    QPointer<QWidget> context;

private:
    void handleDyanmicForms();
    QCoro::Task<> searchCustomers(QString text, int serial);

    FormGroup m_repairForm;
    FormGroup m_additionalForm;
    FormGroup m_accessoryForm;
    std::function<void()> m_onCloseCallback = [] {};
    QTimer m_searchTimer;
    QString m_searchText;
    int m_searchSerial = 0;
    // The stored sheet of an edit, whose other keys are sent back unchanged.
    JobSheetModel m_stored;
};
