#pragma once
// The desktop's document opener (the PDF reader), replaced by one that keeps a copy of each file a job hands to it,
// in a folder of the test's, as opened0.pdf, opened1.pdf, ... Installed while it lives.

#include "DocumentOpener.h"

#include <QFile>
#include <QStringList>

class KeepingOpener final : public DocumentOpener {
public:
    explicit KeepingOpener(QString folder) : m_folder(std::move(folder)) { SetDocumentOpener(this); }
    ~KeepingOpener() override { SetDocumentOpener(nullptr); }
    bool open(const QString& filePath) override
    {
        const QString copy = m_folder + QStringLiteral("/opened%1.pdf").arg(kept.size());
        QFile::copy(filePath, copy);
        kept << copy;
        return true;
    }
    QStringList kept;

private:
    QString m_folder;
};
