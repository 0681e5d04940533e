// The device kinds' cards: the type's picture, the device dialog of the job-sheet entry (a kept
// save shows at once), delete after the question and by id, its refusal told, and the states.
#include "../repair_status/repair_test_support.h"
#include "app/core/container.h"
#include "app/modules/repair_devices/controllers/repair_devices_controller.h"
#include "app/modules/repair_devices/repair_devices_screens.h"
#include "app/modules/repair_devices/views/repair_devices_view.h"
#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray deviceKinds =
    R"({"success":true,"data":[{"_id":"d1","name":"Phone","description":"Hand sets","type":"MOBILE"},)"
    R"({"_id":"d2","name":"Sedan","type":"Car"},{"_id":"d3","name":"Work laptop","type":"Laptop"}]})";

QStringList cardNames(TileGrid *cards)
{
    QStringList names;
    for (QWidget *tile : cards->builtTiles()) {
        if (auto *name = tile->findChild<CustomText *>(u"deviceName"_s))
            names.append(name->text());
    }
    return names;
}

QWidget *cardOf(TileGrid *cards, const QString &id)
{
    for (QWidget *tile : cards->builtTiles()) {
        if (tile->property("deviceId").toString() == id)
            return tile;
    }
    return nullptr;
}

} // namespace

class TstRepairDevices : public QObject
{
    Q_OBJECT

    repair_test::Session m_s;

    RepairDevicesView *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairDevices);
        RepairDevicesView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_s.navigator->findChild<RepairDevicesView *>();
            return view && view->cards()->count() > 0 && !view->cards()->builtTiles().isEmpty();
        });
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        repair_test::registerScreens();
        registerRepairDevicesScreens();
    }
    void init()
    {
        QVERIFY(m_s.start());
        m_s.server().onJson(u"GET"_s, u"repair/device"_s, 200, deviceKinds);
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    void typePictures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("picture");
        QTest::newRow("upper case") << u"MOBILE"_s << u"assets/svg/mobile_icon.svg"_s;
        QTest::newRow("laptop") << u"Laptop"_s << u"assets/svg/laptop-icon.svg"_s;
        QTest::newRow("tablet") << u"tablet"_s << u"assets/svg/tablet-icon.svg"_s;
        QTest::newRow("desktop") << u"Desktop"_s << u"assets/svg/desktop_icon.svg"_s;
        QTest::newRow("printer") << u"Printer"_s << u"assets/svg/printer_icon.svg"_s;
        QTest::newRow("car") << u"Car"_s << u"assets/svg/other_icon.svg"_s;
        QTest::newRow("none") << QString() << u"assets/svg/other_icon.svg"_s;
    }
    void typePictures()
    {
        QFETCH(QString, type);
        QFETCH(QString, picture);
        QCOMPARE(RepairDevicesController::getDeviceTypeImage(type), picture);
    }

    // The cards follow the list in its order; a device without description shows its name
    // over an empty line.
    void cards()
    {
        RepairDevicesView *view = open();
        QVERIFY(view);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/device"_s).size(), 1);
        QTRY_COMPARE(cardNames(view->cards()),
                     (QStringList{u"Phone"_s, u"Sedan"_s, u"Work laptop"_s}));
        QWidget *sedan = cardOf(view->cards(), u"d2"_s);
        QVERIFY(sedan);
        QCOMPARE(sedan->findChild<CustomText *>(u"deviceDescription"_s)->text(), QString());
        // Half the window holds the cards at no more than 250 pixels, 1.5 times as wide as high.
        QVERIFY(view->cards()->columns() >= 2);
        const QRect cell = view->cards()->cellRect(0);
        QVERIFY(cell.width() <= 250);
        QVERIFY(qAbs(cell.width() - int(cell.height() * 1.5)) <= 2);
    }

    // A device added in the dialog shows without a refresh; Cancel loads nothing.
    void addShowsAtOnce()
    {
        RepairDevicesView *view = open();
        QVERIFY(view);
        m_s.server().clearRequests();
        view->openAddDevice();
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Add New Device"_s));
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTest::qWait(50);
        QVERIFY(m_s.requestsTo(u"GET"_s, u"repair/device"_s).isEmpty());

        view->openAddDevice();
        dialog = CustomDialogue::topmost();
        auto *c = Container::find<AddDevicesController>();
        QVERIFY(!c);
        c = view->findChild<AddDevicesController *>();
        if (!c)
            c = Container::find<RepairDevicesController>()->findChild<AddDevicesController *>();
        QVERIFY(c);
        c->nameController = u"Scooter"_s;
        c->typeController = u"Bike"_s;
        m_s.server().onJson(
            u"POST"_s, u"repair/device"_s, 200,
            R"({"success":true,"data":{"_id":"d4","name":"Scooter","type":"Bike"}})");
        m_s.server().onJson(
            u"GET"_s, u"repair/device"_s, 200,
            R"({"success":true,"data":[{"_id":"d1","name":"Phone","type":"MOBILE"},)"
            R"({"_id":"d4","name":"Scooter","type":"Bike"}]})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY2(!CustomDialogue::topmost(), qPrintable(m_s.toasts().texts().join(u'|')));
        QTRY_COMPARE(cardNames(view->cards()), (QStringList{u"Phone"_s, u"Scooter"_s}));
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Successfully added"_s));
    }

    // Edit opens the dialog on the card's device; saving sends its id.
    void editFromCard()
    {
        RepairDevicesView *view = open();
        QVERIFY(view);
        QWidget *card = cardOf(view->cards(), u"d1"_s);
        QVERIFY(card);
        QTest::mouseClick(card->findChild<QWidget *>(u"editDevice"_s), Qt::LeftButton);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = Container::find<RepairDevicesController>()->findChild<AddDevicesController *>();
        QVERIFY(c && c->isEdit());
        QCOMPARE(c->nameController(), u"Phone"_s);
        QCOMPARE(c->descriptionController(), u"Hand sets"_s);
        m_s.server().onJson(u"PATCH"_s, u"repair/device"_s, 200, R"({"success":true})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"repair/device"_s).size(), 1);
        QVERIFY(
            m_s.requestsTo(u"PATCH"_s, u"repair/device"_s).first().body.contains(R"("_id":"d1")"));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/device"_s).size(), 2);
    }

    // "No" sends nothing; "Yes" deletes by id and reloads; a refusal is told and keeps the
    // cards.
    void deleteDevice_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<QString>("told");
        QTest::newRow("no") << u"No"_s << QByteArray() << 0 << 0 << QString();
        QTest::newRow("yes") << u"Yes"_s << QByteArray(R"({"success":true})") << 1 << 1
                             << QString();
        QTest::newRow("refused") << u"Yes"_s
                                 << QByteArray(R"({"success":false,"response":"Device in use"})")
                                 << 1 << 0 << u"Device in use"_s;
    }
    void deleteDevice()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, reply);
        QFETCH(int, deletes);
        QFETCH(int, reloads);
        QFETCH(QString, told);
        RepairDevicesView *view = open();
        QVERIFY(view);
        m_s.server().clearRequests();
        if (!reply.isEmpty())
            m_s.server().onJson(u"DELETE"_s, u"repair/device/d2"_s, 200, reply);
        QWidget *card = cardOf(view->cards(), u"d2"_s);
        QVERIFY(card);
        QTest::mouseClick(card->findChild<QWidget *>(u"deleteDevice"_s), Qt::LeftButton);
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        QVERIFY(look_test::shownTexts(question).contains(u"Are you sure you want to delete"_s));
        dialog_test::button(question, answer)->click();
        QTRY_COMPARE(m_s.requestsTo(u"DELETE"_s, u"repair/device/d2"_s).size(), deletes);
        QTest::qWait(100);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/device"_s).size(), reloads);
        if (!told.isEmpty()) {
            QVERIFY2(m_s.toasts().texts().join(u'|').contains(told),
                     qPrintable(m_s.toasts().texts().join(u'|')));
            QCOMPARE(cardNames(view->cards()).size(), 3);
        }
    }

    // A failed first load shows the error; Retry then an empty list shows the empty state; Esc
    // goes back.
    void listStates()
    {
        m_s.server().onJson(u"GET"_s, u"repair/device"_s, 500, R"({"response":"down"})");
        m_s.navigator->resize(1366, 768);
        PageStack::push(routes::repairs);
        PageStack::push(routes::repairDevices);
        RepairDevicesView *view = nullptr;
        QTRY_VERIFY(found(view, m_s.navigator->findChild<RepairDevicesView *>()));
        QTRY_COMPARE(view->state(), ScreenBase::State::error);
        // Told once: the server's text, then what failed.
        QCOMPARE(m_s.toasts().texts().count(u"down"_s), 1);
        QCOMPARE(m_s.toasts().texts().count(u"Device fetching Failed"_s), 1);
        m_s.server().onJson(u"GET"_s, u"repair/device"_s, 200, R"({"success":true,"data":[]})");
        QPushButton *retry = view->statePanel()->retryButton();
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(view->state(), ScreenBase::State::empty);
        QTest::keyClick(m_s.navigator.get(), Qt::Key_Escape);
        QTRY_COMPARE(m_s.navigator->currentRoute(), routes::repairs.toString());
    }

    // A small window: the floating "+" instead of "Add New Devices", 200-pixel cards.
    void smallWindow()
    {
        RepairDevicesView *view = open(QSize(700, 900));
        QVERIFY(view);
        auto *fab = view->findChild<QAbstractButton *>(u"addDeviceFab"_s);
        QVERIFY(fab);
        QVERIFY(fab->isVisible());
        QVERIFY(view->cards()->cellRect(0).width() <= 200);
        QTest::mouseClick(fab, Qt::LeftButton);
        QTRY_VERIFY(CustomDialogue::topmost());
    }

    // Light and dark at both sizes: the cards with their buttons, and the device dialog.
    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString name = u"repair-devices-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                 .arg(size.width())
                                 .arg(size.height());
        RepairDevicesView *view = open(size);
        QVERIFY(view);
        QWidget *card = cardOf(view->cards(), u"d1"_s);
        QVERIFY(card);
        QVERIFY(card->findChild<QWidget *>(u"deleteDevice"_s)->isVisible());
        QVERIFY(view->cards()->cellRect(0).right() <= view->cards()->viewport()->width());
        look_test::saveScreenshot(m_s.navigator.get(), name);
        view->openAddDevice();
        QTRY_VERIFY(CustomDialogue::topmost());
        look_test::saveScreenshot(m_s.navigator.get(), name + u"-dialog"_s);
        CustomDialogue::topmost()->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // Without "Repair Settings" the page is the gate's refusal.
    void gate()
    {
        m_s.fixture->signInAs({u"View Sales"_s});
        PageStack::push(routes::repairDevices);
        QTRY_VERIFY(look_test::shownTexts(m_s.navigator.get()).contains(u"Access Denied"_s));
        QTest::qWait(50);
        QVERIFY(m_s.requestsTo(u"GET"_s, u"repair/device"_s).isEmpty());
    }
};

ORVANE_TEST_MAIN(TstRepairDevices)
#include "tst_repair_devices.moc"
