// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Clock.h"

namespace {
std::function<QDateTime()>& source()
{
    // Built on the first call, so set() and now() find it ready even during another file's static
    // initialization.
    static std::function<QDateTime()> fn;
    return fn;
}
}

namespace Clock {
QDateTime now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void set(std::function<QDateTime()> fn)
{
    source() = std::move(fn);
}
}
