// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// Makes a folder unwritable while it lives: chattr +i as root (chmod does not stop root), chmod
// otherwise. done() says whether it worked and reason() why not.
class Unwritable {
public:
    explicit Unwritable(const QString& path)
        : m_path(path)
    {
        // Only one of the two flags can become true, so the destructor undoes just the step that
        // worked.
        if (::geteuid() == 0) {
            m_immutable = chattr(true);
            if (!m_immutable)
                m_reason = QStringLiteral(
                    "chattr +i is not available here (needs root and ext2/3/4); chmod does not stop root");
        } else {
            // Owner read and enter stay: an ordinary user can still list and open the folder but
            // cannot create, rename or delete entries in it.
            m_chmod = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            if (!m_chmod)
                m_reason = QStringLiteral("the folder's permissions could not be changed");
        }
    }
    ~Unwritable()
    {
        // While the immutable flag is set not even root can delete the folder, so it has to come
        // off here.
        if (m_immutable)
            chattr(false);
        if (m_chmod)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A copy's destructor would make the folder writable while the original still counts on it.
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool done() const { return m_immutable || m_chmod; }
    QString reason() const { return m_reason; }

private:
    bool chattr(bool on)
    {
        QProcess process;
        process.start(QStringLiteral("chattr"), { on ? QStringLiteral("+i") : QStringLiteral("-i"), m_path });
        // A chattr that cannot be started, runs over 10 seconds, crashes or exits non-zero counts
        // as failed.
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QString m_path;
    QString m_reason;
    bool m_immutable = false;
    bool m_chmod = false;
};
