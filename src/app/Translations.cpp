// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Outside any namespace: the macro declares the resource's own function.
static void initResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

// A resource path, so the QDir listing and the translator load below depend on initResources()
// having run first.
const QString ownFolder = u":/i18n"_s;
QString installed;

// "de-AT" or "de_AT" -> "de_AT": the file names' form, which QTranslator shortens to "de" itself.
QString fileSuffix(const QString& language)
{
    return QString(language).replace(u'-', u'_');
}

bool isEnglish(const QString& language)
{
    // "en", "en-GB" and "en_US" count as English; a longer code such as "enm" does not, because
    // its third character is a letter.
    return language.startsWith(u"en"_s) && (language.size() == 2 || !language.at(2).isLetter());
}

}

namespace Translations {

QStringList available()
{
    initResources();
    QStringList languages;
    // "provendo_" is 9 characters and ".qm" is 3, so "provendo_de.qm" (14) gives mid(9, 2), "de".
    for (const QString& name : QDir(ownFolder).entryList({ u"provendo_*.qm"_s }, QDir::Files, QDir::Name))
        languages << name.mid(9, name.size() - 12);
    return languages;
}

QString current()
{
    return installed;
}

QString install(QCoreApplication& application, const QLocale& locale)
{
    initResources();
    // Cleared first, so current() is empty when English or no match ends the search.
    installed.clear();
    for (const QString& language : locale.uiLanguages()) {
        if (isEnglish(language))
            return {};
        auto own = new QTranslator(&application);
        if (!own->load(u"provendo_"_s + fileSuffix(language), ownFolder)) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        // Taken from the loaded file rather than from the request: "de_AT" may have been met by
        // the "de" file, and Qt's own translation is then looked up under that same language.
        installed = own->language();
        auto qt = new QTranslator(&application);
        if (qt->load(
                u"qtbase_"_s + fileSuffix(installed), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return installed;
    }
    return {};
}

}
