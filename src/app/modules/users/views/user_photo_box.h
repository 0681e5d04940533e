#pragma once

#include <QFrame>
#include <QPointer>

class IconButtonV2;
class UsersController;

// The user dialog's photo: the stored picture with "Clear", a picked file's preview with
// "Upload", or a placeholder with "Select a file to upload", in a dashed box. It shows the
// controller's state and keeps none of its own.
class UserPhotoBox : public QFrame
{
    Q_OBJECT
public:
    explicit UserPhotoBox(UsersController *controller, QWidget *parent = nullptr);

    IconButtonV2 *button() const { return m_button; }
    // "stored", "picked" or "none": what the box shows.
    QString shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    QPointer<UsersController> m_c;
    QWidget *m_picture = nullptr;
    IconButtonV2 *m_button = nullptr;
    QString m_shown;
};
