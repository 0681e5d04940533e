#include "app/widgets/screen_gate.h"

#include "app/core/rx.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

ScreenGate::ScreenGate(QWidget *parent)
    : QWidget(parent)
{
    ui::setLayout(this, ui::column({}, 0));
}

void ScreenGate::guard(std::initializer_list<const RxBase *> watched, Rights rights,
                       ScreenLayouts layouts)
{
    m_rights = std::move(rights);
    m_layouts = std::move(layouts);
    rx::observe(this, watched, &ScreenGate::rebuild);
    rebuild();
}

// The old page leaves at once rather than at its deferred delete, so that the two never show
// together and nothing finds the old layout's widgets among this one's children.
void ScreenGate::rebuild()
{
    if (m_page) {
        m_page->hide();
        m_page->setParent(nullptr);
        m_page->deleteLater();
    }
    ScreenLayouts screen = m_layouts;
    screen.permissions = m_rights ? m_rights() : QStringList();
    m_page = screenPage(std::move(screen));
    if (m_page)
        ui::addItems(static_cast<QBoxLayout *>(layout()), {ui::Item(m_page).grow(1)});
}

PermissionCheckerView *ScreenGate::gate() const
{
    return qobject_cast<PermissionCheckerView *>(m_page.data());
}

QWidget *ScreenGate::layoutView() const
{
    QWidget *shown = gate() ? gate()->child() : m_page.data();
    // With two layouts the page holds them in the width's switch; with one it is the layout.
    if (m_layouts.large && m_layouts.small)
        if (auto *responsive = qobject_cast<ResponsiveWidget *>(shown))
            return responsive->currentWidget();
    return shown;
}
