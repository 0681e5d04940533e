#include "app/modules/settings/views/notification_settings_view.h"

#include "app/modules/settings/views/settings_cards.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString sameText = u"Automated invoice notifications via Whatsapp on sale"_s;

// The four cards, in the order of both forms.
QList<QWidget *> notificationCards(SettingsController *c)
{
    QPointer<SettingsController> owner(c);
    const auto whatsAppCard = [c, owner](const QString &title, const QString &description,
                                         bool WhatsAppSettings::*flag) {
        TooggleSwichCardOptions options;
        options.title = title;
        options.description = description;
        options.isSynced = true;
        options.onChanged = [owner, flag](bool on) {
            if (owner)
                startTask(owner->setWhatsAppFlag(flag, on));
        };
        return settings_cards::businessCard(c, options, [flag](const BusinessSettings &b) {
            return b.notificationSettings.whatsApp.*flag;
        });
    };

    TooggleSwichCardOptions bot;
    bot.title = u"Enable Local WhatsApp Bot"_s;
    bot.description = sameText;
    bot.isSynced = false;
    bot.onChanged = [owner](bool on) {
        if (owner)
            startTask(owner->setCloudWhatsAppBot(on));
    };
    TooggleSwichCardV2 *botCard = settings_cards::deviceCard(
        c, bot, [](const SettingsController &s) { return s.isCloudWhatsappBot(); });

    using W = WhatsAppSettings;
    return {whatsAppCard(u"Enable Local WhatsApp"_s, sameText, &W::isLocalAppEnabled),
            whatsAppCard(u"Enable Cloud WhatsApp Api"_s, sameText, &W::isCloudApiEnabled), botCard,
            whatsAppCard(u"Attach Invoice Document"_s,
                         u"Automated WhatsApp messgaes with bot will include invoice document on "
                         u"sale"_s,
                         &W::autoAttachInvoice)};
}

FormView *fieldForm(FieldBase &field, const QString &name, bool small)
{
    auto *form = new FormView(FormGroup{field});
    form->setObjectName(name);
    form->setMaxColumns(1);
    form->setSmallScreenLook(small);
    return form;
}

QWidget *addButton(SettingsController *c, QWidget *page)
{
    QPointer<SettingsController> owner(c);
    QPointer<QWidget> over(page);
    auto *add = new FormIconButton(u":/assets/icons/plus.svg"_s, [owner, over] {
        if (owner)
            notification_settings::showWhatsappTemplateDialog(owner, over);
    });
    add->setObjectName(u"templateValueAdd"_s);
    return add;
}

SaveButton *saveButton(SettingsController *c, bool across = false)
{
    SaveButton::Options look;
    look.isExpanded = across;
    auto *save = new SaveButton(look);
    if (across)
        save->setFixedHeight(look.height);
    save->setObjectName(u"notificationSave"_s);
    ActionBinding::bind(save, c, &SettingsController::saveNotificationSettings);
    return save;
}

QWidget *smallContent(SettingsController *c)
{
    auto *content = new QWidget;
    c->whatsappTemplateController.setLabel(u"Whatsapp Template"_s);
    FormView *templateForm = fieldForm(c->whatsappTemplateController, u"templateForm"_s, true);
    SaveButton *save = saveButton(c, true);
    auto *panel = new ContainerWrapper(ui::widget(ui::column(
        {ui::widget(ui::row({templateForm, ui::aligned(addButton(c, content), Qt::AlignBottom)},
                            ui::space::normal)),
         save},
        ui::space::large)));
    ui::setLayout(content, ui::column({settings_cards::grid(notificationCards(c), 1), panel},
                                      ui::space::large));
    return content;
}

// A caption at the left of its row, as the large form lays its two inputs out.
QWidget *captioned(const QString &caption, QWidget *field, QWidget *beside = nullptr)
{
    auto *label = new CustomText(caption, CustomText::style(13, 500));
    label->setFixedWidth(170);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::space::normal);
    row->addWidget(label, 0, Qt::AlignTop);
    row->addWidget(field);
    if (beside)
        row->addWidget(beside, 0, Qt::AlignBottom);
    row->addStretch(1);
    return ui::widget(row);
}

QWidget *largeContent(SettingsController *c)
{
    auto *content = new QWidget;
    c->whatsappTemplateController.setLabel(QString());
    c->invoiceDocType.setLabel(QString());
    FormView *templateForm = fieldForm(c->whatsappTemplateController, u"templateForm"_s, false);
    templateForm->setFixedWidth(420);
    FormView *typeForm = fieldForm(c->invoiceDocType, u"attachmentTypeForm"_s, false);
    typeForm->setFixedWidth(240);
    auto *panel = new ContainerWrapper(ui::widget(ui::column(
        {captioned(u"WhatsApp Template:"_s, templateForm, addButton(c, content)),
         captioned(u"Invoice Document Type:"_s, typeForm), settings_cards::atRight(saveButton(c))},
        ui::space::large)));
    ui::setLayout(content, ui::column({settings_cards::grid(notificationCards(c), 2), panel},
                                      ui::space::large));
    return content;
}

} // namespace

NotificationSettingsView::NotificationSettingsView(QWidget *parent)
    : SettingsSectionPage(
          u"Notification Settings"_s,
          [](SettingsController *c, bool small) -> QWidget * {
              return small ? smallContent(c) : largeContent(c);
          },
          parent)
{}

namespace notification_settings {

CustomDialogue *showWhatsappTemplateDialog(SettingsController *controller, QWidget *context)
{
    auto *rows = new QWidget;
    auto *list = new QScrollArea;
    list->setWidgetResizable(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setWidget(rows);
    QPointer<SettingsController> owner(controller);
    auto dialog = std::make_shared<QPointer<CustomDialogue>>();
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::space::normal);
    for (const WhatsappTemplateValueModel &entry : controller->whatsappTemplateValues) {
        auto *add =
            new FormIconButton(u":/assets/icons/plus.svg"_s, [owner, dialog, value = entry.value] {
                if (owner)
                    owner->addTemplateValue(value);
                if (*dialog)
                    (*dialog)->close();
            });
        add->setObjectName(u"templateValue:"_s + entry.value);
        column->addWidget(ui::widget(
            ui::row({new CustomText(entry.title, CustomText::style(14, 500)), ui::stretch(), add},
                    ui::space::normal)));
    }
    column->addStretch(1);
    ui::setLayout(rows, column, {16, 16, 16, 16});
    *dialog = DialogFrame::present(list, {.box = DialogFrame::share(1.0 / 3, 1.0 / 3)}, context);
    return *dialog;
}

} // namespace notification_settings
