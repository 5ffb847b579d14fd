/*
 * Builds the wallet screen's transaction rows from a wallet answer.
 */
#include "screens/profile/wallet_rows.h"

std::vector<WalletTransaction> readWalletTransactions(const Json &trans, const Json &words)
{
    std::vector<WalletTransaction> out;
    if (!trans.is_array()) {
        return out;
    }
    for (const Json &t : trans) {
        if (t.is_object()) {
            // Only a type_op of exactly "credit" is money in; any other or missing type becomes a
            // spending labelled with reduction_wallet.
            const bool credit = json::text(t, "type_op") == QLatin1String("credit");
            out.push_back({json::text(words, credit ? "icrement_wallet" : "reduction_wallet"), json::text(t, "amount"), credit});
        }
    }
    return out;
}
