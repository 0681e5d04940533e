#include "app/widgets/picker/search_picker_base.h"

#include "app/data/api/failure_toast.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/form_helper.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/input_decoration.h"
#include "app/widgets/modal_layer.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

// The options as a list model: a row per offered record. The tiles are asked of the picker
// only for the rows the view paints, so a long list costs what is in view.
class PickerOptionModel : public QAbstractListModel
{
public:
    explicit PickerOptionModel(SearchPickerBase *picker)
        : QAbstractListModel(picker)
        , m_picker(picker)
    {}
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_picker->optionCount();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_picker->optionTile(index.row()).title;
        return {};
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    SearchPickerBase *m_picker;
};

namespace {

constexpr int pickerTilePadding = 7;
constexpr int pickerTileSide = 12;
constexpr int pickerTickSize = 16;
constexpr int pickerAvatarGap = 10;

QFont pickerFont(int pixelSize, int weight = QFont::Normal)
{
    QFont font = appFont();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// `text` broken into at most `maxLines` lines of `width`, the last one ending in an ellipsis when
// the text goes on.
QStringList pickerLines(const QString &text, const QFont &font, int width, int maxLines)
{
    const QFontMetrics metrics(font);
    if (maxLines <= 1 || metrics.horizontalAdvance(text) <= width)
        return {metrics.elidedText(text, Qt::ElideRight, width)};
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            lines.append(metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

// Paints a tile: the fill (the theme's focus colour when highlighted), the optional outline,
// the title on up to the member's lines, the line under it, the text at the end and, in a
// multi-select picker, the check box.
class PickerTileDelegate : public QStyledItemDelegate
{
public:
    explicit PickerTileDelegate(SearchPickerBase *picker)
        : QStyledItemDelegate(picker)
        , m_picker(picker)
    {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        const PickerLook &look = m_picker->look();
        if (look.tileHeight > 0)
            return {100, look.tileHeight};
        const int title = QFontMetrics(pickerFont(look.textSize, QFont::Medium)).lineSpacing();
        const int subtitle = QFontMetrics(pickerFont(12)).lineSpacing();
        const std::optional<Avathar> leading =
            m_picker->optionCount() > 0 ? m_picker->optionTile(0).leading : std::nullopt;
        const int avatar = leading ? qCeil(leading->diameter) : 0;
        return {100,
                2 * pickerTilePadding + std::max(look.titleLines * title + subtitle + 2, avatar)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const PickerLook &look = m_picker->look();
        const int row = index.row();
        const bool multi = m_picker->m_multiSelect;
        const bool highlighted = !multi && row == m_picker->highlighted();
        const bool dark = ThemeHelper::isDark();
        const ThemeRoles roles = ThemeHelper::roles();
        QColor fill = dark ? (look.darkSurfaceTiles ? ThemeHelper::getDarkThemeColor(2)
                                                    : QColor::fromRgba(ThemeTone::ink))
                           : roles.surface;
        QColor ink = dark ? roles.onPrimary : QColor::fromRgba(ThemeTone::ink);
        if (highlighted) {
            fill = roles.primary;
            ink = roles.onPrimary;
        }
        const QRect r = option.rect;
        painter->save();
        painter->fillRect(r, fill);
        if (look.outline) {
            painter->setPen(QPen(getBorderColor(!dark, false), 0.5));
            painter->drawRect(QRectF(r).adjusted(0.25, 0.25, -0.25, -0.25));
        }
        if (m_picker->paintRecordTile(*painter, r, m_picker->m_shown.at(row), highlighted)) {
            painter->restore();
            return;
        }
        const PickerTile tile = m_picker->optionTile(row);
        int right = r.right() - pickerTileSide;
        if (multi) {
            const QRectF box(right - pickerTickSize, r.center().y() - pickerTickSize / 2.0,
                             pickerTickSize, pickerTickSize);
            painter->setRenderHint(QPainter::Antialiasing);
            if (m_picker->optionTicked(row)) {
                QPainterPath path;
                path.addRoundedRect(box, 3, 3);
                painter->fillPath(path, roles.primary);
                painter->setPen(QPen(roles.onPrimary, 2));
                painter->drawPolyline(QPolygonF{box.topLeft() + QPointF(3.5, 8),
                                                box.topLeft() + QPointF(6.5, 11),
                                                box.topLeft() + QPointF(12.5, 5)});
            } else {
                painter->setPen(QPen(ink, 1.5));
                painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
            }
            right -= pickerTickSize + 10;
        }
        painter->setPen(ink);
        if (!tile.trailing.isEmpty()) {
            const QFont font = pickerFont(look.textSize);
            painter->setFont(font);
            const int width = QFontMetrics(font).horizontalAdvance(tile.trailing);
            painter->drawText(QRect(right - width, r.top(), width, r.height()),
                              Qt::AlignRight | Qt::AlignVCenter, tile.trailing);
            right -= width + 10;
        }
        int left = r.left() + pickerTileSide;
        if (tile.leading) {
            const qreal d = tile.leading->diameter;
            tile.leading->paint(*painter, QRectF(left, r.center().y() - d / 2, d, d));
            left += qCeil(d) + pickerAvatarGap;
        }
        const int width = std::max(10, right - left);
        const QFont titleFont = pickerFont(look.textSize, QFont::Medium);
        const QFont subtitleFont = pickerFont(12);
        const QStringList lines = pickerLines(tile.title, titleFont, width, look.titleLines);
        const int titleHeight = QFontMetrics(titleFont).lineSpacing();
        const int subtitleHeight =
            tile.subtitle.isEmpty() ? 0 : QFontMetrics(subtitleFont).lineSpacing();
        int y = r.center().y() - (int(lines.size()) * titleHeight + subtitleHeight) / 2;
        painter->setFont(titleFont);
        for (const QString &line : lines) {
            painter->drawText(QRect(left, y, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              line);
            y += titleHeight;
        }
        if (subtitleHeight > 0) {
            painter->setFont(subtitleFont);
            painter->drawText(
                QRect(left, y, width, subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(subtitleFont).elidedText(tile.subtitle, Qt::ElideRight, width));
        }
        painter->restore();
    }

private:
    SearchPickerBase *m_picker;
};

// The raised surface that holds the options list under the field: a child of the window, so it
// may reach over the widgets below the field, with a soft shadow drawn around it.
class PickerOverlay : public QWidget
{
public:
    PickerOverlay(QWidget *parent, int elevation)
        : QWidget(parent)
        , m_elevation(elevation)
    {
        setObjectName(u"pickerOverlay"_s);
        setFocusPolicy(Qt::NoFocus);
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(elevation, 0, elevation, elevation + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF surface =
            QRectF(rect()).adjusted(m_elevation, 0, -m_elevation, -m_elevation - 2);
        // The elevation: as many widening, fading outlines below and beside the surface.
        QColor shade(Qt::black);
        for (int i = m_elevation; i >= 1; --i) {
            shade.setAlphaF(0.045);
            QPainterPath path;
            path.addRoundedRect(surface.adjusted(-i * 0.75, 0, i * 0.75, i + 1.5), 4, 4);
            painter.fillPath(path, shade);
        }
        painter.fillRect(surface, ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                                        : ThemeHelper::roles().surface);
    }

private:
    int m_elevation;
};

SearchPickerBase::SearchPickerBase(PickerKind kind, bool multiSelect, PickerLook look,
                                   PickerOptions options, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_multiSelect(multiSelect)
    , m_look(std::move(look))
    , m_options(std::move(options))
    , m_edit(new QLineEdit)
    , m_debounce(new QTimer(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_edit->setAlignment(m_look.textAlign | Qt::AlignVCenter);
    m_edit->setReadOnly(m_options.readOnly);
    InputDecorationOptions decoration;
    decoration.fillColor = m_options.fillColor;
    decoration.radius = m_options.radius.value_or(5);
    if (!m_options.borderEnabled)
        decoration.borderEnabled = false;
    decoration.isLoading = false;
    const QString hint = m_options.hintText.isEmpty() ? m_look.hint : m_options.hintText;
    m_box = new DecoratedBox(
        m_edit, CommonInputDecoration::standardInputDecoration(hint, decoration), this);
    // The decoration only reserves room for the hint; the field shows it while empty.
    m_edit->setPlaceholderText(hint);
    QFont font = m_edit->font();
    font.setPixelSize(m_look.textSize);
    m_edit->setFont(font);
    column->addWidget(m_box);
    CustomText::Style errorStyle = CustomText::style(12, 400);
    errorStyle.color = ThemeHelper::roles().warning;
    m_error = new CustomText({}, errorStyle, this);
    m_error->setObjectName(u"fieldError"_s);
    m_error->hide();
    column->addWidget(m_error);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textEdited, this, &SearchPickerBase::userEdited);

    m_debounce->setSingleShot(true);
    m_debounce->setInterval(searchPause);
    connect(m_debounce, &QTimer::timeout, this, &SearchPickerBase::searchNow);

    m_model = new PickerOptionModel(this);
    const bool embedded = m_options.presentation == PickerPresentation::embedded;
    if (!embedded)
        m_overlay = new PickerOverlay(this, m_look.elevation);
    m_view = new QListView(embedded ? static_cast<QWidget *>(this) : m_overlay.data());
    m_view->setObjectName(u"pickerOptions"_s);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new PickerTileDelegate(this));
    m_view->setUniformItemSizes(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->viewport()->setFocusPolicy(Qt::NoFocus);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_view, &QListView::clicked, this,
            [this](const QModelIndex &index) { chooseOption(index.row()); });
    if (embedded) {
        column->addWidget(m_view, 1);
    } else {
        m_overlay->layout()->addWidget(m_view);
        m_overlay->hide();
    }
}

// A search still out finds its request superseded and its reply is dropped; the overlay lives
// in the window and goes with the picker.
SearchPickerBase::~SearchPickerBase()
{
    m_debounce->stop();
    ++m_request;
    delete m_overlay.data();
}

QString SearchPickerBase::text() const
{
    return m_edit->text();
}

void SearchPickerBase::setText(const QString &text)
{
    m_edit->setText(text);
    if (m_kind == PickerKind::list)
        computeOptions();
}

QListView *SearchPickerBase::optionsView() const
{
    return m_view;
}

QWidget *SearchPickerBase::overlay() const
{
    return m_overlay;
}

bool SearchPickerBase::overlayShown() const
{
    if (m_options.presentation == PickerPresentation::embedded)
        return !m_shown.isEmpty();
    return m_overlay && m_overlay->isVisible();
}

void SearchPickerBase::setErrorText(const QString &message)
{
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    m_box->setHasError(!message.isEmpty());
}

QString SearchPickerBase::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void SearchPickerBase::setReadOnly(bool readOnly)
{
    m_options.readOnly = readOnly;
    m_edit->setReadOnly(readOnly);
    computeOptions();
}

PickerTile SearchPickerBase::optionTile(int option) const
{
    if (option < 0 || option >= m_shown.size())
        return {};
    if (const auto known = m_tiles.constFind(option); known != m_tiles.cend())
        return *known;
    return *m_tiles.insert(option, recordTile(m_shown.at(option)));
}

bool SearchPickerBase::optionTicked(int option) const
{
    return option >= 0 && option < m_shown.size() && recordTicked(m_shown.at(option));
}

bool SearchPickerBase::recordTicked(qsizetype) const
{
    return false;
}

bool SearchPickerBase::paintRecordTile(QPainter &, const QRect &, qsizetype, bool) const
{
    return false;
}

void SearchPickerBase::refreshOptions()
{
    computeOptions();
}

bool SearchPickerBase::acceptsReply(quint64 request) const
{
    return request == m_request;
}

void SearchPickerBase::userEdited(const QString &text)
{
    m_hidden = false;
    if (m_kind == PickerKind::server) {
        // The search still out is for an older text: its reply must not become the options.
        ++m_request;
        m_debounce->stop();
        m_pending = text;
        setLoading(true);
        m_debounce->start();
    }
    computeOptions();
    Q_EMIT textEdited(text);
}

void SearchPickerBase::searchNow()
{
    if (m_pending.isEmpty()) {
        ++m_request;
        clearResults();
        setLoading(false);
        computeOptions();
        return;
    }
    search(look().trimSearch ? m_pending.trimmed() : m_pending, ++m_request);
}

void SearchPickerBase::finishSearch()
{
    setLoading(false);
    m_hidden = false;
    m_edit->setCursorPosition(int(m_edit->text().size()));
    computeOptions();
}

void SearchPickerBase::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    InputDecoration decoration = m_box->decoration();
    decoration.options.isLoading = loading;
    const QFont font = m_edit->font();
    m_box->setDecoration(decoration);
    m_edit->setFont(font);
    Q_EMIT loadingChanged(loading);
}

void SearchPickerBase::resetServerState()
{
    m_debounce->stop();
    ++m_request;
    clearResults();
    setLoading(false);
}

void SearchPickerBase::computeOptions()
{
    m_shown.clear();
    m_tiles.clear();
    const QString typed =
        m_kind == PickerKind::list && m_look.trimFilter ? m_edit->text().trimmed() : m_edit->text();
    if (m_options.readOnly) {
        // nothing, also for an empty text
    } else if (m_kind == PickerKind::list) {
        readSource();
        const qsizetype count = recordCount();
        if (typed.isEmpty()) {
            const qsizetype first =
                m_look.emptyCount < 0 ? count : std::min<qsizetype>(count, m_look.emptyCount);
            for (qsizetype i = 0; i < first; ++i)
                m_shown.append(i);
        } else {
            const qsizetype cap = m_look.cap.value_or(count);
            for (qsizetype i = 0; i < count && m_shown.size() < cap; ++i) {
                if (recordMatches(i, typed))
                    m_shown.append(i);
            }
        }
    } else if (!typed.isEmpty() && (!m_loading || m_look.keepResultsWhileSearching)) {
        const qsizetype count = recordCount();
        m_shown.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            m_shown.append(i);
    }
    m_model->reset();
    m_highlight = m_shown.isEmpty() ? -1 : 0;
    updateOverlay();
}

void SearchPickerBase::updateOverlay()
{
    if (!m_overlay) {
        if (m_highlight >= 0)
            setHighlight(m_highlight);
        return;
    }
    const bool show = isVisible() && m_edit->hasFocus() && !m_hidden && !m_shown.isEmpty();
    if (!show) {
        m_overlay->hide();
        return;
    }
    // Inside the dialog or sheet the picker is shown in: above its box, and its own.
    QWidget *top = modal_layer::scopeOf(this);
    if (m_overlay->parentWidget() != top) {
        m_overlay->setParent(top);
    }
    if (m_window != top) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = top;
        top->installEventFilter(this);
    }
    placeOverlay();
    m_overlay->show();
    m_overlay->raise();
    setHighlight(m_highlight);
}

int SearchPickerBase::overlayWidth() const
{
    if (m_options.optionsWidth)
        return *m_options.optionsWidth;
    const double window = windowWidthOf(this);
    switch (m_look.width) {
    case OverlayWidth::own: return width();
    case OverlayWidth::dropDownSearch:
        return std::isnan(window) ? width() : int(getDropDownSearchWidth(window));
    case OverlayWidth::halfWindow: return std::isnan(window) ? width() : int(window / 2);
    case OverlayWidth::window95:
        return std::isnan(window) ? width() : std::min(width(), int(window * 0.95));
    }
    return width();
}

// Under the field at its left edge, as tall as the options up to the member's height; moved
// left when it would pass the window's right edge, and above the field when there is clearly
// more room there than below.
void SearchPickerBase::placeOverlay()
{
    QWidget *top = m_overlay->parentWidget();
    if (!top)
        return;
    const int rowHeight = std::max(1, m_view->sizeHintForRow(0));
    const int content = rowHeight * int(m_shown.size());
    const int shadow = m_look.elevation;
    const int extra = shadow + 2;
    int height = std::min(content, m_look.maxHeight);
    const QPoint fieldTop = m_box->mapTo(top, QPoint(0, 0));
    const int below = top->height() - (fieldTop.y() + m_box->height()) - extra;
    const int above = fieldTop.y() - extra;
    int y = fieldTop.y() + m_box->height();
    if (below < height && above > below) {
        height = std::min(height, above);
        y = fieldTop.y() - height - extra;
    } else {
        height = std::max(std::min(height, below), std::min(rowHeight, height));
    }
    const int width = std::min(overlayWidth(), top->width()) + 2 * shadow;
    int x = fieldTop.x() - shadow;
    x = std::max(0, std::min(x, top->width() - width));
    m_overlay->setGeometry(x, y, width, height + extra);
}

void SearchPickerBase::setHighlight(int option)
{
    m_highlight = option;
    if (!m_view)
        return;
    m_view->viewport()->update();
    if (option >= 0)
        m_view->scrollTo(m_model->index(option), QAbstractItemView::PositionAtCenter);
}

void SearchPickerBase::moveHighlight(int step)
{
    const int count = int(m_shown.size());
    if (count == 0)
        return;
    setHighlight(((m_highlight + step) % count + count) % count);
}

void SearchPickerBase::chooseOption(int option)
{
    if (option < 0 || option >= m_shown.size() || m_options.readOnly)
        return;
    const qsizetype record = m_shown.at(option);
    QPointer self(this);
    if (m_multiSelect) {
        deliver(record);
        if (!self)
            return;
        m_edit->clear();
        computeOptions();
        Q_EMIT chosen();
        return;
    }
    m_edit->setText(recordDisplay(record));
    m_hidden = true;
    if (m_overlay)
        m_overlay->hide();
    deliver(record);
    if (!self)
        return;
    handOverFocus();
    if (m_kind == PickerKind::server) {
        resetServerState();
        computeOptions();
    }
    Q_EMIT chosen();
}

void SearchPickerBase::handOverFocus()
{
    if (m_look.focus == FocusHandOver::stays || !m_options.nextFocus)
        return;
    m_options.nextFocus->setFocus(Qt::TabFocusReason);
}

bool SearchPickerBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        if (m_overlay && m_overlay->isVisible())
            placeOverlay();
        return false;
    }
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        m_hidden = false;
        computeOptions();
        break;
    case QEvent::MouseButtonRelease:
        // A click into a field that shows its choice as it was set (not edited since) selects
        // that text, as the Tab key does, so what is typed next searches afresh instead of
        // landing inside the chosen name; a field focused by itself gets the same. A drag that
        // selected a part keeps it.
        if (!m_edit->isModified() && !m_edit->text().isEmpty() && !m_edit->hasSelectedText())
            m_edit->selectAll();
        break;
    case QEvent::FocusOut: updateOverlay(); break;
    case QEvent::ShortcutOverride:
        // An open list takes its Esc before a shortcut of the window does (a panel that Esc
        // closes): the first Esc closes the list, the next the panel. Esc with a modifier is
        // another key (Shift+Esc closes a dialog) and passes.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && overlayShown() &&
            m_overlay) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool offered = overlayShown();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            if (offered)
                moveHighlight(key == Qt::Key_Down ? 1 : -1);
            return offered;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With no options Enter does nothing, not even a dialog's default button.
            if (offered)
                chooseOption(m_highlight);
            return true;
        }
        if (key == Qt::Key_Escape && offered && m_overlay) {
            m_hidden = true;
            m_overlay->hide();
            return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void SearchPickerBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_overlay && m_overlay->isVisible())
        placeOverlay();
}

void SearchPickerBase::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_overlay && m_overlay->isVisible())
        placeOverlay();
}

void SearchPickerBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_options.autofocus && !m_autofocused) {
        m_autofocused = true;
        QMetaObject::invokeMethod(m_edit, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    if (!m_overlay)
        computeOptions();
}

void SearchPickerBase::hideEvent(QHideEvent *event)
{
    if (m_overlay)
        m_overlay->hide();
    QWidget::hideEvent(event);
}

// Declared in search_picker.h, which this file does not read (a reader more for every picker).
namespace picker_detail {
void tellFailure(const api::Error &error, const QString &named)
{
    const api::FailureToast how =
        named.isEmpty() ? api::FailureToast::on() : api::FailureToast::followedBy(named);
    api::failureToast(error, how.refusalAs(QString()));
}
} // namespace picker_detail
