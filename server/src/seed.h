#pragma once

#include "db.h"
#include "options.h"

namespace shop {

// Fills a freshly migrated database with the demo shop in the options' language.
void seed(Connection &db, const Options &options);

// Fixed ids of seeded things that other code and the documentation refer to.
namespace seeded {
inline constexpr std::int64_t kStaffUser = 1;
inline constexpr std::int64_t kDemoUser = 2;
inline constexpr const char *kDemoUsername = "09120000000";
inline constexpr const char *kDemoEmail = "demo@orvanta.test";
inline constexpr const char *kDemoPassword = "demo1234";
inline constexpr std::int64_t kTopupProduct = 199;
inline constexpr std::int64_t kAboutPage = 401;
inline constexpr std::int64_t kRulesPage = 402;
inline constexpr std::int64_t kFaqPage = 403;
inline constexpr std::int64_t kShippingPage = 404;
} // namespace seeded

} // namespace shop
