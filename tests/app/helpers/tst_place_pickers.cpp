#include "app/core/form_field.h"
#include "app/helpers/country_dropdown_search.h"
#include "app/utils/country_list.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <QTest>

using namespace Qt::StringLiterals;

// The country and state lists of the customer forms: what a choice writes, and where the focus
// goes next.
class TstPlacePickers : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr;
    QLineEdit *m_next = nullptr;

    bool show(SearchPickerBase *picker)
    {
        m_window = new QWidget;
        auto *column = new QVBoxLayout(m_window);
        column->addWidget(picker);
        column->addWidget(m_next);
        column->addStretch();
        m_window->resize(600, 700);
        m_window->show();
        if (!QTest::qWaitForWindowActive(m_window))
            return false;
        picker->lineEdit()->setFocus();
        return true;
    }

private Q_SLOTS:
    void init() { m_next = new QLineEdit; }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void country()
    {
        TextField country{u"Country"_s};
        int changes = 0;
        auto *picker = new CountryDropDownSearch(
            country, countryNames(), [&changes] { ++changes; }, PickerOptions{.nextFocus = m_next});
        QVERIFY(show(picker));
        // Nothing is offered before a letter is typed.
        QCOMPARE(picker->optionCount(), 0);
        QTest::keyClicks(picker->lineEdit(), u"irelan"_s);
        QVERIFY(picker->optionCount() > 0);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QCOMPARE(country.value(), u"Ireland"_s);
        QCOMPARE(changes, 1);
        QTRY_VERIFY(m_next->hasFocus());
        // A controller that clears its input clears the list's text too.
        country.setValue(QString());
        QVERIFY(picker->text().isEmpty());
    }

    void state_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("code");
        QTest::newRow("Kerala") << u"keral"_s << u"Kerala"_s << u"32"_s;
        QTest::newRow("Goa") << u"goa"_s << u"Goa"_s << u"30"_s;
    }
    void state()
    {
        QFETCH(QString, typed);
        TextField state{u"State"_s};
        TextField code{u"State Code"_s};
        code.setValue(u"99"_s);
        auto *picker = new StateDropdownSearch(state, code, PickerOptions{.nextFocus = m_next});
        QVERIFY(show(picker));
        QTest::keyClicks(picker->lineEdit(), typed);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QTEST(state.value(), "state");
        QTEST(code.value(), "code");
        QTRY_VERIFY(m_next->hasFocus());
        QCOMPARE(StateDropdownSearch::stateCodeOf(u"Atlantis"_s), QString());
    }
};

ORVANE_TEST_MAIN(TstPlacePickers)
#include "tst_place_pickers.moc"
