// SPDX-License-Identifier: MIT
#include "ui/widgets/ComboItems.h"

#include "model/Rs232LineLists.h"

#include <QComboBox>

#include <algorithm>

// Fills combo boxes and moves their selection. The select functions search the items present, so a
// list must be filled first. The two sorted functions share one comparison, which keeps inserted
// names in step with a filled list.
QStringList NumberItems(int first, int last, const char* format)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QString::asprintf(format, i);
    return items;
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
    std::stable_sort(sorted.begin(), sorted.end(), SortsBefore);
    combo->clear();
    combo->addItems(sorted);
    // Adding items to an empty combo box makes the first one current, so the selection is cleared
    // last.
    combo->setCurrentIndex(-1);
}

int InsertSorted(QComboBox* combo, const QString& name)
{
    int index = 0;
    // Goes past equal names, so a new one lands after them: beta put into Alpha, Beta, gamma gets
    // index 2.
    while (index < combo->count() && !SortsBefore(name, combo->itemText(index)))
        ++index;
    combo->insertItem(index, name);
    return index;
}

void FillParity(QComboBox* parity, const QComboBox* dataBits)
{
    // The items depend on the data bits text at this moment, so call this again when it changes;
    // the old parity choice is lost.
    parity->clear();
    parity->addItems(Rs232ParityItems(dataBits->currentText()));
    parity->setCurrentIndex(0);
}
