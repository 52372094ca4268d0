// SPDX-License-Identifier: MIT
#pragma once
// One run of kdctl: its command line in, its exit status out, its output on
// stdout and stderr. main() calls it once the application object exists;
// the tests call it in their own process to run a command with short waits.

#include <QStringList>

#include <functional>

class CLinkEngine;

// `arguments` starts with the program. `linkSetup`, when given, gets each
// device command's link before the command connects; there is no other way
// to change the link's waits, so a user always runs with the product's.
int RunKdctl(const QStringList& arguments, const std::function<void(CLinkEngine&)>& linkSetup = {});
