#include "app/core/app_assets.h"
#include "app/modules/auth/widgets/country_picker.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCountryPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }

    // A name, a country code or a dial code with or without "+" finds the country; Enter takes
    // the first one found and closes the sheet with its dial code.
    void searchAndChoose_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("dialCode");

        QTest::newRow("nothing typed: every country") << QString() << QStringList() << u"+91"_s;
        QTest::newRow("part of a name")
            << u"arab"_s << QStringList{u"United Arab Emirates"_s, u"Saudi Arabia"_s} << u"+971"_s;
        QTest::newRow("country code") << u"lk"_s << QStringList{u"Sri Lanka"_s} << u"+94"_s;
        QTest::newRow("dial code")
            << u"+1"_s << QStringList{u"United States"_s, u"Canada"_s} << u"+1"_s;
        QTest::newRow("dial code without plus, blanks around")
            << u" 97 "_s
            << QStringList{u"United Arab Emirates"_s, u"Qatar"_s, u"Bahrain"_s, u"Nepal"_s}
            << u"+971"_s;
    }
    void searchAndChoose()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        QFETCH(QString, dialCode);
        QWidget window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        CountryPicker picker(&window);
        QSignalSpy accepted(&picker, &QDialog::accepted);
        picker.open();
        QTRY_COMPARE(QApplication::focusWidget(), picker.search()->lineEdit());
        QTest::keyClicks(picker.search()->lineEdit(), typed);
        QStringList shown;
        for (int i = 0; i < picker.search()->optionCount(); ++i)
            shown.append(picker.search()->optionTile(i).title);
        if (offered.isEmpty())
            QCOMPARE(shown.size(), 20);
        else
            QCOMPARE(shown, offered);
        QTest::keyClick(picker.search()->lineEdit(), Qt::Key_Return);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(picker.chosenDialCode(), dialCode);
    }

    void dismissingChoosesNothing()
    {
        CountryPicker picker;
        picker.open();
        picker.reject();
        QCOMPARE(picker.chosenDialCode(), QString());
    }
};

ORVANE_TEST_MAIN(TestCountryPicker)
#include "tst_country_picker.moc"
