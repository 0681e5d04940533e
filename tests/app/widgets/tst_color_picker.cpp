#include "app/widgets/alert_helper.h"
#include "dialog_test_support.h"
#include "support/test_main.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace dialog_test;

namespace {

// The wheel's "HTML" box, where a colour can be typed.
QLineEdit *htmlBox(QWidget *root)
{
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        if (edit->text().startsWith(u'#'))
            return edit;
    }
    return nullptr;
}

} // namespace

class TestColorPicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_host;

private Q_SLOTS:
    void init()
    {
        m_host = std::make_unique<WindowFixture>(QSize(1366, 768));
        QVERIFY(m_host->exposed());
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_host.reset();
        Container::reset();
    }

    void answers_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("typed"); // empty: closed untouched
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // Untouched from nothing: the red on show, not an empty text.
        QTest::newRow("empty, untouched")
            << QString() << QString() << u"#ff0000"_s << u"0xFFFF0000"_s;
        QTest::newRow("given, untouched")
            << u"0xFF3BCF88"_s << QString() << u"#3bcf88"_s << u"0xFF3BCF88"_s;
        // The masters' default: the wheel starts at the colour itself, and Select without a move
        // keeps the text as it was stored.
        QTest::newRow("default status colour, untouched")
            << u"0xFF7c5ee9"_s << QString() << u"#7c5ee9"_s << u"0xFF7c5ee9"_s;
        QTest::newRow("six digits are solid")
            << u"3BCF88"_s << QString() << u"#3bcf88"_s << u"3BCF88"_s;
        // A damaged text is never handed back: the answer is the red on show.
        QTest::newRow("no colour text, untouched")
            << u"0xFFnotHex"_s << QString() << u"#ff0000"_s << u"0xFFFF0000"_s;
        QTest::newRow("pure green") << QString() << u"#00ff00"_s << u"#ff0000"_s << u"0xFF00FF00"_s;
        QTest::newRow("leading zeros kept")
            << u"0xFF3BCF88"_s << u"#00000a"_s << u"#3bcf88"_s << u"0xFF00000A"_s;
    }
    void answers()
    {
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        Answer<QString> answer;
        QCoro::Task<void> waiting = answer.run(showColorPicker(given, m_host->window()));
        CustomDialogue *dialogue = surface(u"colorPickerDialogue"_s);
        QVERIFY(dialogue);
        QVERIFY(!dialogue->isDismissible());
        QCOMPARE(dialogue->findChild<QColorDialog *>()->currentColor().name(), shown);
        if (!typed.isEmpty()) {
            QLineEdit *html = htmlBox(dialogue);
            QVERIFY(html);
            QTest::mouseClick(html, Qt::LeftButton);
            html->selectAll();
            QTest::keyClicks(html, typed);
        }
        QTest::mouseClick(button(dialogue, u"Select"_s), Qt::LeftButton);
        QTRY_VERIFY(answer.done);
        QCOMPARE(answer.value, expected);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        for (bool dark : {false, true})
            QTest::addRow("%s", dark ? "dark" : "light") << dark;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        look_test::useTheme(0, dark);
        Answer<QString> answer;
        QCoro::Task<void> waiting = answer.run(showColorPicker(u"0xFF3BCF88"_s, m_host->window()));
        CustomDialogue *dialogue = surface(u"colorPickerDialogue"_s);
        picture(dialogue, u"color-picker"_s, dark);
        QTest::mouseClick(button(dialogue, u"Select"_s), Qt::LeftButton);
        QTRY_VERIFY(answer.done);
    }
};

ORVANE_TEST_MAIN(TestColorPicker)
#include "tst_color_picker.moc"
