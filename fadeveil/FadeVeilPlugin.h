#pragma once
// The class factory through which the program creates the control by its ProgID.

#include <QObject>
#include <QString>

class QWidget;

class FadeVeilFactory : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.kestrune.ObjectFactory/1.0" FILE "FadeVeilPlugin.json")
public:
    // A new control parented to the window; null for a ProgID this factory does not make.
    Q_INVOKABLE QObject* createObject(const QString& progId, QWidget* parent);
};
