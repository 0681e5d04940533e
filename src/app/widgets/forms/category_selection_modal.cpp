#include "app/widgets/forms/category_selection_modal.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/category_services.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

boost::json::value idValue(const std::optional<QString> &id)
{
    return id ? boost::json::value(boost::json::string(id->toStdString()))
              : boost::json::value(nullptr);
}

QColor withAlpha(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

// The caption and the "(uId) description" line of a row.
QWidget *texts(const CategoryModel &category, int titleSize)
{
    auto *column = new QWidget;
    auto *box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    CustomText::Style title = CustomText::style(titleSize, 500, Qt::AlignLeft, 1);
    auto *name = new CustomText(category.name.value_or(QString()), title, column);
    name->setObjectName(u"categoryName"_s);
    CustomText::Style sub = CustomText::style(12, 400, Qt::AlignLeft, 1);
    sub.color = ThemeHelper::isDark() ? withAlpha(Qt::white, 0.87) : withAlpha(Qt::black, 0.87);
    auto *subtitle = new CustomText(u"("_s + category.uId.value_or(QString()) + u") "_s +
                                        category.description.value_or(QString()),
                                    sub, column);
    subtitle->setObjectName(u"categorySubtitle"_s);
    box->addWidget(name);
    box->addWidget(subtitle);
    return column;
}

// One row; a press anywhere on it but its controls runs `onPress`. An opened parent is tinted
// and outlined.
class Row : public QWidget
{
public:
    Row(std::function<void()> onPress, bool tinted, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_onPress(std::move(onPress))
        , m_tinted(tinted)
    {
        setObjectName(u"categoryRow"_s);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_onPress)
            m_onPress();
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!m_tinted)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::roles().primary;
        p.setPen(QPen(withAlpha(primary, 0.3), 1));
        p.setBrush(withAlpha(primary, 0.1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    std::function<void()> m_onPress;
    bool m_tinted;
};

QCheckBox *checkBox(bool ticked, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(u"categoryBox"_s);
    box->setChecked(ticked);
    return box;
}

} // namespace

CategorySelectionMoalView::CategorySelectionMoalView(bool isMultiSelect, OnSelect onSelect,
                                                     QList<MultiSelectItem> selectedItems,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_isMultiSelect(isMultiSelect)
    , m_onSelect(std::move(onSelect))
{
    setObjectName(u"categorySelection"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_spinner = new CircularProgress(36, 4, this);
    column->addWidget(m_spinner, 0, Qt::AlignCenter);

    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto *bar = new QWidget(m_body);
    bar->setObjectName(u"categoryAppBar"_s);
    bar->setAutoFillBackground(true);
    QPalette barColours = bar->palette();
    // The title is drawn in the theme's ink, so the bar follows the theme rather than staying
    // pale under dark text that would vanish.
    barColours.setColor(QPalette::Window, ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3)
                                                                : QColor(0xF5F5F5));
    bar->setPalette(barColours);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 12, 16, 12);
    barRow->addWidget(getAppBarTitle(u"Select Categories"_s, bar));
    barRow->addStretch();
    body->addWidget(bar);

    m_scroll = new QScrollArea(m_body);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setContentsMargins(16, 0, 16, 16);
    body->addWidget(m_scroll, 1);

    if (m_isMultiSelect) {
        m_footer = new QWidget(m_body);
        const bool small = screenSizeClassForWidth(windowWidthOf(parent)) == ScreenSizeClass::small;
        auto *line = new QFrame(m_body);
        line->setFrameShape(QFrame::HLine);
        line->setFixedHeight(1);
        body->addWidget(line);
        body->addSpacing(10);
        CancelButton::Options back;
        back.title = u"Back"_s;
        SaveButton::Options confirm;
        confirm.title = u"Confirm"_s;
        confirm.onTap = [this] {
            if (m_onSelect)
                m_onSelect(m_selection);
            navigateBack(this);
        };
        CustomText::Style countStyle = CustomText::style(14, 500);
        countStyle.color = ThemeHelper::roles().primary;
        if (small) {
            back.isExpanded = true;
            confirm.isExpanded = true;
            auto *footer = new QVBoxLayout(m_footer);
            footer->setContentsMargins(8, 0, 8, 8);
            footer->setSpacing(10);
            auto *countRow = new QHBoxLayout;
            countRow->addWidget(new CustomText(u"Items selected:"_s, countStyle, m_footer));
            countRow->addStretch();
            m_count = new CustomText(QString(), countStyle, m_footer);
            countRow->addWidget(m_count);
            footer->addLayout(countRow);
            auto *buttons = new QHBoxLayout;
            buttons->setSpacing(10);
            buttons->addWidget(new CancelButton(back, m_footer), 1);
            buttons->addWidget(new SaveButton(confirm, m_footer), 1);
            footer->addLayout(buttons);
        } else {
            back.height = 45;
            confirm.height = 45;
            auto *footer = new QHBoxLayout(m_footer);
            footer->setContentsMargins(16, 0, 16, 16);
            m_count = new CustomText(QString(), countStyle, m_footer);
            footer->addWidget(m_count);
            footer->addStretch();
            footer->addWidget(new CancelButton(back, m_footer));
            footer->addSpacing(15);
            footer->addWidget(new SaveButton(confirm, m_footer));
        }
        body->addWidget(m_footer);
    }
    column->addWidget(m_body, 1);

    load();
    m_selection = std::move(selectedItems);
    rebuild();
}

void CategorySelectionMoalView::load()
{
    m_isLoading = true;
    QCoro::connect(CategoryServices::getCategory(u"isNested=true"_s), this,
                   [this](api::Result<QList<CategoryModel>> found) {
                       if (found)
                           m_categories = std::move(*found);
                       else
                           api::failureToast(found.error());
                       m_isLoading = false;
                       rebuild();
                   });
}

bool CategorySelectionMoalView::isSelected(const std::optional<QString> &id) const
{
    const boost::json::value value = idValue(id);
    return std::any_of(m_selection.cbegin(), m_selection.cend(),
                       [&value](const MultiSelectItem &item) { return item.value == value; });
}

void CategorySelectionMoalView::toggle(const CategoryModel &category, bool asParent)
{
    const auto itemOf = [](const CategoryModel &c) {
        return MultiSelectItem{c.name.value_or(QString()), idValue(c.id)};
    };
    if (!m_isMultiSelect) {
        m_selection = {itemOf(category)};
        rebuild();
        if (m_onSelect)
            m_onSelect(m_selection);
        navigateBack(this);
        return;
    }
    const auto removeAll = [this](const boost::json::value &value) {
        m_selection.removeIf([&value](const MultiSelectItem &item) { return item.value == value; });
    };
    if (asParent) {
        const QList<CategoryModel> children = category.children.value_or(QList<CategoryModel>());
        const bool all = std::all_of(children.cbegin(), children.cend(),
                                     [this](const CategoryModel &c) { return isSelected(c.id); });
        for (const CategoryModel &child : children) {
            if (all)
                removeAll(idValue(child.id));
            else if (!isSelected(child.id))
                m_selection.append(itemOf(child));
        }
    } else if (isSelected(category.id)) {
        removeAll(idValue(category.id));
    } else {
        m_selection.append(itemOf(category));
    }
    rebuild();
}

void CategorySelectionMoalView::setExpanded(const CategoryModel &category, bool expanded)
{
    const QString id = category.id.value_or(QString());
    if (expanded)
        m_expandedIds.insert(id);
    else
        m_expandedIds.remove(id);
    rebuild();
}

QWidget *CategorySelectionMoalView::rowFor(const CategoryModel &category)
{
    const QList<CategoryModel> children = category.children.value_or(QList<CategoryModel>());
    QPointer<CategorySelectionMoalView> self(this);
    if (children.isEmpty()) {
        auto *row = new Row(
            [self, category] {
                if (self)
                    self->toggle(category, false);
            },
            false);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(12, 8, 12, 8);
        line->addWidget(texts(category, 14), 1);
        QCheckBox *box = checkBox(isSelected(category.id), row);
        connect(box, &QCheckBox::clicked, row, [self, category] {
            if (self)
                self->toggle(category, false);
        });
        line->addWidget(box);
        return row;
    }

    const bool expanded = m_expandedIds.contains(category.id.value_or(QString()));
    auto *row = new Row({}, expanded);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new Row(
        [self, category, expanded] {
            if (self)
                self->setExpanded(category, !expanded);
        },
        false, row);
    header->setObjectName(u"categoryParent"_s);
    auto *line = new QHBoxLayout(header);
    line->setContentsMargins(12, 8, 12, 8);
    line->addWidget(texts(category, 15), 1);
    auto *arrow = new QToolButton(header);
    arrow->setObjectName(u"categoryExpand"_s);
    arrow->setAutoRaise(true);
    arrow->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    arrow->setIconSize(QSize(15, 15));
    connect(arrow, &QToolButton::clicked, header, [self, category, expanded] {
        if (self)
            self->setExpanded(category, !expanded);
    });
    line->addWidget(arrow);
    line->addSpacing(10);
    const bool ticked =
        m_isMultiSelect ? std::all_of(children.cbegin(), children.cend(),
                                      [this](const CategoryModel &c) { return isSelected(c.id); })
                        : isSelected(category.id);
    QCheckBox *box = checkBox(ticked, header);
    connect(box, &QCheckBox::clicked, header, [self, category] {
        if (self)
            self->toggle(category, true);
    });
    line->addWidget(box);
    column->addWidget(header);
    if (expanded) {
        auto *nested = new QWidget(row);
        auto *list = new QVBoxLayout(nested);
        list->setContentsMargins(20, 0, 0, 0);
        list->setSpacing(0);
        for (const CategoryModel &child : children)
            list->addWidget(rowFor(child));
        column->addWidget(nested);
    }
    return row;
}

void CategorySelectionMoalView::rebuild()
{
    m_spinner->setVisible(m_isLoading);
    m_body->setVisible(!m_isLoading);
    if (m_count)
        m_count->setText(screenSizeClassForWidth(windowWidthOf(this)) == ScreenSizeClass::small
                             ? QString::number(m_selection.size())
                             : QString::number(m_selection.size()) + u" items selected"_s);
    const int scrolled = m_scroll->verticalScrollBar()->value();
    auto *rows = new QWidget;
    rows->setAutoFillBackground(false);
    auto *list = new QVBoxLayout(rows);
    list->setContentsMargins(16, 0, 16, 16);
    list->setSpacing(0);
    for (const CategoryModel &category : std::as_const(m_categories)) {
        list->addWidget(rowFor(category));
        auto *divider = new QFrame(rows);
        divider->setFrameShape(QFrame::HLine);
        divider->setFixedHeight(1);
        list->addWidget(divider);
    }
    list->addStretch();
    // Replaced after the current event: the press that asked for this rebuild may still be
    // inside one of the old rows.
    if (QWidget *old = m_scroll->takeWidget())
        old->deleteLater();
    m_scroll->setWidget(rows);
    // setWidget fills the rows with the window colour; the dialog's own should show through.
    rows->setAutoFillBackground(false);
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

void showCategorySelectionModal(CategorySelectionMoalView::OnSelect onSelect,
                                QList<MultiSelectItem> selectedItems, bool isMultiSelect,
                                QWidget *context)
{
    QWidget *window = CustomDialogue::hostWindow(context);
    const bool small = screenSizeClassForWidth(windowWidthOf(window)) == ScreenSizeClass::small;
    auto *view = new CategorySelectionMoalView(isMultiSelect, std::move(onSelect),
                                               std::move(selectedItems), window);
    CustomDialogue::Frame frame;
    frame.radius = 10;
    frame.dismissible = !small;
    frame.box = [](QSize size) {
        if (screenSizeClassForWidth(size.width()) == ScreenSizeClass::small)
            return QSize(qRound(size.width() * 0.9), qRound(size.height() * 0.7));
        return QSize(qRound(size.width() * 0.6), qMax(0, size.height() - 40));
    };
    CustomDialogue *surface = CustomDialogue::open(context, view, std::move(frame));
    surface->setObjectName(u"categorySelectionDialogue"_s);
}
