#include "FadeVeil.h"

#include "dlgAbout.h"

#include <QPainter>
#include <QPixmap>

FadeVeil::FadeVeil(QWidget* parent)
    : QWidget(parent), system_(this), controller_(system_, [this] { return HoldingWindow(); }) {
    setObjectName(QStringLiteral("FadeVeil"));
    setFixedSize(32, 32);
    setEnabled(false);
    hide();  // no face at run time, also once the holding window is shown
}

// Asked anew at every use, so a re-created holding window is found again.
fadeveil::WindowHandle FadeVeil::HoldingWindow() const {
    return static_cast<fadeveil::WindowHandle>(window()->winId());
}

QVariantMap FadeVeil::WriteProperties() const {
    QVariantMap bag;
    controller_.WriteProperties(bag);
    return bag;
}

void FadeVeil::ShowAboutBox() {
    dlgAbout about(window());
    about.exec();
}

void FadeVeil::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/fadeveil/FadeVeil.xpm")));
}
