// SPDX-License-Identifier: MIT
#include "cli/ProgressDisplay.h"

#include <cstdio>
#include <unistd.h>

namespace {

// Shows progress on stderr, which leaves stdout to the command's data. SetRange and SetPosition
// store their value and call Draw, which picks the bar or the line form by what stderr was at
// construction. m_bDrawn is true only while a bar stands on the current line; Note uses it to
// redraw the bar, and Finish to end the line once, even when the destructor calls it again.
constexpr int kBarWidth = 40;

void Write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

CProgressDisplay::CProgressDisplay(const QString& label) : m_strLabel(label), m_bTerminal(isatty(STDERR_FILENO)) {}

CProgressDisplay::~CProgressDisplay()
{
    Finish();
}

void CProgressDisplay::SetRange(int range)
{
    // Draw divides by the range, so it must be at least 1.
    m_nRange = qMax(1, range);
    Draw();
}

void CProgressDisplay::SetPosition(int position)
{
    if (position == m_nPosition && m_bDrawn)
        return;
    m_nPosition = position;
    Draw();
}

void CProgressDisplay::Draw()
{
    // Keeps the bar within its width when the position is outside the range; the printed number
    // stays as given.
    const int shown = qBound(0, m_nPosition, m_nRange);
    if (m_bTerminal) {
        // Position 25 of 200 gives 25 * 40 / 200 = 5 marks and 35 dots.
        const int filled = shown * kBarWidth / m_nRange;
        Write(QStringLiteral("\r\033[K%1 [%2%3] %4/%5")
                  .arg(m_strLabel, QString(filled, QLatin1Char('#')), QString(kBarWidth - filled, QLatin1Char('.')))
                  .arg(m_nPosition)
                  .arg(m_nRange));
        m_bDrawn = true;
        return;
    }
    // Position 57 of 200 gives 570 / 200 = 2, printed as "20% (57/200)"; nothing more is printed
    // until the tenth changes.
    const int tenth = shown * 10 / m_nRange;
    if (tenth == m_nLastTenth)
        return;
    m_nLastTenth = tenth;
    Write(QStringLiteral("%1: %2% (%3/%4)\n").arg(m_strLabel).arg(tenth * 10).arg(m_nPosition).arg(m_nRange));
}

void CProgressDisplay::Note(const QString& line)
{
    Write((m_bTerminal ? QStringLiteral("\r\033[K") : QString()) + line + QLatin1Char('\n'));
    if (m_bDrawn)
        Draw();
}

void CProgressDisplay::Finish()
{
    if (m_bTerminal && m_bDrawn)
        Write(QStringLiteral("\n"));
    m_bDrawn = false;
}
