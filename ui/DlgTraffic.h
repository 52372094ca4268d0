// SPDX-License-Identifier: MIT
#pragma once
// "Traffic": every frame sent to the keypad and every burst received from
// it, while the window is open, minimised too (the port's trace is off
// otherwise). It keeps the latest 10,000 entries, across closing and
// opening again; "Save" writes them as a trace text file, "Clear" empties
// it.

#include "serial/TrafficRelay.h"
#include "ui/TrafficModel.h"

#include <QDialog>

class CRsCom;
class QTableView;

class CDlgTraffic : public QDialog
{
    Q_OBJECT

public:
    // `com` must outlive the window.
    explicit CDlgTraffic(CRsCom& com, QWidget* parent = nullptr);
    ~CDlgTraffic() override;

    CTrafficModel& Model() { return m_model; }
    QTableView* View() const { return m_view; }

    // Asks for a file (through the message seam) and writes the trace there.
    bool Save();
    void Clear();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnRecorded(const CTrafficEntry& entry);

    CRsCom& m_com;
    CTrafficRelay m_relay;
    CTrafficModel m_model;
    QTableView* m_view;
};
