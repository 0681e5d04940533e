#include "app/widgets/forms/side_dialogue_wrapper.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/navigation_back.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int barHeight = 55;

// The header: the primary colour with the border colour along its bottom edge.
class PanelHeader : public QFrame
{
public:
    explicit PanelHeader(QWidget *parent)
        : QFrame(parent)
    {
        setObjectName(u"panelHeader"_s);
        setFixedHeight(barHeight);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::primaryColor());
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::borderColor());
        QFrame::paintEvent(event);
    }
};

} // namespace

SideDialogueWrapper::SideDialogueWrapper(Options options, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_child(child)
{
    setObjectName(u"sideDialogueWrapper"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(0);

    auto *header = new PanelHeader(this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 16, 0);
    CustomText::Style titleStyle = CustomText::style(15, 500, Qt::AlignCenter, 1);
    titleStyle.color = ThemeHelper::roles().onPrimary;
    m_title = new CustomText(m_options.title, titleStyle, header);
    m_title->setObjectName(u"title"_s);
    headerRow->addWidget(m_title);
    column->addWidget(header);
    column->addSpacing(5);

    auto *body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(16, 0, 16, 0);
    if (m_options.isScrollable) {
        auto *scroll = new QScrollArea(body);
        scroll->setObjectName(u"formScroll"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setWidget(child);
        // The scroll area fills what it holds; the panel's own colour should show through.
        child->setAutoFillBackground(false);
        bodyColumn->addWidget(scroll);
    } else {
        child->setParent(body);
        bodyColumn->addWidget(child);
    }
    column->addWidget(body, 1);

    if (!m_options.hideActions) {
        auto *bar = new QWidget(this);
        bar->setObjectName(u"actionBar"_s);
        bar->setFixedHeight(barHeight);
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(16, 0, 16, 0);
        row->setSpacing(10);
        m_cancel = dialog_buttons::makeCancelButton(m_options.cancelTitle, bar);
        m_save = dialog_buttons::makeSaveButton(m_options.saveTitle.value_or(u"Save"_s), bar);
        row->addWidget(m_cancel, 1);
        row->addWidget(m_save, 1);
        column->addWidget(bar);
        connect(m_cancel, &IconButtonV2::tapped, this, [this] {
            if (m_options.onCancel)
                m_options.onCancel();
            else
                navigateBack(this);
        });
        connect(m_save, &IconButtonV2::tapped, this, [this] {
            if (m_options.onSave)
                m_options.onSave();
        });
    }

    m_overlay = new BusyOverlay(this);
    if (m_options.isLoading) {
        m_options.isLoading = false;
        setLoading(true);
    }
}

void SideDialogueWrapper::setLoading(bool isLoading)
{
    if (isLoading == m_options.isLoading)
        return;
    m_options.isLoading = isLoading;
    if (m_save)
        m_save->setLoading(isLoading);
    m_overlay->setBusy(isLoading);
}
