#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <optional>

class CustomText;

struct FormChildWithTitleOptions
{
    bool isRequired = false;
    QIcon icon;                  // null: no icon
    std::optional<int> iconSize; // absent: the usual icon size, 24
    QColor iconColor;            // invalid: the icon's own colours
    qreal iconPadding = 12;      // around the icon, inside its circle
    QColor bgColor;              // the circle behind the icon; invalid: no circle
    qreal gap = 0;               // between the icon and the caption
};

// A field under its caption: an optional icon in a circle, "Caption:" in 13 px and, when
// required, an orange "*". An empty caption shows no ":" (and only the "*" when required).
class FormChildWithTitle : public QWidget
{
    Q_OBJECT
public:
    using Options = FormChildWithTitleOptions;

    FormChildWithTitle(QWidget *field, const QString &title, bool isRequired = false,
                       QWidget *parent = nullptr);
    FormChildWithTitle(QWidget *field, const QString &title, const Options &options,
                       QWidget *parent = nullptr);

    QWidget *field() const { return m_field; }
    QString title() const { return m_titleText; }
    bool isRequired() const { return m_required; }
    void setTitle(const QString &title);
    void setRequired(bool required);
    // The caption as shown, the ":" included.
    QString shownCaption() const;
    // The icon in its circle, or nullptr without an icon.
    QWidget *iconBadge() const { return m_icon; }
    CustomText *captionText() const { return m_title; }

private:
    void updateCaptionRow();

    QString m_titleText;
    bool m_required;
    QWidget *m_field;
    QWidget *m_caption;
    QWidget *m_icon = nullptr;
    CustomText *m_title;
    CustomText *m_star;
};
