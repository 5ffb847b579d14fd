#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

class HomeController;
class ShopStart;

// The first screen: connectivity, device token, the start-up request, then the shop's own
// splash for its configured seconds before the home screen takes its place.
class SplashScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(ShopStart *shopStart READ shopStart WRITE setShopStart NOTIFY shopStartChanged REQUIRED)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool splash2 READ splash2 NOTIFY isLoadingChanged)
    Q_PROPERTY(QColor splashColor READ splashColor NOTIFY isLoadingChanged)
    Q_PROPERTY(QString splashImage READ splashImage NOTIFY isLoadingChanged)
    // The start-up request failed: the spinner stays and a button tries again.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    // The shop's splash seconds beyond this would keep the shopper out of the app.
    static constexpr int kLongestSplashSeconds = 30;

    using QObject::QObject;

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] ShopStart *shopStart() const { return m_shopStart; }
    void setShopStart(ShopStart *shopStart);

    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool splash2() const { return m_splash2; }
    [[nodiscard]] QColor splashColor() const { return m_splashColor; }
    [[nodiscard]] QString splashImage() const { return m_splashImage; }
    [[nodiscard]] int splashSeconds() const { return m_splashSeconds; }
    [[nodiscard]] bool failed() const { return m_failed; }

    // Starts the sequence without waiting for it.
    Q_INVOKABLE void start();
    // After a failure: the whole sequence again. Also called when the network comes back.
    Q_INVOKABLE void retry();

    QCoro::Task<> run();

Q_SIGNALS:
    void homeChanged();
    void shopStartChanged();
    void isLoadingChanged();
    void failedChanged();

private:
    void setLoading(bool loading);
    void showSplash();
    void scheduleHome();
    void fail();

    bool m_isLoading = true;
    bool m_failed = false;
    bool m_running = false;
    bool m_listening = false;
    bool m_splash2 = false;
    int m_splashSeconds = 0;
    QColor m_splashColor = Qt::white;
    QString m_splashImage;
    ShopStart *m_shopStart = nullptr;
    HomeController *m_home = nullptr;
};
