// The CRM board in the whole program against the demo server, driven as a user does: the side
// menu's "CRM", its "PipeLines" entry with the first active pipeline's columns, another pipeline
// chosen from the list, a card dragged onto another column (the stage change, then the page read
// again), a card reordered by its handle over the live socket and acknowledged, a lead moved by
// another client arriving live, Esc back; screenshots light and dark at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/data/api/services/crm_services.h"
#include "app/main_window.h"
#include "app/modules/crm_contacts/controllers/add_contact_controller.h"
#include "app/modules/crm_landing/controllers/add_stage_item_controller.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/crm_landing_view.h"
#include "app/modules/crm_landing/views/leads_home.h"
#include "app/modules/lead_detail/controllers/add_reminder_controller.h"
#include "app/modules/lead_detail/controllers/crm_call_log_controller.h"
#include "app/modules/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_detail/controllers/meeting_controller.h"
#include "app/modules/lead_detail/views/lead_detail_view.h"
#include "app/routes/app_navigator.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/buttons/appbar_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/kanban_board.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/user_multi_select_dropdown_search.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString serviceContracts = u"6650a1000000000000001901"_s;
const QString walkIns = u"6650a1000000000000001902"_s;
const QStringList walkInStages{u"6650a10000000000000019b0"_s, u"6650a10000000000000019b1"_s,
                               u"6650a10000000000000019b2"_s, u"6650a10000000000000019b3"_s,
                               u"6650a10000000000000019b4"_s};

// A move of the pointer with the left button held, as the widget under a drag receives it.
inline void heldMove(QWidget *grip, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, grip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &move);
}

// Presses `grip` and moves in steps to `to` (in `board`'s coordinates), then lets go.
void dragTo(QWidget *grip, KanbanBoard *board, QPoint to)
{
    e2e::withoutDragScroll(grip->window());
    const QPoint start = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    const QPoint from = grip->mapTo(board, start);
    for (int step = 1; step <= 6; ++step)
        heldMove(grip, grip->mapFrom(board, from + (to - from) * step / 6));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, grip->mapFrom(board, to));
}

QFileDialog *shownFilePicker()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The line input of `field` in the dialog, typed over as a user does; false when it has none.
bool typeIntoField(QWidget *dialog, const FieldBase *field, const QString &text)
{
    for (FormView *form : dialog->findChildren<FormView *>()) {
        QWidget *input = form->inputOf(field);
        if (!input)
            continue;
        auto *edit = qobject_cast<QLineEdit *>(input);
        if (!edit)
            edit = input->findChild<QLineEdit *>();
        if (edit)
            e2e::typeOverField(edit, text);
        return edit != nullptr;
    }
    return false;
}

QComboBox *comboOfField(QWidget *dialog, const FieldBase *field)
{
    for (FormView *form : dialog->findChildren<FormView *>()) {
        if (QWidget *input = form->inputOf(field)) {
            auto *box = qobject_cast<QComboBox *>(input);
            return box ? box : input->findChild<QComboBox *>();
        }
    }
    return nullptr;
}

QString leadIdAt(const CrmBoardController *board, int column, qsizetype index)
{
    return board->stages().at(column).stageItemLines.at(index).id.value_or(QString());
}

} // namespace

class TestE2eCrmBoard : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstPipelinesBoard();
    void anotherPipelineChosen();
    void aCardDroppedOnAnotherColumn();
    void aCardReorderedByItsHandle();
    void aMoveByAnotherClientArrivesLive();
    void theLeadsTable();
    void aCardOpensTheLead();
    void aMeetingPlannedOnTheLead();
    void aCardsNoteButton();
    void aLeadWithTheContactItCreated();
    void escLeadsBack();
    void screenshots();

private:
    CrmBoardController *board() const
    {
        return qobject_cast<CrmBoardController *>(Container::find<CrmLandingController>());
    }
    LeadsHomeLarge *home() const { return e2e::visibleAnywhere<LeadsHomeLarge>(); }
    QList<DemoServerProcess::Request> searches()
    {
        return e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/lead/search"_s);
    }
    bool settled(int columns)
    {
        return QTest::qWaitFor(
            [&] {
                LeadsHomeLarge *page = home();
                return page && board() && !board()->isLoading() &&
                       page->kanban()->columnCount() == columns && !board()->isStageUpdating();
            },
            e2e::stepWaitMs);
    }
};

// "CRM" then "PipeLines": the active pipelines, the first made active, its stages searched.
void TestE2eCrmBoard::theFirstPipelinesBoard()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(m_window.get(), u"CRM"_s), qPrintable(trail()));
    CrmLandingView *landing = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(landing, e2e::visibleAnywhere<CrmLandingView>()),
                             e2e::stepWaitMs);
    e2e::heldClick(landing->sideMenu()->items().at(1));
    QVERIFY2(settled(3), qPrintable(trail()));
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/pipeline/get"_s).last().query,
             u"isActive=true"_s);
    QVERIFY(searches().last().query.startsWith(u"isKanbanMode=true&pageNo=0&limit=25&parent="_s));
    QCOMPARE(board()->activePipelineId(), serviceContracts);
    QCOMPARE(home()->kanban()->cardCount(0) + home()->kanban()->cardCount(1) +
                 home()->kanban()->cardCount(2),
             board()->stageItems.size());
}

// The walk-in enquiries from the list: its five columns over the page of 25.
void TestE2eCrmBoard::anotherPipelineChosen()
{
    QList<QWidget *> rows = home()->pipelineList()->findChildren<QWidget *>(u"pipelineRow"_s);
    QCOMPARE(rows.size(), 2);
    e2e::heldClick(rows.at(1));
    QVERIFY2(settled(5), qPrintable(trail()));
    QCOMPARE(board()->activePipelineId(), walkIns);
    qsizetype shown = 0;
    for (int i = 0; i < 5; ++i)
        shown += home()->kanban()->cardCount(i);
    QCOMPARE(shown, 25);
    QCOMPARE(home()->countBadge()->text(), u"25 Enquiries"_s);
}

// A card of the first column let go over the second: the stage change for that lead, then the
// page read again with the lead in its new stage.
void TestE2eCrmBoard::aCardDroppedOnAnotherColumn()
{
    KanbanBoard *kanban = home()->kanban();
    const QString lead = leadIdAt(board(), 0, 0);
    m_server.clearRequests();
    QWidget *card = nullptr;
    QTRY_VERIFY(found(card, kanban->cardAt(0, 0)));
    dragTo(card->findChild<CustomText *>(u"leadName"_s), kanban,
           kanban->cardsOf(1)->viewport()->mapTo(kanban, QPoint(40, 100)));
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"PATCH"_s, u"crm/lead/stage/update/"_s + lead)
             .isEmpty(),
        e2e::stepWaitMs);
    const QByteArray log = m_server.requestLog();
    const QByteArray body = "{\"parent\":\"" + walkInStages.at(1).toUtf8() + "\"}";
    QVERIFY2(log.contains(body), log.constData());
    QTRY_VERIFY_WITH_TIMEOUT(!searches().isEmpty(), e2e::stepWaitMs);
    QVERIFY2(settled(5), qPrintable(trail()));
    QVERIFY(std::none_of(board()->stages().at(0).stageItemLines.cbegin(),
                         board()->stages().at(0).stageItemLines.cend(),
                         [&](const StageItemModel &l) { return l.id == lead; }));
}

// The second card of the third column dragged by its handle below the fourth: the socket event
// with the places the server numbers, acknowledged; the column keeps the new order.
void TestE2eCrmBoard::aCardReorderedByItsHandle()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_server.sockets().isEmpty(), e2e::stepWaitMs);
    KanbanBoard *kanban = home()->kanban();
    QVERIFY(kanban->cardCount(2) >= 4);
    const QString lead = leadIdAt(board(), 2, 1);
    QWidget *card = nullptr;
    QTRY_VERIFY(found(card, kanban->cardAt(2, 1)));
    TileGrid *cards = kanban->cardsOf(2);
    const int below = cards->cellRect(3).bottom() - cards->verticalScrollBar()->value() - 2;
    dragTo(card->findChild<QWidget *>(u"leadHandle"_s), kanban,
           cards->viewport()->mapTo(kanban, QPoint(40, below)));
    QJsonArray emits;
    QTRY_VERIFY_WITH_TIMEOUT(!(emits = m_server.clientEmits()).isEmpty(), e2e::stepWaitMs);
    const QJsonObject sent = emits.last().toObject();
    QCOMPARE(sent.value(u"event"_s).toString(), u"onCRMStageItemIndexUpdated"_s);
    QVERIFY(sent.value(u"acknowledged"_s).toBool());
    const QJsonObject move = sent.value(u"args"_s).toArray().first().toObject();
    QCOMPARE(move.value(u"id"_s).toString(), lead);
    QCOMPARE(move.value(u"oldIndex"_s).toInt(), 1);
    QCOMPARE(move.value(u"newIndex"_s).toInt(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!board()->isStageUpdating(), e2e::stepWaitMs);
    QCOMPARE(leadIdAt(board(), 2, 3), lead);
}

// Another user's move, announced by the server: the card goes to its stage and place.
void TestE2eCrmBoard::aMoveByAnotherClientArrivesLive()
{
    const StageItemModel lead = board()->stages().at(3).stageItemLines.first();
    QJsonObject doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(stageItemModelToJson(lead))).object();
    doc.insert(u"parent"_s, walkInStages.at(4));
    doc.insert(u"sortIndex"_s, 0);
    QVERIFY(m_server.emitEvent(u"onDocumentUpdated"_s,
                               QJsonObject{{u"type"_s, u"docUpdated"_s},
                                           {u"doc"_s, doc},
                                           {u"collection"_s, u"CRMStageItem"_s}}) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!board()->stages().at(4).stageItemLines.isEmpty() &&
                                 board()->stages().at(4).stageItemLines.first().id == lead.id,
                             e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(home()->kanban()->cardCount(4) ==
                                 board()->stages().at(4).stageItemLines.size(),
                             e2e::stepWaitMs);
}

// The view switch: the leads of the page in the table, read in table mode; the "Name" title
// clicked sorts them on the server, a name typed in its filter reads the first page once with
// the filter; the switch again shows the board.
void TestE2eCrmBoard::theLeadsTable()
{
    m_server.clearRequests();
    e2e::heldClick(home()->viewSwitch());
    RecordGrid<StageItemModel> *table = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(table, home()->table()) && table->isVisible() &&
                                 table->model()->rowCount() == 25 && !board()->isLoading(),
                             e2e::stepWaitMs);
    const QString all =
        u"isKanbanMode=false&pageNo=0&limit=25&parent="_s + walkInStages.join(u"%2C"_s);
    QCOMPARE(searches().size(), 1);
    QCOMPARE(searches().last().query, all);

    GridFilterHeader *header = table->view()->filterHeader();
    const int nameColumn = table->model()->columnOf(u"name"_s);
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(nameColumn) + header->sectionSize(nameColumn) / 2,
               8));
    QTRY_VERIFY_WITH_TIMEOUT(searches().size() == 2 && !board()->isLoading(), e2e::stepWaitMs);
    QCOMPARE(searches().last().query, all + u"&sort=name%3Aascending"_s);
    QStringList names;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            names.clear();
            for (const grid::GridRow &row : table->model()->rows())
                names.append(row.cell(u"name"_s).text());
            QStringList sorted = names;
            std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
                return a.localeAwareCompare(b) < 0;
            });
            return names.size() == 25 && names == sorted;
        }(),
        e2e::stepWaitMs);

    const QString wanted = names.at(3).section(u' ', 0, 0).left(3);
    GridFilterField *field = header->field(nameColumn);
    QVERIFY(field);
    e2e::heldClick(field->lineEdit());
    QTest::keyClicks(field->lineEdit(), wanted);
    QTRY_VERIFY_WITH_TIMEOUT(searches().size() == 3 && !board()->isLoading(), e2e::stepWaitMs);
    QCOMPARE(searches().last().query,
             all + u"&sort=name%3Aascending&filter=name%3ASearch%3A"_s + wanted);
    QTRY_VERIFY_WITH_TIMEOUT(table->model()->rowCount() > 0 && table->model()->rowCount() < 25,
                             e2e::stepWaitMs);
    for (const grid::GridRow &row : table->model()->rows())
        QVERIFY(row.cell(u"name"_s).text().contains(wanted, Qt::CaseInsensitive));
    QVERIFY(!screenshot(u"e2e-crm-table-light-1366x768"_s).isEmpty());
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    theme->setDarkMode(true);
    QTest::qWait(300);
    QVERIFY(!screenshot(u"e2e-crm-table-dark-1366x768"_s).isEmpty());
    theme->setDarkMode(false);

    e2e::heldClick(home()->viewSwitch());
    QVERIFY2(settled(5), qPrintable(trail()));
    QVERIFY(!home()->table());
}

// A card's name clicked: the lead's page reads the lead and shows it with its pipeline's stages;
// the next stage clicked and confirmed moves it there and reads it again; Esc goes back to the
// board.
void TestE2eCrmBoard::aCardOpensTheLead()
{
    KanbanBoard *kanban = home()->kanban();
    const QString lead = leadIdAt(board(), 0, 0);
    const QString name = board()->stages().at(0).stageItemLines.at(0).name.value_or(QString());
    const QString singular = board()->getActivePipeLine()->singularName.value_or(QString());
    m_server.clearRequests();
    QWidget *card = nullptr;
    QTRY_VERIFY(found(card, kanban->cardAt(0, 0)));
    e2e::heldClick(card->findChild<CustomText *>(u"leadName"_s));
    LeadDetailView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, e2e::visibleAnywhere<LeadDetailView>()) &&
                                 page->fieldText(singular + u":"_s) == name,
                             e2e::stepWaitMs);
    const auto loads = [&] {
        return e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/lead/details/"_s + lead);
    };
    QCOMPARE(loads().size(), 1);
    CustomStepper *bar = nullptr;
    QTRY_VERIFY(found(bar, page->findChild<CustomStepper *>(u"stageBar"_s)) && bar->cell(1));

    e2e::heldClick(bar->cell(1));
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, CustomDialogue::topmost()), e2e::stepWaitMs);
    e2e::heldClick(dialog_test::button(question, u"Yes"_s));
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"PATCH"_s, u"crm/lead/stage/update/"_s + lead)
             .isEmpty(),
        e2e::stepWaitMs);
    const QByteArray body = "{\"parent\":\"" + walkInStages.at(1).toUtf8() + "\"}";
    QVERIFY2(m_server.requestLog().contains(body), m_server.requestLog().constData());
    QTRY_VERIFY_WITH_TIMEOUT(loads().size() == 2, e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Stage Updated"_s), e2e::stepWaitMs);
    QVERIFY(!screenshot(u"e2e-lead-detail-light-1366x768"_s).isEmpty());

    // "Add Reminder": the lead's type already chosen; a title, a day and a time typed, saved,
    // and kept by the demo.
    QVERIFY2(e2e::clickAction(page, u"Add Reminder"_s), qPrintable(trail()));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *reminder = dialog->findChild<AddReminderController *>();
    QVERIFY(reminder);
    QCOMPARE(reminder->type.value(), u"Lead"_s);
    const auto typeInto = [dialog](const FieldBase *field, const QString &text) {
        for (FormView *form : dialog->findChildren<FormView *>()) {
            QWidget *input = form->inputOf(field);
            if (!input)
                continue;
            auto *edit = qobject_cast<QLineEdit *>(input);
            if (!edit)
                edit = input->findChild<QLineEdit *>();
            if (edit)
                e2e::typeOverField(edit, text);
            return edit != nullptr;
        }
        return false;
    };
    QVERIFY(typeInto(&reminder->title, u"Call about the AMC"_s));
    const QDate day = QDate::currentDate().addDays(3);
    QVERIFY(typeInto(&reminder->date, day.toString(u"dd-MM-yyyy"_s)));
    QVERIFY(typeInto(&reminder->time, u"10:30"_s));
    QTRY_COMPARE_WITH_TIMEOUT(reminder->date.value(), day, e2e::stepWaitMs);
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Reminder Added"_s), e2e::stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/reminder/create"_s).size(), 1);
    QVERIFY2(m_server.requestLog().contains("\"title\":\"Call about the AMC\""),
             m_server.requestLog().constData());

    // "Add Call": Save without an outcome is refused; the first outcome chosen from its list,
    // the call is kept on the lead, which lists it once read again.
    QVERIFY2(e2e::clickAction(page, u"Add Call"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *call = dialog->findChild<CrmCallLogController *>();
    QVERIFY(call);
    QCOMPARE(call->direction.value(), u"Incoming"_s);
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Please Select Date, Time, Call Type and Call Outcome"_s),
        e2e::stepWaitMs);
    QComboBox *outcomes = nullptr;
    for (FormView *form : dialog->findChildren<FormView *>()) {
        if (QWidget *input = form->inputOf(&call->outcome)) {
            outcomes = qobject_cast<QComboBox *>(input);
            if (!outcomes)
                outcomes = input->findChild<QComboBox *>();
        }
    }
    QVERIFY(outcomes);
    const QString chosen = CrmCallLogController::callOutcomes().first();
    QVERIFY(e2e::chooseIn(outcomes, chosen));
    QTRY_COMPARE_WITH_TIMEOUT(call->outcome.value(), chosen, e2e::stepWaitMs);
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Call Log Added Successfully"_s),
                             e2e::stepWaitMs);
    QCOMPARE(e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/followups/logs/create"_s).size(),
             1);

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::visibleAnywhere<LeadDetailView>() && home() && home()->isVisible(), e2e::stepWaitMs);
    QVERIFY2(settled(5), qPrintable(trail()));
}

// "Add Meeting" on the lead's page, typed and clicked: a video call needs its way in; no
// participant is refused; 23:30 for 60 minutes ends at 00:30 of the next day; a staff member
// picked from the list, a file chosen and uploaded; saved, the demo keeps it on the lead, which
// lists it once opened again. Esc goes back to the board.
void TestE2eCrmBoard::aMeetingPlannedOnTheLead()
{
    KanbanBoard *kanban = home()->kanban();
    const QString lead = leadIdAt(board(), 0, 0);
    const QString singular = board()->getActivePipeLine()->singularName.value_or(QString());
    const QString name = board()->stages().at(0).stageItemLines.at(0).name.value_or(QString());
    m_server.clearRequests();
    const auto openTheLead = [&]() -> LeadDetailView * {
        QWidget *card = nullptr;
        if (!QTest::qWaitFor([&] { return (card = kanban->cardAt(0, 0)) != nullptr; }))
            return nullptr;
        e2e::heldClick(card->findChild<CustomText *>(u"leadName"_s));
        LeadDetailView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                page = e2e::visibleAnywhere<LeadDetailView>();
                return page && page->fieldText(singular + u":"_s) == name;
            },
            e2e::stepWaitMs);
        return page;
    };
    LeadDetailView *page = openTheLead();
    QVERIFY2(page, qPrintable(trail()));

    QVERIFY2(e2e::clickAction(page, u"Add Meeting"_s), qPrintable(trail()));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *c = dialog->findChild<MeetingController *>();
    QVERIFY(c);
    QCOMPARE(c->dialogTitle(), u"Add Meeting"_s);
    QVERIFY(typeIntoField(dialog, &c->agenda, u"AMC renewal walk-through"_s));
    QVERIFY(e2e::chooseIn(comboOfField(dialog, &c->type), u"Video Call"_s));
    QTRY_VERIFY_WITH_TIMEOUT(c->meetId.isRequired() && c->meetLink.isRequired(), e2e::stepWaitMs);
    const QDate day = QDate::currentDate().addDays(2);
    QVERIFY(typeIntoField(dialog, &c->date, day.toString(u"dd-MM-yyyy"_s)));
    QVERIFY(typeIntoField(dialog, &c->startTime, u"23:30"_s));
    QVERIFY(typeIntoField(dialog, &c->duration, u"60"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->endTime.value(), QTime(0, 30), e2e::stepWaitMs);
    const auto creates = [this] {
        return e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/meeting/create"_s);
    };
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->meetId.error(), u"This field can't be empty"_s, e2e::stepWaitMs);
    QVERIFY(typeIntoField(dialog, &c->meetId, u"amc-2027"_s));
    QVERIFY(typeIntoField(dialog, &c->meetLink, u"https://meet.example/amc-2027"_s));
    m_toasts->clear();
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Please Add Participants"_s),
                             e2e::stepWaitMs);
    QVERIFY(creates().isEmpty());

    // A staff member clicked in the list the picker offers; the list stays open for more, and
    // Esc closes it.
    auto *staff = dialog->findChild<UserMultiSelectDropdownSearch *>();
    QVERIFY(staff);
    e2e::activate(staff->window());
    e2e::typeOverField(staff->lineEdit(), u"a"_s);
    QTRY_VERIFY_WITH_TIMEOUT(staff->optionCount() > 0, e2e::stepWaitMs);
    const QString offered = staff->optionTile(0).title;
    const int option = e2e::offeredOption(staff, u"a"_s, offered);
    QVERIFY2(option >= 0, qPrintable(trail()));
    QListView *options = staff->optionsView();
    e2e::heldClick(options->viewport(),
                   options->visualRect(options->model()->index(option, 0)).center());
    QTRY_COMPARE_WITH_TIMEOUT(c->staffs().size(), 1, e2e::stepWaitMs);
    QCOMPARE(c->staffs().first().name.value_or(QString()), offered);
    if (staff->overlayShown())
        QTest::keyClick(staff->lineEdit(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!staff->overlayShown(), e2e::stepWaitMs);
    QCOMPARE(CustomDialogue::topmost(), dialog);

    // A picture chosen in the file dialog and uploaded to the meetings' folder.
    QTemporaryDir dir;
    const QString picture = dir.filePath(u"site-plan.png"_s);
    QImage plan(40, 30, QImage::Format_RGB32);
    plan.fill(Qt::darkCyan);
    QVERIFY(plan.save(picture));
    QAbstractButton *upload = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(upload, e2e::visibleIn<QAbstractButton>(dialog, u"meetingUploadButton"_s)),
        e2e::stepWaitMs);
    e2e::heldClick(upload);
    QFileDialog *files = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(files, shownFilePicker()), e2e::stepWaitMs);
    files->setDirectory(dir.path());
    files->selectFile(picture);
    QMetaObject::invokeMethod(files, "accept");
    QTRY_COMPARE_WITH_TIMEOUT(c->pickedFilePath(), picture, e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        (upload = e2e::visibleIn<QAbstractButton>(dialog, u"meetingUploadButton"_s)) &&
            upload->text() == u"Upload"_s,
        e2e::stepWaitMs);
    e2e::heldClick(upload);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Image Uploaded Succesfully"_s),
                             e2e::stepWaitMs);
    QCOMPARE(c->attachments().size(), 1);
    QVERIFY(m_server.requestLog().contains("crm_meetings"));
    // The foot of the form, where the uploaded file is listed.
    if (auto *scroll = dialog->findChild<QScrollArea *>())
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QTest::qWait(100);
    QVERIFY(!screenshot(u"e2e-meeting-dialog-light-1366x768"_s).isEmpty());

    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Meeting Added Successfully"_s),
                             e2e::stepWaitMs);
    QCOMPARE(creates().size(), 1);
    QCOMPARE(creates().first().status, 200);
    const QByteArray log = m_server.requestLog();
    const QByteArray end = "\"meetingEndTime\":\"" +
                           day.addDays(1).toString(u"yyyy-MM-dd"_s).toUtf8() + "T00:30:00.000\"";
    QVERIFY2(log.contains(end), log.constData());

    // Opened again, the lead lists the meeting as the demo kept it.
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::visibleAnywhere<LeadDetailView>() && home(), e2e::stepWaitMs);
    QVERIFY2(settled(5), qPrintable(trail()));
    kanban = home()->kanban();
    page = openTheLead();
    QVERIFY2(page, qPrintable(trail()));
    auto *detail = Container::find<LeadDetailController>();
    QVERIFY(detail);
    const QList<MeetingModel> meetings = detail->leadData().meetings;
    const auto kept = std::find_if(meetings.cbegin(), meetings.cend(), [](const MeetingModel &m) {
        return m.subject == u"AMC renewal walk-through"_s;
    });
    QVERIFY(kept != meetings.cend());
    QCOMPARE(kept->attachments.size(), 1);
    QCOMPARE(kept->participants.size(), 1);
    QCOMPARE(kept->refId, std::optional(lead));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::visibleAnywhere<LeadDetailView>() && home() && home()->isVisible(), e2e::stepWaitMs);
    QVERIFY2(settled(5), qPrintable(trail()));
}

// A card's note button on the board: the note dialog for that lead, typed and saved, kept by
// the demo on the lead, and the board still shown; its reminder button's dialog closes on
// Cancel with nothing sent.
void TestE2eCrmBoard::aCardsNoteButton()
{
    KanbanBoard *kanban = home()->kanban();
    const QString lead = leadIdAt(board(), 0, 0);
    // Cleared first: clearing waits on the demo server, and a board made again meanwhile would
    // leave the card found before it destroyed.
    m_server.clearRequests();
    m_toasts->clear();
    QWidget *card = nullptr;
    QTRY_VERIFY(found(card, kanban->cardAt(0, 0)));
    e2e::heldClick(card->findChild<QAbstractButton *>(u"addLeadNote"_s));
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *note = dialog->findChild<CrmNoteController *>();
    QVERIFY(note);
    QCOMPARE(note->dialogTitle(), u"Add Note"_s);
    QPlainTextEdit *description = nullptr;
    for (FormView *form : dialog->findChildren<FormView *>()) {
        if (QWidget *input = form->inputOf(&note->description)) {
            description = qobject_cast<QPlainTextEdit *>(input);
            if (!description)
                description = input->findChild<QPlainTextEdit *>();
        }
    }
    QVERIFY(description);
    e2e::heldClick(description->viewport());
    QTest::keyClicks(description, u"Asked for a quote on two more printers"_s);
    QTRY_COMPARE_WITH_TIMEOUT(note->description.value(),
                              u"Asked for a quote on two more printers"_s, e2e::stepWaitMs);
    e2e::heldClick(dialog_test::button(dialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Success"_s), e2e::stepWaitMs);
    const QList<DemoServerProcess::Request> made =
        e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/lead/notes/create"_s);
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first().status, 200);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(QByteArray("\"parent\":\"" + lead.toUtf8() + "\"")), log.constData());
    QVERIFY(log.contains("Asked for a quote on two more printers"));
    QVERIFY(!e2e::visibleAnywhere<LeadDetailView>() && home() && home()->isVisible());

    QTRY_VERIFY(found(card, home()->kanban()->cardAt(0, 0)));
    e2e::heldClick(card->findChild<QAbstractButton *>(u"addLeadReminder"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *reminder = dialog->findChild<AddReminderController *>();
    QVERIFY(reminder);
    QCOMPARE(reminder->type.value(), u"Lead"_s);
    e2e::heldClick(dialog_test::button(dialog, u"Cancel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QVERIFY(e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/reminder/create"_s).isEmpty());
}

// "+" on the first column, the lead's name typed, "Create Contact", the contact typed and saved:
// back in the lead dialog the contact is picked, and the saved lead is kept with it (the demo
// answers the stored contact, whose id the lead names). Esc closes a docked dialog as Cancel
// does, and nothing is sent.
void TestE2eCrmBoard::aLeadWithTheContactItCreated()
{
    m_server.clearRequests();
    m_toasts->clear();
    QWidget *header = nullptr;
    QTRY_VERIFY(found(header, home()->kanban()->headerOf(0)));
    e2e::heldClick(header->findChild<QAbstractButton *>(u"addLead"_s));
    CustomDialogue *leadDialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(leadDialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    auto *lead = leadDialog->findChild<AddStageItemController *>();
    QVERIFY(lead);
    QVERIFY(typeIntoField(leadDialog, &lead->name, u"Ink for the office"_s));
    e2e::heldClick(leadDialog->findChild<QAbstractButton *>(u"createLeadContact"_s));
    CustomDialogue *contactDialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(contactDialog, CustomDialogue::topmost()) &&
                                 contactDialog != leadDialog,
                             e2e::stepWaitMs);
    auto *contact = contactDialog->findChild<AddContactController *>();
    QVERIFY(contact);
    QVERIFY(typeIntoField(contactDialog, &contact->firstName, u"Lakshmi"_s));
    QVERIFY(typeIntoField(contactDialog, &contact->phone, u"9847012345"_s));
    e2e::heldClick(dialog_test::button(contactDialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(CustomDialogue::topmost() == leadDialog, e2e::stepWaitMs);
    QTRY_VERIFY(m_toasts->texts().contains(u"Create Contact Success"_s));
    QVERIFY(lead->contact.value());
    const QString contactId = lead->contact.value()->id.value_or(QString());
    QVERIFY(!contactId.isEmpty());
    e2e::heldClick(dialog_test::button(leadDialog, u"Save"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QTRY_VERIFY(m_toasts->texts().contains(u"Success"_s));
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(QByteArray("\"_id\":\"" + contactId.toUtf8() + "\"")), log.constData());
    // The demo keeps the lead with its contact: the contact's own record lists it.
    const api::Result<std::optional<CrmContactModel>> stored =
        QCoro::waitFor(CrmServices::getCrmContactDetails(contactId));
    QVERIFY(stored && *stored);
    QCOMPARE((*stored)->firstName, std::optional(u"Lakshmi"_s));
    QStringList leads;
    for (const StageItemModel &item : (*stored)->stageItems)
        leads.append(item.name.value_or(QString()));
    QVERIFY2(leads.contains(u"Ink for the office"_s), qPrintable(leads.join(u", "_s)));

    // Esc in the docked lead dialog is its Cancel.
    m_server.clearRequests();
    QTRY_VERIFY(found(header, home()->kanban()->headerOf(0)));
    e2e::heldClick(header->findChild<QAbstractButton *>(u"addLead"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(leadDialog, CustomDialogue::topmost()), e2e::stepWaitMs);
    lead = leadDialog->findChild<AddStageItemController *>();
    QVERIFY(typeIntoField(leadDialog, &lead->name, u"Not wanted"_s));
    QLineEdit *typed = nullptr;
    for (FormView *form : leadDialog->findChildren<FormView *>()) {
        if (QWidget *input = form->inputOf(&lead->name))
            typed = qobject_cast<QLineEdit *>(input) ? qobject_cast<QLineEdit *>(input)
                                                     : input->findChild<QLineEdit *>();
    }
    QVERIFY(typed);
    QTest::keyClick(typed, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), e2e::stepWaitMs);
    QVERIFY(e2e::requestsTo(m_server.requests(), u"POST"_s, u"crm/lead/create"_s).isEmpty());
    QVERIFY(home() && home()->isVisible());
}

void TestE2eCrmBoard::escLeadsBack()
{
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!e2e::visibleAnywhere<CrmLandingView>(), e2e::stepWaitMs);
}

void TestE2eCrmBoard::screenshots()
{
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            if (!e2e::visibleAnywhere<CrmLandingView>())
                QVERIFY(e2e::clickMenu(m_window.get(), u"CRM"_s));
            QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleAnywhere<CrmLandingView>(), e2e::stepWaitMs);
            board()->selectedTabIndex.set(1);
            QTRY_VERIFY_WITH_TIMEOUT(!board()->isLoading(), e2e::stepWaitMs);
            QTest::qWait(300);
            const QString shot =
                screenshot(u"e2e-crm-board-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                               .arg(size.width())
                               .arg(size.height()));
            QVERIFY2(!shot.isEmpty(), qPrintable(trail()));
        }
    }
    theme->setDarkMode(false);
    m_window->resize(1366, 768);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eCrmBoard, e2e::runInOwnProfile<TestE2eCrmBoard>)

#include "tst_e2e_crm_board.moc"
