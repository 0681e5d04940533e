#include "app/data/json/codec.h"
#include "app/modules/settings/settings_screens.h"
#include "app/modules/settings/views/business_settings_view.h"
#include "app/modules/settings/views/documents_settings_view.h"
#include "app/modules/settings/views/feature_settings_views.h"
#include "app/modules/settings/views/general_settings_view.h"
#include "app/modules/settings/views/settings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/built_in_themes.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "settings_test_support.h"
#include "support/test_main.h"

#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The cards of a section page, by title.
TooggleSwichCardV2 *cardOf(QWidget *page, const QString &title)
{
    for (TooggleSwichCardV2 *card : page->findChildren<TooggleSwichCardV2 *>()) {
        if (card->tile() && card->tile()->options().title == title)
            return card;
    }
    return nullptr;
}

QStringList shownCardTitles(QWidget *page)
{
    QStringList titles;
    for (TooggleSwichCardV2 *card : page->findChildren<TooggleSwichCardV2 *>()) {
        if (card->isVisibleTo(page) && card->tile())
            titles.append(card->tile()->options().title);
    }
    return titles;
}

} // namespace

class TstSettingsViews : public QObject
{
    Q_OBJECT

    SettingsSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    SettingsView *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::settings);
        auto *view = m_navigator->findChild<SettingsView *>();
        if (view)
            (void)QTest::qWaitFor(
                [view] { return view->sections() && view->sections()->currentWidget(); });
        return view;
    }
    static SettingsLargeViewView *large(SettingsView *view)
    {
        return qobject_cast<SettingsLargeViewView *>(view->sections()->currentWidget());
    }
    static SettingsSmallViewView *small(SettingsView *view)
    {
        return qobject_cast<SettingsSmallViewView *>(view->sections()->currentWidget());
    }
    static SettingsDrawerTile *tile(const QList<SettingsDrawerTile *> &tiles, const QString &title)
    {
        for (SettingsDrawerTile *t : tiles) {
            if (t->text() == title)
                return t;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { registerSettingsScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigator.get()));
    }
    void cleanup()
    {
        m_navigator.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_session.stop();
    }

    // The list beside "General"; a section's page is made on its first choice and kept, and a
    // switch on it saves at once.
    void largeLayoutShowsTheChosenSection()
    {
        SettingsView *view = open();
        QVERIFY(view);
        SettingsLargeViewView *list = large(view);
        QVERIFY(list);
        QCOMPARE(list->tiles().size(), 13);
        QVERIFY(list->tiles().first()->isSelected());
        QVERIFY(qobject_cast<GeneralSettingsView *>(list->currentSection()));
        QWidget *general = list->currentSection();

        QTest::mouseClick(tile(list->tiles(), u"Inventory"_s), Qt::LeftButton);
        auto *inventory = qobject_cast<InventorySettingsView *>(list->currentSection());
        QVERIFY(inventory);
        QVERIFY(tile(list->tiles(), u"Inventory"_s)->isSelected());
        QVERIFY(!list->tiles().first()->isSelected());
        m_session.server().onJson(
            u"PATCH"_s, u"settings/business-settings/update"_s, 200,
            businessSettingsReply(R"("inventorySettings":{"isPriceGroupEnabled":true})"));
        TooggleSwichCardV2 *card = cardOf(inventory, u"Multi Price Group"_s);
        QVERIFY(card);
        QTest::mouseClick(card->tile()->switchButton()->switchFace(), Qt::LeftButton);
        QTRY_COMPARE(m_session.businessSaves().size(), 1);
        QTRY_VERIFY(card->value());
        QTRY_VERIFY(m_session.toasts().texts().contains(u"Inventory settings has been updated"_s));

        QTest::mouseClick(list->tiles().first(), Qt::LeftButton);
        QCOMPARE(list->currentSection(), general);
        QCOMPARE(list->madeSections().size(), 2);
    }

    // A user without "Modify Settings" sees every section; the two it needs show the access page
    // with a back arrow to the section before, and "Voucher" offers no voucher series.
    void aCashierSeesTheAccessPage()
    {
        m_session.signInAs({u"View All Sales"_s});
        SettingsView *view = open();
        SettingsLargeViewView *list = large(view);
        QCOMPARE(list->tiles().size(), 13);
        QTest::mouseClick(tile(list->tiles(), u"Tax"_s), Qt::LeftButton);
        for (const QString &guarded : {u"Company"_s, u"Import"_s}) {
            QTest::mouseClick(tile(list->tiles(), guarded), Qt::LeftButton);
            auto *checker = qobject_cast<PermissionCheckerView *>(list->currentSection());
            QVERIFY2(checker && checker->deniedPage(), qPrintable(guarded));
            auto *bar = checker->deniedPage()->findChild<CustomAppBar *>();
            QVERIFY(bar && bar->backButton());
            QTest::mouseClick(bar->backButton(), Qt::LeftButton);
            QVERIFY(tile(list->tiles(), u"Tax"_s)->isSelected());
        }
        QTest::mouseClick(tile(list->tiles(), u"Voucher"_s), Qt::LeftButton);
        QStringList tiles;
        for (SettingsButtonV2 *button : list->currentSection()->findChildren<SettingsButtonV2 *>())
            tiles.append(button->text());
        QCOMPARE(tiles, (QStringList{u"Design Studio"_s, u"Design Studio V2"_s}));
    }

    // Narrowing the window keeps the section chosen; widening shows it again beside the list.
    void narrowingKeepsTheSection()
    {
        SettingsView *view = open();
        QTest::mouseClick(tile(large(view)->tiles(), u"Tax"_s), Qt::LeftButton);
        m_navigator->resize(700, 900);
        QTRY_VERIFY(small(view));
        m_navigator->resize(1366, 768);
        QTRY_VERIFY(large(view));
        QVERIFY(qobject_cast<TaxSettingsView *>(large(view)->currentSection()));
        QVERIFY(tile(large(view)->tiles(), u"Tax"_s)->isSelected());
    }

    // On a small window a tile opens its section as a page with its own title; Esc returns to
    // the list as it was.
    void smallTilesOpenTheirPages_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("title");
        QTest::newRow("general") << u"General"_s << u"General"_s;
        QTest::newRow("company") << u"Company"_s << u"Business"_s;
        QTest::newRow("voucher") << u"Voucher"_s << u"Voucher Settings"_s;
        QTest::newRow("inventory") << u"Inventory"_s << u"Inventory Settings"_s;
        QTest::newRow("barcode") << u"Barcode"_s << u"Barcode Settings"_s;
        QTest::newRow("notification") << u"Notification"_s << u"Notification Settings"_s;
    }
    void smallTilesOpenTheirPages()
    {
        QFETCH(QString, tile);
        QFETCH(QString, title);
        SettingsView *view = open({700, 900});
        SettingsSmallViewView *list = small(view);
        QVERIFY(list);
        QTest::mouseClick(this->tile(list->tiles(), tile), Qt::LeftButton);
        QTRY_COMPARE(m_navigator->routes().size(), 2);
        QWidget *top = m_navigator->currentWidget();
        auto *page = qobject_cast<SettingsSectionPage *>(top);
        if (!page)
            page = top->findChild<SettingsSectionPage *>(); // behind its access check
        QVERIFY(page);
        QCOMPARE(page->title(), title);
        QVERIFY(page->titleBar()->isVisible());
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_COMPARE(m_navigator->routes().size(), 1);
        QCOMPARE(small(view), list);
    }

    // GST for a business in India, VAT anywhere else; "Tax First" while either is on.
    void taxCards_data()
    {
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("India, GST off")
            << std::optional(u"India"_s) << false << QStringList{u"GST"_s};
        QTest::newRow("India, GST on")
            << std::optional(u"India"_s) << true << QStringList{u"GST"_s, u"Tax First"_s};
        QTest::newRow("no country")
            << std::optional<QString>() << true << QStringList{u"VAT"_s, u"Tax First"_s};
    }
    void taxCards()
    {
        QFETCH(std::optional<QString>, country);
        QFETCH(bool, on);
        QFETCH(QStringList, cards);
        m_session.session().business.update([&](BusinessModel &b) { b.country = country; });
        m_session.session().businessSettings.update([&](BusinessSettings &b) {
            b.taxSettings.isGSTEnabled = on;
            b.taxSettings.isVATEnabled = on;
        });
        SettingsView *view = open();
        QTest::mouseClick(tile(large(view)->tiles(), u"Tax"_s), Qt::LeftButton);
        QWidget *page = large(view)->currentSection();
        QTRY_COMPARE(shownCardTitles(page), cards);
        // Switching the only tax system off takes "Tax First" away at once.
        m_session.session().businessSettings.update([](BusinessSettings &b) {
            b.taxSettings.isGSTEnabled = false;
            b.taxSettings.isVATEnabled = false;
        });
        QCOMPARE(shownCardTitles(page), QStringList{cards.first()});
    }

    // A server's record without "isZOZEnabled" means bill by bill is on.
    void billByBillIsOnWhenTheServerSaysNothing()
    {
        const std::string record =
            businessSettingsReply(R"("accountingSettings":{})")
                .mid(QByteArray(R"({"success":true,"response":"Business Settings Updated","data":)")
                         .size())
                .chopped(1)
                .toStdString();
        m_session.session().businessSettings =
            BusinessSettings::fromJson(boost::json::parse(record).as_object());
        SettingsView *view = open();
        QTest::mouseClick(tile(large(view)->tiles(), u"Accounting"_s), Qt::LeftButton);
        TooggleSwichCardV2 *card =
            cardOf(large(view)->currentSection(), u"Bill By Bill Management (Beta)"_s);
        QVERIFY(card && card->value());
    }

    // Behind the MPIN lock the page shows only the lock; a closed pad keeps it shut, the right
    // MPIN opens it.
    void theLockKeepsTheSectionsShut()
    {
        m_session.lockWithMpin(u"1234"_s);
        m_session.padPasses = false;
        m_navigator->resize(1366, 768);
        PageStack::push(routes::settings);
        auto *view = m_navigator->findChild<SettingsView *>();
        QVERIFY(view);
        QTRY_COMPARE(m_session.checks, 1);
        QVERIFY(!view->sections());
        QVERIFY(view->lockedPanel() && view->lockedPanel()->isVisible());
        m_session.padPasses = true;
        auto *unlock = view->lockedPanel()->findChild<QAbstractButton *>(u"settingsUnlock"_s);
        QVERIFY(unlock);
        QTest::mouseClick(unlock, Qt::LeftButton);
        QTRY_VERIFY(view->sections() && large(view));
        QCOMPARE(m_session.checks, 2);
    }

    // Every section light and dark, at a large and a small window.
    void sectionsLook_data() { look_test::addLookRows(); }
    void sectionsLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_session.session().settings.update([](SettingsModel &s) { s.theme = themeList().at(1); });
        m_session.session().business.update([](BusinessModel &b) { b.country = u"India"_s; });
        m_session.session().businessSettings.update([](BusinessSettings &b) {
            b.taxSettings.isGSTEnabled = true;
            b.inventorySettings.isPriceGroupEnabled = true;
            b.generalSettings.upiId = u"shop@upi"_s;
        });
        SettingsView *view = open(size);
        QVERIFY(view);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        const QString at = u"%1x%2"_s.arg(size.width()).arg(size.height());
        const bool isSmall = size.width() < 768;
        look_test::saveScreenshot(m_navigator.get(), u"settings-list-"_s + mode + u'-' + at);
        auto *c = Container::find<SettingsController>();
        for (qsizetype i = 0; i < c->drawerItems.size(); ++i) {
            const QString name = c->drawerItems.at(i).title.toLower();
            if (isSmall) {
                QTest::mouseClick(small(view)->tiles().at(i), Qt::LeftButton);
                QTRY_COMPARE(m_navigator->routes().size(), 2);
                QTest::qWait(20);
                look_test::saveScreenshot(m_navigator.get(),
                                          u"settings-"_s + name + u'-' + mode + u'-' + at);
                PageStack::back();
                QTRY_COMPARE(m_navigator->routes().size(), 1);
            } else {
                QTest::mouseClick(large(view)->tiles().at(i), Qt::LeftButton);
                QTest::qWait(20);
                look_test::saveScreenshot(m_navigator.get(),
                                          u"settings-"_s + name + u'-' + mode + u'-' + at);
            }
        }
        // The template's placeholder list over its section.
        if (isSmall) {
            QTest::mouseClick(small(view)->tiles().at(c->indexOf(SettingsSection::notification)),
                              Qt::LeftButton);
            QTRY_COMPARE(m_navigator->routes().size(), 2);
        } else {
            QTest::mouseClick(large(view)->tiles().at(c->indexOf(SettingsSection::notification)),
                              Qt::LeftButton);
        }
        QWidget *add = nullptr;
        QTRY_VERIFY((add = m_navigator->findChild<QWidget *>(u"templateValueAdd"_s)) &&
                    add->isVisible());
        QTest::mouseClick(add, Qt::LeftButton);
        QTest::qWait(50);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"settings-notification-placeholders-"_s + mode + u'-' + at);
    }
};

ORVANE_TEST_MAIN(TstSettingsViews)
#include "tst_settings_views.moc"
