// SPDX-License-Identifier: MIT
#pragma once
// Machine types 0, 1 and 2: which keys are normal, virtual and system keys,
// and where their buttons stand on the key panel.

#include <QByteArray>
#include <QList>
#include <QPoint>

class CProject;

constexpr int kDefaultMachineType = 1;
constexpr int kKeyButtonWidth = 35;
constexpr int kKeyButtonHeight = 25;

bool IsKnownMachineType(int type);
// Normal keys are 0 .. NormalKeyCount - 1: 8 on types 0 and 1, 19 on type 2,
// none on any other type. Their LED levels and groups are uploaded.
int NormalKeyCount(int type);
// Groups offered by the normal-key dialog: 8 on type 0, 19 on types 1 and 2.
int KeyGroupChoiceCount(int type);
// Key kind (and style) of a key index on a machine type.
int KeyKindFor(int type, int index);

// Top-left corners of the 36 buttons, as offsets from the top-left corner
// of a key panel of W x H pixels. Empty for an unknown machine type.
QList<QPoint> KeyPositions(int type, int width, int height);

// The name and label a key of index 0..31 starts with: its number.
QByteArray StartKeyName(int index);

// What building the key panel does to the keys: name and label become the
// key number, kind and style follow the type, keys 33..36 are named "IOL",
// "IOH", "Time", "Start". Unknown types change nothing.
void ApplyKeyLayout(CProject& project, int type);

// The machine type's effect on the output-port choice: type 2 has no
// output-port setting and forces it to 0; other types keep it.
void ApplyMachineTypeToOutputPort(CProject& project);
