#pragma once

#include "services/api_request.h"

// Everything that creates, checks or changes a shopper's identity. Success needs a
// non-null `data`; otherwise the server's own `message` is the failure text.
class AuthService
{
public:
    // The success envelope also carries `method`: the answer's, or the empty text.
    static QCoro::Task<Result> checkUser(QString username);
    static QCoro::Task<Result> checkPass(QString username, QString password);
    static QCoro::Task<Result> registerUser(QString username, QString displayName, QString password,
                                            QString referralCode);
    static QCoro::Task<Result> registerUserSMS(QString username, QString code, QString displayName, QString password,
                                               QString referralCode);
    static QCoro::Task<Result> loginUser(QString code, QString username, QString displayName, QString referralCode);
    static QCoro::Task<Result> resendCode(QString username);
    static QCoro::Task<Result> recoveryCode(QString username);
    static QCoro::Task<Result> resetPass(QString username, QString code, QString newPassword);
    // A plain form without a picture; multipart with the picture as the file part "updoc".
    static QCoro::Task<Result> saveProfile(QString lastName, QString firstName, QString email, QString password,
                                           QString repeatedPassword, QString phone, QString displayName,
                                           QString userCode, QString picturePath);
};
