/*
 * Carries texts between the entry window's widgets and its two dialogs. The station header travels
 * through CurrentRainfallStation, the annual table through RainfallWorkingRows, and nothing here
 * touches the data file.
 */
#include "Module雨量.h"

#include "DataHorizon.h"
#include "RainfallDayGrid.h"
#include "RainfallRecords.h"
#include "RainfallYearTable.h"
#include "frm雨量Detail.h"
#include "frm雨量Input.h"
#include "frm雨量InputList.h"
#include "ui_frm雨量Detail.h"
#include "ui_frm雨量Input.h"
#include "ui_frm雨量InputList.h"

void BindRainfallDetail(int32_t mode, frm雨量Input& entry, frm雨量Detail& dialog) {
    const Ui::frm雨量Input& e = entry.ui();
    const Ui::frm雨量Detail& d = dialog.ui();
    RainfallHead& head = CurrentRainfallStation.Head;
    if (mode == 1) {
        d.lblNo->setText(e.lblNo->text());
        d.txt観測地域->setText(e.txt観測地域->text());
        // These three come from the station head, but the place comes from the entry's own box, so
        // typing there that the head lacks is shown too.
        d.txt観測所番号->setText(head.観測所番号);
        d.txt水系->setText(head.水系);
        d.txt河川->setText(head.河川);
        return;
    }
    e.txt観測地域->setText(d.txt観測地域->text());
    head.観測場所名 = d.txt観測地域->text();
    head.観測所番号 = d.txt観測所番号->text();
    head.水系 = d.txt水系->text();
    head.河川 = d.txt河川->text();
}

void BindRainfallYearTable(int32_t mode, frm雨量Input& entry, frm雨量InputList& dialog) {
    const Ui::frm雨量Input& e = entry.ui();
    if (mode == 1) {
        const Ui::frm雨量InputList& d = dialog.ui();
        d.lblNo->setText(e.lblNo->text());
        d.lbl観測地域->setText(e.txt観測地域->text());
        dialog.pbModify = 0;
        dialog.pbCurrentYear = LastDataYear;
        // Read from the grid, not from the station, so edits not yet stored reach the annual
        // table.
        RainfallWorkingRows = WorkingRowsOfDayTexts(ReadDayTexts(*e.grid雨量));
        dialog.SetGridData();
        return;
    }
    ShowDayTexts(*e.grid雨量, DayTextsOfWorkingRows(RainfallWorkingRows));
    e.grid雨量->setFocus();
}
