#pragma once
// The import's world: the program started on a copy of the samples, the strain survey window
// open on a survey, logger files written to a temporary folder, and the import's children
// answered by script: the import dialog by a step, each entry window as told (its own auto-OK,
// Cancel, or the auto-OK with Shift held).

#include "SurveyWorld.h"

#include "EntryWindowRun.h"
#include "FlexGrid.h"
#include "SurveyModule.h"
#include "frmDataImport.h"
#include "frm歪Experiment.h"
#include "frm歪Input.h"

#include <QPushButton>
#include <QTemporaryDir>

class ImportChildren {
public:
    enum class EntryAnswer { AutoOK, Cancel, ShiftAutoOK };
    using DialogStep = std::function<void(frmDataImport*)>;

    explicit ImportChildren(DialogStep dialogStep) : m_dialogStep(std::move(dialogStep)) {
        SetModalChildRunner([this](QWidget* owner, QDialog* child) { run(owner, child); });
    }
    ~ImportChildren() { SetModalChildRunner(nullptr); }

    QList<EntryAnswer> entryAnswers;  // in order; AutoOK once they are used up
    QStringList opened;
    QList<QWidget*> owners;
    QList<bool> timersRunning;  // whether each entry window's auto-OK was running as it opened

private:
    void run(QWidget* owner, QDialog* child) {
        opened << child->objectName();
        owners << owner;
        if (auto* dialog = dynamic_cast<frmDataImport*>(child)) {
            if (m_dialogStep) m_dialogStep(dialog);
            return;
        }
        auto* entry = dynamic_cast<frm歪Experiment*>(child);
        if (!entry) return;
        timersRunning << (entry->tmrAutoResist && entry->tmrAutoResist->isActive());
        const EntryAnswer answer = entryAnswers.isEmpty() ? EntryAnswer::AutoOK : entryAnswers.takeFirst();
        if (answer == EntryAnswer::Cancel) {
            entry->cmdCancel->click();
            return;
        }
        OverrideShiftDown(answer == EntryAnswer::ShiftAutoOK);
        QTRY_VERIFY_WITH_TIMEOUT(entry->pbRetuen != 0, 5000);
        OverrideShiftDown(false);
    }

    DialogStep m_dialogStep;
};

// A logger line: date text, readings base + k/100 for gauges k = 1..27, three unused fields.
inline QString LoggerText(const QString& date, double base) {
    QStringList fields{date};
    for (int k = 1; k <= 27; ++k) fields << QString::number(base + k / 100.0, 'f', 2);
    fields << QStringLiteral("0") << QString() << QStringLiteral("x");
    return fields.join(u',');
}

// Writes lines joined by CR LF (with an end after the last) and answers the path.
inline QString WriteLoggerFile(const QTemporaryDir& dir, const QString& name, const QStringList& lines,
                               const QByteArray& end = "\r\n") {
    const QString path = dir.path() + u'/' + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    for (const QString& line : lines) f.write(line.toUtf8() + end);
    return path;
}
