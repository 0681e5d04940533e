#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

// "Select Country": a searchable list of countries with their dial codes. Choosing one closes
// the sheet with the code ("+91"); dismissing it chooses nothing.
class CountryPicker : public QDialog
{
    Q_OBJECT
public:
    explicit CountryPicker(QWidget *parent = nullptr);

    QString chosenDialCode() const { return m_chosen; }
    QLineEdit *searchField() const { return m_search; }
    QListWidget *list() const { return m_list; }

private:
    void filter(const QString &text);

    QLineEdit *m_search;
    QListWidget *m_list;
    QString m_chosen;
};
