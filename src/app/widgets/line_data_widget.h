#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class CustomText;
class LinkText;

// One line of a document's details on a small window: the label at the left, the value at the
// right (in the primary colour when highlighted, a link when it has an action), a thin line
// under both.
class LineDataWidget : public QWidget
{
    Q_OBJECT
public:
    LineDataWidget(const QString &label, const QString &value, bool highlight = false,
                   QWidget *parent = nullptr);
    // A value that is a link: `icon` (an application icon, "link") after it, `onTap` when
    // pressed.
    LineDataWidget(const QString &label, const QString &value, std::function<void()> onTap,
                   const QString &icon = {}, QWidget *parent = nullptr);

    QString label() const;
    QString value() const;
    bool isHighlighted() const { return m_highlight; }
    // The value's link; null for a plain value.
    LinkText *link() const { return m_link; }

private:
    void build(const QString &label, QWidget *value);

    CustomText *m_label = nullptr;
    CustomText *m_value = nullptr;
    LinkText *m_link = nullptr;
    bool m_highlight = false;
};
