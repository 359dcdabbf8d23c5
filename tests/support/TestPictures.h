#pragma once
// Where tests put the screenshots and pages they keep for a look: a sub-folder of the build's
// picture folder (build/test-pictures), however the test is run. A Qt test fails when a picture
// cannot be written.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>
#include <QtTest>

// The folder for one group of pictures ("windows", "planner"), made when missing; empty when
// it cannot be made.
inline QString TestPictureFolder(const QString& group) {
    const QString folder = QStringLiteral(KES_TEST_PICTURES_DIR "/") + group;
    return QDir().mkpath(folder) ? folder : QString();
}

// Writes a picture under the group's folder as name + ".png" in one step (tests running at once may
// write the same name) and answers its path; empty when it cannot be written.
inline QString WriteTestPicture(const QImage& picture, const QString& group, const QString& name) {
    const QString folder = TestPictureFolder(group);
    if (folder.isEmpty() || picture.isNull()) return QString();
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) return QString();
    return path;
}

// WriteTestPicture that fails the calling Qt test (QVERIFY-style) when the picture cannot be written.
inline QString SaveTestPicture(const QImage& picture, const QString& group, const QString& name) {
    const QString path = WriteTestPicture(picture, group, name);
    if (path.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("the picture %1/%2.png could not be saved").arg(group, name)), __FILE__,
                     __LINE__);
    return path;
}

inline QString SaveTestPicture(const QPixmap& picture, const QString& group, const QString& name) {
    return SaveTestPicture(picture.toImage(), group, name);
}

inline QString SaveTestPicture(QWidget* widget, const QString& group, const QString& name) {
    return SaveTestPicture(widget->grab(), group, name);
}
