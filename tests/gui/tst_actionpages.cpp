// SPDX-License-Identifier: MIT
// The ten action pages in the window's tabs: the action strings they
// compose, loading an action back, the Add and Edit sequence with its
// checks, the port rules, and the ascii/hex data field.

#include "support/BracketingTranslator.h"
#include "support/PageTestSupport.h"

#include "actions/ActionPages.h"
#include "model/LocalFile.h"
#include "ui/widgets/RS232Edit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

// The "Add" button of each page.
const int kAddId[kActionPageCount] = {Rs232PageId::Add, IrPageId::Add,      IoPageId::Add,  RelayPageId::Add,
                                      DelayPageId::Add, ComparePageId::Add, LedPageId::Add, PagePageId::Add,
                                      LoopPageId::Add,  TogglePageId::Add};
// These tables are indexed by page number, so their entries must keep the order of the page
// constants: a swapped pair would press the button of another page.
const int kEditId[kActionPageCount] = {Rs232PageId::Edit, IrPageId::Edit,      IoPageId::Edit,  RelayPageId::Edit,
                                       DelayPageId::Edit, ComparePageId::Edit, LedPageId::Edit, PagePageId::Edit,
                                       LoopPageId::Edit,  TogglePageId::Edit};
// The pages for delay, LED, page change, loop and toggle have no port list and hold 0. The table
// may be used only for pages that have one, as portRules does.
const int kPortId[kActionPageCount] = {
    Rs232PageId::Port, IrPageId::Port, IoPageId::Port, RelayPageId::Port, 0, ComparePageId::Port, 0, 0, 0, 0};

// The messages are compared character for character, so this text has to change together with the
// one the program shows.
const char* const kNoEvent = "Please Add a Action in Action List";

}  // namespace

// A test works on its own fixture: a window with a project, and a seam that records the texts of
// message boxes and answers file dialogs from a queue. The tests clear the recorded texts before a
// step whose messages are to be counted alone.
class TestActionPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpWindowTest(); }
    void pagesAreTheTabs();
    void tabChosenBeforeItsPageIsBuilt_data();
    void tabChosenBeforeItsPageIsBuilt();
    void buildAction_data();
    void buildAction();
    void loadThenBuild_data();
    void loadThenBuild();
    void portRules_data();
    void portRules();
    void ioRefusedOnTypes0And1_data();
    void ioRefusedOnTypes0And1();
    void checksComeInTheirOrder_data();
    void checksComeInTheirOrder();
    void addReplacesThePlaceholderThenAppends();
    void editReplacesTheSelectedActionWhateverItsType();
    void editWithoutSelectedRowChangesNothing();
    void selectingAnActionLoadsItsPage();
    void hexFilter_data();
    void hexFilter();
    void asciiToHex_data();
    void asciiToHex();
    void hexBackToAsciiEmptiesTheData();
    void endCharControlsFollowTheFormat();
    void sendModeShowsCountAndDelay();
    void loadedSendModeDecidesVisibility();
    void dataBitsDecideTheParityItems();
    void ioLevelShownForOutput();
    void loadActionEdgeValues();
    void selectingAMalformedActionSaysSo_data();
    void selectingAMalformedActionSaysSo();
    void rs232LibraryFunction();
    void rs232LibraryValidation_data();
    void rs232LibraryValidation();
    void irLibraryCodeAtAddAndEdit();
    void irLibraryValidation_data();
    void irLibraryValidation();
    void irChangeLibShowsStoredName();
    void irLoadActionWithMissingLibrary();
    void namesKeepTheirNonBlankEnds();
    void eventNamesRefuseColons_data();
    void eventNamesRefuseColons();
    void libraryNamesWithAColonAreRefused_data();
    void libraryNamesWithAColonAreRefused();
    void charactersOutsideTheCodePageAreRefused_data();
    void charactersOutsideTheCodePageAreRefused();
    void hexOfCharactersOutsideTheCodePageIsRefused_data();
    void hexOfCharactersOutsideTheCodePageIsRefused();
    void editLibOpensTheEditors();
};

void TestActionPages::pagesAreTheTabs()
{
    CPageFixture f;
    auto* tabs = FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs);
    auto* chooser = FindById<QListWidget>(&f.W(), TaviDlgId::ActionTypeList);
    // The words that open the action strings, in page order. The page number, the tab index and
    // the chooser row are the same number for a page, which the loop below checks in all three
    // places.
    const QByteArray words[kActionPageCount] = {"UART", "INFR", "GPIO", "RELY", "DELY",
                                                "UCMP", "LEDP", "ENPG", "CASD", "LTOG"};
    for (int i = 0; i < kActionPageCount; ++i) {
        CActionPage* page = f.W().ActionPage(i);
        QVERIFY(page);
        QCOMPARE(page->TypeWord(), words[i]);
        QCOMPARE(tabs->widget(i), page);
        chooser->setCurrentRow(i);
        QCOMPARE(tabs->currentWidget(), page);
    }
    // The other direction: changing the tab has to move the chooser row as well.
    tabs->setCurrentIndex(3);
    QCOMPARE(chooser->currentRow(), 3);
    // Every input control of every page has a label or a name.
    for (int i = 0; i < kActionPageCount; ++i) {
        // Combo boxes, line edits and sliders are looked at. Such a control passes with an
        // accessible name of its own or with a label that has it as buddy; the object name is
        // printed for one that has neither.
        for (QWidget* w : f.W().ActionPage(i)->findChildren<QWidget*>()) {
            if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QSlider*>(w))
                continue;
            bool named = !w->accessibleName().isEmpty();
            for (QLabel* label : f.W().ActionPage(i)->findChildren<QLabel*>())
                named = named || label->buddy() == w;
            QVERIFY2(named, qPrintable(w->objectName()));
        }
    }
}

// The window builds its pages on first use: a tab chosen on the tab bar
// (not through the chooser or a page of the window) shows the real page,
// its controls in the tab order, and the chooser follows.
void TestActionPages::tabChosenBeforeItsPageIsBuilt_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("IR") << int(kIr) << QByteArray("INFR");
    QTest::newRow("Compare") << int(kCompare) << QByteArray("UCMP");
    QTest::newRow("Toggle, the last") << int(kToggle) << QByteArray("LTOG");
}

void TestActionPages::tabChosenBeforeItsPageIsBuilt()
{
    QFETCH(int, page);
    QFETCH(QByteArray, word);
    CPageFixture f;
    auto* tabs = FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs);
    auto* chooser = FindById<QListWidget>(&f.W(), TaviDlgId::ActionTypeList);
    // The choice goes through the tab bar, and no page is asked for beforehand, because
    // ActionPage() would make sure the page exists and hide what is tested here.
    tabs->tabBar()->setCurrentIndex(page);
    // The cast gives null while the tab still holds something other than an action page.
    auto* shown = qobject_cast<CActionPage*>(tabs->currentWidget());
    QVERIFY(shown);
    QCOMPARE(shown->TypeWord(), word);
    // Asking the window for the page must give the object already shown, not a second one. The
    // number of tabs must stay the same too, so the page has taken the place of what stood there
    // and was not added beside it.
    QCOMPARE(f.W().ActionPage(page), shown);
    QCOMPARE(tabs->currentIndex(), page);
    QCOMPARE(chooser->currentRow(), page);
    QCOMPARE(tabs->count(), int(kActionPageCount));
    QCOMPARE(tabs->tabText(page), chooser->item(page)->text());
    auto* add = FindById<QWidget>(shown, kAddId[page]);
    QVERIFY(add && add->isVisible());
    // The page joins the tab order: Tab leaves its last control for the
    // buttons of the action list.
    QWidget* beforeButtons = FindById(&f.W(), TaviDlgId::DeleteAction)->previousInFocusChain();
    while (beforeButtons && !(beforeButtons->focusPolicy() & Qt::TabFocus))
        beforeButtons = beforeButtons->previousInFocusChain();
    QVERIFY(shown->isAncestorOf(beforeButtons));

    // Building the rest leaves the page shown where it is.
    f.W().BuildActionPages();
    for (int i = 0; i < kActionPageCount; ++i)
        QCOMPARE(tabs->widget(i), f.W().ActionPage(i));
    QCOMPARE(tabs->currentWidget(), shown);
    QCOMPARE(chooser->currentRow(), page);
}

void TestActionPages::buildAction_data()
{
    // The script column is a string of steps joined with +, which Play carries out from left to
    // right. The order matters where one control changes another. The last column is the complete
    // action string, blanks included.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("UART defaults") << int(kRs232) << ""
                                   << QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :");
    // Parity item 1 is stored as 2: with 7 data bits the list holds ODD and EVEN but not NONE, so
    // an item stands for the number one higher. Data bits are therefore chosen before the parity.
    // Hex comes last, so the conversion sees both the text and the chosen end character and gives
    // "41 42 0d".
    QTest::newRow("UART hex 7E1.5")
        << int(kRs232)
        << Step(Rs232PageId::Name, " Kitchen ") + Step(Rs232PageId::Mode, 1) + Step(Rs232PageId::Port, 2) +
               Step(Rs232PageId::Baud, 4) + Step(Rs232PageId::DataBits, 0) + Step(Rs232PageId::Parity, 1) +
               Step(Rs232PageId::StopBits, 1) + Step(Rs232PageId::CountSlider, 5) + Step(Rs232PageId::DelaySlider, 7) +
               Step(Rs232PageId::Data, "AB") + Step(Rs232PageId::EndEnter) + Step(Rs232PageId::Hex)
        << QByteArray("UART :  Kitchen  :  :  : 19200 : 0 : 1 : 2 : 1 : 1 : 2 : 1 : 5 : 7 :41 42 0d");
    // In ascii the end character is stored as a number (2) and not added to the data. The
    // separator before the data is " :" with no blank after it, so the blank in front of "PWR"
    // belongs to the data, and the colon in the text stays as typed.
    QTest::newRow("UART ascii data kept as typed")
        << int(kRs232)
        << Step(Rs232PageId::Data, " PWR: ON ") + Step(Rs232PageId::EndCarriageReturn) +
               Step(Rs232PageId::StopBits, 2) + Step(Rs232PageId::Baud, 7)
        << QByteArray("UART :  :  :  : 115200 : 1 : 2 : 0 : 0 : 2 : 0 : 0 : 1 : 1 : PWR: ON ");
    // Even the defaults need "Change Lib", since an IR action cannot be added without a library
    // and a function. The carrier field starts as 1.
    QTest::newRow("INFR defaults") << int(kIr) << Step(IrPageId::ChangeLib)
                                   << QByteArray("INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : " + IrCode(1));
    // Port and carrier are stored as item indexes: items 2 and 0 become "2 : 0". The slider
    // positions 4 and 99 are written as they are.
    QTest::newRow("INFR port 3 no carrier more times")
        << int(kIr)
        << Step(IrPageId::ChangeLib) + Step(IrPageId::Port, 2) + Step(IrPageId::Carrier, 0) + Step(IrPageId::Mode, 1) +
               Step(IrPageId::CountSlider, 4) + Step(IrPageId::DelaySlider, 99)
        << QByteArray("INFR : TV : Power : 2 : 0 : 1 : 4 : 99 : c6 : " + IrCode(1));
    QTest::newRow("GPIO defaults") << int(kIo) << "" << QByteArray("GPIO :  : 0 : 0 : 0 : 0");
    // The name loses its outer blanks here, while the UART page above keeps them. The level is
    // written twice, as the last two fields.
    QTest::newRow("GPIO out high") << int(kIo)
                                   << Step(IoPageId::Name, "  door ") + Step(IoPageId::Port, 2) +
                                          Step(IoPageId::Direction, 1) + Step(IoPageId::Level, 1)
                                   << QByteArray("GPIO : door : 2 : 1 : 1 : 1");
    // The level is chosen while the direction is "Out". Going back to "In" hides the list but does
    // not reset it, so 1 is still written.
    QTest::newRow("GPIO in keeps the hidden level")
        << int(kIo) << Step(IoPageId::Direction, 1) + Step(IoPageId::Level, 1) + Step(IoPageId::Direction, 0)
        << QByteArray("GPIO :  : 0 : 0 : 1 : 1");
    QTest::newRow("RELY defaults") << int(kRelay) << "" << QByteArray("RELY : 0 : 0 : 0");
    // The port item counts from 0, so port 2 is written as 1. The chosen action fills both of the
    // last two fields.
    QTest::newRow("RELY port 2 off") << int(kRelay) << Step(RelayPageId::Port, 1) + Step(RelayPageId::Action, 1)
                                     << QByteArray("RELY : 1 : 1 : 1");
    QTest::newRow("DELY zero") << int(kDelay) << "" << QByteArray("DELY : 0 : 0 : 0 : 0 : 0000000");
    // The last field repeats the time without separators: two digits for the hours, the minutes
    // and the seconds, then one for the half second. 1 h 2 min 3.5 s gives 01, 02, 03 and 1, hence
    // "0102031".
    QTest::newRow("DELY 1h 2m 3.5s") << int(kDelay)
                                     << Step(DelayPageId::HourSlider, 1) + Step(DelayPageId::MinuteSlider, 2) +
                                            Step(DelayPageId::SecondSlider, 3) + Step(DelayPageId::HalfSecond, 1)
                                     << QByteArray("DELY : 1 : 2 : 3 : 1 : 0102031");
    // The largest positions still fit the two digits kept for a part: 23, 59, 59 and 1 give
    // "2359591".
    QTest::newRow("DELY maximal") << int(kDelay)
                                  << Step(DelayPageId::HourSlider, 23) + Step(DelayPageId::MinuteSlider, 59) +
                                         Step(DelayPageId::SecondSlider, 59) + Step(DelayPageId::HalfSecond, 1)
                                  << QByteArray("DELY : 23 : 59 : 59 : 1 : 2359591");
    QTest::newRow("UCMP defaults") << int(kCompare) << "" << QByteArray("UCMP :  : 0 : 0 : 0 :0 :");
    // After the port (2) come the format (1 for hex), the end character (2) and the mode (1 for
    // include). The end number stays 2 although its bytes 0d 0a are already part of the converted
    // data.
    QTest::newRow("UCMP include hex") << int(kCompare)
                                      << Step(ComparePageId::Name, " Door ") + Step(ComparePageId::Port, 2) +
                                             Step(ComparePageId::Include) + Step(ComparePageId::Data, "AB") +
                                             Step(ComparePageId::EndCarriageReturn) + Step(ComparePageId::Hex)
                                      << QByteArray("UCMP : Door : 2 : 1 : 2 :1 :41 42 0d 0a");
    // The data is the last field, so a colon or a blank in it needs no escaping. In ascii the end
    // character shows only in its own field, here 1.
    QTest::newRow("UCMP ascii data as typed")
        << int(kCompare)
        << Step(ComparePageId::Port, 1) + Step(ComparePageId::Data, "x : y ") + Step(ComparePageId::EndEnter)
        << QByteArray("UCMP :  : 1 : 0 : 1 :0 :x : y ");
    QTest::newRow("LEDP defaults") << int(kLed) << "" << QByteArray("LEDP : 0 : 0 : 0");
    // Button 8 is item 7. As on the relay page, the chosen action is written twice.
    QTest::newRow("LEDP button 8 group off")
        << int(kLed) << Step(LedPageId::Button, 7) + Step(LedPageId::LightAction, 3) << QByteArray("LEDP : 7 : 3 : 3");
    QTest::newRow("ENPG defaults") << int(kPageChange) << "" << QByteArray("ENPG :  : 0 :0 :0");
    // Page 4 is item 3 and is written as 3; the numbers before and after it are 0.
    QTest::newRow("ENPG start 4") << int(kPageChange) << Step(PagePageId::Name, " Go ") + Step(PagePageId::Start, 3)
                                  << QByteArray("ENPG : Go : 0 :3 :0");
    QTest::newRow("CASD defaults") << int(kLoop) << "" << QByteArray("CASD :  : 1 : 1 : -");
    // ID and key are written as shown to the user and not as item indexes: items 6 and 11 give 7
    // and 12. For the same reason the defaults above are 1 and not 0.
    QTest::newRow("CASD ID 7 key 12") << int(kLoop)
                                      << Step(LoopPageId::Name, "Hall") + Step(LoopPageId::Id, 6) +
                                             Step(LoopPageId::Key, 11)
                                      << QByteArray("CASD : Hall : 7 : 12 : -");
    QTest::newRow("LTOG defaults") << int(kToggle) << "" << QByteArray("LTOG :  : 0 : 0 : 0");
    // Button 3 and start 2 are the items 2 and 1, and the indexes are what is written.
    QTest::newRow("LTOG button 3 start 2")
        << int(kToggle) << Step(TogglePageId::Name, "T") + Step(TogglePageId::Button, 2) + Step(TogglePageId::Start, 1)
        << QByteArray("LTOG : T : 2 : 1 : 0");
}

void TestActionPages::buildAction()
{
    QFETCH(int, page);
    QFETCH(QString, script);
    QFETCH(QByteArray, action);
    CPageFixture f;
    CActionPage* p = f.Page(page);
    // The IR page's library ("Change Lib" chooses it).
    const QString tv = LibraryFilePath(QStringLiteral("TV.irr"));
    WriteIrLibrary(tv, "TV", {"Power : " + IrCode(1)});
    // The queued path answers the file dialog that "Change Lib" opens. Rows that do not press it
    // leave the path unused.
    f.seam.QueueFile(tv);
    Play(p, script);
    // The IR page takes its code from the library when "Add" checks it.
    if (page == kIr) {
        // BuildAction is compared after the click here, because the code in the last field is
        // there only once "Add" has read the library.
        ClickId(p, kAddId[page]);
        QCOMPARE(f.Key1Press(), CActionList{action});
        QCOMPARE(p->BuildAction(), action);
        QVERIFY(f.seam.Texts().isEmpty());
        return;
    }
    QCOMPARE(p->BuildAction(), action);
    // "Add" puts the same string into the current event, but the RS232
    // page wants data first.
    ClickId(p, kAddId[page]);
    // A UART string without data ends with its last separator, which is the case in the row of
    // defaults alone. The page is tested as well, since a compare string without data also ends in
    // a colon and is accepted.
    if (page == kRs232 && action.endsWith(" :")) {
        QCOMPARE(f.seam.Texts(), QStringList{"Please input data or select RS232 lib"});
        // The empty entry is the placeholder of the event: the refused action has not replaced it.
        QCOMPARE(f.Key1Press(), CActionList{QByteArray()});
        return;
    }
    QCOMPARE(f.Key1Press(), CActionList{action});
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestActionPages::loadThenBuild_data()
{
    // The strings must be exactly as the pages write them, blanks included, because the result is
    // compared byte for byte.
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("action");
    // The data contains a colon and has to come back whole. It also differs from the text of the
    // library function "Power" in the file the test writes.
    QTest::newRow("UART with library")
        << int(kRs232)
        << QByteArray("UART : Kitchen : Lib1 : Power : 9600 : 1 : 0 : 2 : 0 : 1 : 0 : 0 : 1 : 1 :PWR ON: now");
    QTest::newRow("UART hex 7 bits")
        << int(kRs232) << QByteArray("UART : x :  :  : 115200 : 0 : 2 : 1 : 1 : 2 : 2 : 1 : 99 : 3 :41 42 0d 0a");
    QTest::newRow("INFR") << int(kIr) << QByteArray("INFR : TV : Power : 2 : 0 : 1 : 7 : 9 : c6 : " + IrCode(1));
    QTest::newRow("GPIO out") << int(kIo) << QByteArray("GPIO : door : 2 : 1 : 1 : 1");
    QTest::newRow("GPIO in") << int(kIo) << QByteArray("GPIO : x : 1 : 0 : 0 : 0");
    QTest::newRow("RELY") << int(kRelay) << QByteArray("RELY : 2 : 1 : 1");
    QTest::newRow("DELY") << int(kDelay) << QByteArray("DELY : 5 : 30 : 0 : 1 : 0530001");
    // Format 1 marks the data as hex already, so "41 42" must not be converted again while
    // loading.
    QTest::newRow("UCMP hex include") << int(kCompare) << QByteArray("UCMP : Door : 2 : 1 : 0 :1 :41 42");
    // The end character 2 has to survive as a number without being added to the ascii data "a:b".
    QTest::newRow("UCMP colons in data") << int(kCompare) << QByteArray("UCMP : x : 0 : 0 : 2 :0 :a:b");
    QTest::newRow("LEDP") << int(kLed) << QByteArray("LEDP : 3 : 2 : 2");
    QTest::newRow("ENPG") << int(kPageChange) << QByteArray("ENPG : Go : 0 :2 :0");
    // ID and key are matched by their shown numbers, so 99 and 32 must come back as the same
    // numbers and not as neighbours.
    QTest::newRow("CASD") << int(kLoop) << QByteArray("CASD : Hall : 99 : 32 : -");
    QTest::newRow("LTOG") << int(kToggle) << QByteArray("LTOG : T : 7 : 3 : 0");
}

void TestActionPages::loadThenBuild()
{
    QFETCH(int, page);
    QFETCH(QByteArray, action);
    CPageFixture f;
    // Loading an action fills the function list from this library. The function holds the text
    // "on", so the comparison fails if loading puts the library's data in place of the action's
    // own.
    WriteRs232Library(LibraryFilePath(QStringLiteral("Lib1.rss")), "Lib1", {Rs232Function("Power", 0, 0, "on")});
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Power : " + IrCode(1)});
    CActionPage* p = f.Page(page);
    p->LoadAction(action);
    // The IR page gets its code again from the library at "Edit".
    if (page == kIr) {
        // "Edit" needs a selected action to replace, so a relay action is added and selected.
        // Selecting it loads the relay page, after which the IR action is loaded once more for the
        // click.
        f.W().AddAction(0, kSlotPress, "RELY : 0 : 0 : 0");
        f.W().RefreshEventList();
        f.actions->SelectRow(0);
        p->LoadAction(action);
        ClickId(p, kEditId[page]);
        QCOMPARE(f.Key1Press(), CActionList{action});
    }
    QCOMPARE(p->BuildAction(), action);
    QVERIFY(f.seam.Texts().isEmpty());
}

namespace {

// The refusals of the port rules: for each output-port choice, the
// message for ports 1, 2 and 3 (empty: the port may be used).
using CRuleTable = std::array<std::array<const char*, 3>, 4>;

// The \r in these texts is the line break of the message box and part of the comparison.
const char* const kP1Rs = "Port1 is unavailable in this setting,\rplease select port 2 or 3";
const char* const kP2 = "Port2 is unavailable in this setting,\rplease select port 1 or 3";
const char* const kP12 = "Port1 and port2 are unavailable in this setting,\rplease select port3";
const char* const kP23 = "Port2 and port3 are unavailable in this setting,\rplease select port1";
const char* const kP3Ir = "Port3 is unavailable in this setting,\rplease select port 1 or 2";
const char* const kP1Cmp = "Port1 is unavailable in this setting,\rplease select other port.";
const char* const kRelayMsg = "the type of the machine only suppotr port 1 and 2,\rplease select port 1 or 2";

// The outer index is the output-port choice, the inner one the port item. For RS232, choice 0
// allows every port, while choice 3 refuses ports 1 and 2 and leaves port 3.
const CRuleTable kRs232Rules = {{{"", "", ""}, {kP1Rs, "", ""}, {"", kP2, ""}, {kP12, kP12, ""}}};
// IR is freest where RS232 is most limited: choice 3 allows all three ports, and choice 0 leaves
// port 1 alone.
const CRuleTable kIrRules = {{{"", kP23, kP23}, {"", "", kP3Ir}, {"", kP2, ""}, {"", "", ""}}};
// Port 1 is refused under every choice. Choices 2 and 3 refuse port 2 as well, with the message
// that names both ports.
const CRuleTable kCompareRules = {{{kP1Cmp, "", ""}, {kP1Cmp, "", ""}, {kP12, kP12, ""}, {kP12, kP12, ""}}};
// The relay rule does not depend on the choice: port 3 is refused in all four rows.
const CRuleTable kRelayRules = {{{"", "", kRelayMsg}, {"", "", kRelayMsg}, {"", "", kRelayMsg}, {"", "", kRelayMsg}}};

}  // namespace

void TestActionPages::portRules_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("refusal");
    // The rule tables are held by reference. They live as long as the program, so the references
    // stay valid while the rows are made.
    const struct
    {
        Page page;
        const char* name;
        const CRuleTable& rules;
    } pages[] = {{kRs232, "RS232", kRs232Rules},
                 {kIr, "IR", kIrRules},
                 {kCompare, "Compare", kCompareRules},
                 {kRelay, "Relay", kRelayRules}};
    // Types 0 and 1 share the tables and run through four choices; type 2 runs through one. With
    // three ports that makes 9 x 3 = 27 rows for a page and 108 in all.
    for (const auto& p : pages)
        for (int type = 0; type <= 2; ++type)
            for (int choice = 0; choice < 4; ++choice) {
                // Machine type 2 has one output-port setting, and every port.
                if (type == 2 && choice > 0)
                    continue;
                // The row name counts ports from 1 like the messages do, while the data holds the
                // item index. For type 2 the expected refusal is empty whatever the table says.
                for (int port = 0; port < 3; ++port)
                    QTest::addRow("%s type %d choice %d port %d", p.name, type, choice, port + 1)
                        << int(p.page) << type << choice << port
                        << (type == 2 ? QString() : QString::fromLatin1(p.rules[choice][port]));
            }
}

void TestActionPages::portRules()
{
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(int, choice);
    QFETCH(int, port);
    QFETCH(QString, refusal);
    CPageFixture f(type, choice);
    // Confirms that the fixture really took the type and the choice. Otherwise a rule could seem
    // right for a setting that was not in force.
    QCOMPARE(f.P().m_nOutputPort, choice);
    QCOMPARE(f.P().m_nMachineType, type);
    // The IR page checks its library before the port, so it needs a valid one for the port rule to
    // be reached. The RS232 page needs data for the same reason.
    if (page == kIr) {
        WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Power : " + IrCode(1)});
        f.seam.QueueFile(LibraryFilePath(QStringLiteral("TV.irr")));
        ClickId(f.Page(page), IrPageId::ChangeLib);
    }
    CActionPage* p = f.Page(page);
    if (page == kRs232)
        Play(p, Step(Rs232PageId::Data, "AB"));
    ChooseItem(p, kPortId[page], port);
    ClickId(p, kAddId[page]);
    if (refusal.isEmpty()) {
        // The accepted action takes the place of the placeholder, so the list still has one entry,
        // and that entry equals what the page builds.
        QCOMPARE(f.seam.Texts(), QStringList());
        QCOMPARE(f.Key1Press().size(), 1);
        QCOMPARE(f.Key1Press().first(), p->BuildAction());
    } else {
        // Exactly one message is expected, and the placeholder has to stay: a refusal must not
        // change the event.
        QCOMPARE(f.seam.Texts(), QStringList{refusal});
        QCOMPARE(f.Key1Press(), CActionList{QByteArray()});
        // "Edit" is refused the same way.
        f.seam.Clear();
        // The recorded texts were cleared, so the message found now comes from "Edit" alone.
        ClickId(p, kEditId[page]);
        QCOMPARE(f.seam.Texts(), QStringList{refusal});
    }
}

void TestActionPages::ioRefusedOnTypes0And1_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("type 0") << 0 << "I/O is unavailable in this model.";
    QTest::newRow("type 1") << 1 << "I/O is unavailable in this model.";
    QTest::newRow("type 2") << 2 << QString();
}

void TestActionPages::ioRefusedOnTypes0And1()
{
    QFETCH(int, type);
    QFETCH(QString, refusal);
    // As in portRules, type 2 is tried with one choice and the others with all four. A new fixture
    // is made for a choice, so the event starts with its placeholder again.
    for (int choice = 0; choice < (type == 2 ? 1 : 4); ++choice) {
        CPageFixture f(type, choice);
        ClickId(f.Page(kIo), IoPageId::Add);
        if (refusal.isEmpty()) {
            QCOMPARE(f.seam.Texts(), QStringList());
            QCOMPARE(f.Key1Press(), CActionList{"GPIO :  : 0 : 0 : 0 : 0"});
        } else {
            QCOMPARE(f.seam.Texts(), QStringList{refusal});
            QCOMPARE(f.Key1Press(), CActionList{QByteArray()});
        }
    }
}

void TestActionPages::checksComeInTheirOrder_data()
{
    // In the rows without an event more than one check would fail, and the message shows which of
    // them comes first. An empty message stands for an accepted action.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withEvent");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    // Data made of blanks alone counts as empty.
    QTest::newRow("RS232 empty data before the event check")
        << int(kRs232) << 1 << false << Step(Rs232PageId::Data, "   ") << "Please input data or select RS232 lib";
    QTest::newRow("RS232 data, no event") << int(kRs232) << 1 << false << Step(Rs232PageId::Data, "AB") << kNoEvent;
    // The test uses output-port choice 1, under which the RS232 rules refuse port 1. The message
    // about the missing event shows that this check runs before the port rule.
    QTest::newRow("RS232 event check before the port rule")
        << int(kRs232) << 1 << false << Step(Rs232PageId::Data, "AB") + Step(Rs232PageId::Port, 0) << kNoEvent;
    QTest::newRow("IR library before the event check") << int(kIr) << 1 << false << ""
                                                       << "Lib name is empty";
    // Type 1 refuses I/O altogether, yet the missing event is reported, so the model is checked
    // after it.
    QTest::newRow("I/O event check before the model") << int(kIo) << 1 << false << "" << kNoEvent;
    // Port 1 is selected at the start and would be refused for a compare action; here too the
    // missing event comes first.
    QTest::newRow("Compare event check first") << int(kCompare) << 0 << false << "" << kNoEvent;
    // Port item 1 is port 2, which choice 1 allows. Unlike the RS232 page, this page takes an
    // action without data.
    QTest::newRow("Compare empty data accepted") << int(kCompare) << 1 << true << Step(ComparePageId::Port, 1) << "";
    for (int page : {kDelay, kLed, kPageChange, kLoop, kToggle})
        QTest::addRow("%s without event", ActionChooserItem(page)) << page << 1 << false << "" << kNoEvent;
}

void TestActionPages::checksComeInTheirOrder()
{
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(bool, withEvent);
    QFETCH(QString, script);
    QFETCH(QString, message);
    CPageFixture f(type, 1, withEvent);
    CActionPage* p = f.Page(page);
    Play(p, script);
    // A copy of the project, so that a refused click can be shown to have changed none of the
    // keys, and not merely the current one.
    const CProject before = f.P();
    // Both buttons have to run the same checks in the same order. In the accepted row "Edit"
    // follows "Add" and must not append, so a single action is expected at the end.
    for (int id : {kAddId[page], kEditId[page]}) {
        f.seam.Clear();
        ClickId(p, id);
        QCOMPARE(f.seam.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }
    if (!message.isEmpty())
        QVERIFY(f.P().m_keys == before.m_keys);
    else
        QCOMPARE(f.Key1Press(), CActionList{p->BuildAction()});
}

void TestActionPages::addReplacesThePlaceholderThenAppends()
{
    CPageFixture f;
    CActionPage* relay = f.Page(kRelay);
    // The new event holds one empty placeholder. The first action replaces it, which keeps the
    // list and the table at one row.
    ClickId(relay, RelayPageId::Add);
    QCOMPARE(f.Key1Press(), CActionList{"RELY : 0 : 0 : 0"});
    QCOMPARE(f.actions->rowCount(), 1);
    // The page keeps its contents: a similar action follows.
    ChooseItem(relay, RelayPageId::Action, 1);
    // No placeholder is left now, so the second click appends. Action item 1 fills both last
    // fields and gives "0 : 1 : 1".
    ClickId(relay, RelayPageId::Add);
    // The extra parentheses keep the comma of the braced list from splitting the arguments of the
    // QCOMPARE macro.
    QCOMPARE(f.Key1Press(), (CActionList{"RELY : 0 : 0 : 0", "RELY : 0 : 1 : 1"}));
    QCOMPARE(f.actions->rowCount(), 2);
    // Column 0 shows the position counted from 1, so the second row reads "2".
    QCOMPARE(f.actions->item(1, 0)->text(), QStringLiteral("2"));
    QCOMPARE(FindById<QComboBox>(relay, RelayPageId::Action)->currentIndex(), 1);
}

void TestActionPages::editReplacesTheSelectedActionWhateverItsType()
{
    CPageFixture f;
    CActionPage* rs232 = f.Page(kRs232);
    // The RS232 page refuses an action without data, so some text is played in first. The delay
    // page needs no input for its action of zero length.
    Play(rs232, Step(Rs232PageId::Data, "PWR"));
    ClickId(rs232, Rs232PageId::Add);
    ClickId(f.Page(kDelay), DelayPageId::Add);
    QCOMPARE(f.Key1Press().size(), 2);
    f.actions->SelectRow(0);
    // Selecting the RS232 action showed its page; the relay page edits it.
    QCOMPARE(FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs)->currentIndex(), int(kRs232));
    CActionPage* relay = f.Page(kRelay);
    // Port item 1 makes the new action differ from the relay defaults: "RELY : 1 : 0 : 0". It
    // takes position 0, and the delay action behind it must stay where it is.
    ChooseItem(relay, RelayPageId::Port, 1);
    ClickId(relay, RelayPageId::Edit);
    QCOMPARE(f.Key1Press(), (CActionList{"RELY : 1 : 0 : 0", "DELY : 0 : 0 : 0 : 0 : 0000000"}));
    QCOMPARE(f.actions->item(0, 1)->text(), QStringLiteral("Relay"));
    QCOMPARE(f.actions->rowCount(), 2);
}

void TestActionPages::editWithoutSelectedRowChangesNothing()
{
    CPageFixture f;
    ClickId(f.Page(kLed), LedPageId::Add);
    // A row may be selected after "Add", so the selection is removed by hand.
    f.actions->DeselectAll();
    // A different button is chosen so that a wrong edit would show as "LEDP : 4 : 0 : 0". The
    // click is ignored without a message.
    ChooseItem(f.Page(kLed), LedPageId::Button, 4);
    ClickId(f.Page(kLed), LedPageId::Edit);
    QCOMPARE(f.Key1Press(), CActionList{"LEDP : 0 : 0 : 0"});
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestActionPages::selectingAnActionLoadsItsPage()
{
    CPageFixture f;
    f.W().AddAction(0, kSlotPress, "CASD : Hall : 7 : 12 : -");
    f.W().AddAction(0, kSlotPress, "UCMP : Door : 2 : 1 : 0 :1 :41 42");
    // The actions were added to the project directly, so the table has to be refreshed before its
    // rows can be selected.
    f.W().RefreshEventList();
    // Row 1 is the compare action. Selecting it has to bring up its tab and its chooser row as
    // well as fill its fields.
    f.actions->SelectRow(1);
    CActionPage* cmp = f.W().ActionPage(kCompare);
    QCOMPARE(FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs)->currentIndex(), int(kCompare));
    QCOMPARE(FindById<QListWidget>(&f.W(), TaviDlgId::ActionTypeList)->currentRow(), int(kCompare));
    QCOMPARE(FindById<QLineEdit>(cmp, ComparePageId::Data)->text(), QStringLiteral("41 42"));
    QVERIFY(FindById<QRadioButton>(cmp, ComparePageId::Include)->isChecked());
    QVERIFY(FindById<QRadioButton>(cmp, ComparePageId::Hex)->isChecked());
    // The loaded format also switches the key filter of the field, which is separate from the
    // radio button. The end-character group is hidden because hex data holds such bytes itself.
    QVERIFY(FindById<CRS232Edit>(cmp, ComparePageId::Data)->HexMode());
    QVERIFY(FindById(cmp, ComparePageId::EndGroup)->isHidden());
    // Going back to the other row loads the loop page. Its ID and key are compared as text, since
    // the stored 7 and 12 are the shown numbers and not indexes.
    f.actions->SelectRow(0);
    CActionPage* loop = f.W().ActionPage(kLoop);
    QCOMPARE(FindById<QComboBox>(loop, LoopPageId::Id)->currentText(), QStringLiteral("7"));
    QCOMPARE(FindById<QComboBox>(loop, LoopPageId::Key)->currentText(), QStringLiteral("12"));
    QCOMPARE(FindById<QLineEdit>(loop, LoopPageId::Name)->text(), QStringLiteral("Hall"));
}

void TestActionPages::hexFilter_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("hexRadio");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The same three cases run on both pages that have a data field of this kind. G is the first
    // letter past the hex digits: it is dropped in hex and kept in ascii.
    for (const auto& [page, field, radio] : {std::tuple{kRs232, Rs232PageId::Data, Rs232PageId::Hex},
                                             std::tuple{kCompare, ComparePageId::Data, ComparePageId::Hex}}) {
        const char* name = ActionChooserItem(page);
        QTest::addRow("%s hex G", name) << int(page) << field << radio << true << "1G"
                                        << "1";
        QTest::addRow("%s ascii G", name) << int(page) << field << radio << false << "1G"
                                          << "1G";
        // The filter lets digits, letters up to f in either case, the dot and the blank through.
        // Of "aF0 9.z" only the z is lost.
        QTest::addRow("%s hex digits, dot, space", name) << int(page) << field << radio << true << "aF0 9.z"
                                                         << "aF0 9.";
    }
}

void TestActionPages::hexFilter()
{
    QFETCH(int, page);
    QFETCH(int, field);
    QFETCH(int, hexRadio);
    QFETCH(bool, hex);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CPageFixture f;
    CActionPage* p = f.Page(page);
    // Ascii is the format at the start, so a click is needed for the hex rows only.
    if (hex)
        ClickId(p, hexRadio);
    auto* edit = FindById<CRS232Edit>(p, field);
    QCOMPARE(edit->HexMode(), hex);
    // The keys are sent to the field, which gets the focus first as it would when a user types.
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Backspace still edits in hex mode; the paste shortcut does not.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Backspace takes the last character: "aF0 9." becomes "aF0 9", and "1" becomes an empty text.
    QCOMPARE(edit->text(), shown.chopped(1));
    // Delete too, with the control character an X server gives it as text.
    edit->home(false);
    // The event is built by hand to carry 0x7f as its text. A filter that judged the key by its
    // text alone would drop it as a character that is not a hex digit.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(edit, &del);
    // Delete at the start removes the first character of what Backspace left: "aF0 9" becomes "F0
    // 9". A text that is already empty stays empty.
    QCOMPARE(edit->text(), shown.chopped(1).mid(1));
    if (hex) {
        // The clipboard holds letters outside the hex digits, so a paste that got through would
        // show at once.
        QApplication::clipboard()->setText(QStringLiteral("ZZ"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown.chopped(1).mid(1));
        // Text the program sets is not filtered.
        edit->setText(QStringLiteral("GHI"));
        QCOMPARE(edit->text(), QStringLiteral("GHI"));
    }
}

void TestActionPages::asciiToHex_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("endRadio");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    // Forty characters are more than the hex form holds: the expected result stops at 32 pairs.
    const QString forty = QString(40, QLatin1Char('a'));
    const QString pairs32 = QStringList(32, QStringLiteral("61")).join(QLatin1Char(' '));
    // Radios of None, Enter and Carriage Return on each page.
    const struct
    {
        Page page;
        int none, enter, cr;
    } pages[] = {{kRs232, Rs232PageId::EndNone, Rs232PageId::EndEnter, Rs232PageId::EndCarriageReturn},
                 {kCompare, ComparePageId::EndNone, ComparePageId::EndEnter, ComparePageId::EndCarriageReturn}};
    for (const auto& p : pages) {
        const char* name = ActionChooserItem(p.page);
        QTest::addRow("%s AB None", name) << int(p.page) << p.none << "AB"
                                          << "41 42";
        // "Enter" adds the single byte 0d and "Carriage Return" the two bytes 0d 0a.
        QTest::addRow("%s AB Enter", name) << int(p.page) << p.enter << "AB"
                                           << "41 42 0d";
        QTest::addRow("%s AB Carriage Return", name) << int(p.page) << p.cr << "AB"
                                                     << "41 42 0d 0a";
        QTest::addRow("%s 40 characters None", name) << int(p.page) << p.none << forty << pairs32;
        // The end bytes count towards the limit and are kept: 30 characters and 0d 0a make 32
        // bytes, so two more characters are cut off than without an end.
        QTest::addRow("%s 40 characters Carriage Return", name)
            << int(p.page) << p.cr << forty
            << QStringList(30, QStringLiteral("61")).join(QLatin1Char(' ')) + QStringLiteral(" 0d 0a");
        QTest::addRow("%s spaces kept", name) << int(p.page) << p.none << " A"
                                              << "20 41";
        // Without any text the end bytes are not added either, so the field does not turn into "0d
        // 0a".
        QTest::addRow("%s empty stays empty", name) << int(p.page) << p.cr << ""
                                                    << "";
    }
}

void TestActionPages::asciiToHex()
{
    QFETCH(int, page);
    QFETCH(int, endRadio);
    QFETCH(QString, text);
    QFETCH(QString, hex);
    CPageFixture f;
    CActionPage* p = f.Page(page);
    const int field = page == kRs232 ? Rs232PageId::Data : ComparePageId::Data;
    const int hexRadio = page == kRs232 ? Rs232PageId::Hex : ComparePageId::Hex;
    // The end character is chosen before the format, because the click on hex is what converts the
    // text and adds the end bytes.
    ClickId(p, endRadio);
    FindById<QLineEdit>(p, field)->setText(text);
    ClickId(p, hexRadio);
    QCOMPARE(FindById<QLineEdit>(p, field)->text(), hex);
    // Choosing hex again converts nothing.
    ClickId(p, hexRadio);
    QCOMPARE(FindById<QLineEdit>(p, field)->text(), hex);
}

void TestActionPages::hexBackToAsciiEmptiesTheData()
{
    CPageFixture f;
    CActionPage* p = f.Page(kRs232);
    // Hex bytes are not turned back into text: the change to ascii drops the data. The key filter
    // has to go off with it, or letters could no longer be typed.
    Play(p, Step(Rs232PageId::Data, "AB") + Step(Rs232PageId::Hex) + Step(Rs232PageId::Ascii));
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::Data)->text(), QString());
    QVERIFY(!FindById<CRS232Edit>(p, Rs232PageId::Data)->HexMode());
    // Choosing ascii while ascii keeps the text.
    Play(p, Step(Rs232PageId::Data, "AB") + Step(Rs232PageId::Ascii));
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::Data)->text(), QStringLiteral("AB"));
}

void TestActionPages::endCharControlsFollowTheFormat()
{
    CPageFixture f;
    // The first radio of each array must be "None", which the loop expects to be checked at the
    // start. The order of the other two does not matter, as they are treated alike.
    for (const auto& [page, ascii, hex, endGroup, radios] :
         {std::tuple{kRs232, Rs232PageId::Ascii, Rs232PageId::Hex, Rs232PageId::EndGroup,
                     std::array{Rs232PageId::EndNone, Rs232PageId::EndCarriageReturn, Rs232PageId::EndEnter}},
          std::tuple{kCompare, ComparePageId::Ascii, ComparePageId::Hex, ComparePageId::EndGroup,
                     std::array{ComparePageId::EndNone, ComparePageId::EndEnter, ComparePageId::EndCarriageReturn}}}) {
        CActionPage* p = f.Page(page);
        // Both pages start as ascii with None.
        QVERIFY(FindById<QRadioButton>(p, ascii)->isChecked());
        QVERIFY(FindById<QRadioButton>(p, radios[0])->isChecked());
        // isHidden looks at the widget's own state and not at whether its parents are shown, so
        // the group and its radios are asked separately.
        auto shown = [&] {
            bool all = !FindById(p, endGroup)->isHidden();
            for (int id : radios)
                all = all && !FindById(p, id)->isHidden();
            return all;
        };
        QVERIFY(shown());
        ClickId(p, hex);
        QVERIFY(FindById(p, endGroup)->isHidden());
        for (int id : radios)
            QVERIFY(FindById(p, id)->isHidden());
        // Hiding is undone by going back to ascii, so the controls must be shown again and not
        // stay hidden after the first change.
        ClickId(p, ascii);
        QVERIFY(shown());
    }
}

void TestActionPages::sendModeShowsCountAndDelay()
{
    CPageFixture f;
    // The order of the ids matters below: position 1 is the count slider and position 2 the field
    // that shows its value.
    for (const auto& [page, mode, ids] :
         {std::tuple{kRs232, Rs232PageId::Mode,
                     std::array{Rs232PageId::CountLabel, Rs232PageId::CountSlider, Rs232PageId::CountValue,
                                Rs232PageId::DelayLabel, Rs232PageId::DelaySlider, Rs232PageId::DelayValue}},
          std::tuple{kIr, IrPageId::Mode,
                     std::array{IrPageId::CountLabel, IrPageId::CountSlider, IrPageId::CountValue, IrPageId::DelayLabel,
                                IrPageId::DelaySlider, IrPageId::DelayValue}}}) {
        CActionPage* p = f.Page(page);
        for (int id : ids)
            QVERIFY(FindById(p, id)->isHidden());
        // Mode item 1 sends more than once, which is when a count and a delay have a meaning. Item
        // 0 hides the six controls again.
        ChooseItem(p, mode, 1);
        for (int id : ids)
            QVERIFY(!FindById(p, id)->isHidden());
        // Moving a slider shows its position.
        FindById<QSlider>(p, ids[1])->setValue(42);
        QCOMPARE(FindById<QLineEdit>(p, ids[2])->text(), QStringLiteral("42"));
        ChooseItem(p, mode, 0);
        for (int id : ids)
            QVERIFY(FindById(p, id)->isHidden());
    }
    // The RS232 value fields start empty, the IR ones with 1.
    CPageFixture g;
    QCOMPARE(FindById<QLineEdit>(g.Page(kRs232), Rs232PageId::CountValue)->text(), QString());
    QCOMPARE(FindById<QLineEdit>(g.Page(kIr), IrPageId::CountValue)->text(), QStringLiteral("1"));
}

void TestActionPages::loadedSendModeDecidesVisibility()
{
    CPageFixture f;
    CActionPage* p = f.Page(kRs232);
    // Shortens the checks below. The page pointer is captured by value, and the page itself
    // belongs to the window.
    auto hidden = [p](int id) { return FindById(p, id)->isHidden(); };
    // The send mode is 2, which the list does not offer, the count is 4 and the delay field is
    // blank.
    p->LoadAction("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 2 : 4 :  :x");
    // The two groups follow different conditions: mode 2 hides the count but leaves the delay
    // visible.
    QVERIFY(hidden(Rs232PageId::CountLabel) && hidden(Rs232PageId::CountSlider) && hidden(Rs232PageId::CountValue));
    QVERIFY(!hidden(Rs232PageId::DelayLabel) && !hidden(Rs232PageId::DelaySlider) && !hidden(Rs232PageId::DelayValue));
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::Mode)->currentIndex(), -1);
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::CountValue)->text(), QStringLiteral("4"));
    // An empty delay stands for 1.
    QCOMPARE(FindById<QSlider>(p, Rs232PageId::DelaySlider)->value(), 1);
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::DelayValue)->text(), QStringLiteral("1"));
    // Without a send mode or port selected the action is still built, with 0.
    QCOMPARE(p->BuildAction(), QByteArray("UART :  :  :  : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 4 : 1 :x"));
    // The message comes from BuildAction itself, which still returns a usable string after showing
    // it.
    QCOMPARE(f.seam.Texts(), QStringList{"no selecte port"});

    CActionPage* ir = f.Page(kIr);
    // Here the mode is 1, so the count 7 and the delay 9 are shown. The 0 before it is the
    // carrier, which selects item 0.
    ir->LoadAction("INFR : TV : Power : 1 : 0 : 1 : 7 : 9 : c6 : " + IrCode(0));
    for (int id : {IrPageId::CountLabel, IrPageId::CountSlider, IrPageId::CountValue, IrPageId::DelayLabel,
                   IrPageId::DelaySlider, IrPageId::DelayValue})
        QVERIFY(!FindById(ir, id)->isHidden());
    QCOMPARE(FindById<QSlider>(ir, IrPageId::CountSlider)->value(), 7);
    QCOMPARE(FindById<QLineEdit>(ir, IrPageId::DelayValue)->text(), QStringLiteral("9"));
    QCOMPARE(FindById<QComboBox>(ir, IrPageId::Carrier)->currentIndex(), 0);
    // The same action with mode 0: the six controls are hidden, but their values are loaded all
    // the same, as the delay slider at 9 shows.
    ir->LoadAction("INFR : TV : Power : 1 : 0 : 0 : 7 : 9 : c6 : " + IrCode(0));
    for (int id : {IrPageId::CountLabel, IrPageId::CountSlider, IrPageId::CountValue, IrPageId::DelayLabel,
                   IrPageId::DelaySlider, IrPageId::DelayValue})
        QVERIFY(FindById(ir, id)->isHidden());
    QCOMPARE(FindById<QSlider>(ir, IrPageId::DelaySlider)->value(), 9);
}

void TestActionPages::dataBitsDecideTheParityItems()
{
    CPageFixture f;
    CActionPage* p = f.Page(kRs232);
    // The pointer stays good for the whole test, since the list is refilled and not replaced.
    auto* parity = FindById<QComboBox>(p, Rs232PageId::Parity);
    // With 7 data bits the list has two items and starts with ODD. With 8 it has three and starts
    // with NONE. A refill selects the first item.
    ChooseItem(p, Rs232PageId::DataBits, 0);
    QCOMPARE(parity->count(), 2);
    QCOMPARE(parity->currentText(), QStringLiteral("ODD"));
    ChooseItem(p, Rs232PageId::DataBits, 1);
    QCOMPARE(parity->count(), 3);
    QCOMPARE(parity->currentText(), QStringLiteral("NONE"));
    // A loaded action with 7 data bits, 1.5 stop bits and even parity.
    p->LoadAction("UART :  :  :  : 4800 : 0 : 1 : 2 : 0 : 0 : 0 : 0 : 1 : 1 :x");
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::DataBits)->currentText(), QStringLiteral("7"));
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::StopBits)->currentText(), QStringLiteral("1.5"));
    QCOMPARE(parity->currentText(), QStringLiteral("EVEN"));
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::Baud)->currentText(), QStringLiteral("4800"));
    // Parity none is not an item with 7 data bits: the first stays selected.
    p->LoadAction("UART :  :  :  : 4800 : 0 : 1 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :x");
    QCOMPARE(parity->currentText(), QStringLiteral("ODD"));
}

void TestActionPages::ioLevelShownForOutput()
{
    CPageFixture f;
    CActionPage* p = f.Page(kIo);
    QVERIFY(FindById(p, IoPageId::LevelLabel)->isHidden() && FindById(p, IoPageId::Level)->isHidden());
    ChooseItem(p, IoPageId::Direction, 1);
    QVERIFY(!FindById(p, IoPageId::LevelLabel)->isHidden() && !FindById(p, IoPageId::Level)->isHidden());
    ChooseItem(p, IoPageId::Direction, 0);
    QVERIFY(FindById(p, IoPageId::LevelLabel)->isHidden() && FindById(p, IoPageId::Level)->isHidden());
    // Direction 1 is "Out" and the level is 1, so loading has to show the list as well as select
    // its item.
    p->LoadAction("GPIO : x : 0 : 1 : 1 : 1");
    QVERIFY(!FindById(p, IoPageId::Level)->isHidden());
    QCOMPARE(FindById<QComboBox>(p, IoPageId::Level)->currentIndex(), 1);
    // An input leaves the level list as it was.
    p->LoadAction("GPIO : x : 0 : 0 : 0 : 0");
    QVERIFY(FindById(p, IoPageId::Level)->isHidden());
    QCOMPARE(FindById<QComboBox>(p, IoPageId::Level)->currentIndex(), 1);
}

void TestActionPages::loadActionEdgeValues()
{
    CPageFixture f;
    // A delay beyond the slider shows the stored text.
    CActionPage* delay = f.Page(kDelay);
    // The slider stops at its maximum of 23, while the value field keeps the stored 30, so the
    // user sees what the action really holds.
    delay->LoadAction("DELY : 30 : 5 : 0 : 0 : 3005000");
    QCOMPARE(FindById<QSlider>(delay, DelayPageId::HourSlider)->value(), 23);
    QCOMPARE(FindById<QLineEdit>(delay, DelayPageId::HourValue)->text(), QStringLiteral("30"));
    QCOMPARE(FindById<QLineEdit>(delay, DelayPageId::MinuteValue)->text(), QStringLiteral("5"));
    // A loop ID that is not listed selects "1".
    CActionPage* loop = f.Page(kLoop);
    // An ID of 0 and a blank one are tried. The list is set to another item first, so that "1" can
    // only come from loading. The key is still taken from the action.
    for (const QByteArray& text : {QByteArray("CASD : x : 0 : 5 : -"), QByteArray("CASD : x :  : 5 : -")}) {
        FindById<QComboBox>(loop, LoopPageId::Id)->setCurrentIndex(9);
        loop->LoadAction(text);
        QCOMPARE(FindById<QComboBox>(loop, LoopPageId::Id)->currentText(), QStringLiteral("1"));
        QCOMPARE(FindById<QComboBox>(loop, LoopPageId::Key)->currentText(), QStringLiteral("5"));
    }
    // An index outside a list leaves it without selection, written as -1.
    CActionPage* led = f.Page(kLed);
    // Button 9 is beyond the list. The selection is lost, and the button is then written as -1
    // while the light action is kept.
    led->LoadAction("LEDP : 9 : 1 : 1");
    QCOMPARE(led->BuildAction(), QByteArray("LEDP : -1 : 1 : 1"));
    // A compare mode other than 1 is Equal.
    CActionPage* cmp = f.Page(kCompare);
    // The mode is the field just before the data. 1 selects "Include"; 0 and a blank field both
    // select "Equal".
    for (const auto& [text, include] :
         {std::pair{"UCMP : x : 0 : 0 : 0 :1 :a", true}, std::pair{"UCMP : x : 0 : 0 : 0 :0 :a", false},
          std::pair{"UCMP : x : 0 : 0 : 0 : :a", false}}) {
        cmp->LoadAction(text);
        QCOMPARE(FindById<QRadioButton>(cmp, ComparePageId::Include)->isChecked(), include);
        QCOMPARE(FindById<QRadioButton>(cmp, ComparePageId::Equal)->isChecked(), !include);
    }
    // A loaded hex compare action filters typed letters.
    cmp->LoadAction("UCMP : x : 0 : 1 : 0 :0 :41");
    auto* data = FindById<CRS232Edit>(cmp, ComparePageId::Data);
    // The cursor goes to the end without selecting, so the typed keys are added: the z is dropped
    // and the b gives "41b".
    data->end(false);
    QTest::keyClicks(data, QStringLiteral("zb"));
    QCOMPARE(data->text(), QStringLiteral("41b"));
    // A malformed action says so and puts empty fields in: port 1, "In",
    // no name; the hidden level list keeps its item.
    CActionPage* io = f.Page(kIo);
    // The page is filled with other values first, so that the empty fields put in by the malformed
    // action can be told from defaults.
    Play(io, Step(IoPageId::Name, "door") + Step(IoPageId::Port, 2) + Step(IoPageId::Direction, 1) +
                 Step(IoPageId::Level, 1));
    f.seam.Clear();
    // The string ends after the port, so the fields behind it are missing. The whole action is
    // rejected: not even the name and the port that are there get loaded.
    io->LoadAction("GPIO : door : 1");
    QCOMPARE(f.seam.Texts(), QStringList{"GPIO : Initialization failed"});
    // The port and the direction are back at 0. The level is still the 1 chosen before and is
    // written twice.
    QCOMPARE(io->BuildAction(), QByteArray("GPIO :  : 0 : 0 : 1 : 1"));
}

void TestActionPages::selectingAMalformedActionSaysSo_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("message");
    // The strings have the right word but too few fields. The texts differ from page to page and
    // are compared as they are, so they must match the program to the letter.
    QTest::newRow("UART") << int(kRs232) << QByteArray("UART : a : b") << "rs232 : Initialization failed";
    QTest::newRow("INFR") << int(kIr) << QByteArray("INFR : TV : Power") << "ir : Initialization failed";
    QTest::newRow("GPIO") << int(kIo) << QByteArray("GPIO : door : 1") << "GPIO : Initialization failed";
    QTest::newRow("RELY") << int(kRelay) << QByteArray("RELY : 0 : 1") << "Relay : Initialization failed";
    QTest::newRow("DELY") << int(kDelay) << QByteArray("DELY : 1 : 2 : 3") << "Delay : not enougth";
    QTest::newRow("UCMP") << int(kCompare) << QByteArray("UCMP : 1") << "Compare : Initialization failed";
    QTest::newRow("LEDP") << int(kLed) << QByteArray("LEDP : 1") << "LED : Initialization failed";
    QTest::newRow("ENPG") << int(kPageChange) << QByteArray("ENPG : a : 0") << "Page : Initialization failed";
    QTest::newRow("CASD") << int(kLoop) << QByteArray("CASD : a") << "Loop : Initialization failed";
    QTest::newRow("LTOG") << int(kToggle) << QByteArray("LTOG : a : 1 :") << "toggle : Initialization failed";
}

void TestActionPages::selectingAMalformedActionSaysSo()
{
    QFETCH(int, page);
    QFETCH(QByteArray, action);
    QFETCH(QString, message);
    CPageFixture f;
    f.W().AddAction(0, kSlotPress, action);
    f.W().RefreshEventList();
    // Texts recorded while the action was added and the list refreshed do not count; the message
    // has to come from selecting the row.
    f.seam.Clear();
    f.actions->SelectRow(0);
    // The first word is enough to choose the page, even when the rest of the string cannot be
    // read.
    QCOMPARE(FindById<QTabWidget>(&f.W(), TaviDlgId::ActionTabs)->currentIndex(), page);
    QCOMPARE(f.seam.Texts(), QStringList{message});
    // Showing a malformed action must not rewrite it: the stored bytes stay as they were until the
    // user edits them.
    QCOMPARE(f.Key1Press(), CActionList{action});
}

void TestActionPages::rs232LibraryFunction()
{
    CPageFixture f;
    // A library whose file name is not its stored name.
    const QString other = f.home.File(QStringLiteral("elsewhere.rss"));
    WriteRs232Library(other, "Proj",
                      {Rs232Function("Vol+", 1, 0, "a5 01 0ff"), Rs232Function("Power", 0, 2, "PWR ON", "7", "EVEN"),
                       Rs232Function("Amp", 0, 1, "AMP", "8", "ODD")});
    // The same library under its stored name in the library folder, where the page looks the
    // functions up. Without it the choice would end in "No Such Lib".
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj",
                      {Rs232Function("Vol+", 1, 0, "a5 01 0ff"), Rs232Function("Power", 0, 2, "PWR ON", "7", "EVEN"),
                       Rs232Function("Amp", 0, 1, "AMP", "8", "ODD")});
    CActionPage* p = f.Page(kRs232);
    // Starting from 7 data bits makes sure that the function's 8 bits bring back the longer parity
    // list before its parity is selected.
    ChooseItem(p, Rs232PageId::DataBits, 0);  // 7 data bits shown before
    f.seam.QueueFile(other);
    ClickId(p, Rs232PageId::ChangeLib);
    // One request is expected, with the library folder and the pattern for RS232 libraries,
    // whatever file is then chosen.
    QCOMPARE(f.seam.FileRequests().size(), 1);
    const auto request = f.seam.FileRequests().first();
    QCOMPARE(request.folder, LibraryFolder());
    QCOMPARE(request.fileName, QStringLiteral("*.rss"));
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::LibName)->text(), QStringLiteral("Proj"));
    auto* functions = FindById<QComboBox>(p, Rs232PageId::Function);
    // The functions are sorted by name: written as "Vol+", "Power", "Amp", they are listed as
    // "Amp", "Power", "Vol+".
    QCOMPARE(functions->count(), 3);
    QCOMPARE(functions->itemText(0), QStringLiteral("Amp"));
    QCOMPARE(functions->itemText(2), QStringLiteral("Vol+"));
    // The first (sorted) function was chosen: ascii, end 1, 8 data bits.
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::Data)->text(), QStringLiteral("AMP"));
    QVERIFY(FindById<QRadioButton>(p, Rs232PageId::EndEnter)->isChecked());
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::DataBits)->currentText(), QStringLiteral("8"));
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::Parity)->currentText(), QStringLiteral("ODD"));
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::Baud)->currentText(), QStringLiteral("19200"));
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::StopBits)->currentText(), QStringLiteral("2"));
    // An ascii function with end character 2 shows its text without the
    // end bytes and selects "Carriage Return".
    ChooseItem(functions, 1);
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::Data)->text(), QStringLiteral("PWR ON"));
    QVERIFY(FindById<QRadioButton>(p, Rs232PageId::EndCarriageReturn)->isChecked());
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::DataBits)->currentText(), QStringLiteral("7"));
    QCOMPARE(FindById<QComboBox>(p, Rs232PageId::Parity)->currentText(), QStringLiteral("EVEN"));
    // A hex function hides the end-character controls and sets hex mode.
    ChooseItem(functions, 2);
    // The stored text "a5 01 0ff" has a third digit in its last group; the page shows two digits
    // for a byte, which gives "a5 01 0f".
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::Data)->text(), QStringLiteral("a5 01 0f"));
    QVERIFY(FindById<QRadioButton>(p, Rs232PageId::Hex)->isChecked());
    QVERIFY(FindById(p, Rs232PageId::EndGroup)->isHidden());
    QVERIFY(FindById<CRS232Edit>(p, Rs232PageId::Data)->HexMode());
    QVERIFY(f.seam.Texts().isEmpty());
    ClickId(p, Rs232PageId::Add);
    // The library and function names are stored with the action. The fields after the baud rate
    // are 8 data bits (1), 2 stop bits (2), no parity (0) and hex (1). The data is the form shown
    // on the page and not the one in the library file.
    QCOMPARE(f.Key1Press(), CActionList{"UART :  : Proj : Vol+ : 19200 : 1 : 2 : 0 : 1 : 0 : 0 : 0 : 1 : 1 :a5 01 0f"});
    // "Clear" empties the data field.
    ClickId(p, Rs232PageId::Clear);
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::Data)->text(), QString());
    // A loaded action whose library is missing shows its name only.
    p->LoadAction("UART :  : Gone : X : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :x");
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::LibName)->text(), QStringLiteral("Gone"));
    QCOMPARE(functions->count(), 0);
    QVERIFY(f.seam.Texts().isEmpty());
}

void TestActionPages::rs232LibraryValidation_data()
{
    QTest::addColumn<QByteArray>("storedName");
    // What Library/<stored>.rss holds, or "another": only Library/TV.rss is there.
    QTest::addColumn<QByteArray>("folderFile");
    QTest::addColumn<QString>("message");
    // The rows differ in what the chosen file says and in what lies in the library folder, because
    // both are read: the chosen file for the name and the list, the folder's file for the function
    // itself.
    QTest::newRow("no functions") << QByteArray("Empty") << QByteArray("same") << "Funciton name is empty";
    QTest::newRow("empty stored name") << QByteArray() << QByteArray("none") << "Lib name is empty";
    QTest::newRow("stored name without a file") << QByteArray("Cur") << QByteArray("none") << "No Such Lib";
    // The folder is not empty here, but its file belongs to another library, so finding some
    // library file is not enough.
    QTest::newRow("chosen library not in the folder")
        << QByteArray("Elsewhere") << QByteArray("another") << "No Such Lib";
    QTest::newRow("library file damaged") << QByteArray("Cur") << QByteArray("damaged") << "the lib is destroyed";
    // The folder holds a readable library of the right name whose one function is "Other", so the
    // lookup of "Power" fails as the last of the checks.
    QTest::newRow("function not in the library file") << QByteArray("Cur") << QByteArray("other") << "No Such Function";
    QTest::newRow("chosen file damaged") << QByteArray("Cur") << QByteArray("chosen damaged")
                                         << "The File is already destroyed";
}

void TestActionPages::rs232LibraryValidation()
{
    QFETCH(QByteArray, storedName);
    QFETCH(QByteArray, folderFile);
    QFETCH(QString, message);
    CPageFixture f;
    // The chosen file lies outside the library folder, so it and the folder's file can be made to
    // differ.
    const QString chosen = f.home.File(QStringLiteral("chosen.rss"));
    // The name "Empty" stands for a library without functions; the other names get the one
    // function "Power".
    const QList<CRS232LibFun> functions =
        storedName == "Empty" ? QList<CRS232LibFun>() : QList<CRS232LibFun>{Rs232Function("Power", 0, 0, "ON")};
    WriteRs232Library(chosen, storedName, functions);
    const QString inFolder = LibraryFilePath(QString::fromLatin1(storedName) + QStringLiteral(".rss"));
    // Prepares the folder for the row; "none" matches no branch and leaves it without a file. The
    // byte strings are given with their length since they may contain zeros, and they are split
    // after \x03 because the C that follows would be read as another hex digit.
    if (folderFile == "same")
        WriteRs232Library(inFolder, storedName, functions);
    else if (folderFile == "damaged")
        QVERIFY(WriteFileAtomically(inFolder, QByteArray("\x03"
                                                         "Cur\x05\x00\x00",
                                                         7)));
    else if (folderFile == "other")
        WriteRs232Library(inFolder, storedName, {Rs232Function("Other", 0, 0, "x")});
    else if (folderFile == "another")
        WriteRs232Library(LibraryFilePath(QStringLiteral("TV.rss")), "TV", functions);
    else if (folderFile == "chosen damaged")
        QVERIFY(WriteFileAtomically(chosen, QByteArray("\x03"
                                                       "Cu",
                                                       3)));
    CActionPage* p = f.Page(kRs232);
    // This text must survive the failed choice. If a part of the function were taken over before
    // the checks were done, it would be replaced.
    Play(p, Step(Rs232PageId::Data, "keep"));
    f.seam.QueueFile(chosen);
    ClickId(p, Rs232PageId::ChangeLib);
    QCOMPARE(f.seam.Texts(), QStringList{message});
    // Nothing of the function reached the page.
    QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::Data)->text(), QStringLiteral("keep"));
    // When the chosen file itself cannot be read, there is no stored name to show and no function
    // to list.
    if (folderFile == "chosen damaged") {
        QCOMPARE(FindById<QLineEdit>(p, Rs232PageId::LibName)->text(), QString());
        QCOMPARE(FindById<QComboBox>(p, Rs232PageId::Function)->count(), 0);
    }
    // The message goes through the translation system.
    f.seam.Clear();
    // The translator puts brackets round the texts it is asked for. A message that was not passed
    // through translation would appear without them. It is in effect until the end of the test.
    const CBracketingTranslator translator;
    f.seam.QueueFile(chosen);
    ClickId(p, Rs232PageId::ChangeLib);
    QCOMPARE(f.seam.Texts(), QStringList{QLatin1Char('[') + message + QLatin1Char(']')});
}

void TestActionPages::irLibraryCodeAtAddAndEdit()
{
    // Output-port choice 3 allows all ports for IR, which the port item 2 used below needs.
    CPageFixture f(1, 3);
    const QString path = LibraryFilePath(QStringLiteral("TV.irr"));
    // Two entries of one name: the first one's code is used.
    WriteIrLibrary(path, "TV", {" Power : " + IrCode(1), "Power : " + IrCode(7), "Mute:" + IrCode(3)});
    // The entries are written with different blanks around the name and the colon, and have to be
    // read alike.
    CActionPage* p = f.Page(kIr);
    f.seam.QueueFile(path);
    ClickId(p, IrPageId::ChangeLib);
    auto* functions = FindById<QComboBox>(p, IrPageId::Function);
    // Both entries named "Power" are listed, so there are three items; "Mute" comes first after
    // sorting and is the one selected.
    QCOMPARE(functions->count(), 3);
    QCOMPARE(functions->currentText(), QStringLiteral("Mute"));
    ChooseItem(functions, 1);
    QCOMPARE(functions->currentText(), QStringLiteral("Power"));
    Play(p, Step(IrPageId::Port, 2) + Step(IrPageId::Carrier, 0) + Step(IrPageId::Mode, 1) +
                Step(IrPageId::CountSlider, 4) + Step(IrPageId::DelaySlider, 6));
    ClickId(p, IrPageId::Add);
    QVERIFY(f.seam.Texts().isEmpty());
    // The code is that of the first "Power" in the file, not the second one's. The numbers before
    // it are the port, carrier, mode, count and delay played in above.
    const QByteArray first = "INFR : TV : Power : 2 : 0 : 1 : 4 : 6 : c6 : " + IrCode(1);
    QCOMPARE(f.Key1Press(), CActionList{first});
    // The library changes: the action keeps its code until "Edit".
    WriteIrLibrary(path, "TV", {"Power : " + IrCode(9)});
    QCOMPARE(f.Key1Press(), CActionList{first});
    // Selecting the row loads the action into the page. "Edit" then reads the library again and
    // finds the new code, while the other fields stay the same.
    f.actions->SelectRow(0);
    ClickId(p, IrPageId::Edit);
    QCOMPARE(f.Key1Press(), CActionList{"INFR : TV : Power : 2 : 0 : 1 : 4 : 6 : c6 : " + IrCode(9)});
}

void TestActionPages::irLibraryValidation_data()
{
    // The library is changed after the action is loaded, so the page still lists functions that
    // the file no longer has. This is how the checks made at "Add" are reached.
    QTest::addColumn<QByteArray>("function");  // of the loaded action; none is loaded when empty
    QTest::addColumn<QByteArray>("change");    // to the library file after loading
    QTest::addColumn<QString>("message");
    QTest::newRow("no library") << QByteArray() << QByteArray() << "Lib name is empty";
    // "Nope" is not in the library, so no item is selected in the function list and the name
    // counts as empty.
    QTest::newRow("function not listed") << QByteArray("Nope") << QByteArray() << "Funciton name is empty";
    QTest::newRow("file removed") << QByteArray("Power") << QByteArray("remove") << "No Such Lib";
    QTest::newRow("file damaged") << QByteArray("Power") << QByteArray("damage") << "the lib is destroyed";
    QTest::newRow("function removed") << QByteArray("Mute") << QByteArray("Power only") << "No Such Function";
    // "power" exists when the action is loaded and is gone afterwards. "Power" is still there, so
    // the message shows that names are compared with their letter case.
    QTest::newRow("letter case differs") << QByteArray("power") << QByteArray("Power only") << "No Such Function";
}

void TestActionPages::irLibraryValidation()
{
    QFETCH(QByteArray, function);
    QFETCH(QByteArray, change);
    QFETCH(QString, message);
    // No event exists: the library validation still comes first.
    CPageFixture f(1, 0, false);
    const QString path = LibraryFilePath(QStringLiteral("TV.irr"));
    // Holds the functions of all rows, among them two names that differ in their first letter
    // alone.
    WriteIrLibrary(path, "TV", {"Power : " + IrCode(1), "Mute : " + IrCode(2), "power : " + IrCode(3)});
    CActionPage* p = f.Page(kIr);
    // An empty function name means that nothing is loaded, which leaves the page without a library
    // for the first row.
    if (!function.isEmpty())
        p->LoadAction("INFR : TV : " + function + " : 0 : 1 : 0 : 1 : 1 : c6 : ");
    // Changes the file behind the page's back; an empty change leaves it as written.
    if (change == "remove")
        QVERIFY(QFile::remove(path));
    else if (change == "damage")
        QVERIFY(WriteFileAtomically(path, QByteArray("\x02TV\x05\x00", 5)));
    else if (change == "Power only")
        WriteIrLibrary(path, "TV", {"Power : " + IrCode(1)});
    // Both buttons have to refuse with the same message, although there is no event to add to and
    // no action to replace.
    ClickId(p, IrPageId::Add);
    QCOMPARE(f.seam.Texts(), QStringList{message});
    f.seam.Clear();
    ClickId(p, IrPageId::Edit);
    QCOMPARE(f.seam.Texts(), QStringList{message});
    // The message goes through the translation system.
    f.seam.Clear();
    const CBracketingTranslator translator;
    const QString translated = QLatin1Char('[') + message + QLatin1Char(']');
    ClickId(p, IrPageId::Add);
    QCOMPARE(f.seam.Texts(), QStringList{translated});
    f.seam.Clear();
    ClickId(p, IrPageId::Edit);
    QCOMPARE(f.seam.Texts(), QStringList{translated});
}

void TestActionPages::irChangeLibShowsStoredName()
{
    CPageFixture f;
    // The file is called "Old" but stores the name "TV", and it lies outside the library folder.
    const QString old = f.home.File(QStringLiteral("Old.irr"));
    WriteIrLibrary(old, "TV", {"Power : " + IrCode(1)});
    CActionPage* p = f.Page(kIr);
    f.seam.QueueFile(old);
    ClickId(p, IrPageId::ChangeLib);
    QCOMPARE(FindById<QLineEdit>(p, IrPageId::LibName)->text(), QStringLiteral("TV"));
    // Add looks the library up by its stored name in the library folder.
    ClickId(p, IrPageId::Add);
    // The function is listed from the chosen file, but the folder has no TV.irr yet, so its code
    // cannot be looked up.
    QCOMPARE(f.seam.Texts(), QStringList{"No Such Lib"});
    // The folder's library gets another code (5) than the chosen file (1). The action has to
    // contain the 5, which shows which of the two files was read.
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Power : " + IrCode(5)});
    f.seam.Clear();
    ClickId(p, IrPageId::Add);
    QVERIFY(f.seam.Texts().isEmpty());
    QCOMPARE(f.Key1Press(), CActionList{"INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : " + IrCode(5)});
    // A damaged file is reported and leaves the page empty.
    QVERIFY(WriteFileAtomically(old, QByteArray("\x05", 1)));
    f.seam.Clear();
    f.seam.QueueFile(old);
    ClickId(p, IrPageId::ChangeLib);
    QCOMPARE(f.seam.Texts(), QStringList{"The File is already destroyed"});
    QCOMPARE(FindById<QLineEdit>(p, IrPageId::LibName)->text(), QString());
    QCOMPARE(FindById<QComboBox>(p, IrPageId::Function)->count(), 0);
    // Cancelling the file dialog changes nothing.
    ClickId(p, IrPageId::ChangeLib);
    QCOMPARE(f.seam.Texts().size(), 1);
    // The message goes through the translation system.
    f.seam.Clear();
    const CBracketingTranslator translator;
    f.seam.QueueFile(old);
    ClickId(p, IrPageId::ChangeLib);
    QCOMPARE(f.seam.Texts(), QStringList{"[The File is already destroyed]"});
}

void TestActionPages::irLoadActionWithMissingLibrary()
{
    CPageFixture f;
    CActionPage* p = f.Page(kIr);
    // Loading does not complain about the missing library, so an old action can still be looked
    // at. The name is shown and the function list stays empty.
    p->LoadAction("INFR : Gone : Power : 1 : 1 : 0 : 1 : 1 : c6 : " + IrCode(1));
    QCOMPARE(FindById<QLineEdit>(p, IrPageId::LibName)->text(), QStringLiteral("Gone"));
    QCOMPARE(FindById<QComboBox>(p, IrPageId::Function)->count(), 0);
    QVERIFY(f.seam.Texts().isEmpty());
    f.actions->SelectRow(0);
    // The library name is filled in, so the first check passes and the empty function list is what
    // gets reported.
    ClickId(p, IrPageId::Edit);
    QCOMPARE(f.seam.Texts(), QStringList{"Funciton name is empty"});
}

void TestActionPages::namesKeepTheirNonBlankEnds()
{
    // Stored text is single-byte: 0x85 ("..." in the usual Windows code
    // page) and 0xA0 (no-break space) are characters of a name, not blanks.
    CPageFixture f;
    const QString path = LibraryFilePath(QStringLiteral("TV.irr"));
    // Qt's QString counts both characters as white space, so a plain trimmed() on the converted
    // name would cut them off.
    WriteIrLibrary(path, "TV", {"Vol\x85 : " + IrCode(4)});
    CActionPage* ir = f.Page(kIr);
    f.seam.QueueFile(path);
    ClickId(ir, IrPageId::ChangeLib);
    QCOMPARE(FindById<QComboBox>(ir, IrPageId::Function)->currentText(), QString::fromLatin1("Vol\x85"));
    // The name goes through the page as text and has to come out as the same single byte; the
    // function is also found by it, since its code is in the action.
    ClickId(ir, IrPageId::Add);
    QCOMPARE(f.seam.Texts(), QStringList());
    QCOMPARE(f.Key1Press(), CActionList{"INFR : TV : Vol\x85 : 0 : 1 : 0 : 1 : 1 : c6 : " + IrCode(4)});
    // A typed name keeps them too, and a loaded one shows them.
    CActionPage* io = f.Page(kIo);
    // The ordinary blanks at both ends are removed, but the no-break space before the last one is
    // kept.
    Play(io, Step(IoPageId::Name, QString::fromLatin1(" door\xa0 ")));
    QCOMPARE(io->BuildAction(), QByteArray("GPIO : door\xa0 : 0 : 0 : 0 : 0"));
    CActionPage* page = f.Page(kPageChange);
    // Loading and building again must not lose the last character either, so the two strings are
    // compared whole.
    page->LoadAction("ENPG : Go\x85 : 0 :2 :0");
    QCOMPARE(FindById<QLineEdit>(page, PagePageId::Name)->text(), QString::fromLatin1("Go\x85"));
    QCOMPARE(page->BuildAction(), QByteArray("ENPG : Go\x85 : 0 :2 :0"));
}

void TestActionPages::eventNamesRefuseColons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("nameId");
    // These are the pages with a field for an event name. The object ids differ, so a row carries
    // the one of its page.
    QTest::newRow("UART") << int(kRs232) << Rs232PageId::Name;
    QTest::newRow("GPIO") << int(kIo) << IoPageId::Name;
    QTest::newRow("UCMP") << int(kCompare) << ComparePageId::Name;
    QTest::newRow("ENPG") << int(kPageChange) << PagePageId::Name;
    QTest::newRow("CASD") << int(kLoop) << LoopPageId::Name;
    QTest::newRow("LTOG") << int(kToggle) << TogglePageId::Name;
}

void TestActionPages::eventNamesRefuseColons()
{
    QFETCH(int, page);
    QFETCH(int, nameId);
    CPageFixture f;
    CActionPage* p = f.Page(page);
    auto* name = Control<QLineEdit>(p, nameId);
    // The colon separates the fields of an action string, so one inside a name would shift the
    // fields behind it. The field drops the key while typing and keeps the letters around it.
    QTest::keyClicks(name, QStringLiteral("a:b"));
    QCOMPARE(name->text(), QStringLiteral("ab"));
    // A colon that got in another way (a paste) is refused by Add and Edit.
    name->setText(QStringLiteral("a:b"));
    // setText gets past the key filter, so the buttons have to check the name again. The event
    // must still hold its placeholder after both clicks.
    for (int button : {kAddId[page], kEditId[page]}) {
        f.seam.Clear();
        ClickId(p, button);
        QCOMPARE(f.seam.Texts(), QStringList{"An event name cannot contain \":\"."});
        QCOMPARE(f.Key1Press(), CActionList{QByteArray()});
    }
}

void TestActionPages::libraryNamesWithAColonAreRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("storedName");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("message");
    // The rows put the colon either into the library name or into the function name. The messages
    // differ, so the user knows which of them to change.
    QTest::newRow("UART library") << int(kRs232) << QByteArray("A:V") << QByteArray("Power")
                                  << "A library name cannot contain \":\".";
    QTest::newRow("UART function") << int(kRs232) << QByteArray("AV") << QByteArray("Vol:Up")
                                   << "A function name cannot contain \":\".";
    QTest::newRow("INFR library") << int(kIr) << QByteArray("T:V") << QByteArray("Power")
                                  << "A library name cannot contain \":\".";
}

void TestActionPages::libraryNamesWithAColonAreRefused()
{
    QFETCH(int, page);
    QFETCH(QByteArray, storedName);
    QFETCH(QByteArray, function);
    QFETCH(QString, message);
    CPageFixture f;
    CActionPage* p = f.Page(page);
    // The file name has no colon, since the one that matters is in the stored name or the
    // function. "AV.rss" is also the name under which the second row's library is looked up.
    const QString file = LibraryFilePath(page == kIr ? QStringLiteral("Odd.irr") : QStringLiteral("AV.rss"));
    if (page == kIr)
        WriteIrLibrary(file, storedName, {function + " : " + IrCode(1)});
    else
        WriteRs232Library(file, storedName, {Rs232Function(function, 0, 0, "ON")});
    f.seam.QueueFile(file);
    ClickId(p, IrPageId::ChangeLib);
    // Shown as the file holds it, but not put into an action.
    QCOMPARE(Control<QLineEdit>(p, page == kIr ? IrPageId::LibName : Rs232PageId::LibName)->text(),
             FromCodePage(storedName));
    QCOMPARE(Control<QComboBox>(p, page == kIr ? IrPageId::Function : Rs232PageId::Function)->currentText(),
             FromCodePage(function));
    // Texts recorded while the library was chosen are cleared before a click, so one message from
    // the button is expected.
    for (int button : {kAddId[page], kEditId[page]}) {
        f.seam.Clear();
        ClickId(p, button);
        QCOMPARE(f.seam.Texts(), QStringList{message});
        QCOMPARE(f.Key1Press(), CActionList{QByteArray()});
    }
}

void TestActionPages::charactersOutsideTheCodePageAreRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The message names the character itself and its code point, so the user can find it in the
    // field.
    const QString euro =
        QStringLiteral("The character \"\u20AC\" (U+20AC) cannot be stored: only Latin-1 characters can.");
    QTest::newRow("UART data") << int(kRs232) << Rs232PageId::Data << QStringLiteral("5\u20AC ON") << euro;
    // The capital U with dots is a Latin-1 character and passes; the message is about the euro
    // sign behind it.
    QTest::newRow("UART name") << int(kRs232) << Rs232PageId::Name << QStringLiteral("\u00DCber \u20AC") << euro;
    QTest::newRow("UCMP data") << int(kCompare) << ComparePageId::Data << QStringLiteral("\u20AC") << euro;
    // The arrow needs its own expected text, while the letter before it is Latin-1 and raises no
    // objection.
    QTest::newRow("GPIO name") << int(kIo) << IoPageId::Name << QStringLiteral("T\u00FCr \u2192")
                               << "The character \"\u2192\" (U+2192) cannot be stored: only Latin-1 characters can.";
    // A character beyond the basic plane is named whole.
    QTest::newRow("LTOG name")
        << int(kToggle) << TogglePageId::Name << QStringLiteral("x\U0001F600")
        << "The character \"\U0001F600\" (U+1F600) cannot be stored: only Latin-1 characters can.";
}

void TestActionPages::charactersOutsideTheCodePageAreRefused()
{
    QFETCH(int, page);
    QFETCH(int, fieldId);
    QFETCH(QString, text);
    QFETCH(QString, message);
    CPageFixture f;
    CActionPage* p = f.Page(page);
    auto* field = Control<QLineEdit>(p, fieldId);
    // The field accepts these characters while typing, unlike the colon in a name; the refusal
    // comes from the buttons.
    TypeCharacters(field, text);
    for (int button : {kAddId[page], kEditId[page]}) {
        f.seam.Clear();
        ClickId(p, button);
        QCOMPARE(f.seam.Texts(), QStringList{message});
        QCOMPARE(f.Key1Press(), CActionList{QByteArray()});
    }
    // Latin-1 text beyond ASCII is stored byte for byte (the RS232 page
    // wants data as well).
    if (page == kRs232 && fieldId != Rs232PageId::Data)
        Control<QLineEdit>(p, Rs232PageId::Data)->setText(QStringLiteral("x"));
    // Both characters lie within Latin-1, as 0xA3 and 0xFC. They must reach the action as these
    // single bytes and not as UTF-8, which would take two bytes for each.
    field->setText(QStringLiteral("5\u00A3 \u00FC"));
    f.seam.Clear();
    ClickId(p, kAddId[page]);
    QVERIFY2(f.seam.Texts().isEmpty(), qPrintable(f.seam.Texts().join(QLatin1Char('|'))));
    // value(0) gives an empty array if nothing was stored, so the check then fails instead of
    // reading past the list.
    QVERIFY(f.Key1Press().value(0).contains("5\xA3 \xFC"));
}

void TestActionPages::hexOfCharactersOutsideTheCodePageIsRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("asciiId");
    QTest::addColumn<int>("hexId");
    QTest::addColumn<int>("dataId");
    QTest::newRow("UART") << int(kRs232) << Rs232PageId::Ascii << Rs232PageId::Hex << Rs232PageId::Data;
    QTest::newRow("UCMP") << int(kCompare) << ComparePageId::Ascii << ComparePageId::Hex << ComparePageId::Data;
}

void TestActionPages::hexOfCharactersOutsideTheCodePageIsRefused()
{
    QFETCH(int, page);
    QFETCH(int, asciiId);
    QFETCH(int, hexId);
    QFETCH(int, dataId);
    CPageFixture f;
    CActionPage* p = f.Page(page);
    auto* data = Control<QLineEdit>(p, dataId);
    // The field has to show the character first, so that the unchanged text below proves that the
    // conversion was given up and not that the typing failed.
    TypeCharacters(data, QStringLiteral("5\u20AC ON"));
    QCOMPARE(data->text(), QStringLiteral("5\u20AC ON"));
    ClickId(p, hexId);
    // Converting would turn the character into "3f": the data stays ascii.
    QCOMPARE(f.seam.Texts(),
             QStringList{"The character \"\u20AC\" (U+20AC) cannot be stored: only Latin-1 characters can."});
    QCOMPARE(data->text(), QStringLiteral("5\u20AC ON"));
    // The click had already moved the choice to hex, so a refusal has to put the ascii button back
    // as well as keep the text.
    QVERIFY(Control<QRadioButton>(p, asciiId)->isChecked());
    QVERIFY(!Control<QRadioButton>(p, hexId)->isChecked());
}

void TestActionPages::editLibOpensTheEditors()
{
    CPageFixture f;
    // In the editor's table "Mute" is row 0 and "Power" row 1, so the selected row shows that the
    // function of the page was handed over and not just the first one taken.
    WriteIrLibrary(LibraryFilePath(QStringLiteral("TV.irr")), "TV", {"Mute : 00", "Power : " + IrCode(1)});
    CActionPage* ir = f.Page(kIr);
    ir->LoadAction("INFR : TV : Power : 0 : 1 : 0 : 1 : 1 : c6 : ");
    {
        // The driver is made before the click, because the dialog is modal and the lambda closes
        // it. The block ends its life before the second driver is made.
        CModalDriver irDriver([](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("IR Edit"));
            QCOMPARE(FindById<QLineEdit>(d, IrEditLibDlgId::LibName)->text(), QStringLiteral("TV"));
            auto* table = FindById<QTableWidget>(d, IrEditLibDlgId::Functions);
            QCOMPARE(table->rowCount(), 2);
            QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
            QCOMPARE(table->selectionModel()->selectedRows().first().row(), 1);
            ClickId(d, DialogButtonId::Cancel);
        });
        ClickId(ir, IrPageId::EditLib);
        QVERIFY(irDriver.Done());
    }

    // "Vol+" is first in the file but not in sorted order. It is asked for by name below, so the
    // check does not depend on the order of the list.
    WriteRs232Library(LibraryFilePath(QStringLiteral("Proj.rss")), "Proj",
                      {Rs232Function("Vol+", 1, 0, "01"), Rs232Function("Amp", 0, 0, "AMP")});
    CActionPage* rs = f.Page(kRs232);
    // The editor takes the library and the function from the loaded action, so the data field "x"
    // has no part in what it shows.
    rs->LoadAction("UART :  : Proj : Vol+ : 9600 : 1 : 0 : 0 : 0 : 0 : 0 : 0 : 1 : 1 :x");
    CModalDriver rsDriver([](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("EditRs232Lib"));
        QCOMPARE(FindById<QLineEdit>(d, Rs232EditLibDlgId::LibName)->text(), QStringLiteral("Proj"));
        QCOMPARE(FindById<QComboBox>(d, Rs232EditLibDlgId::Function)->currentText(), QStringLiteral("Vol+"));
        ClickId(d, DialogButtonId::Ok);
    });
    ClickId(rs, Rs232PageId::EditLib);
    QVERIFY(rsDriver.Done());
    // Neither editor may leave a message behind, whether it is closed with Cancel or with OK.
    QVERIFY(f.seam.Texts().isEmpty());
}

// The test class is declared in this .cpp file, so moc's output for it is included below; without
// it the meta-object of the class would not be defined.
QTEST_MAIN(TestActionPages)
#include "tst_actionpages.moc"
