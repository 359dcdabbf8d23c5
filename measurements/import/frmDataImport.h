#pragma once
// The dialog "測定データインポート": the logger CSV file to import and the hours of the day whose
// lines are taken. It checks nothing itself; the import reads it after its modal run.

#include "LoggerCsvLine.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmDataImport;
}
class QCheckBox;

class frmDataImport : public QDialog {
public:
    // Restores the position "frmDataImport" and ticks only 12時.
    explicit frmDataImport(QWidget* parent = nullptr);
    ~frmDataImport() override;  // saves the position

    int32_t pbRetuen = 0;  // 0 cancelled, 1 OK

    const Ui::frmDataImport& ui() const { return *m_ui; }
    // The check box of hour 0..23.
    QCheckBox* chkInpHour(int hour) const;
    // The path typed or chosen, and the ticked hours.
    QString path() const;
    HourFilter hours() const;

private:
    void selectFile();

    std::unique_ptr<Ui::frmDataImport> m_ui;
};
