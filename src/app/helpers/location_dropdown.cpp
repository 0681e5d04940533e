#include "app/helpers/location_dropdown.h"

#include "app/helpers/layout_support.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"

#include <QPainter>

using namespace Qt::StringLiterals;

LocationDropDown::LocationDropDown(std::function<void(const LocationModel &)> onChanged,
                                   Colours colours, bool border, QWidget *parent)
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

QString LocationDropDown::hint()
{
    return u"Select your location"_s;
}

void LocationDropDown::setLocations(const QList<LocationModel> &locations)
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

void LocationDropDown::setSelected(const std::optional<LocationModel> &selected)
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

QSize LocationDropDown::sizeHint() const
{
    return {200, 40};
}

void LocationDropDown::paintEvent(QPaintEvent *)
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

namespace {

QList<LocationModel> idDropDownLocations()
{
    const SessionState *session = SessionState::instance();
    if (!session)
        return {};
    return session->business().locations.value_or(QList<LocationModel>{});
}

bool idDropDownHasList()
{
    const SessionState *session = SessionState::instance();
    return session && session->business().locations.has_value();
}

} // namespace

LocationIdDropDown::LocationIdDropDown(OnChanged onChanged, QString value, Options options,
                                       QWidget *parent)
    : CustomDropDownList(LocationDropDown::hint(), {}, std::move(onChanged), std::move(options),
                         parent)
{
    rebuild();
    setValue(value);
    if (SessionState *session = SessionState::instance())
        connect(&session->business, &RxBase::changed, this, [this] { rebuild(); });
}

void LocationIdDropDown::rebuild()
{
    const QString chosen = value();
    QList<DropDownItem> items;
    for (const LocationModel &location : idDropDownLocations())
        items.append({location.id.value_or(QString()), location.name.value_or(QString())});
    setItems(items);
    setEnabled(idDropDownHasList());
    setValue(chosen);
}
