/*
 * Creates controls as children of one parent widget and sets their geometry directly, without a
 * layout. Each factory method makes its control, sets what must differ from Qt's defaults and
 * hands it to Place, which names it and converts dialog units to pixels. The radio group and the
 * free functions below work on controls that already exist: they set selections, keep lists in
 * order and turn a selection into stored text.
 */
#include "ui/ControlPlacer.h"

#include "model/TextUtil.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

CControlPlacer::CControlPlacer(QWidget* parent) : m_parent(parent), m_du(DialogFont()) {}

void CControlPlacer::Place(QWidget* widget, int id, const QRect& du) const
{
    // Id 0 stands for a control without a number, and its object name stays unset.
    if (id)
        widget->setObjectName(QString::number(id));
    widget->setGeometry(m_du.Rect(du.x(), du.y(), du.width(), du.height()));
}

QLabel* CControlPlacer::Text(const QString& text, const QRect& du, int id)
{
    auto* label = new QLabel(text, m_parent);
    Place(label, id, du);
    return label;
}

QLabel* CControlPlacer::Label(const QString& text, const QRect& du, QWidget* field, int id)
{
    QLabel* label = Text(text, du, id);
    label->setBuddy(field);
    return label;
}

QComboBox* CControlPlacer::DropDown(int id, const QRect& du, const QStringList& items, int current)
{
    auto* combo = new QComboBox(m_parent);
    combo->addItems(items);
    combo->setCurrentIndex(items.isEmpty() ? -1 : current);
    // The height of a drop-down list is its own, whatever the layout gives.
    Place(combo, id, du);
    // Place has just set the height from the layout, so this correction has to come after it; the
    // width is kept.
    combo->resize(combo->width(), combo->sizeHint().height());
    return combo;
}

QLineEdit* CControlPlacer::Edit(int id, const QRect& du, bool readOnly)
{
    auto* edit = new QLineEdit(m_parent);
    edit->setReadOnly(readOnly);
    Place(edit, id, du);
    return edit;
}

QSlider* CControlPlacer::Slider(int id, const QRect& du, int minimum, int maximum, int pageStep, const QString& name)
{
    auto* slider = new QSlider(Qt::Horizontal, m_parent);
    slider->setRange(minimum, maximum);
    slider->setPageStep(pageStep);
    slider->setValue(minimum);
    slider->setAccessibleName(name);
    Place(slider, id, du);
    return slider;
}

QPushButton* CControlPlacer::Button(int id, const QString& text, const QRect& du)
{
    auto* button = new QPushButton(text, m_parent);
    // Push buttons in a dialog are auto-default unless told otherwise, and would then take over
    // Enter when focused.
    button->setAutoDefault(false);
    Place(button, id, du);
    return button;
}

QRadioButton* CControlPlacer::Radio(int id, const QString& text, const QRect& du)
{
    auto* radio = new QRadioButton(text, m_parent);
    // Radio buttons with the same parent exclude each other by default. Every control here shares
    // m_parent, so separate sets on one page would become a single one; exclusion is left to a
    // button group such as CRadioGroup.
    radio->setAutoExclusive(false);
    Place(radio, id, du);
    return radio;
}

QGroupBox* CControlPlacer::Group(int id, const QString& title, const QRect& du)
{
    auto* box = new QGroupBox(title, m_parent);
    Place(box, id, du);
    // The box is a sibling of the controls it frames, not their parent. At the bottom of the
    // stacking order it neither covers them nor takes their clicks, whatever the order of
    // creation.
    box->lower();
    return box;
}

void CRadioGroup::AddButtons(std::initializer_list<QRadioButton*> buttons)
{
    int value = 0;
    for (QRadioButton* button : buttons)
        addButton(button, value++);
}

void CRadioGroup::SetValue(int value)
{
    if (QAbstractButton* b = button(value)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared and then restored.
    setExclusive(false);
    for (QAbstractButton* b : buttons())
        b->setChecked(false);
    setExclusive(true);
}

void CRadioGroup::SetVisible(bool visible)
{
    for (QAbstractButton* b : buttons())
        b->setVisible(visible);
}

void SelectIndex(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

bool SelectText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

bool SelectPrefix(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchStartsWith);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

namespace {

bool SortsBefore(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

}  // namespace

void FillSorted(QComboBox* combo, const QStringList& names)
{
    QStringList sorted = names;
    // Stable, so names that differ in case alone keep the order they had in `names`.
    std::stable_sort(sorted.begin(), sorted.end(), SortsBefore);
    combo->clear();
    combo->addItems(sorted);
    combo->setCurrentIndex(-1);
}

int InsertSorted(QComboBox* combo, const QString& name)
{
    int index = 0;
    // Passes every item that sorts before the name or equal to it: "b" put into "a", "B", "c" gets
    // index 2, after its equal. The list must already be in this order.
    while (index < combo->count() && !SortsBefore(name, combo->itemText(index)))
        ++index;
    combo->insertItem(index, name);
    return index;
}

QString TrimmedText(const QString& text)
{
    return FromCodePage(ToCodePage(text).trimmed());
}

QByteArray ItemCode(const QComboBox* combo, const QStringList& codes)
{
    // Without a selection the text of a non-editable list is empty, which could match an empty
    // entry in `codes`.
    if (combo->currentIndex() < 0)
        return {};
    const qsizetype code = codes.indexOf(combo->currentText());
    return code < 0 ? QByteArray() : Dec(int(code));
}
