#pragma once
// Secrets: random tokens and codes from the OpenSSL generator, slow salted password hashes.

#include <string>
#include <string_view>

namespace shop {

[[nodiscard]] std::string random_hex(int bytes);
// n decimal digits, each uniformly distributed.
[[nodiscard]] std::string random_digits(int n);
[[nodiscard]] std::string sha256_hex(std::string_view data);
[[nodiscard]] std::string md5_hex(std::string_view data);
[[nodiscard]] bool constant_time_equal(std::string_view a, std::string_view b);

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>"
[[nodiscard]] std::string hash_password(std::string_view password, int iterations);
[[nodiscard]] bool verify_password(std::string_view password, std::string_view stored);

} // namespace shop
