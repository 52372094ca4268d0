// SPDX-License-Identifier: MIT
#pragma once
// The accessibility interfaces of kdconfig's own: those that let
// accessibility clients operate controls where Qt's interfaces only show
// them.

// Installs the factory that makes them; once is enough, later calls do
// nothing. Call it after the QApplication exists and before any interface
// is asked for.
void InstallAccessibleFactory();
