#include "app/modules/crm_contacts/views/contact_card.h"

#include "app/helpers/repair_helpers.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QDateTime>
#include <QFrame>
#include <QPainter>

using namespace Qt::StringLiterals;

ContactCard::ContactCard(const CrmContactModel &contact, std::function<void()> edit,
                         QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"contactCard"_s);
    const QString name = CrmContactsController::fullName(contact);
    AvatharWidget *avatar = AvatharHelper::getAvathar(name.trimmed());
    auto *title = new CustomText(name, CustomText::style(14, 500, Qt::AlignLeft, 1));
    title->setObjectName(u"contactCardName"_s);
    CustomText::Style idLook = CustomText::style(12, 400, Qt::AlignLeft, 1);
    idLook.color = ThemeHelper::roles().muted;
    const QString uid = contact.uId.value_or(QString());
    auto *id = new CustomText(uid.isEmpty() ? u"N/A"_s : uid, idLook);
    IconButtonV2Options editLook;
    editLook.icon = u":/assets/icons/edit.svg"_s;
    editLook.iconColor = ThemeHelper::roles().warning;
    editLook.showBorder = false;
    editLook.onTap = std::move(edit);
    auto *editButton = new IconButtonV2(editLook);
    editButton->setObjectName(u"contactCardEdit"_s);
    editButton->setAccessibleName(u"Edit"_s);

    QList<std::pair<QString, QString>> facts{
        {u"Phone No"_s, contact.phone ? QString::number(*contact.phone) : QString()},
        {u"Mail"_s, contact.email.value_or(QString()).isEmpty() ? u"N/A"_s : *contact.email}};
    for (const stage_item_model::DataLine &line : contact.dataLines) {
        if (line.group.value_or(QString()) != u"general"_s)
            continue;
        const QString value = line.value.value_or(QString());
        facts.append({line.key.value_or(QString()), value.isEmpty() ? u"N/A"_s : value});
    }
    QVBoxLayout *rows = ui::column({}, ui::space::tight);
    for (const auto &[label, value] : std::as_const(facts)) {
        auto *shown = new CustomText(value, CustomText::style(13, 500, Qt::AlignRight, 1));
        shown->setObjectName(u"contactCardValue"_s);
        shown->setProperty("label", label);
        rows->addLayout(
            ui::row({ui::Item(new CustomText(label, CustomText::style(13, 400))).grow(1), shown}));
    }
    // A contact without a date is as new as now.
    const QDateTime created = contact.createdAt && contact.createdAt->isValid()
                                  ? contact.createdAt->dateTime()
                                  : QDateTime::currentDateTime();
    CustomText::Style ageLook = CustomText::style(12, 400, Qt::AlignRight, 1);
    ageLook.color = ThemeHelper::roles().muted;
    auto *age = new CustomText(getDateTimeDuration(created), ageLook);
    age->setObjectName(u"contactCardAge"_s);
    const QString adder = contact.addedBy ? contact.addedBy->name.value_or(QString()) : QString();
    AvatharWidget *addedBy = AvatharHelper::getAvatharFillColor(adder, 20, 8);
    ui::setLayout(
        this,
        ui::column({ui::row({avatar, ui::Item(ui::column({title, id}, 2)).grow(1), editButton}),
                    ui::divider(), rows, ui::divider(), ui::row({ui::stretch(), age, addedBy})},
                   ui::space::normal),
        QMargins(12, 10, 12, 10));
}

QString ContactCard::valueOf(const QString &label) const
{
    for (const CustomText *shown : findChildren<CustomText *>(u"contactCardValue"_s)) {
        if (shown->property("label").toString() == label)
            return shown->text();
    }
    return {};
}

void ContactCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::roles().surface);
    painter.drawRoundedRect(QRectF(rect()), 9, 9);
}
