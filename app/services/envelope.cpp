/*
 * Turns decoded server answers into a uniform envelope and wraps either that envelope or a
 * transport error in a Result. `readAnswer` is the entry: it checks for a transport error, then
 * the status, then parses the body. It hands the object to `Envelope::read`, which moves the keys
 * its variant uses into a fresh map and leaves the remainder for the caller. `Envelope::failed`
 * places the failure text where each variant's readers look for it, and Result's accessors give an
 * empty failure envelope when none is held.
 */
#include "services/envelope.h"

#include "core/helpers.h"

namespace {

// Moves a member out of the answer; null when it is missing.
Json take(Json &answer, const char *key)
{
    const auto it = answer.find(key);
    if (it == answer.end()) {
        return Json();
    }
    Json value = std::move(*it);
    answer.erase(it);
    return value;
}

Json object(std::initializer_list<std::pair<const char *, Json>> entries)
{
    Json j = Json::object();
    for (const auto &[key, value] : entries) {
        // A repeated key keeps its last value.
        j[key] = value;
    }
    return j;
}

} // namespace

QString FailureText::text() const
{
    // The fixed text needs no words table, which is why the start-up request uses it.
    if (m_fixed) {
        return QStringLiteral("خطا در اتصال به وبسایت");
    }
    return ::word(QString::fromLatin1(m_key));
}

Envelope Envelope::read(Variant variant, Json &answer)
{
    // Built fresh, so only the keys this variant sets appear, in the order it sets them.
    Json env = Json::object();
    switch (variant) {
    case Variant::Boolean:
        env["status"] = true;
        env["data"] = take(answer, "data");
        break;
    case Variant::Ok:
        env["status"] = "ok";
        env["data"] = take(answer, "data");
        break;
    case Variant::DataPresent: {
        Json data = take(answer, "data");
        // A missing `data` counts as null here. If `message` is missing too, the failure carries a
        // null message.
        if (data.is_null()) {
            env["status"] = false;
            env["message"] = take(answer, "message");
        } else {
            env["status"] = true;
            env["data"] = std::move(data);
        }
        break;
    }
    case Variant::PassedThrough:
        // The server's status is copied as is; `ok()` later accepts only true or "ok".
        env["status"] = take(answer, "status");
        env["data"] = take(answer, "data");
        break;
    case Variant::WithMessage:
        env["status"] = true;
        // The server's `msg` is exposed as `message`.
        env["message"] = take(answer, "msg");
        env["data"] = take(answer, "data");
        break;
    case Variant::MessageOnly:
        env["status"] = true;
        env["message"] = take(answer, "message");
        break;
    case Variant::ServerStatus: {
        // Read, not taken, so `status` stays in the remainder. Example: true and "true" succeed,
        // but 1 or "1" fail.
        const Json &status = json::at(answer, "status");
        if ((status.is_boolean() && status.get<bool>()) || (status.is_string() && status.get_ref<const std::string &>() == "true")) {
            env["status"] = true;
            env["data"] = take(answer, "data");
        } else {
            env["status"] = false;
            // The failure text goes under `data`, matching `failed` for this variant and the
            // fallback in `failureText`.
            env["data"] = take(answer, "message");
        }
        break;
    }
    }
    return Envelope(std::move(env));
}

Envelope Envelope::failed(Variant variant, const QString &text)
{
    const std::string t = text.toStdString();
    switch (variant) {
    case Variant::PassedThrough:
    case Variant::ServerStatus:
        return Envelope(object({{"status", false}, {"data", t}}));
    default:
        return Envelope(object({{"status", false}, {"message", t}}));
    }
}

bool Envelope::ok() const
{
    const Json &s = status();
    // The string "true" is not accepted here, which is why ServerStatus rewrites its status as a
    // boolean.
    return (s.is_boolean() && s.get<bool>()) || (s.is_string() && s.get_ref<const std::string &>() == "ok");
}

QString Envelope::failureText() const
{
    // Tests that the key is present, not its value, so a DataPresent failure with a null message
    // still reads `message` rather than `data`.
    return m_json.contains("message") ? message() : json::text(data());
}

const Envelope &Result::envelope() const
{
    // One shared empty failure envelope: status false, message empty.
    static const Envelope none = Envelope::failed(Variant::Boolean, QString());
    if (const auto *e = std::get_if<Envelope>(&m_value)) {
        return *e;
    }
    return none;
}

Envelope &Result::envelope()
{
    if (auto *e = std::get_if<Envelope>(&m_value)) {
        return *e;
    }
    // A scratch copy: reading through an error must not turn it into an envelope.
    static thread_local Envelope scratch;
    // Reset on each call, so a write made through an earlier error does not show up in the next
    // read.
    scratch = Envelope::failed(Variant::Boolean, QString());
    return scratch;
}

TransportError Result::error() const
{
    if (const auto *e = std::get_if<TransportError>(&m_value)) {
        return *e;
    }
    return {};
}

Result readAnswer(HttpResponse response, Variant variant, const FailureText &failure, Json *rest)
{
    // Order matters: a transport error wins, then a non-200 status (for example 500) gives the
    // failure envelope without parsing the body, and only a 200 is parsed.
    if (response.error) {
        return *response.error;
    }
    if (response.status != 200) {
        return Envelope::failed(variant, failure.text());
    }
    auto answer = json::parse(response.body);
    // A 200 whose body is invalid JSON or a JSON array is a transport error, not a failure
    // envelope.
    if (!answer || !answer->is_object()) {
        return TransportError{TransportError::BadBody, {}, QStringLiteral("answer is not a JSON object")};
    }
    Envelope envelope = Envelope::read(variant, *answer);
    // Only this path fills `rest`; earlier returns leave it as the caller set it.
    if (rest) {
        *rest = std::move(*answer);
    }
    return envelope;
}
