// SPDX-License-Identifier: MIT
#pragma once
// The accessibility interfaces of kdconfig's own: those that let
// accessibility clients operate controls where Qt's interfaces only show
// them.

// Installs the factory that makes them; once is enough, later calls do
// nothing. Call it once the QApplication has been constructed, before any
// window or dialog exists: the construction installs Qt's own factory, and
// only a factory installed after it is asked first (so a start-up function,
// which runs during the construction, is too early). kdconfig does so where
// it sets its application up (CTaviApp), the window tests in
// SetUpWindowTest.
void InstallAccessibleFactory();
