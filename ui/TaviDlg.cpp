// SPDX-License-Identifier: MIT
#include "ui/TaviDlg.h"

#include "model/MessageSeam.h"
#include "model/TextUtil.h"
#include "protocol/ActionTypeTable.h"
#include "ui/AboutDlg.h"
#include "ui/AppIcon.h"
#include "ui/DlgTraffic.h"
#include "ui/StatusLabel.h"
#include "ui/UndoStep.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"
#include "ui/widgets/AfterFirstPaint.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/CurrentFollowsSelection.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/ZkrBimpButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

#include <utility>

namespace {

using Picture = CZkrBimpButton::Picture;

// The chooser's and the tab's caption of action page `index`.
QString ChooserText(int index)
{
    return TranslatedActionMessage(ActionChooserItem(index));
}

// Room a desktop takes around a window: its frame, the title bar and a
// panel (not always left out of the screen's available area).
constexpr QSize kFrameAllowance(8, 60);

QFrame* NewLine(QWidget* parent, int id, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::number(id));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QGroupBox* NewGroup(QWidget* parent, int id, const QString& title, const QString& name = {})
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(id ? QString::number(id) : name);
    return box;
}

// A button above a list. Both lists have a "Del" and a "Clear All", so
// `name` says for screen readers which list the button acts on. A button
// with text is at least `duSize` dialog units.
CZkrBimpButton* NewListButton(QWidget* parent, const CDialogUnits& du, int id, const QString& text, Picture picture,
                              const QString& toolTip, const QString& name, QSize duSize = {})
{
    auto* button = new CZkrBimpButton(text, picture, toolTip, parent);
    button->setObjectName(QString::number(id));
    button->setAccessibleName(name);
    if (picture == Picture::None) {
        button->setMinimumSize(du.X(duSize.width()), du.Y(duSize.height()));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    return button;
}

void NewStatus(QStackedWidget* place, int id, const QString& text, const QColor& color)
{
    auto* label = new CStatusLabel(text, color, place);
    label->setObjectName(QString::number(id));
    place->addWidget(label);
}

// A list's group: a row of buttons over the list, which takes the height.
QVBoxLayout* NewListGroupLayout(QGroupBox* box, const CDialogUnits& du, QHBoxLayout* buttons, QWidget* list)
{
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(du.X(3), du.Y(2), du.X(3), du.Y(3));
    column->setSpacing(du.Y(2));
    buttons->setSpacing(du.X(3));
    column->addLayout(buttons);
    column->addWidget(list, 1);
    return column;
}

// Scrolls `area` to show the whole of `w` when it fits in the view, else
// its focus point (a list's current row, a field's cursor).
void ShowInArea(QScrollArea* area, QWidget* w)
{
    const QRect r(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
    if (r.width() > area->viewport()->width() || r.height() > area->viewport()->height()) {
        area->ensureWidgetVisible(w);
        return;
    }
    area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
}

}  // namespace

CTaviDlg::CTaviDlg(const QString& projectPath, QWidget* parent) : QMainWindow(parent)
{
    ShowTitle(tr("ORV-Control"));
    setFont(DialogFont());
    const CDialogUnits du(font());
    CreateControls(du);
    CreateMenus();
    AddMenuKey();
    FillCombos();
    ReadSettings();
    InitDevice();
    if (!projectPath.isEmpty())
        OpenStartProject(projectPath);
    setAcceptDrops(true);
    UpdateTabOrder();
    ResizeToStartSize(du);
    // What the first picture of the window does not need waits for it:
    // decoding the icon and building the action pages of the tabs not
    // shown.
    CAfterFirstPaint::Run(this, [this] {
        setWindowIcon(AppIcon());
        BuildActionPages();
        emit WorkAfterFirstPaintDone();
    });
}

CTaviDlg::~CTaviDlg()
{
    // The undo stack, a child, is deleted after the members and clears
    // itself then: what it signals must not reach the program that is gone.
    if (m_undo)
        m_undo->Stack()->disconnect();
}

void CTaviDlg::CreateControls(const CDialogUnits& du)
{
    // The client scrolls only when the screen is smaller than its minimum
    // (a large desktop font on a small screen): at or above its minimum it
    // fills the window, without scroll bars. The scroll area itself is no
    // stop for Tab.
    m_clientScroll = new QScrollArea(this);
    m_clientScroll->setObjectName(QStringLiteral("ClientScroll"));
    m_clientScroll->setFrameShape(QFrame::NoFrame);
    m_clientScroll->setFocusPolicy(Qt::NoFocus);
    m_clientScroll->setWidgetResizable(true);
    m_client = new QWidget;
    m_client->setObjectName(QString::number(TaviDlgId::Client));
    m_clientScroll->setWidget(m_client);
    m_client->installEventFilter(this);
    setCentralWidget(m_clientScroll);
    // A control that gets the focus by Tab, a mnemonic or a command comes
    // into view. A click does not scroll, so that the control stays under
    // the pointer until the button is released.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_client->isAncestorOf(now) && QGuiApplication::mouseButtons() == Qt::NoButton)
            ShowInArea(m_clientScroll, now);
    });

    // The key panel above the action pages on the left; the two lists on
    // the right take what the window gives beyond its minimum width, and
    // share its height with the action pages.
    auto* setColumn = new QVBoxLayout;
    setColumn->setSpacing(du.Y(2));
    setColumn->addWidget(CreatePanelSet(du), 0, Qt::AlignLeft);
    setColumn->addWidget(NewLine(m_client, TaviDlgId::HorizontalLine, QFrame::HLine));
    setColumn->addWidget(CreateEventSet(du), 1);

    auto* columns = new QHBoxLayout(m_client);
    columns->setContentsMargins(du.X(2), du.Y(2), du.X(2), du.Y(2));
    columns->setSpacing(du.X(3));
    columns->addLayout(setColumn, 0);
    columns->addWidget(NewLine(m_client, TaviDlgId::VerticalLine, QFrame::VLine));
    columns->addWidget(CreateListColumn(du), 1);

    // The output port is saved with the program, so changing it is a
    // change to undo and to save.
    connect(m_cbOutputPort, &QComboBox::activated, this, [this](int index) {
        const CUndoStep step(*m_undo, m_project, tr("Set Output Port"));
        m_project.m_nOutputPort = index;
    });
    connect(m_cbIdNo, &QComboBox::activated, this, [this](int index) {
        const CUndoStep step(*m_undo, m_project, tr("Set ID No."));
        m_project.m_nIdNo = index;
    });
}

QGroupBox* CTaviDlg::CreatePanelSet(const CDialogUnits& du)
{
    // The keys stand at the keypad's places inside the panel (see
    // CreateKeyButtons), so the panel keeps its size in units and its
    // controls their places in it.
    m_gbPanel = NewGroup(m_client, TaviDlgId::PanelSetGroup, tr("Panel Set"));
    m_gbPanel->setFixedSize(du.X(329), du.Y(164));
    CControlPlacer place(m_gbPanel);
    m_cbOutputPort = place.DropDown(TaviDlgId::OutputPort, {96, 148, 81, 39});
    m_cbIdNo = place.DropDown(TaviDlgId::IdNo, {250, 146, 28, 92});
    m_stOutputPort = place.Label(tr("Enable RS232/IR:"), {31, 149, 59, 12}, m_cbOutputPort, TaviDlgId::OutputPortLabel);
    QLabel* idLabel = place.Label(tr("ID No."), {221, 148, 23, 11}, m_cbIdNo);
    // Labels and combos share a line: centre the labels on the combos.
    for (auto [label, combo] : {std::pair{m_stOutputPort, m_cbOutputPort}, std::pair{idLabel, m_cbIdNo}}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->move(label->x(), combo->y() + (combo->height() - label->height()) / 2);
    }
    return m_gbPanel;
}

QGroupBox* CTaviDlg::CreateEventSet(const CDialogUnits& du)
{
    QGroupBox* box = NewGroup(m_client, TaviDlgId::EventSetGroup, tr("Event Set"));
    m_lbActionType = new QListWidget(box);
    m_lbActionType->setObjectName(QString::number(TaviDlgId::ActionTypeList));
    m_lbActionType->setAccessibleName(tr("Action type"));
    m_lbActionType->setFixedWidth(du.X(62));
    CreateActionArea(box);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(du.X(2), du.Y(2), du.X(2), du.Y(2));
    row->setSpacing(du.X(2));
    row->addWidget(m_lbActionType);
    row->addWidget(m_tabPages, 1);
    return box;
}

QSplitter* CTaviDlg::CreateListColumn(const CDialogUnits& du)
{
    // The window's captions name the lists the other way round: the
    // "Action List" group holds the events and the "Event List" group the
    // actions of the selected event. The accessible names say what the
    // controls act on.
    auto* splitter = new QSplitter(Qt::Vertical, m_client);
    splitter->setObjectName(QStringLiteral("ListSplitter"));
    splitter->setChildrenCollapsible(false);

    QGroupBox* eventsBox = NewGroup(splitter, 0, tr("Action List"), QStringLiteral("ActionListGroup"));
    m_lstEvents = new CZkrView2ListCtrl(eventsBox);
    m_lstEvents->setObjectName(QString::number(TaviDlgId::EventsList));
    m_lstEvents->setAccessibleName(tr("Action List"));
    auto* delEvent = NewListButton(eventsBox, du, TaviDlgId::DeleteEvent, tr("Del"), Picture::Delete,
                                   tr("Delect selected action!"), tr("Delete event"));
    auto* refresh =
        NewListButton(eventsBox, du, TaviDlgId::RemoveEmptyEvents, tr("refre"), Picture::Refresh,
                      tr("if there is a action without event, it will be delected"), tr("Remove empty events"));
    auto* clearEvents = NewListButton(eventsBox, du, TaviDlgId::ClearAllEvents, tr("Clear All"), Picture::None, {},
                                      tr("Clear all events"), {38, 15});
    auto* eventButtons = new QHBoxLayout;
    for (QWidget* button : {delEvent, refresh, clearEvents})
        eventButtons->addWidget(button);
    eventButtons->addStretch(1);
    eventButtons->addWidget(new QLabel(tr("Dev State:"), eventsBox));
    // The three status texts share one place, as wide as the longest: the
    // row keeps its size whichever shows. They go in in the order of
    // LinkStatus, which picks the one shown.
    m_linkStatus = new QStackedWidget(eventsBox);
    m_linkStatus->setObjectName(QStringLiteral("LinkStatus"));
    NewStatus(m_linkStatus, TaviDlgId::Unconnected, tr("USB unconnect!"), QColor(255, 0, 0));
    NewStatus(m_linkStatus, TaviDlgId::WaitConnect, tr("Wait Connect"), QColor(255, 191, 0));
    NewStatus(m_linkStatus, TaviDlgId::Connected, tr("Connect SUCCESS"), QColor(0, 255, 0));
    eventButtons->addWidget(m_linkStatus);
    NewListGroupLayout(eventsBox, du, eventButtons, m_lstEvents);

    QGroupBox* actionsBox = NewGroup(splitter, 0, tr("Event List"), QStringLiteral("EventListGroup"));
    m_lstActions = new CZkrView4ListCtrl(actionsBox);
    m_lstActions->setObjectName(QString::number(TaviDlgId::ActionsList));
    m_lstActions->setAccessibleName(tr("Event List"));
    auto* delAction = NewListButton(actionsBox, du, TaviDlgId::DeleteAction, tr("Del"), Picture::Delete,
                                    tr("Delect selected event!"), tr("Delete action"));
    auto* up = NewListButton(actionsBox, du, TaviDlgId::ActionUp, tr("up"), Picture::Up,
                             tr("Higher priority for selected event!"), tr("Move action up"));
    auto* down = NewListButton(actionsBox, du, TaviDlgId::ActionDown, tr("Down"), Picture::Down,
                               tr("Lower priority for selected event!"), tr("Move action down"));
    auto* clearActions = NewListButton(actionsBox, du, TaviDlgId::ClearActions, tr("Clear All"), Picture::None, {},
                                       tr("Clear all actions"), {38, 14});
    auto* actionButtons = new QHBoxLayout;
    for (QWidget* button : {delAction, up, down, clearActions})
        actionButtons->addWidget(button);
    actionButtons->addStretch(1);
    NewListGroupLayout(actionsBox, du, actionButtons, m_lstActions);

    splitter->addWidget(eventsBox);
    splitter->addWidget(actionsBox);
    // The handle between the two lists; the one before the first never shows.
    splitter->handle(1)->setAccessibleName(tr("Size of the lists"));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    connect(m_lstEvents, &QTableWidget::itemSelectionChanged, this, &CTaviDlg::OnEventSelected);
    connect(m_lstActions, &QTableWidget::itemSelectionChanged, this, &CTaviDlg::OnActionSelected);
    connect(delEvent, &QPushButton::clicked, this, Undoable(tr("Delete Event"), &CTaviDlg::OnDeleteEvent));
    connect(refresh, &QPushButton::clicked, this, Undoable(tr("Remove Empty Events"), &CTaviDlg::OnRemoveEmptyEvents));
    connect(clearEvents, &QPushButton::clicked, this, Undoable(tr("Clear All Events"), &CTaviDlg::OnClearAllEvents));
    connect(delAction, &QPushButton::clicked, this, Undoable(tr("Delete Action"), &CTaviDlg::OnDeleteAction));
    connect(up, &QPushButton::clicked, this, Undoable(tr("Move Action Up"), &CTaviDlg::OnActionUp));
    connect(down, &QPushButton::clicked, this, Undoable(tr("Move Action Down"), &CTaviDlg::OnActionDown));
    connect(clearActions, &QPushButton::clicked, this, Undoable(tr("Clear All Actions"), &CTaviDlg::OnClearActions));
    AddDeleteKey(m_lstEvents, delEvent);
    AddDeleteKey(m_lstActions, delAction);
    m_eventListButtons = {delEvent, refresh, clearEvents};
    m_actionListButtons = {delAction, up, down, clearActions};
    return splitter;
}

void CTaviDlg::ResizeToStartSize(const CDialogUnits& du)
{
    // The window opens at its size in units (610 x 369 for the client
    // area), within the screen, never below its minimum.
    FitMinimumToScreen();
    QSize size = QSize(du.X(610), du.Y(369)) + (minimumSizeHint() - m_clientScroll->minimumSize());
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() - kFrameAllowance);
    resize(size.expandedTo(minimumSizeHint()));
}

void CTaviDlg::WidenForLists()
{
    // The window opens at its size in units; where that leaves the lists
    // narrower than their columns, it opens wider, as far as the screen
    // allows. The lists are laid out by now: the window is being shown.
    int missing = 0;
    for (const CZkrListCtrl* list : std::initializer_list<const CZkrListCtrl*>{m_lstEvents, m_lstActions})
        missing = qMax(missing, list->WidthForColumns() - list->width());
    if (missing <= 0 || isMaximized() || isFullScreen())
        return;
    int wider = width() + missing;
    if (const QScreen* s = screen())
        wider = qMin(wider, s->availableGeometry().width() - kFrameAllowance.width());
    if (wider > width())
        resize(wider, height());
}

void CTaviDlg::FitMinimumToScreen()
{
    // The window's minimum is the client's, unless that leaves no room for
    // the frame on the screen: then the minimum is what the screen offers
    // and the client scrolls. A direction that scrolls takes its scroll
    // bar's room from the other one.
    const QSize content = m_client->minimumSizeHint();
    QSize fit = content;
    if (const QScreen* s = screen()) {
        const QSize menus(0, menuBar()->heightForWidth(content.width()));
        const QSize room = s->availableGeometry().size() - kFrameAllowance - menus;
        fit = content.boundedTo(room);
        if (fit.height() < content.height())
            fit.setWidth(qMin(content.width() + m_clientScroll->verticalScrollBar()->sizeHint().width(), room.width()));
        if (fit.width() < content.width())
            fit.setHeight(
                qMin(content.height() + m_clientScroll->horizontalScrollBar()->sizeHint().height(), room.height()));
    }
    m_clientScroll->setMinimumSize(fit);
}

void CTaviDlg::FollowScreen(QScreen* screen)
{
    disconnect(m_screenGeometryWatch);
    if (screen)
        m_screenGeometryWatch =
            connect(screen, &QScreen::availableGeometryChanged, this, &CTaviDlg::FitMinimumToScreen);
    FitMinimumToScreen();
}

bool CTaviDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The client's minimum changes with its contents and its font.
    if (watched == m_client && event->type() == QEvent::LayoutRequest)
        FitMinimumToScreen();
    return QMainWindow::eventFilter(watched, event);
}

QAction* CTaviDlg::AddMenuItem(QMenu* menu, const char* text, int id)
{
    QAction* action = menu->addAction(tr(text));
    action->setObjectName(QString::number(id));
    return action;
}

void CTaviDlg::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* open = AddMenuItem(file, QT_TR_NOOP("&Open"), TaviDlgId::MenuOpen);
    QAction* save = AddMenuItem(file, QT_TR_NOOP("&Save"), TaviDlgId::MenuSave);
    QAction* saveAs = AddMenuItem(file, QT_TR_NOOP("Save &as"), TaviDlgId::MenuSaveAs);
    open->setShortcut(QKeySequence::Open);
    save->setShortcut(QKeySequence::Save);
    saveAs->setShortcut(QKeySequence::SaveAs);
    connect(open, &QAction::triggered, this, &CTaviDlg::OpenProject);
    connect(save, &QAction::triggered, this, &CTaviDlg::SaveProject);
    connect(saveAs, &QAction::triggered, this, &CTaviDlg::SaveProjectAs);
    AddReviewItems(file);
    CreateRecentMenu(file);
    file->addSeparator();
    QAction* quit = AddMenuItem(file, QT_TR_NOOP("&Quit"), TaviDlgId::MenuQuit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Through the close question, as the close box.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    CreateEditMenu();

    QMenu* system = menuBar()->addMenu(tr("&System"));
    m_actModel = AddMenuItem(system, QT_TR_NOOP("&ORV-MK1,ORV-MK1B"), TaviDlgId::MenuModel);
    m_actModel->setCheckable(true);
    connect(m_actModel, &QAction::triggered, this, Undoable(tr("Set Machine Type"), &CTaviDlg::OnSystemModel));

    CreateConnectionMenu();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    connect(AddMenuItem(help, QT_TR_NOOP("&about"), TaviDlgId::MenuAbout), &QAction::triggered, this,
            [this] { ShowAbout(this); });
}

void CTaviDlg::CreateActionArea(QWidget* parent)
{
    for (int i = 0; i < kActionPageCount; ++i)
        m_lbActionType->addItem(ChooserText(i));
    m_lbActionType->setCurrentRow(0);

    m_tabPages = new QTabWidget(parent);
    m_tabPages->setObjectName(QString::number(TaviDlgId::ActionTabs));
    // Every tab shows its whole label: the area is never narrower than the
    // row of all ten tabs, so no tab hides behind scroll arrows.
    m_tabPages->setUsesScrollButtons(false);
    m_tabPages->setElideMode(Qt::ElideNone);
    m_tabPages->setTabPosition(QTabWidget::North);
    // Only the page shown is built with the window; until the others are
    // first needed (ActionPage), their tabs hold an empty widget.
    for (int i = 0; i < kActionPageCount; ++i)
        m_tabPages->addTab(new QWidget, ChooserText(i));
    m_tabPages->setCurrentIndex(0);
    PutActionPage(0, CreateActionPage(0, *this, m_tabPages));

    // The chooser and the tabs follow each other, also when the chooser's
    // row is selected through accessibility. A tab chosen on the tab bar
    // moves the chooser, which builds its page.
    MakeCurrentFollowSelection(m_lbActionType);
    connect(m_lbActionType, &QListWidget::currentRowChanged, m_tabPages, [this](int row) {
        if (row < 0)
            return;
        ActionPage(row);
        m_tabPages->setCurrentIndex(row);
    });
    connect(m_tabPages, &QTabWidget::currentChanged, m_lbActionType, [this](int index) {
        if (index >= 0)
            m_lbActionType->setCurrentRow(index);
    });
}

void CTaviDlg::SetActionPage(int index, CActionPage* page)
{
    if (index < 0 || index >= kActionPageCount || !page)
        return;
    PutActionPage(index, page);
    UpdateTabOrder();
}

void CTaviDlg::PutActionPage(int index, CActionPage* page)
{
    const bool current = m_tabPages->currentIndex() == index;
    QWidget* old = m_tabPages->widget(index);
    {
        // The tab passes through other pages on the way: only the end
        // result reaches the chooser.
        const QSignalBlocker quiet(m_tabPages);
        m_tabPages->removeTab(index);
        m_tabPages->insertTab(index, page, ChooserText(index));
    }
    delete old;
    m_pages[index] = page;
    if (current)
        m_tabPages->setCurrentIndex(index);
}

CActionPage* CTaviDlg::ActionPage(int index)
{
    if (index < 0 || index >= kActionPageCount)
        return nullptr;
    if (!m_pages[index])
        SetActionPage(index, CreateActionPage(index, *this, m_tabPages));
    return m_pages[index];
}

void CTaviDlg::BuildActionPages()
{
    // The tab order is set once, for all the pages built here.
    for (int i = 0; i < kActionPageCount; ++i)
        if (!m_pages[i])
            PutActionPage(i, CreateActionPage(i, *this, m_tabPages));
    UpdateTabOrder();
}

void CTaviDlg::SelectActionType(int index)
{
    // The chooser builds the page and shows its tab.
    if (index >= 0 && index < kActionPageCount)
        m_lbActionType->setCurrentRow(index);
}

void CTaviDlg::FillCombos()
{
    for (int i = 0; i < kOutputPortChoiceCount; ++i)
        m_cbOutputPort->addItem(QString::fromLatin1(OutputPortItemText(i)));
    m_cbIdNo->addItem(QStringLiteral("--"));
    for (int i = 1; i <= 99; ++i)
        m_cbIdNo->addItem(QString::fromLatin1(Dec(i, 2)));
    m_project.m_nOutputPort = 0;
    m_project.m_nIdNo = 0;
    UpdateControls();
}

void CTaviDlg::UpdateControls()
{
    SelectIndex(m_cbOutputPort, m_project.m_nOutputPort);
    SelectIndex(m_cbIdNo, m_project.m_nIdNo);
}

void CTaviDlg::ShowLinkStatus(LinkStatus status)
{
    m_linkStatus->setCurrentIndex(static_cast<int>(status));
}

void CTaviDlg::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!std::exchange(m_bShownOnce, true)) {
        WidenForLists();
        // The minimum follows the screen the window is on.
        if (QWindow* window = windowHandle()) {
            connect(window, &QWindow::screenChanged, this, &CTaviDlg::FollowScreen);
            FollowScreen(window->screen());
        }
    }
    if (m_strStartMessage.isEmpty())
        return;
    // Once the window is up, so that the message has a window to belong to.
    QTimer::singleShot(0, this, [this, text = std::exchange(m_strStartMessage, QString())] { ShowMessage(text); });
}

void CTaviDlg::closeEvent(QCloseEvent* event)
{
    if (!ConfirmClose()) {
        event->ignore();
        return;
    }
    // Closing ends the link: the port closes, and an upload still
    // finishing after its Cancel stops now (its worker never waits for
    // this thread, so nothing here blocks on it).
    m_link.Disconnect();
    event->accept();
}
