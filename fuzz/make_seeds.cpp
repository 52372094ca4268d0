// SPDX-License-Identifier: MIT
// Writes a starting corpus for fuzz_readers into the folder given: a small
// project, one library of each kind, action strings and a learned frame.

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/MachineType.h"
#include "model/Project.h"
#include "protocol/ZkrCmd.h"

#include <QDir>
#include <QFile>

// Builds each seed with the program's own writers, so the fuzzer starts from input its readers
// accept far in. main makes the samples in memory one after another and passes each to Write,
// which puts one selector byte in front. The selectors 0 to 4 must match the cases of the switch
// in fuzz/fuzz_readers.cpp; reordering those cases means changing the numbers here.
static void Write(const QString& folder, const QString& name, char reader, const QByteArray& bytes)
{
    QFile f(folder + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(1, reader) + bytes);
}

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    CProject p;
    ApplyKeyLayout(p, 1);
    p.m_keys[0].AddEvent(1, 0, 0);
    p.m_keys[0].AppendAction(0, "UART : n : L : F : 9600 : 1 : 0 : 0 : 1 : 0 : 0 : 1 : 2 : 3 :41 42");
    p.m_keys[0].AppendAction(0, "INFR : TV : P : 0 : 1 : 0 : 1 : 1 : c6 : 0a1b2c");
    p.m_keys[2].AddEvent(3, 2, 1);
    p.m_keys[2].AppendAction(20, "LTOG : t : 3 : 1 : 0");
    Write(folder, QStringLiteral("project"), 0, p.ToBytes());

    CIrLibSet ir;
    ir.m_strName = "TV";
    ir.m_functions = {"Power : 0a1b", "Mute : ff00"};
    CArchiveWriter w1;
    ir.Write(w1);
    Write(folder, QStringLiteral("irlib"), 1, w1.Data());

    CRS232LibSet rs;
    rs.m_strName = "P";
    // End character 2 makes "HELLO" seven stored bytes, five letters and CR LF, while format 1
    // turns "a5 01" into two bytes, so one file covers both data formats.
    rs.m_functions = {BuildRs232Function("A", "9600", "8", "1", "NONE", 0, 2, "HELLO"),
                      BuildRs232Function("B", "2400", "7", "2", "ODD", 1, 0, "a5 01")};
    CArchiveWriter w2;
    rs.Write(w2);
    Write(folder, QStringLiteral("rslib"), 2, w2.Data());

    const char* actions[] = {"GPIO : door : 1 : 1 : 1 : 1",
                             "DELY : 1 : 2 : 3 : 1 : 0102031",
                             "UCMP : Door : 2 : 1 : 0 :1 :41 42",
                             "LEDP : 0 : 2 : 2",
                             "ENPG : Go : 0 :2 :0",
                             "CASD : x : 7 : 12 : -",
                             "RELY : 0 : 1 : 1"};
    int n = 0;
    // The texts become action0 to action6. Reader 3 takes the same bytes as a stored record and as
    // text to encode.
    for (const char* a : actions)
        Write(folder, QStringLiteral("action%1").arg(n++), 3, a);
    // Two byte sequences joined in one input, so the assembler is given more than one piece to
    // take apart.
    Write(folder, QStringLiteral("frame"), 4, QByteArray(kConnectFrame) + CZkrCmd::BuildLearnRequest());
    return 0;
}
