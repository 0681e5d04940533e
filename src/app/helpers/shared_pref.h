#pragma once

#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

class PreferenceStore;

// Every preference key the application uses. Values are texts unless noted.
namespace PrefKeys {
// The device's local settings record as JSON text.
inline const QString settingsData = QStringLiteral("settingsData");
inline const QString isDarkMode = QStringLiteral("isDarkMode"); // flag
// JSON list of the printers configured on this device.
inline const QString printers = QStringLiteral("printers");
// Decimal number of the built-in invoice design.
inline const QString invoiceDesign = QStringLiteral("invoiceDesign");
// JSON lists of saved templates, one key per kind.
inline const QString invoiceTemplateList = QStringLiteral("invoiceTemplateList");
inline const QString invoicePOSTemplateList = QStringLiteral("invoicePOSTemplateList");
inline const QString kotPOSTemplateList = QStringLiteral("kotPOSTemplateList");
inline const QString kotTemplateList = QStringLiteral("kotTemplateList");
inline const QString jobsheetTemplateList = QStringLiteral("jobsheetTemplateList");
inline const QString jobsheetLabelTemplateList = QStringLiteral("jobsheetLabelTemplateList");
inline const QString barcodeTemplateList = QStringLiteral("barcodeTemplateList");
inline const QString purchaseTemplateList = QStringLiteral("purchaseTemplateList");
inline const QString paymentVoucherTemplateList = QStringLiteral("paymentVoucherTemplateList");
// JSON list of repair status names shown as quick-access tabs.
inline const QString jobsheetsQuickAccessTabsList = QStringLiteral("jobsheetsQuickAccessTabsList");
// Label printing: texts as typed into the options, flags where noted.
inline const QString labelPrinterUrl = QStringLiteral("labelPrinterUrl");
inline const QString labelPrinterUrlV2 = QStringLiteral("labelPrinterUrlV2");
inline const QString labelHeightV2 = QStringLiteral("labelHeightV2");
inline const QString labelWidthV2 = QStringLiteral("labelWidthV2");
inline const QString labelMaxLinesV2 = QStringLiteral("labelMaxLinesV2");
inline const QString invoiceBarcodeHeightV2 = QStringLiteral("invoiceBarcodeHeightV2");
inline const QString itemPerPage = QStringLiteral("itemPerPage");
inline const QString itemPerRow = QStringLiteral("itemPerRow");
inline const QString horizontalPadding = QStringLiteral("horizontalPadding");
inline const QString verticalPadding = QStringLiteral("verticalPadding");
inline const QString labelShowMrpV2 = QStringLiteral("labelShowMrpV2");             // flag
inline const QString labelShowTitleV2 = QStringLiteral("labelShowTitleV2");         // flag
inline const QString labelShowSalePriceV2 = QStringLiteral("labelShowSalePriceV2"); // flag
// The local WhatsApp bot runs its browser without a window.
inline const QString isWhatsappHeadless = QStringLiteral("isWhatsappHeadless"); // flag
} // namespace PrefKeys

// The only door to the device's preference store. The store is opened once at start-up and
// kept for the life of the process.
//
// The operations are tasks so that callers read the same whether or not the store ever has to
// wait; the file store answers at once. A write reports whether the value really reached disk.
class SharedPref
{
public:
    // Opens the preference file in the application-data folder.
    static QCoro::Task<bool> init();
    // Uses `store` (already loaded) instead of the default file; tests and tools.
    static void useStore(std::unique_ptr<PreferenceStore> store);
    // Forgets the store; later calls behave as before init().
    static void close();
    static bool isOpen();

    static QCoro::Task<std::optional<QString>> readString(QString key);
    static QCoro::Task<std::optional<bool>> readBool(QString key);
    static QCoro::Task<bool> writeString(QString key, QString value);
    static QCoro::Task<bool> writeBool(QString key, bool value);
};
