// SPDX-License-Identifier: MIT
#pragma once
// "ORV-Control", the program's main window. It owns the keypad program
// being edited (one CProject), shows its keys on the key panel, lists the
// events of all keys and the actions of the selected event, hosts the
// action pages and runs the File, Edit, System, Connection and Help menus. It
// owns the keypad link and watches the keypad ports.

#include "actions/ActionPage.h"
#include "actions/ActionPages.h"
#include "model/MessageSeam.h"
#include "model/Project.h"
#include "review/TextExchange.h"
#include "serial/LinkEngine.h"
#include "serial/PortWatch.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class CBaseButton;
class CDialogUnits;
class CDlgCheckProgram;
class CDlgProgress;
class CDlgTraffic;
class CProjectUndo;
class CZkrBimpButton;
class CZkrView2ListCtrl;
class CZkrView4ListCtrl;
class QAbstractButton;
class QAbstractItemView;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QScreen;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QUndoStack;

class CTaviDlg : public QMainWindow, public CActionHost
{
    Q_OBJECT

public:
    // Reads the settings and builds the key panel for the machine type in
    // them; with a `projectPath` (the command line) it then opens that
    // project, whose path becomes the window title. A path that names no
    // file starts a new project that "Save" writes there, and says so once
    // the window is shown.
    explicit CTaviDlg(const QString& projectPath = QString(), QWidget* parent = nullptr);
    ~CTaviDlg() override;

    // CActionHost: what the action pages use.
    const CProject& Project() const override { return m_project; }
    int EventRowCount() const override;
    void AddAction(int key, int slot, const QByteArray& text) override;
    void ReplaceAction(int key, int slot, const QByteArray& text) override;
    void ShowAddedAction(const QByteArray& text) override;
    void ShowReplacedAction(const QByteArray& text) override;
    void SelectActionType(int index) override;
    QByteArray SelectedActionText() const override;
    CLinkEngine& Link() override { return m_link; }

    // Puts a page into the tab of its action type, replacing the one there;
    // the window owns it from then on.
    void SetActionPage(int index, CActionPage* page);
    // The page of an action type, built on first use: the window starts
    // with the first page only.
    CActionPage* ActionPage(int index);
    // Builds the pages not built yet (once the window is up, so that the
    // first choice of each is quick).
    void BuildActionPages();

    // The key panel.
    void BuildKeyPanel(int machineType);
    void ClearKeyPanel();
    void ApplyMachineType(int machineType, int port);
    void SelectModel(int port);
    CBaseButton* KeyButton(int index) const { return index >= 0 && index < kKeyCount ? m_keys[index] : nullptr; }
    // The key panel's client area (the "Panel Set" group box) in the
    // coordinates of the keys, which are its children.
    QRect KeyPanelRect() const;

    // The File menu and the settings.
    void OpenProject();
    // Opens a project file as "Open" does once the file is chosen.
    void OpenProjectFile(const QString& path);
    bool SaveProject();
    bool SaveProjectAs();
    // False when the file could not be read; `complete` tells whether the
    // whole program was read (false for a damaged file).
    bool LoadProject(const QString& path, bool* complete = nullptr);
    // Asks whether to save; false when the answer was Yes and the project
    // could not be written, so the window stays open.
    bool ConfirmClose();
    void ReadSettings();
    void WriteSettings(int port);
    // Whether the program has changes since it was opened or saved: the
    // undo history is away from its clean point.
    bool HasUnsavedChanges() const;
    // File > Recent Projects, newest first.
    QStringList RecentProjects() const { return m_recentProjects; }
    QString CurrentFolder() const { return m_strCurFolder; }
    QString CurrentPath() const { return m_strCurPath; }

    // Which connection status text shows: the values are the texts'
    // positions in m_linkStatus, which ShowLinkStatus picks by index.
    enum class LinkStatus { Unconnected, WaitConnect, Connected };
    void ShowLinkStatus(LinkStatus status);

    // The Connection menu.
    void ConnectUsb();
    void Disconnect();
    void StartUpload();
    void ClearDevice();
    void SendUnusual();
    // Names the keypad's port (--port, the simulated keypad) instead of
    // the search for it; an empty name restores the search.
    void SetKeypadPort(const QString& port);
    CPortWatch& PortWatch() { return m_portWatch; }
    CDlgProgress* UploadDialog() const { return m_dlgUpload; }
    // "Traffic": opens the window (made on first use); it traces while open.
    void ShowTraffic();
    CDlgTraffic* TrafficDialog() const { return m_dlgTraffic.get(); }

    // Shows the events of all keys in the event list, sorted by key; selects
    // row 0 when there is one.
    void RefreshEventList();

    // Reviewing the program: "Check Program" and its findings, the program
    // sheet, and the program and libraries as JSON text.
    void CheckProgram();
    CDlgCheckProgram* CheckDialog() const { return m_dlgCheck; }
    // Selects the event row of a key's event and the action row of one of
    // its actions (-1: the key's first event, no action).
    void SelectFinding(int key, int slot, int action);
    void ExportSheet();
    void PrintSheet();
    void ExportProjectText();
    void ExportLibraryText();
    void ImportText();

    // The Edit menu: one undo command per change to the program.
    QUndoStack* UndoStack() const;
    // Copies the selected action, or the current event when no action is selected.
    void CopySelection();
    void CopyAction();
    void CopyEvent();
    // Appends the clipboard's actions to the current event.
    void PasteIntoEvent();
    // Adds the clipboard's event with its actions to key `index`, as the
    // key's dialog would add the event.
    void PasteEventOntoKey(int index);
    // Inserts a copy of the selected action after it.
    void DuplicateAction();

signals:
    // The work that waits for the window's first picture is done: it has
    // its icon and every tab its page.
    void WorkAfterFirstPaintDone();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateControls(const CDialogUnits& du);
    QGroupBox* CreatePanelSet(const CDialogUnits& du);
    QGroupBox* CreateEventSet(const CDialogUnits& du);
    QSplitter* CreateListColumn(const CDialogUnits& du);
    // The first size of the window: its size in dialog units, within the screen.
    void ResizeToStartSize(const CDialogUnits& du);
    // The minimum size: the client's, within what the screen offers.
    void FitMinimumToScreen();
    // On the first show: room for the lists' columns, as the screen allows.
    void WidenForLists();
    // Fits the minimum to `screen` and again whenever its area changes.
    void FollowScreen(QScreen* screen);
    // Delete in `list` clicks `del`.
    static void AddDeleteKey(QAbstractItemView* list, QAbstractButton* del);
    void UpdateTabOrder();
    void AddMenuKey();
    static QAction* AddMenuItem(QMenu* menu, const char* text, int id);
    void CreateMenus();
    void CreateConnectionMenu();
    void AddReviewItems(QMenu* file);
    void CreateEditMenu();
    void AddKeyContextMenu(CBaseButton* button, int index);
    // `change` as one undo command named `text`.
    std::function<void()> Undoable(const QString& text, void (CTaviDlg::*change)());
    // Shows a state of the program from the undo history.
    void RestoreProject(const CProject& state);
    // Checks the program again when the check window is open, so that its
    // findings, and what choosing one selects, are those of the program
    // shown (or the window marks a long list out of date). Called on every change: each edit, undo and redo moves the
    // undo stack's index, and each program read in goes through
    // ShowLoadedProject.
    void RecheckIfShown();
    // Builds the event rows of `changedKeys` again and selects the current event.
    void ShowCurrentEvent(const QList<int>& changedKeys);
    bool CurrentEventSelected() const;
    // Applies the port rules to pasted actions; refuses with the pages' message.
    bool ActionsAllowed(const CActionList& actions);
    // The window title, with the mark of unsaved changes.
    void ShowTitle(const QString& title);
    void InitDevice();
    void CreateActionArea(QWidget* parent);
    // Puts `page` into its tab without renewing the tab order.
    void PutActionPage(int index, CActionPage* page);
    void FillCombos();
    void UpdateControls();

    void CreateKeyButtons(int machineType);
    void DeleteKeyButtons();
    void ClearLists();
    void OnKeyClicked(int index);
    void AddNormalKeyEvent(int index);
    void AddSystemKeyEvent(int index);
    void AddVirtualKeyEvent(int index);
    // Asks before adding an event of `type` to key `index` deletes other
    // events of that key; true when nothing is deleted or the user agreed.
    bool ConfirmEventsLost(int index, int type, int eventIndex, int sub);
    void ShowAddedEvent(int key, int slot, const QString& notFoundMessage);
    void OnSystemModel();

    void OnEventSelected();
    void OnActionSelected();
    void OnDeleteEvent();
    void OnRemoveEmptyEvents();
    void OnClearAllEvents();
    void OnDeleteAction();
    void OnActionUp();
    void OnActionDown();
    void OnClearActions();
    void RefreshActions(int key, int slot);
    // The selected row of the action list, and the key of the current
    // event; shows `noneMessage` when no row is selected. nullptr when
    // there is nothing to change.
    CKeyData* SelectedAction(const char* noneMessage, int* row);

    // The project named on the command line: opened when the file exists,
    // else a new project under that name.
    void OpenStartProject(const QString& path);
    // Asks the close question when there are unsaved changes, then opens.
    void OpenAfterCloseQuestion(const QString& path);
    // "Save the File in Editting?": whether the answer was Yes.
    bool AskToSave();
    // Whether the program shown may be replaced: it has no unsaved
    // changes, the answer to the close question was No, or it was Yes and
    // the program has been saved.
    bool ConfirmDiscard();
    bool WriteProject(const QString& path);
    // The key panel and the lists for the project just read.
    void ShowLoadedProject();
    // The file an export writes, asked for; empty when cancelled or when
    // the name chosen is that of a project or library file.
    QString AskJsonFile(const QString& baseName);
    // The project's name on the program sheet and in file names offered.
    QString ProjectTitle() const;
    // A file chosen through the message seam, or an empty string. The
    // dialog starts in `folder`; without one, in the project's folder (the
    // library folder before there is one). A save dialog asks before it
    // overwrites a file.
    QString AskFile(CMessageSeam::FileRequest::Mode mode, const QString& folder, const QString& fileName,
                    const QString& filter, const QString& suffix);
    // With errors found, asks "Upload anyway?"; true when there are none
    // or the user answered Yes.
    bool ConfirmUploadDespiteErrors();
    void ShowImportedProject(const QByteArray& bytes);
    void SaveImportedLibrary(const QByteArray& bytes, ExchangeKind kind);

    // Recent projects and dropped files.
    void CreateRecentMenu(QMenu* file);
    void UpdateRecentMenu();
    void RememberProject(const QString& path);

    void ShowConnectionStatus();
    void OnPortsChanged(const QStringList& added, const QStringList& removed);
    void OnUploadFinished(const CUploadResult& result);
    void SetDeviceBusy(bool busy);

    CProject m_project;
    CLinkEngine m_link;
    CPortWatch m_portWatch{m_link.Discovery()};
    // Destroyed before the link it traces.
    std::unique_ptr<CDlgTraffic> m_dlgTraffic;
    CDlgProgress* m_dlgUpload = nullptr;
    CDlgCheckProgram* m_dlgCheck = nullptr;
    std::array<CBaseButton*, kKeyCount> m_keys{};
    QString m_strCurFolder;
    QString m_strCurPath;
    // The current path is a damaged project: "Save" asks for a file.
    bool m_bCurPathDamaged = false;
    // Shown once the window is first up.
    QString m_strStartMessage;
    bool m_bShownOnce = false;
    QStringList m_recentProjects;
    QMenu* m_menuRecent = nullptr;

    // The controls, in a scroll area for screens smaller than their minimum.
    QScrollArea* m_clientScroll = nullptr;
    QWidget* m_client = nullptr;
    QMetaObject::Connection m_screenGeometryWatch;
    QGroupBox* m_gbPanel = nullptr;
    QLabel* m_stOutputPort = nullptr;
    QComboBox* m_cbOutputPort = nullptr;
    QComboBox* m_cbIdNo = nullptr;
    QList<QWidget*> m_eventListButtons;
    QList<QWidget*> m_actionListButtons;
    CZkrView2ListCtrl* m_lstEvents = nullptr;
    CZkrView4ListCtrl* m_lstActions = nullptr;
    QListWidget* m_lbActionType = nullptr;
    QTabWidget* m_tabPages = nullptr;
    std::array<CActionPage*, kActionPageCount> m_pages{};  // nullptr until built
    // The three status texts in one place, one shown at a time.
    QStackedWidget* m_linkStatus = nullptr;
    QAction* m_actModel = nullptr;
    QAction* m_actUsb = nullptr;
    CProjectUndo* m_undo = nullptr;
    QAction* m_actCopyAction = nullptr;
    QAction* m_actCopyEvent = nullptr;
    QAction* m_actPaste = nullptr;
    QAction* m_actDuplicate = nullptr;
};
