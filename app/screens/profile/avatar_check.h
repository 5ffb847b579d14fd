#pragma once

#include <QString>

// Whether a picked picture may be sent as the profile picture: a regular, readable local file
// named .jpg, .jpeg or .png (any case), at most 5 MB. The picker may hand a file: URL; it is
// turned into a local path here.
struct AvatarCheck
{
    enum Problem { None, Missing, NotAFile, WrongType, TooLarge, Unreadable };

    Problem problem = None;
    QString path; // the local path, when there is no problem

    [[nodiscard]] bool ok() const { return problem == None; }
    // What the shopper is told, in the shop's language.
    [[nodiscard]] QString message() const;
};

inline constexpr qint64 kAvatarMaxBytes = 5 * 1024 * 1024;

[[nodiscard]] AvatarCheck checkAvatar(const QString &picked);
