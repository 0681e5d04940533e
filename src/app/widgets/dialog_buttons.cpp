#include "app/widgets/dialog_buttons.h"

#include "app/data/theme/theme_data.h"
#include "app/data/theme/theme_helper.h"
#include "app/widgets/circular_progress.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace dialog_buttons {

namespace {

constexpr char titleProperty[] = "idleTitle";

} // namespace

QPushButton *makeSaveButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(u"saveButton"_s);
    setThemeRole(button, u"formPrimary"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(0);
    return button;
}

QPushButton *makeCancelButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(u"cancelButton"_s);
    setThemeRole(button, u"formSecondary"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(0);
    return button;
}

QPushButton *makeResetButton(QWidget *parent)
{
    QPushButton *button = makeCancelButton(u"Reset"_s, parent);
    button->setObjectName(u"resetButton"_s);
    return button;
}

QPushButton *makeFilterButton(const QString &title, QWidget *parent)
{
    QPushButton *button = makeSaveButton(title, parent);
    button->setObjectName(u"filterButton"_s);
    return button;
}

void setSaveButtonBusy(QPushButton *button, bool busy)
{
    if (busy == isSaveButtonBusy(button))
        return;
    auto *spinner = button->findChild<CircularProgress *>(QString(), Qt::FindDirectChildrenOnly);
    if (busy) {
        button->setProperty(titleProperty, button->text());
        button->setText(QString());
        if (!spinner) {
            spinner = new CircularProgress(18, 2, button);
            spinner->setTint([] { return ThemeHelper::roles().onPrimary; });
            auto *centre = new QHBoxLayout(button);
            centre->setContentsMargins(0, 0, 0, 0);
            centre->addWidget(spinner, 0, Qt::AlignCenter);
        }
        spinner->show();
    } else {
        button->setText(button->property(titleProperty).toString());
        button->setProperty(titleProperty, QVariant());
        if (spinner)
            spinner->hide();
    }
    // Pressing a busy button does nothing; it keeps its filled look under the busy layer.
    button->setAttribute(Qt::WA_TransparentForMouseEvents, busy);
    button->setFocusPolicy(busy ? Qt::NoFocus : Qt::StrongFocus);
}

bool isSaveButtonBusy(const QPushButton *button)
{
    return button->property(titleProperty).isValid();
}

} // namespace dialog_buttons
