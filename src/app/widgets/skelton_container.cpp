#include "app/widgets/skelton_container.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/skelton.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

QHBoxLayout *pairOfBars()
{
    return ui::row({ui::Item(new Skelton(20, std::nullopt, 3)).grow(1), ui::gap(100),
                    ui::Item(new Skelton(20, std::nullopt, 3)).grow(1)},
                   0);
}

} // namespace

SkeltonContainer::SkeltonContainer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"skeltonContainer"_s);
    auto *first =
        ui::row({ui::gap(20), new Skelton(10, 100, 3), ui::stretch(), new Skelton(20, 20)}, 0);
    ui::setLayout(this,
                  ui::column({first, ui::gap(20), pairOfBars(), ui::gap(20), pairOfBars()}, 0),
                  QMargins(12, 12, 12, 12));
}

void SkeltonContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.fillPath(card, ThemeHelper::roles().surface);
}
