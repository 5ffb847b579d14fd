/*
 * The two wallet requests, each a POST carrying the API key, the caller's user code and the device
 * token, read as Variant::Ok with the fixed connection failure text.
 */
#include "services/wallet_service.h"

QCoro::Task<Result> WalletService::getInitData(QString userCode)
{
    Form fields{{QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("user_code"), userCode},
                {QStringLiteral("token_device"), api::deviceToken()}};
    co_return co_await api::send(QStringLiteral("/wallet/get"), std::move(fields), Variant::Ok,
                                 FailureText::connectFixed());
}

// The amount is sent as the credit_velora_wallet field untouched; no parsing or checking is done
// here.
QCoro::Task<Result> WalletService::addWallet(QString userCode, QString amount)
{
    Form fields{{QStringLiteral("keyApi"), api::apiKey()},
                {QStringLiteral("user_code"), userCode},
                {QStringLiteral("credit_velora_wallet"), amount},
                {QStringLiteral("token_device"), api::deviceToken()}};
    co_return co_await api::send(QStringLiteral("/wallet/add"), std::move(fields), Variant::Ok,
                                 FailureText::connectFixed());
}
