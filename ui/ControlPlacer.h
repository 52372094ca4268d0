#pragma once
// Builds the controls of the action pages and the library editors at
// positions given in dialog units, each control named by its id, and the
// small helpers those windows share for radio groups, drop-down lists and
// the text of their fields.

#include "ui/DialogUnits.h"

#include <QButtonGroup>
#include <QByteArray>
#include <QRect>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

class CControlPlacer
{
public:
    // Positions are converted with the units of the program's dialog font.
    explicit CControlPlacer(QWidget* parent);

    QLabel* Text(const QString& text, const QRect& du, int id = 0);
    // A label that names `field` (its buddy).
    QLabel* Label(const QString& text, const QRect& du, QWidget* field, int id = 0);
    QComboBox* DropDown(int id, const QRect& du, const QStringList& items = {}, int current = 0);
    QLineEdit* Edit(int id, const QRect& du, bool readOnly = false);
    QSlider* Slider(int id, const QRect& du, int minimum, int maximum, int pageStep, const QString& name);
    QPushButton* Button(int id, const QString& text, const QRect& du);
    QRadioButton* Radio(int id, const QString& text, const QRect& du);
    QGroupBox* Group(int id, const QString& title, const QRect& du);
    // Places a control made elsewhere.
    void Place(QWidget* widget, int id, const QRect& du) const;

    QSize Size(int w, int h) const { return {m_du.X(w), m_du.Y(h)}; }

private:
    QWidget* m_parent;
    CDialogUnits m_du;
};

// Radio buttons that hold one integer: the value of the checked button, -1
// while none is checked.
class CRadioGroup : public QButtonGroup
{
    Q_OBJECT

public:
    using QButtonGroup::QButtonGroup;
    // The buttons in value order 0, 1, 2, ...
    void AddButtons(std::initializer_list<QRadioButton*> buttons);
    int Value() const { return checkedId(); }
    // A value without a button leaves every button unchecked.
    void SetValue(int value);
    void SetVisible(bool visible);
};

// Selects item `index`; an index outside the list leaves no selection.
void SelectIndex(QComboBox* combo, int index);
// Selects the item whose whole text equals `text` (case-sensitive); false,
// with the selection unchanged, when there is none.
bool SelectText(QComboBox* combo, const QString& text);
// Selects the first item that begins with `text`, ignoring case; false,
// with the selection unchanged, when there is none.
bool SelectPrefix(QComboBox* combo, const QString& text);
// Replaces the items by `names` sorted as a sorted list box sorts them
// (ignoring case); nothing is selected.
void FillSorted(QComboBox* combo, const QStringList& names);
// Inserts one item where a sorted list puts it and returns its index.
int InsertSorted(QComboBox* combo, const QString& name);
// Text trimmed at both ends the way stored text is: of blanks, tabs and
// line breaks only. (QString::trimmed() would also take the characters of
// the bytes 0x85 and 0xA0, which a stored name keeps.)
QString TrimmedText(const QString& text);

// The position of the selected text in `codes` ("7", "8" -> 0, 1) as
// decimal text; empty when nothing is selected or the text is not listed.
QByteArray ItemCode(const QComboBox* combo, const QStringList& codes);
