#pragma once

#include <QString>

#include <utility>

class CustomText;
class QFrame;
class QVBoxLayout;

// A plain page under an app bar: the page's surface, the bar 55 high with the title centred in
// it, and the column below the bar where the page's body goes.
struct TitledPage
{
    CustomText *title;
    QVBoxLayout *column;
};

// Lays `page` out as a titled page.
TitledPage titledPage(QFrame *page, const QString &title);
// A page held for a screen still to come: the titled page with "soon" in the middle of it.
// Returns the title and the "soon" text.
std::pair<CustomText *, CustomText *> heldPage(QFrame *page, const QString &title);
