#include "app/widgets/module_bottom_bar.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

class DestinationButton : public QAbstractButton
{
public:
    explicit DestinationButton(const ModuleBottomBar::Destination &destination)
        : m_icon(destination.icon)
    {
        setText(destination.title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(ModuleBottomBar::barHeight);
    }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool on = isSelected();
        const QRectF pill(width() / 2.0 - 30, 8, 60, 30);
        if (on || hasFocus()) {
            QPainterPath path;
            path.addRoundedRect(pill, 15, 15);
            painter.fillPath(path, on ? ThemeHelper::getSelectedIconBgColor()
                                      : ThemeHelper::getUnSelectedIconBgColor());
        }
        const QColor iconColour =
            on ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor();
        const qreal dpr = devicePixelRatioF();
        const QImage icon = SvgPicture::renderAsset(m_icon, QSizeF(22, 22), dpr, iconColour);
        painter.drawImage(QRectF(pill.center().x() - 11, pill.center().y() - 11, 22, 22), icon);
        QFont font = this->font();
        font.setPixelSize(12);
        font.setWeight(on ? QFont::DemiBold : QFont::Normal);
        painter.setFont(font);
        painter.setPen(on ? ThemeHelper::getSelectedTitleColor()
                          : ThemeHelper::getUnSelectedTitleColor());
        painter.drawText(QRectF(0, pill.bottom() + 2, width(), 20), Qt::AlignCenter, text());
    }

private:
    QString m_icon;
    bool m_selected = false;
};

} // namespace

ModuleBottomBar::ModuleBottomBar(QList<Destination> destinations, std::function<void(int)> onTap,
                                 QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"moduleBottomBar"_s);
    setFixedHeight(barHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (qsizetype i = 0; i < destinations.size(); ++i) {
        auto *button = new DestinationButton(destinations.at(i));
        button->setObjectName(u"bottomBar:"_s + destinations.at(i).title);
        connect(button, &QAbstractButton::clicked, this, [onTap, i] {
            if (onTap)
                onTap(int(i));
        });
        row->addWidget(button);
        m_buttons.append(button);
    }
    setSelected(0);
}

void ModuleBottomBar::setSelected(int index)
{
    m_selected = index;
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        static_cast<DestinationButton *>(m_buttons.at(i))->setSelected(i == index);
}

void ModuleBottomBar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), ThemeHelper::getNavBarBgColor());
}
