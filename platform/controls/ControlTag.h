#pragma once
// Every control may carry a free text, its Tag (the cell editors keep the cell's old text there).

#include <QObject>
#include <QString>
#include <QVariant>

inline QString ControlTag(const QObject* control)
{
    return control ? control->property("Tag").toString() : QString();
}

inline void SetControlTag(QObject* control, const QString& text)
{
    if (control)
        control->setProperty("Tag", text);
}
