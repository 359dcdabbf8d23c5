#pragma once
// FadeVeil: a control without a face at run time that makes the window holding it (or another
// window of this process) translucent by an opacity, a colour key or both, and undoes it.
// Windows drive it by property and method name.

#include "QtVeilSystem.h"
#include "VeilController.h"

#include <QVariantMap>
#include <QWidget>

class FadeVeil : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "FadeVeilProj.FadeVeil")
    Q_CLASSINFO("CLSID", "{A6D45BCD-443E-481C-AE0D-FCECB31753D2}")
    Q_CLASSINFO("Version", "1.0")
    Q_PROPERTY(int VeilMethod READ VeilMethod WRITE SetVeilMethod)
    Q_PROPERTY(int OpaqueRate READ OpaqueRate WRITE SetOpaqueRate)
    Q_PROPERTY(int ColorKey READ ColorKey WRITE SetColorKey)
    Q_PROPERTY(qulonglong TargetWindow READ TargetWindow WRITE SetTargetWindow DESIGNABLE false)
    Q_PROPERTY(QString OSPlatform READ OSPlatform)
    Q_PROPERTY(QString OSVersion READ OSVersion)
    Q_PROPERTY(QString OSBuild READ OSBuild)
    Q_PROPERTY(QString OSServicePack READ OSServicePack)
    Q_PROPERTY(double ScreenColors READ ScreenColors)

public:
    explicit FadeVeil(QWidget* parent = nullptr);

    int VeilMethod() const { return controller_.VeilMethod(); }
    void SetVeilMethod(int method) { controller_.SetVeilMethod(method); }
    int OpaqueRate() const { return controller_.OpaqueRate(); }
    void SetOpaqueRate(int rate) { controller_.SetOpaqueRate(rate); }
    int ColorKey() const { return controller_.ColorKey(); }
    void SetColorKey(int key) { controller_.SetColorKey(key); }
    qulonglong TargetWindow() const { return controller_.TargetWindow(); }
    void SetTargetWindow(qulonglong window) { controller_.SetTargetWindow(window); }
    QString OSPlatform() { return controller_.OSPlatform(); }
    QString OSVersion() { return controller_.OSVersion(); }
    QString OSBuild() { return controller_.OSBuild(); }
    QString OSServicePack() { return controller_.OSServicePack(); }
    double ScreenColors() { return controller_.ScreenColors(); }

    Q_INVOKABLE int MakeVeil() { return controller_.MakeVeil(); }
    Q_INVOKABLE int BurstVeil() { return controller_.BurstVeil(); }
    Q_INVOKABLE int CheckToMake() { return controller_.CheckToMake(); }
    Q_INVOKABLE QString ErrorDetail(int pErrorCode) const { return fadeveil::ErrorDetail(pErrorCode); }
    Q_INVOKABLE void ShowAboutBox();

    // The settings kept with the holding window (names "VeilMethod", "OpaqueRate", "ColorKey",
    // "TargetWindow"; values equal to their defaults are left out).
    Q_INVOKABLE void InitProperties() { controller_.InitProperties(); }
    Q_INVOKABLE void ReadProperties(const QVariantMap& bag) { controller_.ReadProperties(bag); }
    Q_INVOKABLE QVariantMap WriteProperties() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    fadeveil::WindowHandle HoldingWindow() const;

    fadeveil::QtVeilSystem system_;
    fadeveil::VeilController controller_;
};
