#pragma once
// Where window tests put the screenshots they save for a look: a sub-folder of the build's
// picture folder (KES_TEST_PICTURES, set by CTest), or of a fresh temporary folder when a test
// runs on its own. A picture that cannot be written fails the test.

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// The folder for one group of pictures ("windows", "planner"), made when missing; empty when
// it cannot be made.
inline QString TestPictureFolder(const QString& group) {
    QString base = qEnvironmentVariable("KES_TEST_PICTURES");
    if (base.isEmpty()) {
        static QTemporaryDir fallback(QDir::tempPath() + QStringLiteral("/kestrune-pictures-XXXXXX"));
        fallback.setAutoRemove(false);  // kept for a look after the run
        if (!fallback.isValid()) return QString();
        base = fallback.path();
    }
    const QString folder = base + u'/' + group;
    return QDir().mkpath(folder) ? folder : QString();
}

// Saves a picture under the group's folder as name + ".png" and answers its path; fails the
// calling test (QVERIFY-style) when it cannot be written.
inline QString SaveTestPicture(const QPixmap& picture, const QString& group, const QString& name) {
    const QString folder = TestPictureFolder(group);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (folder.isEmpty() || picture.isNull() || !picture.save(path)) {
        QTest::qFail(qPrintable(QStringLiteral("the picture %1 could not be saved").arg(path)), __FILE__, __LINE__);
        return QString();
    }
    return path;
}

inline QString SaveTestPicture(QWidget* widget, const QString& group, const QString& name) {
    return SaveTestPicture(widget->grab(), group, name);
}
