// SPDX-License-Identifier: MIT
// The main window's File > Recent Projects and the project files dropped
// on the window: both open through the same path as "Open", after the
// close question when the program has changes that are not saved.

#include "ui/TaviDlg.h"

#include "library/FileKind.h"
#include "model/LocalFile.h"
#include "model/Paths.h"
#include "model/RecentProjects.h"
#include "ui/widgets/ControlIds.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

// A dropped file's name with every byte kept: the URL's percent-encoded
// path is the name's bytes, which need not be UTF-8.
QString DroppedProjectPath(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path =
            FileNameFromLocal(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
        if (FileKindByExtension(path) == FileKind::Project)
            return path;
    }
    return {};
}

// A menu text shows "&" only when it is doubled.
QString MenuText(int index, const QString& path)
{
    return QStringLiteral("&%1 %2").arg(index + 1).arg(
        QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

}  // namespace

void CTaviDlg::CreateRecentMenu(QMenu* file)
{
    m_menuRecent = file->addMenu(tr("&Recent Projects"));
    m_menuRecent->menuAction()->setObjectName(QString::number(TaviDlgId::MenuRecent));
    m_recentProjects = ReadRecentProjects(SettingsFilePath());
    // Whether a file is still there is checked each time the menu opens.
    connect(m_menuRecent, &QMenu::aboutToShow, this, &CTaviDlg::UpdateRecentMenu);
    UpdateRecentMenu();
}

void CTaviDlg::UpdateRecentMenu()
{
    m_menuRecent->clear();
    for (int i = 0; i < m_recentProjects.size(); ++i) {
        const QString path = m_recentProjects[i];
        QAction* action = m_menuRecent->addAction(MenuText(i, path));
        action->setObjectName(QString::number(TaviDlgId::MenuRecentFirst + i));
        action->setEnabled(LocalPathExists(path));
        connect(action, &QAction::triggered, this, [this, path] { OpenAfterCloseQuestion(path); });
    }
    m_menuRecent->setEnabled(!m_recentProjects.isEmpty());
}

void CTaviDlg::RememberProject(const QString& path)
{
    m_recentProjects = WithRecentProject(m_recentProjects, QFileInfo(path).absoluteFilePath());
    WriteRecentProjects(SettingsFilePath(), m_recentProjects);
    UpdateRecentMenu();
}

void CTaviDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedProjectPath(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CTaviDlg::dropEvent(QDropEvent* event)
{
    const QString path = DroppedProjectPath(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenAfterCloseQuestion(path);
}
