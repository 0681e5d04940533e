#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QList>

#include <optional>

class QMenu;

// The account button of the top bar: the user picture in a box (a circle on the small one); a
// tap opens the account menu (the user's name and telephone number, notifications, My Business,
// Help & Support, the light/dark switch, the business, playground and financial-year switches,
// logout; the mobile menu also leads to the settings). Entries whose number is in `disabled` are
// shown disabled: large 1 theme, 2 logout, 3 My Business, 4 notifications, 5 business switch, 6
// year switch, 7 playground; mobile 1 theme, 2 logout, 3 My Business, 4 notifications, 5 settings,
// 6 business switch, 7 year switch, 8 playground.
class AccountButton : public QAbstractButton
{
    Q_OBJECT
public:
    // How the face is drawn.
    struct Face
    {
        int height = 32;
        int width = 32;
        // The user picture's width and height; none keeps the picture's own size. The small
        // button always shows its picture at 20.
        std::optional<int> iconSize;
        // Corner radius; none or 0 gives square corners on the large button, and 0 or less a
        // circle on the small one.
        std::optional<int> radius = 10;
        // The small button's picture; none shows the user picture of the theme.
        QIcon icon;
    };

    AccountButton(bool mobile, QList<int> disabled, Face face, QWidget *parent = nullptr);
    AccountButton(bool mobile, QList<int> disabled, int size, QWidget *parent = nullptr);

    // A new menu as a tap would show it; the caller owns it.
    QMenu *buildMenu(QWidget *parent = nullptr) const;

    QSize sizeHint() const override { return {m_face.width, m_face.height}; }

    // The number under the user's name: "+", the dial code, a blank and the number. A number
    // kept with its dial code in front (longer than a national number) is split after the code.
    static QString phoneText(qint64 phone, const QString &dialCode);
    // The user picture of the face: a light one on the dark theme's face, a dark one otherwise.
    static QString faceAsset(bool dark);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();

    bool m_mobile;
    QList<int> m_disabled;
    Face m_face;
};

class AccountButtonLarge : public AccountButton
{
    Q_OBJECT
public:
    explicit AccountButtonLarge(QList<int> disabled = {}, int size = 32, QWidget *parent = nullptr)
        : AccountButton(false, std::move(disabled), size, parent)
    {}
    AccountButtonLarge(QList<int> disabled, Face face, QWidget *parent = nullptr)
        : AccountButton(false, std::move(disabled), std::move(face), parent)
    {}
};

class AccountButtonMobile : public AccountButton
{
    Q_OBJECT
public:
    explicit AccountButtonMobile(QList<int> disabled = {}, int size = 32, QWidget *parent = nullptr)
        : AccountButton(true, std::move(disabled), size, parent)
    {}
    AccountButtonMobile(QList<int> disabled, Face face, QWidget *parent = nullptr)
        : AccountButton(true, std::move(disabled), std::move(face), parent)
    {}
};
