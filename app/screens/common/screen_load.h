#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// A screen that loads what it shows when it opens, and again when pulled. `state` is Loading
// until a load lands, Failed once the first load has failed (the view offers a retry and its
// loading look stops), Loaded after. `refreshing` runs while a pull's reload does.
class ScreenLoad : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the screens that load when they open")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    enum State { Loading, Failed, Loaded };
    Q_ENUM(State)

    using QObject::QObject;

    [[nodiscard]] State state() const { return m_loading ? (m_failed ? Failed : Loading) : Loaded; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }

    // On opening, and from the retry after a failed first load.
    Q_INVOKABLE void start();
    // A pull; ignored while a load runs.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void stateChanged();
    void loadingChanged();
    void failedChanged();
    void refreshingChanged();

protected:
    // One load. True once the screen holds what it shows; a failure has already been said.
    virtual QCoro::Task<bool> fetch() = 0;

private:
    QCoro::Task<> run();
    void setRefreshing(bool on);

    bool m_loading = true;
    bool m_failed = false;
    bool m_refreshing = false;
    bool m_fetching = false;
};
