#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/widgets/screen_base.h"
#include "platform/printing/printer_connection_manager.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <QCoroTask>

#include <optional>

class QVBoxLayout;

// A printer the page found or was given: by its system name (USB), or by address and port.
struct DiscoveredPrinter
{
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> port;
    PrinterType type = PrinterType::Usb;
};

// The short ticket that shows a printer is set up: the code table chosen for Latin-1 text,
// "Test Print" centred, two lines of products, fed and cut. Throws EscPosError when the printer
// profile it is written for is not in the encoder's table.
QByteArray printerTestTicket();

// "Add Printer": finds the USB printers of this computer (or takes a network printer's address
// and port), connects to one, prints a test ticket on it and adds it to the printers of this
// device. Discovery, connecting and printing run without holding the window; a connection that
// fails is named and the ticket is not sent.
class AddPrinterView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddPrinterView(QWidget *parent = nullptr);
    ~AddPrinterView() override;

    PrinterType printerType() const { return m_type; }
    bool isConnected() const { return m_connected; }
    const QList<DiscoveredPrinter> &devices() const { return m_devices; }
    const std::optional<DiscoveredPrinter> &selectedDevice() const { return m_selected; }

    void setPrinterType(PrinterType type);
    QCoro::Task<> scan();
    QCoro::Task<> selectDevice(DiscoveredPrinter device);
    void setAddress(const QString &text);
    void setPort(const QString &text);
    QCoro::Task<> connectDevice();
    void disconnectDevice();
    QCoro::Task<> testPrint();
    // "Add" of a tile (its device) or of the network fields (the device they describe).
    void addDevice(const std::optional<DiscoveredPrinter> &device);

    // True while a discovery, a connection or a ticket is on its way.
    Rx<bool> isBusy{false};
    ChoiceField typeField;
    TextField addressField;
    TextField portField;

private:
    PrinterConnectionManager *manager() const;
    // The network device's address and port as the user typed them; false, with the field's
    // error and a toast naming it, when they cannot reach a printer.
    bool checkNetworkInput();
    QCoro::Task<PrintResult> open(DiscoveredPrinter device);
    void rebuildTiles();

    PrinterType m_type = PrinterType::Usb;
    bool m_connected = false;
    QList<DiscoveredPrinter> m_devices;
    std::optional<DiscoveredPrinter> m_selected;
    QString m_addressText;
    QString m_portText = QStringLiteral("9100");
    int m_scan = 0;
    FormGroup m_typeForm;
    FormGroup m_networkForm;
    QVBoxLayout *m_tiles = nullptr;
    QWidget *m_network = nullptr;
};
