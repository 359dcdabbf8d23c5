/*
 * Creates the control for its ProgID, matched without regard to letter case.
 */
#include "FadeVeilPlugin.h"

#include "FadeVeil.h"

QObject* FadeVeilFactory::createObject(const QString& progId, QWidget* parent) {
    if (progId.compare(QStringLiteral("FadeVeilProj.FadeVeil"), Qt::CaseInsensitive) != 0) return nullptr;
    return new FadeVeil(parent);
}
