#include "app/modules/lead_detail/views/lead_tabs.h"

#include "app/core/provided.h"
#include "app/data/json/date_time_text.h"
#include "app/helpers/custom_media_widget.h"
#include "app/helpers/picker_sources.h"

#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_detail/views/call_log_dialog.h"
#include "app/modules/lead_detail/views/meeting_dialog.h"
#include "app/modules/lead_detail/views/note_dialog.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_stepper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/deferred_widget.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QString orNa(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : u"N/A"_s;
}

QString userName(const std::optional<UserModel> &user)
{
    return user ? text(user->name) : QString();
}

bool dated(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid();
}

QString shown(const std::optional<DateTimeValue> &date, QStringView pattern)
{
    return dated(date) ? formatting::localDate(date, pattern) : u"N/A"_s;
}

// "<who> • <when>", or the one of them there is.
QString byline(const QString &who, const QString &when)
{
    return who.isEmpty() ? when : who + u" • "_s + when;
}

CustomText *note(const QString &shownText, int size = 13, int weight = 400)
{
    auto *label = new CustomText(shownText, CustomText::style(size, weight));
    return label;
}

// The local day an entry is dated; null for an undated one.
QDate localDay(const std::optional<DateTimeValue> &date)
{
    return dated(date) ? date->dateTime().toLocalTime().date() : QDate();
}

// Entries by their local day, in the order given; those without a date are left out. A day's
// entries come together under its first, even when others lie between them. Days are compared
// as dates, not as their labels: formatting every entry's day costs a long history's first frame.
template<typename E>
QList<QList<E>> byDay(const QList<const E *> &entries)
{
    QList<QList<E>> groups;
    QHash<QDate, qsizetype> at;
    for (const E *entry : entries) {
        const QDate day = localDay(entry->date);
        if (!day.isValid())
            continue;
        const auto found = at.constFind(day);
        if (found == at.cend()) {
            at.insert(day, groups.size());
            groups.append({*entry});
        } else {
            groups[*found].append(*entry);
        }
    }
    return groups;
}

template<typename E>
QList<const E *> inOrder(const QList<E> &entries)
{
    QList<const E *> order;
    order.reserve(entries.size());
    for (const E &entry : entries)
        order.append(&entry);
    return order;
}

// A copy button: the value on the clipboard and `told` as a success.
QWidget *copyButton(const QString &name, const QString &value, const QString &told)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *copy = new RoundedIconButton({.icon = u":/assets/icons/copy.svg"_s,
                                        .iconColor = roles.onPrimary,
                                        .bgColor = roles.primary,
                                        .onTap =
                                            [value, told] {
                                                QApplication::clipboard()->setText(value);
                                                snackbarV2(AlertType::success, told);
                                            },
                                        .iconSize = 12,
                                        .padding = 4});
    copy->setObjectName(name);
    copy->setAccessibleName(name);
    return copy;
}

// The first screen of a history: the cards a short window shows are made at once, the others in
// groups made for the first frame only where that frame shows them (a tall window), else on the
// turn after it; in order, with their days' headings.
class FirstScreen
{
public:
    FirstScreen(DetailPage &page, int headingSize)
        : m_page(page)
        , m_headingSize(headingSize)
    {}

    void heading(const QString &text) { add({text, {}}); }
    void card(DetailPage::Card card)
    {
        add({QString(), std::move(card)});
        ++m_cards;
    }
    void finish()
    {
        for (const QList<Shown> &group : std::as_const(m_groups)) {
            int height = 0;
            for (const Shown &shown : group)
                height += shown.heading.isEmpty() ? 140 : 20;
            auto *part = new DeferredWidget(
                [group, size = m_headingSize]() -> QWidget * {
                    auto *cards = new QWidget;
                    auto *column = ui::column({}, ui::space::large);
                    for (const Shown &shown : group) {
                        if (shown.heading.isEmpty())
                            column->addWidget(DetailPage::cardWidget(shown.card));
                        else
                            column->addWidget(dayHeading(shown.heading, size), 0, Qt::AlignHCenter);
                    }
                    ui::setLayout(cards, column);
                    return cards;
                },
                DeferredWidget::When::unlessInView);
            part->setObjectName(u"firstScreenPart"_s);
            part->setMinimumHeight(height);
            m_page.addBlock(part);
        }
        m_groups.clear();
    }

    static CustomText *dayHeading(const QString &text, int size)
    {
        auto *heading = note(text, size, 500);
        heading->setObjectName(u"dayLabel"_s);
        return heading;
    }

private:
    static constexpr int atOnce = 3;
    static constexpr int perGroup = 3;
    struct Shown
    {
        QString heading; // a day's heading, else a card
        DetailPage::Card card;
    };
    void add(Shown shown)
    {
        if (m_cards < atOnce) {
            if (shown.heading.isEmpty())
                m_page.addCard(std::move(shown.card));
            else
                m_page.addBlock(dayHeading(shown.heading, m_headingSize), Qt::AlignHCenter);
            return;
        }
        qsizetype cards = 0;
        if (!m_groups.isEmpty())
            for (const Shown &s : std::as_const(m_groups.last()))
                cards += s.heading.isEmpty() ? 1 : 0;
        if (m_groups.isEmpty() || cards >= perGroup)
            m_groups.append(QList<Shown>());
        m_groups.last().append(std::move(shown));
    }

    DetailPage &m_page;
    int m_headingSize;
    int m_cards = 0;
    QList<QList<Shown>> m_groups;
};

} // namespace

namespace lead_tabs {

QString getDateLabel(const std::optional<DateTimeValue> &date, QDate today)
{
    if (!dated(date))
        return u"N/A"_s;
    const QDate day = date->dateTime().toLocalTime().date();
    if (day == today)
        return u"Today"_s;
    if (day == today.addDays(-1))
        return u"Yesterday"_s;
    return formatting::date(day, u"dd MMMM yyyy");
}

QString getValueForActivityLog(const repair_log_model::Change &change, const QString &key,
                               const QList<LeadSourceModel> &leadSources)
{
    std::optional<QString> value;
    if (key == u"oldValue"_s)
        value = change.oldValue;
    else if (key == u"newValue"_s)
        value = change.newValue;
    else
        value = QString();
    if (change.fieldName.value_or(QString()) == u"Lead Source"_s) {
        for (const LeadSourceModel &source : leadSources) {
            if (value && source.id == *value)
                return source.title.value_or(u"N/A"_s);
        }
        return u"N/A"_s;
    }
    if (value && value->toLower().contains(u"standard time"_s))
        return value->left(value->indexOf(u'('));
    return value.value_or(u"N/A"_s);
}

QString changeLine(const repair_log_model::Change &change,
                   const QList<LeadSourceModel> &leadSources)
{
    const QString type = change.type.value_or(QString());
    QString line = change.fieldName.value_or(QString()).toUpper() + u": "_s + type + u' ';
    if (type != u"Added"_s)
        line += u"from "_s + getValueForActivityLog(change, u"oldValue"_s, leadSources) + u" to "_s;
    return line + getValueForActivityLog(change, u"newValue"_s, leadSources);
}

// One activity entry's card: its title, who and when, the status with its sub-title, the free
// text and each change's line.
DetailPage::Card activityCard(const RepairLogModel &entry,
                              const QList<LeadSourceModel> &leadSources)
{
    QList<Field> lines;
    if (!text(entry.status).isEmpty())
        lines.append({text(entry.status), text(entry.subTitle)});
    if (entry.description)
        lines.append({QString(), *entry.description});
    for (const repair_log_model::Change &change : entry.changes)
        lines.append({QString(), changeLine(change, leadSources)});
    return {.title = text(entry.title),
            .note = byline(userName(entry.user), shown(entry.date, u"dd-MM-yyyy h:mm a")),
            .lines = lines};
}

void addActivity(DetailPage &page, LeadDetailController *c)
{
    const StageItemModel &lead = c->leadData();
    // The stage card: the pipeline, the stage, the bar that moves the lead, and its people.
    page.addFields(
        {{u"Stage"_s,
          {{{u"Pipeline: "_s, lead.parentPipeLine ? text(lead.parentPipeLine->name) : QString()},
            {u"Current Stage: "_s, lead.parentStage ? text(lead.parentStage->name) : QString()}},
           {{u"Asssigned To:"_s, orNa(lead.staff ? lead.staff->name : std::nullopt)},
            {u"Added By:"_s, orNa(lead.addedBy ? lead.addedBy->name : std::nullopt)}}}}});
    QList<StepItem> steps;
    for (const StageModel &stage : lead.pipeLineStages)
        steps.append({text(stage.id), text(stage.name), ThemeHelper::roles().primary});
    if (!steps.isEmpty()) {
        const QPointer guarded(c);
        const QPointer<QWidget> at(&page);
        auto *bar = new CustomStepper(steps, c->currentStageIndex(), lead.stageChangeLogs,
                                      [guarded, at](const QString &id) {
                                          if (guarded)
                                              startTask(guarded->changeStageHandler(id, at));
                                      });
        bar->setObjectName(u"stageBar"_s);
        page.addBlock(bar);
        // A lead further along its pipeline is brought into view a second after it shows.
        const int index = c->currentStageIndex();
        if (index > 0) {
            const QPointer<CustomStepper> shownBar(bar);
            QTimer::singleShot(1000, bar, [shownBar, index] {
                if (shownBar && shownBar->isVisible())
                    shownBar->horizontalScrollBar()->setValue(index * 100);
            });
        }
    }

    addActivityLog(page, lead.logs);
}

void addActivityLog(DetailPage &page, QList<RepairLogModel> logs)
{
    page.addHeading(u"Activity"_s);
    // Newest first, undated entries as the oldest. The instants are read once: sorting the
    // entries themselves moved whole records and rebuilt both dates at every comparison, most of
    // a 500-entry history's first frame.
    QList<std::pair<qint64, const RepairLogModel *>> keyed;
    keyed.reserve(logs.size());
    for (const RepairLogModel &entry : std::as_const(logs)) {
        qint64 msecs = 0;
        if (dated(entry.date)) {
            const qint64 micros = entry.date->toMicrosecondsSinceEpoch();
            msecs = micros / 1000 - (micros % 1000 < 0 ? 1 : 0);
        }
        keyed.append({msecs, &entry});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<const RepairLogModel *> newestFirst;
    newestFirst.reserve(keyed.size());
    for (const auto &[msecs, entry] : std::as_const(keyed))
        newestFirst.append(entry);
    const QList<QList<RepairLogModel>> days = byDay(newestFirst);
    // Lead-source changes carry ids; the board's settings name them.
    const LeadSourceListSource *sources = provided::find<LeadSourceListSource>();
    const QList<LeadSourceModel> leadSources =
        sources ? sources->leadSourceList() : QList<LeadSourceModel>{};
    if (days.isEmpty()) {
        auto *none = note(u"No Activity Log Found"_s, 12);
        none->setObjectName(u"noActivity"_s);
        page.addBlock(none, Qt::AlignHCenter);
        return;
    }
    // The first screenful now; the rest once the first frame is painted, so that a long history
    // costs that frame nothing.
    constexpr int firstScreen = 12;
    FirstScreen shown(page, 13);
    int made = 0;
    bool continuesDay = false; // the first screen ends inside a day
    QList<QList<RepairLogModel>> later;
    for (const QList<RepairLogModel> &day : days) {
        if (made >= firstScreen) {
            later.append(day);
            continue;
        }
        shown.heading(getDateLabel(day.first().date));
        for (qsizetype i = 0; i < day.size(); ++i) {
            if (made >= firstScreen) {
                // The rest of this day follows under no heading of its own.
                later.append(day.mid(i));
                continuesDay = true;
                break;
            }
            shown.card(activityCard(day.at(i), leadSources));
            ++made;
        }
    }
    shown.finish();
    if (later.isEmpty())
        return;
    qsizetype rest = 0;
    for (const QList<RepairLogModel> &day : later)
        rest += day.size();
    auto *deferred = new DeferredWidget([later, leadSources, continuesDay]() -> QWidget * {
        auto *list = new QWidget;
        list->setObjectName(u"laterActivity"_s);
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        for (qsizetype d = 0; d < later.size(); ++d) {
            if (d > 0 || !continuesDay) {
                auto *heading = note(getDateLabel(later.at(d).first().date), 13, 500);
                heading->setObjectName(u"dayLabel"_s);
                column->addWidget(heading, 0, Qt::AlignHCenter);
            }
            for (const RepairLogModel &entry : later.at(d))
                column->addWidget(DetailPage::cardWidget(activityCard(entry, leadSources)));
        }
        return list;
    });
    // About one card's height an entry, so that the scroll range does not jump.
    deferred->setMinimumHeight(int(rest) * 90);
    page.addBlock(deferred);
}

// Reads the shown lead again, once a dialog opened from a tab has kept its save.
std::function<void()> reloadOf(LeadDetailController *c)
{
    const QPointer guarded(c);
    const QString id = c->leadData().id.value_or(QString());
    return [guarded, id] {
        if (guarded)
            guarded->getData(id);
    };
}

void addNotes(DetailPage &page, LeadDetailController *c)
{
    addNotes(page, History{.notes = c->leadData().notes, .reload = reloadOf(c)});
}

void addNotes(DetailPage &page, const History &history)
{
    const QPointer<DetailPage> where(&page);
    for (const CrmNoteModel &n : history.notes) {
        QList<Field> lines{{QString(), text(n.description)}};
        // A contact's note names the lead it was written on; a tap opens that lead.
        const QString leadName = n.parentStage ? text(n.parentStage->name) : QString();
        if (history.noteLeads && !leadName.isEmpty()) {
            const QString leadId = text(n.parentStage->id);
            lines.prepend({.label = u"Lead"_s, .value = leadName, .onTap = [leadId] {
                               PageStack::push(routes::leadDetail, route_args::LeadDetail{leadId});
                           }});
        }
        page.addCard({.title = text(n.title),
                      .note = orNa(n.addedBy ? n.addedBy->name : std::nullopt) + u" • "_s +
                              shown(n.date, u"dd MMM yyyy, h:mm a") +
                              (n.isPrivate.value_or(false) ? u" • Private"_s : QString()),
                      .lines = lines,
                      .onEdit = [n, where, reload = history.reload] {
                          showAddCrmNoteDialog(true, reload, n, where.data());
                      }});
        // The note's files under it: voice notes as a player, other files as a preview with
        // their name; one a line on a small window, in rows otherwise.
        if (!n.attachments.isEmpty()) {
            const bool small = page.width() > 0 && page.width() < 768;
            auto *files = new QWidget;
            files->setObjectName(u"noteAttachments"_s);
            auto *grid = new QGridLayout(files);
            grid->setContentsMargins(0, 0, 0, 10);
            grid->setSpacing(10);
            const int perRow = small ? 1 : 3;
            for (qsizetype i = 0; i < n.attachments.size(); ++i)
                grid->addWidget(new CustomMediaWidget(n.attachments.at(i), small), int(i / perRow),
                                int(i % perRow));
            grid->setColumnStretch(perRow, 1);
            page.addBlock(files);
        }
    }
}

void addCalls(DetailPage &page, LeadDetailController *c)
{
    const StageItemModel &lead = c->leadData();
    // Only a lead with its id owns calls that can be edited here.
    const bool editable = lead.id.has_value() && !lead.id->isEmpty();
    addCalls(page,
             History{.callLogs = lead.callLogs,
                     .callsOwner = editable ? std::optional<StageItemModel>(lead) : std::nullopt});
}

void addCalls(DetailPage &page, const History &history)
{
    const QPointer<DetailPage> where(&page);
    const auto card = [where, owner = history.callsOwner](const CrmFollowUpLogModel &call) {
        return DetailPage::Card{.title = text(call.direction) + u" • "_s + text(call.outcome),
                                .note = byline(userName(call.addedBy), shown(call.date, u"h:mm a")),
                                .lines = {{QString(), text(call.description)}},
                                // The list shows the call as it was until the lead is read again.
                                .onEdit =
                                    owner ? std::function<void()>([owner = *owner, call, where] {
                                        showAddCallLogDialogCrm(owner, call, {}, where.data());
                                    })
                                          : std::function<void()>()};
    };
    // The first screenful now; the rest once the first frame is painted, as the activity's.
    constexpr int firstScreen = 12;
    int made = 0;
    bool continuesDay = false;
    QList<QList<CrmFollowUpLogModel>> later;
    FirstScreen shown(page, 14);
    for (const QList<CrmFollowUpLogModel> &day : byDay(inOrder(history.callLogs))) {
        if (made >= firstScreen) {
            later.append(day);
            continue;
        }
        shown.heading(getDateLabel(day.first().date));
        for (qsizetype i = 0; i < day.size(); ++i) {
            if (made >= firstScreen) {
                later.append(day.mid(i));
                continuesDay = true;
                break;
            }
            shown.card(card(day.at(i)));
            ++made;
        }
    }
    shown.finish();
    if (later.isEmpty())
        return;
    qsizetype rest = 0;
    for (const QList<CrmFollowUpLogModel> &day : later)
        rest += day.size();
    auto *deferred = new DeferredWidget([later, card, continuesDay]() -> QWidget * {
        auto *list = new QWidget;
        list->setObjectName(u"laterCalls"_s);
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        for (qsizetype d = 0; d < later.size(); ++d) {
            if (d > 0 || !continuesDay) {
                auto *heading = note(getDateLabel(later.at(d).first().date), 14, 500);
                heading->setObjectName(u"dayLabel"_s);
                column->addWidget(heading, 0, Qt::AlignHCenter);
            }
            for (const CrmFollowUpLogModel &call : later.at(d))
                column->addWidget(DetailPage::cardWidget(card(call)));
        }
        return list;
    });
    // About one card's height a call, so that the scroll range does not jump.
    deferred->setMinimumHeight(int(rest) * 90);
    page.addBlock(deferred);
}

void addMeetings(DetailPage &page, LeadDetailController *c)
{
    addMeetings(page, History{.meetings = c->leadData().meetings, .reload = reloadOf(c)});
}

void addMeetings(DetailPage &page, const History &history)
{
    const QPointer<DetailPage> where(&page);
    for (const MeetingModel &m : history.meetings) {
        const int minutes = int(m.meetingDuration.value_or(0));
        page.addCard({.title = text(m.subject),
                      .note = byline(text(m.meetingStatus), shown(m.date, u"dd-MM-yyyy hh:mm a")),
                      .lines = {{u"Meeting by"_s, userName(m.addedBy)},
                                {u"Reminder"_s, u"20 min before"_s},
                                {u"Duration"_s, LeadDetailController::formatDuration(minutes)},
                                {u"Reference Type"_s, text(m.refType)},
                                {u"Meeting Type"_s, text(m.meetingType)},
                                {u"Meeting ID"_s, orNa(m.meetingId)},
                                {u"Meeting Link"_s, orNa(m.meetingLink)},
                                {u"Meeting Password"_s, orNa(m.meetingPassword)}},
                      .onEdit = [m, where, reload = history.reload] {
                          showCreateMeetingDialog(true, m, reload, where.data());
                      }});
        // The meeting's ways in, each copied with its own word.
        QList<QWidget *> copies;
        const QList<std::tuple<QString, std::optional<QString>, QString>> values{
            {u"copyMeetingId"_s, m.meetingId, u"Meeting ID Copied"_s},
            {u"copyMeetingLink"_s, m.meetingLink, u"Meeting Link Copied"_s},
            {u"copyMeetingPassword"_s, m.meetingPassword, u"Meeting Password Copied"_s}};
        for (const auto &[name, value, told] : values) {
            if (!text(value).isEmpty())
                copies.append(copyButton(name, *value, told));
        }
        if (!copies.isEmpty()) {
            auto *row = ui::row({}, 6);
            for (QWidget *copy : copies)
                row->addWidget(copy);
            row->addStretch(1);
            page.addBlock(ui::widget(row));
        }
    }
}

} // namespace lead_tabs
