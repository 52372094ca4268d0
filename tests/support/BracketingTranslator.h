// SPDX-License-Identifier: MIT
#pragma once
// Installed while it lives: "translates" texts by putting them in brackets,
// so a message shows which of its parts went through the translation
// system. With a context, only the texts of that context.

#include <QCoreApplication>
#include <QTranslator>

class CBracketingTranslator : public QTranslator
{
public:
    explicit CBracketingTranslator(const char* context = nullptr) : m_context(context)
    {
        QCoreApplication::installTranslator(this);
    }
    ~CBracketingTranslator() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (m_context && qstrcmp(context, m_context) != 0)
            return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
};
