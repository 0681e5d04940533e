#include "app/widgets/pagination_widget_v2.h"

#include "app/core/toast_center.h"
#include "app/data/api/paged_list.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/input_decoration.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const auto ellipsisText = u"•••"_s;
constexpr int longPressMs = 500;
constexpr int buttonHeight = 27;

// The bar's one kind of button; kept in one place so that the shared buttons can replace it.
QPushButton *makePagerButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    setThemeRole(button, u"pageButton"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QColor perPageFill()
{
    return ThemeHelper::isDark() ? ThemeHelper::colors().page(true).bgColor : QColor(Qt::white);
}

// Fills the per-page list afresh when the theme changes under an open list: a light fill kept
// into the dark theme leaves its light text unreadable on white.
class PerPageFillFollower : public QObject
{
public:
    explicit PerPageFillFollower(CustomDropDownList *list)
        : QObject(list)
        , m_list(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Asked once the change is done: the theme in force answers, not the one going.
        if (watched == m_list &&
            (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
            QMetaObject::invokeMethod(this, &PerPageFillFollower::refill, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

    void refill()
    {
        InputDecoration decoration = m_list->box()->decoration();
        if (decoration.options.fillColor == perPageFill())
            return;
        decoration.options.fillColor = perPageFill();
        m_list->box()->setDecoration(std::move(decoration));
    }

private:
    CustomDropDownList *m_list;
};

// The per-page list: the kit's dropdown list, filled white in light mode and with the page's
// colour in dark mode.
CustomDropDownList *makePerPageDropDown(QWidget *parent)
{
    QList<DropDownItem> items;
    for (const QString &choice : PaginationWidgetV2::limitChoices())
        items.append({choice, choice});
    CustomDropDownList::Options options;
    options.fillColor = perPageFill();
    options.vPadding = 4;
    auto *list = new CustomDropDownList(QString(), items, {}, options, parent);
    // As narrow as the bar wants it: "1000" still fits.
    list->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->comboBox()->setMinimumContentsLength(1);
    new PerPageFillFollower(list);
    return list;
}

// The arrow of the previous or next button, 20 px: a chevron in the primary colour at half
// opacity (grey in dark mode).
QIcon arrowIcon(bool next)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(QSize(20, 20) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = ThemeHelper::isDark()
                              ? QColor::fromRgba(ThemeTone::hint)
                              : ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.5);
    QPen pen(colour, 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const qreal tip = next ? 12.5 : 7.5;
    const qreal back = next ? 7.5 : 12.5;
    painter.drawPolyline(QPolygonF{{back, 5}, {tip, 10}, {back, 15}});
    painter.end();
    return QIcon(pixmap);
}

// A tap runs `tap`; holding the button for half a second runs `hold` instead.
void onTapOrLongPress(QPushButton *button, std::function<void()> tap, std::function<void()> hold)
{
    auto *timer = new QTimer(button);
    timer->setSingleShot(true);
    timer->setInterval(longPressMs);
    auto held = std::make_shared<bool>(false);
    QObject::connect(button, &QPushButton::pressed, timer, [timer, held] {
        *held = false;
        timer->start();
    });
    QObject::connect(timer, &QTimer::timeout, button, [held, hold] {
        *held = true;
        hold();
    });
    QObject::connect(button, &QPushButton::released, timer, &QTimer::stop);
    QObject::connect(button, &QPushButton::clicked, button, [held, tap] {
        if (!*held)
            tap();
        *held = false;
    });
}

// "Showing 1 to 25 of 137 results", its numbers in a heavier weight, drawn as runs of two
// fonts. As rich text the label made a text document for every page shown and laid it out again
// for each size asked of it: a tenth of the frame that shows a list's page.
class DetailsLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // The runs in order, every second one (the numbers) heavier.
    void setRuns(QStringList runs)
    {
        if (runs == m_runs)
            return;
        m_runs = std::move(runs);
        m_measured = false;
        // The plain text, for whatever reads the label.
        setText(m_runs.join(QString()));
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        measure();
        return m_size;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_measured = false;
        QLabel::changeEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        measure();
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        const QFontMetricsF metrics(font());
        const qreal baseline =
            area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
        qreal x = area.left();
        for (qsizetype i = 0; i < m_runs.size(); ++i) {
            painter.setFont(i % 2 ? m_heavy : font());
            painter.drawText(QPointF(x, baseline), m_runs[i]);
            x += m_widths[i];
        }
    }

private:
    void measure() const
    {
        if (m_measured)
            return;
        m_heavy = font();
        m_heavy.setWeight(QFont::Medium);
        const QFontMetricsF plain(font());
        const QFontMetricsF heavy(m_heavy);
        m_widths.clear();
        qreal width = 0;
        for (qsizetype i = 0; i < m_runs.size(); ++i) {
            m_widths.append((i % 2 ? heavy : plain).horizontalAdvance(m_runs[i]));
            width += m_widths.last();
        }
        const QMargins margins = contentsMargins();
        m_size = QSize(int(std::ceil(width)) + margins.left() + margins.right(),
                       int(std::ceil(std::max(plain.height(), heavy.height()))) + margins.top() +
                           margins.bottom());
        m_measured = true;
    }

    QStringList m_runs;
    mutable QFont m_heavy;
    mutable QList<qreal> m_widths;
    mutable QSize m_size;
    mutable bool m_measured = false;
};

} // namespace

PageSlot getPageNumberButton(int i, int n, int c)
{
    if (n <= 6)
        return PageSlot::number;
    if (c < 0)
        return PageSlot::none;
    if ((c == 0 && i <= 2) || (i >= c - 1 && i <= c + 1) || i >= n - 3)
        return PageSlot::number;
    if (i == (n + 1) / 2 && i != c)
        return PageSlot::ellipsis;
    return PageSlot::none;
}

PaginationWidgetV2::PaginationWidgetV2(QWidget *parent)
    : QFrame(parent)
{
    m_perPageList = makePerPageDropDown(this);
    m_perPage = m_perPageList->comboBox();
    m_details = new DetailsLabel(this);
    m_details->setTextFormat(Qt::PlainText);
    m_page = new QLabel(this);
    setThemeRole(m_page, u"caption"_s);
    m_limitCaption = new QLabel(u"Limit: "_s, this);
    setThemeRole(m_limitCaption, u"caption"_s);
    m_previous = makePagerButton(QString(), this);
    m_next = makePagerButton(QString(), this);
    for (QPushButton *arrow : {m_previous, m_next})
        arrow->setIconSize(QSize(20, 20));
    m_previous->setAccessibleName(u"Previous page"_s);
    m_next->setAccessibleName(u"Next page"_s);
    onTapOrLongPress(
        m_previous, [this] { previousPage(); }, [this] { firstPage(); });
    onTapOrLongPress(
        m_next, [this] { nextPage(); }, [this] { lastPage(); });
    connect(m_perPage, &QComboBox::activated, this, [this](int index) {
        const QString choice = m_perPage->itemText(index);
        if (choice == u"All")
            Q_EMIT pageChange(0, int(m_values.totalDocs));
        else
            Q_EMIT pageChange(0, choice.toInt());
    });
    setAttachedToTable(false);
    rebuild();
}

QStringList PaginationWidgetV2::limitChoices()
{
    return {u"25"_s, u"50"_s, u"100"_s, u"200"_s, u"500"_s, u"1000"_s, u"All"_s};
}

void PaginationWidgetV2::setValues(const Values &values)
{
    m_values = values;
    rebuild();
}

PaginationWidgetV2::Values PaginationWidgetV2::valuesOf(const api::PagedListBase &list)
{
    return {.from = int(list.from()),
            .to = int(list.to()),
            .totalDocs = list.totalDocs(),
            .currentPage = int(list.pageNo()),
            .limit = list.showsAll() ? u"All"_s : QString::number(list.limit()),
            .totalPages = int(list.totalPages())};
}

void PaginationWidgetV2::follow(api::PagedListBase *list,
                                std::function<void(int page, int size)> asks)
{
    connect(list, &RxBase::changed, this, [this, list] { setValues(valuesOf(*list)); });
    connect(this, &PaginationWidgetV2::pageChange, list,
            [this, list, asks = std::move(asks)](int page, int size) {
                const int limit = m_perPage->currentText() == u"All" ? 0 : size;
                if (asks)
                    asks(page, limit);
                else
                    list->goTo(page, limit);
            });
    setValues(valuesOf(*list));
}

void PaginationWidgetV2::setAttachedToTable(bool attached)
{
    m_attached = attached;
    setThemeRole(this, attached ? u"gridFooter"_s : QString());
}

int PaginationWidgetV2::pageSize() const
{
    return m_values.limit.toInt();
}

void PaginationWidgetV2::previousPage()
{
    if (m_values.currentPage > 0)
        Q_EMIT pageChange(m_values.currentPage - 1, pageSize());
}

void PaginationWidgetV2::nextPage()
{
    // No pages at all: there is nowhere to go.
    if (m_values.totalPages <= 0)
        return;
    if (m_values.currentPage + 1 >= m_values.totalPages) {
        snackbarV2(AlertType::warning, u"Maximum page limit reached"_s);
        return;
    }
    Q_EMIT pageChange(m_values.currentPage + 1, pageSize());
}

void PaginationWidgetV2::firstPage()
{
    if (m_values.totalPages > 0)
        Q_EMIT pageChange(0, pageSize());
}

void PaginationWidgetV2::lastPage()
{
    if (m_values.totalPages > 0)
        Q_EMIT pageChange(m_values.totalPages - 1, pageSize());
}

QString PaginationWidgetV2::detailsText() const
{
    return u"Showing %1 to %2 of %3 results"_s.arg(m_values.from)
        .arg(m_values.to)
        .arg(m_values.totalDocs);
}

QString PaginationWidgetV2::pageText() const
{
    // An empty list still shows its one (empty) page: the server counts it as no pages at all,
    // which would read "Page 1 of 0".
    return u"Page %1 of %2"_s.arg(m_values.currentPage + 1).arg(std::max(m_values.totalPages, 1));
}

QStringList PaginationWidgetV2::pageLabels() const
{
    QStringList labels;
    for (const QPushButton *button : m_pageButtons)
        labels.append(button->text());
    return labels;
}

QPushButton *PaginationWidgetV2::pageButton(int page) const
{
    const QString label = QString::number(page + 1);
    for (QPushButton *button : m_pageButtons) {
        if (button->text() == label)
            return button;
    }
    return nullptr;
}

bool PaginationWidgetV2::smallLayout() const
{
    return window()->width() < smallScreenWidth;
}

void PaginationWidgetV2::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The small layout's buttons take a share of the window's width.
    if (smallLayout() != m_builtSmall || (m_builtSmall && window()->width() != m_builtWidth))
        rebuild();
}

void PaginationWidgetV2::rebuild()
{
    const Values &v = m_values;
    const bool small = smallLayout();
    // The bar is laid out once for each kind of window; new values change only what they
    // change (a page turned renamed a button or two, but made every control, and so repainted
    // the whole bar, again).
    if (!m_numbers || small != m_builtSmall)
        placeControls(small);
    m_builtSmall = small;
    m_builtWidth = window()->width();
    // The list shows the choice equal to the limit, "All" for any other limit.
    const qsizetype choice = limitChoices().indexOf(v.limit);
    m_perPage->setCurrentIndex(int(choice >= 0 ? choice : limitChoices().size() - 1));
    static_cast<DetailsLabel *>(m_details)->setRuns({u"Showing "_s, QString::number(v.from),
                                                     u" to "_s, QString::number(v.to), u" of "_s,
                                                     QString::number(v.totalDocs), u" results"_s});
    m_page->setText(pageText());

    // The arrows are drawn again only for a new look.
    const QRgb arrowColour =
        ThemeHelper::isDark() ? ThemeTone::hint
                              : ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.5).rgba();
    if (!m_arrowsDrawn || arrowColour != m_arrowColour) {
        m_previous->setIcon(arrowIcon(false));
        m_next->setIcon(arrowIcon(true));
        m_arrowColour = arrowColour;
        m_arrowsDrawn = true;
    }
    // On the small screen the buttons take a share of the window's width.
    const auto share = [this](qreal part) { return int(std::lround(window()->width() * part)); };
    for (QPushButton *arrow : {m_previous, m_next})
        arrow->setFixedSize(small ? share(0.1) : 40, buttonHeight);
    m_perPageList->setFixedSize(small ? 80 : 70, buttonHeight);

    // The buttons between the arrows: a page's number, or the ellipsis (-1).
    QList<int> slots;
    if (small) {
        if (v.totalPages > 0)
            slots.append(v.currentPage);
    } else {
        for (int i = 0; i < v.totalPages; ++i) {
            switch (getPageNumberButton(i, v.totalPages, v.currentPage)) {
            case PageSlot::number: slots.append(i); break;
            case PageSlot::ellipsis: slots.append(-1); break;
            case PageSlot::none: break;
            }
        }
    }
    for (qsizetype at = 0; at < slots.size(); ++at) {
        const int page = slots[at];
        const bool ellipsis = page < 0;
        const QString label = ellipsis ? ellipsisText : QString::number(page + 1);
        const QString variant = ellipsis                ? u"ellipsis"_s
                                : page == v.currentPage ? u"current"_s
                                                        : QString();
        QPushButton *button = at < m_pageButtons.size() ? m_pageButtons[at] : nullptr;
        if (button && (button->text() == ellipsisText) != ellipsis) {
            dropPageButton(button);
            m_pageButtons.removeAt(at);
            button = nullptr;
        }
        if (!button) {
            button = makePagerButton(label, this);
            if (ellipsis) {
                button->setFocusPolicy(Qt::NoFocus);
            } else {
                connect(button, &QPushButton::clicked, this, [this, button] {
                    Q_EMIT pageChange(button->property("page").toInt(), pageSize());
                });
            }
            m_pageButtons.insert(at, button);
            // After the previous arrow and the buttons before it.
            m_numbers->insertWidget(int(at) + 1, button);
        }
        button->setProperty("page", page);
        button->setText(label);
        if (button->property("themeVariant").toString() != variant) {
            button->setProperty("themeVariant", variant.isEmpty() ? QVariant() : variant);
            // The sheet's rules are taken when a widget is polished.
            if (button->testAttribute(Qt::WA_WState_Polished)) {
                button->style()->unpolish(button);
                button->style()->polish(button);
                button->update();
            }
        }
        if (ellipsis)
            button->setFixedSize(small ? share(0.07) : 50, buttonHeight);
        else
            button->setFixedSize(small ? share(0.1) : 40 + 4 * int(label.size()), buttonHeight);
    }
    while (m_pageButtons.size() > slots.size())
        dropPageButton(m_pageButtons.takeLast());
}

// A button may be the sender of the click that led here: it goes after the event.
void PaginationWidgetV2::dropPageButton(QPushButton *button)
{
    button->hide();
    if (m_numbers)
        m_numbers->removeWidget(button);
    button->deleteLater();
}

void PaginationWidgetV2::placeControls(bool small)
{
    delete layout();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(m_previous);
    for (QPushButton *button : std::as_const(m_pageButtons))
        buttons->addWidget(button);
    buttons->addWidget(m_next);
    m_numbers = buttons;
    auto *details = new QVBoxLayout;
    details->setSpacing(2);
    details->addWidget(m_details, 0, small ? Qt::AlignHCenter : Qt::AlignLeft);
    details->addWidget(m_page, 0, small ? Qt::AlignHCenter : Qt::AlignLeft);
    if (small) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(10, 3, 10, 3);
        column->addLayout(details);
        auto *row = new QHBoxLayout;
        m_limitCaption->show();
        row->addWidget(m_limitCaption);
        row->addWidget(m_perPageList);
        row->addStretch(1);
        row->addLayout(buttons);
        column->addLayout(row);
        setFixedHeight(80);
    } else {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 5, 10, 5);
        m_limitCaption->hide();
        row->addWidget(m_perPageList);
        row->addStretch(1);
        row->addLayout(details);
        row->addStretch(1);
        row->addLayout(buttons);
        setFixedHeight(45);
    }
}
