#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/models/account_model.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/printer_model.h"
#include "app/data/models/settings_model.h"
#include "app/data/models/user_settings_model.h"
#include "app/modules/settings/controllers/settings_draft.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>

class QWidget;
class SessionState;

// The thirteen sections of the settings screen, in the order of its list.
enum class SettingsSection {
    general,
    company,
    pos,
    inventory,
    printer,
    voucher,
    accounting,
    tax,
    barcode,
    production,
    notification,
    import,
    about,
};

// One entry of the section list. The section's page is not held here: a controller makes no
// widget, and each section's page is provided by type (settings_section_page.h).
struct SettingsDrawerModel
{
    SettingsSection section;
    QString title;
    // An asset path.
    QString icon;
    // Who may open the section; empty: everyone. Others see the entry and, chosen, the
    // access-denied page.
    QStringList permissions;
    // Run each time the section is chosen, before it shows.
    std::function<void()> onTap;
};

// One placeholder of the WhatsApp invoice message.
struct WhatsappTemplateValueModel
{
    QString value;
    QString title;
};

// "/settings": the one controller of the settings screen and all its sections. It lives as long
// as the settings page (the route, and the nested menu's page-scoped entry), so every opening
// starts on "General" with the inputs filled from the session again, behind the MPIN lock.
//
// It owns no settings: they are the session's. The business and user settings are edited on
// copies (settingsData(), userSettingsData()) that the session replaces with the server's reply
// of each save; a switch writes its copy and saves its section at once, a text input reaches the
// copy only through its section's "Save", and only when it is not empty. The device's own
// settings (theme, negative stock) are written into the session's local record and stored.
//
// Its members stand in settings_controller.cpp, settings_pos.cpp (the POS section),
// settings_printers.cpp (the printers), settings_import.cpp (the imports) and
// settings_notification.cpp (the WhatsApp invoice message).
class SettingsController : public QObject
{
    Q_OBJECT
public:
    explicit SettingsController(QObject *parent = nullptr);
    ~SettingsController() override;

    Rx<int> selectedIndex{0};
    // True while a save or an upload waits for the server.
    Rx<bool> isLoading{false};
    // False while the MPIN lock keeps the sections closed: until the right MPIN was entered, and
    // for good on this page once the pad was closed without it.
    Rx<bool> isUnlocked{false};
    QPointer<SessionState> userStateController;
    QList<SettingsDrawerModel> drawerItems;
    QList<WhatsappTemplateValueModel> whatsappTemplateValues;

    // "General": the theme applies as soon as it is chosen; the three texts go with "Save".
    ChoiceField appTheme;
    TextField decimalPointsController;
    TextField upiIdController;
    TextField countryCodeController;
    FormGroup generalForm;

    // "Company".
    Rx<QString> businessLogoPath;
    TextField businessNameController;
    TextField mailIdController;
    TextField contactNoController;
    TextField contactNo2Controller;
    TextField websiteController;
    TextField gstinController;
    FormGroup companyForm;

    // "Barcode".
    TextField itemCostSecretCodeController;
    FormGroup barcodeForm;

    // "Voucher": this device's built-in invoice design, stored as soon as it is chosen.
    ChoiceField invoiceTemplate;
    FormGroup voucherForm;

    // "Notification": the WhatsApp invoice message, copied into the record only by the
    // section's "Save" (an empty input keeps the stored one), and the attachment's form, which
    // the next save of the section sends.
    MultiLineField whatsappTemplateController;
    ChoiceField invoiceDocType;

    // The business and user settings as the screen shows them (see the class comment).
    Rx<BusinessSettings> &settingsData() { return m_business.shown; }
    Rx<UserSettingsModel> &userSettingsData() { return m_user.shown; }

    // The drawer entry of a section (every section has one).
    const SettingsDrawerModel &drawerItem(SettingsSection section) const;
    int indexOf(SettingsSection section) const;
    // A tap on a section's tile: its tap callback, then it becomes the selected one.
    void selectSection(int index);

    // After the page's first frame: the MPIN pad when the user's lock is on (it may be closed:
    // the sections then stay shut).
    QCoro::Task<> onReady();
    void setDataFotController();
    void initBusinessData();

    // "General".
    QCoro::Task<> saveGeneralSettings();
    QCoro::Task<> setArabic(bool on);
    QCoro::Task<> setPlayground(bool on);
    void setTheme(const QString &themeId);
    QCoro::Task<> enableMPIN(bool state);
    QCoro::Task<> saveUserSecuritySettings();

    // "Company": a picked image becomes the logo shown (nothing is sent before "Save") once it
    // has been decoded off the UI thread; one that cannot be shown is refused, naming the file.
    QCoro::Task<> pickLogoImage(QString path);
    QCoro::Task<> refreshLogo();
    QCoro::Task<> saveBusinessData();

    // "Inventory", "Accounting", "Tax" (Section: InventorySettings, AccountingSettings,
    // TaxSettings): a switch sets its flag and saves its section.
    template<typename Section>
    QCoro::Task<> setFlag(bool Section::*flag, bool on);
    template<typename Section>
    QCoro::Task<> saveSection();
    QCoro::Task<> saveInventorySettings() { return saveSection<InventorySettings>(); }
    QCoro::Task<> saveAccountingSettings() { return saveSection<AccountingSettings>(); }
    QCoro::Task<> saveTaxSettings() { return saveSection<TaxSettings>(); }
    QCoro::Task<> saveBarcodeLableSettings();

    // "Production": this device's negative-stock switch.
    bool isNegativeStock() const;
    QCoro::Task<> setIsNegativeStock(bool state);

    // "Voucher": the built-in invoice design of this device.
    qint64 invoiceDesign() const;
    QCoro::Task<> setInvoiceDesign(qint64 design);
    // The built-in designs, (value, name), in the order of the drop-down.
    static ChoiceField::Choices invoiceDesigns();

    // The business's country is India: GST is offered, else VAT.
    bool isIndia() const;

    // "POS". The business switches save the business section, the user's switches and "Save"
    // the user's; the three default accounts and the tax treatment wait for "Save".
    PickerField<AccountModel> defaultCustomer;
    PickerField<AccountModel> defaultCashAccount;
    PickerField<AccountModel> defaultBankAccount;
    ChoiceField taxTreatment;
    ChoiceField posLayoutChoice;
    ChoiceField productDropdownChoice;
    QCoro::Task<> setPosFlag(bool BusinessSettings::PosSettings::*flag, bool on);
    QCoro::Task<> setUserPosFlag(bool UserSettingsModel::PosSettings::*flag, bool on);
    QCoro::Task<> savePOSSettings();
    QCoro::Task<> saveUserPOSSettings();
    // Clears the three default accounts and saves; the restart notice once the server has them.
    QCoro::Task<> resetUserPOSSettings();
    // This device's POS layout (1 when none is stored) and product drop-down design.
    qint64 posLayout() const;
    void setPosLayout(qint64 layout);
    void setProductDropdownDesign(const QString &design);

    // "Notification". A switch sets its flag of the WhatsApp settings and saves the section,
    // the template input's text with it.
    QCoro::Task<> setWhatsAppFlag(bool WhatsAppSettings::*flag, bool on);
    QCoro::Task<> saveNotificationSettings();
    // The placeholder `value` at the end of the template input, after one space, wherever the
    // cursor stands.
    void addTemplateValue(const QString &value);
    // This device's local WhatsApp bot switch; the bot starts or stops at the next start.
    bool isCloudWhatsappBot() const;
    QCoro::Task<> setCloudWhatsAppBot(bool state);

    // "Import": a picked spreadsheet goes to the server as it is, after a question; the sales
    // file opens the import-sales screen. `context` is the window the dialogs stand over.
    QCoro::Task<> productExcelImport(QWidget *context = nullptr);
    QCoro::Task<> accountExcelImport(QWidget *context = nullptr);
    QCoro::Task<> salesImport(QWidget *context = nullptr);

    // "Printer": the two output switches of this device ("v1" raw receipts, "v2" PDF jobs).
    bool isPrinterActive(QStringView kind) const;
    void printerHandler(const QString &kind, bool value);
    // The printers configured on this device (the session's list, which printing reads at
    // once); they reach the preference store only through savePrinterHandler.
    RxList<PrinterModel> &printers();
    void addPrinterHandler(PrinterModel printer);
    void removePrinterHandler(int index);
    // A change of one printer of the list (a role, a counter), shown at once.
    void changePrinter(int index, const std::function<void(PrinterModel &)> &change);
    // The output of a USB printer: 0 raw ESC/POS, 1 a system print job; nothing else prints.
    void stepMethod(int index, int step);
    QCoro::Task<> savePrinterHandler();
    // The operating system's print queues, asked off the UI thread; nothing when they cannot
    // be listed.
    static QCoro::Task<std::optional<QStringList>> systemPrinters();
    // A queue of the operating system as a printer of this device, printed to as a job.
    void addSystemPrinter(const QString &queue);

private:
    QCoro::Task<bool> saveBusinessSection(QString key,
                                          std::function<void(BusinessSettings &)> change,
                                          QString success);
    QCoro::Task<bool> saveGeneral(std::function<void(GeneralSettings &)> flip);
    QCoro::Task<bool> saveSecurity(std::function<void(UserSettingsModel &)> change);
    QCoro::Task<bool> saveUserPos(std::function<void(UserSettingsModel &)> change);
    void storePosChoice(const std::function<void(SettingsModel::PosSettings &)> &choose,
                        const QString &shown);
    // Reads the decimal points input: nothing to copy when empty, false (with the field's error)
    // when it is no number a record can hold.
    bool readDecimalPoints(std::optional<qint64> &points);
    void followSaving();
    void connectPosFields();
    void connectNotificationFields();
    // Writes a setting of this device that applies at the next start, then asks for the restart.
    QCoro::Task<> storeRestartSetting(std::function<void(SettingsModel &)> change);
    // The file picked for an upload: nothing when the user cancelled, or when the file is empty
    // or cannot be read (said with its name).
    QCoro::Task<std::optional<QString>> pickUpload(QWidget *context);
    // The question, then the upload; "Success" once the server took it. A failure is told here,
    // in the client's text or, for a refusal, the server's words.
    QCoro::Task<> confirmedUpload(QString question, QWidget *context,
                                  std::function<QCoro::Task<api::Result<bool>>()> upload);

    SettingsDraft<BusinessSettings> m_business;
    SettingsDraft<UserSettingsModel> m_user;
};
