#include "app/modules/lead_detail/views/lead_detail_view.h"

#include "app/core/container.h"
#include "app/data/json/date_time_text.h"
#include "app/helpers/ur_helper.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_landing/views/lead_dialog.h"
#include "app/modules/lead_detail/controllers/lead_detail_controller.h"
#include "app/modules/lead_detail/views/call_log_dialog.h"
#include "app/modules/lead_detail/views/lead_tabs.h"
#include "app/modules/lead_detail/views/meeting_dialog.h"
#include "app/modules/lead_detail/views/note_dialog.h"
#include "app/modules/lead_detail/views/reminder_dialog.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/view_pills.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

using Field = DetailPage::Field;

const QStringList leadRights{u"Manage CRM All Leads"_s, u"Manage CRM Own Leads"_s};

QString contactName(const CrmContactModel &contact)
{
    return contact.firstName.value_or(QString()) + u' ' + contact.lastName.value_or(QString());
}

// A data line's value as the info panel reads it: a lead source by its title, else the value;
// "N/A" when there is none.
QString lineValue(const stage_item_model::DataLine &line)
{
    if (line.templateText.value_or(QString()) == u"Lead Sources"_s) {
        const QString title =
            line.leadSource ? line.leadSource->title.value_or(QString()) : QString();
        return title.isEmpty() ? u"N/A"_s : title;
    }
    const QString value = line.value.value_or(QString());
    return value.isEmpty() ? u"N/A"_s : value;
}

// The phone's three buttons: the dialler, a copy, and WhatsApp's chat link.
QWidget *phoneButtons(const QString &phone)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    const auto button = [&](const QString &name, const QString &icon, QColor colour,
                            std::function<void()> tap) {
        auto *b = new RoundedIconButton({.icon = icon,
                                         .iconColor = roles.onPrimary,
                                         .bgColor = colour,
                                         .onTap = std::move(tap),
                                         .iconSize = 14,
                                         .padding = 5});
        b->setObjectName(name);
        b->setAccessibleName(name);
        return b;
    };
    auto *call = button(u"Call"_s, u":/assets/icons/phone.svg"_s, roles.warning,
                        [phone] { startTask(openUrl(u"tel:"_s + phone)); });
    auto *copy = button(u"Copy"_s, u":/assets/icons/copy.svg"_s, roles.primary, [phone] {
        QApplication::clipboard()->setText(phone);
        snackbarV2(AlertType::success, u"Copied to Clipboard"_s);
    });
    auto *whatsapp = button(u"WhatsApp"_s, u":/assets/icons/whatsapp_icon.svg"_s, roles.success,
                            [phone] { startTask(openUrl(u"https://wa.me/"_s + phone)); });
    return ui::widget(ui::row({call, copy, whatsapp, ui::stretch()}, 6));
}

} // namespace

LeadDetailView::LeadDetailView(bool small, QWidget *parent)
    : DetailPage(small ? QString() : u"Details"_s, parent)
    , m_c(controller<LeadDetailController>())
{
    setObjectName(u"leadDetail"_s);
    if (!m_c)
        return;
    // A settled lead holds hundreds of cards; deleted after the reload's frame.
    setOldBlocksGoAfterFrame(true);
    setBuilder([this](DetailPage &page, bool isSmall) { build(page, isSmall); });
    bindRecord(m_c->leadData);
    const QPointer guarded(m_c);
    setActions(
        {{u"Add Note"_s,
          u"edit"_s,
          DetailPage::bar | DetailPage::smallBar,
          {},
          [this, guarded] {
              if (!guarded)
                  return;
              // A note of this lead; the lead is read again once it is kept.
              const QString id = guarded->leadData().id.value_or(QString());
              CrmNoteModel note;
              note.parent = id;
              showAddCrmNoteDialog(
                  false,
                  [guarded, id] {
                      if (guarded)
                          guarded->getData(id);
                  },
                  note, this);
          }},
         {u"Add Reminder"_s,
          u"notifications"_s,
          DetailPage::bar | DetailPage::smallBar,
          {},
          [this, guarded] {
              if (!guarded)
                  return;
              // A reminder of this lead; the lead is read again once it is kept.
              const QString id = guarded->leadData().id.value_or(QString());
              ReminderModel reminder;
              reminder.refId = id;
              reminder.refType = u"Lead"_s;
              showAddReminderDialog(
                  false, reminder,
                  [guarded, id] {
                      if (guarded)
                          guarded->getData(id);
                  },
                  this);
          }},
         {u"Add Call"_s,
          u"phone"_s,
          DetailPage::bar | DetailPage::smallBar,
          {},
          [this, guarded] {
              if (!guarded)
                  return;
              // The call is filed against the lead; like the Refresh, the next reading
              // of the lead lists it.
              showAddCallLogDialogCrm(guarded->leadData(), std::nullopt, {}, this);
          }},
         {u"Add Meeting"_s,
          u"calendar"_s,
          DetailPage::bar | DetailPage::smallBar,
          {},
          [this, guarded] {
              if (!guarded)
                  return;
              // A meeting of this lead at the session's location.
              MeetingModel meeting;
              meeting.refType = u"CRM"_s;
              meeting.refId = guarded->leadData().id;
              if (const SessionState *session = SessionState::instance())
                  meeting.location = session->selectedLocation().id;
              showCreateMeetingDialog(false, meeting, {}, this);
          }},
         {u"Edit"_s,
          u"edit"_s,
          DetailPage::bar | DetailPage::smallBar,
          {},
          [this, guarded] {
              if (!guarded)
                  return;
              // The lead dialog on a copy of this lead, with its pipeline and stage; the
              // lead is read again once the server kept the edit.
              auto *board =
                  Container::isRegistered<CrmLandingController>()
                      ? qobject_cast<CrmBoardController *>(Container::find<CrmLandingController>())
                      : nullptr;
              const StageItemModel lead = guarded->leadData();
              const QString id = lead.id.value_or(QString());
              lead_dialog::open(
                  board,
                  {.isEdit = true,
                   .lead = lead,
                   // The board's pipeline carries the form's fields.
                   .pipeline = board ? std::nullopt : lead.parentPipeLine,
                   .stage = lead.parentStage ? std::optional<StageModel>(*lead.parentStage)
                                             : std::nullopt},
                  [guarded, id] {
                      if (guarded)
                          guarded->getData(id);
                  },
                  this);
          }},
         {u"Contact Profile"_s, u"users"_s, DetailPage::bar | DetailPage::smallBar, {}, [guarded] {
              if (!guarded)
                  return;
              // The lead's contact; a lead without one opens the empty contact.
              const StageItemModel &lead = guarded->leadData();
              PageStack::push(routes::crmContactDetails,
                              route_args::CrmContactDetails{
                                  lead.contact ? lead.contact->id.value_or(QString()) : QString()});
          }}});
    rx::observe(this, {&m_c->infoSection, &m_c->segmentIndex, &m_c->tabIndex},
                [this] { rebuild(); });
    if (small) {
        const auto title = [this] { setTitle(m_c->singularName() + u" Details"_s); };
        connect(&m_c->leadData, &api::SingleRecordBase::changed, this, title);
        title();
    }
}

void LeadDetailView::buildInfo(DetailPage &page, bool small)
{
    LeadDetailController *c = m_c;
    const StageItemModel &lead = c->leadData();
    const QString singular = c->singularName();

    QList<QList<Field>> about;
    about.append({{singular + u":"_s, lead.name.value_or(QString())}});
    // A small window shows the name and the fields alone.
    if (!lead.tags.isEmpty() && !small)
        about.append({{u"Tags:"_s, QStringList(lead.tags).join(u", "_s).toUpper()}});
    if (!small && !lead.activityLogs.isEmpty() && lead.activityLogs.last().date &&
        lead.activityLogs.last().date->isValid())
        about.append(
            {{u"Last activity: "_s, formatting::localDateTime(lead.activityLogs.last().date)}});
    QList<DetailPage::FieldGroup> groups{{singular + u" info"_s, about}};
    if (lead.contact && !small) {
        const CrmContactModel &contact = *lead.contact;
        QList<QList<Field>> rows{{{u"Contact Name:"_s, contactName(contact)}}};
        if (contact.phone) {
            const QString phone = QString::number(*contact.phone);
            rows.append(
                {{.label = u"Contact Phone:"_s, .value = phone, .make = [phone] {
                      return ui::widget(ui::row({new QLabel(phone), phoneButtons(phone)}, 10));
                  }}});
        }
        if (!contact.email.value_or(QString()).isEmpty())
            rows.append({{u"Contact Mail:"_s, *contact.email}});
        groups.append({u"Contact"_s, rows});
    }
    // One panel under the other: the info column is a quarter of the window.
    for (const DetailPage::FieldGroup &group : std::as_const(groups))
        page.addFields({group});

    // The info switch: the general fields or the additional ones.
    QList<QList<Field>> fields;
    const bool general = c->infoSection() == 0;
    for (const stage_item_model::DataLine &line :
         general ? c->getGeneralField() : c->getAdditionalField())
        fields.append({{line.key.value_or(QString()) + u":"_s,
                        general ? lineValue(line) : line.value.value_or(QString())}});
    const QPointer guarded(c);
    auto *infoSwitch = new ViewPills({singular + u" info"_s, u"Additional info"_s}, general ? 0 : 1,
                                     [guarded](int section) {
                                         if (guarded)
                                             guarded->infoSection.set(section);
                                     });
    infoSwitch->setObjectName(u"infoSwitch"_s);
    page.addHeading(general ? singular + u" info"_s : u"Additional info"_s, {infoSwitch});
    if (!fields.isEmpty())
        page.addFields({{general ? u"Fields"_s : u"Additional"_s, fields}});
}

void LeadDetailView::build(DetailPage &page, bool small)
{
    LeadDetailController *c = m_c;
    const QPointer guarded(c);
    if (small) {
        // Five tabs: the info, then the history's four.
        auto *tabs =
            new ViewPills(LeadDetailController::tabTitles(), c->tabIndex(), [guarded](int tab) {
                if (guarded)
                    guarded->tabIndex.set(tab);
            });
        tabs->setObjectName(u"leadTabs"_s);
        page.addBlock(tabs);
        switch (c->tabIndex()) {
        case 0: buildInfo(page, true); break;
        case 1: lead_tabs::addActivity(page, c); break;
        case 2: lead_tabs::addNotes(page, c); break;
        case 3: lead_tabs::addCalls(page, c); break;
        default: lead_tabs::addMeetings(page, c); break;
        }
        return;
    }
    // The info at the left, the history at the right, 1 : 3.
    page.addColumns({{1, [this, &page] { buildInfo(page, false); }},
                     {3, [c, guarded, &page] {
                          const QStringList titles = LeadDetailController::segmentTitles();
                          auto *segments = new SegmentedControlWithActions(
                              QVariantList(titles.cbegin(), titles.cend()), c->segmentIndex(),
                              [guarded](int segment) {
                                  if (guarded)
                                      guarded->segmentIndex.set(segment);
                              });
                          segments->setObjectName(u"leadSegments"_s);
                          page.addHeading(c->getAppbarTitle(), {segments});
                          switch (c->segmentIndex()) {
                          case 0: lead_tabs::addActivity(page, c); break;
                          case 1: lead_tabs::addNotes(page, c); break;
                          case 2: lead_tabs::addCalls(page, c); break;
                          default: lead_tabs::addMeetings(page, c); break;
                          }
                      }}});
}

QWidget *leadDetailPage()
{
    return screenPage({.permissions = leadRights,
                       .large = [](QWidget *parent) { return new LeadDetailView(false, parent); },
                       .small = [](QWidget *parent) { return new LeadDetailView(true, parent); }});
}
