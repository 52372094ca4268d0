// SPDX-License-Identifier: MIT
#pragma once
// A message seam for tests: it records every text shown and answers from
// queues the test fills ("the user answered No", "the user chose this file").
// An empty queue answers with the box's default, or cancels a file request.

#include "model/MessageSeam.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQueue>
#include <QStringList>

class CScriptedSeam : public CMessageSeam
{
public:
    CScriptedSeam() { InstallSeam(this); }
    ~CScriptedSeam() override { InstallSeam(nullptr); }

    void QueueAnswer(Answer a)
    {
        QMutexLocker lock(&m_mutex);
        m_answers.enqueue(a);
    }
    void QueueFile(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        m_files.enqueue(path);
    }
    // Every message and ask text, in order.
    QStringList Texts() const
    {
        QMutexLocker lock(&m_mutex);
        return m_texts;
    }
    QString LastText() const
    {
        QMutexLocker lock(&m_mutex);
        return m_texts.isEmpty() ? QString() : m_texts.last();
    }
    QList<FileRequest> FileRequests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    QStringList Captions() const
    {
        QMutexLocker lock(&m_mutex);
        return m_captions;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_texts.clear();
        m_captions.clear();
        m_requests.clear();
        m_answers.clear();
        m_files.clear();
    }

    Answer Message(const QString& text, Buttons, const QString& caption, Answer defaultAnswer) override
    {
        QMutexLocker lock(&m_mutex);
        m_texts.append(text);
        m_captions.append(caption);
        return m_answers.isEmpty() ? defaultAnswer : m_answers.dequeue();
    }
    Answer Ask(const QString& text) override
    {
        QMutexLocker lock(&m_mutex);
        m_texts.append(text);
        m_captions.append(QString());
        return m_answers.isEmpty() ? Answer::Ok : m_answers.dequeue();
    }
    QString FileName(const FileRequest& request) override
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
        return m_files.isEmpty() ? QString() : m_files.dequeue();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_texts;
    QStringList m_captions;
    QList<FileRequest> m_requests;
    QQueue<Answer> m_answers;
    QQueue<QString> m_files;
};
