#pragma once

#include "app/modules/more/models/more_list_model.h"

#include <QList>
#include <QObject>

// The More page's eight sections, decided once when the controller is made: the accounting
// settings that add "Groups" and "Cost Center" are read then and not again.
class MoreController : public QObject
{
    Q_OBJECT
public:
    explicit MoreController(QObject *parent = nullptr);

    QList<MoreListModel> sections;

    // Pushes the entry's route by name on the top-level navigator, else its page; even routes
    // that the side menu opens in the content area open here as full pages.
    static void open(const MoreListModel &entry);
};
