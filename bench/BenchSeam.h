// SPDX-License-Identifier: MIT
#pragma once
// The message seam of the benchmarks: prints each message on stderr and
// takes its default answer, so an upload runs through without a person.

#include "model/MessageSeam.h"

#include <cstdio>

class CBenchSeam : public CMessageSeam
{
public:
    Answer Message(const QString& text, Buttons, const QString&, Answer a) override
    {
        std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
        return a;
    }
    Answer Ask(const QString&) override { return Answer::Ok; }
    QString FileName(const FileRequest&) override { return {}; }
};
