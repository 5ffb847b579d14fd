#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The messages the shop has sent the shopper; reloaded by a pull.
class ListNotificationsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QVariantList list READ list NOTIFY listChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    // Failed: the first load got nothing; the view keeps its loading look and offers a retry.
    enum State { Loading, Failed, Loaded };
    Q_ENUM(State)

    using QObject::QObject;

    [[nodiscard]] State state() const { return m_state; }
    // Each: title, content (plain text).
    [[nodiscard]] QVariantList list() const { return m_list; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }

    // On opening, on every pull and from the retry button.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void stateChanged();
    void listChanged();
    void refreshingChanged();

private:
    QCoro::Task<> fetch();
    void setState(State s);
    void setRefreshing(bool v);

    State m_state = Loading;
    QVariantList m_list;
    bool m_refreshing = false;
};
