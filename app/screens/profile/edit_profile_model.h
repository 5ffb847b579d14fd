#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class AuthController;

// The profile editor: the form starts from the signed-in user's map; the picture is picked
// through the platform's file picker and sent with the form.
class EditProfileModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(QString firstName READ firstName NOTIFY authChanged)
    Q_PROPERTY(QString lastName READ lastName NOTIFY authChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY authChanged)
    Q_PROPERTY(QString email READ email NOTIFY authChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY authChanged)
    Q_PROPERTY(QString avatar READ avatar NOTIFY avatarChanged)
    Q_PROPERTY(bool isFile READ isFile NOTIFY pictureChanged)
    Q_PROPERTY(QString fileAddress READ fileAddress NOTIFY pictureChanged)
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY pictureChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    // What the shopper waits for while the profile (and its picture) is on its way.
    Q_PROPERTY(QString sendingText READ sendingText NOTIFY sendingChanged)
    Q_PROPERTY(QString pickName READ pickName CONSTANT)

public:
    explicit EditProfileModel(QObject *parent = nullptr);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] QString firstName() const { return m_firstName; }
    [[nodiscard]] QString lastName() const { return m_lastName; }
    [[nodiscard]] QString displayName() const { return m_displayName; }
    [[nodiscard]] QString email() const { return m_email; }
    [[nodiscard]] QString phone() const { return m_phone; }
    // The stored picture's web address; empty when there is none.
    [[nodiscard]] QString avatar() const;
    [[nodiscard]] bool isFile() const { return !m_fileAddress.isEmpty(); }
    [[nodiscard]] QString fileAddress() const { return m_fileAddress; }
    [[nodiscard]] QUrl pictureUrl() const { return isFile() ? QUrl::fromLocalFile(m_fileAddress) : QUrl(); }
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] QString sendingText() const;
    // The picture button's accessible name.
    [[nodiscard]] static QString pickName();

    Q_INVOKABLE void pickPicture();
    // Everything is sent as typed; the passwords are not compared here.
    Q_INVOKABLE void save(const QString &firstName, const QString &lastName, const QString &displayName,
                          const QString &email, const QString &phone, const QString &password,
                          const QString &repeatedPassword);

Q_SIGNALS:
    void authChanged();
    void avatarChanged();
    void pictureChanged();
    void sendingChanged();

private:
    QCoro::Task<> pick();
    QCoro::Task<> send(QString firstName, QString lastName, QString displayName, QString email, QString phone,
                       QString password, QString repeatedPassword);
    void setSending(bool v);

    QString m_firstName;
    QString m_lastName;
    QString m_displayName;
    QString m_email;
    QString m_phone;
    QString m_fileAddress;
    bool m_sending = false;
    bool m_picking = false;
    AuthController *m_auth = nullptr;
};
