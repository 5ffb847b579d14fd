#pragma once

#include "services/api_request.h"

// The wallet screen's requests. Failures use a fixed text, not a word.
class WalletService
{
public:
    // `userCode`: the stored user token or "is_null".
    static QCoro::Task<Result> getInitData(QString userCode);
    // `amount` exactly as typed.
    static QCoro::Task<Result> addWallet(QString userCode, QString amount);
};
