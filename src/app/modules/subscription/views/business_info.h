#pragma once

#include <QWidget>

class QLabel;

// The card of the session's business on the business page: name, logo (the copy cached on this
// device, following the local settings), GST number and status. Reads the business once.
class BusinessInfo : public QWidget
{
    Q_OBJECT
public:
    explicit BusinessInfo(QWidget *parent = nullptr);

private:
    void refreshLogo();

    QLabel *m_logo;
};
