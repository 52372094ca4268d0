// SPDX-License-Identifier: MIT
#pragma once
// kdctl upload's summary of how the upload ended, as text or as JSON.

#include "serial/UploadResult.h"

#include <QByteArray>

class CProject;

QByteArray UploadSummary(const CProject& project, const CUploadResult& result);
QByteArray UploadSummaryJson(const CProject& project, const CUploadResult& result, bool interrupted);
