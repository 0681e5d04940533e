// The portal's settings page: the employee's identity card (its staff id as a Code 128 that a
// reader scans off the screen) and the theme choice, stored in the device's "settingsData".
#include "app/core/container.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/myportal_settings/controllers/myportal_settings_controller.h"
#include "app/modules/myportal_settings/myportal_settings_screens.h"
#include "app/modules/myportal_settings/views/myportal_settings_view.h"
#include "app/modules/myportal_settings/widgets/staff_id_card.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/look_test_support.h"
#include "platform/json_preference_store.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The theme of the stored "settingsData", as another program reading the file would see it.
QString storedThemeIdIn(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonValue data = QJsonDocument::fromJson(f.readAll()).object().value(u"settingsData"_s);
    const QJsonObject settings = data.isString()
                                     ? QJsonDocument::fromJson(data.toString().toUtf8()).object()
                                     : data.toObject();
    return settings.value(u"theme"_s).toObject().value(u"id"_s).toString();
}

// How light the product name of the card's drawn logo is: the mean lightness of its opaque
// pixels right of the mark.
int idCardLogoTextLightness(const QLabel *logo)
{
    const QImage image = logo->pixmap().toImage();
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() > 200) {
                sum += colour.lightness();
                ++count;
            }
        }
    }
    return count ? int(sum / count) : -1;
}

} // namespace

class TstMyPortalSettings : public QObject
{
    Q_OBJECT

    SessionFixture m_fixture;
    QTemporaryDir m_prefs;
    std::unique_ptr<AppNavigator> m_navigator;

    QString prefsFile() const { return m_prefs.filePath(u"p.json"_s); }

    MyportalSettingsSmallscreenView *openSettings(const HrmUserModel &employee)
    {
        m_fixture.session().userType = u"orvane_hrm_user"_s;
        m_fixture.session().hrmUser = employee;
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_hrm_user"_s);
        m_navigator->resize(700, 900);
        m_navigator->show();
        PageStack::replaceAll(routes::myportalSettings);
        MyportalSettingsSmallscreenView *page = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            page = m_navigator->findChild<MyportalSettingsSmallscreenView *>();
            return page && page->isVisible();
        });
        return shown ? page : nullptr;
    }
    static HrmUserModel meera(const std::optional<QString> &uId)
    {
        HrmUserModel employee;
        employee.id = u"e1"_s;
        employee.firstName = u"Meera"_s;
        employee.lastName = u"K"_s;
        employee.uId = uId;
        employee.phone = 9847012345;
        HrmDepartmentModel department;
        department.name = u"Sales"_s;
        employee.department = department;
        return employee;
    }

private Q_SLOTS:
    void initTestCase() { registerMyportalSettingsScreens(); }
    void init()
    {
        QVERIFY(m_prefs.isValid());
        QVERIFY(m_fixture.start());
        m_fixture.seed();
        QFile::remove(prefsFile());
        auto store = std::make_unique<JsonPreferenceStore>(prefsFile());
        store->load();
        SharedPref::useStore(std::move(store));
        m_fixture.toasts().clear();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
    }
    void cleanup()
    {
        m_navigator.reset();
        SessionControllers::end();
        m_fixture.session().userType = QString();
    }

    // The card shows the employee; its strip is the staff id, 50 high, and a reader scans it.
    void theIdCard_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theIdCard()
    {
        QFETCH(bool, dark);
        SessionFixture::useTheme(1, dark);
        MyportalSettingsSmallscreenView *page = openSettings(meera(u"EMP-0042"_s));
        QVERIFY(page);
        StaffIdCard *card = page->idCard();
        QVERIFY(card);
        const QString missing =
            look_test::missingFrom(card,
                                   {u"Meera K"_s, u"Sales"_s, u"Phone No :"_s, u"9847012345"_s,
                                    u"Date of Birth :"_s, u"Email :"_s, u"Blood Group :"_s},
                                   {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(card->barcode()->code(), u"EMP-0042"_s);
        QCOMPARE(card->barcode()->minimumHeight(), 50 + 16);
        auto *logo = card->findChild<QLabel *>(u"idCardLogo"_s);
        QVERIFY(logo && !logo->pixmap().isNull());
        look_test::saveScreenshot(m_navigator.get(), u"myportal_settings_%1_700x900"_s.arg(
                                                         dark ? u"dark"_s : u"light"_s));
        SessionFixture::useTheme(1, false);

        const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(u"id.png"_s);
        const QImage strip = card->barcode()->grab().toImage();
        QVERIFY(strip.scaled(strip.width() * 2, strip.height() * 2).save(file));
        QProcess reader;
        reader.start(zbar, {u"--raw"_s, u"-q"_s, file});
        QVERIFY(reader.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), u"EMP-0042"_s);
    }

    // The card's logo is redrawn with the theme: the product's name stays legible on the dark
    // card.
    void theLogoFollowsTheTheme()
    {
        SessionFixture::useTheme(1, false);
        MyportalSettingsSmallscreenView *page = openSettings(meera(u"EMP-0042"_s));
        QVERIFY(page && page->idCard());
        auto *logo = page->idCard()->findChild<QLabel *>(u"idCardLogo"_s);
        QVERIFY(logo);
        QVERIFY(idCardLogoTextLightness(logo) < 100);
        // As the account menu's theme switch does.
        Container::find<ThemeConfigController>()->setDarkMode(true);
        QTRY_VERIFY2(idCardLogoTextLightness(logo) > 150,
                     qPrintable(QString::number(idCardLogoTextLightness(logo))));
        SessionFixture::useTheme(1, false);
    }

    // A staff member without an id: the strip is asked for an empty code.
    void noStaffId()
    {
        MyportalSettingsSmallscreenView *page = openSettings(meera(std::nullopt));
        QVERIFY(page && page->idCard());
        QCOMPARE(page->idCard()->barcode()->code(), QString());
    }

    // A theme chosen is stored at once with the restart message; an id none has takes the
    // first built-in theme.
    void theTheme_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        const QString second = themeList().at(2).id.value_or(QString());
        QTest::newRow("a built-in theme") << second << second;
        QTest::newRow("an unknown id")
            << u"no-such-theme"_s << themeList().at(0).id.value_or(QString());
    }
    void theTheme()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        MyportalSettingsSmallscreenView *page = openSettings(meera(u"EMP-0042"_s));
        QVERIFY(page);
        auto *c = Container::find<MyportalSettingsController>();
        QVERIFY(c);
        if (chosen.startsWith(u"no-such")) {
            startTaskForTest(c->setTheme(chosen));
        } else {
            // Chosen in the page's own list.
            QComboBox *combo = page->themeChoice()->comboBox();
            const int at = combo->findData(chosen);
            QVERIFY(at >= 0);
            combo->setCurrentIndex(at);
            Q_EMIT combo->activated(at);
        }
        QTRY_COMPARE(storedThemeIdIn(prefsFile()), stored);
        QCOMPARE(m_fixture.session().settings().theme->id, std::optional(stored));
        QTRY_VERIFY(m_fixture.toasts().texts().contains(u"Theme Changed, Please Restart App"_s));
    }

private:
    static void startTaskForTest(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }
};

ORVANE_TEST_MAIN(TstMyPortalSettings)
#include "tst_my_portal_settings.moc"
