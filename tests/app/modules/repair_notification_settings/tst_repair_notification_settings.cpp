// The device's repair alerts: a switch writes "settingsData" at once (a device without a repair
// section gets one with every key, the untouched ones null), the template's placeholder and
// Save, and the screen at both sizes.
#include "../repairs/repairs_test_support.h"
#include "app/modules/repair_notification_settings/controllers/repair_notification_settings_controller.h"
#include "app/modules/repair_notification_settings/repair_notification_settings_screens.h"
#include "app/modules/repair_notification_settings/views/repair_notification_settings_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "support/test_main.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "repair" of the stored "settingsData", as another program reading the file would see it.
QJsonObject storedRepair(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonValue data = QJsonDocument::fromJson(f.readAll()).object().value(u"settingsData"_s);
    const QJsonObject settings = data.isString()
                                     ? QJsonDocument::fromJson(data.toString().toUtf8()).object()
                                     : data.toObject();
    return settings.value(u"repair"_s).toObject();
}

// Counts the paint events of each card and of what it holds.
class CardPaints : public QObject
{
public:
    explicit CardPaints(QList<TooggleSwichCardV2 *> cards)
        : m_cards(std::move(cards))
    {}
    QHash<int, int> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        for (int i = 0; i < m_cards.size(); ++i)
            if (m_cards.at(i) == widget || m_cards.at(i)->isAncestorOf(widget))
                ++painted[i];
        return false;
    }

private:
    QList<TooggleSwichCardV2 *> m_cards;
};

} // namespace

class TstRepairNotificationSettings : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    QString prefsFile() { return m_s.prefs.filePath(u"p.json"_s); }

    RepairNotificationSettingsView *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairNotificationSettings);
        RepairNotificationSettingsView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_s.navigator->findChild<RepairNotificationSettingsView *>();
            return view && view->isVisible() && view->switches().size() == 4 &&
                   view->switches().first()->tile();
        });
        return view;
    }
    static void flip(TooggleSwichCardV2 *card)
    {
        QTest::mouseClick(card->tile()->switchButton()->switchFace(), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerRepairsScreens();
        registerRepairNotificationSettingsScreens();
    }
    void init()
    {
        QVERIFY(m_s.startRepairs());
        m_s.fixture->session().settings.update([](SettingsModel &s) { s.repair.reset(); });
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // Each switch writes its own key at once; the first on a device without a repair section
    // makes the section with all five keys, the others null; nothing goes to the server.
    void switchesWriteAtOnce_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::newRow("add job sheet") << 0 << u"isAddJobSheetLocal"_s;
        QTest::newRow("status change") << 1 << u"isStatusChangeLocal"_s;
        QTest::newRow("add job sheet (api)") << 2 << u"isAddJobSheetApi"_s;
        QTest::newRow("status change (api)") << 3 << u"isStatusChangeApi"_s;
    }
    void switchesWriteAtOnce()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        RepairNotificationSettingsView *view = open();
        QVERIFY(view);
        m_s.server().clearRequests();
        for (TooggleSwichCardV2 *card : view->switches())
            QVERIFY(!card->value());
        flip(view->switches().at(index));
        QJsonObject expected{{u"isStatusChangeLocal"_s, QJsonValue::Null},
                             {u"isAddJobSheetLocal"_s, QJsonValue::Null},
                             {u"localTemplateAddJobSheet"_s, QJsonValue::Null},
                             {u"isStatusChangeApi"_s, QJsonValue::Null},
                             {u"isAddJobSheetApi"_s, QJsonValue::Null}};
        expected[key] = true;
        QTRY_COMPARE(storedRepair(prefsFile()).value(u"repairNotification"_s).toObject(), expected);
        QVERIFY(view->switches().at(index)->value());
        // Off again is written too, and the other switches stay as they were.
        flip(view->switches().at(index));
        expected[key] = false;
        QTRY_COMPARE(storedRepair(prefsFile()).value(u"repairNotification"_s).toObject(), expected);
        QVERIFY(m_s.server().requests().isEmpty());
        QVERIFY(m_s.toasts().texts().isEmpty());
    }

    // A switch flipped redraws its own card: the other cards are neither made again nor
    // painted, though the value is written to the settings the page reads.
    void aSwitchRedrawsItsCardOnly()
    {
        RepairNotificationSettingsView *view = open();
        QVERIFY(view);
        view->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QList<TooggleSwichTile *> faces;
        for (TooggleSwichCardV2 *card : view->switches())
            faces.append(card->tile());
        QTest::qWait(50);
        CardPaints paints(view->switches());
        qApp->installEventFilter(&paints);
        flip(view->switches().at(1));
        QTRY_VERIFY(paints.painted.value(1) > 0);
        QTest::qWait(50);
        qApp->removeEventFilter(&paints);
        for (int i = 0; i < faces.size(); ++i) {
            QCOMPARE(view->switches().at(i)->tile(), faces.at(i));
            if (i != 1)
                QVERIFY2(paints.painted.value(i) == 0, qPrintable(QString::number(i)));
        }
    }

    // A stored record shows its values; a placeholder on an empty field gives " $phone"; Save
    // keeps the switches and stores the template, then asks for a restart.
    void templateSave()
    {
        m_s.fixture->session().settings.update([](SettingsModel &s) {
            SettingsModel::RepairNotification stored;
            stored.isStatusChangeLocal = true;
            SettingsModel::Repair repair;
            repair.repairNotification = stored;
            s.repair = repair;
        });
        RepairNotificationSettingsView *view = open();
        QVERIFY(view);
        QCOMPARE(view->switches().at(0)->value(), false);
        QCOMPARE(view->switches().at(1)->value(), true);
        QCOMPARE(view->templateField()->text(), QString());
        view->showWhatsappTemplateDialog();
        CustomDialogue *picker = CustomDialogue::topmost();
        QVERIFY(picker);
        auto *phone = picker->findChild<QPushButton *>(u"placeholder:$phone"_s);
        QVERIFY(phone);
        phone->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(view->templateField()->text(), u" $phone"_s);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.toasts().texts(),
                     QStringList{u"Please restart the app before continue"_s});
        const QJsonObject stored =
            storedRepair(prefsFile()).value(u"repairNotification"_s).toObject();
        QCOMPARE(stored.value(u"localTemplateAddJobSheet"_s).toString(), u" $phone"_s);
        QCOMPARE(stored.value(u"isStatusChangeLocal"_s).toBool(), true);
    }

    // Save with an empty field stores an empty template, not null.
    void emptyTemplate()
    {
        RepairNotificationSettingsView *view = open();
        QVERIFY(view);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(storedRepair(prefsFile()).contains(u"repairNotification"_s));
        QCOMPARE(storedRepair(prefsFile())
                     .value(u"repairNotification"_s)
                     .toObject()
                     .value(u"localTemplateAddJobSheet"_s),
                 QJsonValue(u""_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        RepairNotificationSettingsView *view = open(size);
        QVERIFY(view);
        const QStringList shown = look_test::shownTexts(m_s.navigator.get());
        QVERIFY(shown.contains(u"Repair Notification Settings"_s));
        QVERIFY(shown.contains(u"Status Change Alert(Api)"_s));
        QVERIFY(shown.contains(size.width() < 768 ? u"Add Job Sheet WhatsApp Template"_s
                                                  : u"Add Job Sheet WhatsApp Template:"_s));
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-notification-%1-%2x%3"_s
                                                           .arg(dark ? u"dark"_s : u"light"_s)
                                                           .arg(size.width())
                                                           .arg(size.height()));
    }

    // The cards take their room in the screen's first layout: a card whose face came after
    // the layout stood at no size, so the first frames (and a grab) showed an empty strip where
    // the four alerts belong, and the page jumped once they came.
    void cardsStandInTheFirstLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void cardsStandInTheFirstLayout()
    {
        QFETCH(QSize, size);
        RepairNotificationSettingsView *view = open(size);
        QVERIFY(view);
        const QRect screen = view->rect();
        for (TooggleSwichCardV2 *card : view->switches()) {
            QVERIFY2(card->isVisible(), qPrintable(card->objectName()));
            QCOMPARE(card->size(), card->tile()->size());
            const QRect at(card->mapTo(view, QPoint(0, 0)), card->size());
            QVERIFY2(screen.contains(at), qPrintable(card->objectName()));
        }
        // Large windows put three cards a row, small ones one.
        const QList<TooggleSwichCardV2 *> cards = view->switches();
        QCOMPARE(cards.at(1)->y() == cards.at(0)->y(), size.width() >= 768);
    }

    // Esc leaves the screen.
    void escBack()
    {
        PageStack::push(routes::repairs);
        RepairNotificationSettingsView *view = open();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!m_s.navigator->findChild<RepairNotificationSettingsView *>() ||
                    !m_s.navigator->findChild<RepairNotificationSettingsView *>()->isVisible());
    }
};

ORVANE_TEST_MAIN(TstRepairNotificationSettings)
#include "tst_repair_notification_settings.moc"
