#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The app bar's menu button asks for the side menu here; the screen on top that has one
// (the home screen, the search screen) opens it.
class SideMenu : public QObject
{
    Q_OBJECT
    // Whether a side menu is out: back then puts it away instead of leaving the screen.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void requestOpen() { Q_EMIT openRequested(); }
    // An entry that leads elsewhere puts the menu away first.
    Q_INVOKABLE void requestClose() { Q_EMIT closeRequested(); }

    // Back while a menu is out closes it and goes no further.
    Q_INVOKABLE bool takeBack()
    {
        if (!m_shown) {
            return false;
        }
        // Cleared here too: a menu destroyed while closing would leave it set for good.
        setShown(false);
        Q_EMIT closeRequested();
        return true;
    }

    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown)
    {
        if (m_shown != shown) {
            m_shown = shown;
            Q_EMIT shownChanged();
        }
    }

Q_SIGNALS:
    void openRequested();
    void closeRequested();
    void shownChanged();

private:
    bool m_shown = false;
};
