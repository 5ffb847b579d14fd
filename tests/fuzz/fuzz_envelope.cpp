// The result envelope every service reads. The first byte picks the endpoint's variant (its
// low digit, so '0'..'6' in a seed file), the rest is the body of a 200 answer.
#include "fuzz_support.h"

#include "services/envelope.h"

namespace {
constexpr int kVariants = 7;

bool isTrue(const Json &j)
{
    return j.is_boolean() && j.get<bool>();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto variant = Variant((data[0] & 0x0f) % kVariants);
    const QByteArray body = fuzzBytes(data + 1, size - 1);
    const auto parsed = json::parse(body);

    Json rest;
    Result result = readAnswer(HttpResponse{200, body, std::nullopt}, variant, FailureText::connectFixed(), &rest);
    // Only a body that is a JSON object makes an envelope; anything else is a transport error.
    FUZZ_CHECK(bool(result) == (parsed && parsed->is_object()));
    if (!result) {
        FUZZ_CHECK(result.error().kind == TransportError::BadBody);
        FUZZ_CHECK(!result->ok());
        return 0;
    }
    const Json &answer = *parsed;
    const Envelope &e = *result;

    switch (variant) {
    case Variant::Boolean:
    case Variant::Ok:
    case Variant::WithMessage:
    case Variant::MessageOnly:
        FUZZ_CHECK(e.ok());
        break;
    case Variant::DataPresent:
        FUZZ_CHECK(e.ok() == !json::at(answer, "data").is_null());
        break;
    case Variant::PassedThrough:
        FUZZ_CHECK(e.status() == json::at(answer, "status"));
        break;
    case Variant::ServerStatus: {
        const Json &s = json::at(answer, "status");
        FUZZ_CHECK(e.ok() == (isTrue(s) || s == "true"));
        break;
    }
    }
    // What the envelope took is gone from the rest; everything else is still there.
    const auto taken = [&](const std::string &key) {
        switch (variant) {
        case Variant::Boolean:
        case Variant::Ok:
            return key == "data";
        case Variant::DataPresent:
            return key == "data" || (key == "message" && !e.ok());
        case Variant::PassedThrough:
            return key == "status" || key == "data";
        case Variant::WithMessage:
            return key == "msg" || key == "data";
        case Variant::MessageOnly:
            return key == "message";
        case Variant::ServerStatus:
            return key == (e.ok() ? "data" : "message");
        }
        return false;
    };
    size_t kept = 0;
    for (auto it = answer.begin(); it != answer.end(); ++it) {
        FUZZ_CHECK(rest.contains(it.key()) == !taken(it.key()));
        kept += taken(it.key()) ? 0 : 1;
    }
    FUZZ_CHECK(rest.size() == kept);

    // What callers read off an envelope.
    (void)e.failureText();
    (void)e.message();
    (void)json::text(e.data());
    (void)json::truthy(e.data());
    const QVariantMap map = e.toVariantMap();
    (void)json::fromVariant(map);
    return 0;
}
