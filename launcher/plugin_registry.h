#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Plug-ins register themselves under a key, once, in a fixed order, before the engine starts.
class PluginRegistry
{
public:
    struct Registrar
    {
        QString key;
    };

    Registrar registrarFor(const QString &key);
    [[nodiscard]] const QStringList &registered() const { return m_keys; }

private:
    QStringList m_keys;
};

struct PluginEntry
{
    QString key;
    std::function<void(PluginRegistry::Registrar)> registerWith;
};

// The desktop plug-ins in their registration order.
[[nodiscard]] std::vector<PluginEntry> desktopPlugins();
