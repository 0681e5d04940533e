#pragma once

#include "app/core/rx.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>

// One category the search offers: its title is what the request sends as "type".
struct SearchCategoryModel
{
    QString title;
    QString hint;
    // The tint of the card's icon, read when the card is painted so that it follows the theme.
    std::function<QColor()> color;
    QString icon;
};

// "/search": the category chosen and the text typed, sent as one request; the entry found opens
// the result page, and the page keeps what was typed for the way back.
class SearchAppController : public QObject
{
    Q_OBJECT
public:
    explicit SearchAppController(QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    // The chosen category's title; empty until one is chosen.
    Rx<QString> typeController;
    Rx<QString> searchController;

    // The eight categories, in their order.
    static const QList<SearchCategoryModel> &categories();
    // The request's body: "type" as chosen, "query" without the blanks around it.
    QByteArray requestBody() const;

    QCoro::Task<> searchHandler();
};
