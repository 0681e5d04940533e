#include "app/modules/layout/widgets/location_drop_down.h"

#include "app/helpers/layout_support.h"
#include "app/theme/theme_helper.h"

#include <QPainter>

using namespace Qt::StringLiterals;

SideMenuLocationDropDown::SideMenuLocationDropDown(
    std::function<void(const LocationModel &)> onChanged, Colours colours, bool border,
    QWidget *parent)
    : QComboBox(parent)
    , m_colours(std::move(colours))
    , m_border(border)
{
    setPlaceholderText(hint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this, onChanged = std::move(onChanged)](int i) {
        if (m_filling || i < 0 || i >= m_locations.size() || !onChanged)
            return;
        onChanged(m_locations.at(i));
    });
}

QString SideMenuLocationDropDown::hint()
{
    return u"Select your location"_s;
}

void SideMenuLocationDropDown::setLocations(const QList<LocationModel> &locations)
{
    m_filling = true;
    const QString current = currentIndex() >= 0 && currentIndex() < m_locations.size()
                                ? m_locations.at(currentIndex()).id.value_or(QString())
                                : QString();
    m_locations = locations;
    clear();
    for (const LocationModel &location : locations)
        addItem(location.name.value_or(QString()));
    setCurrentIndex(-1);
    for (qsizetype i = 0; i < locations.size(); ++i) {
        if (!current.isEmpty() && locations.at(i).id == current)
            setCurrentIndex(int(i));
    }
    m_filling = false;
}

void SideMenuLocationDropDown::setSelected(const std::optional<LocationModel> &selected)
{
    m_filling = true;
    int index = -1;
    if (selected && selected->id) {
        for (qsizetype i = 0; i < m_locations.size(); ++i) {
            if (m_locations.at(i).id == selected->id)
                index = int(i);
        }
    }
    setCurrentIndex(index);
    m_filling = false;
}

QSize SideMenuLocationDropDown::sizeHint() const
{
    return {200, 40};
}

void SideMenuLocationDropDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(m_border ? QPen(ThemeHelper::borderColor(), 1) : QPen(Qt::NoPen));
    p.setBrush(m_colours.fill ? m_colours.fill() : ThemeHelper::roles().surface);
    p.drawRoundedRect(box, 10, 10);

    const QColor text = m_colours.textColour ? m_colours.textColour() : ThemeHelper::textColor();
    const bool chosen = currentIndex() >= 0;
    QFont font = this->font();
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(chosen && m_colours.nameColour ? m_colours.nameColour() : text);
    const QRect textBox = rect().adjusted(12, 0, -34, 0);
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(chosen ? currentText() : hint(), Qt::ElideRight,
                                          textBox.width()));
    QColor arrow = text;
    arrow.setAlphaF(0.5);
    p.drawPixmap(QPointF(width() - 28, (height() - 18) / 2.0),
                 layout_support::icon(u"chevron_down"_s, arrow, 18, this));
}
