#pragma once

#include <QObject>
#include <QStringList>

// Stands in for a controller whose feature is not built yet. It is registered under a tag of the
// controller's name ("PosController"), so bindings, the nested menu and the session can already
// register, find and remove it by that name, and it records the handlers that were called on it.
// A feature replaces it by adding its controller type to the registry (controller_registry.cpp).
class PlaceholderController : public QObject
{
    Q_OBJECT
public:
    explicit PlaceholderController(QString name, QObject *parent = nullptr);

    // The name of the controller it stands for.
    QString name() const { return m_name; }

    // A call of the real controller's handler ("getVouchers"), recorded in order.
    void call(const QString &handler);
    QStringList calls() const { return m_calls; }

Q_SIGNALS:
    void called(const QString &handler);

private:
    QString m_name;
    QStringList m_calls;
};
