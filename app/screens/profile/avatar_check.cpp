/*
 * Checks a picked picture and turns the outcome into a message for the shopper. checkAvatar tests
 * in a fixed order, so only the first problem found is reported, and only a passing file gets its
 * absolute path.
 */
#include "screens/profile/avatar_check.h"

#include "core/config.h"

#include <QFileInfo>
#include <QUrl>

AvatarCheck checkAvatar(const QString &picked)
{
    QString path = picked;
    // A file: URL, in any letter case, becomes a local path before the checks.
    if (picked.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        path = QUrl(picked).toLocalFile();
    }
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return {AvatarCheck::Missing, {}};
    }
    if (!info.isFile()) {
        return {AvatarCheck::NotAFile, {}};
    }
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg") && suffix != QLatin1String("png")) {
        return {AvatarCheck::WrongType, {}};
    }
    // The limit is inclusive: a file of exactly 5 * 1024 * 1024 bytes passes, and one byte more
    // does not.
    if (info.size() > kAvatarMaxBytes) {
        return {AvatarCheck::TooLarge, {}};
    }
    if (!info.isReadable()) {
        return {AvatarCheck::Unreadable, {}};
    }
    return {AvatarCheck::None, info.absoluteFilePath()};
}

QString AvatarCheck::message() const
{
    const bool fa = Config::isFa();
    switch (problem) {
    case None:
        return {};
    case Missing:
    // Missing, NotAFile and Unreadable share one message.
    case NotAFile:
    case Unreadable:
        return fa ? QStringLiteral("این فایل خوانده نمی‌شود. تصویر دیگری انتخاب کنید.")
                  : QStringLiteral("This file cannot be read. Please choose another picture.");
    case WrongType:
        return fa ? QStringLiteral("تصویر باید از نوع JPG یا PNG باشد.")
                  : QStringLiteral("The picture must be a JPG or PNG file.");
    case TooLarge:
        return fa ? QStringLiteral("حجم تصویر نباید بیشتر از ۵ مگابایت باشد.")
                  : QStringLiteral("The picture must not be larger than 5 MB.");
    }
    return {};
}
