#include "app/core/app_config.h"
#include "app/core/provided.h"
#include "app/helpers/feature_acts.h"
#include "app/modules/settings/settings_screens.h"
#include "app/modules/settings/views/about_settings_view.h"
#include "app/modules/settings/views/import_settings_view.h"
#include "app/modules/settings/views/notification_settings_view.h"
#include "app/modules/settings/views/pos_settings_view.h"
#include "app/modules/settings/views/settings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/input_decoration.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "settings_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString businessUpdate = u"settings/business-settings/update"_s;
const QString userUpdate = u"settings/user-settings/update"_s;

// Answers the next file dialog with `path` (cancels it when empty), as the user would.
void answerFileDialog(const QString &path)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *files = qobject_cast<QFileDialog *>(top);
            if (!files || !files->isVisible())
                continue;
            if (path.isEmpty()) {
                files->reject();
            } else {
                files->selectFile(path);
                QMetaObject::invokeMethod(files, "accept");
            }
            // Stopped at once: a late tick must not answer the dialog of a later step.
            timer->stop();
            timer->deleteLater();
            return;
        }
    });
    timer->start();
}

// A shown widget of that name in any window (a dialog's row).
QWidget *shownWidget(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QWidget *w : top->findChildren<QWidget *>(name)) {
            if (w->isVisible())
                return w;
        }
    }
    return nullptr;
}

TooggleSwichCardV2 *sectionCard(QWidget *page, const QString &title)
{
    for (TooggleSwichCardV2 *card : page->findChildren<TooggleSwichCardV2 *>()) {
        if (card->tile() && card->tile()->options().title == title)
            return card;
    }
    return nullptr;
}

// Root reads a file whatever its rights say: while one of these stands, the calling thread
// gives up the two capabilities that let it, so a file without read rights is refused to it as
// to any user. The program's reads in these tests run on that thread.
class RightsHonoured
{
public:
    RightsHonoured()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct less[2] = {m_saved[0], m_saved[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            less[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        m_dropped = syscall(SYS_capset, &m_header, less) == 0;
    }
    ~RightsHonoured()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    RightsHonoured(const RightsHonoured &) = delete;
    RightsHonoured &operator=(const RightsHonoured &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

} // namespace

class TstSettingsSections : public QObject
{
    Q_OBJECT

    SettingsSession m_session;
    SettingsWindow m_window;
    QTemporaryDir m_files;

    QWidget *openSection(const QString &title, QSize size = {1366, 768})
    {
        return m_window.section(title, size);
    }
    SettingsController *controller() const { return Container::find<SettingsController>(); }
    QString file(const QString &name, const QByteArray &content)
    {
        QFile out(m_files.filePath(name));
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(content);
        return out.fileName();
    }
    // A file that exists but that this user may not read.
    QString unreadable(const QString &name)
    {
        QString path = m_files.filePath(name);
        QFile plain(path);
        if (!plain.open(QIODevice::WriteOnly))
            return {};
        plain.write("Name\nTea\n");
        plain.close();
        plain.setPermissions(QFileDevice::WriteOwner);
        return path;
    }
    QJsonObject storedSettings() const
    {
        return QJsonDocument::fromJson(
                   m_session.storedPreference(u"settingsData"_s).toString().toUtf8())
            .object();
    }
    // The question of an import, answered; false when none was asked. It is waited for as long
    // as a loaded machine may take to show and answer the file dialog before it, and once
    // answered until it has gone, so that the next press reaches the page rather than a question
    // still closing over it.
    bool answerQuestion(const QString &title, const QString &answer)
    {
        const auto asked = [&title]() -> CustomDialogue * {
            CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
            if (!question)
                return nullptr;
            for (CustomText *text : question->findChildren<CustomText *>()) {
                if (text->text() == title)
                    return question;
            }
            return nullptr;
        };
        if (!QTest::qWaitFor([&asked] { return asked() != nullptr; }, 20000))
            return false;
        QPointer<CustomDialogue> question = asked();
        dialog_test::button(question, answer)->click();
        return QTest::qWaitFor([&question] { return !question || !question->isVisible(); }, 20000);
    }

private Q_SLOTS:
    void initTestCase() { registerSettingsScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        QVERIFY(m_window.show());
    }
    void cleanup()
    {
        m_window.close();
        m_session.stop();
    }

    // The device's choices: the first makes the record with only what was chosen.
    void posChoicesAreStoredOnTheDevice_data()
    {
        QTest::addColumn<bool>("layout");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("toast");
        QTest::newRow("layout 2") << true << u"2"_s << u"Layout 2 Applied Successfully"_s;
        QTest::newRow("layout 3") << true << u"3"_s << u"Layout 3 Applied Successfully"_s;
        QTest::newRow("simple") << false << u"simple"_s << u"Layout simple Applied Successfully"_s;
    }
    void posChoicesAreStoredOnTheDevice()
    {
        QFETCH(bool, layout);
        QFETCH(QString, value);
        QFETCH(QString, toast);
        m_session.session().settings.update([](SettingsModel &s) { s.posSettings.reset(); });
        QWidget *page = openSection(u"POS"_s);
        QVERIFY(qobject_cast<PosSettingsView *>(page));
        QCOMPARE(controller()->posLayoutChoice(), u"1"_s);
        (layout ? controller()->posLayoutChoice : controller()->productDropdownChoice)
            .setValue(value);
        QTRY_VERIFY(m_session.toasts().texts().contains(toast));
        QTRY_VERIFY(storedSettings().contains(u"posSettings"_s));
        const QJsonObject pos = storedSettings().value(u"posSettings"_s).toObject();
        if (layout) {
            QCOMPARE(pos.value(u"posLayout"_s).toInt(), value.toInt());
            QVERIFY(pos.value(u"productDropdownSearchDesign"_s).isNull() ||
                    pos.value(u"productDropdownSearchDesign"_s).isUndefined());
        } else {
            QCOMPARE(pos.value(u"productDropdownSearchDesign"_s).toString(), value);
            QCOMPARE(controller()->posLayout(), 1);
        }
        QVERIFY(m_session.requestsTo(u"PATCH"_s, businessUpdate).isEmpty());
        QVERIFY(m_session.requestsTo(u"PATCH"_s, userUpdate).isEmpty());
    }

    // The layout choice stands in the device's panel on a wide window and among the defaults on
    // a small one, captioned for where it stands.
    void posLayoutCaptionFollowsTheLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("large") << QSize(1366, 768) << u"posOfflineForm"_s << u"POS Layout"_s;
        QTest::newRow("small") << QSize(700, 900) << u"posDefaultsForm"_s
                               << u"Default Pos Layout"_s;
    }
    void posLayoutCaptionFollowsTheLayout()
    {
        QFETCH(QSize, size);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        const auto shownCaption = [this, form](QWidget *page) -> QString {
            auto *view = page->findChild<FormView *>(form);
            if (!view || !view->editorOf(&controller()->posLayoutChoice))
                return u"<no field>"_s;
            FormChildWithTitle *frame = view->frameOf(&controller()->posLayoutChoice);
            if (frame && !frame->title().isEmpty())
                return frame->title();
            // The small look floats the caption on the field's border.
            auto *box = frame ? frame->findChild<DecoratedBox *>() : nullptr;
            return box ? box->decoration().labelText : QString();
        };
        QWidget *page = openSection(u"POS"_s, size);
        QVERIFY(page);
        QTRY_COMPARE(shownCaption(page), caption);
    }

    // A business switch sends the business's section, a user's switch the user's whole record,
    // each byte for byte.
    void posSwitchesSaveTheirRecord_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("toast");
        QTest::newRow("sales person off")
            << u"Enable Sales Person"_s << businessUpdate
            << QByteArray(
                   R"({"posSettings":{"setMrpAsMainPrice":false,"isSalePersonEnabled":false,"isLineWiseStaffEnabled":false}})")
            << u"POS settings has been updated"_s;
        QTest::newRow("show image on")
            << u"Show Image"_s << userUpdate
            << QByteArray(
                   R"({"posSettings":{"isProductImageEnabled":true,"isCustomerDialogEnabled":false,"posLayout":null,"taxTreatment":"Inclusive","defualtCustomer":null,"defaultBankAcc":null,"defaultCashAcc":null}})")
            << u"User Settings has been updated"_s;
    }
    void posSwitchesSaveTheirRecord()
    {
        QFETCH(QString, card);
        QFETCH(QString, path);
        QFETCH(QByteArray, sent);
        QFETCH(QString, toast);
        m_session.session().businessSettings.update(
            [](BusinessSettings &b) { b.posSettings.isSalePersonEnabled = true; });
        m_session.server().onJson(
            u"PATCH"_s, businessUpdate, 200,
            businessSettingsReply(R"("posSettings":{"isSalePersonEnabled":false})"));
        m_session.server().onJson(
            u"PATCH"_s, userUpdate, 200,
            R"({"success":true,"data":{"posSettings":{"isProductImageEnabled":true}}})");
        QWidget *page = openSection(u"POS"_s);
        TooggleSwichCardV2 *toggle = sectionCard(page, card);
        QVERIFY(toggle);
        QTest::mouseClick(toggle->tile()->switchButton()->switchFace(), Qt::LeftButton);
        QTRY_COMPARE(m_session.requestsTo(u"PATCH"_s, path).size(), 1);
        QCOMPARE(m_session.requestsTo(u"PATCH"_s, path).first().body, sent);
        QTRY_VERIFY(m_session.toasts().texts().contains(toast));
    }

    // "Reset" clears the three defaults on the server; the restart notice only once it has.
    void resetTellsOnlyWhatHappened_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("told");
        QTest::newRow("saved") << 200 << true;
        QTest::newRow("refused") << 500 << false;
    }
    void resetTellsOnlyWhatHappened()
    {
        QFETCH(int, status);
        QFETCH(bool, told);
        m_session.session().userSettings.update([](UserSettingsModel &u) {
            u.posSettings.defualtCustomer = u"c1"_s;
            u.posSettings.defaultCashAcc = u"a1"_s;
            u.posSettings.defaultBankAcc = u"b1"_s;
        });
        m_session.server().onJson(u"PATCH"_s, userUpdate, status,
                                  status == 200
                                      ? QByteArray(R"({"success":true,"data":{}})")
                                      : QByteArray(R"({"success":false,"response":"Down"})"));
        QWidget *page = openSection(u"POS"_s);
        QTest::mouseClick(page->findChild<QWidget *>(u"posReset"_s), Qt::LeftButton);
        QTRY_COMPARE(m_session.requestsTo(u"PATCH"_s, userUpdate).size(), 1);
        QVERIFY(m_session.requestsTo(u"PATCH"_s, userUpdate)
                    .first()
                    .body.endsWith(
                        R"("defualtCustomer":null,"defaultBankAcc":null,"defaultCashAcc":null}})"));
        const QString notice = u"Reseted Successfully, Restart the app to see the changes"_s;
        QTRY_VERIFY(!controller()->isLoading());
        QTest::qWait(20);
        QCOMPARE(m_session.toasts().texts().contains(notice), told);
    }

    // Every switch sends the whole WhatsApp record: the attachment type chosen and the template
    // typed so far go with it, and an empty input never clears the stored template.
    void notificationSwitchesSendTheWholeRecord_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("local app on, nothing typed")
            << u"Enable Local WhatsApp"_s << QString()
            << QByteArray(
                   R"({"notificationSettings":{"whatsApp":{"isLocalAppEnabled":true,"isCloudApiEnabled":false,"isBotEnabled":false,"autoAttachInvoice":false,"invoiceDocType":"pdf","template":"Hi $customerName"}}})");
        QTest::newRow("cloud api on")
            << u"Enable Cloud WhatsApp Api"_s << QString()
            << QByteArray(
                   R"({"notificationSettings":{"whatsApp":{"isLocalAppEnabled":false,"isCloudApiEnabled":true,"isBotEnabled":false,"autoAttachInvoice":false,"invoiceDocType":"pdf","template":"Hi $customerName"}}})");
        QTest::newRow("attach on saves the unsaved text")
            << u"Attach Invoice Document"_s << u"Dear $customerName<br>$invoiceNumber"_s
            << QByteArray(
                   R"({"notificationSettings":{"whatsApp":{"isLocalAppEnabled":false,"isCloudApiEnabled":false,"isBotEnabled":false,"autoAttachInvoice":true,"invoiceDocType":"pdf","template":"Dear $customerName<br>$invoiceNumber"}}})");
    }
    void notificationSwitchesSendTheWholeRecord()
    {
        QFETCH(QString, card);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        m_session.session().businessSettings.update([](BusinessSettings &b) {
            b.notificationSettings.whatsApp.template_ = u"Hi $customerName"_s;
        });
        m_session.server().onJson(u"PATCH"_s, businessUpdate, 200, businessSettingsReply());
        QWidget *page = openSection(u"Notification"_s);
        QVERIFY(qobject_cast<NotificationSettingsView *>(page));
        QCOMPARE(controller()->whatsappTemplateController(), u"Hi $customerName"_s);
        controller()->whatsappTemplateController = typed;
        TooggleSwichCardV2 *toggle = sectionCard(page, card);
        QVERIFY(toggle);
        QTest::mouseClick(toggle->tile()->switchButton()->switchFace(), Qt::LeftButton);
        QTRY_COMPARE(m_session.businessSaves().size(), 1);
        QCOMPARE(m_session.businessSaves().first(), sent);
        QTRY_VERIFY(
            m_session.toasts().texts().contains(u"Notification settings has been updated"_s));
    }

    // A placeholder always goes to the end after one space, whatever the cursor; the list closes.
    void placeholdersGoToTheEndOfTheTemplate()
    {
        QWidget *page = openSection(u"Notification"_s);
        QVERIFY(page);
        controller()->whatsappTemplateController = QString();
        for (const QString &expected : {u" $customerName"_s, u" $customerName $customerName"_s}) {
            auto *add = page->findChild<QWidget *>(u"templateValueAdd"_s);
            QVERIFY(add);
            QTest::mouseClick(add, Qt::LeftButton);
            QWidget *row = nullptr;
            QTRY_VERIFY(row = shownWidget(u"templateValue:$customerName"_s));
            QWidget *list = row;
            while (list && !qobject_cast<QScrollArea *>(list))
                list = list->parentWidget();
            QVERIFY(list);
            QStringList titles;
            for (CustomText *text : list->findChildren<CustomText *>()) {
                if (text->isVisible())
                    titles.append(text->text());
            }
            QCOMPARE(titles, (QStringList{u"Phone Number"_s, u"Customer Name"_s,
                                          u"Invoice Number"_s, u"Total Amount"_s, u"Sub Total"_s,
                                          u"Unique Id"_s, u"Discount"_s, u"Line Break"_s}));
            QPointer<QWidget> shown = row;
            QTest::mouseClick(row, Qt::LeftButton);
            QCOMPARE(controller()->whatsappTemplateController(), expected);
            QTRY_VERIFY(!shown || !shown->isVisible());
        }
        QVERIFY(m_session.businessSaves().isEmpty());
    }

    // The device's bot switch is stored on this device only and asks for a restart; a record
    // without its notification entry gets one, so the switch is never said to work while it
    // changed nothing.
    void botSwitchIsStoredOnTheDevice_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::newRow("with its entry") << true;
        QTest::newRow("without one") << false;
    }
    void botSwitchIsStoredOnTheDevice()
    {
        QFETCH(bool, entry);
        m_session.session().settings.update([entry](SettingsModel &s) {
            s.notification.reset();
            if (entry) {
                s.notification = SettingsModel::Notification{};
                s.notification->whatsApp = SettingsModel::WhatsApp{};
                s.notification->whatsApp->isBotActive = false;
            }
        });
        QWidget *page = openSection(u"Notification"_s);
        TooggleSwichCardV2 *toggle = sectionCard(page, u"Enable Local WhatsApp Bot"_s);
        QVERIFY(toggle);
        QVERIFY(!toggle->value());
        QTest::mouseClick(toggle->tile()->switchButton()->switchFace(), Qt::LeftButton);
        QTRY_VERIFY(
            m_session.toasts().texts().contains(u"Please restart the app before continue"_s));
        const QJsonObject whatsApp =
            storedSettings().value(u"notification"_s).toObject().value(u"whatsApp"_s).toObject();
        QCOMPARE(whatsApp.value(u"isBotActive"_s), QJsonValue(true));
        QVERIFY(controller()->isCloudWhatsappBot());
        QVERIFY(toggle->value());
        QVERIFY(m_session.businessSaves().isEmpty());
    }

    // Without "Modify Settings" a save is refused before anything is sent.
    void notificationSaveNeedsTheRight()
    {
        m_session.signInAs({u"View All Sales"_s});
        QWidget *page = openSection(u"Notification"_s);
        auto *save = page ? page->findChild<QWidget *>(u"notificationSave"_s) : nullptr;
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(m_session.toasts().texts().contains(u"You Are Not Authorized For This"_s));
        QVERIFY(m_session.businessSaves().isEmpty());
    }

    // The attachment type is chosen on a large window only; a type chosen there goes with the
    // next save from a small one.
    void attachmentTypeStaysOnASmallWindow()
    {
        m_session.server().onJson(u"PATCH"_s, businessUpdate, 200, businessSettingsReply());
        QWidget *page = openSection(u"Notification"_s);
        auto *types = page ? page->findChild<FormView *>(u"attachmentTypeForm"_s) : nullptr;
        QVERIFY(types);
        auto *list =
            qobject_cast<CustomDropDownList *>(types->editorOf(&controller()->invoiceDocType));
        QVERIFY(list);
        QStringList shown;
        for (int i = 0; i < list->comboBox()->count(); ++i)
            shown.append(list->comboBox()->itemText(i));
        QVERIFY2(shown.contains(u"PDF"_s) && shown.contains(u"IMAGE"_s),
                 qPrintable(shown.join(u',')));
        const int image = list->comboBox()->findText(u"IMAGE"_s);
        list->comboBox()->setCurrentIndex(image);
        Q_EMIT list->comboBox()->activated(image);
        QTRY_COMPARE(controller()->settingsData()().notificationSettings.whatsApp.invoiceDocType,
                     u"image"_s);
        QVERIFY(m_session.businessSaves().isEmpty());

        // The same settings page, narrowed: its list, then the section's own page above it.
        m_window.navigator->resize(700, 900);
        SettingsSmallViewView *narrow = nullptr;
        QTRY_VERIFY(narrow = m_window.navigator->findChild<SettingsSmallViewView *>());
        for (SettingsDrawerTile *tile : narrow->tiles()) {
            if (tile->text() == u"Notification")
                QTest::mouseClick(tile, Qt::LeftButton);
        }
        QWidget *small = nullptr;
        QTRY_VERIFY((
            small = qobject_cast<NotificationSettingsView *>(m_window.navigator->currentWidget())));
        QVERIFY(!small->findChild<FormView *>(u"attachmentTypeForm"_s));
        auto *save = small->findChild<QWidget *>(u"notificationSave"_s);
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(m_session.businessSaves().size(), 1);
        QVERIFY(m_session.businessSaves().first().contains(R"("invoiceDocType":"image")"));
    }

    // The picked file goes as it is, under "theCsv", with the selected location or nothing.
    void importsSendThePickedFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("products") << u"importProducts"_s << u"Are you sure you want to import"_s
                                  << u"product/import"_s << QByteArray(R"({"locations":["l1"]})");
        QTest::newRow("accounts") << u"importAccounts"_s
                                  << u"Are you sure you want to import accounts?"_s
                                  << u"accounts/csv"_s << QByteArray();
    }
    void importsSendThePickedFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, path);
        QFETCH(QByteArray, data);
        LocationModel location;
        location.id = u"l1"_s;
        m_session.session().selectedLocation = location;
        const QByteArray content = "Name,SKU,Price,Tax Rate\r\nTea,T1,10,5\r\n";
        const QString picked = file(u"stock.csv"_s, content);
        m_session.server().onJson(u"POST"_s, path, 200,
                                  R"({"success":true,"data":{"imported":1}})");
        QWidget *page = openSection(u"Import"_s);
        QVERIFY(page && (qobject_cast<ImportSettingsView *>(page) ||
                         page->findChild<ImportSettingsView *>()));

        answerFileDialog(picked);
        QTest::mouseClick(page->findChild<QWidget *>(button), Qt::LeftButton);
        QVERIFY(answerQuestion(question, u"No"_s));
        QTest::qWait(50);
        QVERIFY(m_session.requestsTo(u"POST"_s, path).isEmpty());

        answerFileDialog(picked);
        QTest::mouseClick(page->findChild<QWidget *>(button), Qt::LeftButton);
        QVERIFY(answerQuestion(question, u"Yes"_s));
        QTRY_COMPARE(m_session.requestsTo(u"POST"_s, path).size(), 1);
        const Multipart parts =
            readMultipart(m_session.requestsTo(u"POST"_s, path).first().body, "theCsv");
        QVERIFY(parts.hasFile);
        QCOMPARE(parts.file, content);
        QCOMPARE(parts.data, data);
        QTRY_VERIFY(m_session.toasts().texts().contains(u"Success"_s));
    }

    // What cannot be imported is said, and nothing is sent.
    void refusedImportsSayWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty file")
            << QByteArray() << 200 << QByteArray() << u"stock.csv is empty"_s << false;
        QTest::newRow("unreadable file") << QByteArray("Name\nTea\n") << 200 << QByteArray()
                                         << u"unreadable.csv cannot be read: "_s << false;
        QTest::newRow("200 without success")
            << QByteArray("Name\nTea\n") << 200
            << QByteArray(R"({"success":false,"response":"The file holds no products"})")
            << u"The file holds no products"_s << true;
        QTest::newRow("a row refused")
            << QByteArray("Name\n\n,x\n") << 400
            << QByteArray(R"({"success":false,"response":"Row 3 has no name"})")
            << u"Row 3 has no name"_s << true;
    }
    void refusedImportsSayWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, told);
        QFETCH(bool, sent);
        QString picked = file(u"stock.csv"_s, content);
        std::optional<RightsHonoured> rights;
        if (told.contains(u"cannot be read"_s)) {
            picked = unreadable(u"unreadable.csv"_s);
            rights.emplace();
            if (QFile probe(picked); probe.open(QIODevice::ReadOnly))
                QSKIP("this process reads files whatever their rights");
        }
        if (!reply.isEmpty())
            m_session.server().onJson(u"POST"_s, u"product/import"_s, status, reply);
        QWidget *page = openSection(u"Import"_s);
        answerFileDialog(picked);
        QTest::mouseClick(page->findChild<QWidget *>(u"importProducts"_s), Qt::LeftButton);
        if (sent) {
            QVERIFY(answerQuestion(u"Are you sure you want to import"_s, u"Yes"_s));
            QTRY_COMPARE(m_session.requestsTo(u"POST"_s, u"product/import"_s).size(), 1);
        }
        // The reason the system gives follows the file's name.
        const auto toldSo = [this, told] {
            const QStringList texts = m_session.toasts().texts();
            return std::any_of(texts.cbegin(), texts.cend(),
                               [told](const QString &t) { return t.startsWith(told); });
        };
        QTRY_VERIFY(toldSo());
        QVERIFY(!dialog_test::surface(u"confirmationPopupDialogue"_s));
        QTest::qWait(50);
        QVERIFY(!m_session.toasts().texts().contains(u"Success"_s));
        QCOMPARE(m_session.requestsTo(u"POST"_s, u"product/import"_s).size(), sent ? 1 : 0);
    }

    // The sales import reads its sheet on its own screen: the section only hands over to the area
    // that offers it, with the page it was asked from, and says nothing while none is offered.
    void importSalesHandsOverToTheSalesArea()
    {
        struct Recorder : SalesImport
        {
            QList<QWidget *> asked;
            void salesImport(QWidget *context) override { asked.append(context); }
        } recorder;
        provided::provide<SalesImport>([&recorder]() -> SalesImport * { return &recorder; });
        const auto withdraw = qScopeGuard([] { provided::provide<SalesImport>({}); });

        QWidget *page = openSection(u"Import"_s);
        QVERIFY(page);
        QWidget *button = page->findChild<QWidget *>(u"importSales"_s);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(recorder.asked.size(), 1);
        // Its dialogs stand over the section that asked.
        QVERIFY(page->isAncestorOf(recorder.asked.first()));

        provided::provide<SalesImport>({});
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(recorder.asked.size(), 1);
    }

    void importOnASmallWindowIsTheDesktopNotice()
    {
        QWidget *page = openSection(u"Import"_s, {700, 900});
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<SwitchToDesktopModView *>());
        QVERIFY(!page->findChild<QWidget *>(u"importProducts"_s));
    }

    // The version's fixed rows; the partner's card for a partner with an id, its website row
    // only when it has one, else the product's own card.
    void aboutShowsTheVersionAndThePartner_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::addColumn<bool>("website");
        QTest::addColumn<int>("rows");
        QTest::newRow("no partner") << false << false << 0;
        QTest::newRow("a partner without website") << true << false << 3;
        QTest::newRow("a partner with website") << true << true << 4;
    }
    void aboutShowsTheVersionAndThePartner()
    {
        QFETCH(bool, partner);
        QFETCH(bool, website);
        QFETCH(int, rows);
        if (partner) {
            m_session.session().business.update([website](BusinessModel &b) {
                OrvanePartnerModel p;
                p.id = u"p1"_s;
                p.companyName = u"Kerala Systems"_s;
                p.contactNo = 9847000000;
                p.mailId = u"help@example.in"_s;
                if (website)
                    p.website = u"https://example.in"_s;
                b.parentResellerPartner = p;
            });
        }
        QWidget *page = openSection(u"About"_s);
        QVERIFY(qobject_cast<AboutSettingsView *>(page));
        QStringList values;
        for (CustomText *text : page->findChildren<CustomText *>(u"aboutValue"_s))
            values << text->accessibleName() + u' ' + text->text();
        QCOMPARE(values,
                 (QStringList{u"Current Version : 2.4.1"_s, u"Build Identifier : 3.1.4100"_s,
                              u"Last Updated On : N/A"_s}));
        QCOMPARE(bool(page->findChild<OrvanePartnerWidget *>()), partner);
        QCOMPARE(bool(page->findChild<OrvaneUniqueWidget *>()), !partner);
        QCOMPARE(page->findChildren<CustomText *>(u"partnerRow"_s).size(), rows);
    }
};

ORVANE_TEST_MAIN(TstSettingsSections)
#include "tst_settings_sections.moc"
