#include "app/modules/pos_v2/views/pos_search_bar.h"

#include "app/helpers/layout_support.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

PosSearchBar::PosSearchBar(PosV2Controller &controller, std::function<void()> onBack,
                           QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    // The round buttons' neutral fill is light in both modes, so the icons drawn on it keep the
    // light mode's colours; the dark mode's would be light on light.
    const ThemeRoles onFill = ThemeHelper::roles(false);
    RoundedIconButton::Options backOptions;
    backOptions.bgColor = ThemeHelper::roles().subtle;
    backOptions.icon = u":/assets/icons/arrow_back.svg"_s;
    backOptions.iconColor = onFill.text;
    backOptions.onTap = std::move(onBack);
    auto *back = new RoundedIconButton(backOptions);
    back->setObjectName(u"searchBack"_s);
    back->setAccessibleName(u"Back"_s);

    CustomInputFormField::Options searchOptions;
    searchOptions.maxLine = 1;
    searchOptions.showBorder = false;
    searchOptions.textAlign = Qt::AlignLeft;
    searchOptions.prefixIcon =
        QIcon(layout_support::icon(u"search"_s, ThemeHelper::roles().muted, 16));
    searchOptions.onChanged = [this](const QString &text) {
        if (!m_controller)
            return;
        m_controller->searchController.setValue(text);
        startTask(m_controller->searchProductsHandler(text));
    };
    m_search = new CustomInputFormField(searchOptions);
    m_search->setObjectName(u"searchProductField"_s);
    m_search->setText(controller.searchController());
    RoundedIconButton::Options clearOptions;
    clearOptions.bgColor = ThemeHelper::roles().subtle;
    clearOptions.icon = u":/assets/icons/close.svg"_s;
    clearOptions.iconColor = onFill.muted;
    clearOptions.onTap = [this] {
        if (!m_controller)
            return;
        if (QWidget *focused = window()->focusWidget())
            focused->clearFocus();
        clearText();
        startTask(m_controller->searchProductsHandler(QString()));
    };
    auto *clear = new RoundedIconButton(clearOptions);
    clear->setObjectName(u"searchClear"_s);
    clear->setAccessibleName(u"Clear"_s);
    m_clear = clear;
    RoundedIconButton *scan = pos_view::scanButton(this, controller);
    ui::setLayout(this, ui::row({back, ui::Item(m_search).grow(1), clear, scan}));
}

QLineEdit *PosSearchBar::searchEdit() const
{
    return m_search->lineEdit();
}

void PosSearchBar::clearText()
{
    if (m_controller)
        m_controller->searchController.setValue(QString());
    m_search->setText(QString());
}
