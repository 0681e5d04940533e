#pragma once

#include <QWidget>

class CustomText;

// A field under its caption: "Caption:" in 13 px and, when required, an orange "*". An empty
// caption shows no ":" (and only the "*" when required).
class FormChildWithTitle : public QWidget
{
    Q_OBJECT
public:
    FormChildWithTitle(QWidget *field, const QString &title, bool isRequired = false,
                       QWidget *parent = nullptr);

    QWidget *field() const { return m_field; }
    QString title() const { return m_titleText; }
    bool isRequired() const { return m_required; }
    void setTitle(const QString &title);
    void setRequired(bool required);
    // The caption as shown, the ":" included.
    QString shownCaption() const;

private:
    QString m_titleText;
    bool m_required;
    QWidget *m_field;
    QWidget *m_caption;
    CustomText *m_title;
    CustomText *m_star;
};
