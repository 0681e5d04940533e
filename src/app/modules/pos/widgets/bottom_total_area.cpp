#include "app/modules/pos/widgets/bottom_total_area.h"

#include "app/modules/pos/controllers/pos_controller.h"
#include "app/session/session_state.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace pos {

BottomTotalArea::BottomTotalArea(PosController &controller, std::function<void()> save,
                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"posBottomTotalArea"_s);
    setFixedHeight(height);
    const QPointer<PosController> c(&controller);
    const auto read = [c](double (PosController::*figure)() const) {
        return std::function<double()>([c, figure] { return c ? ((*c).*figure)() : 0.0; });
    };
    entry_totals::Source source{
        .follows = {&controller.saleLines, &controller.refreshTrigger},
        .items = [c] { return c ? c->saleLines.size() : 0; },
        .discount = read(&PosController::totalDiscount),
        .tax = read(&PosController::totalTax),
        .grandTotal = read(&PosController::grandTotal),
        .decimalPoints = controller.decimalPlaces,
        .currencySymbol =
            [] {
                const SessionState *session = SessionState::instance();
                return session ? session->currency().symbol.value_or(QString()) : QString();
            },
    };
    m_bar = entry_totals::classicPos(std::move(source), std::move(save));
    ui::setLayout(this, ui::column({ui::Item(m_bar).grow(1)}, 0));
}

} // namespace pos
