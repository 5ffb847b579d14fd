#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// A screen that loads what it shows when it opens, and again when pulled. `loading` holds until
// a load lands; once the first load has failed, `failed` lets the view offer a retry beside its
// loading look. `refreshing` runs while a pull's reload does.
class ScreenLoad : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }

    // On opening, and from the retry after a failed first load.
    Q_INVOKABLE void start();
    // A pull; ignored while a load runs.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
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
