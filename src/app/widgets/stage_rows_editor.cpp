#include "app/widgets/stage_rows_editor.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/reorder_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ColorCircle::ColorCircle(int size, QWidget *parent)
    : QAbstractButton(parent)
{
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(u"Color"_s);
}

void ColorCircle::setColor(QColor color)
{
    m_color = color;
    update();
}

void ColorCircle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeHelper::borderColor(), 1));
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (hasFocus()) {
        painter.setPen(QPen(ThemeHelper::roles().primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

namespace {

QToolButton *rowButton(const QString &icon, const QString &name, const QString &tip,
                       QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(u":/assets/icons/"_s + icon + u".svg"_s));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

StageRowsEditor::StageRowsEditor(Source source, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
    , m_list(new ReorderList(this))
{
    m_list->setObjectName(u"stageRows"_s);
    ui::setLayout(this, ui::column({m_list}, 0));
    connect(m_list, &ReorderList::moved, this, [this](int from, int slot) {
        if (m_source.move)
            m_source.move(from, slot);
    });
}

StageRowsEditor::Place StageRowsEditor::placeNow(QWidget *child)
{
    return [self = QPointer(this), shown = QPointer(child)] {
        return self && shown ? self->placeOf(shown) : -1;
    };
}

int StageRowsEditor::placeOf(const QWidget *child) const
{
    for (qsizetype i = 0; i < m_list->rowCount(); ++i) {
        const QWidget *row = m_list->rowAt(i);
        if (row && (row == child || row->isAncestorOf(child)))
            return int(i);
    }
    return -1;
}

bool StageRowsEditor::showsList() const
{
    if (m_list->rowCount() != m_source.count())
        return false;
    for (qsizetype i = 0; i < m_list->rowCount(); ++i) {
        const Row want = m_source.row(i);
        QWidget *row = m_list->rowAt(i);
        auto *name = row ? row->findChild<QLineEdit *>(u"stageName"_s) : nullptr;
        auto *circle = row ? row->findChild<ColorCircle *>(u"stageColor"_s) : nullptr;
        auto *type = row ? row->findChild<QWidget *>(u"stageType"_s) : nullptr;
        if (!name || !circle || !type || name->text() != want.name ||
            circle->color() != want.color || type->accessibleName() != want.type)
            return false;
    }
    return true;
}

void StageRowsEditor::refresh()
{
    if (!showsList())
        rebuild();
}

void StageRowsEditor::rebuild()
{
    QList<std::pair<QWidget *, QWidget *>> rows;
    for (qsizetype i = 0; i < m_source.count(); ++i) {
        const Row shown = m_source.row(i);
        auto *row = new QWidget;
        row->setObjectName(u"stageRow"_s);
        auto *name = new QLineEdit(shown.name, row);
        name->setObjectName(u"stageName"_s);
        name->setAccessibleName(u"Stage Name"_s);
        connect(name, &QLineEdit::textEdited, row, [this, name](const QString &text) {
            if (m_source.setName)
                m_source.setName(placeOf(name), text);
        });
        auto *error = new CustomText(shown.blank ? u"This field can't be empty"_s : QString(),
                                     CustomText::style(11, 400), row);
        error->setObjectName(u"stageNameError"_s);
        error->setVisible(shown.blank);
        auto *circle = new ColorCircle(30, row);
        circle->setObjectName(u"stageColor"_s);
        circle->setColor(shown.color);
        connect(circle, &QAbstractButton::clicked, row, [this, circle] {
            if (m_source.pickColor)
                m_source.pickColor(placeOf(circle), placeNow(circle));
        });
        auto *remove = rowButton(u"delete"_s, u"removeStage"_s, u"Delete"_s, row);
        connect(remove, &QToolButton::clicked, row, [this, remove] {
            if (m_source.remove)
                m_source.remove(placeOf(remove), placeNow(remove));
        });
        auto *handle = rowButton(u"menu"_s, u"stageHandle"_s, u"Drag to reorder"_s, row);
        QWidget *mark = m_source.typeMark ? m_source.typeMark(shown.type, row) : new QLabel(row);
        mark->setObjectName(u"stageType"_s);
        mark->setAccessibleName(shown.type);
        ui::setLayout(
            row,
            ui::column({ui::row({mark, ui::Item(name).grow(1), circle, remove, handle}), error},
                       ui::space::tight));
        rows.append({row, handle});
    }
    m_list->setRows(rows);
}
