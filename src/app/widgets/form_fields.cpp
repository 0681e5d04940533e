#include "app/widgets/form_fields.h"

#include "app/data/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TitledField::TitledField(const QString &title, QWidget *field, bool required, Rx<QString> *error,
                         QWidget *parent)
    : QWidget(parent)
    , m_required(required)
    , m_field(field)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(3);
    m_title = new CustomText({}, CustomText::style(13, 400), this);
    titleRow->addWidget(m_title);
    if (required) {
        CustomText::Style star = CustomText::style(13, 500);
        star.color = ThemeHelper::roles().warning;
        titleRow->addWidget(new CustomText(u"*"_s, star, this));
    }
    titleRow->addStretch();
    column->addLayout(titleRow);
    field->setParent(this);
    column->addWidget(field);
    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().danger;
    m_error = new CustomText({}, style, this);
    m_error->setObjectName(u"fieldError"_s);
    m_error->setVisible(false);
    column->addWidget(m_error);
    setTitle(title);
    if (error) {
        const auto follow = [this, error] {
            m_error->setText(error->get());
            m_error->setVisible(!error->get().isEmpty());
        };
        follow();
        connect(error, &RxBase::changed, this, follow);
    }
}

void TitledField::setTitle(const QString &title)
{
    m_titleText = title;
    m_title->setText(title + u':');
}

QString TitledField::errorText() const
{
    return m_error->isVisible() ? m_error->text() : QString();
}

QLineEdit *boundLineEdit(Rx<QString> &value, const QString &hint, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(hint);
    edit->setText(value());
    edit->setMinimumHeight(36);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&value](const QString &t) { value = t; });
    QObject::connect(&value, &RxBase::changed, edit, [edit, &value] {
        if (edit->text() != value())
            edit->setText(value());
    });
    return edit;
}
