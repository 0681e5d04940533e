#pragma once

#include "app/data/api/base_api.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// The sign-in calls of the REST server. Every call goes through ApiReq, which adds the headers
// (the bearer token among them) and bounds the wait. The results carry the failure for the
// controller to show.
class Services
{
public:
    // POST app/verifyLogin?businessId=..&financialYear=.. with the device information; a
    // missing identifier travels as the text "null".
    static QCoro::Task<ApiReq::Result> verifyLogin(QString businessId, QByteArray body,
                                                   QString financialYear);
    // Asks the server to send a one-time password over WhatsApp.
    static QCoro::Task<ApiReq::Result> loginGetOtp(bool isSignUp, QString number, QString userType);
    // Verifies the one-time password ({"password": code}).
    static QCoro::Task<ApiReq::Result> loginSubmitOtp(QByteArray body, QString number,
                                                      QString userType);

    static inline const QString hrmUserType = QStringLiteral("orvane_hrm_user");
    static inline const QString businessUserType = QStringLiteral("orvane_user");
};
