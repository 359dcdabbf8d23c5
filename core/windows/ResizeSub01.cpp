/*
 * Applies the computed layouts to real windows. Both Layout functions take the same path: measure
 * the widgets in pixels, convert to twips, compute the layout, let apply grow the window and place
 * the controls, and last set the client area's smallest size from the same measurements. The
 * grid's parent serves as the client area, or the window itself when the grid has none.
 */
#include "ResizeSub01.h"

#include <QLabel>
#include <QWidget>

#include "FlexGrid.h"
#include "FormLayoutMath.h"
#include "SmallestWindow.h"
#include "Twips.h"

namespace {

// The status bar inside the client area, when the window has one there.
QWidget* clientStatusBar(QWidget* window, QWidget* client)
{
    auto* bar = window->findChild<QWidget*>(QStringLiteral("sbStatusBar"));
    // A bar outside the client area takes no room from it. isHidden also counts a bar whose window
    // has not been shown yet.
    return bar && bar->parentWidget() == client && !bar->isHidden() ? bar : nullptr;
}

// Grows the window so that its client area reaches the laid-out size; places the controls.
void apply(QWidget* window, QWidget* client, QWidget* statusBar, const FormLayout& layout, FlexGrid* grid,
           QWidget* button1, QWidget* button2, bool secondHeight)
{
    const int wantW = TwipsToPixelsX(layout.clientWidth);
    const int wantH = TwipsToPixelsY(layout.clientHeight);
    // The window grows but does not shrink here: a client 200 pixels wide with a layout of 240
    // adds 40, one of 300 adds nothing.
    const int growW = std::max(0, wantW - client->width());
    const int growH = std::max(0, wantH - client->height());
    if (growW > 0 || growH > 0) {
        window->resize(window->width() + growW, window->height() + growH);
        // Resizing a window need not reach its client area at once, so the client is given the
        // same growth directly.
        if (client != window)
            client->resize(client->width() + growW, client->height() + growH);
    }
    grid->setGeometry(TwipsToPixels(layout.grid));
    const QRect b1 = TwipsToPixels(layout.button1);
    // The button keeps its own pixel height, the one the layout was computed from.
    button1->setGeometry(b1.left(), b1.top(), b1.width(), button1->height());
    // One control may be passed as both buttons; without this test it would be moved to the empty
    // second rectangle.
    if (button2 && button2 != button1) {
        const QRect b2 = TwipsToPixels(layout.button2);
        // Entry windows give the second button the first one's height, while list windows leave it
        // its own.
        button2->setGeometry(b2.left(), b2.top(), b2.width(), secondHeight ? button1->height() : button2->height());
    }
    if (statusBar)
        statusBar->setGeometry(0, wantH - statusBar->height(), wantW, statusBar->height());
}

double statusHeight(const QWidget* bar) { return bar ? PixelsToTwipsY(bar->height()) : 0; }

// The narrowest the buttons may be with their captions whole, in twips.
double buttonSmallestWidth(const QWidget* button1, const QWidget* button2)
{
    // The wider caption decides for both, because the layout makes the two buttons equally wide.
    int widest = button1->minimumSizeHint().width();
    if (button2) widest = std::max(widest, button2->minimumSizeHint().width());
    return PixelsToTwipsX(widest);
}

// The client area never becomes smaller than the shape's smallest (a client area in the window's
// layout takes the window with it).
void keepSmallest(QWidget* client, const QSizeF& twips)
{
    SetSmallestClientSize(client, QSize(TwipsToPixelsX(twips.width()), TwipsToPixelsY(twips.height())));
}

} // namespace

void LayoutListForm(QWidget* window, FlexGrid* grid, QWidget* button1, QWidget* button2)
{
    // The size of a minimised window is no basis for a layout, so nothing is changed.
    if (!window || !grid || !button1 || window->isMinimized())
        return;
    QWidget* client = grid->parentWidget() ? grid->parentWidget() : window;
    QWidget* bar = clientStatusBar(window, client);
    ListLayoutInput in;
    in.clientWidth = PixelsToTwipsX(client->width());
    in.clientHeight = PixelsToTwipsY(client->height());
    in.firstColumnWidth = grid->colWidth(0);
    in.titleRowHeight = grid->rowHeight(0);
    in.buttonHeight = PixelsToTwipsY(button1->height());
    in.statusHeight = statusHeight(bar);
    // A missing second button and the same button passed twice both count as one, which then spans
    // the grid's width.
    in.singleButton = !button2 || button2 == button1;
    in.buttonSmallestWidth = buttonSmallestWidth(button1, in.singleButton ? nullptr : button2);
    apply(window, client, bar, ComputeListLayout(in), grid, button1, button2, false);
    // The measured client size does not matter here, as SmallestListClient replaces it with zero.
    keepSmallest(client, SmallestListClient(in));
}

void LayoutEntryForm(QWidget* window, FlexGrid* grid, QLabel* topMarker, QLabel* widthMarker, QWidget* button1,
                     QWidget* button2)
{
    if (!window || !grid || !topMarker || !widthMarker || !button1 || window->isMinimized())
        return;
    // The markers serve by position alone, so their text is removed.
    topMarker->clear();
    widthMarker->clear();
    QWidget* client = grid->parentWidget() ? grid->parentWidget() : window;
    QWidget* bar = clientStatusBar(window, client);
    EntryLayoutInput in;
    in.clientWidth = PixelsToTwipsX(client->width());
    in.clientHeight = PixelsToTwipsY(client->height());
    // The marker's lower edge ends the header: at y 40 with height 20 it is 60 pixels, and the
    // grid starts one gap below.
    in.topMarkerBottom = PixelsToTwipsY(topMarker->y() + topMarker->height());
    in.widthMarkerRight = PixelsToTwipsX(widthMarker->x() + widthMarker->width());
    in.titleRowHeight = grid->rowHeight(0);
    in.buttonHeight = PixelsToTwipsY(button1->height());
    in.statusHeight = statusHeight(bar);
    in.buttonSmallestWidth = buttonSmallestWidth(button1, button2);
    apply(window, client, bar, ComputeEntryLayout(in), grid, button1, button2, true);
    keepSmallest(client, SmallestEntryClient(in));
}
