#include "app/widgets/selection_chips.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/layout_builder.h"

#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

// The chips are painted, not made of widgets: a business may have many locations, and the
// panel is opened often.
class SelectionChips::Chips : public QWidget
{
public:
    explicit Chips(RxList<MultiSelectItem> &items, QWidget *parent)
        : QWidget(parent)
        , m_items(&items)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        connect(&items, &RxBase::changed, this, [this] {
            updateGeometry();
            update();
        });
    }

    QStringList texts() const
    {
        QStringList out;
        if (m_items) {
            for (const MultiSelectItem &item : m_items->get())
                out.append(item.key);
        }
        return out;
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width).second; }
    QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const BadgeLook look = ThemeHelper::badge(DocumentBadge::location);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QStringList shown = texts();
        const QList<QRect> rects = place(width()).first;
        for (qsizetype i = 0; i < rects.size(); ++i) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(look.fill);
            painter.drawRoundedRect(QRectF(rects[i]), 8, 8);
            painter.setPen(look.text);
            painter.drawText(
                rects[i].adjusted(10, 0, -10, 0), Qt::AlignCenter,
                fontMetrics().elidedText(shown[i], Qt::ElideRight, rects[i].width() - 20));
        }
    }

private:
    // Where each chip stands at `width`, and the height they take.
    std::pair<QList<QRect>, int> place(int width) const
    {
        QList<QRect> rects;
        int x = 0;
        int y = 0;
        for (const QString &text : texts()) {
            const int w = std::min(width, fontMetrics().horizontalAdvance(text) + 20);
            if (x > 0 && x + w > width) {
                x = 0;
                y += chipHeight + spacing;
            }
            rects.append(QRect(x, y, w, chipHeight));
            x += w + spacing;
        }
        return {rects, rects.isEmpty() ? 0 : y + chipHeight};
    }

    QPointer<RxList<MultiSelectItem>> m_items;
};

SelectionChips::SelectionChips(const QString &buttonText, RxList<MultiSelectItem> &items,
                               std::function<void()> choose, QWidget *parent)
    : QWidget(parent)
{
    m_button = new IconButtonV2(
        {.title = buttonText, .icon = u":/assets/icons/plus.svg"_s, .onTap = std::move(choose)});
    m_button->setObjectName(u"selectionButton"_s);
    m_chips = new Chips(items, this);
    m_chips->setObjectName(u"selectionChips"_s);
    ui::setLayout(this, ui::column({ui::aligned(m_button, Qt::AlignLeft), m_chips}, spacing));
}

QStringList SelectionChips::chipTexts() const
{
    return m_chips->texts();
}
