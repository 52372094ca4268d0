// SPDX-License-Identifier: MIT
#include "review/SheetPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

bool WriteSheetPdf(const QString& html, const QString& path, QString* error, int* pages)
{
    QFile file(path);
    // Opening for writing empties an existing file, so a failure further down does not bring the
    // old sheet back.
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
    // Declared after the writer and so destroyed before it: the layout keeps a pointer to the
    // writer.
    QTextDocument document;
    // Laid out for the writer's pages, so that the page count is the PDF's.
    document.documentLayout()->setPaintDevice(&writer);
    document.setHtml(html);
    // The paint rectangle excludes the margins and is in pixels of the writer's resolution, the
    // unit the layout now uses.
    document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
    document.print(&writer);
    if (pages)
        *pages = document.pageCount();
    // Closing writes out what is still buffered, so a failure there shows in the test below.
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
