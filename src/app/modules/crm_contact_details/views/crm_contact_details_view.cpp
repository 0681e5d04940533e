#include "app/modules/crm_contact_details/views/crm_contact_details_view.h"

#include "app/data/json/date_time_text.h"
#include "app/helpers/ur_helper.h"
#include "app/modules/crm_contact_details/controllers/crm_contact_details_controller.h"
#include "app/modules/crm_contact_details/views/lead_list_item.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/contact_dialog.h"
#include "app/modules/lead_detail/views/lead_tabs.h"
#include "app/modules/lead_detail/views/note_dialog.h"
#include "app/modules/lead_detail/views/reminder_dialog.h"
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

const QStringList contactRights{u"Manage CRM Contacts"_s};

QString valueOf(const stage_item_model::DataLine &line)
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
                        [phone] { startTask(openUrl(u"tel:+"_s + phone)); });
    auto *copy = button(u"Copy"_s, u":/assets/icons/copy.svg"_s, roles.primary, [phone] {
        QApplication::clipboard()->setText(phone);
        snackbarV2(AlertType::success, u"Copied to Clipboard"_s);
    });
    auto *whatsapp = button(u"WhatsApp"_s, u":/assets/icons/whatsapp_icon.svg"_s, roles.success,
                            [phone] { startTask(openUrl(u"https://wa.me/"_s + phone)); });
    return ui::widget(ui::row({call, copy, whatsapp, ui::stretch()}, 6));
}

} // namespace

CrmContactDetailsView::CrmContactDetailsView(bool small, QWidget *parent)
    : DetailPage(u"Contact Details"_s, parent)
    , m_c(controller<CrmContactDetailsController>())
{
    setObjectName(u"crmContactDetails"_s);
    if (!m_c)
        return;
    setBuilder([this](DetailPage &page, bool isSmall) { build(page, isSmall); });
    // A contact without an id has nothing to load: the page shows it as it is.
    if (!m_c->contactId().isEmpty())
        bindRecord(m_c->contact);
    const QPointer guarded(m_c);
    const auto reload = [guarded] {
        if (guarded)
            guarded->getData();
    };
    setActions({{u"Add Note"_s,
                 u"edit"_s,
                 DetailPage::bar | DetailPage::smallBar,
                 {},
                 [this, guarded, reload] {
                     if (!guarded)
                         return;
                     CrmNoteModel note;
                     note.parentContact = guarded->contactId();
                     showAddCrmNoteDialog(false, reload, note, this);
                 }},
                {u"Add Reminder"_s,
                 u"notifications"_s,
                 DetailPage::bar | DetailPage::smallBar,
                 {},
                 [this, guarded, reload] {
                     if (!guarded)
                         return;
                     ReminderModel reminder;
                     reminder.refId = guarded->contactId();
                     reminder.refType = u"Contact"_s;
                     showAddReminderDialog(false, reminder, reload, this);
                 }},
                {u"Edit"_s,
                 u"edit"_s,
                 DetailPage::bar | DetailPage::smallBar,
                 {},
                 [this, guarded, reload] {
                     if (!guarded || guarded->contactId().isEmpty())
                         return;
                     const FormFieldLines lines = crm_contacts::contactFormLines();
                     showContactDialog(
                         true, guarded->contact(), lines.general, lines.additional,
                         [reload](const CrmContactModel &) { reload(); }, this);
                 }}});
    rx::observe(this, {&m_c->activityTabIndex, &m_c->infoTabIndex}, [this] { rebuild(); });
    if (m_c->contactId().isEmpty())
        rebuild();
}

void CrmContactDetailsView::buildInfo(DetailPage &page, bool small)
{
    CrmContactDetailsController *c = m_c;
    const CrmContactModel &contact = c->contact();
    const QString name = CrmContactsController::fullName(contact);
    QList<QList<Field>> about{{{u"Contact Name:"_s, name}}};
    if (!contact.tags.isEmpty())
        about.append({{u"Tags:"_s, QStringList(contact.tags).join(u", "_s).toUpper()}});
    // The last entry as the server lists them.
    if (!contact.logs.isEmpty() && contact.logs.last().date && contact.logs.last().date->isValid())
        about.append({{u"Last activity: "_s, formatting::localDateTime(contact.logs.last().date)}});
    if (contact.phone) {
        const QString phone = QString::number(*contact.phone);
        about.append({{.label = u"Contact Phone:"_s, .value = phone, .make = [phone] {
                           return ui::widget(ui::row({new QLabel(phone), phoneButtons(phone)}, 10));
                       }}});
    }
    if (!contact.email.value_or(QString()).isEmpty())
        about.append({{u"Contact Mail:"_s, *contact.email}});
    page.addFields({{u"Contact info"_s, about}});

    const bool general = c->infoTabIndex() == 0;
    QList<QList<Field>> fields;
    for (const stage_item_model::DataLine &line :
         general ? c->getGeneralField() : c->getAdditionalField())
        fields.append({{line.key.value_or(QString()) + u":"_s,
                        general ? valueOf(line) : line.value.value_or(QString())}});
    const QPointer guarded(c);
    auto *infoSwitch =
        new ViewPills({u"Contact info"_s, u"Additional info"_s}, general ? 0 : 1, [guarded](int i) {
            if (guarded)
                guarded->infoTabIndex.set(i);
        });
    infoSwitch->setObjectName(u"infoSwitch"_s);
    page.addHeading(general ? u"Contact info"_s : u"Additional info"_s, {infoSwitch});
    if (!fields.isEmpty())
        page.addFields({{general ? u"Fields"_s : u"Additional"_s, fields}});
    Q_UNUSED(small);
}

void CrmContactDetailsView::addTab(DetailPage &page, int tab)
{
    CrmContactDetailsController *c = m_c;
    const CrmContactModel &contact = c->contact();
    const QPointer guarded(c);
    const lead_tabs::History history{.logs = contact.logs,
                                     .notes = contact.notes,
                                     .callLogs = contact.callLogs,
                                     .meetings = contact.meetings,
                                     .reload =
                                         [guarded] {
                                             if (guarded)
                                                 guarded->getData();
                                         },
                                     .noteLeads = true};
    switch (tab) {
    case 0:
        // The contact's leads, then its own activity.
        for (const StageItemModel &lead : contact.stageItems)
            page.addBlock(new LeadListItem(lead));
        lead_tabs::addActivityLog(page, contact.logs);
        break;
    case 1: lead_tabs::addNotes(page, history); break;
    case 2: lead_tabs::addCalls(page, history); break;
    default: lead_tabs::addMeetings(page, history); break;
    }
}

void CrmContactDetailsView::build(DetailPage &page, bool small)
{
    CrmContactDetailsController *c = m_c;
    const QPointer guarded(c);
    if (small) {
        QStringList titles{u"Info"_s};
        titles.append(CrmContactDetailsController::activityTabTitles());
        const QPointer self(this);
        auto *tabs = new ViewPills(titles, m_smallTab, [self](int tab) {
            if (!self)
                return;
            self->m_smallTab = tab;
            self->rebuild();
        });
        tabs->setObjectName(u"contactTabs"_s);
        page.addBlock(tabs);
        if (m_smallTab == 0)
            buildInfo(page, true);
        else
            addTab(page, m_smallTab - 1);
        return;
    }
    page.addColumns({{1, [this, &page] { buildInfo(page, false); }},
                     {3, [this, c, guarded, &page] {
                          const QStringList titles =
                              CrmContactDetailsController::activityTabTitles();
                          auto *segments = new SegmentedControlWithActions(
                              QVariantList(titles.cbegin(), titles.cend()), c->activityTabIndex(),
                              [guarded](int segment) {
                                  if (guarded)
                                      guarded->activityTabIndex.set(segment);
                              });
                          segments->setObjectName(u"contactSegments"_s);
                          page.addHeading(c->getAppbarTitle(), {segments});
                          addTab(page, c->activityTabIndex());
                      }}});
}

QWidget *crmContactDetailsPage()
{
    return screenPage(
        {.permissions = contactRights,
         .large = [](QWidget *parent) { return new CrmContactDetailsView(false, parent); },
         .small = [](QWidget *parent) { return new CrmContactDetailsView(true, parent); }});
}
