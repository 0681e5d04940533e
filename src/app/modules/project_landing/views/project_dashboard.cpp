#include "app/modules/project_landing/views/project_dashboard.h"

#include "app/modules/project_landing/controllers/project_landing_controller.h"
#include "app/modules/project_landing/widgets/pie_chart_project.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dashboard_widget_wrapper.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/named_colours.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView lifebuoy = u":/assets/svg/lifebuoy.svg";

CustomText *text(const QString &value, int size, int weight, QColor colour = {},
                 Qt::Alignment align = Qt::AlignLeft, int lines = 1)
{
    CustomText::Style style = CustomText::style(size, weight, align | Qt::AlignVCenter, lines);
    style.color = colour;
    return new CustomText(value, style);
}

// A 44-point circle of `colour` with the white icon.
class IconCircle : public QWidget
{
public:
    IconCircle(QColor colour, const QString &icon)
        : m_colour(colour)
    {
        setFixedSize(44, 44);
        auto *picture = new SvgPicture(icon, QSize(24, 24), this);
        picture->move(10, 10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawEllipse(rect());
    }

private:
    QColor m_colour;
};

// A rounded box on the panel colour; a bordered one for a card inside a panel.
class PanelBox : public QFrame
{
public:
    PanelBox(int radius, bool bordered)
        : m_radius(radius)
        , m_bordered(bordered)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ThemeRoles &roles = ThemeHelper::roles();
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
        painter.fillPath(path, roles.surface);
        if (m_bordered) {
            painter.setPen(QPen(roles.hairline, 1));
            painter.drawPath(path);
        }
    }

private:
    int m_radius;
    bool m_bordered;
};

// A row of the on-going table, underlined by a hairline.
class UnderlinedRow : public QFrame
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(ThemeHelper::roles().hairline, 0.5));
        painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }
};

// The customer's initials and name; nothing for a project without a customer.
QHBoxLayout *clientLine(const QString &client)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    if (!client.isEmpty())
        line->addWidget(AvatharHelper::getAvathar(client));
    line->addWidget(text(client, 15, 500), 1);
    return line;
}

// A button of the panel's header, in the primary colour.
QPushButton *headerButton(const QString &title, std::function<void()> onTap)
{
    auto *button = new QPushButton(title);
    button->setObjectName(u"dashboardHeaderButton"_s);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, [onTap] { onTap(); });
    return button;
}

QString orNa(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : u"N/A"_s;
}

QString customerName(const ProjectModel &project)
{
    return project.customer ? project.customer->name.value_or(QString()) : QString();
}

} // namespace

QWidget *projectDashboardPage(ProjectLandingController *controller)
{
    const QPointer guarded(controller);
    return screenLayouts(
        [guarded](QWidget *parent) { return new ProjectDashbaord(guarded, false, parent); },
        [guarded](QWidget *parent) { return new ProjectDashbaord(guarded, true, parent); });
}

DashboardCard::DashboardCard(QString title, QColor colour, QString icon, bool small,
                             QWidget *parent)
    : QFrame(parent)
    , m_title(std::move(title))
    , m_radius(small ? 5 : 10)
    , m_value(text(u"N/A"_s, small ? 25 : 28, 600))
{
    setObjectName(u"projectFigure"_s);
    m_value->setObjectName(u"figureValue"_s);
    auto *heading = text(m_title, small ? 14 : 16, 500);
    auto *trend = new SvgPicture(u":/assets/svg/trendUp.svg"_s, QSize(18, 18));
    ui::setLayout(
        this,
        ui::column({ui::row({new IconCircle(colour, icon), ui::Item(heading).grow(1)}),
                    ui::stretch(),
                    ui::row({ui::Item(m_value).grow(1), trend, text(u"For All Time"_s, 11, 400)})},
                   ui::space::tight),
        QMargins(16, 12, 16, 12));
}

void DashboardCard::setValue(const std::optional<QString> &value)
{
    m_value->setText(value.value_or(u"N/A"_s));
}

QString DashboardCard::value() const
{
    return m_value->text();
}

QList<DashboardCard::Figure> DashboardCard::figures()
{
    using named_colours::Figure;
    const auto colour = [](Figure which) { return named_colours::figure(which); };
    return {
        {u"Total Projects"_s, lifebuoy.toString(), colour(Figure::purple), QString()},
        {u"Projects Completed"_s, u":/assets/svg/crm_pipeline.svg"_s, colour(Figure::green),
         u"Completed"_s},
        {u"Projects In Progress"_s, lifebuoy.toString(), colour(Figure::orange), u"In Progress"_s},
        {u"On Time"_s, lifebuoy.toString(), colour(Figure::green), u"On Time"_s},
        {u"Deadline Missed"_s, lifebuoy.toString(), colour(Figure::rose), u"Delayed"_s},
        {u"Upcoming"_s, lifebuoy.toString(), colour(Figure::purple), u"Upcoming"_s},
    };
}

QString DashboardCard::valueOf(const Figure &figure, const ProjectDashboardData &data)
{
    const std::optional<qint64> count =
        figure.status.isEmpty() ? data.totalProjects : data.countOf(figure.status);
    return count ? QString::number(*count) : u"N/A"_s;
}

void DashboardCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.fillPath(path, ThemeHelper::roles().surface);
}

ProjectDashbaord::ProjectDashbaord(ProjectLandingController *controller, bool small,
                                   QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_controller(controller)
    , m_small(small)
{
    setObjectName(small ? u"projectDashboardSmall"_s : u"projectDashboardLarge"_s);
    setTitleBarVisible(false);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(small ? QMargins(10, 10, 10, 10) : QMargins(20, 16, 20, 16));
    column->setSpacing(small ? 10 : 16);
    const QList<DashboardCard::Figure> figures = DashboardCard::figures();
    if (small) {
        auto *grid = new QGridLayout;
        grid->setSpacing(10);
        for (qsizetype i = 0; i < figures.size(); ++i) {
            const DashboardCard::Figure &f = figures.at(i);
            auto *card = new DashboardCard(f.title, f.colour, f.icon, true);
            m_cards.append(card);
            grid->addWidget(card, int(i / 2), int(i % 2));
        }
        column->addLayout(grid);
        column->addWidget(ongoingPanel());
        column->addWidget(strengthPanel());
    } else {
        for (int first : {0, 3}) {
            auto *row = new QHBoxLayout;
            row->setSpacing(16);
            for (int i = first; i < first + 3; ++i) {
                const DashboardCard::Figure &f = figures.at(i);
                auto *card = new DashboardCard(f.title, f.colour, f.icon, false);
                card->setFixedHeight(150);
                m_cards.append(card);
                row->addWidget(card, 1);
            }
            column->addLayout(row);
        }
        auto *panels = new QHBoxLayout;
        panels->setSpacing(16);
        panels->addWidget(ongoingPanel(), 3);
        panels->addWidget(strengthPanel(), 1);
        column->addLayout(panels);
    }
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setBody(scroll);
    if (controller) {
        bindBusy(controller->dashboard.isLoading);
        rx::observe(this, {&controller->dashboard}, [this] { refresh(); });
    }
    refresh();
}

QWidget *ProjectDashbaord::ongoingPanel()
{
    const QPointer guarded(m_controller);
    auto *body = new QWidget;
    m_ongoingPages = new QStackedLayout(body);
    auto *empty = new QWidget;
    m_ongoingEmpty = text(m_small ? u"No Projects Found"_s : u"No Data Found"_s, 14, 400,
                          ThemeHelper::roles().muted, Qt::AlignCenter);
    m_ongoingEmpty->setObjectName(u"ongoingEmpty"_s);
    auto *picture = new SvgPicture(u":/assets/svg/no_activity.svg"_s, QSize(120, 120));
    ui::setLayout(empty, ui::column({ui::stretch(), ui::aligned(picture, Qt::AlignHCenter),
                                     m_ongoingEmpty, ui::stretch()}));
    m_ongoingPages->addWidget(empty);
    auto *listHost = new QWidget;
    m_ongoingList = new QVBoxLayout(listHost);
    m_ongoingList->setContentsMargins(0, 0, 0, 0);
    m_ongoingList->setSpacing(m_small ? 8 : 0);
    // A small window's cards grow the page, which scrolls; a large window's table scrolls in
    // its panel.
    if (m_small) {
        m_ongoingPages->addWidget(listHost);
    } else {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(listHost);
        m_ongoingPages->addWidget(scroll);
    }
    auto *viewAll = headerButton(u"View All"_s, [guarded] {
        if (guarded)
            guarded->viewAll();
    });
    if (m_small) {
        auto *panel = new PanelBox(10, false);
        panel->setObjectName(u"ongoingPanel"_s);
        ui::setLayout(
            panel,
            ui::column(
                {ui::row({ui::Item(text(u"Ongoing Projects"_s, 15, 500)).grow(1), viewAll}), body}),
            QMargins(12, 10, 12, 10));
        return panel;
    }
    auto *trailing = new QWidget;
    auto *newProject = headerButton(u"New Project"_s, [guarded] {
        // The empty form; saving there leaves the dashboard as it is.
        if (guarded && guarded->projects())
            guarded->projects()->openNew(false);
    });
    ui::setLayout(trailing, ui::row({newProject, viewAll}, ui::space::tight));
    const int height = std::max(300, window() ? window()->height() / 2 : 384);
    auto *panel = new DashboardWidgetWrapper(u"On Going Projects (Sorted By Priority & Deadline)"_s,
                                             trailing, body, height);
    panel->setObjectName(u"ongoingPanel"_s);
    m_halfHigh.append(panel);
    return panel;
}

QWidget *ProjectDashbaord::strengthPanel()
{
    m_chart = new PieChartProject;
    if (m_small) {
        auto *panel = new PanelBox(10, false);
        panel->setObjectName(u"strengthPanel"_s);
        panel->setFixedHeight(280);
        ui::setLayout(panel, ui::column({text(u"Strength"_s, 15, 500), ui::Item(m_chart).grow(1)}),
                      QMargins(12, 10, 12, 10));
        return panel;
    }
    auto *body = new QWidget;
    m_strength = new QStackedLayout(body);
    m_strength->addWidget(m_chart);
    auto *none = text(u"No data found"_s, 14, 400, ThemeHelper::roles().muted, Qt::AlignCenter);
    none->setObjectName(u"noStrength"_s);
    m_strength->addWidget(none);
    const int height = std::max(300, window() ? window()->height() / 2 : 384);
    auto *panel = new DashboardWidgetWrapper(
        u"Strength"_s, DashboardWidgetWrapper::emptyTrailing(42), body, height);
    panel->setObjectName(u"strengthPanel"_s);
    m_halfHigh.append(panel);
    return panel;
}

void ProjectDashbaord::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    const int height = std::max(300, window()->height() / 2);
    for (QWidget *panel : std::as_const(m_halfHigh))
        panel->setFixedHeight(height);
}

QString ProjectDashbaord::ongoingEmptyText() const
{
    return m_ongoingPages && m_ongoingPages->currentIndex() == 0 ? m_ongoingEmpty->text()
                                                                 : QString();
}

bool ProjectDashbaord::showsNoStrength() const
{
    return m_strength && m_strength->currentIndex() == 1;
}

void ProjectDashbaord::refresh()
{
    if (!m_controller)
        return;
    const ProjectDashboardData &data = m_controller->dashboard();
    const QList<DashboardCard::Figure> figures = DashboardCard::figures();
    for (qsizetype i = 0; i < m_cards.size() && i < figures.size(); ++i)
        m_cards.at(i)->setValue(DashboardCard::valueOf(figures.at(i), data));

    m_chart->setEntries(data.percentageWise);
    // An absent total counts as not 0: the pie is drawn.
    if (m_strength)
        m_strength->setCurrentIndex(data.totalProjects == 0 ? 1 : 0);

    while (QLayoutItem *item = m_ongoingList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    const ThemeRoles &roles = ThemeHelper::roles();
    if (!m_small && !data.ongoingProjects.isEmpty()) {
        auto *header = new QWidget;
        auto *grid = new QGridLayout(header);
        const QStringList titles{u"Name"_s, u"Client"_s, u"Status"_s, u"Priority"_s};
        for (int c = 0; c < titles.size(); ++c)
            grid->addWidget(text(titles.at(c), 15, 500), 0, c);
        for (int c = 0; c < 4; ++c)
            grid->setColumnStretch(c, c < 2 ? 4 : 2);
        m_ongoingList->addWidget(header);
    }
    for (const ProjectModel &project : data.ongoingProjects) {
        const QString name = project.name.value_or(QString());
        const QString client = customerName(project);
        QFrame *row = m_small ? static_cast<QFrame *>(new PanelBox(5, true)) : new UnderlinedRow;
        row->setObjectName(u"ongoingRow"_s);
        if (m_small) {
            const QStringList shown{client, name, project.status.value_or(QString()),
                                    project.priority.value_or(QString())};
            m_rows.append(shown);
            const auto labelled = [](const QString &label, const QString &value) {
                return ui::row({ui::Item(text(label, 13, 400, ThemeHelper::roles().muted)).grow(1),
                                text(value, 13, 500, {}, Qt::AlignRight)});
            };
            ui::setLayout(row,
                          ui::column({clientLine(client), labelled(u"Project"_s, name),
                                      labelled(u"Status"_s, shown.at(2)),
                                      labelled(u"Priority"_s, shown.at(3))},
                                     ui::space::tight),
                          QMargins(10, 8, 10, 8));
        } else {
            const QStringList shown{name, project.projectId.value_or(QString()), client,
                                    orNa(project.status), orNa(project.priority)};
            m_rows.append(shown);
            auto *grid = new QGridLayout(row);
            grid->addLayout(
                ui::column({text(name, 14, 400), text(shown.at(1), 12, 400, roles.muted)}, 0), 0,
                0);
            grid->addLayout(clientLine(client), 0, 1);
            grid->addWidget(text(shown.at(3), 14, 400), 0, 2);
            grid->addWidget(text(shown.at(4), 14, 400), 0, 3);
            for (int c = 0; c < 4; ++c)
                grid->setColumnStretch(c, c < 2 ? 4 : 2);
        }
        m_ongoingList->addWidget(row);
    }
    m_ongoingList->addStretch(1);
    m_ongoingPages->setCurrentIndex(data.ongoingProjects.isEmpty() ? 0 : 1);
}
