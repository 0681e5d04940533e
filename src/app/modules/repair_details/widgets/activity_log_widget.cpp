#include "app/modules/repair_details/widgets/activity_log_widget.h"

#include "app/helpers/custom_media_widget.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

CustomText *line(const QString &value, int size, int weight, QColor colour = {},
                 const QString &name = {}, int maxLines = 0)
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, maxLines);
    style.color = colour;
    auto *t = new CustomText(value, style);
    if (!name.isEmpty())
        t->setObjectName(name);
    return t;
}

QString stamp(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid()
               ? QLocale::c().toString(date->dateTime().toLocalTime(), u"dd-MM-yyyy hh:mm AP"_s)
               : QString();
}

QString since(const std::optional<DateTimeValue> &date)
{
    return date && date->isValid() ? getDateTimeDuration(date->dateTime()) : QString();
}

// A day's heading: a line shading in, the day, a line shading out.
QWidget *dayHeading(const QString &day)
{
    auto *row = new QWidget;
    row->setObjectName(u"logDay"_s);
    auto *left = ui::roundedFill([] { return ThemeHelper::roles().primaryTint40; }, 1);
    left->setFixedHeight(2);
    auto *right = ui::roundedFill([] { return ThemeHelper::roles().primaryTint40; }, 1);
    right->setFixedHeight(2);
    auto *layout = ui::row({});
    layout->addWidget(left, 1, Qt::AlignVCenter);
    layout->addWidget(line(day, 12, 500, ThemeHelper::roles().primary, u"logDayText"_s));
    layout->addWidget(right, 1, Qt::AlignVCenter);
    ui::setLayout(row, layout);
    return row;
}

QToolButton *editButton(const QString &name, std::function<void()> onTap)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(u"Edit"_s);
    button->setToolTip(u"Edit"_s);
    button->setAutoRaise(true);
    button->setFixedSize(50, 50);
    button->setIcon(QIcon(QPixmap::fromImage(SvgPicture::renderAsset(
        u":/assets/icons/edit.svg"_s, QSizeF(18, 18), 2, ThemeHelper::roles().primary))));
    button->setEnabled(bool(onTap));
    if (onTap)
        QObject::connect(button, &QToolButton::clicked, button, [onTap] { onTap(); });
    return button;
}

// A place in an entry's layout that the entry paints itself: the avatar and the rules of an
// entry have no text, focus or click of their own, and as widgets they were a fifth of a settled
// sheet's widgets, each hidden, polished and deleted with every reload. The place is sized and
// placed as the widget was (fixed, or one pixel high across), so the entry looks the same.
class PaintedPlace : public QLayoutItem
{
public:
    using Paint = std::function<void(QPainter &, const QRect &)>;
    PaintedPlace(QSize least, QSize most, Paint paint, Qt::Alignment alignment = {})
        : QLayoutItem(alignment)
        , m_least(least)
        , m_most(most)
        , m_paint(std::move(paint))
    {}

    QSize sizeHint() const override { return m_least; }
    QSize minimumSize() const override { return m_least; }
    QSize maximumSize() const override { return m_most; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return m_rect; }
    // As a widget's layout item places its widget: no larger than the most it takes, and kept
    // to its own size on the sides it is aligned to.
    void setGeometry(const QRect &r) override
    {
        QSize s = r.size().boundedTo(m_most);
        const Qt::Alignment a = alignment();
        if (a & Qt::AlignHorizontal_Mask)
            s.setWidth(qMin(s.width(), m_least.width()));
        if (a & Qt::AlignVertical_Mask)
            s.setHeight(qMin(s.height(), m_least.height()));
        // Centred where not aligned to a side, as a widget is in a room larger than it takes.
        int x = r.x();
        int y = r.y();
        if (a & Qt::AlignRight)
            x += r.width() - s.width();
        else if (!(a & Qt::AlignLeft))
            x += (r.width() - s.width()) / 2;
        if (a & Qt::AlignBottom)
            y += r.height() - s.height();
        else if (!(a & Qt::AlignTop))
            y += (r.height() - s.height()) / 2;
        m_rect = QRect(x, y, s.width(), s.height());
    }
    // In the place's own coordinates, as the widget painted itself: an antialiased curve's
    // edges come out a shade different drawn at another origin.
    void paint(QPainter &painter) const
    {
        if (m_rect.isEmpty())
            return;
        painter.save();
        painter.translate(m_rect.topLeft());
        m_paint(painter, QRect(QPoint(0, 0), m_rect.size()));
        painter.restore();
    }

private:
    QSize m_least;
    QSize m_most;
    Paint m_paint;
    QRect m_rect;
};

// A line of text that an entry paints itself, measured, wrapped and drawn as the shared text
// element draws a left-aligned text of any number of lines: the byline and the stamp of an entry,
// which nothing reads back, at one widget fewer each.
class LogText : public QLayoutItem
{
public:
    LogText(const QWidget *host, QString text, int size, int weight, QColor colour)
        : m_host(host)
        , m_text(std::move(text))
        , m_size(size)
        , m_weight(weight)
        , m_colour(colour)
    {}

    const QString &text() const { return m_text; }
    QSize sizeHint() const override
    {
        measure();
        const int w = qMax(int(std::ceil(m_natural)) + 1, leastWidth());
        return {w, qMax(heightForWidth(w), leastHeight())};
    }
    QSize minimumSize() const override
    {
        measure();
        return {leastWidth(), leastHeight()};
    }
    QSize maximumSize() const override { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return int(std::ceil(qMax<qsizetype>(1, lines(width).size()) * m_spacing));
    }
    QRect geometry() const override { return m_rect; }
    void setGeometry(const QRect &r) override { m_rect = r; }
    void invalidate() override { m_font.key.clear(); }

    void paint(QPainter &painter) const
    {
        if (m_rect.isEmpty())
            return;
        const QStringList shown = lines(m_rect.width());
        painter.setFont(m_font.font);
        painter.setPen(m_colour.isValid() ? m_colour : ThemeHelper::textColor());
        const qreal lineHeight = QFontMetricsF(m_font.font).height();
        qreal y = m_rect.top();
        for (const QString &line : shown) {
            painter.drawStaticText(QPointF(m_rect.left(), y + (m_spacing - lineHeight) / 2),
                                   customTextGlyphs(m_font, line));
            y += m_spacing;
        }
    }

private:
    int leastWidth() const { return int(std::ceil(m_ellipsis)) + 1; }
    int leastHeight() const { return int(std::ceil(m_spacing)); }
    // The host's font in the text's family, size and weight, and its measures, as the shared
    // text element keeps them; taken again when the host's font changes (the style sheet's
    // polish, a change of look).
    void measure() const
    {
        CustomTextFont font = customTextFont(m_host->font(), m_size, m_weight);
        if (font.key == m_font.key)
            return;
        m_font = std::move(font);
        m_spacing = m_font.lineSpacing;
        m_ellipsis = m_font.ellipsisWidth;
        qreal widest = 0;
        for (const QString &paragraph : m_text.split(u'\n'))
            widest = qMax(widest, customTextAdvance(m_font, paragraph));
        m_natural = widest;
        m_plain = !m_text.contains(QChar::LineSeparator) &&
                  !m_text.contains(QChar::ParagraphSeparator) && !m_text.contains(u'\t');
        m_linesWidth = -1;
    }
    // Whole when it fits (a pixel kept in hand against rounding), else wrapped at word
    // boundaries, or anywhere in a word wider than the line.
    QStringList lines(int width) const
    {
        measure();
        if (width == m_linesWidth)
            return m_lines;
        m_linesWidth = width;
        m_lines.clear();
        if (m_natural + 1 <= width && m_plain && !m_text.contains(u'\n')) {
            m_lines = {m_text.trimmed()};
            return m_lines;
        }
        for (const QString &paragraph : m_text.split(u'\n')) {
            QTextLayout layout(paragraph, m_font.font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(qMax(1, width));
                m_lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
            }
            layout.endLayout();
        }
        return m_lines;
    }

    const QWidget *m_host;
    QString m_text;
    int m_size;
    int m_weight;
    QColor m_colour;
    QRect m_rect;
    mutable CustomTextFont m_font;
    mutable qreal m_spacing = 0;
    mutable qreal m_ellipsis = 0;
    mutable qreal m_natural = 0;
    mutable bool m_plain = true;
    mutable int m_linesWidth = -1;
    mutable QStringList m_lines;
};

// One entry's card, painting its places over its own face.
class EntryCard : public QFrame
{
public:
    EntryCard()
    {
        setObjectName(u"logEntry"_s);
        setThemeRole(this, u"card"_s);
    }
    // Owned by the layout it goes into; painted by this card.
    PaintedPlace *place(QSize least, QSize most, PaintedPlace::Paint paint,
                        Qt::Alignment alignment = {})
    {
        auto *place = new PaintedPlace(least, most, std::move(paint), alignment);
        m_places.append(place);
        return place;
    }
    // The hairline a divider draws.
    PaintedPlace *rule()
    {
        return place(QSize(0, 1), QSize(QLAYOUTSIZE_MAX, 1), [](QPainter &p, const QRect &r) {
            p.fillRect(r, ThemeHelper::roles().hairline);
        });
    }
    // The initials avatar of `name`, `side` across, in a colour drawn for it now.
    PaintedPlace *avatar(const QString &name, int side, qreal fontSize)
    {
        const Avathar face = AvatharHelper::filled(name, side, fontSize, std::nullopt);
        return place(
            QSize(side, side), QSize(side, side),
            [face](QPainter &p, const QRect &r) { face.paint(p, QRectF(r)); }, Qt::AlignTop);
    }
    // A muted line of `size`; the entry's accessible description carries it.
    LogText *mutedLine(const QString &text, int size)
    {
        auto *line = new LogText(this, text, size, 400, ThemeHelper::roles().muted);
        m_texts.append(line);
        return line;
    }
    // What the painted lines say, for a screen reader and for reading back.
    QStringList paintedTexts() const
    {
        QStringList texts;
        for (const LogText *t : m_texts)
            texts.append(t->text());
        return texts;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        for (const PaintedPlace *place : std::as_const(m_places))
            place->paint(painter);
        for (const LogText *line : std::as_const(m_texts))
            line->paint(painter);
    }
    void changeEvent(QEvent *event) override
    {
        // The painted lines are measured in this card's font.
        if (event->type() == QEvent::FontChange && layout()) {
            layout()->invalidate();
            updateGeometry();
        }
        QFrame::changeEvent(event);
    }

private:
    QList<PaintedPlace *> m_places;
    QList<LogText *> m_texts;
};

void emptyList(QVBoxLayout *column, const QString &picture, const QString &message)
{
    column->addWidget(new EmptyDataWidget(picture), 0, Qt::AlignHCenter);
    CustomText::Style style = CustomText::style(13, 500, Qt::AlignHCenter);
    style.color = ThemeHelper::roles().muted;
    auto *t = new CustomText(message, style);
    t->setObjectName(u"emptyText"_s);
    column->addWidget(t);
}

} // namespace

StatusChangeLogWidget::StatusChangeLogWidget(const QList<RepairLogModel> &logs, bool small,
                                             std::function<void(const RepairLogModel &)> edit,
                                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"statusChangeLogs"_s);
    auto *column = ui::column({}, 10);
    const QList<QList<RepairLogModel>> groups = RepairDetailsController::logGroups(logs);
    if (groups.isEmpty())
        emptyList(column, u":/assets/svg/no_payment.svg"_s, u"No Job Sheet Logs Found"_s);
    for (const QList<RepairLogModel> &group : groups) {
        column->addWidget(dayHeading(RepairDetailsController::getDateLabel(group.first().date)));
        for (const RepairLogModel &log : group) {
            auto *card = new EntryCard;
            auto *row = ui::row({}, 10);
            const QString who = log.user ? text(log.user->name) : QString();
            row->addItem(card->avatar(who, 50, 15));
            auto *body = ui::column({}, 3);
            const QString byline = who + u" \u2022  "_s + since(log.date);
            if (small)
                body->addItem(card->mutedLine(byline, 12));
            auto *chips = ui::row({}, 6);
            if (!text(log.subTitle).isEmpty()) {
                const QColor tone = AvatharHelper::getRandomColor();
                auto *chip = ui::roundedFill([tone] { return tone; }, 8);
                chip->setObjectName(u"logSubTitle"_s);
                ui::setLayout(
                    chip,
                    ui::row({line(text(log.subTitle), 10, 500, ThemeHelper::roles().onPrimary)}),
                    {6, 2, 6, 2});
                chips->addWidget(chip);
            }
            if (!small)
                chips->addItem(card->mutedLine(byline, 12));
            chips->addStretch(1);
            body->addLayout(chips);
            body->addWidget(line(text(log.title), 14, 500, {}, u"logTitle"_s));
            body->addWidget(line(text(log.description), 12, 400, {}, u"logDescription"_s, 3));
            body->addItem(card->rule());
            body->addItem(card->mutedLine(stamp(log.date), 11));
            card->setAccessibleDescription(card->paintedTexts().join(u", "_s));
            row->addLayout(body, 1);
            if (log.type.value_or(QString()) == u"StatusChangeLog")
                row->addWidget(editButton(u"editLog"_s, edit ? [edit, log] { edit(log); }
                                                             : std::function<void()>{}),
                               0, Qt::AlignTop);
            ui::setLayout(card, row, {10, 10, 10, 10});
            column->addWidget(card);
            if (!log.attachments.isEmpty()) {
                auto *files = new QWidget;
                files->setObjectName(u"logFiles"_s);
                QLayout *layout = small ? static_cast<QLayout *>(ui::column({}, 10))
                                        : static_cast<QLayout *>(new FlowLayout(nullptr, 10));
                for (const MediaModel &media : log.attachments)
                    layout->addWidget(new CustomMediaWidget(media, false));
                files->setLayout(layout);
                layout->setContentsMargins(0, 5, 0, 0);
                column->addWidget(files);
            }
        }
        column->addSpacing(10);
    }
    ui::setLayout(this, column);
}

FollowupLogWidget::FollowupLogWidget(const QList<CrmFollowUpLogModel> &logs, bool small,
                                     std::function<void(const CrmFollowUpLogModel &)> edit,
                                     QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"followUpLogs"_s);
    auto *column = ui::column({}, 10);
    const QList<QList<CrmFollowUpLogModel>> groups = RepairDetailsController::followUpGroups(logs);
    if (groups.isEmpty())
        emptyList(column, u":/assets/svg/no_activity.svg"_s, u"No Followup Logs Found"_s);
    for (const QList<CrmFollowUpLogModel> &group : groups) {
        column->addWidget(dayHeading(RepairDetailsController::getDateLabel(group.first().date)));
        for (const CrmFollowUpLogModel &log : group) {
            auto *card = new EntryCard;
            auto *row = ui::row({}, 10);
            const QString outcome = text(log.outcome);
            const QColor tone = getCallLogTypeColor(outcome);
            auto *badge = ui::roundedFill([tone] { return tone; }, 25);
            badge->setFixedSize(50, 50);
            auto *icon = new SvgPicture(u":/assets/icons/phone.svg"_s, QSize(20, 20));
            icon->setTint([] { return ThemeHelper::roles().onPrimary; });
            if (log.direction.value_or(QString()) == u"Incoming")
                icon->setObjectName(u"incomingCall"_s);
            ui::setLayout(badge, ui::row({ui::aligned(icon, Qt::AlignCenter)}), {15, 15, 15, 15});
            row->addWidget(badge, 0, Qt::AlignTop);
            auto *body = ui::column({}, 3);
            const QString who = log.addedBy ? text(log.addedBy->name) : QString();
            body->addItem(card->mutedLine(who + u" \u2022  "_s + since(log.date), 12));
            body->addSpacing(2);
            body->addWidget(line(outcome, 14, 500, {}, u"followUpOutcome"_s));
            body->addWidget(line(text(log.description), 12, 400, {}, u"followUpDescription"_s));
            body->addItem(card->rule());
            body->addItem(card->mutedLine(stamp(log.date), 11));
            card->setAccessibleDescription(card->paintedTexts().join(u", "_s));
            row->addLayout(body, 1);
            row->addWidget(editButton(u"editFollowUp"_s,
                                      edit ? [edit, log] { edit(log); } : std::function<void()>{}),
                           0, Qt::AlignTop);
            ui::setLayout(card, row, {10, 10, 10, 10});
            column->addWidget(card);
        }
        column->addSpacing(10);
    }
    ui::setLayout(this, column);
}
