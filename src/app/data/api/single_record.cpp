#include "app/data/api/single_record.h"

#include "app/core/toast_center.h"

#include <utility>

namespace api {

SingleRecordBase::SingleRecordBase(QObject *parent)
    : RxBase(parent)
{}

void SingleRecordBase::reload()
{
    startLoad();
}

void SingleRecordBase::loadOnce()
{
    if (!m_asked)
        startLoad();
}

quint64 SingleRecordBase::begin()
{
    m_asked = true;
    isLoading = true;
    return ++m_serial;
}

void SingleRecordBase::settle(std::optional<Error> error, bool found)
{
    m_error = std::move(error);
    if (found)
        m_loaded = true;
    // The record and the error are in place before anyone hears the load is over; a reply
    // without a record changes nothing to redraw.
    if (found)
        Q_EMIT changed();
    isLoading = false;
    if (m_error)
        failureToast(*m_error, failure);
    else if (!found && !missing.isEmpty())
        snackbarV2(AlertType::error, missing);
}

} // namespace api
