#pragma once

#include <QString>

#include <stdexcept>

// A list file that cannot be created, opened, read or written. what() is the description the user
// is shown; it names the file.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& description)
        : std::runtime_error(description.toStdString())
    {
    }
    QString description() const { return QString::fromStdString(what()); }
};
