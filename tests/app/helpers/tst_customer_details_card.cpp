#include "app/helpers/customer_details_card.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/svg_picture.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

AccountModel party()
{
    AccountModel a;
    a.id = u"acc1"_s;
    a.name = u"Ritu Sharma"_s;
    a.uId = u"CUS-0042"_s;
    a.balance = 1200;
    a.phone = 9876543210;
    a.mailId = u"ritu.sharma@example.com"_s;
    a.gstin = u"32ABCDE1234F1Z5"_s;
    account_model::Address address;
    address.address = u"12 MG Road, Ernakulam"_s;
    address.state = u"Kerala"_s;
    address.pinCode = 682001;
    a.address = address;
    return a;
}

QString shown(const QWidget *card, const QString &name)
{
    const auto *text = card->findChild<CustomText *>(name);
    return text ? text->text() : u"<missing>"_s;
}

} // namespace

// Receives what the card hands to the system.
class CardAddresses : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    CardAddresses()
    {
        QDesktopServices::setUrlHandler(u"tel"_s, this, "open");
        QDesktopServices::setUrlHandler(u"https"_s, this, "open");
    }
    ~CardAddresses() override
    {
        QDesktopServices::unsetUrlHandler(u"tel"_s);
        QDesktopServices::unsetUrlHandler(u"https"_s);
    }
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

class TestCustomerDetailsCard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
    }
    void cleanup() { m_fixture.reset(); }

    void balance_data()
    {
        QTest::addColumn<std::optional<double>>("balance");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("zero") << std::optional<double>(0) << u"0.00"_s << QRgb(0xFFEB6363);
        QTest::newRow("owes us") << std::optional<double>(-250.5) << u"-250.50"_s
                                 << QRgb(0xFFEB6363);
        QTest::newRow("in credit")
            << std::optional<double>(1200) << u"1200.00"_s << QRgb(0xFF3BCF88);
        QTest::newRow("none") << std::optional<double>() << u"0.00"_s << QRgb(0xFFEB6363);
    }
    void balance()
    {
        QFETCH(std::optional<double>, balance);
        QFETCH(QString, text);
        QFETCH(QRgb, colour);
        AccountModel a = party();
        a.balance = balance;
        CustomerDetailsCard card(a);
        QCOMPARE(shown(&card, u"customerCardBalance"_s), text);
        QCOMPARE(card.findChild<CustomText *>(u"customerCardBalance"_s)->textColor(),
                 QColor::fromRgba(colour));
    }

    void derivedTexts_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("phone");
        QTest::newRow("full") << 0 << u"CUS-0042"_s << u"12 MG Road, Ernakulam, Kerala, 682001"_s
                              << u"9876543210"_s;
        QTest::newRow("custom id, state only") << 1 << u"C-7"_s << u", Kerala, "_s << u"N/A"_s;
        QTest::newRow("no ids, no address") << 2 << u"N/A"_s << u", , "_s << u"N/A"_s;
    }
    void derivedTexts()
    {
        QFETCH(int, variant);
        QFETCH(QString, code);
        QFETCH(QString, address);
        QFETCH(QString, phone);
        AccountModel a = party();
        if (variant >= 1) {
            a.uId.reset();
            a.customId = u"C-7"_s;
            a.phone.reset();
            a.mailId.reset();
            a.gstin.reset();
            account_model::Address only;
            only.state = u"Kerala"_s;
            a.address = only;
        }
        if (variant == 2) {
            a.customId.reset();
            a.address.reset();
            a.name.reset();
        }
        CustomerDetailsCard card(a);
        QCOMPARE(shown(&card, u"customerCardCode"_s), code);
        QCOMPARE(shown(&card, u"customerCardAddress"_s), address);
        QCOMPARE(shown(&card, u"customerCardPhone"_s), phone);
        QCOMPARE(shown(&card, u"customerCardEmail"_s),
                 variant == 0 ? u"ritu.sharma@example.com"_s : u"N/A"_s);
        QCOMPARE(shown(&card, u"customerCardGst"_s),
                 variant == 0 ? u"32ABCDE1234F1Z5"_s : u"N/A"_s);
        QCOMPARE(shown(&card, u"customerCardName"_s), variant == 2 ? QString() : u"Ritu Sharma"_s);
        // Without a number the three phone actions are off.
        QCOMPARE(card.callButton()->isEnabled(), variant == 0);
        QCOMPARE(card.whatsAppButton()->isEnabled(), variant == 0);
    }

    void titlesFollowTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<std::optional<QString>>("given");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("compact");
        QTest::newRow("wide") << QSize(1366, 768) << std::optional<QString>()
                              << u"Customer Details"_s << false;
        QTest::newRow("compact") << QSize(700, 900) << std::optional<QString>() << u"Customer"_s
                                 << true;
        QTest::newRow("given") << QSize(1366, 768) << std::optional<QString>(u"Client Details"_s)
                               << u"Client Details"_s << false;
    }
    void titlesFollowTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(std::optional<QString>, given);
        QFETCH(QString, title);
        QFETCH(bool, compact);
        look_test::ShownWindow<QVBoxLayout> host;
        auto *card = host.add(new CustomerDetailsCard(party(), given));
        host.show(window);
        QTRY_COMPARE(card->isCompact(), compact);
        QCOMPARE(shown(card, u"customerCardTitle"_s), title);
        QCOMPARE(card->callButton()->options().iconSize, compact ? 14 : 16);
        QCOMPARE(card->callButton()->options().padding, 6);
    }

    // The card draws its contact icons itself: each stands at the top of its line, 8 px before
    // the text that follows it (the value in the wide card, the label in the compact one), in
    // the card's plain ink over its face, after a change of width class as before it.
    void contactIconsStandBesideTheirTexts_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("compact");
        QTest::newRow("wide, light") << false << QSize(1366, 768) << false;
        QTest::newRow("compact, dark") << true << QSize(700, 900) << true;
    }
    void contactIconsStandBesideTheirTexts()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, window);
        QFETCH(bool, compact);
        SessionFixture::useTheme(1, dark);
        look_test::ShownWindow<QVBoxLayout> host;
        // An address of several lines: its icon stays at the first.
        AccountModel a = party();
        a.address->address = u"Door 14, Second Floor, Near the Old Bus Stand, Behind the "
                             u"Municipal Market, Opposite the Government Higher Secondary "
                             u"School, 12 MG Road, Ernakulam North, Ernakulam District"_s;
        auto *card = host.add(new CustomerDetailsCard(a));
        host.box->addStretch(1);
        host.show(window);
        QTRY_COMPARE(card->isCompact(), compact);
        // Back and forth across the width classes: the card is built again each time.
        host.window.resize(compact ? QSize(1366, 768) : QSize(700, 900));
        QTRY_COMPARE(card->isCompact(), !compact);
        host.window.resize(window);
        QTRY_COMPARE(card->isCompact(), compact);
        // The card built again shows and is laid out on the loop's next turns.
        const CustomText *phone = card->findChild<CustomText *>(u"customerCardPhone"_s);
        QTRY_VERIFY(card->height() > 0 && phone->isVisible() && phone->height() > 0);
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage shot = card->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor ink = dark ? QColor(Qt::white) : QColor::fromRgba(0xFF111111);
        const QList<std::pair<QString, QString>> lines{{u"phone"_s, u"Phone"_s},
                                                       {u"email"_s, u"Email"_s},
                                                       {u"receipt_long"_s, u"GST No"_s},
                                                       {u"location_on"_s, u"Address"_s}};
        const QMap<QString, QString> values{{u"Phone"_s, u"customerCardPhone"_s},
                                            {u"Email"_s, u"customerCardEmail"_s},
                                            {u"GST No"_s, u"customerCardGst"_s},
                                            {u"Address"_s, u"customerCardAddress"_s}};
        for (const auto &[icon, label] : lines) {
            const CustomText *next = nullptr;
            if (compact) {
                for (const CustomText *text : card->findChildren<CustomText *>())
                    if (text->text() == label + u':')
                        next = text;
            } else {
                next = card->findChild<CustomText *>(values.value(label));
            }
            QVERIFY2(next, qPrintable(label));
            const QPoint at = next->mapTo(card, QPoint(-8 - 16, 0));
            // The card's face, inside its border on the same line.
            const QColor face = shot.pixelColor(4, at.y());
            QImage expected(16, 16, QImage::Format_ARGB32);
            expected.fill(face);
            {
                QPainter painter(&expected);
                painter.drawImage(QPoint(0, 0),
                                  SvgPicture::renderAsset(u":/assets/icons/"_s + icon + u".svg"_s,
                                                          QSizeF(16, 16), 1.0, ink));
            }
            QCOMPARE(shot.copy(QRect(at, QSize(16, 16))), expected);
        }
    }

    void phoneActions_data()
    {
        QTest::addColumn<qint64>("phone");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("dialled");
        QTest::newRow("local number") << qint64(9876543210) << u"91"_s << u"919876543210"_s;
        QTest::newRow("another home country") << qint64(501234567) << u"971"_s << u"501234567"_s;
        QTest::newRow("ten digits abroad") << qint64(5012345678) << u"971"_s << u"9715012345678"_s;
        QTest::newRow("already international")
            << qint64(919876543210) << u"91"_s << u"919876543210"_s;
    }
    void phoneActions()
    {
        QFETCH(qint64, phone);
        QFETCH(QString, countryCode);
        QFETCH(QString, dialled);
        BusinessSettings settings = m_fixture->session().businessSettings();
        settings.generalSettings.defaultCountryCode = countryCode;
        m_fixture->session().businessSettings = settings;
        AccountModel a = party();
        a.phone = phone;
        CardAddresses opened;
        CustomerDetailsCard card(a);
        card.show();
        QTest::mouseClick(card.callButton(), Qt::LeftButton);
        QTest::mouseClick(card.whatsAppButton(), Qt::LeftButton);
        QCOMPARE(opened.urls,
                 (QList<QUrl>{QUrl(u"tel:+"_s + dialled), QUrl(u"https://wa.me/"_s + dialled)}));
        QTest::mouseClick(card.copyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString::number(phone));
        QCOMPARE(m_fixture->toasts().toasts(),
                 (QList<ToastRecorder::Toast>{{AlertType::success, u"Copied to Clipboard"_s}}));
    }

    void ledgerOpensWithTheParty_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }
    void ledgerOpensWithTheParty()
    {
        QFETCH(bool, byKeys);
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(1366, 768);
        navigator.show();
        navigator.push(u"/layout"_s);
        const AccountModel a = party();
        CustomerDetailsCard card(a);
        card.resize(900, 300);
        card.show();
        if (byKeys) {
            card.moreButton()->setFocus();
            QTest::keyClick(card.moreButton(), Qt::Key_Return);
        } else {
            QTest::mouseClick(card.moreButton(), Qt::LeftButton);
        }
        QTRY_VERIFY(card.openMenu());
        QMenu *menu = card.openMenu();
        const QList<QAction *> entries = menu->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), u"Ledger"_s);
        QCOMPARE(entries.first()->data().toInt(), 1);
        if (byKeys) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            entries.first()->trigger();
        }
        QTRY_COMPARE(PageStack::current(), u"/ledger"_s);
        QCOMPARE(PageStack::current(), u"/ledger"_s);
        QCOMPARE(PageStack::arguments(routes::ledger).value_or(route_args::Ledger{}).account, a);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        look_test::ShownWindow<QVBoxLayout> host;
        host.add(new CustomerDetailsCard(party()));
        AccountModel owing = party();
        owing.balance = -250.5;
        owing.uId.reset();
        owing.phone.reset();
        account_model::Address only;
        only.state = u"Kerala"_s;
        owing.address = only;
        host.add(new CustomerDetailsCard(owing, u"Client Info"_s));
        host.box->addStretch(1);
        host.show(size);
        QTest::qWait(50);
        const QString missing = look_test::missingFrom(
            &host.window, {u"Ritu Sharma"_s, u"CUS-0042"_s, u"Client Info"_s, u"Kerala"_s},
            {u"customerCardBalance"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_test::saveScreenshot(
            &host.window, u"customer_details_card_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                              .arg(size.width())
                              .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TestCustomerDetailsCard)
#include "tst_customer_details_card.moc"
