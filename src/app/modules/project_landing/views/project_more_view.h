#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class SettingsButton;

// The landing page's "More" tab: the heading "More" over the masters' tiles, "Groups", "Stages"
// and "Stage Groups", in rows that wrap; a tile opens its list over the landing page.
class ProjectMoreView : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectMoreView(QWidget *parent = nullptr);

    QList<SettingsButton *> tiles() const { return m_tiles; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QWidget *m_flow;
    QList<SettingsButton *> m_tiles;
};
