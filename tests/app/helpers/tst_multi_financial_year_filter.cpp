#include "app/helpers/financial_year_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "support/test_main.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMainWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

FinancialYearModel filterYear(const QString &id, std::optional<QString> name)
{
    FinancialYearModel y;
    y.id = id;
    y.name = std::move(name);
    return y;
}

boost::json::value idValue(const char *id)
{
    return boost::json::string(id);
}

} // namespace

class TstMultiFinancialYearFilter : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_fixture;
    QMainWindow *m_window = nullptr;
    RxList<MultiSelectItem> m_selected;
    RxList<FinancialYearModel> m_years;
    int m_closedCalls = 0;
    std::optional<QCoro::Task<void>> m_task;

    QDialog *picker() const
    {
        return m_window->findChild<QDialog *>(u"multiFinancialYearFilter"_s);
    }
    QList<QCheckBox *> rows() const { return picker()->findChildren<QCheckBox *>(u"yearRow"_s); }

    void open()
    {
        m_task.emplace(showMultiFinancialYearFilter(&m_selected, &m_years,
                                                    [this](QVariant) { ++m_closedCalls; }));
        QVERIFY(picker());
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<WindowFixture>(QSize(1366, 768));
        m_window = m_fixture->window();
        m_years.assign({filterYear(u"fy1"_s, u"2024-25"_s), filterYear(u"fy2"_s, std::nullopt)});
        m_selected.clear();
        m_closedCalls = 0;
    }

    // The picker's wait ends before the next case, so its `onClosed` counts for this one only.
    void cleanup()
    {
        if (picker())
            picker()->reject();
        if (m_task)
            QTRY_VERIFY(m_task && m_task->isReady());
        m_task.reset();
        m_fixture.reset();
    }

    void rowsShowNamesAndTicks()
    {
        m_selected.append({u"2024-25"_s, idValue("fy1")});
        open();
        const QList<QCheckBox *> boxes = rows();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0]->text(), u"2024-25"_s);
        QVERIFY(boxes[0]->isChecked());
        QCOMPARE(boxes[1]->text(), QString()); // a year without a name has an empty title
        QVERIFY(!boxes[1]->isChecked());
    }

    QAbstractButton *button(const QString &text) const
    {
        for (QAbstractButton *b : picker()->findChildren<QAbstractButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Ticks edit a draft: unticking a year takes every copy of it, and only "Submit" hands the
    // result to the caller.
    void tickingAddsAndUntickingRemovesEveryCopy()
    {
        // Duplicates of one year all go when it is unticked.
        m_selected.assign(
            {{u"a"_s, idValue("fy1")}, {u"x"_s, idValue("other")}, {u"b"_s, idValue("fy1")}});
        open();
        QVERIFY(rows()[0]->isChecked());
        rows()[0]->click();
        QVERIFY(!rows()[0]->isChecked());
        QCheckBox *unnamed = rows()[1];
        unnamed->click();
        unnamed->click();
        unnamed->click();
        QVERIFY(unnamed->isChecked());
        QCOMPARE(m_selected.size(), 3); // nothing handed over yet
        button(u"Submit"_s)->click();
        QTRY_COMPARE(m_closedCalls, 1);
        QCOMPARE(m_selected.size(), 2);
        QCOMPARE(m_selected.at(0).value, idValue("other"));
        QCOMPARE(m_selected.at(1).key, QString());
        QCOMPARE(m_selected.at(1).value, idValue("fy2"));
    }

    // "Cancel" (and a press beside the picker) leave the caller's list as it was; "Submit"
    // hands over the ticks. Cancelling used to keep them as well.
    void onlySubmitHandsTheTicksOver_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<qsizetype>("selected");
        QTest::newRow("cancel") << u"Cancel"_s << qsizetype(0);
        QTest::newRow("submit") << u"Submit"_s << qsizetype(1);
        QTest::newRow("press outside") << QString() << qsizetype(0);
    }
    void onlySubmitHandsTheTicksOver()
    {
        QFETCH(QString, button);
        QFETCH(qsizetype, selected);
        open();
        rows()[0]->click();
        if (button.isEmpty())
            QTest::mouseClick(picker(), Qt::LeftButton, {}, QPoint(2, 2));
        else
            this->button(button)->click();
        QTRY_COMPARE(m_closedCalls, 1);
        QCOMPARE(m_selected.size(), selected);
    }

    // Logout may delete the controller whose lists the picker edits while it is open; the rows
    // and buttons must then do nothing harmful.
    void pickerOutlivingItsControllerIsHarmless()
    {
        struct Owner : QObject
        {
            RxList<MultiSelectItem> selected;
            RxList<FinancialYearModel> years;
        };
        auto *owner = new Owner;
        owner->years.assign(
            {filterYear(u"fy1"_s, u"2024-25"_s), filterYear(u"fy2"_s, u"2025-26"_s)});
        m_task.emplace(showMultiFinancialYearFilter(&owner->selected, &owner->years,
                                                    [this](QVariant) { ++m_closedCalls; }));
        QVERIFY(picker());
        rows()[0]->click();

        QVERIFY(owner->selected.isEmpty()); // a draft until "Submit"

        delete owner;
        for (QCheckBox *box : rows())
            box->click();
        button(u"Submit"_s)->click();
        QTRY_COMPARE(m_closedCalls, 1);
        QTRY_VERIFY(m_task && m_task->isReady());
    }

    // Closing the window deletes the open picker; the wait ends all the same.
    void destroyedPickerEndsTheWait()
    {
        open();
        delete picker();
        QTRY_VERIFY(m_task && m_task->isReady());
        QCOMPARE(m_closedCalls, 1);
    }

    void smallWindowsGetAMostlyFullPicker()
    {
        m_window->resize(700, 1000);
        open();
        QCOMPARE(qobject_cast<CustomDialogue *>(picker())->box().size(), QSize(630, 700));
    }
};

ORVANE_TEST_MAIN(TstMultiFinancialYearFilter)
#include "tst_multi_financial_year_filter.moc"
