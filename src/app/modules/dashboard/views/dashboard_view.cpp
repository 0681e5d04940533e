#include "app/modules/dashboard/views/dashboard_view.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/widgets/dashboard_text.h"
#include "app/modules/dashboard/widgets/dashboard_widgets.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/refresh_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_widget_wrapper.h"
#include "app/widgets/deferred_widget.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/painted_text.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString two(double value)
{
    return formatting::twoDecimals(value);
}

QString currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QWidget *glyph(const QString &name, int size = 22)
{
    auto *picture = new SvgPicture(u":/assets/icons/"_s + name + u".svg"_s, QSize(size, size));
    picture->setTint([] { return ThemeHelper::roles().primary; });
    return picture;
}

// Runs `update` now and whenever one of `values` changes. A load changes several of the values
// at once: it runs once, on the next turn of the event loop, however many of them changed.
void followValues(QObject *owner, std::initializer_list<const RxBase *> values,
                  std::function<void()> update)
{
    auto pending = std::make_shared<bool>(false);
    const auto later = [owner, update, pending] {
        if (*pending)
            return;
        *pending = true;
        QTimer::singleShot(0, owner, [update, pending] {
            *pending = false;
            update();
        });
    };
    for (const RxBase *value : values) {
        if (value)
            QObject::connect(value, &RxBase::changed, owner, later);
    }
    update();
}

// Runs `react` whenever `watched` changes size.
class ResizeWatch : public QObject
{
public:
    ResizeWatch(QWidget *watched, std::function<void()> react)
        : QObject(watched)
        , m_react(std::move(react))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_react();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_react;
};

// The widget holding a column of kept rows (see keptRows), which paints the hairlines between
// them in the places the column keeps for them: a hairline widget each was polished against the
// style sheet.
class RowColumn : public QWidget
{
public:
    using QWidget::QWidget;

    // A hairline's place, one pixel high across the column; the column owns it.
    QSpacerItem *addRule()
    {
        auto *rule = new QSpacerItem(0, ruleHeight, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_rules.append(rule);
        return rule;
    }
    // Takes the rule out of `column` and deletes it.
    void removeRule(QLayout *column, QSpacerItem *rule)
    {
        update(rule->geometry());
        m_rules.removeOne(rule);
        column->removeItem(rule);
        delete rule;
    }

    static constexpr int ruleHeight = 1;

    // A column standing inside a card paints the card's colour under its rows itself and is
    // opaque: a frame that changes only the column (its rows made after the first frame) then
    // paints the column alone, not the card and every holder above it as well.
    void standOnCard()
    {
        m_onCard = true;
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        if (m_onCard)
            painter.fillRect(event->rect(), ThemeHelper::roles().surface);
        for (const QSpacerItem *rule : std::as_const(m_rules)) {
            if (rule->geometry().intersects(event->rect()))
                ui::paintDivider(painter, rule->geometry());
        }
    }

private:
    QList<QSpacerItem *> m_rules;
    bool m_onCard = false;
};

// A holder standing inside a card that paints the card's colour under what it holds, and is
// opaque, as a column standing on a card is (RowColumn::standOnCard).
class OnCard : public QWidget
{
public:
    explicit OnCard(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter(this).fillRect(event->rect(), ThemeHelper::roles().surface);
    }
};

// A column of one row per entry, kept across loads: the rows it has are given the new entries,
// the missing ones made and the surplus deleted, since making rows under the application's style
// sheet is what a reload's frame went on. With a `clip` (a panel of a fixed height that cuts its
// body at its lower edge), only the rows that fit in it whole are made: the panel's layout would
// press every row of a long list below its own height, a stack of unreadable stripes.
template<typename Row>
void keptRows(RowColumn *host, std::initializer_list<const RxBase *> values,
              std::function<qsizetype()> count, std::function<Row *()> make,
              std::function<void(Row *, qsizetype)> fill, bool dividers, int spacing,
              QWidget *clip = nullptr)
{
    QVBoxLayout *column = ui::column({}, spacing);
    column->addStretch();
    ui::setLayout(host, column);
    struct Kept
    {
        QSpacerItem *divider;
        Row *row;
    };
    auto kept = std::make_shared<QList<Kept>>();
    const QPointer<QWidget> guardedClip(clip);
    const QPointer<QWidget> guardedHost(host);
    // A row's height, measured once on the first row: the rows are of one height.
    auto rowHeight = std::make_shared<int>(0);
    const auto update = [=] {
        if (!guardedHost)
            return;
        int room = -1;
        if (guardedClip) {
            const QMargins margins =
                guardedClip->layout() ? guardedClip->layout()->contentsMargins() : QMargins();
            room = guardedClip->contentsRect().height() - margins.top() - margins.bottom();
        }
        qsizetype wanted = count();
        int filled = 0;
        for (qsizetype i = 0; i < wanted; ++i) {
            if (i == kept->size()) {
                const bool divided = dividers && !kept->isEmpty();
                // A rule's place is a spacer, which takes no spacing: the rows keep theirs.
                const int above = i > 0 ? spacing + (divided ? RowColumn::ruleHeight : 0) : 0;
                if (room >= 0 && *rowHeight > 0 && filled + above + *rowHeight > room) {
                    wanted = i;
                    break;
                }
                QSpacerItem *divider = divided ? host->addRule() : nullptr;
                if (divider)
                    column->insertItem(column->count() - 1, divider);
                Row *row = make();
                column->insertWidget(column->count() - 1, row);
                kept->append({divider, row});
            }
            const Kept &at = kept->at(i);
            fill(at.row, i);
            if (room >= 0) {
                if (*rowHeight == 0)
                    *rowHeight = at.row->sizeHint().height();
                filled +=
                    *rowHeight + (i > 0 ? spacing : 0) + (at.divider ? RowColumn::ruleHeight : 0);
                if (filled > room) {
                    // The first row alone is taller than the room: it stays, cut.
                    wanted = std::max<qsizetype>(1, i);
                    break;
                }
            }
        }
        while (kept->size() > wanted) {
            const Kept last = kept->takeLast();
            if (last.divider)
                host->removeRule(column, last.divider);
            delete last.row;
        }
    };
    followValues(host, values, update);
    // A taller clip shows more rows.
    if (clip) {
        auto height = std::make_shared<int>(clip->height());
        new ResizeWatch(clip, [clip, height, update] {
            if (clip->height() <= *height)
                return;
            *height = clip->height();
            update();
        });
    }
}

// A panel body of figure entries. An entry is an icon beside the amount over its caption, the
// amount without a currency symbol; a row of the body's layout, not a widget of its own, and
// the body paints the icons in the places the rows keep for them: each widget of the page is
// polished against the style sheet, and every one under it reads the style sheet of each of
// its ancestors.
class FigureBody : public QWidget
{
public:
    QHBoxLayout *entry(const QString &icon, const Rx<double> &value, const QString &caption)
    {
        // The amount is painted by the body too, named for the screens' tests.
        PaintedText *amount = paintedText(m_texts, two(value()), 18, 600);
        amount->setName(u"figure:"_s + caption);
        QObject::connect(&value, &RxBase::changed, this, [this, amount, &value] {
            amount->setText(two(value()));
            nameForReaders(this, m_texts);
        });
        auto *place = new QSpacerItem(iconSize, iconSize, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_icons.append({place, u":/assets/icons/"_s + icon + u".svg"_s});
        QHBoxLayout *row = ui::row({});
        row->addSpacerItem(place);
        // A spacer takes no spacing: the icon's gap to the figure is kept by hand.
        row->addSpacing(row->spacing());
        QVBoxLayout *figure = ui::column({}, 2);
        figure->addItem(amount);
        figure->addItem(paintedText(m_texts, caption, 12, 400, ThemeHelper::roles().muted));
        ui::addItems(row, {figure, ui::stretch()});
        nameForReaders(this, m_texts);
        return row;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        m_texts->paint(painter, event->rect());
        const QColor tint = ThemeHelper::roles().primary;
        for (const Icon &icon : m_icons) {
            // Centred in its place, as a picture of that size stood in its row.
            const QRect place = icon.place->geometry();
            const QPoint at(place.x() + (place.width() - iconSize) / 2,
                            place.y() + (place.height() - iconSize) / 2);
            painter.drawImage(at, SvgPicture::renderAsset(icon.path, QSize(iconSize, iconSize),
                                                          devicePixelRatioF(), tint));
        }
    }

private:
    static constexpr int iconSize = 26;
    struct Icon
    {
        QSpacerItem *place;
        QString path;
    };
    QList<Icon> m_icons;
    PaintedTexts *m_texts = new PaintedTexts(this);
};

// The error state of a failed load, over the figures: they stay as they were.
QWidget *failureBar(DashboardController *c, QWidget *parent)
{
    QFrame *bar = new QFrame(parent);
    bar->setObjectName(u"dashboardFailure"_s);
    setThemeRole(bar, u"card"_s);
    auto *retry = new QPushButton(u"Retry"_s);
    setThemeRole(retry, u"primary"_s);
    QObject::connect(retry, &QPushButton::clicked, c, [c] { c->getDashboardData(); });
    ui::setLayout(
        bar,
        ui::row({shownText(u"Today's figures could not be loaded; those shown are from the "
                           u"last load."_s,
                           13, 500, ThemeHelper::roles().danger),
                 ui::stretch(), retry}),
        QMargins(16, 8, 16, 8));
    bar->setVisible(c->hasFailed());
    QObject::connect(&c->hasFailed, &RxBase::changed, bar,
                     [bar, c] { bar->setVisible(c->hasFailed()); });
    return bar;
}

// The error state at the top of the page's column `content`, made the first time a load fails:
// made with every page, it was polished against the style sheet with it (a button among it),
// and a hidden bar takes no room in the column.
void failureBarWhenFailed(DashboardController *c, QWidget *content)
{
    auto bar = std::make_shared<QPointer<QWidget>>();
    const auto follow = [c, content, bar] {
        if (!c->hasFailed() || *bar)
            return;
        // Made in the page, so that it is shown there rather than as a window of its own.
        *bar = failureBar(c, content);
        static_cast<QBoxLayout *>(content->layout())->insertWidget(0, *bar);
    };
    QObject::connect(&c->hasFailed, &RxBase::changed, content, follow);
    follow();
}

RowColumn *recentSalesList(DashboardController *c, QWidget *parent = nullptr)
{
    auto *list = new RowColumn(parent);
    list->setObjectName(u"recentSales"_s);
    keptRows<RecentSaleTile>(
        list, {c->salesList()}, [c] { return c->sales().size(); },
        [] { return new RecentSaleTile; },
        [c](RecentSaleTile *tile, qsizetype i) {
            // sales() is a copy of the list's first page: the entry is copied out of it.
            const SaleModel sale = c->sales().at(i);
            const QString name =
                sale.customer ? sale.customer->name.value_or(QString()) : QString();
            tile->set(name, formatting::date(sale.saleDate.dateTime(), u"dd-MM-yyyy"),
                      currencySymbol() + two(sale.finalTotal) + u"/-"_s);
        },
        false, ui::space::tight);
    return list;
}

void openSalesList()
{
    PageStack::push(routes::sales.name);
}

// `clip`: the panel that cuts the list at its lower edge, if any; `parent`: the place the list
// is made in.
QWidget *topCustomers(DashboardController *c, QWidget *clip = nullptr, QWidget *parent = nullptr)
{
    auto *host = new RowColumn(parent);
    host->standOnCard();
    keptRows<TopCustomerRow>(
        host, {&c->topCustomers}, [c] { return c->topCustomers().size(); },
        [] { return new TopCustomerRow(AvatharHelper::getRandomColor()); },
        [c](TopCustomerRow *row, qsizetype i) { row->set(c->topCustomers().at(i)); }, true, 0,
        clip);
    return host;
}

QWidget *topProducts(DashboardController *c, QWidget *clip = nullptr, QWidget *parent = nullptr)
{
    auto *host = new RowColumn(parent);
    host->standOnCard();
    keptRows<TopProductRow>(
        host, {&c->topProducts}, [c] { return c->topProducts().size(); },
        [] { return new TopProductRow(AvatharHelper::getRandomColor()); },
        [c](TopProductRow *row, qsizetype i) { row->set(c->topProducts().at(i)); }, true, 0, clip);
    return host;
}

// A place below the fold (see DeferredWidget) whose content `make` makes as a child of the place
// itself. Content made apart and moved in is polished twice: a size asked of it while it has no
// parent (the top lists measure their rows) polishes it against the application's style sheet,
// and the move unpolishes and polishes it again.
DeferredWidget *madeInPlace(std::function<QWidget *(QWidget *place)> make)
{
    auto place = std::make_shared<QPointer<DeferredWidget>>();
    auto *deferred = new DeferredWidget([place, make = std::move(make)] { return make(*place); });
    *place = deferred;
    return deferred;
}

// The panel's padding as the place's own margins, not a widget around it: each widget of the
// page is polished against the style sheet, and every widget under it reads the style sheet of
// each ancestor.
QWidget *padded(QWidget *place)
{
    place->setContentsMargins(12, 8, 12, 8);
    return place;
}

// A scrolling area made inside `place` before its content goes in, as the page's own below: the
// area shows its content, which polishes it, and an area moved afterwards had all of it
// unpolished and polished again. The area is made there too: made apart, it had its scroll bars
// polished as it was made (it measures them at once) and again when it was moved in. `content`
// makes the content in the area's viewport.
QScrollArea *scrollingIn(QWidget *place, const std::function<QWidget *(QWidget *viewport)> &content)
{
    QScrollArea *area = ui::scrolling(new QWidget, place);
    QWidget *shown = content(area->viewport());
    area->setWidget(shown);
    shown->setAutoFillBackground(false);
    return area;
}

// Each layout is itself the page's scrolling area (one level fewer above each of the page's
// widgets, every one of which reads the style sheet of each ancestor when it is polished), set
// up as every scrolling column is (ui::scrolling) and given its content where it stands: the
// area shows its content, which polishes every widget of it, and a polished widget moved under
// another parent is unpolished and polished again.
void setPage(QScrollArea *view, QWidget *content)
{
    view->setWidgetResizable(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setAutoFillBackground(false);
    view->setWidget(content);
    content->setAutoFillBackground(false);
}

DashboardController *shownController()
{
    return SessionState::granted({u"View Dashboard"_s}) ? Container::find<DashboardController>()
                                                        : nullptr;
}

} // namespace

// Each layout is made inside the widget that shows it. Made without a parent, what the layout
// measures while it is made is polished against the application's style sheet, and moving it in
// afterwards unpolishes and polishes all of it again: the page's first frame paid for two hundred
// widgets twice. Without the right (or the controller) there is no layout to choose: the
// greeting is the page's one content, made once.
DashboardView::DashboardView(QWidget *parent)
    : ResponsiveWidget(
          [this, c = shownController()](QWidget *) -> QWidget * {
              return c ? new DashboardLargeScreenView(c, this) : nullptr;
          },
          {},
          [this, c = shownController()](QWidget *) -> QWidget * {
              return c ? new DashboardMobileView(c, this) : nullptr;
          },
          parent)
{
    setObjectName(u"dashboardView"_s);
    // The size policy of the page as it was (the page stack gives it its size either way).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (!shownController())
        ui::setLayout(this, ui::column({makeDashboardGreeting()}, 0));
}

// The greeting holds the page to its own smallest size, as a page of its own would.
QSize DashboardView::minimumSizeHint() const
{
    // The greeting's layout is the page's own, not one of the responsive layouts: QWidget's hint
    // is the one that reads it.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    return layout() ? QWidget::minimumSizeHint() : ResponsiveWidget::minimumSizeHint();
}

DashboardLargeScreenView::DashboardLargeScreenView(DashboardController *c, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"dashboardLarge"_s);
    const ThemeRoles roles = ThemeHelper::roles();

    // Band 1: the day's four figures.
    struct Figure
    {
        QColor badge;
        QString title;
        const Rx<double> *value;
        QString icon;
    };
    const Figure figures[] = {
        {roles.success, u"Sales"_s, &c->totalSales, u"sales"_s},
        {roles.warning, u"Sales Due"_s, &c->salesDues, u"sales"_s},
        {roles.success, u"Purchases"_s, &c->purchases, u"purchases"_s},
        {roles.warning, u"Purchases Due"_s, &c->purchaseDues, u"purchases"_s}};
    auto *cardRow = ui::row({}, ui::space::large);
    for (const Figure &figure : figures) {
        auto *card =
            new DashBoardCardV2(figure.badge, figure.title, two((*figure.value)()), figure.icon);
        const Rx<double> *value = figure.value;
        QObject::connect(value, &RxBase::changed, card,
                         [card, value] { card->setValue(two((*value)())); });
        cardRow->addWidget(card, 1);
    }

    // Band 2: revenue flow, revenue management and the partner.
    auto *flowBody = new FigureBody;
    ui::setLayout(
        flowBody,
        ui::row({ui::column(
                     {flowBody->entry(u"cash"_s, c->cashCollected, u"Total Cash Collected"_s),
                      flowBody->entry(u"cash"_s, c->cashPaid, u"Total Cash Payment"_s),
                      flowBody->entry(u"cash"_s, c->cashBalance, u"Total Cash Balance (as on)"_s)},
                     ui::space::large),
                 ui::column(
                     {flowBody->entry(u"bank"_s, c->bankCollected, u"Total Collection in bank "_s),
                      flowBody->entry(u"bank"_s, c->bankPaid, u"Total Payment From Bank"_s),
                      flowBody->entry(u"bank"_s, c->bankBalance, u"Total Bank Balance (as on)"_s)},
                     ui::space::large)}),
        QMargins(20, 12, 20, 12));
    auto *flow = new DashboardWidgetWrapper(
        u"Revenue Flow"_s, new RefreshButton([c] { c->getDashboardData(); }), flowBody, 300);
    auto *managementBody = new FigureBody;
    ui::setLayout(managementBody,
                  ui::column({ui::row({managementBody->entry(u"payments"_s, c->expectedPayable,
                                                             u"Expected Payable"_s),
                                       managementBody->entry(u"receipts"_s, c->expectedReceivable,
                                                             u"Expected Receivable"_s)}),
                              ui::stretch()}),
                  QMargins(20, 12, 20, 12));
    auto *management = new DashboardWidgetWrapper(
        u"Revenue Management"_s, DashboardWidgetWrapper::emptyTrailing(40), managementBody, 250);
    // The shortcuts of the small dashboard stand here too, under the management panel: the
    // scanner page ("Scan") has no other way in on a large window.
    auto *right =
        ui::column({management, new DashboardQuickAccessOptionsWidget(true)}, ui::space::large);
    const SessionState *session = SessionState::instance();
    const std::optional<OrvanePartnerModel> partner =
        session ? session->business().parentResellerPartner : std::nullopt;
    if (partner && partner->id) {
        QFrame *partnerCard = new QFrame;
        partnerCard->setObjectName(u"partnerCard"_s);
        setThemeRole(partnerCard, u"card"_s);
        auto *logo = new NetworkImage(partner->logoLight.value_or(QString()),
                                      u":/assets/icons/broken_image.svg"_s);
        logo->setFixedSize(200, 60);
        ui::setLayout(partnerCard,
                      ui::row({ui::column({shownText(u"Powered By"_s, 12, 400, roles.muted),
                                           shownText(u"Exclusive access for "_s +
                                                         partner->companyName.value_or(QString()),
                                                     14, 500)}),
                               ui::stretch(), logo}),
                      QMargins(16, 10, 16, 10));
        right->addWidget(partnerCard);
    }
    right->addStretch();

    // Bands 3 and 4 reach below the fold: their panels' frames come with the first frame, what
    // is in them (the charts, the rows) right after it.
    // Band 3: the top lists and the expenses.
    // Each panel is of a fixed height and cuts its body at its lower edge; the body is made
    // knowing the place that cuts it.
    const auto band3 = [](const QString &title,
                          std::function<QWidget *(QWidget * clip, QWidget * parent)> body) {
        auto clip = std::make_shared<QPointer<QWidget>>();
        QWidget *place = padded(madeInPlace(
            [clip, body = std::move(body)](QWidget *parent) { return body(*clip, parent); }));
        *clip = place;
        return new DashboardWidgetWrapper(title, DashboardWidgetWrapper::emptyTrailing(28), place,
                                          360);
    };
    // Band 4: the seven days and the recent sales.
    const int lowHeight = int(window() && window()->height() > 0 ? window()->height() / 2.2 : 350);
    const auto chartBox = [c, muted = roles.muted](QWidget *parent) {
        auto *box = new OnCard(parent);
        auto *chartPages = new QStackedLayout(box);
        // Made in place: the graph is a third of its window's height high, read as it is made.
        chartPages->addWidget(new SalesLineGraph(c, false, box));
        auto *busy = new QWidget;
        ui::setLayout(busy,
                      ui::column({ui::stretch(),
                                  shownText(u"Loading…"_s, 13, 400, muted, {}, Qt::AlignCenter),
                                  ui::stretch()}));
        chartPages->addWidget(busy);
        chartPages->setCurrentIndex(c->isLoading() ? 1 : 0);
        QObject::connect(&c->isLoading, &RxBase::changed, box,
                         [chartPages, c] { chartPages->setCurrentIndex(c->isLoading() ? 1 : 0); });
        return box;
    };
    auto *sevenDays = new DashboardWidgetWrapper(
        u"Sales (Last 7 days)"_s, DashboardWidgetWrapper::emptyTrailing(26),
        padded(madeInPlace(chartBox)), std::max(lowHeight, 320));
    auto *recent = new DashboardWidgetWrapper(u"Recent Sales"_s, makeViewAllButton(&openSalesList),
                                              padded(madeInPlace([c](QWidget *place) {
                                                  return scrollingIn(place, [c](QWidget *viewport) {
                                                      RowColumn *list =
                                                          recentSalesList(c, viewport);
                                                      list->standOnCard();
                                                      return list;
                                                  });
                                              })),
                                              std::max(lowHeight, 320));

    // The column beside the revenue flow (the management panel and the shortcuts) is the
    // taller: the flow stands at the band's top, on one line with the management panel, rather
    // than in the middle of the band.
    const ui::Item flowAtTop = ui::Item(flow, Qt::AlignTop).grow(1);
    auto *content = ui::widget(
        ui::column({cardRow, ui::row({flowAtTop, ui::Item(right).grow(1)}, ui::space::large),
                    ui::row({ui::Item(band3(u"Top Customers"_s,
                                            [c](QWidget *clip, QWidget *parent) {
                                                return topCustomers(c, clip, parent);
                                            }))
                                 .grow(2),
                             ui::Item(band3(u"Trending Products"_s,
                                            [c](QWidget *clip, QWidget *parent) {
                                                return topProducts(c, clip, parent);
                                            }))
                                 .grow(2),
                             ui::Item(band3(u"Expenses"_s,
                                            [c](QWidget *, QWidget *parent) {
                                                return new PieChartDashboard(c, parent);
                                            }))
                                 .grow(3)},
                            ui::space::large),
                    ui::row({ui::Item(sevenDays).grow(1), ui::Item(recent).grow(1)},
                            ui::space::large),
                    ui::stretch()},
                   ui::space::large),
        QMargins(20, 20, 20, 20));
    failureBarWhenFailed(c, content);
    setPage(this, content);
    BusyOverlay::follow(this, c->isLoading);
}

namespace {

// The small layout's header: the day's sales on the theme's gradient, the refresh and the
// reports link, and the banner.
class GradientHeader : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QList<QColor> colours = ThemeHelper::getDashBoardGradientColors();
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, colours.value(0, ThemeHelper::roles().primary));
        g.setColorAt(1, colours.value(1, ThemeHelper::roles().primary));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(rect(), 16, 16);
    }
};

// A widget that paints the fixed texts its layout holds (captions, headings): one widget fewer
// for each, as on the large layout.
template<typename Base>
class TextHost : public Base
{
public:
    PaintedTexts *texts = new PaintedTexts(this);

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Base::paintEvent(event);
        QPainter painter(this);
        texts->paint(painter, event->rect());
    }
};

// A card of caption and amount lines; a load sets the amounts.
QWidget *lines(std::initializer_list<std::pair<QString, std::function<double()>>> rows,
               std::initializer_list<const RxBase *> follow)
{
    auto *frame = new TextHost<QFrame>;
    setThemeRole(frame, u"card"_s);
    auto *column = ui::column({}, ui::space::normal);
    QList<std::pair<CustomText *, std::function<double()>>> amounts;
    for (const auto &[caption, read] : rows) {
        auto *amount = shownText({}, 14, 600, {}, u"line:"_s + caption);
        auto *line = ui::row({glyph(u"cash"_s, 18)});
        line->addItem(paintedText(frame->texts, caption, 13, 400));
        line->addStretch(1);
        line->addWidget(amount);
        column->addLayout(line);
        amounts.append({amount, read});
    }
    ui::setLayout(frame, column, QMargins(14, 12, 14, 12));
    followValues(frame, follow, [amounts] {
        for (const auto &[amount, read] : amounts)
            amount->setText(two(read()));
    });
    return frame;
}

double balanceOf(const QString &type)
{
    double sum = 0;
    if (PaymentAccountListSource *source = provided::find<PaymentAccountListSource>()) {
        for (const AccountModel &account : source->paymentAccountList()())
            if (account.type.value_or(QString()) == type)
                sum += account.balance.value_or(0);
    }
    return sum;
}

const RxBase *paymentAccounts()
{
    PaymentAccountListSource *source = provided::find<PaymentAccountListSource>();
    return source ? &source->paymentAccountList() : nullptr;
}

QWidget *heading(const QString &title, QWidget *trailing = nullptr)
{
    auto *holder = new TextHost<QWidget>;
    auto *row = ui::row({});
    row->addItem(paintedText(holder->texts, title, 16, 600));
    row->addStretch(1);
    if (trailing)
        row->addWidget(trailing);
    ui::setLayout(holder, row);
    return holder;
}

QWidget *inCard(QWidget *content)
{
    QFrame *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, ui::column({content}), QMargins(12, 8, 12, 8));
    return frame;
}

} // namespace

DashboardMobileView::DashboardMobileView(DashboardController *c, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"dashboardSmall"_s);
    const QColor white = ThemeHelper::roles().onPrimary;

    auto *header = new GradientHeader;
    auto *sale =
        shownText(currencySymbol() + two(c->totalSales()), 26, 600, white, u"headerSales"_s);
    QObject::connect(&c->totalSales, &RxBase::changed, sale,
                     [sale, c] { sale->setText(currencySymbol() + two(c->totalSales())); });
    auto *refresh = new TapArea;
    refresh->setObjectName(u"headerRefresh"_s);
    auto *refreshGlyph = new SvgPicture(u":/assets/icons/refresh.svg"_s, QSize(22, 22));
    refreshGlyph->setTint([] { return ThemeHelper::roles().onPrimary; });
    ui::setLayout(refresh, ui::row({refreshGlyph}, 0));
    QObject::connect(refresh, &TapArea::tapped, c, [c] { c->getDashboardData(); });
    auto *reports = new TapArea;
    reports->setObjectName(u"headerReports"_s);
    auto *reportsGlyph = new SvgPicture(u":/assets/icons/reports.svg"_s, QSize(22, 22));
    reportsGlyph->setTint([] { return ThemeHelper::roles().onPrimary; });
    ui::setLayout(reports, ui::row({reportsGlyph}, 0));
    QObject::connect(reports, &TapArea::tapped, reports,
                     [] { PageStack::push(routes::reportsLandingPage.name); });
    ui::setLayout(
        header,
        ui::column({ui::row({ui::column({shownText(u"Sale"_s, 14, 500, white), sale,
                                         shownText(u"For The Current Day"_s, 12, 400, white)},
                                        2),
                             ui::stretch(), ui::column({refresh, reports})}),
                    new BusinessStaticsBanner(c)}),
        QMargins(16, 16, 16, 12));

    auto *inflow = lines(
        {{u"Total Cash Collected"_s, [c] { return c->cashCollected(); }},
         {u"Total Collection in bank "_s, [c] { return c->bankCollected(); }},
         {u"Total Cash Payment"_s, [c] { return c->cashPaid(); }},
         {u"Total Payment From Bank"_s, [c] { return c->bankPaid(); }},
         {u"Total Cash Balance (as on) "_s, [] { return balanceOf(u"Cash-in-hand"_s); }},
         {u"Total Bank Balance (as on)"_s, [] { return balanceOf(u"Bank Accounts"_s); }}},
        {&c->cashCollected, &c->bankCollected, &c->cashPaid, &c->bankPaid, paymentAccounts()});
    auto *management = lines({{u"Expected Payable"_s, [c] { return c->expectedPayable(); }},
                              {u"Expected Receivable"_s, [c] { return c->expectedReceivable(); }}},
                             {&c->expectedPayable, &c->expectedReceivable});

    // The sections that hide when they have nothing.
    // From the top lists down the page lies below the fold: what those sections hold is made
    // right after the first frame.
    const auto later = [](DeferredWidget::Factory make) { return new DeferredWidget(make); };
    auto *expenses = ui::widget(ui::column({heading(u"Expenses"_s), inCard(later([c] {
                                                auto *pie = new PieChartDashboard(c);
                                                pie->setMinimumHeight(260);
                                                return pie;
                                            }))}));
    expenses->setVisible(!c->expenseLines().isEmpty());
    QObject::connect(&c->expenseLines, &RxBase::changed, expenses,
                     [expenses, c] { expenses->setVisible(!c->expenseLines().isEmpty()); });
    auto *recentList = ui::scrolling(later([c] { return recentSalesList(c); }));
    recentList->setFixedHeight(std::max(200, (window() ? window()->height() : 900) / 3));
    auto *recent = ui::widget(
        ui::column({heading(u"Recent Sales"_s, makeViewAllButton(&openSalesList)), recentList}));
    recent->setObjectName(u"recentSection"_s);
    const auto showRecent = [recent, c] { recent->setVisible(!c->sales().isEmpty()); };
    if (const RxBase *salesList = c->salesList())
        QObject::connect(salesList, &RxBase::changed, recent, showRecent);
    showRecent();

    auto *content = ui::widget(
        ui::column({header, heading(u"Quick Access"_s), new DashboardQuickAccessOptionsWidget(true),
                    heading(u"Revenue Inflow"_s, new RefreshButton([c] { c->getDashboardData(); })),
                    inflow, heading(u"Revenue Management"_s), management,
                    heading(u"Top Customers"_s), inCard(later([c] { return topCustomers(c); })),
                    heading(u"Top Products"_s), inCard(later([c] { return topProducts(c); })),
                    expenses, recent, heading(u"Sale (Last 7 Days)"_s),
                    madeInPlace([c](QWidget *place) { return new SalesLineGraph(c, true, place); }),
                    ui::stretch()},
                   ui::space::normal),
        QMargins(12, 12, 12, 12));
    failureBarWhenFailed(c, content);
    setPage(this, content);
    BusyOverlay::follow(this, c->isLoading);
}

QWidget *makeDashboardGreeting()
{
    auto *pageWidget = new QWidget;
    pageWidget->setObjectName(u"dashboardGreeting"_s);
    setPageSurface(pageWidget);
    const SessionState *session = SessionState::instance();
    const QString name = session ? session->user().name.value_or(QString()) : QString();
    const QString business = session ? session->business().name.value_or(QString()) : QString();
    const QColor accent = AvatharHelper::getRandomColor();
    QFrame *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    frame->setFixedWidth(440);
    auto *person = new SvgPicture(u":/assets/icons/person.svg"_s, QSize(20, 20));
    person->setTint([accent] { return accent; });
    auto *quick = new DashboardQuickAccessOptionsWidget(false);
    quick->setFixedWidth(400);
    ui::setLayout(
        frame,
        ui::column(
            {shownText(u"👋"_s, 48, 400, {}, {}, Qt::AlignCenter),
             ui::row({ui::stretch(), person, shownText(u"Hello "_s, 20, 600, {}, u"hello"_s),
                      shownText(name + u'!', 20, 600, accent, u"helloName"_s), ui::stretch()},
                     4),
             shownText(u"Welcome Back To "_s + business, 15, 500, {}, u"welcome"_s,
                       Qt::AlignCenter),
             shownText(u"Your Gateway to Essential Operations"_s, 12, 400,
                       ThemeHelper::roles().muted, u"gateway"_s, Qt::AlignCenter),
             ui::aligned(quick, Qt::AlignHCenter)},
            ui::space::normal),
        QMargins(20, 20, 20, 20));
    ui::setLayout(pageWidget,
                  ui::column({ui::stretch(), ui::aligned(frame, Qt::AlignHCenter), ui::stretch()}));
    return pageWidget;
}
