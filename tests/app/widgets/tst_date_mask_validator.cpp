#include "app/widgets/date_mask_validator.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

using Kind = DateMaskValidator::Kind;

class TestDateMaskValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingIntoField_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date") << Kind::date << u"01012024"_s << u"01-01-2024"_s;
        QTest::newRow("date ninth refused") << Kind::date << u"010120249"_s << u"01-01-2024"_s;
        QTest::newRow("letters and points ignored")
            << Kind::date << u"0a5./03x2024"_s << u"05-03-2024"_s;
        QTest::newRow("date and time")
            << Kind::dateTime << u"010120241230"_s << u"01-01-2024 12:30"_s;
        QTest::newRow("time") << Kind::time << u"0905"_s << u"09:05"_s;
        QTest::newRow("time fifth refused") << Kind::time << u"09305"_s << u"09:30"_s;
    }
    void typingIntoField()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QLineEdit field;
        DateMaskValidator::attach(&field, kind);
        QTest::keyClicks(&field, keys);
        QCOMPARE(field.text(), shown);
        QCOMPARE(field.cursorPosition(), int(shown.size()));
    }

    void pasting_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("time digits") << Kind::time << u"12345"_s << u"12:34"_s;
        QTest::newRow("time with colon") << Kind::time << u"12:30"_s << u"12:30"_s;
        QTest::newRow("date with slashes") << Kind::date << u"31/12/2024"_s << u"31-12-2024"_s;
        QTest::newRow("date and time whole")
            << Kind::dateTime << u"01-01-2024 12:30"_s << u"01-01-2024 12:30"_s;
    }
    void pasting()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QLineEdit field;
        DateMaskValidator::attach(&field, kind);
        field.insert(pasted);
        QCOMPARE(field.text(), shown);
    }

    void backspaceAndMiddleEdits()
    {
        QLineEdit field;
        DateMaskValidator::attach(&field, Kind::date);
        QTest::keyClicks(&field, u"01012024"_s);
        for (const QString &expected :
             {u"01-01-202"_s, u"01-01-20"_s, u"01-01-2"_s, u"01-01"_s, u"01-0"_s, u"01"_s}) {
            QTest::keyClick(&field, Qt::Key_Backspace);
            QCOMPARE(field.text(), expected);
        }
        // Typing in front of the digits: as many characters stay after the cursor as did
        // before (two), the separator that came in counting as one of them.
        field.setCursorPosition(0);
        QTest::keyClick(&field, Qt::Key_3);
        QCOMPARE(field.text(), u"30-1"_s);
        QCOMPARE(field.cursorPosition(), 2);
    }

    void choosersWriteZeroPaddedTexts()
    {
        QLineEdit field;
        DateMaskValidator::attach(&field, Kind::time);
        field.setText(timeFieldText(QTime(9, 5)));
        QCOMPARE(field.text(), u"09:05"_s);
        QCOMPARE(dateFieldText(QDate(2024, 3, 5)), u"05-03-2024"_s);
        QCOMPARE(dateTimeFieldText(QDate(2024, 3, 5), QTime(14, 30)), u"05-03-2024 14:30"_s);

        QLineEdit dateTime;
        DateMaskValidator::attach(&dateTime, Kind::dateTime);
        dateTime.setText(dateTimeFieldText(QDate(2024, 3, 5), QTime(14, 30)));
        QCOMPARE(dateTime.text(), u"05-03-2024 14:30"_s);
    }
};

ORVANE_TEST_MAIN(TestDateMaskValidator)
#include "tst_date_mask_validator.moc"
