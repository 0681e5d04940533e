#include "app/modules/pos_v2/views/order_options_view.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/customer_dialog.h"
#include "app/modules/pos_v2/views/staff_view.h"
#include "app/modules/pos_v2/views/table_view.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/layout_builder.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// A tab: its title and icon (TitleModel).
struct TitleModel
{
    QString title;
    QString icon;
};

const QList<TitleModel> &tabs()
{
    static const QList<TitleModel> list{
        {u"Table"_s, u"table_bar"_s}, {u"Customer"_s, u"accounts"_s}, {u"Staff"_s, u"staff"_s}};
    return list;
}

constexpr int frameRadius = 8;

// The header row and the frame around the panel: the chosen tab open towards its view, the
// others on a grey fill with a line below, a line between neighbours.
class TabFrame : public QWidget
{
public:
    TabFrame(OrderOptionsView *panel)
        : QWidget(panel)
        , m_panel(panel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles roles = ThemeHelper::roles();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QList<QAbstractButton *> buttons = m_panel->tabButtons();
        painter.setPen(QPen(roles.text, 1));
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QRect r = buttons[i]->geometry();
            if (i > 0)
                painter.drawLine(r.topLeft(), r.bottomLeft());
            if (i != m_panel->selectedIndex())
                painter.drawLine(r.bottomLeft(), r.bottomRight());
        }
        painter.setPen(QPen(roles.primary, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), frameRadius,
                                frameRadius);
    }

private:
    OrderOptionsView *m_panel;
};

} // namespace

OrderOptionsView::OrderOptionsView(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *headers = ui::row({}, 0);
    for (qsizetype i = 0; i < tabs().size(); ++i) {
        IconButtonV2::Options options;
        options.title = tabs()[i].title;
        options.icon = u":/assets/icons/"_s + tabs()[i].icon + u".svg"_s;
        options.showBorder = false;
        options.radius = 0;
        options.verticalPadding = 12;
        const int index = int(i);
        options.onTap = [this, index] { selectTab(index); };
        auto *button = new IconButtonV2(options, this);
        button->setObjectName(u"orderOptionsTab"_s + tabs()[i].title);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        ui::addItems(headers, {ui::Item(button).grow(1)});
        m_buttons.append(button);
    }
    ui::setLayout(this, ui::column({headers, ui::Item(m_scroll).grow(1)}, 0), {1, 1, 1, 1});
    m_frame = new TabFrame(this);
    selectTab(0);
}

void OrderOptionsView::selectTab(int index)
{
    if (index < 0 || index >= m_buttons.size() || index == m_selected || !m_controller)
        return;
    m_selected = index;
    const ThemeRoles roles = ThemeHelper::roles();
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        auto *button = static_cast<IconButtonV2 *>(m_buttons[i]);
        IconButtonV2::Options options = button->options();
        // The light grey of the tabs not chosen; the dark theme's grey fill would carry its
        // white titles unreadably.
        const QColor unchosen = ThemeHelper::isDark() ? roles.canvas : roles.subtle;
        options.bgColor = i == index ? roles.surface : unchosen;
        auto *replacement = new IconButtonV2(options, this);
        replacement->setObjectName(button->objectName());
        replacement->setSizePolicy(button->sizePolicy());
        // replaceWidget hands back the old item, which is ours to delete.
        delete layout()->itemAt(0)->layout()->replaceWidget(button, replacement);
        button->hide();
        button->deleteLater();
        m_buttons[i] = replacement;
    }
    QWidget *view = nullptr;
    switch (index) {
    case 0: view = new TableView(*m_controller); break;
    case 1: view = new CustomerView(*m_controller); break;
    default: view = new StaffView(*m_controller); break;
    }
    auto *holder = ui::widget(ui::column({view}), {10, 10, 10, 10});
    if (QWidget *old = m_scroll->takeWidget())
        old->deleteLater();
    m_scroll->setWidget(holder);
    m_frame->raise();
    m_frame->update();
}

QWidget *OrderOptionsView::currentView() const
{
    QWidget *holder = m_scroll->widget();
    if (!holder || !holder->layout() || holder->layout()->count() == 0)
        return nullptr;
    return holder->layout()->itemAt(0)->widget();
}

void OrderOptionsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frame->setGeometry(rect());
}
