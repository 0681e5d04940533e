#include "app/core/container.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/modules/settings/settings_screens.h"
#include "app/modules/settings/views/add_printer_view.h"
#include "app/modules/settings/views/printer_settings_view.h"
#include "app/modules/settings/views/settings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/printer_store.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/mobile_bottom_sheet_option_tile.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "platform/printing/private_cups.h"
#include "settings_test_support.h"
#include "support/escpos_printer.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A network printer on loopback that keeps every byte it is sent.
class TicketListener : public QObject
{
public:
    TicketListener()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++accepted;
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket] { received += socket->readAll(); });
            }
        });
        server.listen(QHostAddress::LocalHost);
    }
    QString port() const { return QString::number(server.serverPort()); }

    QTcpServer server;
    QByteArray received;
    int accepted = 0;
};

// Two USB printers on the kernel's printer driver, as /sys and /dev show them.
class UsbTree
{
public:
    UsbTree()
    {
        add(u"lp0"_s, u"1-1"_s, "TM-T82 Receipt\n");
        add(u"lp1"_s, u"1-2"_s, "POS-58\n");
    }
    QString sys() const { return dir.path() + u"/sys"_s; }
    QString dev() const { return dir.path() + u"/dev"_s; }
    QTemporaryDir dir;

private:
    void add(const QString &node, const QString &port, const QByteArray &product)
    {
        const QString device = sys() + u"/devices/pci0000:00/usb1/"_s + port;
        QDir().mkpath(device + u'/' + port + u":1.0"_s);
        QFile file(device + u"/product"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(product);
        const QString entry = sys() + u"/class/usbmisc/"_s + node;
        QDir().mkpath(entry);
        QVERIFY(QFile::link(u"../../../devices/pci0000:00/usb1/"_s + port + u'/' + port + u":1.0"_s,
                            entry + u"/device"_s));
        QDir().mkpath(dev() + u"/usb"_s);
        QFile nodeFile(dev() + u"/usb/"_s + node);
        QVERIFY(nodeFile.open(QIODevice::WriteOnly));
    }
};

template<typename T = IconButtonV2>
T *named(QWidget *scope, const QString &name)
{
    return scope->findChild<T *>(name);
}

QList<TapArea *> tiles(QWidget *page)
{
    return page->findChildren<TapArea *>(u"printerTile"_s);
}

// What the preference file holds under "printers", as python's json reads it and writes it
// back compactly, in the order it found.
QString printersAsPythonReadsThem(const QString &prefsPath)
{
    const outside_readers::Run run = outside_readers::run(
        u"python3"_s, {u"-c"_s,
                       u"import json,sys\n"
                       "d=json.load(open(sys.argv[1]))\n"
                       "print(json.dumps(json.loads(d['printers']),separators=(',',':')))"_s,
                       prefsPath});
    return run.ok ? QString::fromUtf8(run.out).trimmed() : u"python3 failed: "_s + run.error;
}

} // namespace

class TstSettingsPrinters : public QObject
{
    Q_OBJECT

    SettingsSession m_session;
    SettingsWindow m_window;
    AppNavigator *m_navigator = nullptr;

    PrinterSettingsView *openPrinterSection()
    {
        return qobject_cast<PrinterSettingsView *>(m_window.section(u"Printer"_s));
    }
    PrintersView *openPrinters()
    {
        PrinterSettingsView *section = openPrinterSection();
        if (!section)
            return nullptr;
        QTest::mouseClick(named<SettingsButtonV2>(section, u"printersTile"_s), Qt::LeftButton);
        if (!QTest::qWaitFor(
                [this] { return qobject_cast<PrintersView *>(m_navigator->currentWidget()); }))
            return nullptr;
        return qobject_cast<PrintersView *>(m_navigator->currentWidget());
    }
    AddPrinterView *openAddPrinter()
    {
        PrintersView *printers = openPrinters();
        if (!printers)
            return nullptr;
        QTest::mouseClick(named(printers, u"addPrinter"_s), Qt::LeftButton);
        if (!QTest::qWaitFor(
                [this] { return qobject_cast<AddPrinterView *>(m_navigator->currentWidget()); }))
            return nullptr;
        return qobject_cast<AddPrinterView *>(m_navigator->currentWidget());
    }
    static void typeInto(AddPrinterView *page, FieldBase *field, const QString &text)
    {
        auto *input = qobject_cast<QLineEdit *>(
            page->findChild<FormView *>(u"printerNetworkForm"_s)->inputOf(field));
        QVERIFY(input);
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClicks(input, text);
    }
    QList<PrinterModel> printers() const { return PrinterStore::instance()->printers.get(); }
    // The device's settings record as the preference file holds it (a JSON text).
    QJsonObject storedSettings() const
    {
        return QJsonDocument::fromJson(
                   m_session.storedPreference(u"settingsData"_s).toString().toUtf8())
            .object();
    }

private Q_SLOTS:
    void initTestCase() { registerSettingsScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        PrinterStore::instance()->printers.clear();
        QVERIFY(m_window.show());
        m_navigator = m_window.navigator.get();
    }
    void cleanup()
    {
        m_window.close();
        Container::remove<PrintInvoiceControllerV2>({}, true);
        PrinterStore::instance()->printers.clear();
        m_session.stop();
    }

    // The switches are this device's: stored in "settingsData", nothing sent to the server.
    void switchesAreStoredOnTheDevice_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("key");
        QTest::newRow("V1 on") << u"printerV1"_s << true << u"Printer V1 is now Active"_s
                               << u"isPosPrinterActive"_s;
        QTest::newRow("V1 off") << u"printerV1"_s << false << u"Printer V1 is now Desabled"_s
                                << u"isPosPrinterActive"_s;
        QTest::newRow("V2 on") << u"printerV2"_s << true << u"Printer V2 is now Active"_s
                               << u"isPdfPrinterActive"_s;
    }
    void switchesAreStoredOnTheDevice()
    {
        QFETCH(QString, card);
        QFETCH(bool, on);
        QFETCH(QString, toast);
        QFETCH(QString, key);
        if (!on) {
            m_session.session().settings.update([](SettingsModel &s) {
                s.printer = SettingsModel::Printer{};
                s.printer->isPosPrinterActive = true;
            });
        }
        PrinterSettingsView *section = openPrinterSection();
        QVERIFY(section);
        auto *switchCard = section->findChild<TooggleSwichCardV2 *>(card);
        QVERIFY(switchCard);
        QCOMPARE(switchCard->value(), !on);
        QTest::mouseClick(switchCard->tile()->switchButton()->switchFace(), Qt::LeftButton);
        QTRY_VERIFY(m_session.toasts().texts().contains(toast));
        QCOMPARE(switchCard->value(), on);
        QTRY_COMPARE(storedSettings().value(u"printer"_s).toObject().value(key).toBool(!on), on);
        QVERIFY(m_session.requestsTo(u"PATCH"_s, u"settings/business-settings/update"_s).isEmpty());
        QVERIFY(m_session.requestsTo(u"PATCH"_s, u"settings/user-settings/update"_s).isEmpty());
    }

    // "Save Changes" writes the list in the record's key order and closes the page; python reads
    // what was written.
    void saveChangesStoresTheList()
    {
        PrintersView *page = openPrinters();
        QVERIFY(page);
        QTest::mouseClick(named(page, u"savePrinters"_s), Qt::LeftButton);
        QTRY_VERIFY(m_session.toasts().texts().contains(u"Printers Saved"_s));
        QCOMPARE(m_session.storedPreference(u"printers"_s).toString(), u"[]"_s);
        QTRY_VERIFY(!qobject_cast<PrintersView *>(m_navigator->currentWidget()));

        PrinterModel kitchen;
        kitchen.name = u"Kitchen"_s;
        kitchen.type = u"PrinterType.network"_s;
        kitchen.isForKot = true;
        kitchen.address = u"10.0.0.7"_s;
        kitchen.port = u"9101"_s;
        PrinterStore::instance()->printers.append(kitchen);
        page = openPrinters();
        QVERIFY(page);
        QTest::mouseClick(named(page, u"printerRoleInvoice"_s), Qt::LeftButton);
        QTest::mouseClick(named(page, u"savePrinters"_s), Qt::LeftButton);
        QTRY_COMPARE(m_session.toasts().texts().count(u"Printers Saved"_s), 2);
        QCOMPARE(
            printersAsPythonReadsThem(m_session.prefsPath()),
            uR"([{"name":"Kitchen","type":"PrinterType.network","isForInvoice":true,"isForKot":true,)"
            uR"("isForBarcode":false,"isForReports":false,"method":0,"address":"10.0.0.7","port":"9101",)"
            uR"("vendorId":null,"productId":null,"billType":0}])"_s);
    }

    // The cards follow the list: a role flips, the method steps only between the two outputs,
    // the bill type counts freely, a card goes with its printer; nothing is stored.
    void cardsChangeTheListInMemory()
    {
        PrinterModel usb;
        usb.name = u"Counter"_s;
        usb.type = u"PrinterType.usb"_s;
        PrinterStore::instance()->printers.append(usb);
        const QJsonValue storedBefore = m_session.storedPreference(u"printers"_s);
        PrintersView *page = openPrinters();
        QVERIFY(page);
        QCOMPARE(named<CustomText>(page, u"printerAddress"_s)->text(), u"-"_s);
        QTest::mouseClick(named(page, u"methodMinus"_s), Qt::LeftButton);
        QCOMPARE(printers().first().method, 0);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(named(page, u"methodPlus"_s), Qt::LeftButton);
        QCOMPARE(printers().first().method, 1);
        QTRY_COMPARE(named<CustomText>(page, u"methodValue"_s)->text(), u"1"_s);
        QTest::mouseClick(named(page, u"billTypeMinus"_s), Qt::LeftButton);
        QCOMPARE(printers().first().billType, -1);
        QTest::mouseClick(named(page, u"printerRoleKOT"_s), Qt::LeftButton);
        QVERIFY(printers().first().isForKot);
        QTest::mouseClick(named(page, u"printerRemove"_s), Qt::LeftButton);
        QVERIFY(printers().isEmpty());
        QVERIFY(page->findChildren<QFrame *>(u"printerCard"_s).isEmpty());
        QCOMPARE(m_session.storedPreference(u"printers"_s), storedBefore);
    }

    // The ticket reaches a network printer at the typed address and port, read back by a
    // printer model written apart from the encoder.
    void testTicketAtANetworkPrinter()
    {
        TicketListener listener;
        QVERIFY(listener.server.isListening());
        AddPrinterView *page = openAddPrinter();
        QVERIFY(page);
        QCOMPARE(page->title(), u"Printer Configuration Panel v1.0.1"_s);
        page->typeField.setValue(u"Wifi"_s);
        QCOMPARE(page->printerType(), PrinterType::Network);
        QVERIFY(tiles(page).isEmpty());
        typeInto(page, &page->addressField, u"127.0.0.1"_s);
        typeInto(page, &page->portField, listener.port());
        QTest::mouseClick(named(page, u"printTestTicket"_s), Qt::LeftButton);
        QTRY_VERIFY(listener.received.endsWith(QByteArray::fromHex("1d5630")));
        QVERIFY(page->isConnected());

        EscPosPrinter printer;
        QVERIFY(printer.feed(listener.received));
        QVERIFY(listener.received.startsWith(QByteArray::fromHex("1b40")));
        QVERIFY(listener.received.contains(QByteArray::fromHex("1b7410")));
        QCOMPARE(printer.codeTable(), 16);
        const QList<EscPosPrinter::Output> lines = printer.lines();
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.at(0).text(), QByteArray("Test Print"));
        QCOMPARE(lines.at(0).align, EscPosPrinter::Align::Center);
        QCOMPARE(lines.at(1).text(), QByteArray("Product 1"));
        QCOMPARE(lines.at(1).align, EscPosPrinter::Align::Left);
        QCOMPARE(lines.at(2).text(), QByteArray("Product 2"));
        QCOMPARE(printer.outputs().last().kind, EscPosPrinter::Kind::Cut);
        QVERIFY(listener.received.contains(QByteArray::fromHex("1b6402")));

        QTest::mouseClick(named(page, u"addNetworkPrinter"_s), Qt::LeftButton);
        QTRY_VERIFY(m_session.toasts().texts().contains(u"Printer 127.0.0.1 Added"_s));
        QCOMPARE(printers().size(), 1);
        const PrinterModel added = printers().first();
        QCOMPARE(added.type, u"PrinterType.network"_s);
        QCOMPARE(added.address, u"127.0.0.1"_s);
        QCOMPARE(added.port, listener.port());
        QCOMPARE(added.productId, u"127.0.0.1"_s);
        QTRY_VERIFY(qobject_cast<PrintersView *>(m_navigator->currentWidget()));
    }

    // Input that cannot reach a printer is named and nothing is sent; a printer that does not
    // answer is named and the page does not call it connected.
    void refusesWhatCannotReachAPrinter_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        QTest::newRow("no address") << u"300.1.1.1"_s << QString()
                                    << u"Ip Address: \"300.1.1.1\" is no IP address or host name"_s;
        QTest::newRow("a space") << u"printer one"_s << QString()
                                 << u"Ip Address: \"printer one\" is no IP address or host name"_s;
        QTest::newRow("port 0") << u"127.0.0.1"_s << u"0"_s
                                << u"Port: enter a number from 1 to 65535"_s;
        QTest::newRow("port 70000")
            << u"127.0.0.1"_s << u"70000"_s << u"Port: enter a number from 1 to 65535"_s;
        QTest::newRow("nobody listening")
            << u"127.0.0.1"_s << u"closed"_s << u"Could not connect to 127.0.0.1"_s;
    }
    void refusesWhatCannotReachAPrinter()
    {
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, message);
        TicketListener listener;
        QString typedPort = port.isEmpty() ? listener.port() : port;
        if (port == u"closed"_s) {
            TicketListener gone;
            typedPort = gone.port();
        }
        AddPrinterView *page = openAddPrinter();
        QVERIFY(page);
        page->typeField.setValue(u"Wifi"_s);
        typeInto(page, &page->addressField, address);
        typeInto(page, &page->portField, typedPort);
        QTest::mouseClick(named(page, u"printTestTicket"_s), Qt::LeftButton);
        const auto toldOf = [this, &message] {
            const QStringList texts = m_session.toasts().texts();
            return std::any_of(texts.cbegin(), texts.cend(),
                               [&](const QString &t) { return t.startsWith(message); });
        };
        QTRY_VERIFY(toldOf());
        QVERIFY(!page->isConnected());
        QTest::qWait(50);
        QCOMPARE(listener.accepted, 0);
        QVERIFY(listener.received.isEmpty());
    }

    // USB printers come as tiles; "Add" adds its own tile's printer, with no address, even when
    // another is selected. With none described, nothing is added.
    void usbTilesAddTheirOwnPrinter()
    {
        UsbTree tree;
        PrinterConnectionManager::Options options;
        options.sysfsRoot = tree.sys();
        options.devRoot = tree.dev();
        auto *manager = new PrinterConnectionManager(options);
        auto *printing =
            Container::put(new PrintInvoiceControllerV2, {.tag = {}, .permanent = true});
        printing->onInit(manager);
        manager->setParent(printing);

        AddPrinterView *page = openAddPrinter();
        QVERIFY(page);
        QTRY_COMPARE(tiles(page).size(), 2);
        QCOMPARE(tiles(page).at(0)->accessibleName(), u"TM-T82 Receipt"_s);
        QTest::mouseClick(tiles(page).at(0), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(page->selectedDevice().value_or(DiscoveredPrinter{}).name,
                     u"TM-T82 Receipt"_s);
        QTest::mouseClick(named(tiles(page).at(1), u"printerTileAdd"_s), Qt::LeftButton);
        QTRY_VERIFY(m_session.toasts().texts().contains(u"Printer POS-58 Added"_s));
        QCOMPARE(printers().size(), 1);
        QCOMPARE(printers().first().name, u"POS-58"_s);
        QCOMPARE(printers().first().type, u"PrinterType.usb"_s);
        QCOMPARE(printers().first().method, 0);
        QCOMPARE(printers().first().address, QString());
        QCOMPARE(printers().first().productId, QString());
        QCOMPARE(
            QString::fromStdString(printerModelsToJson(printers())),
            uR"([{"name":"POS-58","type":"PrinterType.usb","isForInvoice":false,"isForKot":false,)"
            uR"("isForBarcode":false,"isForReports":false,"method":0,"address":"","port":"",)"
            uR"("vendorId":"","productId":"","billType":0}])"_s);

        page = qobject_cast<AddPrinterView *>(m_navigator->currentWidget());
        if (!page) {
            QTest::mouseClick(named(m_navigator->currentWidget(), u"addPrinter"_s), Qt::LeftButton);
            QTRY_VERIFY(qobject_cast<AddPrinterView *>(m_navigator->currentWidget()));
            page = qobject_cast<AddPrinterView *>(m_navigator->currentWidget());
        }
        page->typeField.setValue(u"Wifi"_s);
        QTRY_VERIFY(tiles(page).isEmpty());
        QTest::mouseClick(named(page, u"addNetworkPrinter"_s), Qt::LeftButton);
        QVERIFY(m_session.toasts().texts().contains(u"Printer not selected"_s));
        QCOMPARE(printers().size(), 1);
    }

    // A queue of the print system, chosen from the sheet of "Add Printer"'s right click, prints
    // as a job.
    void aSystemQueueIsAPrintJobPrinter()
    {
        if (const QString missing = PrivateCups::missingTool(); !missing.isEmpty())
            QSKIP(qPrintable(missing + u" is not installed"_s));
        PrivateCups cups;
        QVERIFY2(cups.start(), qPrintable(cups.errorString()));
        QVERIFY(cups.addFileQueue(u"Q1"_s, cups.outputDir() + u"/q1.pdf"_s));
        PrintersView *page = openPrinters();
        QVERIFY(page);
        auto *add = named(page, u"addPrinter"_s);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                     add->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(add, &rightClick);
        const auto openSheet = [] {
            for (QWidget *top : QApplication::allWidgets()) {
                if (auto *sheet = qobject_cast<BottomSheetMobile *>(top);
                    sheet && sheet->isVisible())
                    return sheet;
            }
            return static_cast<BottomSheetMobile *>(nullptr);
        };
        QTRY_VERIFY(openSheet());
        BottomSheetMobile *sheet = openSheet();
        MobileBottomSheetOptionTile *row = nullptr;
        for (MobileBottomSheetOptionTile *tile :
             sheet->findChildren<MobileBottomSheetOptionTile *>()) {
            if (tile->titleText()->text() == u"Q1"_s)
                row = tile;
        }
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        QTRY_VERIFY(m_session.toasts().texts().contains(u"Printer Q1 has been cofigured!"_s));
        QVERIFY(m_session.toasts().texts().contains(u"Printer Q1 Added"_s));
        QCOMPARE(printers().size(), 1);
        QCOMPARE(printers().first().name, u"Q1"_s);
        QCOMPARE(printers().first().method, 1);
        QCOMPARE(printers().first().type, u"PrinterType.usb"_s);
        QTRY_VERIFY(!qobject_cast<PrintersView *>(m_navigator->currentWidget()));
    }

    // The printers page with a card of each type, and the add-printer page for a network
    // printer, light and dark at a large and a small window.
    void pagesLook_data() { look_test::addLookRows(); }
    void pagesLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        for (const auto &[name, type] : {std::pair{u"Counter"_s, u"PrinterType.usb"_s},
                                         std::pair{u"Kitchen"_s, u"PrinterType.network"_s}}) {
            PrinterModel printer;
            printer.name = name;
            printer.type = type;
            printer.isForInvoice = type.endsWith(u"usb"_s);
            printer.isForKot = !printer.isForInvoice;
            if (!printer.isForInvoice)
                printer.address = u"192.168.1.40"_s;
            PrinterStore::instance()->printers.append(printer);
        }
        const QString at =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        m_navigator->resize(1366, 768);
        PrintersView *printers = openPrinters();
        QVERIFY(printers);
        m_navigator->resize(size);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator, u"settings-printers-"_s + at);
        QTest::mouseClick(named(printers, u"addPrinter"_s), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<AddPrinterView *>(m_navigator->currentWidget()));
        auto *page = qobject_cast<AddPrinterView *>(m_navigator->currentWidget());
        page->typeField.setValue(u"Wifi"_s);
        typeInto(page, &page->addressField, u"192.168.1.40"_s);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator, u"settings-add-printer-"_s + at);
    }
};

ORVANE_TEST_MAIN(TstSettingsPrinters)
#include "tst_settings_printers.moc"
