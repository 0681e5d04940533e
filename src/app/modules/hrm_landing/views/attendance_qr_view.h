#pragma once

#include <QWidget>

class CustomText;
class HrmLandingController;
class QrCodeBox;
class QStackedLayout;

// The attendance QR code that staff scan with the portal to punch in or out, on white whatever
// the theme; a spinner while the code is fetched, "N/A" when there is none.
class AttendanceQrBox : public QWidget
{
    Q_OBJECT
public:
    AttendanceQrBox(HrmLandingController *controller, int side, QWidget *parent = nullptr);

    QrCodeBox *code() const { return m_code; }
    // "N/A", the code or the spinner, as shown.
    QString shownState() const;

private:
    void refresh();

    HrmLandingController *m_controller;
    QStackedLayout *m_pages;
    QrCodeBox *m_code;
    CustomText *m_none;
};

// The QR's dialog (a large window: the art at the left, the code with its refresh at the right)
// or sheet (a small window: "Instant Access: Scan QR Code Now", no refresh). Cancel forgets the
// code; leaving it otherwise (Esc) keeps it for the next opening.
class AttendanceQrView : public QWidget
{
    Q_OBJECT
public:
    AttendanceQrView(HrmLandingController *controller, bool small, QWidget *parent = nullptr);

    AttendanceQrBox *box() const { return m_box; }

    // Over `context`'s window: the dialog from 768 logical pixels of width, the sheet below.
    static void open(HrmLandingController *controller, QWidget *context = nullptr);

private:
    AttendanceQrBox *m_box;
};
