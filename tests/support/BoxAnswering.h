#pragma once
// Answers the next real message box as a user tries to: Escape pressed on it, or a close request
// sent to it, and, when the box is still up after that, a click on a button; or the click alone.
// Records what the box showed; a later box is recorded and answered by the next click given to
// then(), or else closed from code, so that no run is left waiting.

#include "TestPictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <algorithm>

enum class BoxRequest { Escape, Close, Click };  // Click: the button at once, stayedUp stays true

class BoxAnswering {
public:
    // An empty picture name saves no picture.
    BoxAnswering(BoxRequest request, QMessageBox::StandardButton click, QString pictureGroup = QString(),
                 QString pictureName = QString())
        : m_request(request), m_click(click), m_group(std::move(pictureGroup)), m_picture(std::move(pictureName)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // The next later box is answered by a click on its button click, after its picture is saved
    // under pictureName (none when empty).
    BoxAnswering& then(QMessageBox::StandardButton click, QString pictureName = QString()) {
        m_then.append({click, std::move(pictureName)});
        return *this;
    }

    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool closeBoxShown = true;  // the window asks for a close button in its title bar
    QStringList buttons;        // the captions without their mnemonics ("はい(&Y)" is "はい"), left to right
    bool stayedUp = false;      // still up after the request
    QStringList later;          // the texts of the boxes after the first

    // Also saves the box drawn where it stands over window, under the picture name + "-over".
    void pictureOver(QWidget* window) { m_backdrop = window; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answered.data()) return;
        m_answered = box;
        if (seen) {
            later << box->text();
            if (!m_then.isEmpty()) {
                const auto [click, picture] = m_then.takeFirst();
                if (!picture.isEmpty()) SaveTestPicture(box, m_group, picture);
                if (QAbstractButton* button = box->button(click)) QTest::mouseClick(button, Qt::LeftButton);
            }
            if (box->isVisible()) box->done(0);
            return;
        }
        seen = true;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        closeBoxShown = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        QList<QAbstractButton*> shown = box->buttons();
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)$|&"));
        for (const QAbstractButton* b : shown) buttons << b->text().remove(mnemonic);
        if (!m_picture.isEmpty()) {
            SaveTestPicture(box, m_group, m_picture);
            if (m_backdrop) {
                QPixmap scene = m_backdrop->grab();
                QPainter painter(&scene);
                painter.drawPixmap(box->geometry().topLeft() - m_backdrop->geometry().topLeft(), box->grab());
                painter.end();
                SaveTestPicture(scene, m_group, m_picture + QStringLiteral("-over"));
            }
            // Under a window manager, the box with the frame and title bar it was given too.
            if (QGuiApplication::platformName() == QStringLiteral("xcb") && box->screen() &&
                QTest::qWaitForWindowExposed(box)) {
                QTest::qWait(300);  // the frame is drawn by another program
                SaveTestPicture(box->screen()->grabWindow(0, box->frameGeometry().x(), box->frameGeometry().y(),
                                                          box->frameGeometry().width(), box->frameGeometry().height()),
                                m_group, m_picture + QStringLiteral("-frame"));
            }
        }
        if (m_request == BoxRequest::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else if (m_request == BoxRequest::Close)
            box->close();
        QApplication::processEvents();
        stayedUp = box->isVisible();
        if (!stayedUp) return;
        if (QAbstractButton* button = box->button(m_click)) QTest::mouseClick(button, Qt::LeftButton);
        if (box->isVisible()) box->done(0);
    }

    BoxRequest m_request;
    QMessageBox::StandardButton m_click;
    QString m_group;
    QString m_picture;
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
    QPointer<QWidget> m_backdrop;
    QList<QPair<QMessageBox::StandardButton, QString>> m_then;
};
