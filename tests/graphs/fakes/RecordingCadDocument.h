#pragma once
// A CAD document that logs every method call with its exact arguments, and the factory
// switch that makes CAD output use it (or report the CAD program as not installed).

#include "CadDocument.h"
#include "CallLog.h"

#include <memory>

class RecordingCadDocument final : public CadDocument {
public:
    explicit RecordingCadDocument(std::shared_ptr<CallLog> log) : m_log(std::move(log)) {}

    void Init() override;
    void New() override;
    void Open(const QString& fileName) override;
    void SetPaper(const QString& paperCode) override;
    void SetVisible(int16_t visible) override;
    void SetOrigin(int32_t origin) override;
    void SetFormat(int16_t number, double width, double height, int16_t mode,
                   const QString& kind) override;
    void SetTextFormat(double number) override;
    void SetLineType(const QString& pattern) override;
    void SetLineWide(int32_t wide) override;
    void SetColorNo(int16_t paletteIndex) override;
    void StartGroup() override;
    void EndGroup() override;
    void SetLayerGroup(int16_t number) override;
    void SetLayer(int16_t number) override;
    void SetLayerGroupName(const QString& name) override;
    void SetLayerName(const QString& name) override;
    void AddLine(double x1, double y1, double x2, double y2) override;
    void AddArc(double centreX, double centreY, double radius, double startAngle,
                double sweep) override;
    void AddCircle(double centreX, double centreY, double radius) override;
    void SetTextAlign(const QString& align) override;
    void SetTextAngle(double degrees) override;
    void AddText(double x, double y, const QString& text) override;
    void Redraw() override;

private:
    std::shared_ptr<CallLog> m_log;
};

// Installs a factory of recording documents that log into log for one scope; with a null
// log the CAD program reports itself not installed. The previous factory comes back after.
class RecordingCadInstall {
public:
    explicit RecordingCadInstall(std::shared_ptr<CallLog> log);
    ~RecordingCadInstall();
    RecordingCadInstall(const RecordingCadInstall&) = delete;
    RecordingCadInstall& operator=(const RecordingCadInstall&) = delete;

private:
    decltype(CadDocumentFactory) m_previous;
};
