#include "app/widgets/multi_select.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/navigation_back.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Holds one row and tints it while the keyboard focus is inside it.
class RowHolder : public QWidget
{
public:
    RowHolder(QWidget *row, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"multiSelectRow"_s);
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(12, 6, 12, 6);
        box->addWidget(row);
        connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QWidget *focused = QApplication::focusWidget();
        if (focused && isAncestorOf(focused)) {
            QPainter p(this);
            p.fillRect(rect(), ThemeHelper::roles().primaryTint20);
        }
    }
};

} // namespace

MultiSelect::MultiSelect(const QList<QWidget *> &children, std::function<void()> onSubmit,
                         QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"multiSelect"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(10);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *rows = new QWidget;
    auto *rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    for (QWidget *child : children)
        rowColumn->addWidget(new RowHolder(child, rows));
    rowColumn->addStretch();
    m_scroll->setWidget(rows);
    // The scroll area fills what it holds; the dialog's own colour should show through.
    rows->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    buttons->setSpacing(10);
    m_cancel = dialog_buttons::makeCancelButton(u"Cancel"_s, this);
    m_submit = dialog_buttons::makeSaveButton(u"Submit"_s, this);
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_submit, 2);
    column->addLayout(buttons);

    connect(m_cancel, &IconButtonV2::tapped, this, [this] { navigateBack(this); });
    connect(m_submit, &IconButtonV2::tapped, this, [this, onSubmit = std::move(onSubmit)] {
        if (onSubmit)
            onSubmit();
        navigateBack(this);
    });
}
