#include "app/modules/settings/views/documents_settings_view.h"

#include "app/modules/settings/settings_constants.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/settings_button.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The tiles, in a row that wraps by itself only on a small window, where they stand in pairs.
QWidget *documentTiles(bool small)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QList<QWidget *> tiles{
        new SettingsButtonV2({u"Design Studio"_s, u":/assets/icons/invoice.svg"_s,
                              small ? roles.primary : roles.successStrong,
                              [] { PageStack::push(routes::invoiceGallery); }}),
        new SettingsButtonV2({u"Design Studio V2"_s, u":/assets/icons/invoice.svg"_s,
                              roles.successStrong,
                              [] { PageStack::push(routes::invoiceGallery, {.isV2 = true}); }}),
    };
    // Asked each time the page is made, so a change of the user's rights shows on the next visit.
    if (SessionState::granted({settings::modifySettings.toString()})) {
        tiles.append(
            new SettingsButtonV2({u"Voucher Series"_s, u":/assets/icons/numbers.svg"_s,
                                  roles.primary, [] { PageStack::push(routes::voucherSeries); }}));
    }
    auto *host = new QWidget;
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    const int perRow = small ? 2 : 3;
    for (qsizetype i = 0; i < tiles.size(); ++i)
        grid->addWidget(tiles.at(i), int(i / perRow), int(i % perRow));
    grid->setColumnStretch(perRow, 1);
    return host;
}

QWidget *documentsContent(SettingsController *c, bool small)
{
    c->invoiceTemplate.setLabel(small ? u"Invoice Template"_s : u"Invoice Design"_s);
    auto *form = new FormView(c->voucherForm);
    form->setObjectName(u"voucherForm"_s);
    form->setMaxColumns(1);
    form->setSmallScreenLook(small);
    if (!small)
        form->setFixedWidth(480);
    auto *panel = new ContainerWrapper(small ? form : ui::widget(ui::row({form, ui::stretch()})));
    return ui::widget(ui::column({documentTiles(small), panel}, ui::space::large));
}

} // namespace

DocumentsSettingsView::DocumentsSettingsView(QWidget *parent)
    : SettingsSectionPage(u"Voucher Settings"_s, &documentsContent, parent)
{}
