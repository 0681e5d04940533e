#include "app/widgets/form_child_with_title.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The caption's icon: a glyph of the given size, tinted when a colour is given, centred in a
// circle of the background colour that leaves the padding around it.
class IconInCircle : public QWidget
{
public:
    IconInCircle(const FormChildWithTitleOptions &o, QWidget *parent)
        : QWidget(parent)
        , m_icon(o.icon)
        , m_size(o.iconSize.value_or(24))
        , m_colour(o.iconColor)
        , m_circle(o.bgColor)
    {
        const int side = m_size + 2 * int(std::lround(o.iconPadding));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_circle.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_circle);
            painter.drawEllipse(rect());
        }
        QPixmap glyph = m_icon.pixmap(QSize(m_size, m_size), devicePixelRatioF());
        if (m_colour.isValid()) {
            QPainter tint(&glyph);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(glyph.rect(), m_colour);
        }
        const QRect at((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
        painter.drawPixmap(at, glyph);
    }

private:
    QIcon m_icon;
    int m_size;
    QColor m_colour;
    QColor m_circle;
};

} // namespace

FormChildWithTitle::FormChildWithTitle(QWidget *field, const QString &title, bool isRequired,
                                       QWidget *parent)
    : FormChildWithTitle(
          field, title,
          [isRequired] {
              Options o;
              o.isRequired = isRequired;
              return o;
          }(),
          parent)
{}

FormChildWithTitle::FormChildWithTitle(QWidget *field, const QString &title, const Options &options,
                                       QWidget *parent)
    : QWidget(parent)
    , m_required(options.isRequired)
    , m_field(field)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_caption = new QWidget(this);
    auto *row = new QHBoxLayout(m_caption);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (!options.icon.isNull()) {
        m_icon = new IconInCircle(options, m_caption);
        row->addWidget(m_icon);
        row->addSpacing(int(std::lround(options.gap)));
    }
    m_title = new CustomText({}, CustomText::style(13, 400, Qt::AlignLeft, 1), this);
    row->addWidget(m_title);
    row->addSpacing(3);
    CustomText::Style star = CustomText::style(13, 500);
    star.color = ThemeHelper::roles().warning;
    m_star = new CustomText(u"*"_s, star, this);
    row->addWidget(m_star);
    row->addStretch();
    column->addWidget(m_caption);
    field->setParent(this);
    column->addWidget(field);
    setFocusProxy(field);
    setTitle(title);
    setRequired(options.isRequired);
}

void FormChildWithTitle::setTitle(const QString &title)
{
    m_titleText = title;
    m_title->setText(shownCaption());
    m_title->setVisible(!title.isEmpty());
    updateCaptionRow();
}

void FormChildWithTitle::setRequired(bool required)
{
    m_required = required;
    m_star->setVisible(required);
    updateCaptionRow();
}

void FormChildWithTitle::updateCaptionRow()
{
    // Without caption, mark and icon the field stands alone, with no room kept above it.
    m_caption->setVisible(!m_titleText.isEmpty() || m_required || m_icon);
}

QString FormChildWithTitle::shownCaption() const
{
    return m_titleText.isEmpty() ? QString() : m_titleText + u':';
}
