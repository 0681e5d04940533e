// Help and support in the whole program against the demo server, driven as a user does: the
// account menu's "Help & Support", "Create Ticket" without a type and then with one, a word
// typed into the form and Cancel, a ticket opened and Esc back, the small window's tabs, the
// conversation and its activity, Esc out of the screen. The server hears nothing of it.
#include "app/helpers/account_button.h"
#include "app/main_window.h"
#include "app/modules/help_support/controllers/help_support_controller.h"
#include "app/modules/help_support/views/help_support_view.h"
#include "app/modules/help_support/views/ticket_pages.h"
#include "app/modules/help_support/widgets/shake_widget.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestE2eHelpSupport : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void fromTheAccountMenuWithoutARequest();

private:
    template<typename W>
    W *shownNamed(const QString &name) const
    {
        for (W *w : m_window->findChildren<W *>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }
};

void TestE2eHelpSupport::fromTheAccountMenuWithoutARequest()
{
    using e2e::heldClick;
    using e2e::stepWaitMs;
    using e2e::visibleIn;
    // What the program asked before the screen: nothing after it may be the screen's.
    QTest::qWait(500);
    const qsizetype before = m_server.requests().size();

    AccountButton *account = visibleIn<AccountButton>(m_window.get());
    QVERIFY(account);
    heldClick(account);
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                    menu = m;
            return menu != nullptr;
        }(),
        stepWaitMs);
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == u"Help && Support"_s) // shown as "Help & Support"
            entry = a;
    QVERIFY(entry);
    menu->close();
    entry->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/help-support"_s, stepWaitMs);
    HelpSupportLargeScreenView *large = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(large, visibleIn<HelpSupportLargeScreenView>(m_window.get())),
                             stepWaitMs);

    // Without a type: the warning and the shake, no form.
    QAbstractButton *create = shownNamed<QAbstractButton>(u"createTicket"_s);
    QVERIFY(create);
    heldClick(create);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Please select ticket type"_s),
                             stepWaitMs);
    QVERIFY(shownNamed<ShakeWidget>(u"ticketTypeShake"_s)->isRunning());
    QVERIFY(!CustomDialogue::topmost());

    // "Support", then the form: a word typed into the title, Cancel.
    heldClick(shownNamed<QRadioButton>(u"ticketTypeRadio:Support"_s));
    heldClick(create);
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()) && dialog->isVisible(),
                             stepWaitMs);
    auto *frame = qobject_cast<DialogFrame *>(dialog->view());
    QVERIFY(frame);
    auto *title = frame->findChild<CustomInputFormField *>(u"ticketTitle"_s);
    heldClick(title->input());
    QTest::keyClicks(title->input(), u"Printer stopped"_s);
    QCOMPARE(title->text(), u"Printer stopped"_s);
    heldClick(frame->saveButton());
    QVERIFY(dialog->isVisible());
    heldClick(frame->cancelButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    screenshot(u"e2e_help_support_1366x768"_s);

    // A ticket of the list, and Esc back to the landing page.
    auto *list = shownNamed<TileGrid>(u"ticketList"_s);
    QTRY_VERIFY_WITH_TIMEOUT(list->tileAt(1), stepWaitMs);
    heldClick(list->tileAt(1));
    TicketDetailsView *details = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(details, visibleIn<TicketDetailsView>(m_window.get())),
                             stepWaitMs);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : details,
                    Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/help-support"_s, stepWaitMs);

    // The small window: the tabs, a ticket's conversation and activity, Esc back each step.
    m_window->resize(700, 900);
    HelpSupportSmallScreenView *small = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(small, visibleIn<HelpSupportSmallScreenView>(m_window.get())),
                             stepWaitMs);
    QVERIFY(shownNamed<QRadioButton>(u"ticketTypeRadio:Support"_s)->isChecked());
    heldClick(small->navigationItem(HelpSupportController::tickets));
    TicketsSmallScreenView *tickets = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(tickets, visibleIn<TicketsSmallScreenView>(m_window.get())),
                             stepWaitMs);
    auto *ticketList = tickets->findChild<TileGrid *>(u"ticketList"_s);
    QTRY_VERIFY_WITH_TIMEOUT(ticketList->tileAt(3), stepWaitMs);
    heldClick(ticketList->tileAt(3));
    TicketChatSmallScreenView *chat = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(chat, visibleIn<TicketChatSmallScreenView>(m_window.get())),
                             stepWaitMs);
    heldClick(chat->findChild<QWidget *>(u"activityChip"_s));
    TicketActivitySmallScreenView *activity = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(activity, visibleIn<TicketActivitySmallScreenView>(m_window.get())), stepWaitMs);
    screenshot(u"e2e_help_support_activity_700x900"_s);
    for (int step = 0; step < 2; ++step) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : navigator(), Qt::Key_Escape);
        QTest::qWait(200);
    }
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/help-support"_s, stepWaitMs);
    heldClick(small->navigationItem(HelpSupportController::faqs));
    heldClick(small->navigationItem(HelpSupportController::home));
    QVERIFY(shownNamed<QRadioButton>(u"ticketTypeRadio:Support"_s)->isChecked());

    // Not one request of the screen's.
    const QList<DemoServerProcess::Request> all = m_server.requests();
    QVERIFY2(all.size() == before, qPrintable(e2e::describe(all.mid(before))));

    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : navigator(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    m_window->resize(1366, 768);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eHelpSupport, e2e::runInOwnProfile<TestE2eHelpSupport>)
#include "tst_e2e_help_support.moc"
