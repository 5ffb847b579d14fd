/*
 * Wraps OpenSSL for random tokens, uniformly distributed digit codes, hex digests, constant-time
 * comparison and PBKDF2-SHA256 password hashing. The random helpers fill bytes from RAND_bytes and
 * throw when the generator fails, and every digest or derived key is turned into lowercase hex by
 * one shared encoder. hash_password writes a self-describing "scheme$iterations$salt$hash" string,
 * and verify_password parses that same string, derives the key again with the stored salt and
 * count, and compares the hex forms in constant time, so the two must keep one format.
 */
#include "crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace shop {

namespace {
// Writes the high nibble before the low one, so byte 0xA7 becomes "a7" and n bytes always give 2n
// characters.
std::string to_hex(const unsigned char *p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[p[i] >> 4]);
        out.push_back(digits[p[i] & 0x0F]);
    }
    return out;
}

void random_bytes(unsigned char *p, int n)
{
    if (RAND_bytes(p, n) != 1)
        throw std::runtime_error("random generator failed");
}

std::string digest_hex(const EVP_MD *md, std::string_view data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1)
        throw std::runtime_error("digest failed");
    return to_hex(out, len);
}

// The salt passed in is used as its hex text, character by character, not decoded back to bytes,
// so a 32-character salt string feeds 32 bytes into the derivation; the key is always 32 bytes.
std::vector<unsigned char> pbkdf2(std::string_view password, const std::string &saltHex, int iterations)
{
    std::vector<unsigned char> out(32);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char *>(saltHex.data()), static_cast<int>(saltHex.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()), out.data())
        != 1)
        throw std::runtime_error("pbkdf2 failed");
    return out;
}
} // namespace

std::string random_hex(int bytes)
{
    // Asking for 16 bytes yields a 32-character hex string.
    std::vector<unsigned char> buf(static_cast<size_t>(bytes));
    random_bytes(buf.data(), bytes);
    return to_hex(buf.data(), buf.size());
}

std::string random_digits(int n)
{
    std::string out;
    while (static_cast<int>(out.size()) < n) {
        unsigned char b = 0;
        random_bytes(&b, 1);
        if (b >= 250) // rejection keeps every digit equally likely
            continue;
        // 250 is 25 times 10, so the accepted bytes 0..249 hit each digit exactly 25 times; b =
        // 137 gives '7', while 250..255 are drawn again.
        out.push_back(static_cast<char>('0' + b % 10));
    }
    return out;
}

std::string sha256_hex(std::string_view data) { return digest_hex(EVP_sha256(), data); }
std::string md5_hex(std::string_view data) { return digest_hex(EVP_md5(), data); }

bool constant_time_equal(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hash_password(std::string_view password, int iterations)
{
    // 16 random bytes give a fresh 32-character salt for each hash, so equal passwords store
    // different strings.
    const std::string salt = random_hex(16);
    const auto key = pbkdf2(password, salt, iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + salt + "$" + to_hex(key.data(), key.size());
}

bool verify_password(std::string_view password, std::string_view stored)
{
    // Parse "scheme$iterations$salt$hash"; anything else never matches.
    const auto p1 = stored.find('$');
    const auto p2 = p1 == std::string_view::npos ? p1 : stored.find('$', p1 + 1);
    const auto p3 = p2 == std::string_view::npos ? p2 : stored.find('$', p2 + 1);
    if (p3 == std::string_view::npos || stored.substr(0, p1) != "pbkdf2-sha256")
        return false;
    int iterations = 0;
    // The digit loop rejects any non-digit and stops once the running value passes 10,000,000
    // before another digit is appended, which keeps the int from overflowing; "1000" builds 1, 10,
    // 100, 1000, and an empty field leaves 0, which the next check refuses.
    for (const char c : stored.substr(p1 + 1, p2 - p1 - 1)) {
        if (c < '0' || c > '9' || iterations > 10'000'000)
            return false;
        iterations = iterations * 10 + (c - '0');
    }
    if (iterations < 1)
        return false;
    const std::string salt(stored.substr(p2 + 1, p3 - p2 - 1));
    const auto key = pbkdf2(password, salt, iterations);
    // Both sides are lowercase hex, so a stored hash of any other length fails at the size check
    // before any byte is compared.
    return constant_time_equal(to_hex(key.data(), key.size()), stored.substr(p3 + 1));
}

} // namespace shop
