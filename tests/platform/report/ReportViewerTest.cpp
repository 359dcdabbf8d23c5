// The viewer, printing as vectors and the printer back-end, on the offscreen platform.

#include <QTest>

class ReportViewerTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(ReportViewerTest)
#include "ReportViewerTest.moc"
