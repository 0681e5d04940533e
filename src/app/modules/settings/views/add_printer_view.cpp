#include "app/modules/settings/views/add_printer_view.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/data/models/printer_model.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/escpos/esc_pos_encoder.h"
#include "app/utils/net/network.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"
#include "platform/printing/usb_printer_connection.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

const QString usbChoice = u"usb"_s;
const QString networkChoice = u"Wifi"_s;

QString deviceName(const DiscoveredPrinter &device)
{
    return device.name.value_or(QString());
}

QString typeName(PrinterType type)
{
    switch (type) {
    case PrinterType::Usb: return u"PrinterType.usb"_s;
    case PrinterType::Bluetooth: return u"PrinterType.bluetooth"_s;
    case PrinterType::Network: return u"PrinterType.network"_s;
    }
    return {};
}

// An address a TCP connection can be asked for: an IP address or a host name of letters,
// digits and hyphens.
bool isHost(const QString &text)
{
    if (net::isHostAddress(text))
        return true;
    static const QRegularExpression host(
        u"^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
        u"(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"_s);
    return host.match(text).hasMatch() && !text.contains(QRegularExpression(u"^[0-9.]+$"_s));
}

// The selected device is shown on the tile of the same USB name or of the same address.
bool isShownAsSelected(const DiscoveredPrinter &tile,
                       const std::optional<DiscoveredPrinter> &selected)
{
    if (!selected)
        return false;
    if (tile.type == PrinterType::Usb && tile.name == selected->name)
        return true;
    return tile.address && tile.address == selected->address;
}

IconButtonV2 *panelButton(const QString &title, const QColor &fill, std::function<void()> onTap)
{
    IconButtonV2Options options;
    options.title = title;
    options.bgColor = fill;
    options.titleColor = ThemeHelper::roles().onPrimary;
    options.iconColor = ThemeHelper::roles().onPrimary;
    options.onTap = std::move(onTap);
    options.horizontalPadding = 14;
    options.verticalPadding = 8;
    return new IconButtonV2(options);
}

} // namespace

QByteArray printerTestTicket()
{
    const std::optional<EscPosProfile> profile = EscPosProfile::load(u"XP-N160I");
    if (!profile)
        throw EscPosError(u"The printer profile XP-N160I is not known"_s);
    EscPosEncoder encoder(PosPaperSize::Mm80);
    PosTextStyle centred;
    centred.align = PosAlign::Center;
    QByteArray bytes = encoder.selectCodeTable(*profile, u"CP1252");
    bytes += encoder.text(u"Test Print"_s, centred);
    bytes += encoder.text(u"Product 1"_s);
    bytes += encoder.text(u"Product 2"_s);
    bytes += encoder.feed(2);
    bytes += encoder.cut();
    return bytes;
}

AddPrinterView::AddPrinterView(QWidget *parent)
    : ScreenBase(u"Printer Configuration Panel v1.0.1"_s, parent)
    , typeField(u"Printer Type"_s,
                rule::choices({{usbChoice, usbChoice}, {networkChoice, networkChoice}}))
    , addressField(u"Ip Address"_s, rule::hint(u"192.168.1.100"_s))
    , portField(u"Port"_s, rule::filter(u"^\\d{0,5}"_s))
    , m_typeForm{typeField}
    , m_networkForm{addressField, portField}
{
    setObjectName(u"addPrinterView"_s);
    setBackVisible(true);
    typeField.load(usbChoice);
    portField.load(m_portText);

    auto *connectButton = panelButton(u"Connect"_s, ThemeHelper::primaryColor(),
                                      [this] { startTask(connectDevice()); });
    connectButton->setObjectName(u"printerConnect"_s);
    auto *disconnectButton =
        panelButton(u"Disconnect"_s, ThemeHelper::roles().warning, [this] { disconnectDevice(); });
    disconnectButton->setObjectName(u"printerDisconnect"_s);

    auto *typeForm = new FormView(m_typeForm);
    typeForm->setObjectName(u"printerTypeForm"_s);
    typeForm->setMaxColumns(1);

    auto *tiles = new QWidget;
    m_tiles = ui::column({}, ui::space::tight);
    ui::setLayout(tiles, m_tiles);

    auto *networkForm = new FormView(m_networkForm);
    networkForm->setObjectName(u"printerNetworkForm"_s);
    networkForm->setMaxColumns(1);
    auto *ticket = panelButton(u"Print test ticket"_s, ThemeHelper::primaryColor(), [this] {
        if (!addressField().isEmpty())
            setAddress(addressField());
        startTask(testPrint());
    });
    ticket->setObjectName(u"printTestTicket"_s);
    auto *addNetwork = panelButton(u"Add"_s, ThemeHelper::roles().success, [this] {
        if (m_selected && m_selected->type == PrinterType::Network && !checkNetworkInput())
            return;
        addDevice(m_selected);
    });
    addNetwork->setObjectName(u"addNetworkPrinter"_s);
    m_network = ui::widget(
        ui::column({networkForm, ui::row({ticket, addNetwork, ui::stretch()})}, ui::space::normal));
    m_network->setVisible(false);

    auto *column = ui::widget(
        ui::column({ui::row({connectButton, disconnectButton, ui::stretch()}),
                    ui::titled(u"Printer Type"_s, typeForm), tiles, m_network, ui::stretch()},
                   ui::space::large));
    column->setMaximumWidth(400);
    auto *body = ui::widget(ui::row({ui::stretch(), ui::Item(column).grow(4), ui::stretch()}),
                            QMargins(15, 15, 15, 15));
    setBody(ui::scrolling(body));
    BusyOverlay::follow(this, isBusy);

    connect(&typeField, &FieldBase::valueChanged, this, [this] {
        if (typeField().isEmpty())
            return;
        setPrinterType(typeField() == networkChoice ? PrinterType::Network : PrinterType::Usb);
    });
    connect(&addressField, &FieldBase::valueChanged, this, [this] { setAddress(addressField()); });
    connect(&portField, &FieldBase::valueChanged, this, [this] { setPort(portField()); });

    startTask(scan());
}

AddPrinterView::~AddPrinterView() = default;

PrinterConnectionManager *AddPrinterView::manager() const
{
    if (auto *printing = Container::find<PrintInvoiceControllerV2>();
        printing && printing->printerManager)
        return printing->printerManager;
    return PrintInvoiceControllerV2::sharedPrinterManager();
}

void AddPrinterView::setPrinterType(PrinterType type)
{
    if (type == m_type && !m_devices.isEmpty())
        return;
    m_type = type;
    m_selected.reset();
    m_connected = false;
    m_network->setVisible(type == PrinterType::Network);
    startTask(scan());
}

// The list of this computer's USB printers is read from the kernel's device tree, which a
// sleeping hub can keep waiting: off the UI thread. Only the latest scan fills the list.
QCoro::Task<> AddPrinterView::scan()
{
    QPointer self(this);
    const int scanNumber = ++m_scan;
    m_devices.clear();
    rebuildTiles();
    if (m_type != PrinterType::Usb)
        co_return;
    const PrinterConnectionManager::Options options = manager()->options();
    BusyGuard busy(isBusy);
    QFuture<QList<UsbPrinterConnection::Device>> finding = QtConcurrent::run(
        [options] { return UsbPrinterConnection::devices(options.sysfsRoot, options.devRoot); });
    rebuildTiles();
    const QList<UsbPrinterConnection::Device> found = co_await finding;
    if (!self || scanNumber != m_scan || m_type != PrinterType::Usb)
        co_return;
    for (const UsbPrinterConnection::Device &device : found) {
        DiscoveredPrinter printer;
        printer.name = device.names.isEmpty() ? device.node : device.names.first();
        printer.type = PrinterType::Usb;
        m_devices.append(printer);
    }
    busy.release();
    rebuildTiles();
}

// Moving to another printer closes the connection to the one selected before, so Test and
// Connect never reach the old one.
QCoro::Task<> AddPrinterView::selectDevice(DiscoveredPrinter device)
{
    if (m_selected && device.address != m_selected->address) {
        manager()->disconnectPrinter(m_selected->type);
        m_connected = false;
    }
    m_selected = std::move(device);
    rebuildTiles();
    co_return;
}

void AddPrinterView::setAddress(const QString &text)
{
    m_addressText = text;
    addressField.clearError();
    if (text.isEmpty()) {
        m_selected.reset();
        rebuildTiles();
        return;
    }
    startTask(selectDevice({text, text, m_portText, PrinterType::Network}));
}

void AddPrinterView::setPort(const QString &text)
{
    m_portText = text.isEmpty() ? u"9100"_s : text;
    portField.clearError();
    if (m_addressText.isEmpty())
        return;
    startTask(selectDevice({m_addressText, m_addressText, m_portText, PrinterType::Network}));
}

bool AddPrinterView::checkNetworkInput()
{
    const QString address = m_addressText.trimmed();
    if (!isHost(address)) {
        const QString message = u"Ip Address: \"%1\" is no IP address or host name"_s.arg(address);
        addressField.setError(message);
        snackbarV2(AlertType::error, message);
        return false;
    }
    if (!printerPortNumber(m_portText)) {
        const QString message = u"Port: enter a number from 1 to 65535"_s;
        portField.setError(message);
        snackbarV2(AlertType::error, message);
        return false;
    }
    return true;
}

QCoro::Task<PrintResult> AddPrinterView::open(DiscoveredPrinter device)
{
    PrinterConnectionManager *printers = manager();
    QPointer<PrinterConnectionManager> guard(printers);
    QCoro::Task<PrintResult> opening =
        device.type == PrinterType::Network
            ? printers->connectPrinter(device.type, deviceName(device),
                                       device.address.value_or(QString()),
                                       printerPortNumber(device.port.value_or(QString())))
            : printers->connectPrinter(device.type, deviceName(device), QString());
    PrintResult result = co_await std::move(opening);
    co_return result;
}

QCoro::Task<> AddPrinterView::connectDevice()
{
    QPointer self(this);
    m_connected = false;
    if (!m_selected)
        co_return;
    if (m_selected->type == PrinterType::Network && !checkNetworkInput())
        co_return;
    const DiscoveredPrinter device = *m_selected;
    BusyGuard busy(isBusy);
    const PrintResult result = co_await open(device);
    if (!self)
        co_return;
    m_connected = bool(result);
    if (!result)
        snackbarV2(AlertType::error,
                   u"Could not connect to %1: %2"_s.arg(deviceName(device), result.error));
    rebuildTiles();
}

void AddPrinterView::disconnectDevice()
{
    if (!m_selected || !m_connected)
        return;
    manager()->disconnectPrinter(m_selected->type);
    m_connected = false;
    rebuildTiles();
}

QCoro::Task<> AddPrinterView::testPrint()
{
    QPointer self(this);
    QByteArray ticket;
    try {
        ticket = printerTestTicket();
    } catch (const EscPosError &error) {
        qWarning().noquote() << error.message();
        co_return;
    }
    if (!m_selected)
        co_return;
    if (m_selected->type == PrinterType::Network && !checkNetworkInput())
        co_return;
    const DiscoveredPrinter device = *m_selected;
    BusyGuard busy(isBusy);
    PrintResult result = co_await open(device);
    if (!self)
        co_return;
    m_connected = bool(result);
    rebuildTiles();
    if (!result) {
        snackbarV2(AlertType::error,
                   u"Could not connect to %1: %2"_s.arg(deviceName(device), result.error));
        co_return;
    }
    QPointer<PrinterConnectionManager> printers = manager();
    result = co_await printers->send(device.type, ticket);
    if (!self)
        co_return;
    if (result)
        snackbarV2(AlertType::success, u"Test ticket sent to "_s + deviceName(device));
    else
        snackbarV2(AlertType::error,
                   u"Could not print on %1: %2"_s.arg(deviceName(device), result.error));
}

void AddPrinterView::addDevice(const std::optional<DiscoveredPrinter> &device)
{
    if (!device) {
        snackbarV2(AlertType::error, u"Printer not selected"_s);
        return;
    }
    auto *settings = Container::find<SettingsController>();
    if (!settings)
        return;
    PrinterModel printer;
    printer.name = deviceName(*device);
    printer.type = typeName(device->type);
    printer.method = 0;
    printer.billType = 0;
    printer.address = device->address.value_or(QString());
    printer.port = device->port.value_or(QString());
    printer.vendorId = QString();
    printer.productId = device->address.value_or(QString());
    settings->addPrinterHandler(printer);
}

void AddPrinterView::rebuildTiles()
{
    while (QLayoutItem *item = m_tiles->takeAt(0)) {
        // The tile whose tap rebuilt the list is still in its handler: it leaves the page now
        // and goes once the handler is done.
        if (QWidget *tile = item->widget()) {
            tile->hide();
            tile->setParent(nullptr);
            tile->deleteLater();
        }
        delete item;
    }
    if (m_devices.isEmpty() && m_type == PrinterType::Usb) {
        CustomText::Style muted = CustomText::style(13, 400, Qt::AlignCenter, 2);
        muted.color = ThemeHelper::roles().muted;
        auto *none = new CustomText(isBusy() ? u"Looking for USB printers…"_s
                                             : u"No USB printer is connected to this computer"_s,
                                    muted);
        none->setObjectName(u"noPrinters"_s);
        m_tiles->addWidget(none);
    }
    for (const DiscoveredPrinter &device : m_devices) {
        auto *tile = new TapArea;
        tile->setObjectName(u"printerTile"_s);
        tile->setAccessibleName(deviceName(device));
        setSurface(tile, 1, 8);
        auto *check = new SvgPicture(u":/assets/icons/done.svg"_s, QSize(20, 20));
        check->setTint([] { return ThemeHelper::roles().success; });
        QSizePolicy keep = check->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        check->setSizePolicy(keep);
        check->setVisible(isShownAsSelected(device, m_selected));
        auto *name =
            new CustomText(deviceName(device), CustomText::style(14, 500, Qt::AlignLeft, 1));
        auto *test = panelButton(u"Test"_s, ThemeHelper::primaryColor(), [this, device] {
            if (m_selected && m_selected->name == device.name)
                startTask(testPrint());
        });
        test->setObjectName(u"printerTileTest"_s);
        auto *add = panelButton(u"Add"_s, ThemeHelper::roles().success,
                                [this, device] { addDevice(device); });
        add->setObjectName(u"printerTileAdd"_s);
        ui::setLayout(tile, ui::row({check, ui::Item(name).grow(1), test, add}),
                      QMargins(10, 8, 10, 8));
        connect(tile, &TapArea::tapped, this, [this, device] { startTask(selectDevice(device)); });
        m_tiles->addWidget(tile);
    }
}
