#pragma once

#include "app/core/rx.h"

#include <QLineEdit>
#include <QWidget>

class CustomText;

// A field with its title above it ("Title:" and an orange "*" when required) and, below, the
// message of a failed check.
class TitledField : public QWidget
{
    Q_OBJECT
public:
    TitledField(const QString &title, QWidget *field, bool required, Rx<QString> *error = nullptr,
                QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return m_titleText; }
    QWidget *field() const { return m_field; }
    // The message shown under the field ("" when none).
    QString errorText() const;

private:
    QString m_titleText;
    bool m_required;
    CustomText *m_title;
    QWidget *m_field;
    CustomText *m_error;
};

// A line edit kept equal to an observable text, in both directions.
QLineEdit *boundLineEdit(Rx<QString> &value, const QString &hint, QWidget *parent);
