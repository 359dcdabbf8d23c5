#pragma once
// The program's world for the survey-window tests: a temporary program folder with the built
// samples, the start-up run on it (SampleHizumi.DKR and SampleAme.AME current, the program's
// keyboard layer installed), the survey windows registered, and the modal runs of child windows
// answered by script.

#include "DataBase01.h"
#include "InitializeKR.h"
#include "Initialize01.h"
#include "KeyboardLayer.h"
#include "MeasurementWindows.h"
#include "ModalChild.h"
#include "ModuleSub.h"
#include "OpenSurveyState.h"
#include "ProgramFolderFixture.h"
#include "ProgramFonts.h"
#include "RecordingUi.h"
#include "SurveyDataAccess.h"
#include "SurveyWindowPlaces.h"
#include "WaitMessage.h"
#include "WorkWindows.h"
#include "frmMessage.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

// Answers each modal run of a child window with the next step of the script, in order; a run
// without a step left is counted and left as it is (the child answers 0).
class ScriptedChildren {
public:
    using Step = std::function<void(QDialog* child)>;
    ScriptedChildren() { SetModalChildRunner([this](QWidget* owner, QDialog* child) { run(owner, child); }); }
    ~ScriptedChildren() { SetModalChildRunner(nullptr); }
    ScriptedChildren(const ScriptedChildren&) = delete;
    ScriptedChildren& operator=(const ScriptedChildren&) = delete;

    ScriptedChildren& then(Step step) {
        steps.append(std::move(step));
        return *this;
    }

    QList<Step> steps;
    QStringList opened;      // objectName of each child run, in order
    QList<QWidget*> owners;  // the owner of each run
    int unanswered = 0;

private:
    void run(QWidget* owner, QDialog* child) {
        opened << child->objectName();
        owners << owner;
        if (steps.isEmpty()) {
            ++unanswered;
            return;
        }
        Step step = steps.takeFirst();
        step(child);
    }
};

// The child of a run as the window class it must be.
template <typename Window>
Window* as(QDialog* child) {
    auto* window = dynamic_cast<Window*>(child);
    if (!window) qWarning() << "unexpected child window" << (child ? child->objectName() : QString());
    return window;
}

// A step answering a site list (frm傾斜List or frm歪List): its first survey opened by the list's OK.
template <typename List>
ScriptedChildren::Step OpenFirstSurveyByOK() {
    return [](QDialog* child) {
        auto* list = as<List>(child);
        QVERIFY(list);
        list->ui().grid観測地域->setRow(1);
        list->ui().cmdOK->click();
    };
}

// A step answering a site list: the survey with the key (the list's column 1) opened by the list's OK.
template <typename List>
ScriptedChildren::Step OpenSurveyByOK(int32_t id) {
    return [id](QDialog* child) {
        auto* list = as<List>(child);
        QVERIFY(list);
        auto* grid = list->ui().grid観測地域;
        int row = 1;
        while (row < grid->rows() && grid->textMatrix(row, 1) != QString::number(id)) ++row;
        QVERIFY2(row < grid->rows(), "the survey is not listed");
        grid->setRow(row);
        list->ui().cmdOK->click();
    };
}

// A step answering a site list (frm傾斜List or frm歪List): a new survey begun by its 新規測定箇所 command.
template <typename List>
ScriptedChildren::Step NewSurveyFromList() {
    return [](QDialog* child) {
        auto* list = as<List>(child);
        QVERIFY(list);
        list->ui().mnuNewPoint->trigger();
    };
}

// A step answering a site list: its first survey opened by the data-entry menu command, the list then
// left with its Cancel.
template <typename List>
ScriptedChildren::Step OpenFirstSurveyByMenu() {
    return [](QDialog* child) {
        auto* list = as<List>(child);
        QVERIFY(list);
        list->ui().grid観測地域->setRow(1);
        list->ui().mnuInputData->trigger();
        list->ui().cmdCancel->click();
    };
}

class SurveyWorld {
public:
    SurveyWorld() {
        InstallFontSubstitutes();
        InstallKeyboardLayer();
        RecordingUi quiet;
        started = InitializeApplication(folder.programFolder());
        auto* message = new frmMessage();
        message->Init();
        WaitMessageWindow = message;
        RegisterMeasurementWindows();
        SurveyPlaces() = SurveyWindowPlaces{};
        CurrentSurveyId = 0;
        CurrentMeasurementNo = 0;
        InitSurveyRecord(CurrentSurvey);
        OverrideShiftDown(false);
    }
    ~SurveyWorld() {
        OverrideShiftDown(std::nullopt);
        SurveyPlaces() = SurveyWindowPlaces{};
        for (WorkWindow w : {WorkWindow::TiltSiteList, WorkWindow::StrainSiteList, WorkWindow::DigitSettings})
            UnregisterWorkWindow(w);
        delete dynamic_cast<frmMessage*>(WaitMessageWindow);
        WaitMessageWindow = nullptr;
    }

    // The hash of the current observation data file: equal before and after means nothing written.
    static QByteArray dataFileHash() {
        CloseAllDatabases();
        QFile f(CurrentDataFilePath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // The surveys of a kind as the file holds them: "key:name/point" in key order.
    static QStringList storedHeads(int32_t kind) {
        EntryList<SurveyHead> heads;
        const int32_t n = ListSurveyHeads(kind, heads, 0);
        QStringList all;
        for (int32_t i = 1; i <= n; ++i)
            all << QStringLiteral("%1:%2/%3").arg(heads[i].観測ID).arg(heads[i].調査名称, heads[i].測点名);
        return all;
    }

    // Stores a new survey of the kind with these names and drilled depth (and no measurement); answers its key.
    static int32_t storeSurvey(int32_t kind, const QString& name, const QString& point,
                               std::optional<double> drilledDepth = std::nullopt) {
        SurveyRecord survey;
        InitSurveyRecord(survey);
        survey.Head.調査名称 = name;
        survey.Head.測点名 = point;
        if (drilledDepth) survey.Detail.削孔深度 = *drilledDepth;
        int32_t id = -1;
        return SaveSurvey(kind, id, survey) ? id : 0;
    }

    // A survey read back from the file.
    static SurveyRecord storedSurvey(int32_t kind, int32_t id) {
        SurveyRecord survey;
        InitSurveyRecord(survey);
        LoadSaveSurvey(kind, LoadSurveyOp, id, survey);
        return survey;
    }

    ProgramFolderFixture folder;
    bool started = false;
};
