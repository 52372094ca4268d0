// SPDX-License-Identifier: MIT
// The window in the user's language: the Chinese translation and Qt's own
// load for a Chinese locale and reach the window's menus, list headers and
// messages; English and "C" load nothing and keep the source texts; and each
// shipped .ts file is complete, keeping each text's placeholders, line
// breaks and mnemonics. What becomes bytes stays the same in Chinese: the
// action strings the pages write, the event list's key names. The program
// sheet comes out in the user's language too.

#include "support/PageTestSupport.h"

#include "app/Translations.h"
#include "model/PortRules.h"
#include "review/ProgramSheet.h"
#include "serial/LinkEngine.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"
#include "ui/libedit/DlgIREditLib.h"
#include "ui/libedit/DlgRs232EditLib.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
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

// The messages of a .ts file, and the language its root element names.
QList<CTsMessage> ReadTs(const QString& path, QString* language, QString* error)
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
        if (xml.name() == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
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

// The width a button's text needs: the text, and a radio's or check box's
// indicator beside it, or a push button's frame around it.
int TextRoom(const QAbstractButton* button)
{
    const QStyle* style = button->style();
    const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
    if (qobject_cast<const QRadioButton*>(button))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + text;
    if (qobject_cast<const QCheckBox*>(button))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) + text;
    return text + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

// The texts of `root`'s visible labels and buttons that do not fit them;
// `skipPages`: leave out the action pages' controls (checked page by page).
QStringList ClippedTexts(QWidget* root, bool skipPages = false)
{
    QStringList clipped;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || (skipPages && qobject_cast<CActionPage*>(w->parentWidget())))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && !label->text().isEmpty()) {
            const QString shown = label->text().remove(QLatin1Char('&'));
            // The ink, not the advance: a colon's trailing bearing may go.
            if (label->fontMetrics().boundingRect(shown).width() > label->contentsRect().width())
                clipped << shown;
        } else if (const auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            if (TextRoom(button) > button->width())
                clipped << button->text();
        }
    }
    return clipped;
}

}  // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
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

        CPageFixture f;
        const QStringList titles = MenuTitles(f.W());
        QVERIFY2(titles.contains(QStringLiteral("编辑(&E)")), qPrintable(titles.join(QLatin1Char(' '))));
        QVERIFY2(titles.contains(QStringLiteral("连接(&C)")), qPrintable(titles.join(QLatin1Char(' '))));
        QCOMPARE(f.window->findChild<QAction*>(QString::number(TaviDlgId::MenuOpen))->text(),
                 QStringLiteral("打开(&O)"));
        // The chooser and the tabs name the pages in Chinese.
        const auto* tabs = FindById<QTabWidget>(f.window.get(), TaviDlgId::ActionTabs);
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(kIr), QStringLiteral("红外"));
        // The lists: headers and event and action types are shown in
        // Chinese, the key's name as the files and messages write it.
        QVERIFY(f.events);
        QCOMPARE(f.events->horizontalHeaderItem(1)->text(), QStringLiteral("类型"));
        QCOMPARE(f.events->item(0, 0)->text(), QStringLiteral("Key1"));
        QCOMPARE(f.events->item(0, 1)->text(), QStringLiteral("按下"));
        ClickId(f.Page(kRelay), RelayPageId::Add);
        QCOMPARE(f.Key1Press(), CActionList{"RELY : 0 : 0 : 0"});
        QCOMPARE(f.actions->item(0, 1)->text(), QStringLiteral("继电器"));

        // A message of the window, and one of the core shown by it.
        f.seam.Clear();
        auto* upload = f.window->findChild<QAction*>(QString::number(TaviDlgId::MenuUpload));
        QVERIFY(upload);
        upload->trigger();
        QCOMPARE(f.seam.Texts(), QStringList{QStringLiteral("请先通过 COM 或 USB 连接。")});
        QCOMPARE(PortRefusal(PortRule::Relay, 1, 0, 2), QStringLiteral("此机型只支持端口 1 和 2，\r请选择端口 1 或 2"));
    }

    // The program sheet the window prints and exports: its headings and
    // phrases in the user's language, with the event and action types the
    // lists show; the key's name and label, the output-port item, the
    // event's data and the model names as they are.
    void sheetInTheUsersLanguage_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        const QStringList english{
            QStringLiteral("Device ID\n5"),
            QStringLiteral("Model\nmachine type 1 (ORV-MK1,ORV-MK1B)"),
            QStringLiteral("Enable RS232/IR\nRS232(2),IR 2"),
            QStringLiteral("Key 1: Door\nLabel: Hall. LED level: 3. Group: none."),
            QStringLiteral("Press \u2013 Repeat Delay Time: 0.0S"),
            QStringLiteral("No.\nAction\nDescription\nDetails"),
            QStringLiteral("\nRelay\n"),
            QStringLiteral("wait 3723.5 seconds"),
            QStringLiteral("RS232 library \"Beamer\", function \"On\"; port 2; sent 3 times, delay 2 between them; "
                           "data \"PWR ON\""),
            QStringLiteral("Release\nNo actions."),
            QStringLiteral("Key 2: "),
            QStringLiteral("No events."),
        };
        const QStringList chinese{
            QStringLiteral("设备 ID\n5"),
            QStringLiteral("机型\n机型 1（ORV-MK1,ORV-MK1B）"),
            QStringLiteral("启用 RS232/红外\nRS232(2),IR 2"),
            QStringLiteral("按键 1：Door\n标签：Hall。LED 亮度：3。组：无。"),
            QStringLiteral("按下 \u2013 Repeat Delay Time: 0.0S"),
            QStringLiteral("编号\n动作\n描述\n详情"),
            QStringLiteral("\n继电器\n"),
            QStringLiteral("等待 3723.5 秒"),
            QStringLiteral("RS232 库“Beamer”，功能“On”; 端口 2; 发送 3 次，每次之间延时 2; 数据“PWR ON”"),
            QStringLiteral("松开\n没有动作。"),
            QStringLiteral("按键 2："),
            QStringLiteral("没有事件。"),
        };
        // Translated, none of the English texts is left.
        QTest::newRow("no translation") << false << english << QStringList();
        QTest::newRow("zh_CN") << true << chinese << english;
    }
    void sheetInTheUsersLanguage()
    {
        QFETCH(bool, chinese);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        if (chinese)
            QVERIFY(InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)).program);
        else
            QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
        CProject p = FreshProject(1);
        p.m_nIdNo = 5;
        p.m_nOutputPort = 1;
        CKeyData& key = p.m_keys[0];
        key.m_strName = "Door";
        key.m_strLabel = "Hall";
        key.m_nLedLevel = 3;
        key.m_nGroup = 0;
        key.AddEvent(kEventPressRelease, 0, 0);
        key.AppendAction(kSlotPress, "RELY : 0 : 0 : 0");
        key.AppendAction(kSlotPress, "DELY : 1 : 2 : 3 : 1 : 0102031");
        key.AppendAction(kSlotPress, "UART : P : Beamer : On : 9600 : 1 : 0 : 0 : 0 : 1 : 1 : 1 : 3 : 2 :PWR ON");
        key.AddEvent(kEventPressRelease, 1, 0);
        QTextDocument document;
        document.setHtml(ProgramSheetHtml(p, QStringLiteral("Meeting room")));
        const QString text = document.toPlainText();
        QVERIFY(text.startsWith(QLatin1String("Meeting room\n")));
        for (const QString& expected : shown)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        for (const QString& other : notShown)
            QVERIFY2(!text.contains(other), qPrintable(other));
    }

    // The pages compose their strings from the controls' positions, never
    // from the (translated) texts they show: in Chinese a page writes the
    // same string, and reads it back unchanged.
    void pagesWriteTheSameActionStrings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("RS232 hex 7E1.5")
            << int(kRs232)
            << Step(Rs232PageId::Name, "Kitchen") + Step(Rs232PageId::Mode, 1) + Step(Rs232PageId::Port, 2) +
                   Step(Rs232PageId::Baud, 4) + Step(Rs232PageId::DataBits, 0) + Step(Rs232PageId::Parity, 1) +
                   Step(Rs232PageId::StopBits, 1) + Step(Rs232PageId::CountSlider, 5) +
                   Step(Rs232PageId::DelaySlider, 7) + Step(Rs232PageId::Data, "AB") + Step(Rs232PageId::EndEnter) +
                   Step(Rs232PageId::Hex)
            << QByteArray("UART : Kitchen :  :  : 19200 : 0 : 1 : 2 : 1 : 1 : 2 : 1 : 5 : 7 :41 42 0d");
        QTest::newRow("I/O out high") << int(kIo)
                                      << Step(IoPageId::Name, "door") + Step(IoPageId::Port, 2) +
                                             Step(IoPageId::Direction, 1) + Step(IoPageId::Level, 1)
                                      << QByteArray("GPIO : door : 2 : 1 : 1 : 1");
        QTest::newRow("relay port 2 off") << int(kRelay) << Step(RelayPageId::Port, 1) + Step(RelayPageId::Action, 1)
                                          << QByteArray("RELY : 1 : 1 : 1");
        QTest::newRow("delay 1h 2m 3.5s") << int(kDelay)
                                          << Step(DelayPageId::HourSlider, 1) + Step(DelayPageId::MinuteSlider, 2) +
                                                 Step(DelayPageId::SecondSlider, 3) + Step(DelayPageId::HalfSecond, 1)
                                          << QByteArray("DELY : 1 : 2 : 3 : 1 : 0102031");
        QTest::newRow("compare include hex")
            << int(kCompare)
            << Step(ComparePageId::Name, "Door") + Step(ComparePageId::Port, 2) + Step(ComparePageId::Include) +
                   Step(ComparePageId::Data, "AB") + Step(ComparePageId::EndCarriageReturn) + Step(ComparePageId::Hex)
            << QByteArray("UCMP : Door : 2 : 1 : 2 :1 :41 42 0d 0a");
        QTest::newRow("LED button 8 group off")
            << int(kLed) << Step(LedPageId::Button, 7) + Step(LedPageId::LightAction, 3)
            << QByteArray("LEDP : 7 : 3 : 3");
        QTest::newRow("toggle button 3 start 2")
            << int(kToggle)
            << Step(TogglePageId::Name, "T") + Step(TogglePageId::Button, 2) + Step(TogglePageId::Start, 1)
            << QByteArray("LTOG : T : 2 : 1 : 0");
    }
    void pagesWriteTheSameActionStrings()
    {
        QFETCH(int, page);
        QFETCH(QString, script);
        QFETCH(QByteArray, action);
        QVERIFY(InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)).program);
        CPageFixture f;
        CActionPage* p = f.Page(page);
        Play(p, script);
        QCOMPARE(p->BuildAction(), action);
        // The I/O page shows the output level once its direction is "Out".
        if (page == kIo)
            QVERIFY(Control(p, IoPageId::Level)->isVisibleTo(p));
        p->LoadAction(action);
        QCOMPARE(p->BuildAction(), action);
        QVERIFY(f.seam.Texts().isEmpty());
    }

    // The controls are placed in units of the font, sized for the English
    // texts: a longer translation must still show whole.
    void textsFitTheirControls_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void textsFitTheirControls()
    {
        QFETCH(bool, chinese);
        if (chinese)
            QVERIFY(InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)).program);
        CPageFixture f;
        f.W().BuildActionPages();
        QStringList clipped = ClippedTexts(&f.W(), true);
        for (int page = 0; page < kActionPageCount; ++page)
            clipped << ClippedTexts(f.Page(page));
        // The key dialogs: a normal, a virtual and a system key.
        for (int key : {0, 8, 34})
            QVERIFY(f.ClickKey(key, [&clipped](QDialog* d) {
                clipped << ClippedTexts(d);
                d->reject();
            }));
        CLinkEngine link;
        CDlgIREditLib irEditor(link, {}, {});
        irEditor.show();
        clipped << ClippedTexts(&irEditor);
        CDlgRs232EditLib rs232Editor({}, {});
        rs232Editor.show();
        clipped << ClippedTexts(&rs232Editor);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(" | "))));
    }

    // Every .ts of translations/, so that a new language is checked as soon
    // as its file is there.
    void shippedTranslationIsComplete_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(KDCONFIG_TRANSLATIONS_DIR));
        const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        QVERIFY2(!files.isEmpty(), qPrintable(folder.path()));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    // lrelease drops unfinished texts, which would then show in English.
    void shippedTranslationIsComplete()
    {
        QFETCH(QString, path);
        QString error;
        QString language;
        const QList<CTsMessage> messages = ReadTs(path, &language, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        // kdconfig_<language>.ts, of that language, built into the program
        // where the language's users' translation is looked for.
        QCOMPARE(QStringLiteral("kdconfig_%1.ts").arg(language), QFileInfo(path).fileName());
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/kdconfig_%1.qm").arg(language)),
                 qPrintable(QFileInfo(path).fileName() + QStringLiteral(" is not built into the program")));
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
