// SPDX-License-Identifier: MIT
#pragma once
// The window's texts in the user's language: kdconfig's own translation
// (built into the program) and Qt's for its standard texts, such as the
// buttons of message boxes. A locale with no translation, English and "C"
// among them, keeps the English source texts.

class QLocale;

struct CInstalledTranslations
{
    bool program = false;  // kdconfig's own texts
    bool qt = false;       // Qt's (qtbase) texts
};

// Installs the translators for `locale` in the running application; they
// stay installed until it ends.
CInstalledTranslations InstallTranslations(const QLocale& locale);
