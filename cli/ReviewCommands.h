// SPDX-License-Identifier: MIT
#pragma once
// kdctl's commands that review and exchange a program: check, sheet,
// export and import.

#include "cli/CliArgs.h"

#include <QCoreApplication>

#include <memory>

// kdctl check FILE.kdp [--json]
int RunCheck(const CCliArgs& args);
// kdctl sheet FILE.kdp [--html OUT.html] [--pdf OUT.pdf]
int RunSheet(const CCliArgs& args);
// kdctl export FILE [-o OUT.json]
int RunExport(const CCliArgs& args);
// kdctl import FILE.json -o OUT
int RunImport(const CCliArgs& args);

// The application object: a QGuiApplication for "sheet", which lays out
// the PDF with Qt's fonts (headless when there is no display), else a
// QCoreApplication.
std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char** argv);
