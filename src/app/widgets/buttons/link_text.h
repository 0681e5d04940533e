#pragma once

#include "app/theme/theme_helper.h"

#include <QAbstractButton>
#include <QString>

#include <functional>

// A text that is a link ("Copy Link", a customer's name that opens the ledger, a payment's
// number that opens its voucher): drawn in a theme colour (the primary one unless told), with an
// optional icon after it, a pointing cursor and the keyboard focus shown; a tap, Enter or Space
// runs it.
class LinkText : public QAbstractButton
{
    Q_OBJECT
public:
    struct Look
    {
        int size = 13;
        int weight = 500;
        QColor ThemeRoles::*colour = &ThemeRoles::primary;
        // An application icon ("link") drawn after the text in its colour; none when empty.
        QString icon = {};
        Qt::Alignment align = Qt::AlignLeft;
    };

    LinkText(const QString &text, std::function<void()> onTap, QWidget *parent = nullptr);
    LinkText(const QString &text, std::function<void()> onTap, Look look,
             QWidget *parent = nullptr);

    QColor textColor() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;

    Look m_look;
};
