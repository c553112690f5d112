// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/UserError.h"

// A list file that cannot be created, opened, read or written. The description names the file.
class FileError : public UserError {
public:
    using UserError::UserError;
};

// A list file that is, or would grow, larger than the program takes.
class FileTooLargeError : public FileError {
public:
    using FileError::FileError;
};
