#pragma once

#include <QObject>
#include <QString>

#include <QCoroTask>

// The operating system's credential store, holding short texts (the saved logins) by key.
//
// Every result tells a missing entry apart from a store that cannot be reached: the session
// layer must know when there is no usable keyring (no Secret Service on the bus, a locked
// keyring whose unlock was refused) so that it can say so once and go on without saved logins.
// No implementation ever falls back to keeping the values in a plain file.
//
// All operations complete asynchronously on the calling thread's event loop.
class SecureStore : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        Ok,
        NotFound,    // the store answered: no entry under that key
        Unavailable, // the store could not be reached or refused the operation
    };
    Q_ENUM(Status)

    struct ReadResult
    {
        Status status = Status::Unavailable;
        QString value; // the stored text when status is Ok
        QString error; // the store's own description when status is Unavailable

        bool found() const { return status == Status::Ok; }
    };

    using QObject::QObject;

    virtual QCoro::Task<ReadResult> read(QString key) = 0;
    // True when the store has taken the value (an existing entry is replaced).
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    // True when no entry is left under the key, including when there was none.
    virtual QCoro::Task<bool> remove(QString key) = 0;
    // True when the store can keep entries now. Ask once, early: on a desktop whose keyring is
    // locked this may bring up the keyring's unlock prompt, as the first real access would.
    virtual QCoro::Task<bool> isAvailable() = 0;
};
