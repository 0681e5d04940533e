#pragma once

#include <QFrame>

class CustomText;

// A page held for a screen still to come: the title bar "Masters View", centred, and "soon" in the
// middle of the page.
class MastersView : public QFrame
{
    Q_OBJECT
public:
    explicit MastersView(QWidget *parent = nullptr);

    CustomText *title() const { return m_title; }
    CustomText *body() const { return m_body; }

private:
    CustomText *m_title;
    CustomText *m_body;
};
