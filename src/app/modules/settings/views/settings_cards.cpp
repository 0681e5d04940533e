#include "app/modules/settings/views/settings_cards.h"

#include "app/modules/settings/controllers/settings_controller.h"
#include "app/session/session_state.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QGridLayout>
#include <QPointer>

namespace settings_cards {

TooggleSwichCardV2 *businessCard(SettingsController *controller, TooggleSwichCardOptions options,
                                 std::function<bool(const BusinessSettings &)> flag)
{
    options.value = flag(controller->settingsData()());
    auto *card = new TooggleSwichCardV2(std::move(options));
    QPointer<SettingsController> owner(controller);
    QObject::connect(&controller->settingsData(), &RxBase::changed, card, [owner, card, flag] {
        if (owner)
            card->setValue(flag(owner->settingsData()()));
    });
    return card;
}

TooggleSwichCardV2 *deviceCard(SettingsController *controller, TooggleSwichCardOptions options,
                               std::function<bool(const SettingsController &)> value)
{
    options.value = value(*controller);
    auto *card = new TooggleSwichCardV2(std::move(options));
    if (SessionState *session = SessionState::instance()) {
        QPointer<SettingsController> owner(controller);
        QObject::connect(&session->settings, &RxBase::changed, card, [owner, card, value] {
            if (owner)
                card->setValue(value(*owner));
        });
    }
    return card;
}

QWidget *grid(const QList<QWidget *> &cards, int columns)
{
    auto *host = new QWidget;
    auto *layout = new QGridLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(12);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (QWidget *card = cards.at(i))
            layout->addWidget(card, int(i / columns), int(i % columns),
                              Qt::AlignLeft | Qt::AlignTop);
    }
    layout->setColumnStretch(columns, 1);
    return host;
}

QWidget *atRight(QWidget *widget)
{
    return ui::widget(ui::row({ui::stretch(), widget}));
}

SectionForm sectionForm(SettingsController *controller, const FormGroup &group, const QString &name,
                        bool small, int columns, QCoro::Task<> (SettingsController::*save)())
{
    auto *form = new FormView(group);
    form->setObjectName(name + QStringLiteral("Form"));
    form->setMaxColumns(columns);
    form->setSmallScreenLook(small);
    auto *button = new SaveButton({});
    button->setObjectName(name + QStringLiteral("Save"));
    form->setSubmitAction(ActionBinding::bind(button, controller, save));
    return {form, button};
}

} // namespace settings_cards
