#include "app/routes/placeholder_page.h"

#include "app/routes/app_navigator.h"
#include "app/theme/theme_data.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/modal_layer.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Offer = PlaceholderPage::Offer;

QList<Offer> &offered()
{
    static QList<Offer> offers;
    return offers;
}

} // namespace

void PlaceholderPage::offer(QStringView route, const QString &title, std::function<void()> action)
{
    for (Offer &offer : offered()) {
        if (offer.route == route && offer.title == title) {
            offer.action = std::move(action);
            return;
        }
    }
    offered().append({route.toString(), title, std::move(action)});
}

QList<PlaceholderPage::Offer> PlaceholderPage::offersOf(QStringView route)
{
    QList<Offer> offers;
    for (const Offer &offer : std::as_const(offered())) {
        if (offer.route == route)
            offers.append(offer);
    }
    return offers;
}

PlaceholderPage::PlaceholderPage(const QString &route, QWidget *parent)
    : ScreenBase(route, parent)
    , m_route(route)
    , m_text(new QLabel(u"This screen is not built yet."_s))
{
    setObjectName(u"placeholderPage"_s);
    QFont font = m_text->font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    m_text->setAlignment(Qt::AlignCenter);
    auto *body = new QWidget;
    setPageSurface(body);
    auto *layout = new QVBoxLayout(body);
    layout->addStretch(1);
    layout->addWidget(m_text);
    QHBoxLayout *buttons = ui::row({ui::stretch()});
    for (const Offer &offer : std::as_const(offered())) {
        if (offer.route != route)
            continue;
        SaveButton::Options look;
        look.title = offer.title;
        look.onTap = offer.action;
        auto *button = new SaveButton(look);
        button->setObjectName(u"placeholderOffer"_s);
        m_offers.append(button);
        ui::addItems(buttons, {button});
    }
    ui::addItems(buttons, {ui::stretch()});
    if (!m_offers.isEmpty()) {
        layout->addSpacing(16);
        layout->addLayout(buttons);
    } else {
        delete buttons;
    }
    layout->addStretch(1);
    setBody(body);
}

QString PlaceholderPage::shownText() const
{
    return m_text->text();
}

// Back leads somewhere only from a page of the window's stack with a page below it, or from a
// dialog; in the main layout's content area it would lead nowhere, so it is not offered there.
void PlaceholderPage::showEvent(QShowEvent *event)
{
    bool canGoBack = modal_layer::surfaceOf(this) != nullptr;
    if (auto *stack = qobject_cast<AppNavigator *>(parentWidget()))
        canGoBack = stack->routes().size() > 1;
    setBackVisible(canGoBack);
    ScreenBase::showEvent(event);
}
