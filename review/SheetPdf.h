// SPDX-License-Identifier: MIT
#pragma once
// The program sheet as a PDF file, laid out by Qt's text document.
// Needs a QGuiApplication.

#include <QString>

// Writes the HTML document to `path` as A4 pages; false, with the reason,
// when the file cannot be written. `pages` receives the page count.
bool WriteSheetPdf(const QString& html, const QString& path, QString* error = nullptr, int* pages = nullptr);
