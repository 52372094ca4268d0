// SPDX-License-Identifier: MIT
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads `name`_<language>.qm from `folder`, trying the locale's interface
// languages in order, and installs it; the translator belongs to the
// application.
bool Install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace

CInstalledTranslations InstallTranslations(const QLocale& locale)
{
    // The locale's interface languages (LANGUAGE before LANG) pick the
    // file; the source texts are English, so English and "C" find none.
    CInstalledTranslations installed;
    installed.program = Install(locale, QStringLiteral("kdconfig"), QStringLiteral(":/i18n"));
    // Qt's own texts only where kdconfig speaks the language too, so that a
    // window is never half in one language and half in another.
    if (installed.program)
        installed.qt = Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installed;
}
