// SPDX-License-Identifier: MIT
#include "ui/TaviDlg.h"

#include "model/MessageSeam.h"
#include "model/TextUtil.h"
#include "ui/AboutDlg.h"
#include "ui/DlgTraffic.h"
#include "ui/StatusLabel.h"
#include "ui/UndoStep.h"
#include "ui/ZkrView2ListCtrl.h"
#include "ui/ZkrView4ListCtrl.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/ZkrBimpButton.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace {

using Picture = CZkrBimpButton::Picture;

// A control of the window's layout, in dialog units.
struct CControlPlace
{
    int id;  // 0 for controls without an id
    int x, y, w, h;
};

QFrame* NewLine(QWidget* parent, const CDialogUnits& du, const CControlPlace& p, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::number(p.id));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(du.Rect(p.x, p.y, p.w, p.h));
    return line;
}

QGroupBox* NewGroup(QWidget* parent, const CDialogUnits& du, const CControlPlace& p, const QString& title,
                    const QString& name)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(p.id ? QString::number(p.id) : name);
    box->setGeometry(du.Rect(p.x, p.y, p.w, p.h));
    return box;
}

QLabel* NewText(QWidget* parent, const CDialogUnits& du, const CControlPlace& p, const QString& text)
{
    auto* label = new QLabel(text, parent);
    if (p.id)
        label->setObjectName(QString::number(p.id));
    label->setGeometry(du.Rect(p.x, p.y, p.w, p.h));
    return label;
}

// A drop-down list: the layout's height includes the opened list, so the
// closed control keeps its own height.
QComboBox* NewDropDown(QWidget* parent, const CDialogUnits& du, const CControlPlace& p)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(p.id));
    const QRect r = du.Rect(p.x, p.y, p.w, p.h);
    combo->setGeometry(r.x(), r.y(), r.width(), combo->sizeHint().height());
    return combo;
}

CZkrBimpButton* NewListButton(QWidget* parent, const CDialogUnits& du, const CControlPlace& p, const QString& text,
                              Picture picture, const QString& toolTip)
{
    auto* button = new CZkrBimpButton(text, picture, toolTip, parent);
    button->setObjectName(QString::number(p.id));
    const QRect r = du.Rect(p.x, p.y, p.w, p.h);
    if (picture == Picture::None)
        button->setGeometry(r);
    else
        button->move(r.topLeft());
    return button;
}

QLabel* NewStatus(QWidget* parent, const CDialogUnits& du, int id, const QString& text, const QColor& color)
{
    auto* label = new CStatusLabel(text, color, parent);
    label->setObjectName(QString::number(id));
    label->setGeometry(du.Rect(524, 13, 74, 8));
    return label;
}

}  // namespace

CTaviDlg::CTaviDlg(const QString& projectPath, QWidget* parent) : QMainWindow(parent)
{
    ShowTitle(QStringLiteral("ORV-Control"));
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
}

CTaviDlg::~CTaviDlg() = default;

void CTaviDlg::CreateControls(const CDialogUnits& du)
{
    m_client = new QWidget(this);
    m_client->setObjectName(QString::number(TaviDlgId::Client));
    m_client->setFixedSize(du.X(610), du.Y(369));
    setCentralWidget(m_client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* w = m_client;

    NewLine(w, du, {TaviDlgId::VerticalLine, 335, 15, 1, 338}, QFrame::VLine);
    NewLine(w, du, {TaviDlgId::HorizontalLine, 10, 174, 572, 1}, QFrame::HLine);
    NewGroup(w, du, {TaviDlgId::EventSetGroup, 3, 179, 326, 187}, QStringLiteral("Event Set"), {});

    m_lbActionType = new QListWidget(w);
    m_lbActionType->setObjectName(QString::number(TaviDlgId::ActionTypeList));
    m_lbActionType->setAccessibleName(QStringLiteral("Action type"));
    m_lbActionType->setGeometry(du.Rect(7, 191, 62, 159));

    m_gbPanel = NewGroup(w, du, {TaviDlgId::PanelSetGroup, 0, 5, 329, 164}, QStringLiteral("Panel Set"), {});
    NewGroup(w, du, {0, 340, 3, 262, 167}, QStringLiteral("Action List"), QStringLiteral("ActionListGroup"));
    NewGroup(w, du, {0, 342, 178, 259, 186}, QStringLiteral("Event List"), QStringLiteral("EventListGroup"));

    m_lstEvents = new CZkrView2ListCtrl(w);
    m_lstEvents->setObjectName(QString::number(TaviDlgId::EventsList));
    m_lstEvents->setAccessibleName(QStringLiteral("Action List"));
    m_lstEvents->setGeometry(du.Rect(345, 27, 248, 138));
    m_lstActions = new CZkrView4ListCtrl(w);
    m_lstActions->setObjectName(QString::number(TaviDlgId::ActionsList));
    m_lstActions->setAccessibleName(QStringLiteral("Event List"));
    m_lstActions->setGeometry(du.Rect(346, 205, 247, 150));

    auto* delEvent = NewListButton(w, du, {TaviDlgId::DeleteEvent, 347, 11, 15, 14}, QStringLiteral("Del"),
                                   Picture::Delete, QStringLiteral("Delect selected action!"));
    auto* refresh =
        NewListButton(w, du, {TaviDlgId::RemoveEmptyEvents, 368, 11, 20, 14}, QStringLiteral("refre"), Picture::Refresh,
                      QStringLiteral("if there is a action without event, it will be delected"));
    auto* clearEvents = NewListButton(w, du, {TaviDlgId::ClearAllEvents, 393, 11, 38, 15}, QStringLiteral("Clear All"),
                                      Picture::None, {});
    auto* delAction = NewListButton(w, du, {TaviDlgId::DeleteAction, 350, 190, 15, 13}, QStringLiteral("Del"),
                                    Picture::Delete, QStringLiteral("Delect selected event!"));
    auto* up = NewListButton(w, du, {TaviDlgId::ActionUp, 370, 190, 18, 13}, QStringLiteral("up"), Picture::Up,
                             QStringLiteral("Higher priority for selected event!"));
    auto* down = NewListButton(w, du, {TaviDlgId::ActionDown, 391, 190, 21, 13}, QStringLiteral("Down"), Picture::Down,
                               QStringLiteral("Lower priority for selected event!"));
    auto* clearActions = NewListButton(w, du, {TaviDlgId::ClearActions, 417, 191, 38, 14}, QStringLiteral("Clear All"),
                                       Picture::None, {});

    CreateActionArea(du.Rect(71, 191, 253, 159));

    m_stOutputPort = NewText(w, du, {TaviDlgId::OutputPortLabel, 31, 154, 59, 12}, QStringLiteral("Enable RS232/IR:"));
    QLabel* idLabel = NewText(w, du, {0, 221, 153, 23, 11}, QStringLiteral("ID No."));
    m_cbOutputPort = NewDropDown(w, du, {TaviDlgId::OutputPort, 96, 153, 81, 39});
    m_cbIdNo = NewDropDown(w, du, {TaviDlgId::IdNo, 250, 151, 28, 92});
    m_stOutputPort->setBuddy(m_cbOutputPort);
    idLabel->setBuddy(m_cbIdNo);
    // Labels and combos share a line: centre the labels on the combos.
    for (auto [label, combo] : {std::pair{m_stOutputPort, m_cbOutputPort}, std::pair{idLabel, m_cbIdNo}}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->move(label->x(), combo->y() + (combo->height() - label->height()) / 2);
    }

    NewText(w, du, {0, 486, 13, 37, 8}, QStringLiteral("Dev State:"));
    m_stConnected = NewStatus(w, du, TaviDlgId::Connected, QStringLiteral("Connect SUCCESS"), QColor(0, 255, 0));
    m_stUnconnected = NewStatus(w, du, TaviDlgId::Unconnected, QStringLiteral("USB unconnect!"), QColor(255, 0, 0));
    m_stWaitConnect = NewStatus(w, du, TaviDlgId::WaitConnect, QStringLiteral("Wait Connect"), QColor(255, 191, 0));

    connect(m_lstEvents, &QTableWidget::itemSelectionChanged, this, &CTaviDlg::OnEventSelected);
    connect(m_lstActions, &QTableWidget::itemSelectionChanged, this, &CTaviDlg::OnActionSelected);
    connect(delEvent, &QPushButton::clicked, this, Undoable(tr("Delete Event"), &CTaviDlg::OnDeleteEvent));
    connect(refresh, &QPushButton::clicked, this, Undoable(tr("Remove Empty Events"), &CTaviDlg::OnRemoveEmptyEvents));
    connect(clearEvents, &QPushButton::clicked, this, Undoable(tr("Clear All Events"), &CTaviDlg::OnClearAllEvents));
    connect(delAction, &QPushButton::clicked, this, Undoable(tr("Delete Action"), &CTaviDlg::OnDeleteAction));
    connect(up, &QPushButton::clicked, this, Undoable(tr("Move Action Up"), &CTaviDlg::OnActionUp));
    connect(down, &QPushButton::clicked, this, Undoable(tr("Move Action Down"), &CTaviDlg::OnActionDown));
    connect(clearActions, &QPushButton::clicked, this, Undoable(tr("Clear All Actions"), &CTaviDlg::OnClearActions));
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
    AddDeleteKey(m_lstEvents, delEvent);
    AddDeleteKey(m_lstActions, delAction);
    m_eventListButtons = {delEvent, refresh, clearEvents};
    m_actionListButtons = {delAction, up, down, clearActions};
}

QAction* CTaviDlg::AddMenuItem(QMenu* menu, const char* text, int id)
{
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setObjectName(QString::number(id));
    return action;
}

void CTaviDlg::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = AddMenuItem(file, "&Open", TaviDlgId::MenuOpen);
    QAction* save = AddMenuItem(file, "&Save", TaviDlgId::MenuSave);
    QAction* saveAs = AddMenuItem(file, "Save &as", TaviDlgId::MenuSaveAs);
    open->setShortcut(QKeySequence::Open);
    save->setShortcut(QKeySequence::Save);
    saveAs->setShortcut(QKeySequence::SaveAs);
    connect(open, &QAction::triggered, this, &CTaviDlg::OpenProject);
    connect(save, &QAction::triggered, this, &CTaviDlg::SaveProject);
    connect(saveAs, &QAction::triggered, this, &CTaviDlg::SaveProjectAs);
    AddReviewItems(file);
    CreateRecentMenu(file);
    file->addSeparator();
    QAction* quit = AddMenuItem(file, "&Quit", TaviDlgId::MenuQuit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Through the close question, as the close box.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    CreateEditMenu();

    QMenu* system = menuBar()->addMenu(QStringLiteral("&System"));
    m_actModel = AddMenuItem(system, "&ORV-MK1,ORV-MK1B", TaviDlgId::MenuModel);
    m_actModel->setCheckable(true);
    connect(m_actModel, &QAction::triggered, this, Undoable(tr("Set Machine Type"), &CTaviDlg::OnSystemModel));

    CreateConnectionMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(AddMenuItem(help, "&about", TaviDlgId::MenuAbout), &QAction::triggered, this, [this] { ShowAbout(this); });
}

void CTaviDlg::CreateActionArea(const QRect& area)
{
    for (int i = 0; i < kActionPageCount; ++i)
        m_lbActionType->addItem(QString::fromLatin1(ActionChooserItem(i)));
    m_lbActionType->setCurrentRow(0);

    m_tabPages = new QTabWidget(m_client);
    m_tabPages->setObjectName(QString::number(TaviDlgId::ActionTabs));
    m_tabPages->setGeometry(area);
    m_tabPages->setUsesScrollButtons(true);
    m_tabPages->setTabPosition(QTabWidget::North);
    // Only the page shown is built with the window; until the others are
    // first needed (ActionPage), their tabs hold an empty widget.
    m_pages[0] = CreateActionPage(0, *this, m_tabPages);
    for (int i = 0; i < kActionPageCount; ++i)
        m_tabPages->addTab(i == 0 ? m_pages[0] : new QWidget, QString::fromLatin1(ActionChooserItem(i)));
    m_tabPages->setCurrentIndex(0);

    // The chooser and the tabs follow each other.
    // A tab chosen on the tab bar moves the chooser, which builds its page.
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
    const bool current = m_tabPages->currentIndex() == index;
    QWidget* old = m_tabPages->widget(index);
    {
        // The tab passes through other pages on the way: only the end
        // result reaches the chooser.
        const QSignalBlocker quiet(m_tabPages);
        m_tabPages->removeTab(index);
        m_tabPages->insertTab(index, page, QString::fromLatin1(ActionChooserItem(index)));
    }
    delete old;
    m_pages[index] = page;
    if (current)
        m_tabPages->setCurrentIndex(index);
    UpdateTabOrder();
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
    for (int i = 0; i < kActionPageCount; ++i)
        ActionPage(i);
}

void CTaviDlg::SelectActionType(int index)
{
    if (index < 0 || index >= kActionPageCount)
        return;
    ActionPage(index);
    m_lbActionType->setCurrentRow(index);
    m_tabPages->setCurrentIndex(index);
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
    m_stConnected->setVisible(status == LinkStatus::Connected);
    m_stUnconnected->setVisible(status == LinkStatus::Unconnected);
    m_stWaitConnect->setVisible(status == LinkStatus::WaitConnect);
}

void CTaviDlg::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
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
