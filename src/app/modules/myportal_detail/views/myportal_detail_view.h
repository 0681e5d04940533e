#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/widgets/screen_base.h"

#include <QList>
#include <QPair>

class MyportalDetailController;
class QVBoxLayout;

// The employee's own profile on a small window: the profile card, the leave card and the
// documents with their state of verification.
class MyportalDetailSmallscreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit MyportalDetailSmallscreenView(QWidget *parent = nullptr);

    // The profile card's label and value rows.
    static QList<QPair<QString, QString>> rows(const HrmUserModel &user);

private:
    void showEmployee();

    MyportalDetailController *m_c;
    QVBoxLayout *m_column;
};
