#include "app/widgets/form_child_with_title.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FormChildWithTitle::FormChildWithTitle(QWidget *field, const QString &title, bool isRequired,
                                       QWidget *parent)
    : QWidget(parent)
    , m_required(isRequired)
    , m_field(field)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_caption = new QWidget(this);
    auto *row = new QHBoxLayout(m_caption);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    m_title = new CustomText({}, CustomText::style(13, 400, Qt::AlignLeft, 1), this);
    row->addWidget(m_title);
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
    setRequired(isRequired);
}

void FormChildWithTitle::setTitle(const QString &title)
{
    m_titleText = title;
    m_title->setText(shownCaption());
    m_title->setVisible(!title.isEmpty());
    // Without caption and mark the field stands alone, with no room kept above it.
    m_caption->setVisible(!title.isEmpty() || m_required);
}

void FormChildWithTitle::setRequired(bool required)
{
    m_required = required;
    m_star->setVisible(required);
    m_caption->setVisible(!m_titleText.isEmpty() || required);
}

QString FormChildWithTitle::shownCaption() const
{
    return m_titleText.isEmpty() ? QString() : m_titleText + u':';
}
