/*
 * Interface for stored text preferences; value returns an optional, so a key may have nothing
 * stored.
 */
#pragma once

#include <QString>
#include <optional>

// Persistent key-value text preferences (`token_device`, `user_code`).
class Preferences
{
public:
    virtual ~Preferences() = default;
    [[nodiscard]] virtual std::optional<QString> value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
};
