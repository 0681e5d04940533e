#include "app/modules/repair_notification_settings/views/repair_notification_settings_view.h"

#include "app/modules/repair_notification_settings/controllers/repair_notification_settings_controller.h"
#include "app/modules/repair_status/views/repair_status_view.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tooggle_swich_card_v2.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using C = RepairNotificationSettingsController;
using Record = C::Record;

struct SwitchRow
{
    QString title;
    QString description;
    std::optional<bool> Record::*key;
    QCoro::Task<bool> (C::*handler)(bool);
};

const QString addText = u"Automatically send whatsapp notification for add job sheet"_s;
const QString changeText = u"Automatically send whatsapp notification for change status"_s;

QList<SwitchRow> switchRows()
{
    return {{u"Add Job Sheet Alert"_s, addText, &Record::isAddJobSheetLocal,
             &C::addJobSheetNotificationHandle},
            {u"Status Change Alert"_s, changeText, &Record::isStatusChangeLocal,
             &C::statusChangeNotificationHandler},
            {u"Add Job Sheet Alert(Api)"_s, addText, &Record::isAddJobSheetApi,
             &C::addJobSheetNotificationHandleOnline},
            {u"Status Change Alert(Api)"_s, changeText, &Record::isStatusChangeApi,
             &C::statusChangeNotificationHandleOnline}};
}

} // namespace

RepairNotificationSettingsView::RepairNotificationSettingsView(bool small, QWidget *parent)
    : ScreenBase(u"Repair Notification Settings"_s, parent)
{
    setObjectName(small ? u"repairNotificationSmall"_s : u"repairNotificationLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_c = controller<C>();
    const QPointer<C> c = m_c;
    if (!c)
        return;

    auto *switches = new QWidget;
    switches->setObjectName(u"notificationSwitches"_s);
    // The cards make their faces when first shown, so they stand in a grid (which follows a
    // face's size as it comes) rather than a flow: three a row, one on a small window.
    auto *grid = new QGridLayout(switches);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const int perRow = small ? 1 : 3;
    for (const SwitchRow &row : switchRows()) {
        auto *card =
            new TooggleSwichCardV2({.title = row.title,
                                    .description = row.description,
                                    .value = (c->repairNotification().*row.key).value_or(false),
                                    .onChanged = [c, handler = row.handler](bool value) {
                                        if (c)
                                            startTask((c.data()->*handler)(value));
                                    }});
        card->setObjectName(u"alert:"_s + row.title);
        const int at = int(m_switches.size());
        grid->addWidget(card, at / perRow, at % perRow, Qt::AlignLeft | Qt::AlignTop);
        m_switches.append(card);
    }
    grid->setColumnStretch(perRow, 1);

    CustomInputFormFieldOptions field;
    field.hintText = u"Hello Name!"_s;
    field.textAlign = Qt::AlignLeft | Qt::AlignTop;
    field.maxLine = small ? 5 : 3;
    field.required = false;
    field.initialValue = c->templateText();
    field.onChanged = [c](const QString &text) {
        if (c)
            c->templateText = text;
    };
    m_template = new CustomInputFormField(field);
    m_template->setObjectName(u"addJobSheetTemplate"_s);
    m_template->setShownLines(small ? 5 : 3);
    auto *plus = new RoundedIconButton({.icon = u":/assets/icons/plus.svg"_s,
                                        .iconColor = ThemeHelper::roles().onPrimary,
                                        .bgColor = ThemeHelper::roles().primary,
                                        .splashColor = ThemeHelper::roles().primaryTint40,
                                        .onTap = [this] { showWhatsappTemplateDialog(); },
                                        .iconSize = 18,
                                        .padding = 8});
    plus->setObjectName(u"templatePlaceholders"_s);
    plus->setAccessibleName(u"Add placeholder"_s);
    m_save = new SaveButton({.title = u"Save"_s, .onTap = [c] {
                                 if (c)
                                     startTask(c->setLocalWhatsAppTemplateAddJobSheet());
                             }});
    m_save->setObjectName(u"saveTemplate"_s);

    auto *content = new QWidget;
    if (small) {
        auto *templateCard = new QWidget;
        ui::setLayout(
            templateCard,
            ui::column({new CustomText(u"Add Job Sheet WhatsApp Template"_s,
                                       CustomText::style(14, 600), templateCard),
                        ui::row({ui::Item(m_template).grow(1), ui::aligned(plus, Qt::AlignTop)}),
                        ui::aligned(m_save, Qt::AlignRight)}),
            {12, 12, 12, 12});
        ui::setLayout(content, ui::column({switches, ui::bordered(templateCard), ui::stretch()}),
                      {10, 10, 10, 10});
    } else {
        auto *card = new QWidget;
        auto *caption =
            new CustomText(u"Add Job Sheet WhatsApp Template:"_s, CustomText::style(14, 500), card);
        ui::setLayout(card,
                      ui::column({switches, ui::divider(),
                                  ui::row({ui::Item(caption).grow(1), ui::Item(m_template).grow(2),
                                           ui::aligned(plus, Qt::AlignTop)}),
                                  ui::aligned(m_save, Qt::AlignLeft), ui::divider()},
                                 15),
                      {20, 20, 20, 20});
        ui::setLayout(content, ui::column({ui::bordered(card), ui::stretch()}), {20, 20, 20, 20});
    }
    setBody(ui::scrolling(content));

    connect(&c->repairNotification, &RxBase::changed, this, [this] { showValues(); });
    connect(&c->templateText, &RxBase::changed, this, [this] {
        if (m_c && m_template->text() != m_c->templateText())
            m_template->setText(m_c->templateText());
    });
}

void RepairNotificationSettingsView::showValues()
{
    if (!m_c)
        return;
    const QList<SwitchRow> rows = switchRows();
    for (int i = 0; i < rows.size() && i < m_switches.size(); ++i)
        m_switches.at(i)->setValue((m_c->repairNotification().*rows.at(i).key).value_or(false));
}

CustomDialogue *RepairNotificationSettingsView::showWhatsappTemplateDialog()
{
    const QPointer<C> c = m_c;
    return repair_status::openPlaceholderPicker(
        [c](const QString &value) {
            if (c)
                c->addPlaceholder(value);
        },
        window());
}
