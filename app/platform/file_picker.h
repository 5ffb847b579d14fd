#pragma once

#include <QCoroTask>
#include <QStringList>

// Lets the user pick one file with one of the given extensions ("jpg", "png"…);
// the empty text when the user cancels.
class FilePicker
{
public:
    virtual ~FilePicker() = default;
    virtual QCoro::Task<QString> pick(QStringList extensions) = 0;
};
