#include "app/modules/settings/controllers/settings_controller.h"

#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/routes/page_stack.h"
#include "app/session/printer_store.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"
#include "platform/printing/system_printer_service.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

bool SettingsController::isPrinterActive(QStringView kind) const
{
    if (!userStateController)
        return false;
    const auto &printer = userStateController->settings().printer;
    if (!printer)
        return false;
    if (kind == u"v1")
        return printer->isPosPrinterActive.value_or(false);
    if (kind == u"v2")
        return printer->isPdfPrinterActive.value_or(false);
    return false;
}

// The write is not awaited: the switch is in force from the next print whatever the store says.
void SettingsController::printerHandler(const QString &kind, bool value)
{
    if (!userStateController || (kind != u"v1" && kind != u"v2"))
        return;
    userStateController->settings.update([&](SettingsModel &s) {
        if (!s.printer)
            s.printer = SettingsModel::Printer{};
        if (kind == u"v1")
            s.printer->isPosPrinterActive = value;
        else
            s.printer->isPdfPrinterActive = value;
    });
    const QString which = kind == u"v1" ? u"Printer V1 is now "_s : u"Printer V2 is now "_s;
    snackbarV2(AlertType::success, which + (value ? u"Active"_s : u"Desabled"_s));
    startTask(SettingsHelper::saveSettings());
}

RxList<PrinterModel> &SettingsController::printers()
{
    return PrinterStore::instance()->printers;
}

void SettingsController::addPrinterHandler(PrinterModel printer)
{
    const QString name = printer.name;
    printers().append(std::move(printer));
    PageStack::back();
    snackbarV2(AlertType::success, u"Printer "_s + name + u" Added"_s);
}

void SettingsController::removePrinterHandler(int index)
{
    if (index >= 0 && index < printers().size())
        printers().removeAt(index);
}

void SettingsController::changePrinter(int index, const std::function<void(PrinterModel &)> &change)
{
    if (index < 0 || index >= printers().size())
        return;
    PrinterModel printer = printers().at(index);
    change(printer);
    printers().replace(index, std::move(printer));
}

// Only 0 and 1 mean anything to printing; a counter that went past them would make a printer
// that silently takes nothing.
void SettingsController::stepMethod(int index, int step)
{
    changePrinter(
        index, [step](PrinterModel &p) { p.method = std::clamp<qint64>(p.method + step, 0, 1); });
}

// The list in memory becomes what was written, read back, so that what printing uses from now
// on is what the next start will read.
QCoro::Task<> SettingsController::savePrinterHandler()
{
    QPointer self(this);
    const QString text = QString::fromStdString(printerModelsToJson(printers().get()));
    QCoro::Task<bool> writing = SharedPref::writeString(PrefKeys::printers, text);
    const bool written = co_await std::move(writing);
    if (!self)
        co_return;
    if (!written) {
        snackbarV2(AlertType::error, u"Printers Failed"_s);
        co_return;
    }
    QCoro::Task<std::optional<QString>> reading = SharedPref::readString(PrefKeys::printers);
    const std::optional<QString> stored = co_await std::move(reading);
    if (!self)
        co_return;
    try {
        if (stored)
            printers().assign(printerModelsFromJson(stored->toStdString()));
    } catch (const codec::ReadError &) {
        snackbarV2(AlertType::error, u"Printers Failed"_s);
        co_return;
    }
    PageStack::back();
    snackbarV2(AlertType::success, u"Printers Saved"_s);
}

// Listing the queues asks the print system, which may take its time (a CUPS server on another
// machine): never on the UI thread.
QCoro::Task<std::optional<QStringList>> SettingsController::systemPrinters()
{
    QFuture<QStringList> listing =
        QtConcurrent::run([] { return SystemPrinterService::printerNames(); });
    co_return co_await listing;
}

// A system queue takes documents as print jobs: raw ESC/POS bytes sent to a page printer would
// come out as pages of stray characters.
void SettingsController::addSystemPrinter(const QString &queue)
{
    PrinterModel printer;
    printer.name = queue;
    printer.type = u"PrinterType.usb"_s;
    printer.method = 1;
    printer.address = queue;
    printer.port = queue;
    printer.vendorId = queue;
    printer.productId = queue;
    addPrinterHandler(printer);
    snackbarV2(AlertType::success, u"Printer "_s + queue + u" has been cofigured!"_s);
}
