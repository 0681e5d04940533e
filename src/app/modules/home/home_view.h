#pragma once

#include <QFrame>

class CustomText;

// A page held for a screen still to come: the title bar "Home", centred, and "soon" in the
// middle of the page.
class HomeView : public QFrame
{
    Q_OBJECT
public:
    explicit HomeView(QWidget *parent = nullptr);

    CustomText *title() const { return m_title; }
    CustomText *body() const { return m_body; }

private:
    CustomText *m_title;
    CustomText *m_body;
};
