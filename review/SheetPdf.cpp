#include "review/SheetPdf.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

bool WriteSheetPdf(const QString& html, const QString& path, QString* error, int* pages)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Program sheet"));
    writer.setCreator(QStringLiteral("kdconfig"));
    QTextDocument document;
    document.setHtml(html);
    document.print(&writer);
    if (pages)
        *pages = document.pageCount();
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
