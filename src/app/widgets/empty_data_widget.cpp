#include "app/widgets/empty_data_widget.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int pictureDrop = 30;

} // namespace

EmptyDataWidget::EmptyDataWidget(const QString &imagePath, QWidget *parent)
    : QWidget(parent)
    , m_backdrop(new SvgPicture(u":/assets/svg/circle_subtract.svg"_s, {}, this))
    , m_picture(new SvgPicture(imagePath, {}, this))
{
    m_backdrop->setTint([] {
        QColor c = ThemeHelper::primaryColor();
        c.setAlphaF(c.alphaF() * 0.1);
        return c;
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize EmptyDataWidget::sizeHint() const
{
    const QSize back = m_backdrop->sizeHint();
    const QSize front = m_picture->sizeHint() + QSize(0, pictureDrop);
    return back.expandedTo(front);
}

void EmptyDataWidget::resizeEvent(QResizeEvent *)
{
    const QPoint centre = rect().center();
    QRect back(QPoint(), m_backdrop->size());
    back.moveCenter(centre);
    m_backdrop->move(back.topLeft());
    // The picture and the space above it are centred together.
    QRect front(QPoint(), m_picture->size() + QSize(0, pictureDrop));
    front.moveCenter(centre);
    m_picture->move(front.left(), front.top() + pictureDrop);
}
