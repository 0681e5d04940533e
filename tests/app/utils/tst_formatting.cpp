#include "app/utils/formatting.h"
#include "support/test_main.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// The reference for two-decimal rounding: the exact decimal expansion of the double (60
// fraction digits are exact for |v| >= 2^-8), its magnitude rounded up when the third decimal
// is 5 or more.
QString exactTwoDecimals(double v)
{
    std::array<char, 400> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(v),
                                   std::chars_format::fixed, 60)
                         .ptr;
    std::string text(buffer.data(), end);
    const std::size_t point = text.find('.');
    const bool up = text[point + 3] >= '5';
    text.resize(point + 3);
    if (up) {
        std::size_t i = text.size();
        while (i-- > 0) {
            if (text[i] == '.')
                continue;
            if (text[i] == '9') {
                text[i] = '0';
                continue;
            }
            ++text[i];
            break;
        }
        if (i == std::size_t(-1))
            text.insert(text.begin(), '1');
    }
    if (v < 0 && text.find_first_not_of("0.") != std::string::npos)
        text.insert(text.begin(), '-');
    return QString::fromStdString(text);
}

} // namespace

class TestFormatting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test runs once per locale: the texts never follow the process or default locale.
    // main() starts the process with LANG=de_DE.UTF-8, so "system" is German too.
    void initTestCase_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("system LANG=de_DE.UTF-8") << QLocale::system();
    }
    void init()
    {
        QFETCH_GLOBAL(QLocale, locale);
        QLocale::setDefault(locale);
        if (locale.language() == QLocale::German)
            QCOMPARE(QLocale().toString(1234.5, 'f', 2), u"1.234,50"_s);
    }
    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void money_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grouped, rounded down") << 1234567.891 << u"1,234,567.89"_s;
        QTest::newRow("negative") << -1234.5 << u"-1,234.50"_s;
        QTest::newRow("carries into a new group") << 999.999 << u"1,000.00"_s;
        QTest::newRow("zero") << 0.0 << u"0.00"_s;
        QTest::newRow("whole") << 12.0 << u"12.00"_s;
        QTest::newRow("million") << 1000000.0 << u"1,000,000.00"_s;
        QTest::newRow("negative below one") << -0.5 << u"-0.50"_s;
        QTest::newRow("three digits, no separator") << 999.0 << u"999.00"_s;
        QTest::newRow("exact half away from zero") << 1234.125 << u"1,234.13"_s;
        QTest::newRow("negative exact half") << -1234.125 << u"-1,234.13"_s;
        QTest::newRow("binary value below the half") << 1.005 << u"1.00"_s;
        QTest::newRow("negative rounding to zero has no sign") << -0.001 << u"0.00"_s;
        QTest::newRow("negative zero") << -0.0 << u"0.00"_s;
        QTest::newRow("beyond 64 bits") << 1e21 << u"1,000,000,000,000,000,000,000.00"_s;
        QTest::newRow("not a number") << NaN << u"NaN"_s;
        QTest::newRow("infinity") << Inf << u"Infinity"_s;
        QTest::newRow("minus infinity") << -Inf << u"-Infinity"_s;
    }
    void money()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatting::money(value), expected);
        QCOMPARE(NumberFormatter::format(value), expected);
        QCOMPARE(NumberFormatter::decimalFormatter().format(value), expected);
    }

    void numberPattern_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("optional decimals drop trailing zeros")
            << 1234.5 << u"#,###.##"_s << u"1,234.5"_s;
        QTest::newRow("whole value has no point") << 1234.0 << u"#,###.##"_s << u"1,234"_s;
        QTest::newRow("rounded to the decimals") << 1234.567 << u"#,###.##"_s << u"1,234.57"_s;
        QTest::newRow("three decimals") << 2.5 << u"#,###.###"_s << u"2.5"_s;
        QTest::newRow("required decimals") << 1234.5 << u"#,##0.00"_s << u"1,234.50"_s;
        QTest::newRow("no decimals") << 1234567.6 << u"#,###"_s << u"1,234,568"_s;
        QTest::newRow("zero keeps a digit") << 0.0 << u"#,###"_s << u"0"_s;
        QTest::newRow("below one keeps the zero") << 0.5 << u"#,###.##"_s << u"0.5"_s;
        QTest::newRow("no grouping asked") << 1234.5 << u"0.00"_s << u"1234.50"_s;
        QTest::newRow("negative") << -1234.5 << u"#,###.##"_s << u"-1,234.5"_s;
        QTest::newRow("negative rounding to zero has no sign") << -0.001 << u"#,###.##"_s << u"0"_s;
        QTest::newRow("half away from zero") << 0.125 << u"#,###.##"_s << u"0.13"_s;
        QTest::newRow("empty pattern: shortest, whole without .0") << 18.0 << QString() << u"18"_s;
        QTest::newRow("empty pattern keeps decimals") << 0.1 << QString() << u"0.1"_s;
        QTest::newRow("not a number") << NaN << u"#,###.##"_s << QString();
        // Amounts are written from their whole units; values past that range, or with more
        // decimals, are printed from the double: both must round alike.
        QTest::newRow("stored just below the half") << 1.005 << u"#,##0.00"_s << u"1.00"_s;
        QTest::newRow("exact half of a large amount")
            << 4503599627.375 << u"0.00"_s << u"4503599627.38"_s;
        QTest::newRow("twelve digits and three decimals")
            << 987654321.987 << u"#,###.###"_s << u"987,654,321.987"_s;
        QTest::newRow("nine decimals") << 0.000123456789 << u"0.#########"_s << u"0.000123457"_s;
        QTest::newRow("ten decimals") << 2.5 << u"0.0000000000"_s << u"2.5000000000"_s;
        QTest::newRow("beyond whole units")
            << 1e17 << u"#,##0.00"_s << u"100,000,000,000,000,000.00"_s;
        QTest::newRow("negative half away from zero") << -0.125 << u"#,##0.00"_s << u"-0.13"_s;
    }
    void numberPattern()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(formatting::numberPattern(value, pattern), expected);
        // A column's writer reads the pattern once and formats into its own buffer.
        formatting::NumberPattern::Buffer buffer;
        QCOMPARE(QString::fromLatin1(formatting::NumberPattern(pattern).format(value, buffer)),
                 expected);
    }

    // What every screen shows an amount as: rounded on the decimal digits the value reads as,
    // not on its binary value, so that a sum shows as the lines it was added from.
    void amount_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact half up") << 0.125 << 2 << u"0.13"_s;
        // Stored just below its decimal half; rounded as it reads.
        QTest::newRow("decimal half") << 0.285 << 2 << u"0.29"_s;
        QTest::newRow("23.085") << 23.085 << 2 << u"23.09"_s;
        QTest::newRow("difference with binary noise") << 640.44 - 9.29 << 2 << u"631.15"_s;
        QTest::newRow("less ten percent") << 333.33 - 333.33 * 10 / 100 << 2 << u"300.00"_s;
        // 23.084999999999997 in binary: the half it reads as goes up.
        QTest::newRow("half under binary noise") << 25.65 - 25.65 * 10 / 100 << 2 << u"23.09"_s;
        QTest::newRow("large") << 12345678.125 << 2 << u"12345678.13"_s;
        QTest::newRow("tiny") << 0.000001 << 2 << u"0.00"_s;
        QTest::newRow("half away from zero") << -0.125 << 2 << u"-0.13"_s;
        QTest::newRow("carry through") << 9.995 << 2 << u"10.00"_s;
        QTest::newRow("binary noise") << 100 * 1.18 << 2 << u"118.00"_s;
        QTest::newRow("no decimals") << 135.0 << 0 << u"135"_s;
        QTest::newRow("no decimals half") << 134.5 << 0 << u"135"_s;
        QTest::newRow("tiny negative") << -0.004 << 2 << u"0.00"_s;
        QTest::newRow("three decimals") << 2.0 / 3 << 3 << u"0.667"_s;
        QTest::newRow("not a number") << std::nan("") << 2 << QString();
    }
    void amount()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(formatting::amount(value, decimals), text);
    }

    void amountAtBusinessPlaces()
    {
        QCOMPARE(formatting::amount(23.085), u"23.09"_s);
        formatting::setAmountDecimals([] { return 3; });
        QCOMPARE(formatting::amount(23.0855), u"23.086"_s);
        formatting::setAmountDecimals({});
        QCOMPARE(formatting::amountDecimals(), 2);
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact half up") << 0.125 << u"0.13"_s;
        QTest::newRow("negative exact half") << -0.125 << u"-0.13"_s;
        QTest::newRow("1.005 is below the half") << 1.005 << u"1.00"_s;
        QTest::newRow("2.675 is below the half") << 2.675 << u"2.67"_s;
        QTest::newRow("exact halves of every kind") << 0.375 << u"0.38"_s;
        QTest::newRow("5/8") << 2.625 << u"2.63"_s;
        QTest::newRow("7/8") << -0.875 << u"-0.88"_s;
        QTest::newRow("large exact half") << 1e15 + 0.125 << u"1000000000000000.13"_s;
        QTest::newRow("half a rupee") << 0.5 << u"0.50"_s;
        QTest::newRow("just under half a rupee") << 0.4999 << u"0.50"_s;
        QTest::newRow("exact half near 2^44") << 17592186044415.125 << u"17592186044415.13"_s;
        QTest::newRow("negative exact half near 2^44")
            << -17592186044415.875 << u"-17592186044415.88"_s;
        QTest::newRow("2^44") << 17592186044416.0 << u"17592186044416.00"_s;
        QTest::newRow("no grouping") << 1234.5 << u"1234.50"_s;
        QTest::newRow("carry") << 9.999 << u"10.00"_s;
        QTest::newRow("zero") << 0.0 << u"0.00"_s;
        QTest::newRow("negative zero") << -0.0 << u"0.00"_s;
        QTest::newRow("tiny negative") << -1e-9 << u"0.00"_s;
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << u"0.30"_s;
        QTest::newRow("not a number") << NaN << u"NaN"_s;
        QTest::newRow("infinity") << Inf << u"Infinity"_s;
        QTest::newRow("minus infinity") << -Inf << u"-Infinity"_s;
    }
    void twoDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatting::twoDecimals(value), expected);
    }

    // Thousandths and eighths around zero against the exact decimal expansion.
    void twoDecimalsAgreesWithTheExactValue()
    {
        for (int k = -30000; k <= 30000; ++k) {
            for (const double v : {k / 1000.0, k / 8.0, k * 1.0001, k * 1234567.891,
                                   k * 587654321.0123, 0.5 + k / 1e6}) {
                if (std::fabs(v) < 0.004)
                    continue;
                const QString expected = exactTwoDecimals(v);
                if (formatting::twoDecimals(v) != expected)
                    QFAIL(qPrintable(QString::number(v, 'g', 17) + u" gave "_s +
                                     formatting::twoDecimals(v) + u", not "_s + expected));
            }
        }
    }

    void plainNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole with .0") << 18.0 << u"18.0"_s;
        QTest::newRow("no grouping") << 6800.0 << u"6800.0"_s;
        QTest::newRow("fraction") << 2.5 << u"2.5"_s;
        QTest::newRow("exponent from 1e21") << 1e21 << u"1e+21"_s;
        QTest::newRow("plain below 1e21")
            << 123456789012345680000.0 << u"123456789012345680000.0"_s;
        QTest::newRow("exponent below 1e-6") << 1e-7 << u"1e-7"_s;
        QTest::newRow("exponent with digits") << -1.5e-7 << u"-1.5e-7"_s;
        QTest::newRow("plain at 1e-6") << 0.000001 << u"0.000001"_s;
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        QTest::newRow("largest") << std::numeric_limits<double>::max()
                                 << u"1.7976931348623157e+308"_s;
        QTest::newRow("smallest") << -std::numeric_limits<double>::denorm_min() << u"-5e-324"_s;
        QTest::newRow("negative zero") << -0.0 << u"-0.0"_s;
        QTest::newRow("not a number") << NaN << u"NaN"_s;
        QTest::newRow("infinity") << Inf << u"Infinity"_s;
        QTest::newRow("minus infinity") << -Inf << u"-Infinity"_s;
    }
    void plainNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatting::plainNumber(value), expected);
        QCOMPARE(formatting::plainNumber(std::optional<double>(value)), expected);
    }
    // Amounts in paise are written from their integer digits: every such text must be the one
    // the shortest double conversion writes, for the amounts themselves and for the doubles
    // either side of them (which are no number of paise and must not be written as one).
    void plainNumberOfPaiseIsTheShortest_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("count");
        QTest::newRow("under a rupee") << 0.0 << 100;
        QTest::newRow("around a thousand") << 999.0 << 300;
        QTest::newRow("large amounts") << 123456789.0 << 300;
        QTest::newRow("at the last fast digits") << 9999999999998.0 << 300;
        QTest::newRow("past them") << 10000000000000.0 << 100;
    }
    void plainNumberOfPaiseIsTheShortest()
    {
        QFETCH(double, from);
        QFETCH(int, count);
        const auto shortest = [](double v) {
            std::array<char, 64> b;
            char *end =
                std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::fixed).ptr;
            std::string text(b.data(), end);
            if (std::trunc(v) == v)
                text += ".0";
            return QString::fromStdString(text);
        };
        for (int i = 0; i < count; ++i) {
            const double paise = from + i / 100.0;
            for (const double v : {paise, -paise, std::nextafter(paise, 0.0),
                                   std::nextafter(paise, 1e300), paise / 3}) {
                if (v == 0 || std::fabs(v) < 1e-6)
                    continue;
                if (formatting::plainNumber(v) != shortest(v))
                    QFAIL(qPrintable(QString::number(v, 'g', 17) + u" gave "_s +
                                     formatting::plainNumber(v) + u", not "_s + shortest(v)));
            }
        }
    }
    void plainNumberOfNothingIsEmpty()
    {
        QCOMPARE(formatting::plainNumber(std::optional<double>()), QString());
    }

    void date_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("just after midnight is 12 AM")
            << at(2023, 7, 10, 0, 2) << u"dd-MM-yyyy h:mm a"_s << u"10-07-2023 12:02 AM"_s;
        QTest::newRow("h:mm a") << at(2023, 7, 10, 18, 5) << u"h:mm a"_s << u"6:05 PM"_s;
        QTest::newRow("hh:mm a") << at(2023, 7, 10, 18, 5) << u"hh:mm a"_s << u"06:05 PM"_s;
        QTest::newRow("noon is 12 PM") << at(2023, 7, 10, 12, 0) << u"h:mm a"_s << u"12:00 PM"_s;
        QTest::newRow("full month") << at(2024, 3, 5) << u"dd MMMM yyyy"_s << u"05 March 2024"_s;
        QTest::newRow("short month") << at(2024, 3, 5) << u"dd MMM yyyy"_s << u"05 Mar 2024"_s;
        QTest::newRow("weekday and bare fields")
            << at(2026, 5, 5, 15, 7) << u"d EEEE MMMM y - hh:mm a"_s
            << u"5 Tuesday May 2026 - 03:07 PM"_s;
        QTest::newRow("short weekday") << at(2026, 5, 5) << u"EEE, d MMM"_s << u"Tue, 5 May"_s;
        QTest::newRow("two blanks kept")
            << at(2023, 7, 10, 18, 5) << u"dd-MM-yyyy  hh:mm a"_s << u"10-07-2023  06:05 PM"_s;
        QTest::newRow("screen date and time")
            << at(2024, 3, 5, 9, 5, 7) << u"dd-MM-yyyy HH:mm:ss"_s << u"05-03-2024 09:05:07"_s;
        QTest::newRow("time without leading zeros") << at(2024, 3, 5, 9, 5) << u"H:m"_s << u"9:5"_s;
        QTest::newRow("month numbers") << at(2024, 3, 5) << u"M/MM"_s << u"3/03"_s;
        QTest::newRow("two-digit year") << at(2009, 3, 5) << u"yy"_s << u"09"_s;
        QTest::newRow("quoted letters and a quote")
            << at(2024, 3, 5, 14, 30) << u"'at' h 'o''clock', ''HH''"_s << u"at 2 o'clock, '14'"_s;
        QTest::newRow("other characters literal")
            << at(2024, 12, 31, 23, 59) << u"[yyyy/MM/dd] HH.mm"_s << u"[2024/12/31] 23.59"_s;
        QTest::newRow("UTC wall clock") << QDateTime(QDate(2024, 1, 5), QTime(10, 0), Qt::UTC)
                                        << u"dd-MM-yyyy HH:mm"_s << u"05-01-2024 10:00"_s;
        QTest::newRow("invalid date is empty") << QDateTime() << u"dd-MM-yyyy"_s << QString();
    }
    void date()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(formatting::date(when, pattern), expected);
        if (when.isValid() && when.time() == QTime(0, 0))
            QCOMPARE(formatting::date(when.date(), pattern), expected);
    }

    // GNU date, in the C locale, writes the same texts for the patterns the screens use.
    void dateAgreesWithGnuDate_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("gnuFormat");
        const QList<QDateTime> instants = {at(2023, 7, 10, 0, 2),       at(2023, 7, 10, 18, 5, 9),
                                           at(2024, 3, 5, 12, 0),       at(2026, 5, 5, 15, 7),
                                           at(2024, 2, 29, 23, 59, 59), at(2000, 1, 1, 11, 1)};
        const QList<std::pair<QString, QString>> patterns = {
            {u"dd-MM-yyyy h:mm a"_s, u"%d-%m-%Y %-I:%M %p"_s},
            {u"dd-MM-yyyy  hh:mm a"_s, u"%d-%m-%Y  %I:%M %p"_s},
            {u"dd MMMM yyyy"_s, u"%d %B %Y"_s},
            {u"dd MMM yyyy"_s, u"%d %b %Y"_s},
            {u"d EEEE MMMM y - hh:mm a"_s, u"%-d %A %B %Y - %I:%M %p"_s},
            {u"EEE d/M/yyyy H:m:s"_s, u"%a %-d/%-m/%Y %-H:%-M:%-S"_s},
            {u"dd-MM-yyyy HH:mm:ss"_s, u"%d-%m-%Y %H:%M:%S"_s},
        };
        for (const QDateTime &when : instants) {
            for (const auto &[pattern, gnu] : patterns) {
                QTest::addRow("%s %s", qPrintable(when.toString(Qt::ISODate)), qPrintable(pattern))
                    << when << pattern << gnu;
            }
        }
    }
    void dateAgreesWithGnuDate()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, pattern);
        QFETCH(QString, gnuFormat);
        const QString program = QStandardPaths::findExecutable(u"date"_s);
        if (program.isEmpty())
            QSKIP("GNU date is not installed");
        QProcess date;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LC_ALL"_s, u"C"_s);
        environment.insert(u"TZ"_s, u"UTC"_s);
        date.setProcessEnvironment(environment);
        date.start(program, {u"-d"_s, when.toString(u"yyyy-MM-dd HH:mm:ss"_s), u"+"_s + gnuFormat});
        QVERIFY(date.waitForFinished(30000));
        QCOMPARE(date.exitCode(), 0);
        const QString gnu = QString::fromUtf8(date.readAllStandardOutput()).chopped(1);
        QCOMPARE(formatting::date(when, pattern), gnu);
    }

    void parseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("leap day at local midnight") << u"29-02-2024"_s << at(2024, 2, 29);
        QTest::newRow("date and time") << u"05-03-2024 14:30"_s << at(2024, 3, 5, 14, 30);
        QTest::newRow("last minute of the year")
            << u"31-12-2024 23:59"_s << at(2024, 12, 31, 23, 59);
        QTest::newRow("no leap day in 2023") << u"29-02-2023"_s << QDateTime();
        QTest::newRow("nonsense digits") << u"99-99-9999"_s << QDateTime();
        QTest::newRow("digits not padded") << u"1-3-2024 9:5"_s << QDateTime();
        QTest::newRow("empty") << QString() << QDateTime();
        QTest::newRow("hour 24") << u"05-03-2024 24:00"_s << QDateTime();
        QTest::newRow("minute 60") << u"05-03-2024 12:60"_s << QDateTime();
        QTest::newRow("day zero") << u"00-03-2024"_s << QDateTime();
        QTest::newRow("month 13") << u"05-13-2024"_s << QDateTime();
        QTest::newRow("year zero") << u"05-03-0000"_s << QDateTime();
        QTest::newRow("trailing blank") << u"05-03-2024 "_s << QDateTime();
        QTest::newRow("leading blank") << u" 05-03-2024"_s << QDateTime();
        QTest::newRow("slashes") << u"05/03/2024"_s << QDateTime();
        QTest::newRow("T between") << u"05-03-2024T14:30"_s << QDateTime();
        QTest::newRow("seconds") << u"05-03-2024 14:30:00"_s << QDateTime();
        QTest::newRow("signed day") << u"+5-03-2024"_s << QDateTime();
        QTest::newRow("other digits") << u"٠٥-03-2024"_s << QDateTime();
        QTest::newRow("ISO order") << u"2024-03-05"_s << QDateTime();
    }
    void parseDate()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> parsed = formatting::parseDate(text);
        if (!expected.isValid()) {
            QVERIFY2(!parsed, qPrintable(parsed ? parsed->toString(Qt::ISODate) : QString()));
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(*parsed, expected);
        QCOMPARE(parsed->timeSpec(), Qt::LocalTime);
    }
};

static int runTests(int argc, char *argv[])
{
    // The whole process runs under a German locale, to show that nothing follows it.
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LC_ALL", "de_DE.UTF-8");
    std::setlocale(LC_ALL, "");
    QCoreApplication app(argc, argv);
    TestFormatting test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

ORVANE_TEST_CUSTOM_MAIN(TestFormatting, runTests)

#include "tst_formatting.moc"
