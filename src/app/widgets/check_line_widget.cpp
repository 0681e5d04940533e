#include "app/widgets/check_line_widget.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// One choice of the line: its picture and text in a box, outlined while it is the line's value.
class CheckOption : public QAbstractButton
{
public:
    CheckOption(const QString &text, const QString &icon, QColor (*tint)(), bool outlined,
                QSize size)
        : m_outlined(outlined)
    {
        setObjectName(u"checkOption"_s);
        setText(text);
        setAccessibleName(text);
        setFixedSize(size);
        setCursor(Qt::PointingHandCursor);
        auto *picture = new SvgPicture(icon, QSize(22, 22));
        picture->setTint(tint);
        auto *label = new CustomText(text, CustomText::style(13, 500, Qt::AlignLeft, 1));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::setLayout(this, ui::row({picture, label, ui::stretch()}, 6), {8, 4, 8, 4});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        painter.fillPath(path, ThemeHelper::roles().raised);
        painter.setPen(QPen(m_outlined ? ThemeHelper::roles().primary : Qt::transparent, 1.5));
        painter.drawPath(path);
    }

private:
    bool m_outlined;
};

QColor successTint()
{
    return ThemeHelper::roles().success;
}
QColor dangerTint()
{
    return ThemeHelper::roles().danger;
}
QColor mutedTint()
{
    return ThemeHelper::roles().muted;
}

} // namespace

CheckLineWidget::CheckLineWidget(QString title, int index, std::optional<bool> value,
                                 OnChange onChange, bool small, QWidget *parent)
    : QWidget(parent)
    , m_outlined(!value   ? 2
                 : *value ? 0
                          : 1)
{
    setObjectName(u"checkLine"_s);
    auto *caption = new CustomText(title, CustomText::style(13, 500, Qt::AlignLeft, 1));
    caption->setObjectName(u"checkLineTitle"_s);
    const QSize size = small ? QSize(90, 40) : QSize(120, 50);
    struct Choice
    {
        QString text;
        QString icon;
        QColor (*tint)();
        std::optional<bool> value;
    };
    const Choice choices[] = {
        {u"Yes"_s, u":/assets/icons/verified.svg"_s, &successTint, true},
        {u"No"_s, u":/assets/icons/close.svg"_s, &dangerTint, false},
        {u"N/A"_s, u":/assets/svg/circle_subtract.svg"_s, &mutedTint, std::nullopt},
    };
    auto *options = ui::row({}, 8);
    for (int i = 0; i < 3; ++i) {
        auto *option = new CheckOption(choices[i].text, choices[i].icon, choices[i].tint,
                                       i == m_outlined, size);
        const std::optional<bool> chosen = choices[i].value;
        connect(option, &QAbstractButton::clicked, this, [onChange, index, chosen] {
            if (onChange)
                onChange(index, chosen);
        });
        m_options.append(option);
        options->addWidget(option);
    }
    options->addStretch(1);
    ui::setLayout(this, ui::column({caption, options}, 6), {0, 4, 0, 4});
}

QAbstractButton *CheckLineWidget::option(int at) const
{
    return m_options.value(at);
}

int CheckLineWidget::outlined() const
{
    return m_outlined;
}
