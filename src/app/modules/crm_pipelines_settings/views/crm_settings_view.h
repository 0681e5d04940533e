#pragma once

#include <QWidget>

#include <functional>

class SettingsButtonV2;

// The CRM landing's "Settings" tab: the way to the pipelines, the custom fields and the lead
// sources, behind "Manage CRM Module Settings". Coming back from the pipelines runs
// `pipelinesBack`, where the board reads its pipelines again (the board passes its reload).
class CrmSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit CrmSettingsView(std::function<void()> pipelinesBack = {}, QWidget *parent = nullptr);

    // The tab as the landing shows it: the gate over the tiles.
    static QWidget *page(std::function<void()> pipelinesBack = {});

    QList<SettingsButtonV2 *> tiles() const { return m_tiles; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    std::function<void()> m_pipelinesBack;
    QList<SettingsButtonV2 *> m_tiles;
    QWidget *m_tileArea = nullptr;
    bool m_small = false;
};
