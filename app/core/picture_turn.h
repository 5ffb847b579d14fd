#pragma once

#include "core/on_screen.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// When a picture may be asked for. A phone keeps about six connections to the shop, and a
// page holds many more pictures than it shows: those in view go first, and the rest wait
// until no picture in view is still on its way, or `kPatienceMs` at most (a picture in view
// that never comes must not hold the others back). Once allowed, a picture stays allowed.
class PictureTurn : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    // The picture is wanted (it has an address and a size to be shown at).
    Q_PROPERTY(bool wanted READ wanted WRITE setWanted NOTIFY wantedChanged)
    // The picture has arrived or failed.
    Q_PROPERTY(bool done READ done WRITE setDone NOTIFY doneChanged)
    Q_PROPERTY(bool mayLoad READ mayLoad NOTIFY mayLoadChanged)

public:
    static constexpr int kPatienceMs = 3000;

    explicit PictureTurn(QObject *parent = nullptr);
    ~PictureTurn() override;

    [[nodiscard]] QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    [[nodiscard]] bool wanted() const { return m_wanted; }
    void setWanted(bool wanted);
    [[nodiscard]] bool done() const { return m_done; }
    void setDone(bool done);
    [[nodiscard]] bool mayLoad() const { return m_mayLoad; }

    // Pictures in view that are wanted and not yet done, in the whole app.
    [[nodiscard]] static int waitingInView();

Q_SIGNALS:
    void targetChanged();
    void wantedChanged();
    void doneChanged();
    void mayLoadChanged();

private:
    void watchFirstFrame();
    void update();
    static void updateAll();

    QPointer<QQuickItem> m_target;
    OnScreen m_seen; // watches the target only until its picture is allowed and done
    QMetaObject::Connection m_frameWatch;
    bool m_wanted = false;
    bool m_done = false;
    bool m_looked = false; // a frame was drawn with the target placed, so `shown` is known
    bool m_waitedEnough = false;
    bool m_counted = false;
    bool m_mayLoad = false;
};
