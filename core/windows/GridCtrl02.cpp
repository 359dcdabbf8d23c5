/*
 * Uses cell pictures as small controls and as previews. The picture key stored with a cell doubles
 * as the button's state: SetColorButtonCell sets the up key, IsColorButtonHit accepts a cell with
 * that key alone, and PickCellColor switches to the down key and back around the colour choice.
 */
#include "GridCtrl02.h"

#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "LeadingNumber.h"
#include "PictureList.h"
#include "PictureLists.h"
#include "Rounding.h"
#include "Twips.h"

namespace {
void showColorButton(FlexGrid* grid, int row, int col, const QString& key)
{
    grid->setCellPicture(row, col, imlImage16().picture(key), key);
}
} // namespace

void PickCellColor(FlexGrid* grid, float left, float top)
{
    if (!grid)
        return;
    const int row = grid->row();
    const int col = grid->col();
    showColorButton(grid, row, col, ColorButtonDownKey);
    // Paints at once instead of waiting for the event loop, so the pressed look shows before
    // PickColor runs.
    grid->repaint();
    grid->setCellBackColor(row, col, PickColor(grid->cellBackColor(row, col), left, top));
    showColorButton(grid, row, col, ColorButtonUpKey);
}

bool IsColorButtonHit(FlexGrid* grid, float x)
{
    if (!grid || grid->mouseRow() < 1 || grid->mouseCol() < 1)
        return false;
    // The cursor moves even when the answer turns out to be false.
    grid->setCurrent(grid->mouseRow(), grid->mouseCol());
    const int row = grid->row();
    const int col = grid->col();
    if (grid->cellPicture(row, col).isNull() || grid->cellPictureKey(row, col) != ColorButtonUpKey)
        return false;
    // The button sits at the right edge: a picture 16 pixels wide at 15 twips each is hit within
    // 240 twips of it.
    const double fromRightEdge = grid->cellLeft(row, col) + grid->cellWidth(row, col) - x;
    return fromRightEdge <= imlImage16().imageWidth() * TwipsPerPixelX();
}

void SetColorButtonCell(FlexGrid* grid, int row, int col)
{
    if (!grid)
        return;
    showColorButton(grid, row, col, ColorButtonUpKey);
    grid->setCellPictureAlignment(row, col, Qt::AlignRight | Qt::AlignVCenter);
}

void SetPatternCell(FlexGrid* grid, int row, int col)
{
    if (!grid)
        return;
    const int picture = LineTypePictureNumber(Runtime::CLngRound(Runtime::ReadLeadingNumber(grid->textMatrix(row, col))));
    grid->setCellPicture(row, col, imlLineType().picture(picture), imlLineType().key(picture));
}
