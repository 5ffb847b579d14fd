#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>

// One movement of the wallet: money in (a charge) or out.
struct WalletTransaction
{
    // The shop's word for a charge or for a spending.
    QString label;
    QString amount;
    bool credit = false;
    static auto fields()
    {
        return std::tuple{field("label", &WalletTransaction::label), field("amount", &WalletTransaction::amount),
                          field("credit", &WalletTransaction::credit)};
    }
};

// The `trans` list of a "/wallet/get" answer in the shop's order, labelled with that answer's
// `words`; entries that are not maps are left out, and anything but a credit is a spending.
[[nodiscard]] std::vector<WalletTransaction> readWalletTransactions(const Json &trans, const Json &words);
