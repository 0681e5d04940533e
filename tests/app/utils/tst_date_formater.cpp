#include "app/utils/date_formater.h"
#include "support/test_main.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TextMask> mask(const QString &kind)
{
    if (kind == u"date")
        return std::make_unique<DateTextFormatter>();
    if (kind == u"dateTime")
        return std::make_unique<DateTimeTextFormatter>();
    return std::make_unique<TimeTextFormatter>();
}

TextEditValue at(const QString &text, int cursor)
{
    return {text, cursor, cursor};
}

// The edit a field makes when `typed` replaces the selection, passed through the mask.
TextEditValue edit(const TextMask &mask, const TextEditValue &old, const QString &typed)
{
    QString text = old.text;
    text.replace(old.selectionStart, old.selectionEnd - old.selectionStart, typed);
    const int cursor = old.selectionStart + int(typed.size());
    return mask.formatEditUpdate(old, {text, cursor, cursor});
}

} // namespace

class TestDateFormater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingDigitsOneByOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("date") << u"date"_s << u"010120249"_s
                              << QStringList{u"0"_s,         u"01"_s,         u"01-0"_s,
                                             u"01-01"_s,     u"01-01-2"_s,    u"01-01-20"_s,
                                             u"01-01-202"_s, u"01-01-2024"_s, u"01-01-2024"_s};
        QTest::newRow("date and time") << u"dateTime"_s << u"0101202412305"_s
                                       << QStringList{u"0"_s,
                                                      u"01"_s,
                                                      u"01-0"_s,
                                                      u"01-01"_s,
                                                      u"01-01-2"_s,
                                                      u"01-01-20"_s,
                                                      u"01-01-202"_s,
                                                      u"01-01-2024"_s,
                                                      u"01-01-2024 1"_s,
                                                      u"01-01-2024 12"_s,
                                                      u"01-01-2024 12:3"_s,
                                                      u"01-01-2024 12:30"_s,
                                                      u"01-01-2024 12:30"_s};
        QTest::newRow("time") << u"time"_s << u"09305"_s
                              << QStringList{u"0"_s, u"09"_s, u"09:3"_s, u"09:30"_s, u"09:30"_s};
    }
    void typingDigitsOneByOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, digits);
        QFETCH(QStringList, shown);
        const auto formatter = mask(kind);
        TextEditValue value;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            value = edit(*formatter, value, digits.mid(i, 1));
            QCOMPARE(value.text, shown[i]);
            QCOMPARE(value.selectionEnd, int(value.text.size()));
        }
    }

    void pasting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date digits") << u"date"_s << u""_s << u"31122024"_s << u"31-12-2024"_s;
        QTest::newRow("date ninth dropped")
            << u"date"_s << u""_s << u"311220245"_s << u"31-12-2024"_s;
        QTest::newRow("date short") << u"date"_s << u""_s << u"12-31"_s << u"12-31"_s;
        QTest::newRow("time five digits") << u"time"_s << u""_s << u"12345"_s << u"12:34"_s;
        QTest::newRow("date and time whole")
            << u"dateTime"_s << u""_s << u"01-01-2024 12:30"_s << u"01-01-2024 12:30"_s;
        QTest::newRow("time over full") << u"time"_s << u"09:30"_s << u"5"_s << u"09:30"_s;
        QTest::newRow("date and time over full")
            << u"dateTime"_s << u"01-01-2024 12:30"_s << u"1"_s << u"01-01-2024 12:30"_s;
    }
    void pasting()
    {
        QFETCH(QString, kind);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        const auto formatter = mask(kind);
        QCOMPARE(edit(*formatter, at(before, int(before.size())), pasted).text, shown);
    }

    void deletingFromTheEndLeavesNoSeparator()
    {
        const DateTimeTextFormatter formatter;
        TextEditValue value = at(u"01-01-2024 12:30"_s, 16);
        const QStringList expected = {u"01-01-2024 12:3"_s,
                                      u"01-01-2024 12"_s,
                                      u"01-01-2024 1"_s,
                                      u"01-01-2024"_s,
                                      u"01-01-202"_s,
                                      u"01-01-20"_s,
                                      u"01-01-2"_s,
                                      u"01-01"_s,
                                      u"01-0"_s,
                                      u"01"_s,
                                      u"0"_s,
                                      u""_s};
        for (const QString &text : expected) {
            QString next = value.text;
            next.chop(1);
            value = formatter.formatEditUpdate(value, at(next, int(next.size())));
            QCOMPARE(value.text, text);
        }
    }

    void backspaceAfterSeparatorChangesNothing()
    {
        const DateTextFormatter formatter;
        // Cursor after the "-" of 01-01: the field proposes 0101, re-formatted to 01-01.
        const TextEditValue result =
            formatter.formatEditUpdate(at(u"01-01"_s, 3), at(u"0101"_s, 2));
        QCOMPARE(result, at(u"01-01"_s, 3));
        // Deleting the second 0 instead.
        QCOMPARE(formatter.formatEditUpdate(at(u"01-01"_s, 4), at(u"01-1"_s, 3)).text, u"01-1"_s);
    }

    void replacingSelection()
    {
        const DateTextFormatter formatter;
        const TextEditValue result =
            formatter.formatEditUpdate({u"01-01-2024"_s, 0, 10}, at(u"5"_s, 1));
        QCOMPARE(result, at(u"5"_s, 1));
    }

    void typingInTheMiddleKeepsTheTail()
    {
        const DateTextFormatter formatter;
        // "01-2024" with the cursor after "01-": typing 0 and 3 gives the month.
        TextEditValue value = edit(formatter, at(u"01-2024"_s, 3), u"0"_s);
        QCOMPARE(value.text, u"01-02-024"_s);
        QCOMPARE(value.text.mid(value.selectionEnd), u"-024"_s);
    }

    void filterKeepsDigitsAndDash_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");
        QTest::newRow("letters") << u"01a"_s << 3 << u"01"_s << 2;
        QTest::newRow("slashes before cursor") << u"01/01/2024"_s << 10 << u"01012024"_s << 8;
        QTest::newRow("colon after cursor") << u"12:30"_s << 1 << u"1230"_s << 1;
        QTest::newRow("dash kept") << u"1-2.3"_s << 5 << u"1-23"_s << 4;
    }
    void filterKeepsDigitsAndDash()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        QCOMPARE(digitsAndDashOnly(at(text, cursor)), at(kept, keptCursor));
    }
};

ORVANE_TEST_GUILESS_MAIN(TestDateFormater)
#include "tst_date_formater.moc"
