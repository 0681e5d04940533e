#pragma once

#include "app/data/models/account_model.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QMenu;
class RoundedIconButton;

// The party of a document, a repair job or a project: balance and contact data, with call, copy
// the number, a WhatsApp chat and the party's ledger. Compact on a small window, wide otherwise.
class CustomerDetailsCard : public QFrame
{
    Q_OBJECT
public:
    explicit CustomerDetailsCard(AccountModel customer, std::optional<QString> title = std::nullopt,
                                 QWidget *parent = nullptr);

    const AccountModel &customer() const { return m_customer; }
    bool isCompact() const { return m_compact; }
    QString titleText() const;

    static QString nameText(const AccountModel &customer);
    static QString codeText(const AccountModel &customer);
    static QString balanceText(const AccountModel &customer);
    static QColor balanceColor(const AccountModel &customer);
    static QString phoneText(const AccountModel &customer);
    static QString emailText(const AccountModel &customer);
    static QString gstText(const AccountModel &customer);
    static QString addressText(const AccountModel &customer);
    // The number a call or a chat goes to: a ten-digit number gets the business's country code;
    // nothing without a phone.
    static std::optional<QString> internationalNumber(const AccountModel &customer);
    static std::optional<QUrl> callUri(const AccountModel &customer);
    static std::optional<QUrl> chatUrl(const AccountModel &customer);

    // What the card draws when first shown that a page may not have drawn before: its pictures
    // (each at its size and in its tint for the look shown) and the font of its initials. A page
    // waiting for its record can have them prepared meanwhile.
    struct Picture
    {
        QString path;
        QSizeF size;
        QColor tint;
    };
    static QList<Picture> pictures(bool compact);
    static QFont initialsFont();

    RoundedIconButton *callButton() const { return m_call; }
    RoundedIconButton *copyButton() const { return m_copy; }
    RoundedIconButton *whatsAppButton() const { return m_whatsApp; }
    QWidget *moreButton() const { return m_more; }
    // The menu of the more button, while it is open.
    QMenu *openMenu() const;
    // Opens the more button's menu below it.
    void showMoreMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void rebuild();
    void call();
    void copyPhone();
    void openChat();

    AccountModel m_customer;
    std::optional<QString> m_title;
    bool m_compact = false;
    bool m_built = false;
    // What the card draws itself at places in its layout (its summary's boxes and avatar, its
    // contact icons and lines), in the order drawn.
    class Drawn;
    QList<std::function<void(QPainter &)>> m_drawn;
    RoundedIconButton *m_call = nullptr;
    RoundedIconButton *m_copy = nullptr;
    RoundedIconButton *m_whatsApp = nullptr;
    QWidget *m_more = nullptr;
    QMenu *m_menu = nullptr;
};
