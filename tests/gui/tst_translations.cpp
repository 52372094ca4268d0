// SPDX-License-Identifier: MIT
// The window in the user's language: the Chinese translation and Qt's own
// load for a Chinese locale and reach the window's menus, list headers and
// messages; English and "C" load nothing and keep the source texts; and the
// shipped .ts file is complete, keeping each text's placeholders, line
// breaks and mnemonics.

#include "support/GuiTestSupport.h"

#include "app/Translations.h"
#include "model/PortRules.h"
#include "ui/ZkrView2ListCtrl.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct CTsMessage
{
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// The text of a <source> or <translation> element: characters, with the
// <byte value="xd"/> elements lupdate writes for control characters.
QString ElementText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

QList<CTsMessage> ReadTs(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<CTsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = ElementText(xml);
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = ElementText(xml);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The placeholders of a text (%1, %2, ... and printf's %d), sorted.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|d)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured();
    std::sort(found.begin(), found.end());
    return found;
}

// A text's mnemonic: "&" before a character other than "&".
bool HasMnemonic(const QString& text)
{
    static const QRegularExpression mnemonic(QStringLiteral("(^|[^&])&[^& ]"));
    return mnemonic.match(text).hasMatch();
}

QStringList MenuTitles(const CTaviDlg& window)
{
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

}  // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SilencePlatformNotes(); }
    // Every test starts without translators.
    void cleanup()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void untranslatedLocalesKeepTheSourceTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        // Qt has German texts, kdconfig has none: nothing loads, so the
        // window does not mix two languages.
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    }
    void untranslatedLocalesKeepTheSourceTexts()
    {
        QFETCH(QLocale, locale);
        const CInstalledTranslations installed = InstallTranslations(locale);
        QVERIFY(!installed.program);
        QVERIFY(!installed.qt);
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        CWindowFixture f;
        QVERIFY(MenuTitles(f.W()).contains(QStringLiteral("&Edit")));
        QVERIFY(MenuTitles(f.W()).contains(QStringLiteral("&Connection")));
        QCOMPARE(PortRefusal(PortRule::Relay, 1, 0, 2),
                 QStringLiteral("the type of the machine only suppotr port 1 and 2,\rplease select port 1 or 2"));
    }

    void chineseLoadsTheProgramsAndQtsTranslations_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China);
        QTest::newRow("zh_Hans_CN") << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    }
    void chineseLoadsTheProgramsAndQtsTranslations()
    {
        QFETCH(QLocale, locale);
        const CInstalledTranslations installed = InstallTranslations(locale);
        QVERIFY(installed.program);
        QVERIFY(installed.qt);

        // Qt's standard buttons, as message boxes show them.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));

        CWindowFixture f;
        const QStringList titles = MenuTitles(f.W());
        QVERIFY2(titles.contains(QStringLiteral("编辑(&E)")), qPrintable(titles.join(QLatin1Char(' '))));
        QVERIFY2(titles.contains(QStringLiteral("连接(&C)")), qPrintable(titles.join(QLatin1Char(' '))));
        // A header given by the list as an untranslated table entry.
        const auto* events = FindById<CZkrView2ListCtrl>(f.window.get(), 1015);
        QVERIFY(events);
        QCOMPARE(events->horizontalHeaderItem(1)->text(), QStringLiteral("类型"));

        // A message of the window, and one of the core shown by it.
        f.seam.Clear();
        auto* upload = f.window->findChild<QAction*>(QString::number(TaviDlgId::MenuUpload));
        QVERIFY(upload);
        upload->trigger();
        QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("请先通过 COM 或 USB 连接。")});
        QCOMPARE(PortRefusal(PortRule::Relay, 1, 0, 2), QStringLiteral("此机型只支持端口 1 和 2，\r请选择端口 1 或 2"));
    }

    // lrelease drops unfinished texts, which would then show in English.
    void shippedTranslationIsComplete()
    {
        QString error;
        const QList<CTsMessage> messages = ReadTs(QStringLiteral(KDCONFIG_TS_ZH_CN), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const CTsMessage& m : messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            if (!m.type.isEmpty())
                faults << where + QStringLiteral(" is ") + m.type;
            else if (m.translation.trimmed().isEmpty())
                faults << where + QStringLiteral(" has no translation");
            if (Placeholders(m.source) != Placeholders(m.translation))
                faults << where + QStringLiteral(" changes the placeholders");
            for (QChar breakChar : {QLatin1Char('\r'), QLatin1Char('\n')})
                if (m.source.count(breakChar) != m.translation.count(breakChar))
                    faults << where + QStringLiteral(" changes the line breaks");
            if (HasMnemonic(m.source) && !HasMnemonic(m.translation))
                faults << where + QStringLiteral(" loses its mnemonic");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
