#pragma once

#include <QList>
#include <QWidget>

class CustomText;
class TintedNote;

// A bordered, collapsible section of an entry form: a title, an optional green note under it,
// and the section's fields below once opened. A section that is not enabled stays closed, on a
// darker background.
class CustomExpansionTile : public QWidget
{
    Q_OBJECT
public:
    CustomExpansionTile(const QString &title, QList<QWidget *> children,
                        const QString &subTitle = {}, bool isEnabled = true,
                        QWidget *parent = nullptr);

    bool isExpanded() const;
    // Does nothing while the section is not enabled.
    void setExpanded(bool expanded);
    bool isSectionEnabled() const { return m_enabled; }
    void setSectionEnabled(bool enabled);
    QWidget *header() const { return m_header; }
    QWidget *body() const { return m_body; }
    // nullptr without a subtitle.
    TintedNote *note() const { return m_note; }
    // The background of the closed section (transparent when open) and the outline colour.
    QColor background() const;
    QColor outline() const;

Q_SIGNALS:
    void expansionChanged(bool expanded);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_enabled;
    QWidget *m_header;
    QWidget *m_body;
    TintedNote *m_note = nullptr;
};
