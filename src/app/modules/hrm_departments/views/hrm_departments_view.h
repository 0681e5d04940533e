#pragma once

#include "app/data/models/hrm_department_model.h"
#include "app/widgets/screen_base.h"

#include <QFrame>

class TileGrid;

// One department: its picture over its name, and the pencil in its corner that opens the form.
class HrmDepartmentWidgetCard : public QFrame
{
    Q_OBJECT
public:
    explicit HrmDepartmentWidgetCard(const HrmDepartmentModel &department,
                                     QWidget *parent = nullptr);

    QString iconPath() const { return m_icon; }
    QWidget *editButton() const { return m_edit; }

private:
    QString m_icon;
    QWidget *m_edit;
};

// "Departments": a card for each department (two to a row on a small window, as many as fit
// otherwise), refresh and "New" in the bar. Returning from the form does not reload the list:
// a saved change shows after the refresh.
class HrmDepartmentsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmDepartmentsView(QWidget *parent = nullptr);

    TileGrid *cards() const { return m_cards; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();

    TileGrid *m_cards;
};
