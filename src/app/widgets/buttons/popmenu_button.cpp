#include "app/widgets/buttons/popmenu_button.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The drop-down arrow of the face, in the face's green.
class Arrow : public QWidget
{
public:
    explicit Arrow(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(20, 20);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(ThemeTone::actionMenu));
        painter.drawPolygon(QPolygonF{{6, 8}, {14, 8}, {10, 13}});
    }
};

} // namespace

CustomPopMenuButton::CustomPopMenuButton(const QString &title, const QStringList &items,
                                         QList<std::function<void()>> actions, QWidget *parent)
    : QWidget(parent)
    , m_items(items)
    , m_actions(std::move(actions))
    , m_menu(new QMenu(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip({});
    setContentsMargins(3, 3, 3, 3);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(5);
    CustomText::Style style = CustomText::style(13, 400, Qt::AlignLeft | Qt::AlignVCenter, 1);
    style.color = QColor::fromRgba(ThemeTone::actionMenu);
    row->addWidget(new CustomText(title, style, this), 1);
    row->addWidget(new Arrow(this));
    setEntries(items, std::move(m_actions));
    connect(m_menu, &QMenu::triggered, this, [this](QAction *action) {
        const int index = action->data().toInt();
        // A caller that passes fewer actions than items gets nothing for the extra items.
        if (index >= 0 && index < m_actions.size() && m_actions.at(index))
            m_actions.at(index)();
    });
}

void CustomPopMenuButton::setEntries(const QStringList &items, QList<std::function<void()>> actions)
{
    m_items = items;
    m_actions = std::move(actions);
    m_menu->clear();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        QAction *action = m_menu->addAction(m_items.at(i));
        action->setData(int(i));
    }
}

void CustomPopMenuButton::openMenu()
{
    m_menu->popup(mapToGlobal(QPoint(-10, 50)));
}

void CustomPopMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.fillPath(path, ThemeHelper::roles().raised);
    if (hasFocus())
        painter.fillPath(path, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2));
    painter.setPen(QPen(QColor::fromRgba(ThemeTone::actionMenu), 1));
    painter.drawPath(path);
}

void CustomPopMenuButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CustomPopMenuButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openMenu();
}

void CustomPopMenuButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        openMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}
