#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/multi_select.h"
#include "dialog_test_support.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace dialog_test;

namespace {

// A caller as the filters are: its selection, and check-box rows that edit a draft of it which
// Submit applies.
struct Caller
{
    QStringList selection;
    QStringList draft;

    CustomDialogue *open(QWidget *window, const QStringList &names, QSize size)
    {
        draft = selection;
        QList<QWidget *> rows;
        for (const QString &name : names) {
            auto *box = new QCheckBox(name);
            box->setChecked(draft.contains(name));
            QObject::connect(box, &QCheckBox::toggled, box, [this, name](bool on) {
                if (on)
                    draft.append(name);
                else
                    draft.removeAll(name);
            });
            rows.append(box);
        }
        auto *panel = new MultiSelect(rows, [this] { selection = draft; });
        return CustomDialogue::showDialogue(window, panel, {}, size.width(), size.height());
    }
};

QCheckBox *row(QWidget *root, const QString &name)
{
    for (QCheckBox *box : root->findChildren<QCheckBox *>()) {
        if (box->text() == name)
            return box;
    }
    return nullptr;
}

} // namespace

class TestMultiSelect : public QObject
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

    // Ticks are a draft: Submit applies them; Cancel and a press beside the dialog leave the
    // selection as it was (ticking three and cancelling used to keep all three).
    void onlySubmitAppliesTheTicks_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("submit") << u"Submit"_s << QStringList{u"Annex"_s, u"Store"_s, u"Depot"_s};
        QTest::newRow("cancel") << u"Cancel"_s << QStringList{u"Main"_s};
        QTest::newRow("press outside") << u"outside"_s << QStringList{u"Main"_s};
    }
    void onlySubmitAppliesTheTicks()
    {
        QFETCH(QString, close);
        QFETCH(QStringList, expected);
        Caller caller;
        caller.selection = {u"Main"_s};
        QPointer<CustomDialogue> dialogue = caller.open(
            m_host->window(), {u"Main"_s, u"Annex"_s, u"Store"_s, u"Depot"_s}, {400, 500});
        QVERIFY(row(dialogue, u"Main"_s)->isChecked());
        row(dialogue, u"Main"_s)->click();
        for (const QString &name : {u"Annex"_s, u"Store"_s, u"Depot"_s})
            row(dialogue, name)->click();
        QCOMPARE(caller.selection, QStringList{u"Main"_s});
        if (close == u"outside"_s)
            pressOutside(dialogue);
        else
            button(dialogue, close)->click();
        QTRY_VERIFY(dialogue.isNull());
        QCOMPARE(caller.selection, expected);
    }

    // Many rows scroll; the buttons stay in view at the bottom, Submit twice as wide.
    void tallListScrollsUnderFixedButtons()
    {
        Caller caller;
        QStringList names;
        for (int i = 1; i <= 60; ++i)
            names.append(u"Location %1"_s.arg(i));
        CustomDialogue *dialogue = caller.open(m_host->window(), names, {400, 300});
        auto *panel = dialogue->findChild<MultiSelect *>();
        QTRY_VERIFY(panel->scrollArea()->verticalScrollBar()->maximum() > 0);
        const QRect inside = panel->rect();
        QVERIFY(inside.contains(panel->submitButton()->geometry()));
        QVERIFY(inside.contains(panel->cancelButton()->geometry()));
        const double ratio =
            double(panel->submitButton()->width()) / panel->cancelButton()->width();
        QVERIFY2(qAbs(ratio - 2.0) < 0.1, qPrintable(QString::number(ratio)));
        QCOMPARE(panel->cancelButton()->text(), u"Cancel"_s);
        QCOMPARE(panel->submitButton()->text(), u"Submit"_s);
    }

    void emptyListShowsOnlyTheButtons()
    {
        Caller caller;
        CustomDialogue *dialogue = caller.open(m_host->window(), {}, {400, 300});
        auto *panel = dialogue->findChild<MultiSelect *>();
        QVERIFY(panel->findChildren<QCheckBox *>().isEmpty());
        QCOMPARE(panel->findChildren<IconButtonV2 *>().size(), 2);
        button(dialogue, u"Submit"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(caller.selection.isEmpty());
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("window");
        for (bool dark : {false, true}) {
            for (const QSize &size : screenshotSizes) {
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
            }
        }
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, window);
        look_test::useTheme(0, dark);
        m_host = std::make_unique<WindowFixture>(window);
        QVERIFY(m_host->exposed());
        Caller caller;
        caller.selection = {u"Main"_s};
        QStringList names{u"Main"_s, u"Annex"_s, u"Store"_s};
        for (int i = 1; i <= 20; ++i)
            names.append(u"Location %1"_s.arg(i));
        const QSize box = window.width() < 768
                              ? QSize(window.width() * 9 / 10, window.height() * 7 / 10)
                              : QSize(400, window.height() / 2);
        CustomDialogue *dialogue = caller.open(m_host->window(), names, box);
        row(dialogue, u"Annex"_s)->setFocus();
        picture(dialogue, u"multi-select"_s, dark);
    }
};

ORVANE_TEST_MAIN(TestMultiSelect)
#include "tst_multi_select.moc"
