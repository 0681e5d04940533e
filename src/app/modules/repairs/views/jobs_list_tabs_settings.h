#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

class CustomDialogue;
class CustomDropDownList;
class RepairsController;
class QAbstractButton;

// The tabs of the job-sheet list and their order for this device: a list whose rows are
// dragged into order and taken away with their red cross, and a choice of the status types to
// add. It works on its own copy of the tabs, so Cancel leaves the running list as it was.
class JobsListTabsSettings : public QWidget
{
    Q_OBJECT
public:
    explicit JobsListTabsSettings(QStringList tabs, QWidget *parent = nullptr);

    // The tabs as the rows stand now, in their order.
    QStringList tabs() const;
    // The choice made in the drop-down ("" while none).
    void setSelectedTab(const QString &tab);
    // Appends the choice: "Select Tab First" without one, "Item already added" for a tab there.
    bool addItemHandler();
    void itemRemoveHandler(const QString &tab);
    // A row dragged from `from` to `to`, as the list reports a drop.
    void moveItem(int from, int to);

    QListWidget *list() const { return m_list; }
    CustomDropDownList *choice() const { return m_choice; }
    QAbstractButton *addButton() const { return m_add; }

private:
    void fill(const QStringList &tabs);

    QListWidget *m_list;
    CustomDropDownList *m_choice;
    QAbstractButton *m_add;
    QString m_selectedTab;
};

// "Job Sheets List Tabs": the side dialog of the tab settings on a copy of the running tabs; its
// Save stores them as the repairs' tabs.
CustomDialogue *openJobsListTabSettings(RepairsController *controller, QWidget *context);
