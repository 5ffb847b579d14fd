#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

// The first screen: connectivity, device token, the start-up request, then the shop's own
// splash for its configured seconds before the home screen takes its place.
class SplashScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool splash2 READ splash2 NOTIFY isLoadingChanged)
    Q_PROPERTY(QColor splashColor READ splashColor NOTIFY isLoadingChanged)
    Q_PROPERTY(QString splashImage READ splashImage NOTIFY isLoadingChanged)

public:
    static constexpr auto kDeviceToken = "value";

    using QObject::QObject;

    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool splash2() const { return m_splash2; }
    [[nodiscard]] QColor splashColor() const { return m_splashColor; }
    [[nodiscard]] QString splashImage() const { return m_splashImage; }
    [[nodiscard]] int splashSeconds() const { return m_splashSeconds; }

    // Starts the sequence without waiting for it.
    Q_INVOKABLE void start();

    QCoro::Task<> run();

Q_SIGNALS:
    void isLoadingChanged();

private:
    void setLoading(bool loading);
    void scheduleHome();

    bool m_isLoading = true;
    bool m_splash2 = false;
    int m_splashSeconds = 0;
    QColor m_splashColor = Qt::white;
    QString m_splashImage;
};
