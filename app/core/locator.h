#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

// Lazily created, shared app-wide instances, looked up by type. Creation order is
// the order of first lookup; registration order only fixes the listing.
class Locator
{
public:
    template<class T>
    static void registerLazy(std::function<T *()> factory = [] { return new T(nullptr); })
    {
        auto &e = entry(typeid(T));
        e.factory = [factory] { return static_cast<QObject *>(factory()); };
        if (!e.registered) {
            e.registered = true;
            order().push_back(typeid(T));
        }
    }

    template<class T>
    static T *get()
    {
        auto &e = entry(typeid(T));
        if (!e.instance) {
            e.instance.reset(e.factory ? e.factory() : new T(nullptr));
        }
        return static_cast<T *>(e.instance.get());
    }

    template<class T>
    [[nodiscard]] static bool isCreated()
    {
        return static_cast<bool>(entry(typeid(T)).instance);
    }

    [[nodiscard]] static std::vector<std::type_index> registrationOrder() { return order(); }

    // Tests start each case from a clean slate.
    static void reset();

private:
    struct Entry
    {
        std::function<QObject *()> factory;
        std::unique_ptr<QObject> instance;
        bool registered = false;
    };
    static Entry &entry(std::type_index type);
    static std::map<std::type_index, Entry> &entries();
    static std::vector<std::type_index> &order();
};
