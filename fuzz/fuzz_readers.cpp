// SPDX-License-Identifier: MIT
// libFuzzer target for everything that reads outside input: the project,
// IR library and RS232 library readers, the action-string parser with its
// description and record encoder, and the received-frame checks. The first
// byte chooses the reader; the rest is its input.

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/Archive.h"
#include "model/Project.h"
#include "protocol/FrameAssembler.h"
#include "protocol/UploadPlan.h"
#include "protocol/ZkrCmd.h"
#include "protocol/ZkrEventStr.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0: {
        CProject project;
        LoadProjectBytes(project, input);
        // Whatever was read must still encode into well-formed frames.
        for (const CUploadFrame& frame : BuildUploadFrames(project)) {
            if (!CZkrCmd::IsComplete(frame.bytes) || !CZkrCmd::IsChecksumOk(frame.bytes) || frame.bytes.size() > 2044)
                __builtin_trap();
        }
        project.ToBytes();
        break;
    }
    case 1: {
        CArchiveReader ar(input);
        CIrLibSet set;
        set.Read(ar);
        for (int i = 0; i < set.m_functions.size(); ++i)
            set.FunctionData(i);
        break;
    }
    case 2: {
        CArchiveReader ar(input);
        CRS232LibSet set;
        set.Read(ar);
        for (const CRS232LibFun& f : set.m_functions)
            DataText(f);
        break;
    }
    case 3: {
        const CZkrEventStr record(input);
        record.DescribeType();
        record.DescribeAction();
        const QByteArray bytes = CZkrEventStr::EncodeToBytes(input);
        if (bytes.size() > kActionRecordBufferSize)
            __builtin_trap();
        break;
    }
    default: {
        CZkrCmd::IsComplete(input);
        CZkrCmd::IsChecksumOk(input);
        CZkrCmd::IsLearnedCodeFrame(input);
        CZkrCmd::LearnedCodeHex(input);
        CFrameAssembler assembler;
        for (qsizetype at = 0; at < input.size(); at += 97)
            assembler.Feed(QByteArrayView(input).sliced(at, qMin<qsizetype>(97, input.size() - at)));
        break;
    }
    }
    return 0;
}
