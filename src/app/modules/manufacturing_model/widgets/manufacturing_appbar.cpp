#include "app/modules/manufacturing_model/widgets/manufacturing_appbar.h"

#include "app/helpers/account_button.h"
#include "app/helpers/layout_support.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/not_yet_search.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/tap_area.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

using C = ManufacturingModelController;

QWidget *logoBox()
{
    auto *box = new TapArea;
    box->setObjectName(u"manufacturingLogo"_s);
    box->setFixedSize(100, 40);
    box->setCursor(Qt::PointingHandCursor);
    auto *logo = new QLabel;
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(layout_support::businessLogo(36, box));
    ui::setLayout(box, ui::column({logo}, 0));
    QObject::connect(box, &TapArea::tapped, box,
                     [box] { C::logoTapped(ResponsiveWidget::isLargeScreen(box)); });
    return box;
}

} // namespace

void manufacturingTopNav(ScreenBase *screen, bool small)
{
    if (small) {
        screen->setTitle(u"Production"_s);
        screen->addAction(u"Cart"_s, u"cart"_s, &C::openPos, {.ownButton = true});
        screen->addTrailing(new AccountButtonMobile);
        return;
    }
    screen->setTitle(QString());
    screen->addLeading(logoBox());
    auto *search = new NotYetSearch(&C::searchTapped);
    search->setObjectName(u"manufacturingSearch"_s);
    screen->addControl(search);
    screen->addAction(u"Sale"_s, u"shop"_s, &C::openSale);
    screen->addAction(u"POS"_s, u"shop"_s, &C::openPos);
    screen->addTrailing(new AccountButtonLarge);
}
