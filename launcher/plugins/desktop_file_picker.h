#pragma once

#include "platform/file_picker.h"

// Asks the shell's file dialog and waits for its answer.
class DesktopFilePicker : public FilePicker
{
public:
    QCoro::Task<QString> pick(QStringList extensions) override;
};
